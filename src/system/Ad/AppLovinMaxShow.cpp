// The showing half of the mediation adapter: the videos and their results,
// the reward decision, the banner, the rectangle's placement in screen
// pixels and the paid impressions.
#include <cmath>
#include <limits>

#include "Main.hpp"
#include "max/Max.hpp"
#include "quillkit/utility/Device.hpp"
#include "runtime/player.hpp"
#include "system/Ad/AdType.hpp"
#include "system/Ad/AppLovinMax.hpp"
#include "system/AdManager.hpp"
#include "system/MainShori.hpp"
#include "system/MyFirebase.hpp"

namespace tovemarsh {

namespace {

// Converts with saturation, because a plain cast of a value outside the 32-bit range is undefined.
// 226.9 gives 226, -226.9 gives -226, 1e12 gives the largest integer and a NaN gives 0.
std::int32_t cut(double v) {
    if (std::isnan(v)) return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min();
    constexpr double hi = std::numeric_limits<std::int32_t>::max();
    if (v <= lo) return std::numeric_limits<std::int32_t>::min();
    if (v >= hi) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(v);
}

std::string network(const MaxEvent& e) {
    return "(AdNetwork: " + e.adNetworkName() + ")";
}

} // namespace

// ---- videos ----

void AppLovinMax::playInterstitial() {
    const char* refusal = nullptr;
    if (_isPlayingVideoAd)
        refusal = "playInterstitial() @ 既に再生中のため再生不可";
    else if (!checkReady(adUnitIdIS_))
        refusal = "playInterstitial() @ 利用不可";
    else if (!extension_->isReadyInterstitialAd())
        refusal = "playInterstitial() @ インステ在庫なし";
    if (refusal) {
        // The state of a video already on screen stays: it ends by itself.
        logWarning(refusal);
        // A refusal is reported too, so the facade gets an answer to each request.
        // finishedVideoAd() is avoided here, as it would end the video that is still playing.
        adManager_.finishedInterstitialCallback(VideoAdResult::FAILED);
        return;
    }
    // Set before the callback, so that a load started from there is already skipped as one of the
    // playing kind.
    playingVideoAdType_ = AdType::INTERSTITIAL_VIDEO;
    adManager_.willPlayInterstitialCallback();
    isGiveReward_ = false;
    _isFinishedVideoAd = false;
    _isPlayingVideoAd = true;
    logDebug("playInterstitial() @ インステ再生開始");
    // Tested again because the callback above may have disposed the adapter.
    if (extension_) extension_->showInterstitialAd();
}

// Runs like playInterstitial(), but also notes the start time from which checkForceGiveReward()
// judges the video.
void AppLovinMax::playRewardedAd() {
    const char* refusal = nullptr;
    if (_isPlayingVideoAd)
        refusal = "playRewardedAd() @ 既に再生中のため再生不可";
    else if (!checkReady(adUnitIdRV_))
        refusal = "playRewardedAd() @ 利用不可";
    else if (!extension_->isReadyRewardedAd())
        refusal = "playRewardedAd() @ リワード在庫なし";
    if (refusal) {
        logWarning(refusal);
        adManager_.finishedRewardedAdCallback(VideoAdResult::FAILED);
        return;
    }
    playingVideoAdType_ = AdType::REWORDED_VIDEO;
    adManager_.willPlayRewardedAdCallback();
    isGiveReward_ = false;
    _isPlayingVideoAd = true;
    _isFinishedVideoAd = false;
    // Read after the pause steps, which may take their time.
    rewardStartTime_ = cut(nowMs());
    logDebug("playRewardedAd() @ リワード再生開始");
    if (extension_) extension_->showRewardedAd();
}

// The common end of a shown video. The kind is cleared before the facade is told, for two reasons:
// the load that follows would be skipped as long as the kind is set, and a second call for the
// same video finds no kind and reports nothing.
void AppLovinMax::finishedVideoAd(const std::string& result) {
    logDebug("finishedVideoAd() @ result:" + result);
    // Both flags change before the callback, so the facade may start the next video from inside
    // it.
    _isFinishedVideoAd = true;
    _isPlayingVideoAd = false;
    if (playingVideoAdType_ == AdType::INTERSTITIAL_VIDEO) {
        playingVideoAdType_.reset();
        // The facade resumes the app first, so the load is not suspended.
        adManager_.finishedInterstitialCallback(result);
        loadInterstitial();
    } else if (playingVideoAdType_ == AdType::REWORDED_VIDEO) {
        playingVideoAdType_.reset();
        adManager_.finishedRewardedAdCallback(result);
        loadRewardedAd();
    }
}

bool AppLovinMax::checkForceGiveReward() {
    bool give = false;
    // Started at 20000 ms, a video closed at 35000 ms earns the reward and one closed at 34999 ms
    // does not. A start of -1 means that no rewarded video is waiting to be judged, as with an
    // interstitial.
    if (rewardStartTime_ != -1 && nowMs() - rewardStartTime_ >= FORCE_REWARDED_SEC * 1000.0) {
        logInfo("checkForceGiveReward() @ 再生開始から" + std::to_string(FORCE_REWARDED_SEC) +
                "秒経過していたのでリワード報酬を付与した。");
        give = true;
    }
    // Each rewarded video is judged once.
    rewardStartTime_ = -1;
    return give;
}

// Puts off the result of a closed rewarded video, so isGiveReward_ is read when the wait ends and
// not when the video closes.
void AppLovinMax::delayFinishedVideoAd() {
    rt::Player* p = player();
    // Without a player nothing can wait, so the reward flag is judged as it stands.
    if (!p) {
        finishedVideoAd(isGiveReward_ ? VideoAdResult::FINISHED : VideoAdResult::CANCELED);
        return;
    }
    // A reward event may still come within the second after the close.
    rewardCallbackDelayTimer_ = p->callLater(REWARD_CALLBACK_DELAY_MS, [this] {
        // Taken out of the member so that the handle lives until this callback ends, even if the
        // facade's handler starts another wait or disposes the adapter.
        rt::Subscription done = std::move(rewardCallbackDelayTimer_);
        finishedVideoAd(isGiveReward_ ? VideoAdResult::FINISHED : VideoAdResult::CANCELED);
    });
}

// ---- status events of videos ----

void AppLovinMax::didDisplay(const MaxEvent& e) {
    dumpEvent("didDisplay()", e);
    if (isUnit(e, adUnitIdIS_))
        logInfo("didDisplay() @ インステ動画が表示された。" + network(e));
    else if (isUnit(e, adUnitIdRV_))
        logInfo("didDisplay() @ リワード動画が表示された。" + network(e));
}

void AppLovinMax::didClick(const MaxEvent& e) {
    dumpEvent("didClick()", e);
    const bool rewarded = isUnit(e, adUnitIdRV_);
    if (!isUnit(e, adUnitIdIS_) && !rewarded) return;
    logInfo("didClick() @ 広告がクリックされた。" + network(e));
    // A click on the rewarded video counts as earning the reward; a click on the interstitial
    // clears the flag.
    isGiveReward_ = rewarded;
    adManager_.tapVideoAdCallback();
}

void AppLovinMax::didRewardUser(const MaxEvent& e) {
    dumpEvent("didRewardUser()", e);
    logInfo("didRewardUser() @ リワード報酬が付与された。");
    // May come before the close or within the wait after it; either way delayFinishedVideoAd()
    // reads the flag only at the end.
    isGiveReward_ = true;
}

void AppLovinMax::didHide(const MaxEvent& e) {
    dumpEvent("didHide()", e);
    // Judged before the result is chosen. It can only add the reward: a flag already set by a
    // reward event or a click stays.
    if (checkForceGiveReward()) isGiveReward_ = true;
    if (isUnit(e, adUnitIdIS_)) {
        logInfo("didHide() @ インステ動画が閉じられた。" + network(e));
        // An interstitial has no reward to wait for, so closing it is a finished video at once.
        finishedVideoAd(VideoAdResult::FINISHED);
    } else if (isUnit(e, adUnitIdRV_)) {
        logInfo("didHide() @ リワード動画が閉じられた。" + network(e));
        delayFinishedVideoAd();
    }
}

void AppLovinMax::didFailToDisplay(const MaxEvent& e) {
    dumpEvent("didFailToDisplay()", e);
    if (checkForceGiveReward()) isGiveReward_ = true;
    if (!isUnit(e, adUnitIdIS_) && !isUnit(e, adUnitIdRV_)) return;
    logError("didFailToDisplay() @ 動画の表示に失敗した。" + network(e));
    // Reported without the wait used after a close. A rewarded video that fails 15 s or more after
    // its start still counts as finished.
    finishedVideoAd(isGiveReward_ ? VideoAdResult::FINISHED : VideoAdResult::FAILED);
}

void AppLovinMax::didAdExpanded(const MaxEvent& e) {
    dumpEvent("didAdExpanded()", e);
    logDebug("didAdExpanded() @ 広告が表示された。");
}

void AppLovinMax::didAdCollapsed(const MaxEvent& e) {
    dumpEvent("didAdCollapsed()", e);
    logDebug("didAdCollapsed() @ 広告が非表示になった。");
}

// Not filtered by unit, so paid banners and rectangles are passed on as well as videos. Without
// the analytics object the event is dropped.
void AppLovinMax::didPayRevenue(const MaxEvent& e) {
    MainShori* shori = MainShori::instance();
    if (shori && shori->firebase)
        shori->firebase->logAdImpression(e.adUnitID(), e.adFormat(), e.adNetworkName(), e.revenue());
}

// ---- banner and rectangle ----

bool AppLovinMax::isReadyBanner() const {
    // The unit can be used and its last load event was a success.
    return checkReady(adUnitIdBN_) && isLoadedBanner_;
}

void AppLovinMax::showBanner() {
    if (!checkReady(adUnitIdBN_)) {
        logWarning("showBanner() @ 利用不可");
        return;
    }
    extension_->showBanner(*adUnitIdBN_);
}

void AppLovinMax::hideBanner() {
    if (!checkReady(adUnitIdBN_)) {
        logWarning("hideBanner() @ 利用不可");
        return;
    }
    extension_->hideBanner(*adUnitIdBN_);
}

bool AppLovinMax::isReadyMRec() const {
    return checkReady(adUnitIdMR_) && isLoadedMRec_;
}

// Turns the stage position into screen pixels and stores it before showing, so that didLoad() can
// place the ad again from the stored values when it arrives later.
void AppLovinMax::showMRec(double width, std::int32_t centerX, std::int32_t centerY) {
    if (!checkReady(adUnitIdMR_)) {
        logWarning("showMRec() @ 利用不可");
        return;
    }
    const double displayWidth = main ? main->displayWidth : Main::stageWidth;
    // The width goes on as a share of the display width: 320 on a display of 640 gives 0.5.
    const double fraction = width / displayWidth;
    // Each step is stored as a 32-bit integer, cut toward zero, as the
    // native half takes the centre.
    std::int32_t x = centerX;
    std::int32_t y = centerY;
    const double scale = MainShori::screenScale;
    if (quillkit::Device::isIos()) {
        // The scene sits in the middle of the display area: into display
        // units, then into pixels.
        x = cut(x + (MainShori::originalDisplayWidth - Main::stageWidth) / 2);
        // Shifted before scaling, as the margin is in display units. With a margin of 50 and a
        // scale of 1.5, a centre of 101 becomes 151 and then 226, cut from 226.5.
        y = cut(y + (MainShori::originalDisplayHeight - Main::stageHeight) / 2);
        x = cut(x * scale);
        y = cut(y * scale);
    } else {
        // The scaled scene centred on the whole screen, then shifted by half
        // the screen area outside the app's window.
        x = cut(x * scale);
        // Scaled first here, because the margins added next are already in pixels. At a scale of
        // 1.5 a centre of 101 becomes 151 before any shift.
        y = cut(y * scale);
        x = cut(x + (MainShori::screenResolutionX - Main::stageWidth * scale) / 2);
        y = cut(y + (MainShori::screenResolutionY - Main::stageHeight * scale) / 2);
        x = cut(x - (MainShori::screenResolutionX - MainShori::STAGE_WIDTH) / 2);
        y = cut(y - (MainShori::screenResolutionY - MainShori::STAGE_HEIGHT) / 2);
    }
    pctMrecWidth_ = fraction;
    mrecCenterX_ = x;
    mrecCenterY_ = y;
    placeAndShowMRec();
}

// Shared by showMRec() and didLoad(). The position is updated before the ad is shown, so it does
// not appear at its old place.
void AppLovinMax::placeAndShowMRec() {
    if (!extension_ || !adUnitIdMR_) return;
    extension_->updateMRecPosition(*adUnitIdMR_, pctMrecWidth_, mrecCenterX_, mrecCenterY_);
    extension_->showMRec(*adUnitIdMR_);
}

void AppLovinMax::hideMRec() {
    if (!checkReady(adUnitIdMR_)) {
        logWarning("hideMRec() @ 利用不可");
        return;
    }
    extension_->hideMRec(*adUnitIdMR_);
}

// ---- debug tools ----

void AppLovinMax::showDebugger() {
    if (extension_) extension_->showMediationDebugger();
}

void AppLovinMax::setCreativeDebuggerEnabled(bool enable) {
    if (extension_) extension_->setCreativeDebuggerEnabled(enable);
}

bool AppLovinMax::isMuted() const {
    // Without the wrapper the answer is false, whatever was asked of setMute() before.
    return extension_ && extension_->isMuted();
}

void AppLovinMax::setMute(bool enable) {
    // Before the SDK start the wish is dropped, not kept for later.
    if (extension_) extension_->setMute(enable);
}

} // namespace tovemarsh
