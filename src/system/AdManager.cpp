/*
 * Decides which ads may appear and when, and leaves the showing itself to the adapter in maxAd_,
 * the still card and the two own-company screens. Flags such as _isShownFooter record what the
 * game has asked for, apart from what is on screen, so hideAllAds() can take ads away and
 * unHideAllAds() can bring them back. The adapter has one rectangle for two users, the game and
 * the still card, and each keeps its own centre and width. A video request stores its event name
 * and callback, and the finishing methods consume both. The own-company screens are closed and
 * rebuilt rather than reused, and their stop callbacks restore the hidden ads.
 */
#include "system/AdManager.hpp"

#include <cmath>
#include <utility>

#include "Appjisha.hpp"
#include "Main.hpp"
#include "Zengamen.hpp"
#include "lib/InterAdMC.hpp"
#include "quillkit/pop/DefaultVideoLoading.hpp"
#include "quillkit/utility/Device.hpp"
#include "runtime/player.hpp"
#include "system/BaseInterAdMC.hpp"
#include "system/BaseSharedObject.hpp"
#include "system/MainShori.hpp"
#include "system/Utils/ApiHelper.hpp"
#include "system/Utils/SysUtil.hpp"

namespace tovemarsh {

namespace {

// Used for log lines only; tells a missing target from one that merely has no name.
std::string describe(const rt::DisplayObject* target) {
    if (!target) return "null";
    return target->name.empty() ? std::string("[object]") : target->name;
}

} // namespace

// ---- Construction ---------------------------------------------------------

AdManager::AdManager(const std::string& lang, bool enableDebugLog, std::shared_ptr<quillkit::IFLogger> sink)
    : SystemBaseClass(CLASS_NAME, enableDebugLog, std::move(sink))
    , lang_(lang)
    , pollSource_(std::make_shared<rt::Sprite>()) {
    // All three times start now, so the getLast...Sec() methods count from construction until the
    // first reset or watched video.
    lastCMTime = nowSec();
    lastInterVideoAdTime = lastRewardedVideoAdTime = nowMs();
    // The adapter's construction sends the ad-unit request.
    maxAd_ = std::make_shared<AppLovinMax>(*this, enableDebugLog, logger);
    // Stands until a placeholder is given; placeRectangle() leaves these values alone when it gets
    // no target.
    mrecWidth = interAdMRecWidth = 0;
    mrecCenterPoint = interAdMRecCenterPoint = rt::Point{0, 0};
    checkSinsaMode();
    if (main) setVideoLoading(quillkit::DefaultVideoLoading::create(main->library(), lang_));
}

AdManager::~AdManager() {
    // The timer and the frame handler both capture this, so they are ended before anything else is
    // taken down.
    stopWaiting();
    if (main && videoLoadingPop && videoLoadingPop->parent() == main) main->removeChild(videoLoadingPop);
    if (main && interAdMC_ && interAdMC_->parent() == main) main->removeChild(interAdMC_);
}

// The times of the last videos are only ever compared with each other, so
// they are taken on the runtime's steady millisecond clock.
double AdManager::nowMs() const {
    const rt::Clock* clock = main ? main->player().ports().clock : nullptr;
    // Without a game or a clock the time is 0. Elapsed times taken under that condition are then 0
    // as well, not an error.
    return clock ? clock->nowMs() : 0;
}

std::int64_t AdManager::nowSec() const {
    const rt::Clock* clock = main ? main->player().ports().clock : nullptr;
    return clock ? clock->unixTime() : 0;
}

void AdManager::setup(const std::optional<std::string>& idfa, bool canRequestAds) {
    logDebug("setup() @ IDFA: " + idfa.value_or("null") +
             ", CanRequestAds: " + (canRequestAds ? "true" : "false"));
    idfa_ = idfa;
    if (maxAd_) maxAd_->setup(idfa, canRequestAds);
}

void AdManager::onActivate() {
    SystemBaseClass::onActivate();
    if (maxAd_) maxAd_->onActivate();
}

void AdManager::onDeactivate() {
    SystemBaseClass::onDeactivate();
}

void AdManager::reset() {
    // The stored view counters for videos are not touched by this; they have their own reset
    // methods.
    zengamenCnt = 0;
    resetInterAdCondition();
}

// ---- Review check ---------------------------------------------------------

void AdManager::checkSinsaMode() {
    // Away from iOS no request is sent and _isSinsaMode keeps its initial value.
    if (!quillkit::Device::isIos()) {
        logInfo("CheckSinsaMode() @ iOS ではないので審査モード OFF にします。");
        return;
    }
    if (!main) return;
    sinsaApi_ = std::make_unique<ApiHelper>("SinsaCheckApi", true);
    sinsaApi_->setUrl("https://" + main->domain +
                          "/api_v1/get_shinsei.php?app_id=" + std::to_string(main->appID),
                      true, SINSA_TIMEOUT_SEC, SINSA_RETRY_SEC);
    // Set before the request goes out, so that no reply can arrive without a handler.
    sinsaApi_->successHandler = [this](const std::string& reply) { sinsaApiSuccessHandler(reply); };
    sinsaApi_->sendRequest();
}

void AdManager::sinsaApiSuccessHandler(const std::string& reply) {
    const auto at = reply.find(SINSA_KEY);
    if (at == std::string::npos) {
        logWarning("sinsaApiSuccessHandler() @ 受信データが不正です。");
        // A reply without the key counts as ON, so an unexpected answer suppresses ads instead of
        // allowing them.
        _isSinsaMode = true;
    } else {
        std::string rest = reply;
        // Only the first occurrence of the key is cut out, and what is left must equal vNo
        // exactly. With vNo "1.2.0", the key followed by "1.2.0" gives ON, while "1.2.1" or an
        // extra space or line break gives OFF.
        rest.erase(at, std::string(SINSA_KEY).size());
        _isSinsaMode = rest == MainShori::vNo;
    }
    logInfo(std::string("sinsaApiSuccessHandler() @ 審査モードは ") + (_isSinsaMode ? "ON" : "OFF") +
            " です。");
    // The reply comes after construction, when the card may already exist with houchi on, so it is
    // switched off here too. Later show calls test the modes themselves.
    if ((_isSinsaMode || isNoAdMode()) && interAdMC_) interAdMC_->setHouchi(false);
    // One reply is handled per run. The helper is disposed here and kept
    // until the facade goes, since this handler runs inside it.
    if (sinsaApi_) {
        sinsaApi_->successHandler = nullptr;
        sinsaApi_->dispose();
    }
}

// ---- Modes ------------------------------------------------------------------

bool AdManager::isNoAdMode() const {
    // Read from the store at each call, with false for a missing entry, so there is no cached copy
    // to keep in step.
    return toBool(getFromDB(KEY_NO_ADS, SaveValue(false)));
}

void AdManager::enableNoAdsMode() {
    logInfo("enableNoAdsMode() @ 広告非表示モード ON");
    // Stored before the ads are closed, so a show call made from here on is already refused.
    setForDB(KEY_NO_ADS, SaveValue(true), true);
    closeFooter();
    closeRectan();
    // Has to follow closeRectan(), which shows the card's rectangle again if that one is still
    // flagged. With both flags down, this call ends in hideMRec().
    closeInterAdRectan();
}

void AdManager::disableNoAdsMode() {
    logInfo("disableNoAdsMode() @ 広告非表示モード OFF");
    setForDB(KEY_NO_ADS, SaveValue(false), true);
    unHideAllAds();
}

void AdManager::enableAdFailureMode(bool enable) {
    // Set before the ads are closed and shown again, because showFooter() and showRectan() test it
    // and return early while it is true.
    _isAdFailureMode = enable;
    if (_isShownFooter) {
        closeFooter();
        showFooter();
    }
    if (_isShownMRec) {
        closeRectan();
        showRectan();
    }
}

void AdManager::enableDebugMode(bool enable) {
    if (maxAd_) maxAd_->setCreativeDebuggerEnabled(enable);
}

void AdManager::showVideoAdDebugger() {
    if (maxAd_) maxAd_->showDebugger();
}

// ---- Adapter calls ------------------------------------------------------

void AdManager::showBanner() {
    if (maxAd_) maxAd_->showBanner();
}

void AdManager::hideBanner() {
    if (maxAd_) maxAd_->hideBanner();
}

// The adapter takes the centre as whole numbers, cut toward zero.
void AdManager::showMRecAt(rt::Point center, double width) {
    if (maxAd_)
        maxAd_->showMRec(width, static_cast<std::int32_t>(std::trunc(center.x)),
                         static_cast<std::int32_t>(std::trunc(center.y)));
}

void AdManager::hideMRec() {
    if (maxAd_) maxAd_->hideMRec();
}

bool AdManager::isReadyFooter() const {
    // Failure mode makes the banner and the rectangle report not ready. The two video checks below
    // leave it out, and the play methods test it themselves.
    return maxAd_ && maxAd_->isReadyBanner() && !_isAdFailureMode;
}

bool AdManager::isReadyRectan() const {
    return maxAd_ && maxAd_->isReadyMRec() && !_isAdFailureMode;
}

bool AdManager::isReadyInterstitial() {
    return maxAd_ && maxAd_->isReadyInterstitial();
}

bool AdManager::isReadyRewardedAd() {
    return maxAd_ && maxAd_->isReadyRewardedAd();
}

bool AdManager::isPlayingVideoAd() const {
    return maxAd_ && maxAd_->isPlayingVideoAd();
}

void AdManager::setInterstitialLoadCallback(LoadCallback callback) {
    if (maxAd_) maxAd_->setInterstitialLoadedCallback(std::move(callback));
}

void AdManager::setRewardedAdLoadCallback(LoadCallback callback) {
    if (maxAd_) maxAd_->setRewardedAdLoadedCallback(std::move(callback));
}

// ---- Banner -----------------------------------------------------------------

void AdManager::showFooter() {
    logDebug("showFooter()");
    if (_isSinsaMode || isNoAdMode() || _isAdFailureMode) return;
    // Records the wish even when the card is covering the screen and the banner is skipped below,
    // so that a later unHideAllAds() brings the banner up. In the refused cases above the flag
    // stays as it was.
    _isShownFooter = true;
    if (isShownInterAdMC()) {
        logDebug("showFooter() @ 静止インステ表示中なので表示スキップ。");
        return;
    }
    showBanner();
}

void AdManager::closeFooter() {
    logDebug("closeFooter()");
    _isShownFooter = false;
    hideBanner();
}

// ---- Rectangle --------------------------------------------------------------

// The centre of a placeholder in stage units (its origin moved by half its
// size as its parent sees it) and its width.
void AdManager::placeRectangle(const rt::DisplayObject* targetObj, rt::Point& center, double& width) const {
    // Without a target the former centre and width stay in force, so a show call with no
    // placeholder reuses the last position.
    if (!targetObj) return;
    const rt::Point origin = targetObj->localToGlobal(rt::Point{0, 0});
    // A placeholder of 600 x 500 whose origin lies at (20, 300) on the stage gives the centre
    // (320, 550) and the width 600.
    center = rt::Point{origin.x + targetObj->width() / 2, origin.y + targetObj->height() / 2};
    width = targetObj->width();
}

void AdManager::showRectan(const rt::DisplayObject* targetObj) {
    logDebug("showRectan() @ targetObj: " + describe(targetObj));
    if (_isSinsaMode || isNoAdMode() || _isAdFailureMode) return;
    placeRectangle(targetObj, mrecCenterPoint, mrecWidth);
    _isShownMRec = true;
    // Moves the one shared rectangle here even if the card was using it; the latest show call
    // wins.
    showMRecAt(mrecCenterPoint, mrecWidth);
}

void AdManager::closeRectan() {
    logDebug("closeRectan()");
    _isShownMRec = false;
    // The rectangle is shared, so closing the game's use hands it back to the card when that still
    // wants it. Hiding it outright would take it from the card. closeInterAdRectan() does the same
    // in the other direction.
    if (isShownInterAdMRec)
        showMRecAt(interAdMRecCenterPoint, interAdMRecWidth);
    else
        hideMRec();
}

void AdManager::showInterAdRectan(const rt::DisplayObject* targetObj) {
    logDebug("showInterAdRectan() @ targetObj: " + describe(targetObj));
    if (_isSinsaMode || isNoAdMode() || _isAdFailureMode) return;
    placeRectangle(targetObj, interAdMRecCenterPoint, interAdMRecWidth);
    // While this flag is up, unHideAllAds() restores this rectangle alone.
    isShownInterAdMRec = true;
    showMRecAt(interAdMRecCenterPoint, interAdMRecWidth);
}

void AdManager::closeInterAdRectan() {
    logDebug("closeInterAdRectan()");
    isShownInterAdMRec = false;
    if (_isShownMRec)
        showMRecAt(mrecCenterPoint, mrecWidth);
    else
        hideMRec();
}

// ---- Still card -------------------------------------------------------------

void AdManager::useInterAdMC(InterAdCallback startCallback, InterAdCallback endCallback) {
    logDebug("useInterAdMC()");
    if (!main) return;
    // The card is built once and kept, while the callbacks are replaced at every call. Without
    // this call showInterAdMC() returns false and the houchi and chudan fukki setters do nothing.
    if (!interAdMC_) interAdMC_ = InterAdMC::create(main->library());
    interAdStartCallback_ = std::move(startCallback);
    interAdEndCallback_ = std::move(endCallback);
}

bool AdManager::isShownInterAdMC() const {
    return interAdMC_ && interAdMC_->isShown();
}

bool AdManager::showInterAdMC(const std::string& interAdType) {
    logDebug("showInterAdMC() @ interAdType: " + interAdType);
    // False tells the caller that no card was shown and that it must go on without one. Ad failure
    // mode is not among the reasons.
    if (!isEnableInterAd || !interAdMC_ || _isSinsaMode || isNoAdMode()) return false;
    interAdMC_->show(interAdType);
    return true;
}

void AdManager::closeInterAdMC() {
    if (interAdMC_ && interAdMC_->isShown()) interAdMC_->close();
}

void AdManager::keepTopInterAdMC() {
    if (interAdMC_) interAdMC_->keepTop();
}

void AdManager::setHouchiOn(bool on, int sec) {
    if (interAdMC_) interAdMC_->setHouchi(on, sec);
}

bool AdManager::getHouchiOn() const {
    return interAdMC_ && interAdMC_->isEnabledHouchi();
}

void AdManager::setChudanFukkiOn(bool on) {
    if (interAdMC_) interAdMC_->setChudanFukki(on);
}

bool AdManager::getChudanFukkiOn() const {
    return interAdMC_ && interAdMC_->isEnabledChudanFukki();
}

void AdManager::callInterAdStartCallback(bool isVideoAd, const std::string& interAdType) {
    logDebug(std::string("callInterAdStartCallback @ isVideoAd:") + (isVideoAd ? "true" : "false") +
             ", interAdType:" + interAdType);
    // Kept for callInterAdEndCallback(), which takes no arguments and reports the kind noted here.
    interAdIsVideo = isVideoAd;
    interAdType_ = interAdType;
    if (interAdStartCallback_) interAdStartCallback_(isVideoAd, interAdType);
}

void AdManager::callInterAdEndCallback() {
    const std::string kind = interAdType_.value_or("null");
    logDebug(std::string("callInterAdEndCallback @ isVideoAd:") + (interAdIsVideo ? "true" : "false") +
             ", interAdType:" + kind);
    if (interAdEndCallback_) interAdEndCallback_(interAdIsVideo, kind);
    // Cleared only after the callback has run. An end without a noted start reports the type as
    // "null".
    interAdType_.reset();
}

void AdManager::resetInterAdCondition() {
    logInfo("resetInterAdCondition() @ インステ条件をリセットしました。");
    sceneChangeCount = 0;
    lastCMTime = nowSec();
    if (interAdMC_) interAdMC_->resetHouchiTime();
}

int AdManager::getLastInterSec() const {
    // Whole seconds since lastCMTime, which resetInterAdCondition() moves to the present.
    return static_cast<int>(nowSec() - lastCMTime);
}

int AdManager::getLastInterVideoSec() const {
    // Cut to whole seconds: 2999 ms gives 2.
    return static_cast<int>(std::trunc((nowMs() - lastInterVideoAdTime) / 1000));
}

int AdManager::getLastRewardVideoSec() const {
    return static_cast<int>(std::trunc((nowMs() - lastRewardedVideoAdTime) / 1000));
}

// ---- Own-company ads ----------------------------------------------------------

void AdManager::useJishaZengamen(double haikeiAlpha) {
    logDebug("useJishaZengamen() @ 背景透明度: " + std::to_string(haikeiAlpha));
    isUseJishaZengamen = true;
    jishaZengamenHaikeiAlpha = haikeiAlpha;
    // An ad that already exists only takes the new alpha; its page and state are left alone.
    if (jishaZengamen_)
        jishaZengamen_->set_alpha(haikeiAlpha);
    else
        buildJishaZengamen();
}

void AdManager::buildJishaZengamen() {
    if (!main) return;
    jishaZengamen_ = Zengamen::create(*main, main->domain, main->appID, MainShori::vNo, lang_);
    jishaZengamen_->set_alpha(jishaZengamenHaikeiAlpha);
    // The callback captures this, and through it the end of the ad leads to unHideAllAds().
    jishaZengamen_->setStopCallback([this](int flg) { jishaZengamenClosedCallback(flg); });
}

bool AdManager::isShownJishaZengamen() const {
    return jishaZengamen_ && jishaZengamen_->isStart();
}

void AdManager::showJishaZengamen() {
    logDebug("showJishaZengamen()");
    if (!isUseJishaZengamen) {
        logDebug("showJishaZengamen() @ 自社全画面は有効化されていません。");
        return;
    }
    // Needed after each closeJishaZengamen(), which drops the object. The stored alpha is applied
    // again during building.
    if (!jishaZengamen_) buildJishaZengamen();
    closeInterAdMC();
    closeJishaWall();
    // Must come after the two closes: the wall's stop callback calls unHideAllAds(), which would
    // put the banner or rectangle back over the new ad.
    hideAllAds();
    // Counts show calls that pass the check above, until reset() sets it back to 0.
    ++zengamenCnt;
    if (jishaZengamen_) jishaZengamen_->_start();
}

void AdManager::closeJishaZengamen() {
    logDebug("closeJishaZengamen()");
    if (!jishaZengamen_) {
        logDebug("closeJishaZengamen() @ 自社全画面は作成されていません。");
        return;
    }
    // Dropped here: its view is released with it, and the next show builds
    // a new one.
    auto ad = std::move(jishaZengamen_);
    // The member is already empty here, so if the stop callback asks isShownJishaZengamen() it
    // gets false, and a nested close returns at once. The local pointer keeps the ad alive until
    // the method ends.
    if (ad->isStart()) ad->call_zengamen_stop(0);
    if (auto* p = ad->parent()) p->removeChild(ad);
}

void AdManager::jishaZengamenClosedCallback(int flg) {
    logDebug("jishaZengamenClosedCallback() @ flg: " + std::to_string(flg));
    unHideAllAds();
}

void AdManager::useJishaWall(std::shared_ptr<rt::BitmapData> haikei,
                             std::shared_ptr<rt::BitmapData> closeButton,
                             std::shared_ptr<rt::BitmapData> title) {
    logDebug("useJishaWall()");
    // Only stores the pictures; the wall is built by showJishaWall(). A wall that already exists
    // keeps the pictures it was built with until it is closed.
    isUseJishaWall = true;
    jishaWallHaikei_ = std::move(haikei);
    jishaWallCloseButton_ = std::move(closeButton);
    jishaWallTitle_ = std::move(title);
}

bool AdManager::isShownJishaWall() const {
    return jishaWall_ && jishaWall_->isStart();
}

void AdManager::showJishaWall() {
    logDebug("showJishaWall()");
    if (!isUseJishaWall) {
        logDebug("showJishaWall() @ 自社ウォールは作成されていません。");
        return;
    }
    if (!jishaWall_ && main) {
        jishaWall_ = Appjisha::create(*main, main->domain, main->appID, MainShori::vNo, 1, jishaWallHaikei_,
                                      jishaWallCloseButton_, jishaWallTitle_, lang_);
        jishaWall_->setStopCallback([this](int flg) { jishaWallClosedCallback(flg); });
    }
    closeInterAdMC();
    closeJishaZengamen();
    // As in showJishaZengamen(), hiding comes last, because closing the other screen can restore
    // the ads.
    hideAllAds();
    if (jishaWall_) jishaWall_->_start();
}

void AdManager::closeJishaWall() {
    logDebug("closeJishaWall()");
    if (!jishaWall_) {
        logDebug("closeJishaWall() @ 自社ウォールは作成されていません。");
        return;
    }
    // Emptied before stopping, for the same reason as in closeJishaZengamen().
    auto wall = std::move(jishaWall_);
    if (wall->isStart()) wall->call_stop(0);
    if (auto* p = wall->parent()) p->removeChild(wall);
}

void AdManager::jishaWallClosedCallback(int flg) {
    // flg is only logged; the ads are restored whatever its value.
    logDebug("jishaWallClosedCallback() @ flg: " + std::to_string(flg));
    unHideAllAds();
}

// ---- All ads ------------------------------------------------------------------

void AdManager::hideAllAds() {
    logDebug("hideAllAds() @ すべての広告を非表示にします。");
    // The shown flags are left as they are, which is what lets unHideAllAds() know what to
    // restore. The close methods, by contrast, clear them.
    hideBanner();
    hideMRec();
}

void AdManager::unHideAllAds() {
    logDebug("unHideAllAds() @ すべての広告を再表示します。");
    if (isShownInterAdMRec) {
        logDebug("unHideAllAds() @ 静止インステ用レクタン広告を再表示します。");
        showMRecAt(interAdMRecCenterPoint, interAdMRecWidth);
        // While the card's rectangle is wanted, neither the banner nor the game's rectangle is
        // restored: the rectangle is shared, and the banner is held back with it.
        return;
    }
    if (_isShownFooter) {
        logDebug("unHideAllAds() @ フッター広告を再表示します。");
        showBanner();
    }
    if (_isShownMRec) {
        logDebug("unHideAllAds() @ レクタン広告を再表示します。");
        showMRecAt(mrecCenterPoint, mrecWidth);
    }
}

void AdManager::closeAllAdsAndJisha() {
    logDebug("closeAllAdsAndJisha() @ すべての広告を閉じます。");
    // The own-company screens go first, since their stop callbacks can show the banner and
    // rectangle again; the closes further down then take those away.
    closeJishaZengamen();
    closeJishaWall();
    closeInterAdMC();
    closeFooter();
    closeRectan();
}

// ---- Video ads ----------------------------------------------------------------

void AdManager::setVideoLoading(std::shared_ptr<quillkit::BaseVideoLoading> videoLoading) {
    // The old pop is taken off before the pointer is replaced; afterwards nothing here could reach
    // it. A null argument is accepted and means waiting without a pop.
    if (main && videoLoadingPop && videoLoadingPop->parent() == main) main->removeChild(videoLoadingPop);
    videoLoadingPop = std::move(videoLoading);
    if (main && videoLoadingPop) main->addChild(videoLoadingPop);
}

void AdManager::preVideoSteps() {
    logInfo("-------------------- VIDEO AD START --------------------");
    closeJishaZengamen();
    closeJishaWall();
    closeInterAdMC();
    // Comes after the closes, so the screens and the card are gone before the game is deactivated.
    // Runs when the adapter reports that a video is about to play, not when one is requested.
    if (MainShori* shori = MainShori::instance()) shori->deactivate();
}

void AdManager::postVideoSteps() {
    logInfo("-------------------- VIDEO AD END --------------------");
    // Also reached when a request ends without playing, as in skip or failure mode, so activate()
    // can come without a deactivate() before it.
    if (MainShori* shori = MainShori::instance()) shori->activate();
}

void AdManager::willPlayInterstitialCallback() {
    preVideoSteps();
}

void AdManager::willPlayRewardedAdCallback() {
    preVideoSteps();
}

void AdManager::tapVideoAdCallback() {
    logInfo("-------------------- VIDEO AD TAP --------------------");
}

void AdManager::playInterstitial(const std::string& eventName, VideoCallback videoFinishedCallback,
                                 const std::string& interAdType) {
    logInfo("playInterstitial() @ インステ再生開始。Event:" + eventName);
    eventName_ = eventName;
    videoFinishedCallback_ = std::move(videoFinishedCallback);
    if (_isVideoAdSkipMode) {
        // Skip mode takes the same path as a watched ad: the time is noted, the counter goes up,
        // the event is sent and the callback gets FINISHED.
        finishedInterstitialCallback(VideoAdResult::FINISHED);
        return;
    }
    // An interstitial is never waited for; if none is ready the caller gets FAILED at once.
    // playRewardedAd() waits instead.
    if (!isReadyInterstitial() || _isAdFailureMode) {
        finishedInterstitialCallback(VideoAdResult::FAILED);
        return;
    }
    // Reached only when an ad is really going to play, so skipped and failed requests do not raise
    // the start callback.
    callInterAdStartCallback(true, interAdType);
    maxAd_->playInterstitial();
}

void AdManager::finishedInterstitialCallback(const std::string& result) {
    logInfo("finishedInterstitialCallback() @ インステ終了。Result: " + result);
    // A canceled interstitial counts as watched, unlike a canceled rewarded ad.
    const bool watched = result == VideoAdResult::FINISHED || result == VideoAdResult::CANCELED;
    if (watched) {
        lastInterVideoAdTime = nowMs();
        countUp(KEY_IS_COUNT);
    }
    postVideoSteps();
    // An event name of "stage3" is sent as "IS-stage3". Other results send nothing.
    if (watched && eventName_) sendEvent("IS-" + *eventName_);
    eventName_.reset();
    // The member is emptied before the call, and eventName_ before that, so the callback may
    // request the next video at once. Clearing them afterwards would wipe that new request.
    if (auto callback = std::exchange(videoFinishedCallback_, nullptr)) callback(result);
}

void AdManager::playRewardedAd(const std::string& eventName, VideoCallback videoFinishedCallback) {
    logInfo("playRewardedAd() @ リワード再生開始。Event:" + eventName);
    eventName_ = eventName;
    videoFinishedCallback_ = std::move(videoFinishedCallback);
    if (_isVideoAdSkipMode) {
        finishedRewardedAdCallback(VideoAdResult::FINISHED);
        return;
    }
    if (_isAdFailureMode) {
        finishedRewardedAdCallback(VideoAdResult::FAILED);
        return;
    }
    // The check order matters: skip and failure mode answer at once, and only a missing ad leads
    // to waiting. The wait ends in one of three ways: the ad becomes ready, the user cancels, or
    // the timer runs out.
    if (!isReadyRewardedAd()) {
        if (videoLoadingPop) videoLoadingPop->show();
        loadingTimeoutTimer_.reset();
        // Without main there is no timer, so only readiness or a cancel ends the wait.
        if (main)
            loadingTimeoutTimer_ =
                main->player().callLater(LOADING_TIMEOUT_MS, [this] { onLoadingTimeout(); });
        pollSub_ = pollSource_->on(rt::EventType::EnterFrame, [this](rt::Event&) { onCheckLoadedVideo(); });
        return;
    }
    maxAd_->playRewardedAd();
}

void AdManager::stopWaiting() {
    // Polling and timer are dropped together, so that whichever ends the wait first leaves the
    // other unable to answer the same request again. Harmless to call when nothing is waiting.
    pollSub_.reset();
    loadingTimeoutTimer_.reset();
}

void AdManager::onCheckLoadedVideo() {
    // Tested before readiness, so a cancel wins even if the ad becomes ready in the same frame.
    if (videoLoadingPop && videoLoadingPop->isCancel()) {
        logDebug("onCheckLoadedVideo() @ ユーザーによってキャンセルされた。");
        videoLoadingPop->close();
        stopWaiting();
        // Goes straight to the caller and past finishedRewardedAdCallback(): no video started, so
        // there is nothing to count and no game to reactivate.
        if (auto callback = std::exchange(videoFinishedCallback_, nullptr)) callback(VideoAdResult::CANCELED);
        return;
    }
    if (!isReadyRewardedAd()) return;
    // Polling must end before playback is asked for, or the next frame could ask a second time,
    // and the timer could report TIMEOUT during the video.
    stopWaiting();
    if (videoLoadingPop) videoLoadingPop->close();
    maxAd_->playRewardedAd();
}

void AdManager::onLoadingTimeout() {
    if (videoLoadingPop) videoLoadingPop->close();
    stopWaiting();
    // As with a cancel, nothing is counted and no event is sent. The caller gets TIMEOUT, which it
    // can tell from FAILED.
    if (auto callback = std::exchange(videoFinishedCallback_, nullptr)) callback(VideoAdResult::TIMEOUT);
}

void AdManager::finishedRewardedAdCallback(const std::string& result) {
    logInfo("finishedRewardedAdCallback() @ リワード終了。Result: " + result);
    // Only a video seen to its end moves the time and the counter and sends the "RV-" event. The
    // caller is still told the result in every other case.
    const bool watched = result == VideoAdResult::FINISHED;
    if (watched) {
        lastRewardedVideoAdTime = nowMs();
        countUp(KEY_RV_COUNT);
    }
    postVideoSteps();
    if (watched && eventName_) sendEvent("RV-" + *eventName_);
    eventName_.reset();
    if (auto callback = std::exchange(videoFinishedCallback_, nullptr)) callback(result);
}

void AdManager::sendEvent(const std::string& eventTag) {
    // The analytics queue, through the services the lifecycle service connects.
    SysUtil::sendEvent(eventTag);
}

// ---- View counters ------------------------------------------------------------

void AdManager::countUp(const char* key) {
    // A key with no entry yet reads as 0, so the first view stores 1.
    setForDB(key, SaveValue(static_cast<std::int64_t>(toInt(getFromDB(key, SaveValue(0))) + 1)));
}

int AdManager::getInterstitialViewsCount() const {
    // Read from the store at each call, so the value is current right after countUp() and 0 before
    // the first view.
    return static_cast<int>(toInt(getFromDB(KEY_IS_COUNT, SaveValue(0))));
}

int AdManager::getRewardedAdViewsCount() const {
    return static_cast<int>(toInt(getFromDB(KEY_RV_COUNT, SaveValue(0))));
}

void AdManager::resetInterstitialViewsCount() {
    setForDB(KEY_IS_COUNT, SaveValue(0));
}

void AdManager::resetRewardedAdViewsCount() {
    setForDB(KEY_RV_COUNT, SaveValue(0));
}

} // namespace tovemarsh
