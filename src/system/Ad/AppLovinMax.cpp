/*
 * Runs the adapter from the identifier request to the loaded videos. The constructor sends the
 * request; its reply and the setters for identifier and consent each end in initSDK(), which goes
 * on only when all conditions hold, so they may come in any order. initSDK() hooks up the status
 * events before it starts the SDK, and didInitializeSdk() then starts the first loads. Each load
 * is answered through didLoad() or didFailToLoad(), which lead to onLoaded(); a failure arms a
 * timer that comes back to load(). The two Loader records hold this cycle's state, and
 * playingVideoAdType_ keeps a kind from loading while it plays.
 */
#include "system/Ad/AppLovinMax.hpp"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "Main.hpp"
#include "max/Max.hpp"
#include "quillkit/utility/Device.hpp"
#include "runtime/player.hpp"
#include "system/Ad/AdType.hpp"
#include "system/AdManager.hpp"
#include "system/Hosts.hpp"
#include "system/MainShori.hpp"
#include "system/MyFirebase.hpp"
#include "system/Utils/ApiHelper.hpp"

namespace tovemarsh {

namespace {

// The log texts and the video kind of each of the two loaded ads.
struct KindTexts {
    const char* load;
    // Logged when load() refuses because a video of the same kind is playing.
    const char* playing;
    const char* onLoaded;
    const char* retry;
    const char* retryWhat;
    const char* fromTimer;
    const char* resume;
    // load() compares this with playingVideoAdType_, so it must be the very text that the play
    // method of the kind stores there.
    const char* videoType;
};

// Filled by position: the order must follow the fields of KindTexts. All are plain texts, so two
// swapped entries would still compile.
constexpr KindTexts kInterstitialTexts{
    "loadInterstitial",
    "インステ動画の再生中にロードはできないのでスキップ",
    "onInterstitialLoaded",
    "retryLoadInterstitial",
    "インタースティシャルの読み込み再試行",
    "loadInterstitialFromRetryTimer",
    "インタースティシャルの読み込み再開",
    AdType::INTERSTITIAL_VIDEO,
};

constexpr KindTexts kRewardedTexts{
    "loadRewardedAd",           "リワード動画の再生中にロードはできないのでスキップ",
    "onRewardedAdLoaded",       "retryLoadRewardedAd",
    "リワードの読み込み再試行", "loadRewardedAdFromRetryTimer",
    "リワードの読み込み再開",   AdType::REWORDED_VIDEO,
};

std::string boolText(bool b) {
    return b ? "true" : "false";
}

// The reply of the identifier request as name=value pairs; none when a
// piece is not such a pair. Empty pieces (a leading "&") are skipped.
std::optional<std::vector<std::pair<std::string, std::string>>> decodeReply(const std::string& reply) {
    // For example "&max_in_and=abc&chd=1" gives the pairs (max_in_and, abc) and (chd, 1); the
    // piece before the first "&" is empty.
    std::vector<std::pair<std::string, std::string>> pairs;
    std::size_t start = 0;
    while (start <= reply.size()) {
        std::size_t end = reply.find('&', start);
        if (end == std::string::npos) end = reply.size();
        const std::string_view piece = std::string_view(reply).substr(start, end - start);
        if (!piece.empty()) {
            const std::size_t eq = piece.find('=');
            // One piece without "=" rejects the whole reply, so the caller never works with half
            // of the units.
            if (eq == std::string_view::npos) return std::nullopt;
            // Split first and decoded after, so an encoded "&" or "=" inside a value does not cut
            // it. Only the first "=" separates: "a=b=c" gives the value "b=c".
            pairs.emplace_back(rt::urlDecode(piece.substr(0, eq)), rt::urlDecode(piece.substr(eq + 1)));
        }
        start = end + 1;
    }
    return pairs;
}

// The first value of `name`; none when it is missing or empty.
std::optional<std::string> unitOf(const std::vector<std::pair<std::string, std::string>>& pairs,
                                  const std::string& name) {
    // The first match decides even when it is empty; a later duplicate of the name is not looked
    // at.
    for (const auto& [n, v] : pairs)
        if (n == name) return v.empty() ? std::nullopt : std::optional<std::string>(v);
    return std::nullopt;
}

} // namespace

// Sends the identifier request at once. On an unsupported platform it returns before the timers
// and the helper exist, which is why the other methods test these pointers before use.
AppLovinMax::AppLovinMax(IFAppLovinMaxOwner& adManager, bool enableDebug,
                         std::shared_ptr<quillkit::IFLogger> sink)
    : SystemBaseClass(CLASS_NAME, enableDebug, std::move(sink))
    , adManager_(adManager) {
    logInfo(std::string("AppLovinMax() @ VERSION: ") + VERSION +
            ", Max extension: " + Max::extensionVersion());
    if (!quillkit::Device::isIos() && !quillkit::Device::isAndroid() && !quillkit::Device::isWindows()) {
        isSupportedPlatform = false;
        logInfo("この端末はサポートされていません。");
        return;
    }
    // Without a player there are no retry timers: retryLoad() then counts the failure but
    // schedules nothing.
    if (rt::Player* p = player()) {
        for (Kind kind : {Kind::Interstitial, Kind::Rewarded}) {
            Loader& l = loader(kind);
            // The delay given here is only a start value; retryLoad() writes the real one before
            // each start.
            l.retryTimer = std::make_unique<rt::Timer>(*p, 0, 1);
            // The handler holds a bare `this`, so dispose() has to release the hook before the
            // adapter goes away.
            l.retryHook = l.retryTimer->on(rt::EventType::Timer,
                                           [this, kind](rt::Event&) { loadFromRetryTimer(kind); });
        }
    }
    apiHelper_ = std::make_unique<ApiHelper>(API_NAME, enableDebug);
    const std::string domain = main ? main->domain : std::string(hosts::kApiHost);
    const int appID = main ? main->appID : 0;
    apiHelper_->setUrl("https://" + domain + API_PATH + std::to_string(appID), true, API_TIMEOUT_SEC,
                       API_RETRY_DELAY_SEC);
    // Set before the request is sent, so that no reply can arrive without a handler.
    apiHelper_->successHandler = [this](const std::string& reply) { apiSuccessHandler(reply); };
    apiHelper_->sendRequest();
}

// Covers an owner that never called dispose(); after an earlier call the isDisposed test there
// ends this one early.
AppLovinMax::~AppLovinMax() {
    dispose();
}

rt::Player* AppLovinMax::player() const {
    return main ? &main->player() : rt::currentPlayer();
}

double AppLovinMax::nowMs() const {
    rt::Player* p = player();
    return p ? p->timeMs() : 0;
}

// Without a Main object the app counts as running, so retries are not suspended.
bool AppLovinMax::paused() const {
    return main && main->chudanFlg == 1;
}

AppLovinMax::Loader& AppLovinMax::loader(Kind kind) {
    return kind == Kind::Interstitial ? interstitial_ : reward_;
}

// Callers dereference extension_ and the unit right after a true result. The wrapper alone is not
// enough: it exists from initSDK() on, while isInitializedSDK_ is set only when the SDK reports
// its start.
bool AppLovinMax::checkReady(const std::optional<std::string>& adUnitId) const {
    return extension_ && isInitializedSDK_ && adUnitId.has_value();
}

// ---- the ad-unit identifiers ----

void AppLovinMax::apiSuccessHandler(const std::string& reply) {
    logDebug("apiSuccessHandler() @ 取得データ => " + reply);
    // Taken as a final answer, not as an error: no retry follows, isCompletedApi_ stays false and
    // the SDK is not started.
    if (reply.empty() || reply == "&chd=0") {
        logWarning("apiSuccessHandler() @ 取得データが空のため終了。");
        return;
    }
    const auto pairs = decodeReply(reply);
    if (!pairs) {
        logError("apiSuccessHandler() @ 受信データが不正。リトライします。");
        logError("Error: name=value の組ではない受信データ: " + reply.substr(0, 200));
        if (apiHelper_) apiHelper_->retryRequest();
        return;
    }
    // Every platform but iOS reads the "and" names, Windows included. On iOS the rewarded unit
    // comes from "max_re_ios", elsewhere from "max_re_and".
    std::string suffix = "and";
    if (quillkit::Device::isIos()) {
        logDebug("apiSuccessHandler() @ 端末タイプ => iOS");
        suffix = "ios";
    } else {
        logDebug("apiSuccessHandler() @ 端末タイプ => Android, その他");
    }
    adUnitIdRV_ = unitOf(*pairs, "max_re_" + suffix);
    adUnitIdIS_ = unitOf(*pairs, "max_in_" + suffix);
    adUnitIdBN_ = unitOf(*pairs, "max_ban_" + suffix);
    adUnitIdMR_ = unitOf(*pairs, "max_rec_" + suffix);
    // One unit is enough to go on. The missing ones stay without a value, and checkReady() turns
    // down their ads one by one.
    if (!adUnitIdRV_ && !adUnitIdIS_ && !adUnitIdBN_ && !adUnitIdMR_) {
        logWarning("apiSuccessHandler() @ AdUnitId が一つも含まれていないため終了。");
        return;
    }
    // Must come before initSDK(), which stops while this flag is false.
    isCompletedApi_ = true;
    initSDK();
    // The helper stays referenced; the adapter's activate and deactivate
    // only mark it.
    if (apiHelper_) apiHelper_->dispose();
}

// ---- the SDK start ----

void AppLovinMax::setup(const std::optional<std::string>& idfa, bool canRequestAds) {
    idfa_ = idfa;
    canRequestAds_ = canRequestAds;
    initSDK();
}

void AppLovinMax::setIDFA(const std::optional<std::string>& idfa) {
    idfa_ = idfa;
    initSDK();
}

void AppLovinMax::setCanRequestAds(bool canRequestAds) {
    canRequestAds_ = canRequestAds;
    initSDK();
}

// Called whenever one of the conditions may have changed; the call that finds the last one met
// starts the SDK. Calls during or after the start do nothing, while a failed start clears its
// traces so that a later call can try again.
void AppLovinMax::initSDK() {
    if (isInitializedSDK_ || isInitializingSDK_) {
        logInfo("initSDK() @ スキップ: 初期化中または初期化済み (isInitializedSDK: " +
                boolText(isInitializedSDK_) + ", isInitializingSDK: " + boolText(isInitializingSDK_) + ")");
        return;
    }
    if (!isSupportedPlatform) {
        logInfo("initSDK() @ スキップ: この端末はサポートされていません。");
        return;
    }
    // Tests whether a value was handed over at all, not what its text says.
    if (!idfa_) {
        logInfo("initSDK() @ スキップ: IDFA を取得できていない。");
        return;
    }
    if (!isCompletedApi_) {
        logInfo("initSDK() @ スキップ: サーバーから AdUnitId を取得できていない。");
        return;
    }
    if (!canRequestAds_) {
        logInfo("initSDK() @ スキップ: 広告リクエストが許可されていない。");
        return;
    }
    logInfo("initSDK() @ SDK 初期化開始。IDFA: " + *idfa_ + ", AdUnitId IS: " + adUnitIdIS_.value_or("null") +
            ", RV: " + adUnitIdRV_.value_or("null") + ", BN: " + adUnitIdBN_.value_or("null") +
            ", MR: " + adUnitIdMR_.value_or("null"));
    try {
        // Set before the SDK is called: should it report its start inside initializeSdk(),
        // didInitializeSdk() clears the flag, and setting it afterwards would leave it on for
        // good.
        isInitializingSDK_ = true;
        rt::Player* p = player();
        // Thrown so that the catch below does the cleanup for this case too.
        if (!p) throw std::runtime_error("プレーヤーがありません。");
        std::shared_ptr<Max> max = Max::service();
        max->setup(p->stage());
        // Stored only after setup() has returned, so extension_ never holds a wrapper whose setup
        // threw.
        extension_ = std::move(max);
        // Before initializeSdk(), or the event that reports the finished start could be missed.
        listen();
        extension_->setConsentFlowSettings(false, std::string("https://") + hosts::kWebHost + PRIVACY_PATH);
        if (isEnabledDebugLog) extension_->setCreativeDebuggerEnabled(true);
        extension_->initializeSdk(isEnabledDebugLog);
        logInfo("initSDK() @ SDK 初期化開始...");
    } catch (const std::exception& e) {
        // Back to the state before the attempt; with the flag left on, each later initSDK() would
        // be skipped.
        isInitializingSDK_ = false;
        listeners_.clear();
        extension_.reset();
        logError(std::string("initSDK() @ SDK 初期化失敗: ") + e.what());
    }
}

// Ties each event code to its handler method. The subscriptions are kept in listeners_, which is
// cleared first so that a second start does not handle events twice.
void AppLovinMax::listen() {
    listeners_.clear();
    const std::pair<const char*, void (AppLovinMax::*)(const MaxEvent&)> handlers[] = {
        {MaxEvent::DID_INITIALIZE_SDK, &AppLovinMax::didInitializeSdk},
        {MaxEvent::DID_LOAD, &AppLovinMax::didLoad},
        {MaxEvent::DID_FAIL_TO_LOAD, &AppLovinMax::didFailToLoad},
        {MaxEvent::DID_DISPLAY, &AppLovinMax::didDisplay},
        {MaxEvent::DID_CLICK, &AppLovinMax::didClick},
        {MaxEvent::DID_HIDE, &AppLovinMax::didHide},
        {MaxEvent::DID_FAIL_TO_DISPLAY, &AppLovinMax::didFailToDisplay},
        {MaxEvent::DID_REWARD_USER, &AppLovinMax::didRewardUser},
        {MaxEvent::DID_AD_EXPANDED, &AppLovinMax::didAdExpanded},
        {MaxEvent::DID_AD_COLLAPSED, &AppLovinMax::didAdCollapsed},
        {MaxEvent::DID_PAY_REVENUE, &AppLovinMax::didPayRevenue},
    };
    // The handler is copied into the lambda because the table is local to this method and gone
    // when the events come.
    for (const auto& [code, handler] : handlers)
        listeners_.push_back(extension_->addEventListener(
            code, [this, handler = handler](const MaxEvent& e) { (this->*handler)(e); }));
}

void AppLovinMax::didInitializeSdk(const MaxEvent&) {
    logInfo("didInitializeSdk() @ SDK 初期化完了");
    isInitializingSDK_ = false;
    // Set before the loads below, since checkReady() would refuse them otherwise.
    isInitializedSDK_ = true;
    if (!extension_) return;
    if (adUnitIdIS_) {
        extension_->initInterstitialAd(*adUnitIdIS_);
        loadInterstitial();
    }
    // extension_ is tested again because the load above calls out to the facade and its callback,
    // which may have disposed the adapter.
    if (adUnitIdRV_ && extension_) {
        extension_->initRewardedAd(*adUnitIdRV_);
        loadRewardedAd();
    }
    // Created hidden, and only if the facade wants a footer at this moment. didLoad() shows it
    // once it has loaded and is wanted.
    if (adUnitIdBN_ && extension_ && adManager_.shouldLoadFooter()) {
        extension_->createBanner(*adUnitIdBN_, MaxAdViewPosition::BOTTOM_CENTER);
        extension_->hideBanner(*adUnitIdBN_);
    }
    if (adUnitIdMR_ && extension_ && adManager_.shouldLoadRectan()) {
        extension_->createMRec(*adUnitIdMR_);
        extension_->hideMRec(*adUnitIdMR_);
    }
}

// ---- loading ----

void AppLovinMax::loadInterstitial() {
    load(Kind::Interstitial);
}

void AppLovinMax::loadRewardedAd() {
    load(Kind::Rewarded);
}

// Starts a load only when the ad is wanted, usable, not in stock, not loading, not waiting for a
// retry and not playing. Because of these tests callers may ask as often as they like.
// checkReady() has to stay ahead of the stock test, which dereferences extension_.
void AppLovinMax::load(Kind kind) {
    const bool inter = kind == Kind::Interstitial;
    const KindTexts& t = inter ? kInterstitialTexts : kRewardedTexts;
    const std::string tag = std::string(t.load) + "() @ ";
    Loader& l = loader(kind);
    if (!(inter ? adManager_.shouldLoadInterstitial() : adManager_.shouldLoadRewardedAd())) {
        logDebug(tag + "広告表示が不要なのでスキップ");
        return;
    }
    if (!checkReady(inter ? adUnitIdIS_ : adUnitIdRV_)) {
        logWarning(tag + "利用不可");
        return;
    }
    if (inter ? extension_->isReadyInterstitialAd() : extension_->isReadyRewardedAd()) {
        logDebug(tag + "既にロード済みのためスキップ");
        return;
    }
    if (l.loading) {
        logDebug(tag + "既にロード中のためスキップ");
        return;
    }
    // Keeps other callers from cutting the growing wait short: during a wait of 8 s, a call from
    // isReadyInterstitial() ends here.
    if (l.retryTimer && l.retryTimer->running()) {
        logDebug(tag + "リトライ待機中のためスキップ");
        return;
    }
    // Only the same kind blocks: the rewarded video may load while an interstitial plays. With no
    // video playing the comparison is false.
    if (playingVideoAdType_ == t.videoType) {
        logDebug(tag + t.playing);
        return;
    }
    logDebug(tag + "ロード開始");
    // Set before the call: the desktop dummy may answer inside it.
    l.loading = true;
    if (inter)
        extension_->loadInterstitialAd();
    else
        extension_->loadRewardedAd();
}

// Ends a load of either result. The loading flag falls first, so that the retry or the callback
// can lead to a new load.
void AppLovinMax::onLoaded(Kind kind, bool success) {
    const KindTexts& t = kind == Kind::Interstitial ? kInterstitialTexts : kRewardedTexts;
    Loader& l = loader(kind);
    logDebug(std::string(t.onLoaded) + "() @ ロード終了 success: " + boolText(success));
    l.loading = false;
    if (success) {
        // The next failure starts again with the shortest wait.
        l.attempt = 0;
        if (l.retryTimer) l.retryTimer->stop();
    } else {
        retryLoad(kind);
    }
    // Called for failures too, after the retry has been arranged.
    if (!l.callback) return;
    try {
        // Runs a copy, so that the callback may replace or clear itself through the setter while
        // it is running.
        auto callback = l.callback;
        callback(success);
    } catch (const std::exception& e) {
        logError(std::string(t.onLoaded) + "() @ コールバック実行時に例外発生");
        logError(e.what());
    }
}

// Arranges the next try after a failure. While the app is paused it only marks the loader, without
// counting an attempt, and onActivate() loads later.
void AppLovinMax::retryLoad(Kind kind) {
    const KindTexts& t = kind == Kind::Interstitial ? kInterstitialTexts : kRewardedTexts;
    Loader& l = loader(kind);
    if (paused()) {
        logDebug(std::string(t.retry) + "() @ 中断中なのでリトライ中止");
        l.suspended = true;
        return;
    }
    ++l.attempt;
    // In milliseconds: attempts 1, 2, 3 and 4 wait 2000, 4000, 8000 and 16000, and from the fifth
    // on it stays at 16000.
    const double delay = std::pow(2.0, std::min(RETRY_MAX_EXPONENT, l.attempt)) * 1000;
    if (l.retryTimer) {
        l.retryTimer->reset();
        l.retryTimer->delay = delay;
        l.retryTimer->start();
    }
    logInfo(std::string(t.retry) + "() @ " + t.retryWhat + ". (試行回数:" + std::to_string(l.attempt) +
            ", 遅延:" + std::to_string(static_cast<long long>(delay)) + "ミリ秒)");
}

void AppLovinMax::loadFromRetryTimer(Kind kind) {
    const bool inter = kind == Kind::Interstitial;
    const KindTexts& t = inter ? kInterstitialTexts : kRewardedTexts;
    Loader& l = loader(kind);
    // Reset before load(), which refuses while this timer is running.
    if (l.retryTimer) l.retryTimer->reset();
    // An ad that came into stock during the wait makes the retry needless.
    if (extension_ && (inter ? extension_->isReadyInterstitialAd() : extension_->isReadyRewardedAd())) return;
    if (paused()) {
        logDebug(std::string(t.fromTimer) + "() @ 中断中なのでリトライ中止");
        l.suspended = true;
        return;
    }
    load(kind);
}

// The full wait as it was set, not the time that is left of it.
std::optional<double> AppLovinMax::interstitialRetryDelayMs() const {
    const auto& t = interstitial_.retryTimer;
    return t && t->running() ? std::optional<double>(t->delay) : std::nullopt;
}

std::optional<double> AppLovinMax::rewardRetryDelayMs() const {
    const auto& t = reward_.retryTimer;
    return t && t->running() ? std::optional<double>(t->delay) : std::nullopt;
}

void AppLovinMax::setInterstitialLoadedCallback(std::function<void(bool)> callback) {
    interstitial_.callback = std::move(callback);
}

void AppLovinMax::setRewardedAdLoadedCallback(std::function<void(bool)> callback) {
    reward_.callback = std::move(callback);
}

// Not a pure query: with nothing in stock it also starts a load, so a later call may succeed. The
// tests in load() make repeated calls harmless.
bool AppLovinMax::isReadyInterstitial() {
    if (!checkReady(adUnitIdIS_)) {
        logWarning("isReadyInterstitial() @ 利用不可");
        return false;
    }
    if (!extension_->isReadyInterstitialAd()) {
        logWarning("isReadyInterstitial() @ インステ在庫なし");
        loadInterstitial();
        return false;
    }
    logDebug("isReadyInterstitial() @ インステ在庫あり");
    return true;
}

bool AppLovinMax::isReadyRewardedAd() {
    if (!checkReady(adUnitIdRV_)) {
        logWarning("isReadyRewardedAd() @ 利用不可");
        return false;
    }
    if (!extension_->isReadyRewardedAd()) {
        logDebug("isReadyRewardedAd() @ リワード在庫なし");
        loadRewardedAd();
        return false;
    }
    logDebug("isReadyRewardedAd() @ リワード在庫あり");
    return true;
}

// ---- status events of loads ----

bool AppLovinMax::isUnit(const MaxEvent& e, const std::optional<std::string>& unit) const {
    // A unit without a value matches no event.
    return unit && e.adUnitID() == *unit;
}

void AppLovinMax::dumpEvent(const char* tag, const MaxEvent& e) {
    if (!isEnabledDebugLog) return;
    std::string text = std::string(tag) + " @ {\n";
    // Copied into a string so that the comparisons below go by text.
    const std::string code(e.type());
    if (code == MaxEvent::DID_FAIL_TO_DISPLAY || code == MaxEvent::DID_FAIL_TO_LOAD)
        text += "  errorCode: " + e.errorCode() + ",\n  errorMessage: " + e.errorMessage() + ",\n";
    text += "  adUnitID: " + e.adUnitID() + ",\n  adNetwork: " + e.adNetworkName() +
            ",\n  dsp: " + e.dspName() + ",\n  creativeId: " + e.creativeId() +
            ",\n  placement: " + e.placement() + "\n}";
    logDebug(text);
}

// Finds the ad by its unit identifier. The videos go on to onLoaded(); the banner and the
// rectangle are marked as loaded and shown here if the facade is already waiting for them.
void AppLovinMax::didLoad(const MaxEvent& e) {
    dumpEvent("didLoad()", e);
    const std::string network = "(AdNetwork: " + e.adNetworkName() + ")";
    if (isUnit(e, adUnitIdIS_)) {
        logInfo("didLoad() @ インステ動画のロードが完了した。" + network);
        onLoaded(Kind::Interstitial, true);
    } else if (isUnit(e, adUnitIdRV_)) {
        logInfo("didLoad() @ リワード動画のロードが完了した。" + network);
        onLoaded(Kind::Rewarded, true);
    } else if (isUnit(e, adUnitIdBN_)) {
        logDebug("didLoad() @ バナーのロードが完了した。");
        isLoadedBanner_ = true;
        if (extension_ && adManager_.isShownFooter()) extension_->showBanner(*adUnitIdBN_);
    } else if (isUnit(e, adUnitIdMR_)) {
        logDebug("didLoad() @ MRec のロードが完了した。");
        isLoadedMRec_ = true;
        // Uses the placement stored by the last showMRec(), which may have come before the ad was
        // loaded.
        if (extension_ && adManager_.isShownRectan()) placeAndShowMRec();
    }
}

void AppLovinMax::didFailToLoad(const MaxEvent& e) {
    dumpEvent("didFailToLoad()", e);
    const std::string network = "(AdNetwork: " + e.adNetworkName() + ")";
    if (isUnit(e, adUnitIdIS_)) {
        logError("didFailToLoad() @ インステ動画のロードに失敗した。" + network);
        onLoaded(Kind::Interstitial, false);
    } else if (isUnit(e, adUnitIdRV_)) {
        logError("didFailToLoad() @ リワード動画のロードに失敗した。" + network);
        onLoaded(Kind::Rewarded, false);
    } else if (isUnit(e, adUnitIdBN_)) {
        logError("didFailToLoad() @ バナーの読み込みに失敗した。" + network);
        // No retry is armed here for the banner, nor for the rectangle below; the flag just makes
        // isReadyBanner() false.
        isLoadedBanner_ = false;
    } else if (isUnit(e, adUnitIdMR_)) {
        logError("didFailToLoad() @ MRec の読み込みに失敗した。" + network);
        isLoadedMRec_ = false;
    }
}

// ---- activate, deactivate, dispose ----

void AppLovinMax::onActivate() {
    SystemBaseClass::onActivate();
    if (apiHelper_) apiHelper_->onActivate();
    if (interstitial_.suspended) {
        logDebug("onActivate() @ " + std::string(kInterstitialTexts.resume));
        // Cleared before the load: a failure reported inside the call may set it again, and
        // clearing it afterwards would lose that retry.
        interstitial_.suspended = false;
        loadInterstitial();
    }
    if (reward_.suspended) {
        logDebug("onActivate() @ " + std::string(kRewardedTexts.resume));
        reward_.suspended = false;
        loadRewardedAd();
    }
}

void AppLovinMax::onDeactivate() {
    SystemBaseClass::onDeactivate();
    if (apiHelper_) apiHelper_->onDeactivate();
}

// Takes the adapter down from the outside in: the timers and the request first, the ads next, the
// wrapper last.
void AppLovinMax::dispose() {
    logDebug("dispose()");
    if (isDisposed) return;
    // From here on checkReady() refuses, so a late call from outside no longer reaches the
    // wrapper.
    isInitializedSDK_ = false;
    isInitializingSDK_ = false;
    for (Loader* l : {&interstitial_, &reward_}) {
        if (l->retryTimer) l->retryTimer->stop();
        // The hook goes before the timer it listens to.
        l->retryHook.reset();
        l->retryTimer.reset();
    }
    // Drops the wait after a closed rewarded video, whose callback holds `this`.
    rewardCallbackDelayTimer_.reset();
    if (apiHelper_) {
        apiHelper_->dispose();
        apiHelper_.reset();
    }
    if (extension_) {
        if (adUnitIdBN_) extension_->destroyBanner(*adUnitIdBN_);
        if (adUnitIdMR_) extension_->destroyMRec(*adUnitIdMR_);
        // Cleared before the wrapper is disposed, so that events raised on the way down do not
        // reach the adapter.
        listeners_.clear();
        extension_->dispose();
        extension_.reset();
    }
    SystemBaseClass::dispose();
}

} // namespace tovemarsh
