/*
 * Shows and hides the still card and counts idle frames that lead to it. Showing and closing are
 * mirror sequences guarded by one shown flag: the first reports the start, clears other ads, mutes
 * and raises the card, the second undoes this and reports the end. Ads and sound are reached
 * through the application object, and each step is skipped when its manager is absent. The card
 * must be owned by a shared pointer before setup runs, because setup already places it among the
 * application's children.
 */
#include "system/BaseInterAdMC.hpp"

#include <utility>

#include "Main.hpp"
#include "lib/SoundMaster.hpp"
#include "quillkit/core/Log.hpp"
#include "system/AdManager.hpp"
#include "system/MySoundManager.hpp"

namespace tovemarsh {

namespace {

void trace(const std::string& text) {
    quillkit::Log::logInfo(BaseInterAdMC::CLASS_NAME, text);
}

MySoundManager* soundOf(Main* main) {
    return main && main->soundMaster ? main->soundMaster->sm.get() : nullptr;
}

} // namespace

BaseInterAdMC::BaseInterAdMC(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : rt::MovieClip(library, std::move(symbol))
    , main_(Main::getInstance()) {
    visible = false;
    stop();
}

BaseInterAdMC::~BaseInterAdMC() = default;

void BaseInterAdMC::setup(rt::DisplayObjectPtr adDummy, rt::DisplayObjectPtr closeButton,
                          int defaultHouchiSec) {
    // The idle limit is kept in frames, not seconds: 60 seconds at 24 frames per second make 1440.
    // Without an application object 24 is assumed.
    houchiFrameLimit_ = defaultHouchiSec * (main_ ? main_->fps : 24);
    adDummy_ = std::move(adDummy);
    closeButton_ = std::move(closeButton);
    // Dropped even when the new button is null, so that a repeated setup leaves no handler on the
    // former button.
    closeSub_.reset();
    if (closeButton_) closeSub_ = closeButton_->on(rt::EventType::MouseUp, [this](rt::Event&) { close(); });
    toBottom();
}

void BaseInterAdMC::toBottom() {
    if (!main_) return;
    auto self = shared_from_this();
    if (parent() == main_)
        main_->setChildIndex(self, 0);
    else
        main_->addChildAt(self, 0);
}

void BaseInterAdMC::toTop() {
    if (!main_) return;
    auto self = shared_from_this();
    if (parent() == main_)
        main_->setChildIndex(self, main_->numChildren() - 1);
    else
        main_->addChild(self);
}

void BaseInterAdMC::keepTop() {
    toTop();
}

void BaseInterAdMC::show(const std::string& interAdType) {
    MySoundManager* sound = soundOf(main_);
    // A second call while the card is up only mutes again; the start callback is not reported
    // twice.
    if (isShown_) {
        if (sound) sound->mute(true);
        return;
    }
    // Set before the start callback, so that a call to show from inside it takes the short path
    // above.
    isShown_ = true;
    AdManager* ads = main_ ? main_->adManager.get() : nullptr;
    if (ads) ads->callInterAdStartCallback(false, interAdType);
    changeDispType(interAdType);
    if (ads) {
        ads->closeJishaWall();
        ads->closeJishaZengamen();
    }
    if (sound) sound->mute(true);
    if (ads) {
        ads->hideAllAds();
        ads->showInterAdRectan(adDummy_.get());
    }
    visible = true;
    toTop();
}

void BaseInterAdMC::close() {
    if (!isShown_) return;
    isShown_ = false;
    visible = false;
    toBottom();
    if (MySoundManager* sound = soundOf(main_)) sound->unMute(true);
    AdManager* ads = main_ ? main_->adManager.get() : nullptr;
    if (!ads) return;
    ads->closeInterAdRectan();
    ads->unHideAllAds();
    ads->callInterAdEndCallback();
    ads->interAdClosedCallback();
    ads->resetInterAdCondition();
}

void BaseInterAdMC::changeDispType(const std::string&) {}

void BaseInterAdMC::setHouchi(bool on, int sec) {
    // The flag keeps what the caller asked for, even when review or no-ads mode stops the
    // listeners from being attached below.
    isEnabledHouchi_ = on;
    houchiCount_ = 0;
    if (sec != -1) {
        trace("放置判定時間を変更します。新しい秒数は " + std::to_string(sec) + " 秒です。");
        houchiFrameLimit_ = sec * (main_ ? main_->fps : 24);
    }
    AdManager* ads = main_ ? main_->adManager.get() : nullptr;
    const bool blocked = ads && (ads->isSinsaMode() || ads->isNoAdMode());
    if (on && !blocked && main_) {
        trace("放置時チェックを ON にしました。");
        // The active checks keep repeated calls from replacing running subscriptions. Clicks and
        // mouse moves both start the idle count afresh.
        if (!clickSub_.active())
            clickSub_ = main_->on(rt::EventType::Click, [this](rt::Event&) { houchiCount_ = 0; });
        if (!moveSub_.active())
            moveSub_ = main_->on(rt::EventType::MouseMove, [this](rt::Event&) { houchiCount_ = 0; });
        if (!frameSub_.active())
            frameSub_ = main_->on(rt::EventType::EnterFrame, [this](rt::Event&) { onHouchiFrame(); });
        return;
    }
    trace("放置時チェックを OFF にしました。");
    clickSub_.reset();
    moveSub_.reset();
    frameSub_.reset();
}

bool BaseInterAdMC::isReadyAd() const {
    AdManager* ads = main_ ? main_->adManager.get() : nullptr;
    return ads && ads->isReadyInterAdRectan();
}

void BaseInterAdMC::onHouchiFrame() {
    // In these states the count stands still but is not cleared; it goes on from the same value
    // once the rectangle ad is ready and nothing else is in the way.
    if (isShown_ || !main_ || main_->chudanFlg != 0) return;
    AdManager* ads = main_->adManager.get();
    if (!ads || !ads->isReadyInterAdRectan() || ads->isShownJishaZengamen()) return;
    if (++houchiCount_ < houchiFrameLimit_) return;
    // Cleared before showing, so that the next idle card needs a full count again. With a limit of
    // 1440, the card comes on the 1440th counted frame.
    houchiCount_ = 0;
    show(InterAdType::HOUCHI);
}

} // namespace tovemarsh
