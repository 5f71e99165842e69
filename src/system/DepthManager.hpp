// The scroll bar of a drag scroller: a marker on a track that follows the
// content, can itself be dragged along the track, and may have two buttons
// that step the content by 5 % of its range. Its pointer input goes through
// the click manager.
#pragma once

#include <memory>

#include "runtime/display.hpp"
#include "runtime/events.hpp"

namespace tovemarsh {

class MyClickManager;
class MyScroll;

class DepthManager {
public:
    // The share of the range one press of a button moves.
    static constexpr double STEP = 0.05;

    // `clicks` defaults to the application's click manager.
    DepthManager(MyScroll& monitor, std::shared_ptr<rt::DisplayObject> bar,
                 std::shared_ptr<rt::DisplayObject> area, MyClickManager* clicks = nullptr);
    ~DepthManager();
    DepthManager(const DepthManager&) = delete;
    DepthManager& operator=(const DepthManager&) = delete;

    void addUpDownBtn(std::shared_ptr<rt::DisplayObject> upButton,
                      std::shared_ptr<rt::DisplayObject> downButton);
    // Places the marker for a fraction of the content's range: 1 the
    // beginning of the content (top of the track), 0 its end.
    void synchroDepth(double percent);
    void _remove();

    double MIN_Y = 0;
    double MAX_Y = 0;
    double DISTANCE = 0;
    double memento = 0;

    const std::shared_ptr<rt::DisplayObject>& myBar() const { return myBar_; }
    const std::shared_ptr<rt::DisplayObject>& depthEventArea() const { return depthEventArea_; }

private:
    void onTrackMove(rt::MouseEvent& e);
    void step(double delta);
    double clampToRange(double y) const;

    MyScroll* myMonitor_;
    MyClickManager* clicks_;
    std::weak_ptr<const void> clicksAlive_;
    MyClickManager* liveClicks() const { return clicksAlive_.expired() ? nullptr : clicks_; }
    std::shared_ptr<rt::DisplayObject> myBar_;
    std::shared_ptr<rt::DisplayObject> depthEventArea_;
    std::shared_ptr<rt::DisplayObject> myUEbtn_;
    std::shared_ptr<rt::DisplayObject> mySHITAbtn_;
};

} // namespace tovemarsh
