#include "GlStartWin.h"

#include "AfterFirstFrame.h"
#include "AppServices.h"
#include "DataFile.h"
#include "GLDemoWin.h"
#include "Game.h"
#include "GlDraw.h"
#include "ImageFile.h"
#include "IntroVideoReader.h"
#include "NameEntry.h"
#include "PaintLog.h"
#include "ScreenScale.h"
#include "StartDialog.h"
#include "StartupLog.h"
#include "SwapPacing.h"
#include "TextureUpload.h"

#if defined(DRAVO_HAVE_CREDITS_TABLE)
#include "DataTables.h"
#endif

#include <wx/dcclient.h>
#include <wx/utils.h>

#include <GL/gl.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// What the helper thread that opens the intro hands over to the screen.
struct GlStartWin::PendingIntro {
    std::mutex lock;
    std::condition_variable opened;
    bool done = false;
    std::unique_ptr<IntroVideoReader> reader;
    std::vector<std::pair<std::string, std::string>> messages;
};

StartAnimation GlStartWin::animation;
double& GlStartWin::fadeLevel = GlStartWin::animation.fadeLevel;
float GlStartWin::creditsOffset = 0.0f;
long long GlStartWin::creditsUpdated = 0;

const char* const GlStartWin::kWebPage = "https://dravogame.example/";

namespace {

static_assert(WXK_BACK == NameEntry::kBackspace);

// The credits picture: 256 x 1024 pixels, RGBA.
constexpr int kStripWidth = 256;
constexpr int kStripHeight = 1024;
#if defined(DRAVO_HAVE_CREDITS_TABLE)
static_assert(kCreditsWidth == kStripWidth && kCreditsHeight == kStripHeight);
#endif
constexpr const char* kMailSubject = "A game for you: Dravo Game";

GlStartWin::LinkOpener& Opener()
{
    static GlStartWin::LinkOpener opener = [](const std::string& url) {
        return wxLaunchDefaultBrowser(wxString::FromUTF8(url));
    };
    return opener;
}

// Percent-encodes a fixed text for a mailto: field.
std::string EncodeMailField(const std::string& text)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
        if (plain) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

// The credits picture compiled into the program, top row first.
wxImage CreditsPicture()
{
    wxImage image(kStripWidth, kStripHeight, false);
    image.InitAlpha();
    unsigned char* rgb = image.GetData();
    unsigned char* alpha = image.GetAlpha();
    const std::size_t pixels = static_cast<std::size_t>(kStripWidth) * kStripHeight;
#if defined(DRAVO_HAVE_CREDITS_TABLE)
    const unsigned char* rgba = kCreditsRgba;
    for (std::size_t i = 0; i < pixels; ++i) {
        std::copy_n(rgba + i * 4, 3, rgb + i * 3);
        alpha[i] = rgba[i * 4 + 3];
    }
#else
    // A build without the game data has no credits to show: a clear strip.
    std::fill_n(rgb, pixels * 3, 0);
    std::fill_n(alpha, pixels, 0);
#endif
    return image;
}

void UploadVideoFrame(const std::uint8_t* rgb, int width, int height)
{
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb);
}

bool LogoMoves(const GLDemoWin* logo)
{
    return logo != nullptr && logo->Visible();
}

wxGLAttributes CanvasAttributes()
{
    wxGLAttributes attributes;
    attributes.PlatformDefaults().RGBA().DoubleBuffer().Depth(16).EndList();
    return attributes;
}

} // namespace

void GlStartWin::SetLinkOpener(LinkOpener opener)
{
    if (opener)
        Opener() = std::move(opener);
    else
        Opener() = [](const std::string& url) {
            return wxLaunchDefaultBrowser(wxString::FromUTF8(url));
        };
}

std::string GlStartWin::RecommendMailUrl()
{
    return "mailto:?subject=" + EncodeMailField(kMailSubject) +
           "&body=" + EncodeMailField(kWebPage);
}

GlStartWin::GlStartWin(StartDialog& dialog, AppServices& app)
    : wxGLCanvas(&dialog, CanvasAttributes(), StartDialog::kCanvasId, wxDefaultPosition,
                 wxDefaultSize, 0, "GLCanvas"),
      frameTimer(this, kTimerId), dialog_(dialog), app_(app),
      context_(std::make_unique<wxGLContext>(this))
{
    Game& game = app_.GetGame();
    state = dialog.closingForm ? StateClosing : StateVideo;
    game.playerName.clear();
    if (!dialog.closingForm) {
        // The timer decodes the frames; the paint uploads the latest one. Until the decoder
        // is open the screen shows the main picture, as before the first frame.
        introPath_ = FindDataFile(game.DataPath(true), "intro.avi");
        pendingIntro_ = std::make_shared<PendingIntro>();
    }

    Bind(wxEVT_PAINT, &GlStartWin::OnPaint, this);
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_TIMER, &GlStartWin::OnTimer, this, kTimerId);
    Bind(wxEVT_LEFT_DOWN, &GlStartWin::OnLeftDown, this);
    Bind(wxEVT_MOTION, &GlStartWin::OnMotion, this);
    Bind(wxEVT_LEFT_UP, &GlStartWin::OnLeftUp, this);
    Bind(wxEVT_KEY_DOWN, &GlStartWin::OnKeyDown, this);
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        // Until the next whole frame, nothing is known to be drawn where it was.
        logoDrawn_ = wxRect();
        event.Skip();
    });
    lastTick_ = app_.Now();
}

GlStartWin::~GlStartWin()
{
    frameTimer.Stop();
}

void GlStartWin::CreateLogo(const LayoutRect& rect, const std::string& pictureName)
{
    logo = std::make_unique<GLDemoWin>(rect, pictureName);
}

void GlStartWin::CreateClosingButtons(const LayoutRect& www, const LayoutRect& friendRect,
                                      const LayoutRect& credits)
{
    const wxSize area = GetClientSize();
    wwwButton = std::make_unique<GlSlaveButton>(11101, area.GetWidth(), area.GetHeight(), www);
    friendButton =
        std::make_unique<GlSlaveButton>(11102, area.GetWidth(), area.GetHeight(), friendRect);
    creditsStrip = std::make_unique<GlSlaveButton>(0, area.GetWidth(), area.GetHeight(), credits);
}

void GlStartWin::CreateNameLabel(const LayoutRect& rect)
{
    nameLabel = std::make_unique<TextLabel>(*this, rect);
    nameRect_ = rect;
}

void GlStartWin::CreateNoticeLabel(const LayoutRect& rect, const LayoutRect& lastGame)
{
    noticeLabel = std::make_unique<TextLabel>(*this, rect);
    lastGameRect_ = lastGame;
}

void GlStartWin::CreateNameNoticeLabel(const LayoutRect& rect)
{
    nameNoticeLabel = std::make_unique<TextLabel>(*this, rect);
}

void GlStartWin::StartVideo()
{
    lastTick_ = app_.Now();
    if (!pendingIntro_ && (!video || !video->HasFrames())) {
        // No playable intro: straight to the fade.
        video.reset();
        state = StateFade;
    }
    PaceFrames();
}

void GlStartWin::StartIntroDecoder()
{
    if (!pendingIntro_ || introStarted_)
        return;
    introStarted_ = true;
    startup_log::Mark("intro-helper-start");
    // The thread owns its share of the hand-over: a screen that ends first (the intro
    // skipped, the program quitting) just lets go of its own.
    std::thread([pending = pendingIntro_, path = std::move(introPath_)] {
        auto reader = std::make_unique<IntroVideoReader>(
            path, [&pending](const std::string& text, const std::string& caption) {
                std::lock_guard<std::mutex> hold(pending->lock);
                pending->messages.emplace_back(text, caption);
            });
        startup_log::Mark("intro-helper-open");
        std::lock_guard<std::mutex> hold(pending->lock);
        pending->reader = std::move(reader);
        pending->done = true;
        pending->opened.notify_all();
    }).detach();
}

bool GlStartWin::TakeIntro(bool wait)
{
    if (!pendingIntro_)
        return true;
    std::unique_ptr<IntroVideoReader> reader;
    std::vector<std::pair<std::string, std::string>> messages;
    {
        std::unique_lock<std::mutex> hold(pendingIntro_->lock);
        if (wait)
            pendingIntro_->opened.wait(hold, [this] { return pendingIntro_->done; });
        if (!pendingIntro_->done)
            return false;
        reader = std::move(pendingIntro_->reader);
        messages = std::move(pendingIntro_->messages);
    }
    pendingIntro_.reset();
    for (const auto& [text, caption] : messages)
        StartDialog::ShowMessage(text, caption);
    if (state == StateVideo) {
        video = std::move(reader);
        uploadedFrame_ = 0;
        StartVideo();
    }
    return true;
}

void GlStartWin::OpenKeyClick()
{
    if (!keyClick_)
        keyClick_ = std::make_unique<Sound>(FindDataFile(app_.GetGame().DataPath(true), "2-0.wav"));
}

void GlStartWin::EndVideo()
{
    state = StateFade;
    // Its last frame stays in the main texture; the decoder is no longer needed, nor one
    // still opening.
    video.reset();
    pendingIntro_.reset();
}

void GlStartWin::PaceFrames()
{
    int interval = 0;
    if (state == StateVideo && pendingIntro_)
        interval = kIntroPollMs; // looks whether the decoder is open yet
    else if (state == StateVideo && video)
        // A damaged header must not turn the timer into a busy loop.
        interval = static_cast<int>(std::clamp<long>(video->frameDuration(), 1, INT_MAX));
    else if (LogoMoves(logo.get()))
        // The logo is drawn in its rectangle, -1 to 1 across both ways.
        interval = animation.FrameInterval(state, &logo->morph(),
                                           std::max(logo->rect.width, logo->rect.height) / 2.0 *
                                               GetContentScaleFactor());
    else
        interval = animation.FrameInterval(state);
    // On the name entry each frame asks for the next when something will have changed.
    const bool fixedRate = state != StateName;
    if (interval <= 0) {
        frameTimer.Stop();
    } else if (!fixedRate) {
        frameTimer.StartOnce(interval);
    } else if (!frameTimer.IsRunning() || frameTimer.GetInterval() != interval ||
               timerState_ != state) {
        frameTimer.Start(interval);
    }
    timerState_ = state;
}

void GlStartWin::Tick(Clock now)
{
    const double seconds = static_cast<double>(now - lastTick_) / 1000.0;
    lastTick_ = now;
    if (state == StateVideo && pendingIntro_) {
        if (!TakeIntro(false)) {
            PaceFrames();
            return;
        }
        if (state == StateVideo && video) {
            // The intro plays from its first frame, from now on.
            lastTick_ = now;
            return;
        }
    } else if (state == StateVideo) {
        if (!video || video->nextFrameIndex() >= video->frameCount())
            EndVideo();
        else
            video->NextFrame();
    } else {
        const int before = state;
        const bool cursor = animation.CursorShown();
        animation.Advance(state, logo ? &logo->morph() : nullptr, seconds);
        if (state == StateName && before == StateName && LogoMoves(logo.get())) {
            // Only the logo moved, and perhaps the cursor: those parts are drawn and shown
            // at once. A paint (asked for here or by an exposure) always draws everything.
            PaceFrames();
            if (!ShowLogoFrame(cursor != animation.CursorShown()))
                Refresh(false);
            return;
        }
    }
    if (state == StateClosing) {
        creditsOffset += static_cast<float>(StartAnimation::kCreditsPerSecond *
                                            static_cast<double>(now - creditsUpdated) / 1000.0);
        creditsUpdated = now;
    }
    PaceFrames();
    Refresh(false);
}

void GlStartWin::MakeCurrent()
{
    SetCurrent(*context_);
    startup_log::MarkOnce("start-gl-current");
    swap_pacing::PaceSwaps();
}

void GlStartWin::SetUpGl()
{
    wxImage main = dialog_.mainImage;
    // Video frames replace the whole 512 x 512 region of the main texture; the picture is
    // only seen before the first frame, so it is stored at the video's size.
    if (video &&
        (main.GetWidth() != IntroVideoReader::kSize || main.GetHeight() != IntroVideoReader::kSize))
        main = main.Scale(IntroVideoReader::kSize, IntroVideoReader::kSize, wxIMAGE_QUALITY_HIGH);
    glGenTextures(1, &mainTexture);
    UploadTexture(main, mainTexture, TextureFormat::RGB);

    if (!dialog_.closingForm) {
        glGenTextures(1, &secondTexture);
        UploadTexture(dialog_.secondImage, secondTexture, TextureFormat::RGB);
        TextureName names[5] = {0, 0, 0, 0, 0};
        glGenTextures(5, names);
        UploadTexture(dialog_.newGameImage, names[0], TextureFormat::RGBA);
        UploadTexture(dialog_.newGameOverImage, names[1], TextureFormat::RGBA);
        UploadTexture(dialog_.lastGameImage, names[2], TextureFormat::RGBA);
        UploadTexture(dialog_.lastGameOverImage, names[3], TextureFormat::RGBA);
        // Without a saved game the button is shown greyed out.
        UploadTexture(dialog_.lastGameImage.ConvertToDisabled(255).ConvertToGreyscale(), names[4],
                      TextureFormat::RGBA);
        dialog_.newGameButton->normalTexture = names[0];
        dialog_.newGameButton->hoverTexture = names[1];
        dialog_.lastGameButton->normalTexture = names[2];
        dialog_.lastGameButton->hoverTexture = names[3];
        lastGameNormal_ = names[2];
        lastGameDimmed_ = names[4];
        nameLabel->font = BitmapFont();
        if (noticeLabel)
            noticeLabel->font = BitmapFont();
        if (nameNoticeLabel)
            nameNoticeLabel->font = BitmapFont();
    } else {
        if (noticeLabel)
            noticeLabel->font = BitmapFont();
        const std::string root = app_.GetGame().DataPath(true);
        const auto upload = [&](const char* file) -> TextureName {
            // A missing button picture leaves the button empty; no message.
            const wxImage image = LoadImage(root, file, true, PictureScale());
            TextureName name = 0;
            glGenTextures(1, &name);
            if (!UploadTexture(image, name, TextureFormat::RGBA)) {
                glDeleteTextures(1, &name);
                return 0;
            }
            return name;
        };
        wwwButton->normalTexture = upload("www.png");
        wwwButton->hoverTexture = upload("wwwOver.png");
        friendButton->normalTexture = upload("friend.png");
        friendButton->hoverTexture = upload("friendOver.png");
        TextureName credits = 0;
        glGenTextures(1, &credits);
        UploadTexture(CreditsPicture(), credits, TextureFormat::RGBA);
        creditsStrip->normalTexture = credits;
        creditsStrip->hoverTexture = credits;
    }
    // The textures hold the pictures from now on; the video writes into its texture.
    dialog_.mainImage.Destroy();
    dialog_.secondImage.Destroy();
    dialog_.newGameImage.Destroy();
    dialog_.newGameOverImage.Destroy();
    dialog_.lastGameImage.Destroy();
    dialog_.lastGameOverImage.Destroy();
    glReady = true;
    startup_log::Mark(dialog_.closingForm ? "exit-textures" : "start-textures");
}

void GlStartWin::RenderFrame()
{
    if (!glReady)
        SetUpGl();
    const wxSize size = GetClientSize() * GetContentScaleFactor();
    glViewport(0, 0, size.GetWidth(), size.GetHeight());
    if (logo)
        logo->deviceScale = GetContentScaleFactor();
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, 1.0, 0.0, 1.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    switch (state) {
    case StateVideo:
        DrawVideo();
        break;
    case StateFade:
        DrawFade();
        break;
    case StateName:
        DrawNameEntry();
        break;
    default:
        DrawClosing();
        break;
    }
}

void GlStartWin::DrawVideo()
{
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, mainTexture);
    // The latest frame the timer decoded; a repaint of the same frame uploads nothing.
    if (video && video->nextFrameIndex() != uploadedFrame_ && !video->picture().empty()) {
        UploadVideoFrame(video->picture().data(), IntroVideoReader::kSize, IntroVideoReader::kSize);
        uploadedFrame_ = video->nextFrameIndex();
        startup_log::MarkOnce("intro-first-frame");
    }
    DrawFullQuad(mainTexture, 1.0);
}

void GlStartWin::DrawFade()
{
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    DrawFullQuad(mainTexture, 1.0);
    DrawFullQuad(secondTexture, std::min(1.0, fadeLevel));
    glDisable(GL_BLEND);
}

void GlStartWin::DrawNameEntry()
{
    DrawFullQuad(secondTexture, 1.0);
    logo->Render();
    nameLabel->Draw(app_.GetGame().playerName + (animation.CursorShown() ? "_" : ""));
    if (nameNoticeLabel && !nameNotice_.empty())
        nameNoticeLabel->Draw(nameNotice_);
    if (nameEntered) {
        dialog_.newGameButton->Draw();
        dialog_.lastGameButton->normalTexture = savedGameExists ? lastGameNormal_ : lastGameDimmed_;
        dialog_.lastGameButton->Draw();
        if (noticeLabel && !notice_.empty())
            noticeLabel->Draw(notice_);
    }
}

void GlStartWin::DrawClosing()
{
    DrawFullQuad(mainTexture, 1.0);
    logo->Render();
    wwwButton->Draw();
    friendButton->Draw();
    if (noticeLabel && !notice_.empty())
        noticeLabel->Draw(notice_);

    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadIdentity();
    glTranslated(0.0, creditsOffset, 0.0);
    glScaled(1.0, -0.1, 1.0);
    creditsStrip->Draw();
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
}

void GlStartWin::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    paint_log::Note("start");
    if (!focusTaken_) {
        // The name is typed without clicking first.
        SetFocus();
        focusTaken_ = true;
        // The keys that leave the closing screen reach it wherever the pointer is, also
        // without a window manager: the screen takes the display's focus once it shows.
        if (dialog_.closingForm)
            dialog_.Raise();
    }
    MakeCurrent();
    RenderFrame();
    SwapBuffers();
    logoDrawn_ = LogoArea();
    if (!firstFrameShown_) {
        firstFrameShown_ = true;
        startup_log::Mark(dialog_.closingForm ? "exit-first-swap" : "start-first-swap");
        // What the first frame did not need follows now, on the event loop: the intro's
        // decoder, the key click, and the application's own waiting work.
        StartIntroDecoder();
        CallAfter([this] { OpenKeyClick(); });
        after_first_frame::FrameShown();
    }
}

wxRect GlStartWin::LogoArea() const
{
    if (!logo || !LogoMoves(logo.get()))
        return wxRect();
    // The logo's viewport as its panel sets it, and the part of it the morph covers now,
    // with a margin for the edges' filtering.
    const LayoutRect& r = logo->rect;
    const int height = GetClientSize().GetHeight();
    const int vx = r.x;
    const int vy = height - r.height - r.y + 1;
    const TorusMorph::Bounds b = logo->morph().CurrentBounds();
    const int x0 = static_cast<int>(std::floor(vx + (b.x0 + 1.0) / 2.0 * r.width)) - 2;
    const int y0 = static_cast<int>(std::floor(vy + (b.y0 + 1.0) / 2.0 * r.height)) - 2;
    const int x1 = static_cast<int>(std::ceil(vx + (b.x1 + 1.0) / 2.0 * r.width)) + 2;
    const int y1 = static_cast<int>(std::ceil(vy + (b.y1 + 1.0) / 2.0 * r.height)) + 2;
    return wxRect(x0, y0, x1 - x0, y1 - y0);
}

bool GlStartWin::ShowLogoFrame(bool cursorChanged)
{
    if (!glReady || state != StateName || !LogoMoves(logo.get()) ||
        GetContentScaleFactor() != 1.0 || logoDrawn_.IsEmpty() || !IsShownOnScreen())
        return false;
    // Only the logo's pixels are drawn and shown, where the driver can show a part of the
    // back buffer; a frame in which only the logo moved then costs the logo's pixels.
    MakeCurrent();
    if (!swap_pacing::CanShowRectangles())
        return false;
    const wxSize size = GetClientSize();
    const wxRect canvas(size);
    const wxRect now = LogoArea();
    std::vector<wxRect> areas{now.Union(logoDrawn_).Intersect(canvas)};
    if (cursorChanged && nameLabel) {
        // The name's row from its left edge on: a long name may run past its rectangle.
        const LayoutRect& r = nameRect_;
        areas.push_back(
            wxRect(r.x - 2, size.y - r.y - r.height - 2, size.x, r.height + 4).Intersect(canvas));
    }
    // Each area is drawn whole again (background, logo, whatever else lies there), so
    // nothing depends on what the back buffer held before.
    glEnable(GL_SCISSOR_TEST);
    for (const wxRect& a : areas) {
        glScissor(a.x, a.y, a.width, a.height);
        RenderFrame();
    }
    glDisable(GL_SCISSOR_TEST);
    glFlush();
    for (const wxRect& a : areas)
        if (!a.IsEmpty())
            swap_pacing::ShowRectangle(a.x, a.y, a.width, a.height);
    logoDrawn_ = now;
    paint_log::Note("start");
    return true;
}

void GlStartWin::OnTimer(wxTimerEvent&)
{
    Tick(app_.Now());
}

int GlStartWin::LastGameHover(int x, int y)
{
    if (!savedGameExists)
        return dialog_.lastGameButton->HoverChange(INT_MIN, INT_MIN);
    return dialog_.lastGameButton->HoverChange(x, y);
}

void GlStartWin::EndDialog(int result)
{
    startup_log::Mark(dialog_.closingForm ? "exit-click" : "start-chosen");
    if (dialog_.IsModal())
        dialog_.EndModal(result);
    else
        dialog_.SetReturnCode(result);
}

void GlStartWin::OnLeftDown(wxMouseEvent& event)
{
    Game& game = app_.GetGame();
    const int x = event.GetX();
    const int y = event.GetY();
    if (state == StateVideo) {
        windowDrag_.Press(wxGetMousePosition());
        return;
    }
    if (state == StateClosing) {
        const int www = wwwButton->HoverChange(x, y);
        const int recommend = friendButton->HoverChange(x, y);
        if (www == 2) {
            // The closing screen's buttons also flip a setting for this run, as they
            // always have; nothing is written.
            game.musicOn = !game.musicOn;
            // The font has capitals, digits and a few signs: the line says it in those.
            notice_ = Opener()(kWebPage) ? "" : "NO WEB BROWSER TO OPEN IT";
            Refresh(false);
        } else if (recommend == 2) {
            game.soundsOn = !game.soundsOn;
            notice_ = Opener()(RecommendMailUrl()) ? "" : "NO MAIL PROGRAM TO OPEN IT";
            Refresh(false);
        } else {
            // Closed by the release, unless the press turns into a move of the screen.
            windowDrag_.Press(wxGetMousePosition());
        }
        return;
    }
    if (!nameEntered) {
        windowDrag_.Press(wxGetMousePosition());
        return;
    }
    const int newGame = dialog_.newGameButton->HoverChange(x, y);
    const int lastGame = LastGameHover(x, y);
    if ((newGame == 1 || lastGame == 1) && game.soundsOn)
        app_.PlaySound(SoundMenuClick);
    if (newGame == 2)
        EndDialog(0);
    else if (lastGame == 2 || (!savedGameExists && lastGameRect_.Contains(x, y)))
        ChooseLastGame();
    else
        windowDrag_.Press(wxGetMousePosition());
}

void GlStartWin::ChooseLastGame()
{
    if (savedGameExists) {
        EndDialog(1);
        return;
    }
    // The bitmap font has capitals and digits, as the names do.
    notice_ = "NO SAVED GAME FOR " + app_.GetGame().playerName;
    Refresh(false);
}

void GlStartWin::OnLeftUp(wxMouseEvent& event)
{
    event.Skip();
    if (windowDrag_.Release() && state == StateClosing)
        EndDialog(0);
}

void GlStartWin::OnMotion(wxMouseEvent& event)
{
    if (event.LeftIsDown() && windowDrag_.Motion(wxGetMousePosition()))
        return;
    Game& game = app_.GetGame();
    const int x = event.GetX();
    const int y = event.GetY();
    int first = 0;
    int second = 0;
    if (state == StateClosing) {
        first = wwwButton->HoverChange(x, y);
        second = friendButton->HoverChange(x, y);
    } else if (nameEntered) {
        first = dialog_.newGameButton->HoverChange(x, y);
        second = LastGameHover(x, y);
    } else {
        return;
    }
    if ((first == 1 || second == 1) && game.soundsOn)
        app_.PlaySound(SoundMenuHover);
    if (first == 1 || first == 3 || second == 1 || second == 3)
        Refresh(false);
}

void GlStartWin::OnKeyDown(wxKeyEvent& event)
{
    event.Skip();
    if (state == StateClosing)
        return;
    const int key = event.GetKeyCode();
    if (state == StateVideo && key == WXK_SPACE) {
        EndVideo();
        lastTick_ = app_.Now();
        PaceFrames();
        Refresh(false);
        return;
    }
    Game& game = app_.GetGame();
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && state != StateVideo) {
        // Enter takes a new game, Ctrl+Enter the last one, once there is a name.
        if (nameEntered) {
            if (event.ControlDown())
                ChooseLastGame();
            else
                EndDialog(0);
        }
        return;
    }
    if (game.soundsOn) {
        OpenKeyClick();
        keyClick_->play();
    }
    const std::string before = game.playerName;
    const std::string refused =
        NameEntry::RefusedKeyNotice(before, key, static_cast<int>(event.GetUnicodeKey()));
    NameEntry::ApplyKey(game.playerName, key);
    if (game.playerName != before) {
        notice_.clear();
        nameNotice_.clear();
    } else if (!refused.empty()) {
        // Said, not dropped in silence.
        nameNotice_ = refused;
    }
    nameEntered = !game.playerName.empty();
    if (nameEntered)
        savedGameExists = game.HasSavedGame();
    Refresh(false);
}
