/*
 * Turns the pointer events of one display object into handler calls and a pressed look. A press
 * sets down_flg, changes the lightness and, in frame-switching mode, shows the down frame; a
 * release or roll-out undoes this. Press, release, roll-out and roll-over handlers go through the
 * manager's callLater, while the move handler is called directly from a frame poll that a press
 * starts. A handler takes effect only once its slot is filled and listen() has attached the
 * matching events.
 */
#include "system/MyClick.hpp"

#include <cmath>

#include "Main.hpp"
#include "runtime/display.hpp"
#include "runtime/movieclip.hpp"
#include "system/IFScene.hpp"
#include "system/MyClickManager.hpp"

namespace tovemarsh {

namespace {

rt::MouseEvent* asMouse(rt::Event& e) {
    return dynamic_cast<rt::MouseEvent*>(&e);
}

// The application object and the scenes carry the colours of the whole
// screen: a press on them must never tint it.
bool keepsItsColours(const rt::DisplayObject& obj) {
    return &obj == Main::getInstance() || dynamic_cast<const IFScene*>(&obj) != nullptr;
}

} // namespace

// The object must not be null. The colour check reads the member obj, which is declared and so
// initialised first, because the parameter has already been moved from.
MyClick::MyClick(MyClickManager& manager, std::shared_ptr<rt::DisplayObject> object)
    : obj(std::move(object))
    , meido_change_ng(keepsItsColours(*obj))
    , manager_(manager) {}

MyClick::~MyClick() = default;

// The flag marks the slot as taken even when f is empty; an empty handler is dropped at the call,
// not here.
void MyClick::setFunc1(Handler f) {
    func1_ = std::move(f);
    func1Flg = true;
}
void MyClick::setFunc2(Handler f) {
    func2_ = std::move(f);
    func2Flg = true;
}
void MyClick::setFunc3(Handler f) {
    func3_ = std::move(f);
    func3Flg = true;
}
void MyClick::setFunc4(Handler f) {
    func4_ = std::move(f);
    func4Flg = true;
}
void MyClick::setFunc5(Handler f) {
    func5_ = std::move(f);
    func5Flg = true;
}

void MyClick::listen(unsigned bits) {
    // Bits attached before are masked out: with press (1) kept, asking for press and release (3)
    // leaves 2, so only the release is attached.
    const unsigned fresh = bits & ~listening_;
    listening_ |= bits;
    const auto attach = [&](unsigned bit, rt::Subscription& sub, rt::EventType type,
                            void (MyClick::*fn)(rt::Event&)) {
        if (fresh & bit) sub = obj->on(type, [this, fn](rt::Event& e) { (this->*fn)(e); });
    };
    attach(LISTEN_PRESS, press_, rt::EventType::MouseDown, &MyClick::onPress);
    attach(LISTEN_RELEASE, release_, rt::EventType::MouseUp, &MyClick::onRelease);
    attach(LISTEN_PLAIN_RELEASE, plainRelease_, rt::EventType::MouseUp, &MyClick::onPlainRelease);
    attach(LISTEN_ROLL_OUT, rollOut_, rt::EventType::RollOut, &MyClick::onRollOut);
    attach(LISTEN_ROLL_OVER, rollOver_, rt::EventType::RollOver, &MyClick::onRollOver);
}

void MyClick::makeMovePoll() {
    if (!movePoll_) movePoll_ = std::make_unique<rt::EventDispatcher>();
}

void MyClick::stopMovePoll() {
    poll_.reset();
}

void MyClick::meidoChange(double lightness) {
    if (meido_change_ng || obj->alpha == 0) return;
    rt::ColorTransform ct;
    // Negative values scale towards black, positive ones mix in white: -0.25 gives multiplier 0.75
    // and offset 0, 0.25 gives 0.75 and 63.75, and 0 gives the plain colours.
    const double mul = lightness < 0 ? 1 + lightness : 1 - lightness;
    const double off = lightness < 0 ? 0 : 255 * lightness;
    ct.redMultiplier = ct.greenMultiplier = ct.blueMultiplier = mul;
    ct.redOffset = ct.greenOffset = ct.blueOffset = off;
    // The colour is replaced; the object's transparency stays.
    ct.alphaMultiplier = obj->colorTransform.alphaMultiplier;
    ct.alphaOffset = obj->colorTransform.alphaOffset;
    obj->colorTransform = ct;
}

void MyClick::showFrame(int frame) {
    if (!downFrameNextFlg) return;
    if (auto* clip = dynamic_cast<rt::MovieClip*>(obj.get())) clip->gotoAndStop(frame);
}

void MyClick::endPress() {
    down_flg = 0;
    meidoChange(defMeido);
    showFrame(FRAME_UP);
}

// With down_flg cleared, a later onRelease calls nothing and a poll still running does nothing.
void MyClick::cancelPress() {
    endPress();
}

void MyClick::clear() {
    func1_ = func2_ = func3_ = func4_ = func5_ = nullptr;
    func1Flg = func2Flg = func3Flg = func4Flg = func5Flg = false;
    stopMovePoll();
    movePoll_.reset();
    downEventFlg = 0;
    downFrameNextFlg = 0;
    press_.reset();
    release_.reset();
    plainRelease_.reset();
    rollOut_.reset();
    rollOver_.reset();
    listening_ = 0;
}

void MyClick::onPress(rt::Event& e) {
    rt::MouseEvent* me = asMouse(e);
    if (!clickFlg || !me) return;
    if (func3Flg && movePoll_) {
        // A press after a cancelled one can find the poll still running; that poll is kept.
        if (!poll_.active())
            poll_ = movePoll_->on(rt::EventType::EnterFrame, [this](rt::Event&) { onPollFrame(); });
        back_e = *me;
        const rt::Point p = manager_.pointer();
        back_eX = static_cast<int>(std::trunc(p.x));
        back_eY = static_cast<int>(std::trunc(p.y));
    }
    down_flg = 1;
    meidoChange(meido);
    showFrame(FRAME_DOWN);
    if (downEventFlg && func1Flg) manager_.callLater(*this, func1_, *me);
}

void MyClick::onRelease(rt::Event& e) {
    stopMovePoll();
    rt::MouseEvent* me = asMouse(e);
    // A release without a press on this object is no tap. The look is restored before clickFlg is
    // checked, so switching clicks off in mid-press does not leave the object tinted.
    if (!down_flg || !me) return;
    endPress();
    if (func2Flg && clickFlg) manager_.callLater(*this, func2_, *me);
}

void MyClick::onPlainRelease(rt::Event& e) {
    stopMovePoll();
    rt::MouseEvent* me = asMouse(e);
    if (me && clickFlg && func2Flg) manager_.callLater(*this, func2_, *me);
}

void MyClick::onRollOut(rt::Event& e) {
    stopMovePoll();
    rt::MouseEvent* me = asMouse(e);
    if (!down_flg || !me) return;
    down_flg = 0;
    // An entry with neither a press nor a release handler stops here, so its roll-out handler is
    // not called.
    if (!func1Flg && !func2Flg) return;
    meidoChange(defMeido);
    showFrame(FRAME_UP);
    if (func4Flg) manager_.callLater(*this, func4_, *me);
}

void MyClick::onRollOver(rt::Event& e) {
    rt::MouseEvent* me = asMouse(e);
    if (me && func5Flg) manager_.callLater(*this, func5_, *me);
}

void MyClick::onPollFrame() {
    if (!down_flg || !func3Flg || !obj->onStage() || !back_e) return;
    const rt::Point p = manager_.pointer();
    // Compared with the press position, not with the last frame: a finger resting away from that
    // point still calls the handler every frame.
    if (p.x == back_eX && p.y == back_eY) return;
    // The kept press event is moved to the pointer, so that both its local
    // and its stage coordinates say where the finger is now.
    if (auto target = back_e->target.lock()) {
        const rt::Point local = target->globalToLocal(p);
        back_e->localX = local.x;
        back_e->localY = local.y;
    } else {
        back_e->localX = p.x;
        back_e->localY = p.y;
    }
    // The handler may remove this entry: nothing of it is touched afterwards.
    Handler handler = func3_;
    rt::MouseEvent event = *back_e;
    if (handler) handler(event);
}

} // namespace tovemarsh
