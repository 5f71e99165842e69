/*
 * Couples a marker on a track with a scroller in both directions. synchroDepth() turns a fraction
 * into a marker position, while a drag on the track or a button press goes the other way and ends
 * in OrderDepth(). Fractions run against y: 1 is MIN_Y, 0 is MAX_Y. The handlers given to the
 * click manager capture this object, so _remove(), which the destructor also calls, has to take
 * them back.
 */
#include "system/DepthManager.hpp"

#include <algorithm>

#include "system/MyClickManager.hpp"
#include "system/MyScroll.hpp"

namespace tovemarsh {

namespace {

// The marker and everything in it let the pointer through to the track.
void ignorePointer(rt::DisplayObject& o) {
    o.mouseEnabled = false;
    if (auto* c = dynamic_cast<rt::DisplayObjectContainer*>(&o)) {
        c->mouseChildren = false;
        for (const auto& child : c->children())
            ignorePointer(*child);
    }
}

} // namespace

DepthManager::DepthManager(MyScroll& monitor, std::shared_ptr<rt::DisplayObject> bar,
                           std::shared_ptr<rt::DisplayObject> area, MyClickManager* clicks)
    : myMonitor_(&monitor)
    , clicks_(clicks ? clicks : MyClickManager::instance())
    , myBar_(std::move(bar))
    , depthEventArea_(std::move(area)) {
    // The token expires with the click manager, which lets liveClicks() tell whether the raw
    // pointer may still be used.
    if (clicks_) clicksAlive_ = clicks_->lifetime();
    if (!myBar_ || !depthEventArea_) return;
    // The marker is centred on its y and runs from end to end of the track,
    // in the coordinates of the track's parent.
    const rt::DisplayObject* space = depthEventArea_->parent();
    const rt::Rect track = depthEventArea_->getBounds(space ? space : depthEventArea_.get());
    const double half = myBar_->height() / 2;
    // The marker's centre stays half its height inside the track. A track from 100 to 500 with a
    // marker 40 high gives 120 to 480, a DISTANCE of 360.
    MIN_Y = track.top() + half;
    MAX_Y = track.bottom() - half;
    // A marker taller than the track would turn the limits round, which std::clamp does not allow,
    // so both fall on the middle and DISTANCE becomes 0.
    if (MAX_Y < MIN_Y) MAX_Y = MIN_Y = (track.top() + track.bottom()) / 2;
    DISTANCE = MAX_Y - MIN_Y;
    ignorePointer(*myBar_);
    if (clicks_)
        clicks_->addEventListenerMove(depthEventArea_, [this](rt::MouseEvent& e) { onTrackMove(e); });
}

DepthManager::~DepthManager() {
    _remove();
}

void DepthManager::addUpDownBtn(std::shared_ptr<rt::DisplayObject> upButton,
                                std::shared_ptr<rt::DisplayObject> downButton) {
    myUEbtn_ = std::move(upButton);
    mySHITAbtn_ = std::move(downButton);
    if (!clicks_) return;
    if (myUEbtn_) {
        clicks_->addEventListener(myUEbtn_, [this](rt::MouseEvent&) { step(STEP); });
        clicks_->setDownMeido(myUEbtn_.get(), 0);
    }
    if (mySHITAbtn_) {
        clicks_->addEventListener(mySHITAbtn_, [this](rt::MouseEvent&) { step(-STEP); });
        clicks_->setDownMeido(mySHITAbtn_.get(), 0);
    }
}

double DepthManager::clampToRange(double y) const {
    return std::clamp(y, MIN_Y, MAX_Y);
}

void DepthManager::synchroDepth(double percent) {
    if (percent == memento || !myBar_) return;
    memento = percent;
    // With limits 120 and 480, a fraction of 0.25 places the marker at 480 - 90 = 390.
    myBar_->y = clampToRange(MAX_Y - DISTANCE * percent);
}

void DepthManager::onTrackMove(rt::MouseEvent& e) {
    if (!myBar_ || !myMonitor_) return;
    // The pointer in the space of the marker: the parent of the object that
    // took the press (the track, unless a child of it is interactive).
    const rt::Point stage{e.stageX(), e.stageY()};
    rt::Point local = stage;
    if (auto target = e.target.lock()) {
        if (const rt::DisplayObject* space = target->parent()) local = space->globalToLocal(stage);
    }
    myBar_->y = clampToRange(local.y);
    // The inverse of synchroDepth(): y 210 between 120 and 480 gives 270 / 360 = 0.75. A DISTANCE
    // of 0 gives 0 instead of a division by zero.
    const double fraction = DISTANCE == 0 ? 0 : (MAX_Y - myBar_->y) / DISTANCE;
    myMonitor_->OrderDepth(fraction);
}

void DepthManager::step(double delta) {
    if (!myMonitor_) return;
    // The sum is held within 0 to 1, so a step up from 0.98 ends at 1.
    myMonitor_->OrderDepth(std::clamp(myMonitor_->getNowPercent() + delta, 0.0, 1.0));
}

void DepthManager::_remove() {
    if (MyClickManager* clicks = liveClicks()) {
        if (myUEbtn_) clicks->removeEventListener(myUEbtn_.get());
        if (mySHITAbtn_) clicks->removeEventListener(mySHITAbtn_.get());
        if (depthEventArea_) clicks->removeEventListener(depthEventArea_.get());
    }
    // With the pointers empty, a second call has nothing to unregister, and the null checks in the
    // other methods stop them early.
    myUEbtn_.reset();
    mySHITAbtn_.reset();
    depthEventArea_.reset();
    myBar_.reset();
    myMonitor_ = nullptr;
}

} // namespace tovemarsh
