#pragma once

#include "GameTypes.h"
#include "GlSlaveButton.h"
#include "Sound.h"
#include "StartAnimation.h"
#include "TextLabel.h"
#include "TextureName.h"
#include "WindowDrag.h"

#include <wx/gdicmn.h>
#include <wx/glcanvas.h>
#include <wx/timer.h>

#include <functional>
#include <memory>
#include <string>

class AppServices;
class GLDemoWin;
class IntroVideoReader;
class StartDialog;
class wxImage;

// The GL canvas that fills the start dialog. Opening form: intro video, fade to the start
// picture, name entry and the choice between a new game and the last one. Closing form:
// the closing picture with the logo, the credits and the two link buttons.
class GlStartWin : public wxGLCanvas {
  public:
    enum State : int { StateVideo = 0, StateFade = 1, StateName = 2, StateClosing = 3 };

    static constexpr int kTimerId = 9001;
    // How often the screen looks whether the intro's decoder has opened.
    static constexpr int kIntroPollMs = 10;
    static constexpr double kFadeStep = StartAnimation::kFadeStep;

    // The intro video and the key click are opened once the first frame is shown: nothing
    // that frame does not need holds it up.
    GlStartWin(StartDialog& dialog, AppServices& app);
    ~GlStartWin() override;

    // Draws one frame into the current GL context without swapping buffers (the paint
    // handler swaps). Makes the textures on its first call.
    void RenderFrame();
    // Makes the canvas's GL context current.
    void MakeCurrent();

    // The pieces the dialog builds once the canvas has its size.
    void CreateLogo(const LayoutRect& rect, const std::string& pictureName);
    void CreateClosingButtons(const LayoutRect& www, const LayoutRect& friendRect,
                              const LayoutRect& credits);
    void CreateNameLabel(const LayoutRect& rect);
    // The line that tells why LAST GAME cannot be chosen, and the button's rectangle; on
    // the closing screen, what could not be opened (no button).
    void CreateNoticeLabel(const LayoutRect& rect, const LayoutRect& lastGame);
    // The line under the name that tells why a key typed was not taken.
    void CreateNameNoticeLabel(const LayoutRect& rect);
    // That line's text, empty for none.
    const std::string& nameNotice() const { return nameNotice_; }
    // The line shown under the buttons, empty for none.
    const std::string& notice() const { return notice_; }
    // Starts the video's frame timer; without a video to play goes straight to the fade.
    void StartVideo();
    // Starts the intro's decoder on a helper thread (the opening form, once): its opening
    // takes a while, and the screen takes keys meanwhile. The first frame's paint calls it.
    void StartIntroDecoder();
    // Takes the intro from the helper thread once it is open (with `wait`, waits for it):
    // its failures are reported now, and without frames the screen goes on to the fade.
    // True when nothing is waiting any longer.
    bool TakeIntro(bool wait);
    // Opens the key click (after the first frame, or at the first key).
    void OpenKeyClick();
    // (Re)starts the frame timer at the rate the current state needs, or stops it.
    void PaceFrames();
    // One step of the frame timer: moves the video, the fade, the cursor, the logo and the
    // credits on to the clock value `now` and asks for a frame. Paint only draws.
    void Tick(Clock now);

    int state = StateVideo;
    bool nameEntered = false;
    bool savedGameExists = false;
    bool glReady = false;
    TextureName mainTexture = 0;
    TextureName secondTexture = 0;
    std::unique_ptr<GlSlaveButton> wwwButton;
    std::unique_ptr<GlSlaveButton> friendButton;
    std::unique_ptr<GlSlaveButton> creditsStrip;
    std::unique_ptr<GLDemoWin> logo;
    std::unique_ptr<IntroVideoReader> video;
    std::unique_ptr<TextLabel> nameLabel;
    std::unique_ptr<TextLabel> noticeLabel;
    std::unique_ptr<TextLabel> nameNoticeLabel;
    // Runs while something moves: at the video's frame rate, then at the fade's and the
    // logo's modest rates; stopped when nothing moves.
    wxTimer frameTimer;

    // Values kept from one start screen to the next: the fade level and the blink.
    static StartAnimation animation;
    static double& fadeLevel;
    static float creditsOffset;
    static long long creditsUpdated; // clock of the last credits step

    // The product's web page and the recommendation mail (fixed texts only).
    static const char* const kWebPage;
    static std::string RecommendMailUrl();
    // Opens a URL with the desktop's default handler; false when nothing could open it.
    // Tests replace it.
    using LinkOpener = std::function<bool(const std::string& url)>;
    static void SetLinkOpener(LinkOpener opener);

  private:
    void OnPaint(wxPaintEvent& event);
    // A frame in which only the logo moved (and perhaps the name cursor blinked): draws
    // and shows at once the part of the logo's rectangle its old and new shapes cover,
    // and the name's row if the cursor changed. False when that cannot be done (then a
    // whole frame is drawn).
    bool ShowLogoFrame(bool cursorChanged);
    // The part of the canvas the logo covers as it stands (window pixels, y up).
    wxRect LogoArea() const;
    void OnTimer(wxTimerEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnMotion(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    void SetUpGl();
    // The intro is over (played or skipped): on to the fade.
    void EndVideo();
    void DrawVideo();
    void DrawFade();
    void DrawNameEntry();
    void DrawClosing();
    // Hover change of the last-game button, which is outside while there is no saved game.
    int LastGameHover(int x, int y);
    void EndDialog(int result);
    // The choice of the last game, by click or key: without a saved game it says so.
    void ChooseLastGame();

    struct PendingIntro;

    StartDialog& dialog_;
    AppServices& app_;
    std::unique_ptr<wxGLContext> context_;
    std::unique_ptr<Sound> keyClick_;
    // The intro file and, while its decoder opens on the helper thread, what it hands over.
    std::string introPath_;
    std::shared_ptr<PendingIntro> pendingIntro_;
    bool focusTaken_ = false;
    bool firstFrameShown_ = false;
    bool introStarted_ = false;
    std::string notice_;
    std::string nameNotice_;
    LayoutRect lastGameRect_;
    // LAST GAME as drawn with a saved game and, dimmed, without one.
    TextureName lastGameNormal_ = 0;
    TextureName lastGameDimmed_ = 0;
    Clock lastTick_ = 0;
    int timerState_ = -1;    // the state the frame timer was last set for
    long uploadedFrame_ = 0; // video frames already in the main texture
    // Where the logo was last drawn (window pixels, y up), so that the next logo frame also
    // clears it there; empty before the first whole frame.
    wxRect logoDrawn_;
    LayoutRect nameRect_;
    // A drag on the picture (not on a button) moves the screen; on the closing screen a
    // plain click there still closes it.
    WindowDrag windowDrag_{*this};
};
