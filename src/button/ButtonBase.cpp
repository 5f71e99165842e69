/*
 * Turns pointer events on `hit` into bits, and the bits into feedback once a frame. The handlers
 * registered with the click manager only record what happened; play_loop() reads the record,
 * scales `frame` and plays the sound, without clearing anything. A shared flag, set to false by
 * the destructor, keeps late handlers off a destroyed button.
 */
#include "button/ButtonBase.hpp"

#include "Main.hpp"
#include "lib/SoundMaster.hpp"
#include "quillkit/core/Log.hpp"
#include "system/MyClickManager.hpp"

namespace tovemarsh {

ButtonBase::ButtonBase()
    : main(Main::getInstance()) {}

ButtonBase::ButtonBase(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : rt::MovieClip(library, std::move(symbol))
    , main(Main::getInstance()) {}

ButtonBase::~ButtonBase() {
    *alive_ = false;
}

MyClickManager* ButtonBase::clickManager() const {
    if (main && main->myClickManager) return main->myClickManager.get();
    return MyClickManager::instance();
}

void ButtonBase::SetButtonData() {
    MyClickManager* clicks = clickManager();
    if (!hit || !clicks) return;
    // The handlers outlive nothing: they check that the button still exists.
    std::weak_ptr<bool> alive = alive_;
    // The call through the member pointer is still virtual, so a derived class's OnButton,
    // OffButton or OutButton is the one that runs.
    auto guarded = [this, alive](void (ButtonBase::*handler)(rt::MouseEvent&)) {
        return [this, alive, handler](rt::MouseEvent& event) {
            if (auto a = alive.lock(); a && *a) (this->*handler)(event);
        };
    };
    clicks->addEventListenerDownUp(hit, guarded(&ButtonBase::OnButton), guarded(&ButtonBase::OffButton));
    clicks->addEventListenerOut(hit, guarded(&ButtonBase::OutButton));
}

void ButtonBase::findEditorChildren() {
    hit = getChildByName(HIT_NAME);
    frame = getChildByName(FRAME_NAME);
    if (!hit || !frame) {
        const std::string what = symbol() ? symbol()->name : std::string("?");
        quillkit::Log::logError(CLASS_NAME, "ボタン " + what + " に _hitArea か _frame がありません。");
    }
}

// The order settles several bits in one step: a quick press and release gives 1 | 2 = 3, so
// `frame` shrinks, returns to full size and the click sounds once.
void ButtonBase::play_loop() {
    if (onButtonFlag & BIT_DOWN) OnScale();
    if (onButtonFlag & BIT_CLICK) {
        OffScale();
        PlayOffSound();
    }
    if (onButtonFlag & BIT_OUT) OffScale();
}

void ButtonBase::OnScale() {
    if (!frame) return;
    frame->scaleX = PRESS_SCALE;
    frame->scaleY = PRESS_SCALE;
}

void ButtonBase::OffScale() {
    if (!frame) return;
    frame->scaleX = 1;
    frame->scaleY = 1;
}

void ButtonBase::PlayOffSound() {
    playEffect(CLICK_SOUND);
}

void ButtonBase::playEffect(const std::string& effect) const {
    if (main && main->soundMaster) main->soundMaster->playSE(effect);
}

void ButtonBase::OnButton(rt::MouseEvent&) {
    onButtonFlag |= BIT_DOWN;
}

void ButtonBase::OffButton(rt::MouseEvent&) {
    onButtonFlag |= BIT_CLICK;
}

void ButtonBase::OutButton(rt::MouseEvent&) {
    onButtonFlag |= BIT_OUT;
}

// A hit clip's own pointer input, and that of what it holds, so that no
// drawn child of it takes a press on its behalf.
void ButtonBase::setPointerInput(rt::DisplayObject* target, bool flag) {
    if (!target) return;
    target->mouseEnabled = flag;
    if (auto* container = dynamic_cast<rt::DisplayObjectContainer*>(target)) container->mouseChildren = flag;
}

// While the lock is on, requests to switch on and to switch off are both dropped.
void ButtonBase::SetButtonEnable(bool flag) {
    if (hitFlag) setPointerInput(hit.get(), flag);
}

// Applies the flag at once as well as storing it, so unlocking turns the input on even if the
// owner had switched it off before.
void ButtonBase::SetHitEnable(bool flag) {
    hitFlag = flag;
    setPointerInput(hit.get(), flag);
}

} // namespace tovemarsh
