// The display-less platform: the real application on a virtual clock with
// seeded randomness, posing as a chosen device. Frames run only when asked
// for, and a picture is drawn only when one is wanted, so an hour of play
// runs in seconds and repeats exactly.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/common/clock.hpp"
#include "platform/common/device.hpp"
#include "platform/common/host.hpp"
#include "platform/common/random.hpp"

namespace platform {

class AudioPump;
class PhoneExtensions;
class LiteWebViews;

struct HeadlessOptions {
    Profile profile = Profile::Desktop;
    std::optional<ScreenSize> screen; // the profile's own when empty
    std::uint64_t seed = 1;
    std::filesystem::path storageDir;
    std::filesystem::path installDir;
};

class HeadlessPlatform {
public:
    // Frames a tap holds the press, and the frames a swipe's moves take.
    static constexpr int kTapFrames = 1;
    static constexpr int kSwipeMoves = 6;

    explicit HeadlessPlatform(HeadlessOptions options);
    ~HeadlessPlatform();
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    // Reads the asset folder; false when it is missing or damaged.
    bool loadAssets();
    void startApplication(const AppFactory& factory);

    // Runs `n` frame ticks of the stage's frame rate, moving the virtual
    // clock to each (and to the timers between); while the frame rate is 0,
    // the clock moves on by `n` frames of the nominal rate.
    void runFrames(int n);
    // Moves the virtual clock on and runs whatever became due.
    void advanceMs(double ms);

    // Pointer gestures in design units, as real pointer events.
    void tap(rt::Point at);
    void swipe(rt::Point from, rt::Point to);

    void pause();
    void resume();
    bool paused() const { return paused_; }

    // Draws the present picture and writes it as a PNG.
    bool shot(const std::filesystem::path& file);

    // One JSON object: clock, frames, device, screen, the stage with scaling
    // off, and the application's own fields.
    std::string stateJson();

    const HeadlessOptions& options() const { return options_; }
    ScreenSize screen() const { return screen_; }
    rt::Player& player() { return host_->player(); }
    rt::Library& library() { return host_->library(); }
    tovemarsh::Application* application() { return host_->application(); }
    VirtualClock& clock() { return clock_; }

    // What the game asked of the machine.
    std::optional<int> exitCode() const;
    std::vector<std::string> openedUrls() const;
    std::string clipboardText() const;
    AudioPump& audio() { return *audio_; }
    // The scripted phone halves of the native extensions; null on the desktop.
    PhoneExtensions* phoneExtensions();
    // The web views laid over the picture.
    LiteWebViews* webViews();

private:
    // The clock's time at which the player's next frame or timer is due.
    double nextDueClockMs();
    // One turn of the game thread at the clock's present time.
    void tick();
    void pointerAt(rt::Point design, void (rt::Player::*event)(rt::Point));

    struct Machine;
    HeadlessOptions options_;
    ScreenSize screen_;
    VirtualClock clock_;
    SeededRandom random_;
    std::unique_ptr<Machine> machine_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<AudioPump> audio_; // drives the mixer by the virtual clock
    bool paused_ = false;
};

} // namespace platform
