/*
 * Turns pointer input on a volume bar into a knob position, a sound level and a saved percentage.
 * The pointer handlers only store posX and set bits in onButtonFlag; nothing is moved or saved
 * until CheckBGMVolume or CheckSEVolume runs. Both go through placeKnob, which limits posX to the
 * bar.
 */
#include "MCScript/SoundScroller.hpp"

#include <algorithm>

#include "Main.hpp"
#include "lib/Pro.hpp"
#include "lib/SoundMaster.hpp"
#include "quillkit/core/Log.hpp"
#include "system/MyClickManager.hpp"

namespace tovemarsh {

SoundScroller::SoundScroller(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : rt::MovieClip(library, std::move(symbol))
    , main_(Main::getInstance()) {
    scrollPoint_ = getChildByName(POINT_NAME);
    scrollBar_ = getChildByName(BAR_NAME);
    fill_ = getChildByName(FILL_NAME);
    nameText = child<rt::TextField>(TEXT_NAME);
    if (!scrollPoint_ || !scrollBar_ || !nameText)
        quillkit::Log::logError(CLASS_NAME, "音量のつまみ、バー、名前のどれかがありません。");
    // The listeners sit on the bar alone, so the parts drawn with it must not take the pointer
    // from it.
    if (scrollPoint_) scrollPoint_->mouseEnabled = false;
    if (fill_) fill_->mouseEnabled = false;
    if (nameText) nameText->mouseEnabled = false;
    if (!scrollBar_) return;

    min = 0;
    max = scrollBar_->width();
    posX = max;
    if (!main_ || !main_->myClickManager) return;
    MyClickManager& clicks = *main_->myClickManager;
    const std::weak_ptr<bool> alive = alive_;
    // The handlers capture a raw this, so each first locks a weak reference to alive_; once the
    // slider is gone the lock fails and the call is dropped.
    const auto guarded = [this, alive](void (SoundScroller::*handler)(rt::MouseEvent&)) {
        return [this, alive, handler](rt::MouseEvent& event) {
            if (alive.lock()) (this->*handler)(event);
        };
    };
    clicks.addEventListenerDownUp(scrollBar_, guarded(&SoundScroller::OnDown), guarded(&SoundScroller::OnUp));
    clicks.addEventListenerMove(scrollBar_, guarded(&SoundScroller::OnMove));
    clicks.addEventListenerOut(scrollBar_, guarded(&SoundScroller::OnOut));
}

SoundScroller::~SoundScroller() {
    *alive_ = false;
}

double SoundScroller::pointerOnBar(const rt::MouseEvent& event) const {
    // The bar lies at the slider's origin: a place on the bar is the knob's x.
    return globalToLocal({event.stageX(), event.stageY()}).x;
}

// posX may lie beyond the bar's ends until placeKnob clamps it.
void SoundScroller::OnDown(rt::MouseEvent& event) {
    posX = pointerOnBar(event);
    onButtonFlag |= BIT_DOWN;
}

void SoundScroller::OnMove(rt::MouseEvent& event) {
    posX = pointerOnBar(event);
    onButtonFlag |= BIT_MOVE;
}

// Leaves posX at the place of the last press or move.
void SoundScroller::OnUp(rt::MouseEvent&) {
    onButtonFlag |= BIT_UP;
}

void SoundScroller::OnOut(rt::MouseEvent&) {
    onButtonFlag |= BIT_OUT;
}

// Takes a percentage: on a bar 200 wide, 25 gives posX 50. The knob itself moves at the next
// placeKnob.
void SoundScroller::SetInit(double num) {
    posX = max * num / 100;
}

double SoundScroller::placeKnob() {
    posX = std::clamp(posX, min, max);
    if (scrollPoint_) scrollPoint_->x = posX;
    // A bar without width would mean dividing by zero; it counts as silence.
    if (max <= 0) return 0;
    if (fill_) fill_->scaleX = posX / max;
    return posX / max;
}

void SoundScroller::CheckBGMVolume() {
    const double share = placeKnob();
    if (!main_) return;
    if (main_->soundMaster) main_->soundMaster->bgmVol(share);
    // One division: a knob on a whole percent saves exactly that percent.
    if (main_->pro) main_->pro->SetBGMData(max > 0 ? posX * 100 / max : 0);
}

// The sound player gets a share from 0 to 1, the progress model a percentage: posX 50 of 200 gives
// 0.25 and 25.
void SoundScroller::CheckSEVolume() {
    const double share = placeKnob();
    if (!main_) return;
    if (main_->soundMaster) main_->soundMaster->seVol(share);
    if (main_->pro) main_->pro->SetSEData(max > 0 ? posX * 100 / max : 0);
}

} // namespace tovemarsh
