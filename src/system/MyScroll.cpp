/*
 * Scrolls a clip vertically by dragging, with a glide after release and a spring-back at the ends.
 * Touch listeners move the container and record the last step; play_loop(), meant to be called
 * once per frame, turns that step into the glide, hides clips outside the view and updates the
 * scroll bar. checkMySize() works out the range that the glide, the bar and the position methods
 * share, so it has to run again when the content or its mask changes size.
 */
#include "system/MyScroll.hpp"

#include <algorithm>
#include <cmath>

#include "runtime/player.hpp"
#include "system/DepthManager.hpp"
#include "system/DummySprite.hpp"
#include "system/IFScene.hpp"

namespace tovemarsh {

namespace {

double stageYOf(const rt::Event& e) {
    if (const auto* me = dynamic_cast<const rt::MouseEvent*>(&e)) return me->stageY();
    return 0;
}

double stageXOf(const rt::Event& e) {
    if (const auto* me = dynamic_cast<const rt::MouseEvent*>(&e)) return me->stageX();
    return 0;
}

// The container itself or its nearest ancestor that is a scene.
std::weak_ptr<rt::DisplayObject> sceneOf(rt::DisplayObject& obj) {
    for (rt::DisplayObject* o = &obj; o; o = o->parent())
        if (dynamic_cast<IFScene*>(o)) return o->weak_from_this();
    return {};
}

} // namespace

MyScroll::MyScroll(std::shared_ptr<rt::MovieClip> target)
    : TargetContainer(std::move(target)) {
    // A null target leaves an inert object: no listeners are set, and the methods that need the
    // container return early.
    if (!TargetContainer) return;
    scene = sceneOf(*TargetContainer);
    listenTo(*TargetContainer);
    // The scene and the stage report releases too, so a finger lifted or lost outside the
    // container still ends the drag.
    const auto end = [this](rt::Event&) { endTouch(); };
    if (auto s = scene.lock()) {
        listeners_.push_back(s->on(rt::EventType::MouseUp, end));
        listeners_.push_back(s->on(rt::EventType::RollOut, end));
    }
    rt::Stage* stage = TargetContainer->stage();
    if (!stage && rt::currentPlayer()) stage = &rt::currentPlayer()->stage();
    if (stage) listeners_.push_back(stage->on(rt::EventType::MouseLeave, end));
    checkMySize();
}

MyScroll::~MyScroll() {
    _remove();
}

void MyScroll::listenTo(rt::DisplayObject& obj) {
    listeners_.push_back(obj.on(rt::EventType::MouseDown, [this](rt::Event& e) { onPress(e); }));
    listeners_.push_back(obj.on(rt::EventType::MouseMove, [this](rt::Event& e) { onMove(e); }));
    listeners_.push_back(obj.on(rt::EventType::MouseUp, [this](rt::Event&) { endTouch(); }));
    listeners_.push_back(obj.on(rt::EventType::RollOut, [this](rt::Event&) { endTouch(); }));
}

void MyScroll::addRegistHandler(const std::shared_ptr<rt::DisplayObject>& obj) {
    if (!obj) return;
    for (const auto& h : handlers_)
        if (h.lock() == obj) return;
    handlers_.push_back(obj);
    listenTo(*obj);
}

// ---------------------------------------------------------------------------
// The touch

void MyScroll::onPress(rt::Event& e) {
    // A press reported again while one is open is ignored, so the start point for the threshold
    // stays put.
    if (mouseDownFlg == STATE_PRESSED) return;
    if (rt::Player* player = rt::currentPlayer()) down = downT = player->timeMs();
    mX = stageXOf(e);
    mY = stageYOf(e);
    // A press stops any glide or spring-back at once.
    zeroFlg = ZERO_FREE;
    movementY = 0;
    loopMovementY = 0;
    click_Y = def_click_Y = mY;
    mouseDownFlg = STATE_PRESSED;
}

void MyScroll::onMove(rt::Event& e) {
    if (!TargetContainer) return;
    const double y = stageYOf(e);
    if (mouseDownFlg == STATE_PRESSED) {
        // The distance is cut to whole pixels before the comparison, so a fraction beyond the
        // threshold does not yet start a drag.
        const double moved = std::trunc(def_click_Y - y);
        if (std::abs(moved) <= DRAG_THRESHOLD) return;
        // This same move is the first drag step: the content jumps to the finger.
        mouseDownFlg = STATE_DRAGGING;
    }
    if (mouseDownFlg != STATE_DRAGGING) return;
    // Finger from 300 to 290: movementY is 10, the container goes up by 10 and the glide speed
    // becomes -10. click_Y then follows the finger, so the next event adds just its own step.
    movementY = click_Y - y;
    TargetContainer->y -= movementY;
    click_Y = def_click_Y = y;
    if (zeroFlg == ZERO_FREE) loopMovementY = -movementY;
}

void MyScroll::endTouch() {
    // Only the state changes here, so several release reports for one touch do no harm. The speed
    // of the last drag step is kept, and glide() carries on with it.
    mouseDownFlg = STATE_RELEASED;
}

// ---------------------------------------------------------------------------
// The frame step

void MyScroll::play_loop() {
    if (!startFlg || !TargetContainer) return;
    // The glide comes first so that culling and the bar work with this frame's position.
    glide();
    cull();
    if (depthManager_) depthManager_->synchroDepth(fractionOf(TargetContainer->y));
}

void MyScroll::glide() {
    double& y = TargetContainer->y;
    // Outside the range the glide speed is replaced by a share of the gap. With MIN_Y -500 and y
    // -560 the speed is 60 / SPRING_DIVISOR, pointing back down. zeroFlg then keeps it from being
    // set anew each frame, so it can decay.
    if (mouseDownFlg == STATE_RELEASED && zeroFlg == ZERO_FREE) {
        if (y < MIN_Y) {
            loopMovementY = (MIN_Y - y) / SPRING_DIVISOR;
            zeroFlg = ZERO_TO_MIN;
        } else if (y > MAX_Y) {
            loopMovementY = (MAX_Y - y) / SPRING_DIVISOR;
            zeroFlg = ZERO_TO_MAX;
        }
    }
    if (loopMovementY == 0 || mouseDownFlg != STATE_RELEASED) return;
    loopMovementY *= GLIDE_DECAY;
    // Without a real last drag step the spring-back is worked out afresh
    // from the remaining gap every frame.
    if (std::trunc(movementY) == 0) {
        movementY = 0;
        zeroFlg = ZERO_FREE;
    }
    // Coming to rest frees zeroFlg, so if y is still outside the range the next frame starts a new
    // spring-back from the gap that is left.
    if (loopMovementY > -REST_SPEED && loopMovementY < REST_SPEED) {
        loopMovementY = 0;
        zeroFlg = ZERO_FREE;
    }
    y += loopMovementY;
    // A spring-back that reaches or passes its limit is pinned exactly to it; otherwise the
    // remaining speed would carry the content on into the range.
    if ((zeroFlg == ZERO_TO_MAX && y <= MAX_Y) || (zeroFlg == ZERO_TO_MIN && y >= MIN_Y)) {
        y = zeroFlg == ZERO_TO_MAX ? MAX_Y : MIN_Y;
        zeroFlg = ZERO_FREE;
        loopMovementY = 0;
    }
}

void MyScroll::cull() {
    const double y = TargetContainer->y;
    const bool viewSet = VIEW_AREA_MIN_Y.value_or(0) != 0 || VIEW_AREA_MAX_Y.value_or(0) != 0;
    if (y == TargetMementoY || !viewSet) return;
    TargetMementoY = y;
    // The list of clips is rebuilt when its size differs from the child count less one: with 5
    // children, 4 listed clips are taken as current.
    const std::size_t clips = TargetContainer->numChildren() > 0 ? TargetContainer->numChildren() - 1 : 0;
    if (containsMcs_.size() != clips) {
        containsMcs_.clear();
        for (const auto& child : TargetContainer->children())
            if (auto clip = std::dynamic_pointer_cast<rt::MovieClip>(child)) containsMcs_.push_back(clip);
    }
    const double top = VIEW_AREA_MIN_Y.value_or(0);
    const double bottom = VIEW_AREA_MAX_Y.value_or(0);
    for (const auto& clip : containsMcs_) {
        const double p = clip->y + y;
        const double h = clip->height();
        // A full clip height is allowed on both sides, as the clip's origin may lie anywhere
        // within it. For a view from 100 to 500 and height 80, p = 15 is hidden (95 < 100), p = 20
        // and p = 580 are shown, p = 581 is hidden.
        clip->visible = !(p + h < top || p - h > bottom);
    }
}

// ---------------------------------------------------------------------------
// Size, range and position

void MyScroll::checkMySize() {
    if (!TargetContainer) return;
    rt::MovieClip& c = *TargetContainer;
    // The old hit area is taken away before measuring, so that its size cannot count as content.
    if (tgHitArea) tgHitArea->_remove();
    const rt::Rect content = c.getBounds(&c);
    if (!tgHitArea) tgHitArea = std::make_shared<DummySprite>();
    tgHitArea->_start(c, content.x, content.y, content.width, std::max(content.height, MIN_HIT_SIZE), 0);
    isMinimum = content.height < MIN_HIT_SIZE;

    const rt::DisplayObject* space = c.parent() ? static_cast<const rt::DisplayObject*>(c.parent()) : &c;
    const rt::Rect placed = c.getBounds(space);
    const double y = c.y;
    const double above = std::abs(placed.top() - y);
    const double below = std::abs(placed.bottom() - y);
    MIN_Y = y - below;
    MAX_Y = y + above;
    if (const auto& mask = c.mask()) {
        const rt::DisplayObject* maskSpace =
            mask->parent() ? static_cast<const rt::DisplayObject*>(mask->parent()) : mask.get();
        const rt::Rect view = mask->getBounds(maskSpace);
        VIEW_AREA_MIN_Y = view.top();
        VIEW_AREA_MAX_Y = view.bottom();
        // At MIN_Y the content's bottom edge meets the view's bottom; at MAX_Y the top edges meet.
        // With y 100, content from 100 to 900 and a view from 100 to 500, MIN_Y is 500 - 800 =
        // -300, MAX_Y is 100 and DISTANCE is 400.
        MIN_Y = view.bottom() - below;
        MAX_Y = view.top() + above;
    }
    // Content lower than its view cannot scroll.
    if (MAX_Y < MIN_Y) MIN_Y = MAX_Y = y;
    DISTANCE = MAX_Y - MIN_Y;
}

double MyScroll::fractionOf(double y) const {
    // 1 is the start of the content and 0 its end: in a range from -300 to 100, y = 0 gives 0.75.
    // During an overscroll the value leaves 0 to 1, and the bar receives it unclamped.
    return DISTANCE == 0 ? 0 : (y - MIN_Y) / DISTANCE;
}

double MyScroll::getNowPercent() const {
    if (!TargetContainer) return 0;
    return std::clamp(fractionOf(TargetContainer->y), 0.0, 1.0);
}

void MyScroll::OrderDepth(double percent) {
    if (!TargetContainer) return;
    // An empty range leaves the container where it stands.
    if (DISTANCE != 0) TargetContainer->y = MIN_Y + DISTANCE * percent;
    if (depthManager_) depthManager_->synchroDepth(fractionOf(TargetContainer->y));
}

bool MyScroll::isMoving() const {
    return std::abs(loopMovementY) > MOVING_SPEED || std::abs(movementY) > MOVING_SPEED;
}

// ---------------------------------------------------------------------------
// The scroll bar and the end

void MyScroll::toUseDepthMeter(std::shared_ptr<rt::DisplayObject> bar,
                               std::shared_ptr<rt::DisplayObject> area,
                               std::shared_ptr<rt::DisplayObject> upButton,
                               std::shared_ptr<rt::DisplayObject> downButton, MyClickManager* clicks) {
    // An earlier meter is taken down first, so one scroll never drives two bars. The buttons are
    // added only as a pair.
    toEjectDepthMeter();
    depthManager_ = std::make_unique<DepthManager>(*this, std::move(bar), std::move(area), clicks);
    if (upButton && downButton) depthManager_->addUpDownBtn(std::move(upButton), std::move(downButton));
}

void MyScroll::toEjectDepthMeter() {
    if (!depthManager_) return;
    depthManager_->_remove();
    depthManager_.reset();
}

void MyScroll::_remove() {
    if (tgHitArea) tgHitArea->_remove();
    tgHitArea.reset();
    startFlg = false;
    mouseDownFlg = STATE_RELEASED;
    movementY = loopMovementY = 0;
    zeroFlg = ZERO_FREE;
    click_Y = def_click_Y = 0;
    TargetMementoY = DISTANCE = MIN_Y = MAX_Y = 0;
    // The meter goes while the container is still set, and the container is released last. Every
    // step copes with fields already empty, so the destructor can run this again after an explicit
    // call.
    toEjectDepthMeter();
    containsMcs_.clear();
    listeners_.clear();
    handlers_.clear();
    scene.reset();
    TargetContainer.reset();
}

} // namespace tovemarsh
