// The player: the stage at the root of the display, the frame loop at the
// stage's frame rate, timers, the pointer, life-cycle events and the mixer.
// The platform calls `advance` with the clock's time; the player runs what is
// due, in this order, once per frame tick:
//   1. timers whose time has come (also between frames, and at frame rate 0);
//   2. every playing clip on the display moves one frame (parents first),
//      placing and removing the children of its timeline;
//   3. the frame scripts of clips that arrived on a frame;
//   4. the EnterFrame event to every listener.
// A frame handler therefore sees each frame of a playing clip exactly once.
// Pointer events are dispatched as they arrive, between ticks.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "display.hpp"
#include "ports.hpp"
#include "sound.hpp"

namespace rt {

class Player;

// The root of the display. Stage coordinates are design units: the design
// area (640 x 1120) is shown whole and centred, so on a taller or wider
// screen the stage extends beyond it on two sides.
class Stage : public DisplayObjectContainer {
public:
    explicit Stage(Player& player);
    Player& player() const { return player_; }

    double frameRate() const;
    void setFrameRate(double fps); // 0 stops frames; timers, input and drawing go on
    // Under show-all scaling the design size; with scaling off the screen's pixels.
    enum class ScaleMode { ShowAll, NoScale };
    ScaleMode scaleMode = ScaleMode::ShowAll;
    double stageWidth() const;
    double stageHeight() const;
    std::uint32_t color = 0x000000;

    // The pointer's last position in stage coordinates.
    double mouseX() const;
    double mouseY() const;

private:
    Player& player_;
};

// Repeats every `delayMs` for `repeatCount` times (0 = forever); sends Timer
// and, after the last, TimerComplete.
class Timer : public EventDispatcher {
public:
    Timer(Player& player, double delayMs, int repeatCount = 0);
    ~Timer() override;
    void start();
    void stop();
    void reset();
    bool running() const;
    int currentCount() const;
    double delay;
    int repeatCount;

private:
    Player& player_;
    struct State;
    std::shared_ptr<State> state_;
};

class Player {
public:
    Player(Ports ports, double designWidth = 640, double designHeight = 1120, double fps = 24);
    ~Player();

    const Ports& ports() const { return ports_; }
    Stage& stage() { return *stage_; }
    Mixer& mixer() { return mixer_; }

    // Screen size in pixels and whether scaling may use it whole; sets the
    // show-all scale and offsets.
    void setScreen(int widthPx, int heightPx);
    double screenScale() const; // pixels per unit
    Point stageToPixels(Point p) const;
    Point pixelsToStage(Point p) const;

    // Milliseconds since the player started, by the clock port.
    double timeMs() const;
    // Runs timers and frames due up to the clock's present time.
    void advance();
    int framesRun() const;

    // A one-shot call after a delay; cancelled with its subscription.
    [[nodiscard]] Subscription callLater(double delayMs, std::function<void()> fn);

    // Pointer input from the platform, in screen pixels.
    void pointerDown(Point px);
    void pointerMove(Point px);
    void pointerUp(Point px);
    void pointerLeave();
    // Keyboard text for a focused input field.
    void textInput(const std::string& utf8);
    void keyBackspace();

    // Life cycle from the platform.
    void activate();
    void deactivate();
    void exiting();

    // Drawing: whether anything changed since the last render, and the render.
    bool needsRedraw() const;
    void markDirty();
    void render(Canvas& canvas);

private:
    friend class Timer;
    friend class Stage;
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Ports ports_;
    std::shared_ptr<Stage> stage_;
    Mixer mixer_;
};

// The player that the current thread runs; the game has exactly one.
Player* currentPlayer();

} // namespace rt
