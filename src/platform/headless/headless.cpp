#include "platform/headless/headless.hpp"

#include <nlohmann/json.hpp>

#include "platform/audio/pump.hpp"
#include "platform/common/decoders.hpp"
#include "platform/doubles/phone_extensions.hpp"
#include "platform/files/local_files.hpp"
#include "platform/fonts/font_engine.hpp"
#include "platform/net/net.hpp"
#include "platform/webview/lite_webview.hpp"
#include "runtime/log.hpp"
#include "runtime/render.hpp"

namespace platform {
namespace {

class MemoryClipboard : public rt::Clipboard {
public:
    std::string text() override { return text_; }
    void setText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

// Keeps what the game asked for, for the drive's state line and the tests.
class RecordingSystem : public rt::System {
public:
    // Nothing is opened: an address that passes isWebUrl is added to the list, a refused one
    // leaves only a warning in the log.
    void openUrl(const std::string& url) override {
        if (!isWebUrl(url)) {
            rt::logWarning("refused to open a URL that is not a web page: " + url);
            return;
        }
        urls.push_back(url);
    }
    void keepAwake(bool on) override { awake = on; }
    // The first code wins: exit(2) followed by exit(0) still reports 2. The call returns to the
    // game, and nothing here stops the clock.
    void exit(int code) override {
        if (!exitCode) exitCode = code;
    }

    std::vector<std::string> urls;
    bool awake = false;
    std::optional<int> exitCode;
};

} // namespace

// Owns the adapters that the ports point at, so it must live as long as the host. Being defined
// here, it keeps their headers out of the class's own header.
struct HeadlessPlatform::Machine {
    explicit Machine(const HeadlessOptions& o)
        : fonts(o.installDir)
        , files(makeLocalFiles(o.installDir, o.storageDir))
        , http(makeHttpClient()) {
        if (o.profile != Profile::Desktop) phone = std::make_unique<PhoneExtensions>();
    }
    SdlDecoders decoders;
    TtfFontEngine fonts;
    std::unique_ptr<rt::Files> files;
    // The maker's servers answer from the in-process stand-in in a default
    // build; replies arrive at the next poll, so runs still repeat.
    std::unique_ptr<rt::HttpClient> http;
    MemoryClipboard clipboard;
    RecordingSystem system;
    // The phone profiles' native extensions; the desktop has none.
    std::unique_ptr<PhoneExtensions> phone;
};

// The members after options_ read options_ and not the parameter, which has been moved from by
// then. This relies on options_ being declared first in the class.
HeadlessPlatform::HeadlessPlatform(HeadlessOptions options)
    : options_(std::move(options))
    , screen_(options_.screen.value_or(defaultScreen(options_.profile)))
    , random_(options_.seed)
    , machine_(std::make_unique<Machine>(options_)) {
    // Most ports are raw pointers into clock_, random_ and machine_. Those members are declared
    // before host_, so they are destroyed after it; audio_, built on the host's mixer, is declared
    // last and goes first.
    rt::Ports ports;
    ports.clock = &clock_;
    ports.random = &random_;
    ports.decoders = &machine_->decoders;
    ports.fonts = &machine_->fonts;
    ports.clipboard = &machine_->clipboard;
    ports.system = &machine_->system;
    ports.files = machine_->files.get();
    ports.http = machine_->http.get();
    ports.extensions = machine_->phone.get();
    ports.device = makeDevice(options_.profile, screen_);
    ports.installDir = options_.installDir;
    ports.storageDir = options_.storageDir;
    bool phone = options_.profile != Profile::Desktop;
    host_ = std::make_unique<Host>(std::move(ports), screen_.width, screen_.height);
    host_->player().setTouchInput(phone);
    audio_ = std::make_unique<AudioPump>(host_->player().mixer(), clock_.nowMs());
}

// Defaulted here because destroying the unique_ptr members needs the full types of Machine and
// AudioPump, which the header only declares.
HeadlessPlatform::~HeadlessPlatform() = default;

PhoneExtensions* HeadlessPlatform::phoneExtensions() {
    return machine_->phone.get();
}

bool HeadlessPlatform::loadAssets() {
    return host_->loadAssets();
}

// Gives the player one turn at the clock's present time, so the application has started before any
// time passes.
void HeadlessPlatform::startApplication(const AppFactory& factory) {
    host_->startApplication(factory);
    player().advance();
}

// Replies, web views and phone extensions come first and the sound is brought up to the clock, so
// that the player's turn at this moment already finds their results.
void HeadlessPlatform::tick() {
    machine_->http->poll();
    if (host_->webViews()) host_->webViews()->poll();
    if (machine_->phone) machine_->phone->poll();
    audio_->advanceTo(clock_.nowMs());
    player().advance();
}

// Shifts a due time from the player's time line to the clock's: with the clock at 5000, the player
// at 1200 and the next item due at 1240, the result is 5040.
double HeadlessPlatform::nextDueClockMs() {
    return clock_.nowMs() + (player().nextDueMs() - player().timeMs());
}

void HeadlessPlatform::advanceMs(double ms) {
    const double target = clock_.nowMs() + ms;
    // Stops at each frame's and timer's own moment on the way, so that every
    // handler sees the time it was due at and no frame is dropped as late.
    double lastDue = -1;
    for (;;) {
        double due = nextDueClockMs();
        // Negated so that a NaN due time leaves the loop as well as one beyond the target.
        if (!(due <= target)) break;
        if (due <= lastDue) break; // nothing ran at that moment: go on to the target
        lastDue = due;
        // A due time already past must not turn the clock back.
        clock_.set(std::max(due, clock_.nowMs()));
        tick();
    }
    // The last tick runs even when nothing is due, so replies and sound reach the target too;
    // advanceMs(0) therefore still gives one turn.
    clock_.set(target);
    tick();
}

void HeadlessPlatform::runFrames(int n) {
    for (int i = 0; i < n; ++i) {
        if (!(player().stage().frameRate() > 0)) {
            advanceMs(1000.0 / kNominalFps);
            continue;
        }
        const int before = player().framesRun();
        double lastDue = -1;
        // A tick may run only a timer, so the loop goes on until the frame count changes. The rate
        // is read again each time because a handler may set it to 0.
        while (player().framesRun() == before && player().stage().frameRate() > 0) {
            double due = nextDueClockMs();
            // If the due moment has not moved on, more ticks would repeat forever; this round then
            // ends without a frame.
            if (due <= lastDue) break;
            lastDue = due;
            clock_.set(std::max(due, clock_.nowMs()));
            tick();
        }
    }
}

void HeadlessPlatform::pointerAt(rt::Point design, void (rt::Player::*event)(rt::Point)) {
    const rt::Point px = player().stageToPixels(design);
    // A web view over the point takes the pointer, as on a phone.
    if (LiteWebViews* views = host_->webViews()) {
        // Anything but a press or a release counts as a move.
        bool taken = event == &rt::Player::pointerDown ? views->pointerDown(px)
                     : event == &rt::Player::pointerUp ? views->pointerUp(px)
                                                       : views->pointerMove(px);
        if (taken) return;
    }
    (player().*event)(px);
}

LiteWebViews* HeadlessPlatform::webViews() {
    return host_->webViews();
}

void HeadlessPlatform::tap(rt::Point at) {
    pointerAt(at, &rt::Player::pointerDown);
    runFrames(kTapFrames);
    pointerAt(at, &rt::Player::pointerUp);
    runFrames(1);
}

void HeadlessPlatform::swipe(rt::Point from, rt::Point to) {
    pointerAt(from, &rt::Player::pointerDown);
    runFrames(1);
    // The last step has t = 1 and lands exactly on the end point: from x = 0 to 60 the moves go to
    // 10, 20 and so on to 60. With the press and the release, a swipe takes eight frame rounds.
    for (int i = 1; i <= kSwipeMoves; ++i) {
        double t = static_cast<double>(i) / kSwipeMoves;
        pointerAt({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, &rt::Player::pointerMove);
        runFrames(1);
    }
    pointerAt(to, &rt::Player::pointerUp);
    runFrames(1);
}

// The flag stops a second deactivation and feeds the state report; runFrames and advanceMs do not
// look at it, so frames can still be run while paused.
void HeadlessPlatform::pause() {
    if (paused_) return;
    paused_ = true;
    player().deactivate();
    player().advance();
}

void HeadlessPlatform::resume() {
    if (!paused_) return;
    paused_ = false;
    player().activate();
    player().advance();
}

bool HeadlessPlatform::shot(const std::filesystem::path& file) {
    rt::Canvas canvas(screen_.width, screen_.height);
    host_->presenter().draw(player(), canvas);
    return canvas.writePng(file.string());
}

std::string HeadlessPlatform::stateJson() {
    rt::Stage& stage = player().stage();
    // The stage reports its unscaled size only in this mode, so the mode is switched for the two
    // reads and put back before anything else runs.
    auto mode = stage.scaleMode;
    stage.scaleMode = rt::Stage::ScaleMode::NoScale;
    double unscaledW = stage.stageWidth(), unscaledH = stage.stageHeight();
    stage.scaleMode = mode;

    const rt::DeviceInfo& device = player().ports().device;
    nlohmann::ordered_json j;
    j["frame"] = player().framesRun();
    j["timeMs"] = clock_.nowMs();
    j["fps"] = stage.frameRate();
    j["paused"] = paused_;
    j["profile"] = profileName(options_.profile);
    j["os"] = device.os;
    j["manufacturer"] = device.manufacturer;
    j["model"] = device.model;
    j["screen"] = {screen_.width, screen_.height};
    j["stageSize"] = {unscaledW, unscaledH};
    j["scale"] = library().density(); // picture pixels per unit
    j["urls"] = machine_->system.urls;
    j["exit"] = machine_->system.exitCode ? nlohmann::ordered_json(*machine_->system.exitCode) : nullptr;
    // The application's fields go in last, so one with the same name as a field above replaces it.
    // Text that does not parse gives a discarded value instead of an exception, and ends in the
    // error field.
    if (auto* app = application()) {
        std::string extra = app->stateJson();
        if (!extra.empty()) {
            auto fields = nlohmann::ordered_json::parse(extra, nullptr, false);
            if (fields.is_object())
                for (auto& [key, value] : fields.items())
                    j[key] = value;
            else
                j["appStateError"] = "the application's state is not a JSON object";
        }
    }
    return j.dump();
}

std::optional<int> HeadlessPlatform::exitCode() const {
    return machine_->system.exitCode;
}
std::vector<std::string> HeadlessPlatform::openedUrls() const {
    return machine_->system.urls;
}
std::string HeadlessPlatform::clipboardText() const {
    return machine_->clipboard.text();
}

} // namespace platform
