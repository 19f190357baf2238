#include "AboutDravoGame.h"
#include "FakeAppServices.h"
#include "GlStartWin.h"
#include "GlTestEnvironment.h"
#include "IntroVideoReader.h"
#include "StartAnimation.h"
#include "StartDialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/config.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Rgb = std::array<int, 3>;
using Messages = std::vector<std::pair<std::string, std::string>>;

constexpr Rgb kRed{200, 0, 0};
constexpr Rgb kGreen{0, 200, 0};
constexpr Rgb kBlue{0, 0, 255};
constexpr Rgb kYellow{255, 255, 0};
constexpr Rgb kMagenta{255, 0, 255};
constexpr Rgb kCyan{0, 255, 255};
constexpr Rgb kOrange{255, 128, 0};
constexpr Rgb kBlack{0, 0, 0};

class StartScreenTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(gltest::DisplayReady());
        IntroVideoReader::SetDecoderProgram(DRAVO_TEST_INTRO_DECODER);
        if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr)
            wxInitAllImageHandlers();
        data = app.game->dataFolder;
        fs::create_directories(data);
        StartDialog::SetMessageFunction(
            [this](const std::string& text, const std::string& caption) {
                messages.emplace_back(text, caption);
            });
        GlStartWin::SetLinkOpener([this](const std::string& url) {
            opened.push_back(url);
            return opens;
        });
    }
    void TearDown() override
    {
        if (dialog != nullptr)
            dialog->Destroy();
        wxTheApp->ProcessIdle();
        StartDialog::SetMessageFunction({});
        GlStartWin::SetLinkOpener({});
    }

    void Picture(const std::string& name, Rgb colour, bool alpha, int size = 32)
    {
        wxImage image(size, size);
        image.SetRGB(wxRect(0, 0, size, size), colour[0], colour[1], colour[2]);
        if (alpha) {
            image.InitAlpha();
            std::fill_n(image.GetAlpha(), size * size, 255);
            image.SetAlpha(0, 0, 0); // else the file is written without its alpha channel
        }
        ASSERT_TRUE(image.SaveFile((fs::path(data) / name).string(), wxBITMAP_TYPE_PNG));
    }
    void Text(const std::string& name, const std::string& text)
    {
        std::ofstream(fs::path(data) / name) << text;
    }
    void Video(const std::string& name)
    {
        const std::string command = "ffmpeg -nostdin -loglevel error -y -f lavfi -i "
                                    "color=c=blue:s=32x32:r=25:d=0.2 -c:v mjpeg -q:v 2 -f avi '" +
                                    (fs::path(data) / name).string() + "'";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    // A 300 x 200 opening screen: logo top left, name below it, the buttons on the right.
    void OpeningData(bool withVideo)
    {
        Picture("welcome.png", kRed, false, 64);
        Picture("start.png", kGreen, false, 64);
        Picture("NewGame.png", kBlue, true); // names are found whatever their case
        Picture("newgameover.png", kYellow, true);
        Picture("lastgame.png", kMagenta, true);
        Picture("lastgameover.png", kCyan, true);
        Picture("DV-start.png", kOrange, false);
        Picture("font.png", {255, 255, 255}, true, 64);
        Text("prozori-start.dat", "size: 0 0 200 300\n"
                                  "torus: 20 20 80 80\n"
                                  "name: 120 20 20 100\n"
                                  "new_game: 150 150 30 60\n"
                                  "last_game: 150 230 30 60\n");
        if (withVideo)
            Video("intro.avi");
    }
    void ClosingData()
    {
        Picture("exit.png", kRed, false, 64);
        Picture("DV-end.png", kOrange, false);
        Picture("www.png", kBlue, true);
        Picture("wwwOver.png", kYellow, true);
        Picture("friend.png", kMagenta, true);
        Picture("friendOver.png", kCyan, true);
        Text("prozori-end.dat", "size: 0 0 200 300\n"
                                "torus: 20 20 80 80\n"
                                "credits: 20 150 60 120\n"
                                "www: 120 150 30 60\n"
                                "friend: 120 230 30 60\n");
    }

    void Open(const std::string& main, const std::string& second)
    {
        // The test screen is over twice as large as these small layouts, which would start
        // them at twice their size: keep them at theirs, as a player who chose so.
        app.config->Write("WindowScale", 1.0);
        dialog = new StartDialog(app, main, second);
        canvas = dialog->canvas;
        dialog->Show();
        for (int i = 0; i < 200 && !canvas->IsShownOnScreen(); ++i) {
            wxTheApp->Yield(true);
            wxMilliSleep(5);
        }
        ASSERT_TRUE(canvas->IsShownOnScreen());
        // The intro's decoder starts once the first frame is shown and opens on a helper
        // thread: the tests take it as soon as it is open.
        canvas->StartIntroDecoder();
        canvas->TakeIntro(true);
        dialog->SetReturnCode(-5);
    }

    // Draws one frame and reads the pixel at (x, y), y counted down from the top.
    Rgb Frame(int x, int y)
    {
        canvas->MakeCurrent();
        canvas->RenderFrame();
        return PixelOfLastFrame(x, y);
    }
    Rgb PixelOfLastFrame(int x, int y)
    {
        glFinish();
        unsigned char px[3] = {0, 0, 0};
        const int height = canvas->GetClientSize().GetHeight();
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, height - 1 - y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, px);
        return {px[0], px[1], px[2]};
    }

    void Key(int code)
    {
        wxKeyEvent event(wxEVT_KEY_DOWN);
        event.m_keyCode = code;
        event.SetEventObject(canvas);
        canvas->GetEventHandler()->ProcessEvent(event);
    }
    void Mouse(wxEventType type, int x, int y)
    {
        wxMouseEvent event(type);
        event.m_x = x;
        event.m_y = y;
        event.SetEventObject(canvas);
        canvas->GetEventHandler()->ProcessEvent(event);
    }
    void Click(int x, int y)
    {
        Mouse(wxEVT_MOTION, x, y);
        Mouse(wxEVT_LEFT_DOWN, x, y);
        Mouse(wxEVT_LEFT_UP, x, y);
    }

    FakeAppServices app;
    std::string data;
    StartDialog* dialog = nullptr;
    GlStartWin* canvas = nullptr;
    Messages messages;
    std::vector<std::string> opened;
    bool opens = true; // whether the desktop has something to open the links with
};

::testing::AssertionResult Near(const Rgb& actual, const Rgb& expected)
{
    for (int i = 0; i < 3; ++i)
        if (std::abs(actual[i] - expected[i]) > 40)
            return ::testing::AssertionFailure()
                   << "pixel (" << actual[0] << ", " << actual[1] << ", " << actual[2] << ")";
    return ::testing::AssertionSuccess();
}

} // namespace

TEST_F(StartScreenTest, OpeningScreenPlaysTheIntroThenTakesAName)
{
    OpeningData(true);
    GlStartWin::fadeLevel = 0.001; // as at the start of the program
    Open("welcome.png", "start.png");
    ASSERT_TRUE(messages.empty());
    EXPECT_EQ(dialog->GetClientSize(), wxSize(300, 200));
    EXPECT_EQ(canvas->state, GlStartWin::StateVideo);
    ASSERT_NE(canvas->video, nullptr);
    EXPECT_EQ(canvas->video->frameCount(), 5);
    EXPECT_TRUE(canvas->frameTimer.IsRunning());
    EXPECT_EQ(canvas->frameTimer.GetInterval(), 40);

    // The frame timer decodes the first frame of the (blue) video; it fills the screen.
    // (The real timer may have run while the dialog was shown: count from here.)
    const long shown = canvas->video->nextFrameIndex();
    canvas->Tick(app.now += 40);
    EXPECT_EQ(canvas->video->nextFrameIndex(), shown + 1);
    EXPECT_TRUE(Near(Frame(150, 100), kBlue));
    // Drawing moves nothing: the same frame again, the video where it was.
    EXPECT_TRUE(Near(Frame(150, 100), kBlue));
    EXPECT_EQ(canvas->video->nextFrameIndex(), shown + 1);

    // Space skips the intro; the start picture then fades in over the last video frame,
    // with the clock (0.3 a second), not with the paints.
    Key(WXK_SPACE);
    EXPECT_EQ(canvas->state, GlStartWin::StateFade);
    EXPECT_EQ(canvas->frameTimer.GetInterval(), StartAnimation::kFadeFrameMs);
    EXPECT_EQ(app.game->playerName, "");
    EXPECT_TRUE(Near(Frame(150, 100), kBlue));
    GlStartWin::fadeLevel = 0.5; // half way the two pictures are mixed
    EXPECT_TRUE(Near(Frame(150, 100), Rgb{0, 100, 128}));
    EXPECT_TRUE(Near(Frame(150, 100), Rgb{0, 100, 128}));
    EXPECT_DOUBLE_EQ(GlStartWin::fadeLevel, 0.5);
    canvas->Tick(app.now += 1000);
    EXPECT_DOUBLE_EQ(GlStartWin::fadeLevel, 0.8);
    canvas->Tick(app.now += 600);
    EXPECT_EQ(canvas->state, GlStartWin::StateFade); // 0.98
    canvas->Tick(app.now += 100);
    ASSERT_EQ(canvas->state, GlStartWin::StateName);
    // The logo morphs on: each frame asks for the next once the logo will have moved a
    // pixel, on the steps of its modest rate.
    EXPECT_TRUE(canvas->frameTimer.IsRunning());
    EXPECT_TRUE(canvas->frameTimer.IsOneShot());
    const int interval = canvas->frameTimer.GetInterval();
    EXPECT_GE(interval, StartAnimation::kMorphFrameMs);
    EXPECT_LE(interval, StartAnimation::kMorphMaxFrameMs);
    EXPECT_EQ(interval % StartAnimation::kMorphFrameMs, 0);

    // Name entry: start picture, the logo (a flat sheet at first), the cursor, no buttons.
    EXPECT_TRUE(Near(Frame(250, 60), kGreen));
    EXPECT_TRUE(Near(PixelOfLastFrame(60, 60), kOrange));
    EXPECT_TRUE(Near(PixelOfLastFrame(25, 130), kBlack));
    EXPECT_TRUE(Near(PixelOfLastFrame(180, 165), kGreen));
    Click(180, 165);
    EXPECT_EQ(dialog->GetReturnCode(), -5);

    // Space later is no skip; lower-case codes and punctuation are no name.
    Key(WXK_SPACE);
    Key('a');
    EXPECT_EQ(canvas->state, GlStartWin::StateName);
    EXPECT_FALSE(canvas->nameEntered);

    Key('A');
    EXPECT_EQ(app.game->playerName, "A");
    EXPECT_TRUE(canvas->nameEntered);
    EXPECT_FALSE(canvas->savedGameExists);
    EXPECT_TRUE(Near(Frame(180, 165), kBlue));
    // Without a saved game the last-game button is greyed out.
    const Rgb dimmed = PixelOfLastFrame(260, 165);
    EXPECT_FALSE(Near(dimmed, kMagenta));
    EXPECT_TRUE(dimmed[0] == dimmed[1] && dimmed[1] == dimmed[2]) << dimmed[0] << " " << dimmed[1];

    app.sounds.clear();
    Mouse(wxEVT_MOTION, 180, 165);
    EXPECT_EQ(app.sounds, (std::vector<SoundSlot>{SoundMenuHover}));
    EXPECT_TRUE(Near(Frame(180, 165), kYellow));

    // Without a saved game the last-game button neither lights up nor ends the screen; a
    // press says why.
    Mouse(wxEVT_MOTION, 260, 165);
    EXPECT_TRUE(Near(Frame(260, 165), dimmed));
    EXPECT_TRUE(Near(PixelOfLastFrame(180, 165), kBlue));
    EXPECT_EQ(canvas->notice(), "");
    Click(260, 165);
    EXPECT_EQ(dialog->GetReturnCode(), -5);
    EXPECT_EQ(canvas->notice(), "NO SAVED GAME FOR A");

    // A saved game under the name makes it a choice.
    app.config->Write("AB/OldGameData", "saved");
    Key('B');
    EXPECT_EQ(app.game->playerName, "AB");
    EXPECT_TRUE(canvas->savedGameExists);
    Mouse(wxEVT_MOTION, 260, 165);
    EXPECT_TRUE(Near(Frame(260, 165), kCyan));
    Click(260, 165);
    EXPECT_EQ(dialog->GetReturnCode(), 1);
    Click(180, 165);
    EXPECT_EQ(dialog->GetReturnCode(), 0);
}

TEST_F(StartScreenTest, WithoutAPlayableIntroTheScreenFadesAtOnce)
{
    OpeningData(false);
    Open("welcome.png", "start.png");
    EXPECT_EQ(messages, (Messages{{"Failed To Open The AVI Stream", "Error"}}));
    EXPECT_EQ(canvas->video, nullptr);
    EXPECT_EQ(canvas->state, GlStartWin::StateFade);
    // The fade level is kept for the whole run: once faded, a later start screen passes
    // the fade at its first paint.
    GlStartWin::fadeLevel = 1.0;
    EXPECT_TRUE(canvas->frameTimer.IsRunning()); // the fade's frames
    canvas->Tick(app.now + 1);
    EXPECT_EQ(canvas->state, GlStartWin::StateName);
    EXPECT_TRUE(Near(Frame(250, 60), kGreen));
}

TEST_F(StartScreenTest, MissingPictureEndsTheConstruction)
{
    OpeningData(false);
    fs::remove(fs::path(data) / "lastgameover.png");
    EXPECT_EQ(StartDialog::Run(app, "welcome.png", "start.png"), -1);
    EXPECT_EQ(messages, (Messages{{"Problem loading lastgameover.png", "Message"}}));
}

TEST_F(StartScreenTest, ClosingScreenLinksAndCredits)
{
    ClosingData();
    app.game->soundsOn = true;
    app.game->musicOn = false;
    Open("exit.png", "");
    EXPECT_EQ(canvas->state, GlStartWin::StateClosing);
    EXPECT_EQ(canvas->video, nullptr);
    // The music starts with sound effects on, whatever the music setting.
    EXPECT_EQ(app.sounds, (std::vector<SoundSlot>{SoundMusic}));

    EXPECT_TRUE(Near(Frame(10, 190), kRed));
    EXPECT_TRUE(Near(PixelOfLastFrame(60, 60), kOrange));
    EXPECT_TRUE(Near(PixelOfLastFrame(180, 135), kBlue));
    EXPECT_TRUE(Near(PixelOfLastFrame(260, 135), kMagenta));

    // The credits scroll a fiftieth of the picture per second, at the timer's steps; the
    // logo and the credits keep the timer running.
    EXPECT_TRUE(canvas->frameTimer.IsRunning());
    GlStartWin::creditsOffset = 0.0f;
    GlStartWin::creditsUpdated = app.now;
    app.now += 1500;
    Frame(0, 0);
    EXPECT_FLOAT_EQ(GlStartWin::creditsOffset, 0.0f);
    canvas->Tick(app.now);
    EXPECT_FLOAT_EQ(GlStartWin::creditsOffset, 0.03f);

    Click(180, 135);
    EXPECT_EQ(opened, (std::vector<std::string>{GlStartWin::kWebPage}));
    EXPECT_TRUE(app.game->musicOn);
    EXPECT_TRUE(app.game->soundsOn);
    Click(260, 135);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], GlStartWin::RecommendMailUrl());
    EXPECT_EQ(opened[1].rfind("mailto:?subject=", 0), 0u);
    EXPECT_EQ(opened[1].find(' '), std::string::npos);
    EXPECT_FALSE(app.game->soundsOn);
    EXPECT_FALSE(app.config->HasEntry("SoundsOn")); // the settings are not written
    EXPECT_EQ(dialog->GetReturnCode(), -5);
    EXPECT_EQ(canvas->notice(), "");

    // Nothing on the desktop can open them: the screen says so, on its own line.
    opens = false;
    Click(180, 135);
    EXPECT_EQ(canvas->notice(), "NO WEB BROWSER TO OPEN IT");
    Click(260, 135);
    EXPECT_EQ(canvas->notice(), "NO MAIL PROGRAM TO OPEN IT");
    opens = true;
    Click(180, 135);
    EXPECT_EQ(canvas->notice(), "");
    EXPECT_EQ(opened.size(), 5u);

    // Outside the buttons a press alone does not close the screen yet (a drag from there
    // moves it); the release of a plain click does.
    Mouse(wxEVT_MOTION, 100, 190);
    Mouse(wxEVT_LEFT_DOWN, 100, 190);
    EXPECT_EQ(dialog->GetReturnCode(), -5);
    Mouse(wxEVT_LEFT_UP, 100, 190);
    EXPECT_EQ(dialog->GetReturnCode(), 0);
    EXPECT_EQ(opened.size(), 5u);
}

TEST_F(StartScreenTest, ClosingScreenIsQuietWithSoundsOff)
{
    ClosingData();
    app.game->soundsOn = false;
    app.game->musicOn = true;
    Open("exit.png", "");
    EXPECT_TRUE(app.sounds.empty());
    Mouse(wxEVT_MOTION, 180, 135);
    EXPECT_TRUE(app.sounds.empty());
    EXPECT_TRUE(Near(Frame(180, 135), kYellow));
}

TEST_F(StartScreenTest, AboutDialogShowsThePictureAndClosesWithOk)
{
    wxImage about(480, 640);
    about.SetRGB(wxRect(0, 0, 480, 640), 10, 20, 30);
    ASSERT_TRUE(about.SaveFile((fs::path(data) / "about.png").string(), wxBITMAP_TYPE_PNG));
    const wxBitmap picture = AboutDravoGame::GetBitmapResource("about.png", data);
    ASSERT_TRUE(picture.IsOk());
    EXPECT_EQ(picture.GetSize(), wxSize(480, 640));
    EXPECT_FALSE(AboutDravoGame::GetBitmapResource("other.png", data).IsOk());
    EXPECT_FALSE(AboutDravoGame::GetBitmapResource("about.png", data + "/none").IsOk());

    // Next to this test program there is no about.png: the area stays, empty.
    auto* box = new AboutDravoGame(nullptr, "About Dravo Game");
    EXPECT_EQ(box->GetId(), AboutDravoGame::kDialogId);
    EXPECT_EQ(box->GetTitle(), "About Dravo Game");
    const wxSize client = box->GetClientSize();
    EXPECT_GE(client.GetWidth(), 480 + 10);
    EXPECT_GE(client.GetHeight(), 640 + 10);
    const wxSize min = box->GetSizer()->GetMinSize();
    EXPECT_GE(client.GetWidth(), min.GetWidth());
    EXPECT_GE(client.GetHeight(), min.GetHeight());
    auto* bitmap = dynamic_cast<wxStaticBitmap*>(box->FindWindow("staticBitmap"));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetSize(), wxSize(480, 640));
    // Centred on the screen (within the work area when the screen is smaller).
    const wxRect screen = wxDisplay(0u).GetGeometry();
    const wxRect frame = box->GetRect();
    if (frame.width <= screen.width) {
        EXPECT_NEAR(frame.x, (screen.width - frame.width) / 2, 2);
    }

    auto* ok = dynamic_cast<wxButton*>(box->FindWindow(wxID_OK));
    ASSERT_NE(ok, nullptr);
    box->CallAfter([ok] {
        wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
        press.SetEventObject(ok);
        ok->GetEventHandler()->ProcessEvent(press);
    });
    EXPECT_EQ(box->ShowModal(), wxID_OK);
    box->Destroy();
}
