// The vertical drag scroller of a masked container clip. The content follows
// the finger once it has moved more than 10 units, glides on after the
// release with a speed that falls by 8 % a frame, springs back when it was
// pulled beyond either end, and hides the child clips outside the view. It
// listens to the container's pointer events itself; its owner calls
// `play_loop` once a frame. It can drive a scroll bar (`DepthManager`).
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "runtime/display.hpp"
#include "runtime/events.hpp"
#include "runtime/movieclip.hpp"

namespace tovemarsh {

class DepthManager;
class DummySprite;
class MyClickManager;

class MyScroll {
public:
    // Pointer states.
    static constexpr int STATE_RELEASED = 0;
    static constexpr int STATE_PRESSED = 1;
    static constexpr int STATE_DRAGGING = 3;
    // Spring-back marks.
    static constexpr int ZERO_FREE = 0;
    static constexpr int ZERO_TO_MIN = 1;
    static constexpr int ZERO_TO_MAX = 2;
    // A finger must move more than this before the content follows it.
    static constexpr int DRAG_THRESHOLD = 10;
    // The glide keeps this share of its speed each frame.
    static constexpr double GLIDE_DECAY = 0.92;
    // A spring-back starts at this fraction of the overshoot a frame.
    static constexpr double SPRING_DIVISOR = 8;
    // Below this speed a glide stops.
    static constexpr double REST_SPEED = 0.2;
    // Above this speed the content counts as moving.
    static constexpr double MOVING_SPEED = 5;

    // The container must already be placed in its scene.
    explicit MyScroll(std::shared_ptr<rt::MovieClip> target);
    ~MyScroll();
    MyScroll(const MyScroll&) = delete;
    MyScroll& operator=(const MyScroll&) = delete;

    void _start() { startFlg = true; }
    void _stop() { startFlg = false; }
    void play_loop();
    void checkMySize();
    double getNowPercent() const;
    void OrderDepth(double percent);
    bool isMoving() const;
    void addRegistHandler(const std::shared_ptr<rt::DisplayObject>& obj);
    // `clicks` defaults to the application's click manager.
    void toUseDepthMeter(std::shared_ptr<rt::DisplayObject> bar, std::shared_ptr<rt::DisplayObject> area,
                         std::shared_ptr<rt::DisplayObject> upButton = nullptr,
                         std::shared_ptr<rt::DisplayObject> downButton = nullptr,
                         MyClickManager* clicks = nullptr);
    void toEjectDepthMeter();
    void _remove();

    std::shared_ptr<rt::MovieClip> TargetContainer;
    std::shared_ptr<DummySprite> tgHitArea;
    std::weak_ptr<rt::DisplayObject> scene;

    bool startFlg = false;
    double MIN_Y = 0;
    double MAX_Y = 0;
    double DISTANCE = 0;
    std::optional<double> VIEW_AREA_MIN_Y;
    std::optional<double> VIEW_AREA_MAX_Y;
    double MIN_HIT_SIZE = 0;
    bool isMinimum = false;
    int mouseDownFlg = STATE_RELEASED;
    double click_Y = 0;
    double def_click_Y = 0;
    double movementY = 0;
    double loopMovementY = 0;
    int zeroFlg = ZERO_FREE;
    double TargetMementoY = 0;
    double mX = 0;
    double mY = 0;
    double down = 0;
    double downT = 0;

    DepthManager* depthManager() const { return depthManager_.get(); }
    // The fraction of the range the container stands at, 0 for an empty range.
    double fractionOf(double y) const;

private:
    void listenTo(rt::DisplayObject& obj);
    void onPress(rt::Event& e);
    void onMove(rt::Event& e);
    void endTouch();
    void glide();
    void cull();

    std::vector<std::shared_ptr<rt::MovieClip>> containsMcs_;
    std::vector<std::weak_ptr<rt::DisplayObject>> handlers_;
    std::unique_ptr<DepthManager> depthManager_;
    std::vector<rt::Subscription> listeners_;
};

} // namespace tovemarsh
