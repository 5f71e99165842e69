// The player: the stage at the root of the display, the frame loop at the
// stage's frame rate, timers, the pointer, life-cycle events and the mixer.
// The platform calls `advance` with the clock's time; the player runs what is
// due, in this order, once per frame tick:
//   1. timers whose time has come, in the order of their times (they also
//      run between frames, and at frame rate 0);
//   2. every playing clip on the display moves one frame (parents first),
//      placing and removing the children of its timeline; a clip whose
//      current frame's script has not run yet (one just made, or just sent
//      somewhere by a goto) does not move;
//   3. the frame scripts of clips that arrived on a frame, parents first;
//      a script's goto makes the new frame's script run in this same step;
//   4. the EnterFrame event to every listener, on the display or not, in the
//      order in which they began to listen;
//   5. the scripts of frames reached by a goto in a frame handler, and of
//      clips made there, so that they run before the frame is drawn.
// A frame handler therefore sees each frame of a playing clip exactly once:
// a clip moves only in step 2, and a clip sent to a frame in step 4 shows
// that frame until the next tick's step 2. Timer handlers and pointer events
// are followed by step 5 too. Pointer events are dispatched as they arrive,
// between ticks.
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
    // Under show-all scaling the design size; with scaling off the screen's
    // pixels as the device reports them (Ports::device).
    enum class ScaleMode { ShowAll, NoScale };
    ScaleMode scaleMode = ScaleMode::ShowAll;
    double stageWidth() const;
    double stageHeight() const;
    std::uint32_t color = 0x000000;

    // The pointer's last position in stage coordinates.
    double mouseX() const;
    double mouseY() const;
    // Whether the pointer is over the window (false after it left).
    bool pointerOver() const;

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
    // Runs timers and frames due up to the clock's present time. When the
    // clock is far ahead (a stall), at most kMaxCatchUpFrames frames run and
    // the rest are dropped; a repeating timer more than kMaxTimerLag periods
    // behind fires once and starts afresh. A virtual clock is stepped a frame
    // at a time for exact play.
    void advance();
    static constexpr int kMaxCatchUpFrames = 3;
    static constexpr int kMaxTimerLag = 10;
    int framesRun() const;
    // The player time of the next frame or timer (infinity when none is
    // due), so that the platform can sleep until then.
    double nextDueMs() const;

    // A one-shot call after a delay; cancelled with its subscription.
    [[nodiscard]] Subscription callLater(double delayMs, std::function<void()> fn);

    // Pointer input from the platform, in screen pixels.
    void pointerDown(Point px);
    void pointerMove(Point px);
    void pointerUp(Point px);
    void pointerLeave();
    // Whether the pointer is a finger: lifting it then ends the hover, so the
    // release is followed by roll-outs from what was under it.
    void setTouchInput(bool touch);
    bool touchInput() const;
    // Keyboard text for a focused input field.
    void textInput(const std::string& utf8);
    void keyBackspace();
    // The input field that typed text goes to; a field sets itself when it
    // takes the focus and clears it when it loses it.
    void setFocus(const DisplayObjectPtr& field);
    DisplayObjectPtr focus() const;

    // Life cycle from the platform.
    void activate();
    void deactivate();
    void exiting();

    // Drawing: whether anything changed since the last render, and the render.
    // A change is any change of what the display draws: transforms, alpha,
    // colour, visibility, masks, the tree, drawings, pixels, invalidate().
    bool needsRedraw() const;
    void markDirty();
    void render(Canvas& canvas);

    // For clips: a frame script became due, to run at the next script step.
    void notePendingScript();
    // The frame event's listeners (see FrameBroadcast).
    FrameBroadcast& frameBroadcast();

private:
    friend class Timer;
    friend class Stage;
    void runFrame();
    void runPendingScripts();
    void afterInput();
    DisplayObjectPtr pointerTargetAt(Point stagePoint);
    void updateHover(const DisplayObjectPtr& target);
    void rollOutAll();
    void dispatchPointer(const DisplayObjectPtr& target, EventType type);
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Ports ports_;
    std::shared_ptr<Stage> stage_;
    Mixer mixer_;
};

// The player that the current thread runs; the game has exactly one.
Player* currentPlayer();

} // namespace rt
