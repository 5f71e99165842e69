/*
 * Plays the game in an SDL window on the system clock. runGame checks for a display, starts SDL
 * and gives a GameWindow its turn before shutting SDL down. Its run method fills the ports, loads
 * the assets and then loops: sleep until an event or the next due moment, handle the waiting
 * events, take in replies and sound, advance the player, and draw if something changed. The
 * presenter draws into a canvas that is copied through a texture to the window. Canvas, texture
 * and host must agree in size, and pointer positions are converted through that same canvas.
 */
#include "platform/sdl/game_window.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/audio/sdl_audio.hpp"
#include "platform/common/clock.hpp"
#include "platform/common/decoders.hpp"
#include "platform/common/device.hpp"
#include "platform/common/paths.hpp"
#include "platform/common/random.hpp"
#include "platform/files/local_files.hpp"
#include "platform/fonts/font_engine.hpp"
#include "platform/net/net.hpp"
#include "platform/webview/lite_webview.hpp"
#include "runtime/log.hpp"
#include "runtime/render.hpp"

namespace platform {
namespace {

constexpr const char* kTitle = "Tovemarsh";
// Share of the desktop's usable height that the window takes at first.
constexpr double kDesktopShare = 0.9;
constexpr int kMinWindowHeight = 280;
// Longest sleep while nothing is due (timers still run at frame rate 0).
constexpr double kIdleWakeMs = 50;
// How often replies are looked for while a request is under way.
constexpr double kNetworkPollMs = 10;

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

class SdlClipboard : public rt::Clipboard {
public:
    std::string text() override {
        // SDL hands over memory that the caller must free, so the text is copied first; a null
        // result becomes an empty string.
        char* t = SDL_GetClipboardText();
        std::string out = t ? t : "";
        SDL_free(t);
        return out;
    }
    void setText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

class SdlSystem : public rt::System {
public:
    void openUrl(const std::string& url) override {
        // Only web pages: a local file or another scheme could start a program.
        if (!isWebUrl(url)) {
            rt::logWarning("refused to open a URL that is not a web page: " + url);
            return;
        }
        if (SDL_OpenURL(url.c_str()) != 0)
            rt::logWarning(std::string("cannot open a browser: ") + SDL_GetError());
    }
    void keepAwake(bool on) override {
        if (on)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }
    // Only notes the code, and the first one wins. The run loop looks at it between turns, so the
    // game's own call returns normally.
    void exit(int code) override {
        if (!exitCode) exitCode = code;
    }
    std::optional<int> exitCode;
};

// The window's icon, drawn here so that the game has one even before its
// assets are read: a moon over reeds on the night marsh.
std::unique_ptr<SDL_Surface, SurfaceDeleter> makeIcon() {
    constexpr int kSize = 64;
    std::unique_ptr<SDL_Surface, SurfaceDeleter> icon(
        SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32));
    // Without a surface the result is null, and open simply leaves the window without this icon.
    if (!icon) return icon;
    SDL_LockSurface(icon.get());
    auto* px = static_cast<std::uint8_t*>(icon->pixels);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            // The centre of 64 pixels lies between 31 and 32. The disc touches the edges and
            // leaves the corners transparent: at (0, 0) the sum is 1984.5, against a limit of
            // 992.25.
            double cx = x - 31.5, cy = y - 31.5;
            bool inside = cx * cx + cy * cy <= 31.5 * 31.5;
            double mx = x - 40.0, my = y - 20.0;
            // A disc of radius 9, as 81 is 9 squared, so it covers rows 11 to 29.
            bool moon = mx * mx + my * my <= 81.0;
            // Reeds: thin stalks of varying height along the bottom third.
            int stalk = (x * 7) % 11;
            // The stalk test passes for two columns in every eleven: 0 and 8, then 11 and 19. The
            // other term varies the tops: column 8 gives 104 % 9 = 5, so its reed starts at row
            // 40.
            bool reed = y > 34 + ((x * 13) % 9) && stalk < 2;
            bool water = y > 48;
            std::uint8_t r = 0x1c, g = 0x33, b = 0x3a;
            // Later colours cover earlier ones, which puts the reeds in front of the water.
            if (water) r = 0x14, g = 0x26, b = 0x2e;
            if (moon) r = 0xf2, g = 0xe6, b = 0xc4;
            if (reed) r = 0x0c, g = 0x14, b = 0x12;
            // Rows are stepped by the surface's pitch, which may exceed 4 * 64 bytes. The format
            // fixes the byte order as red, green, blue, alpha on every machine.
            std::uint8_t* p = px + y * icon->pitch + 4 * x;
            p[0] = r, p[1] = g, p[2] = b, p[3] = inside ? 0xff : 0x00;
        }
    }
    SDL_UnlockSurface(icon.get());
    return icon;
}

// The largest window of the design's shape that fits the desktop.
SDL_Rect initialWindowSize() {
    // Half the design size is the starting value for when neither query below gives an answer.
    SDL_Rect usable{0, 0, kDesignWidth / 2, kDesignHeight / 2};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0) usable = {0, 0, mode.w, mode.h};
    }
    // The height is tried first, then the width if that comes out too wide. For a design twice as
    // wide as high on a 1000 by 1000 desktop, a height of 900 would need a width of 1800, so the
    // width becomes 900 and the height 450.
    double h = std::max<double>(kMinWindowHeight, usable.h * kDesktopShare);
    double w = h * kDesignWidth / kDesignHeight;
    if (w > usable.w * kDesktopShare) {
        w = usable.w * kDesktopShare;
        h = w * kDesignHeight / kDesignWidth;
    }
    return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(w), static_cast<int>(h)};
}

// On the desktop systems whose display servers announce themselves, whether
// one is there; asking the video layer without one would fill the terminal
// with the complaints of every back end it tries.
bool displayPresent() {
#if defined(__linux__) && !defined(__ANDROID__)
    // A variable that is set but empty counts as absent; either of the two is enough.
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        return v && *v;
    };
    return set("DISPLAY") || set("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

// The order of the members matters, as they are destroyed from the last to the first: the sound,
// the host, then the ports the host points at, and at the end texture, renderer and window. All of
// it has to be gone before SDL_Quit.
class GameWindow {
public:
    bool open();
    int run(const AppFactory& factory);

private:
    void handle(const SDL_Event& e);
    void handleWindow(const SDL_WindowEvent& e);
    void pause();
    void resume();
    void close();
    void resizeToDrawable();
    void present();
    rt::Point toScreen(double windowX, double windowY) const;
    double nextWakeMs() const;
    void followFocus();

    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;
    std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
    std::unique_ptr<rt::Canvas> canvas_;

    SystemClock clock_;
    SeededRandom random_;
    std::optional<SdlDecoders> decoders_;
    std::optional<TtfFontEngine> fonts_;
    SdlClipboard clipboard_;
    SdlSystem system_;
    std::unique_ptr<rt::Files> files_;
    std::unique_ptr<rt::HttpClient> http_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<SdlAudio> audio_; // closed before the player's mixer goes

    bool running_ = true;
    bool minimised_ = false;
    bool paused_ = false;
    // True from an accepted left press to its release, also when a web view took the press.
    bool pointerDown_ = false;
    bool typing_ = true; // SDL starts with text input on
    // The finger being followed; empty while no touch is.
    std::optional<SDL_FingerID> finger_;
};

// The hints come first because they take effect when the window and renderer are made. The window
// stays hidden until it has a renderer, so a failure shows nothing. On false, SDL_GetError still
// holds the reason for runGame to print.
bool GameWindow::open() {
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The software renderer's picture goes straight to the window; letting
    // SDL route it through OpenGL would start an emulated GPU where there is
    // none, at a cost in memory and time.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Lets the click that brings the window to the front reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_Rect size = initialWindowSize();
    window_.reset(SDL_CreateWindow(kTitle, size.x, size.y, size.w, size.h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN));
    if (!window_) return false;
    // Multiplied before dividing, because the integer ratio of the design's sides alone would lose
    // its fraction.
    SDL_SetWindowMinimumSize(window_.get(), kMinWindowHeight * kDesignWidth / kDesignHeight,
                             kMinWindowHeight);
    if (auto icon = makeIcon()) SDL_SetWindowIcon(window_.get(), icon.get());
    // The software renderer draws the same everywhere, with or without a GPU.
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    // Any other driver will do when the software one cannot be made.
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) return false;
    SDL_ShowWindow(window_.get());
    return true;
}

// The one place where the picture's size changes, so that canvas, texture and host stay equal. An
// unchanged size returns early and keeps the present canvas.
void GameWindow::resizeToDrawable() {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    // A size of 0 would not give a valid texture.
    w = std::max(w, 1), h = std::max(h, 1);
    if (canvas_ && canvas_->width() == w && canvas_->height() == h) return;
    canvas_ = std::make_unique<rt::Canvas>(w, h);
    texture_.reset(
        SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h));
    // The host does not exist at the first call: run makes the canvas first and builds the host
    // from its size.
    if (host_) host_->resize(w, h);
}

// Window points to the game's screen pixels, through the drawable's pixels.
rt::Point GameWindow::toScreen(double windowX, double windowY) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    // The two sizes differ on high-density displays: in a window of 800 points with a canvas 1600
    // wide, x = 400 becomes 800 before the presenter converts it.
    double sx = static_cast<double>(canvas_->width()) / std::max(ww, 1);
    double sy = static_cast<double>(canvas_->height()) / std::max(wh, 1);
    return host_->presenter().pictureToScreen({windowX * sx, windowY * sy});
}

void GameWindow::present() {
    host_->presenter().draw(host_->player(), *canvas_);
    // The texture is null if SDL could not create it; the copy is then skipped. The row length is
    // in bytes, four to a pixel, so a canvas 800 wide has rows of 3200.
    if (texture_) {
        SDL_UpdateTexture(texture_.get(), nullptr, canvas_->data(), canvas_->width() * 4);
        SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_.get());
}

// Minimising, going to the background and closing can follow one another; the flag makes the
// player hear of it once.
void GameWindow::pause() {
    if (paused_) return;
    paused_ = true;
    host_->player().deactivate();
}

void GameWindow::resume() {
    if (!paused_) return;
    paused_ = false;
    host_->player().activate();
    // The window's old picture may be gone, so the next turn must draw even if the game changed
    // nothing.
    host_->presenter().invalidate();
}

// Closing pauses first, so that everything is saved, then tells the game.
void GameWindow::close() {
    pause();
    // Both turns are made here because the loop gives the player none once running_ is false.
    host_->player().advance();
    host_->player().exiting();
    host_->player().advance();
    running_ = false;
}

void GameWindow::handleWindow(const SDL_WindowEvent& e) {
    switch (e.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        pause();
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        // SDL also reports a restore when a maximised window returns to its normal size; only a
        // window that was minimised resumes.
        if (minimised_) {
            minimised_ = false;
            resume();
        }
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        resizeToDrawable();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        host_->presenter().invalidate();
        break;
    case SDL_WINDOWEVENT_LEAVE:
        host_->player().pointerLeave();
        break;
    case SDL_WINDOWEVENT_CLOSE:
        close();
        break;
    default:
        break;
    }
}

void GameWindow::handle(const SDL_Event& e) {
    rt::Player& player = host_->player();
    // May be null, hence the test before each use. A web view is offered each pointer event first,
    // and the player gets it only when the view does not take it.
    LiteWebViews* views = host_->webViews();
    auto fingerPoint = [&](const SDL_TouchFingerEvent& f) {
        // Finger positions are fractions of the window, so they scale straight to the canvas: 0.5
        // on a width of 1600 is 800. Sending them through toScreen would scale them twice.
        return host_->presenter().pictureToScreen({f.x * canvas_->width(), f.y * canvas_->height()});
    };
    switch (e.type) {
    case SDL_QUIT:
        if (running_) close();
        return;
    case SDL_WINDOWEVENT:
        handleWindow(e.window);
        return;
    case SDL_MOUSEBUTTONDOWN:
        // Touches arrive as finger events; their mouse copies are dropped.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
        // Set before the web view is asked, so that the matching release is let through whoever
        // took the press.
        pointerDown_ = true;
        player.setTouchInput(false);
        if (views && views->pointerDown(toScreen(e.button.x, e.button.y))) break;
        player.pointerDown(toScreen(e.button.x, e.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        // A release whose press was not accepted here is dropped, so the player gets no release
        // without a press.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !pointerDown_)
            return;
        pointerDown_ = false;
        if (views && views->pointerUp(toScreen(e.button.x, e.button.y))) break;
        player.pointerUp(toScreen(e.button.x, e.button.y));
        break;
    case SDL_MOUSEMOTION:
        if (e.motion.which == SDL_TOUCH_MOUSEID) return;
        if (views && views->pointerMove(toScreen(e.motion.x, e.motion.y))) break;
        player.pointerMove(toScreen(e.motion.x, e.motion.y));
        break;
    case SDL_FINGERDOWN:
        if (finger_) return; // the primary touch only
        finger_ = e.tfinger.fingerId;
        player.setTouchInput(true);
        if (views && views->pointerDown(fingerPoint(e.tfinger))) break;
        player.pointerDown(fingerPoint(e.tfinger));
        break;
    case SDL_FINGERMOTION:
        // An empty optional equals no finger, so this drops both second fingers and movement after
        // the followed touch has ended.
        if (finger_ != e.tfinger.fingerId) return;
        if (views && views->pointerMove(fingerPoint(e.tfinger))) break;
        player.pointerMove(fingerPoint(e.tfinger));
        break;
    case SDL_FINGERUP:
        if (finger_ != e.tfinger.fingerId) return;
        // Cleared before the event is passed on, so the next finger down is followed whatever
        // becomes of this release.
        finger_.reset();
        if (views && views->pointerUp(fingerPoint(e.tfinger))) break;
        player.pointerUp(fingerPoint(e.tfinger));
        break;
    case SDL_MOUSEWHEEL: {
        int mx = 0, my = 0;
        // The pointer's place is asked for separately. SDL counts a wheel turned away from the
        // user as positive, and the sign is reversed for the views; the player gets no wheel
        // events.
        SDL_GetMouseState(&mx, &my);
        if (views) views->wheel(toScreen(mx, my), -e.wheel.y);
        return;
    }
    case SDL_TEXTINPUT:
        player.textInput(e.text.text);
        break;
    case SDL_KEYDOWN:
        // Printable characters arrive as text input events, already composed, so the erasing key
        // is the only one needed here.
        if (e.key.keysym.sym != SDLK_BACKSPACE) return;
        player.keyBackspace();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        pause();
        return;
    case SDL_APP_DIDENTERFOREGROUND:
        resume();
        return;
    case SDL_APP_TERMINATING:
        if (running_) close();
        return;
    default:
        return;
    }
}

// Typing (and the system's input method, which composes Japanese) is on only
// while an input field has the focus.
void GameWindow::followFocus() {
    // Called after each advance, as that is where the focus may move. SDL is told only of changes;
    // since typing_ starts true, the first turn without a focused field switches text input off.
    bool want = host_->player().focus() != nullptr;
    if (want == typing_) return;
    typing_ = want;
    if (want)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// When the player's next frame or timer is due, or sooner while a request
// waits for its reply; never longer than the idle wake.
double GameWindow::nextWakeMs() const {
    rt::Player& player = host_->player();
    double now = clock_.nowMs();
    // The difference carries the player's time over to the clock's. At clock 1000, with the player
    // at 400 and a frame due at 416, the wake is 1016; a request under way makes it 1010, and with
    // nothing due soon it is 1050.
    double wake = std::min(now + kIdleWakeMs, now + (player.nextDueMs() - player.timeMs()));
    if (http_->busy()) wake = std::min(wake, now + kNetworkPollMs);
    return wake;
}

// Returns the code the game exits with, 0 if the window was just closed, or 1 when the save folder
// or the assets are not to be had.
int GameWindow::run(const AppFactory& factory) {
    decoders_.emplace();
    std::filesystem::path install = installDir();
    fonts_.emplace(install);
    auto storage = userDataDir();
    if (!storage) {
        std::cerr << "tovemarsh: no folder for the save: " << SDL_GetError() << "\n";
        return 1;
    }
    rt::Ports ports;
    // These are pointers to members, which therefore have to outlive the host.
    ports.clock = &clock_;
    ports.random = &random_;
    ports.decoders = &*decoders_;
    ports.fonts = &*fonts_;
    ports.clipboard = &clipboard_;
    files_ = makeLocalFiles(install, *storage);
    http_ = makeHttpClient();
    ports.system = &system_;
    ports.files = files_.get();
    ports.http = http_.get();
    // The game is told of a screen of the design's size, whatever size the window has.
    ports.device = makeDevice(Profile::Desktop, {kDesignWidth, kDesignHeight});
    ports.installDir = install;
    ports.storageDir = *storage;

    // Has to come before the host, which takes its size from the canvas.
    resizeToDrawable();
    host_ = std::make_unique<Host>(std::move(ports), canvas_->width(), canvas_->height());
    if (!host_->loadAssets()) {
        std::cerr << "tovemarsh: the asset folder " << (install / "assets").string()
                  << " is missing or damaged\n";
        return 1;
    }
    audio_ = std::make_unique<SdlAudio>(host_->player().mixer());
    audio_->open(clock_.nowMs());
    host_->startApplication(factory);

    rt::Player& player = host_->player();
    player.advance();
    present(); // the first picture at once
    while (running_ && !system_.exitCode) {
        // A moment already past gives no wait. The wait is rounded up to whole milliseconds: 0.4
        // cut down to 0 would make the loop spin until the frame was due.
        double timeout = std::max(0.0, nextWakeMs() - clock_.nowMs());
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(timeout)))) {
            handle(e);
            // The queue is emptied before the game advances, so a burst of mouse movements costs
            // one turn and at most one drawing.
            while (running_ && SDL_PollEvent(&e))
                handle(e);
        }
        if (!running_) break;
        // Replies, web views and sound come before the advance, so the player's turn can already
        // act on what they brought.
        http_->poll();
        if (host_->webViews()) host_->webViews()->poll();
        audio_->update(clock_.nowMs());
        player.advance();
        followFocus();
        // An unchanged picture is not drawn again, and a minimised window is not drawn at all,
        // though its game still gets its turns.
        if (!minimised_ && host_->presenter().needsDraw(player)) present();
    }
    // The application stops while sound and host are still there; the sound then closes before the
    // host and its mixer go.
    host_->stopApplication();
    audio_.reset();
    return system_.exitCode.value_or(0);
}

} // namespace

int runGame(const AppFactory& factory) {
    if (!displayPresent()) {
        std::cerr << "tovemarsh: no display to open a window on\n";
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "tovemarsh: cannot open a display: " << SDL_GetError() << "\n";
        return 1;
    }
    // Without a real display SDL falls back to drawing into memory, where
    // nobody would see the game.
    if (std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        driver == "offscreen" || driver == "dummy") {
        std::cerr << "tovemarsh: no display to open a window on\n";
        SDL_Quit();
        return 1;
    }
    // Stays 1 if the window cannot be opened.
    int code = 1;
    {
        // The inner block destroys the window and everything made through SDL before SDL_Quit
        // runs.
        GameWindow game;
        if (!game.open())
            std::cerr << "tovemarsh: cannot open a window: " << SDL_GetError() << "\n";
        else
            code = game.run(factory);
    }
    SDL_Quit();
    return code;
}

} // namespace platform
