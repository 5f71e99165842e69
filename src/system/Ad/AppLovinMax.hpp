// The mediation adapter between the ad facade and the mediation extension's
// wrapper `Max`: it fetches the four ad-unit identifiers from the maker's
// server, starts the ad SDK once the identifier, the consent and the units
// are all in, loads the interstitial and the rewarded video with growing
// retry delays (suspended while the app is paused), shows them and turns
// the status events of each video into one result text for the facade,
// decides whether a rewarded video earned its reward, shows the banner and
// places the rectangle ad in screen pixels, and hands each paid impression
// to the analytics SDK.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/events.hpp"
#include "system/SystemBaseClass.hpp"

namespace rt {
class Player;
class Timer;
} // namespace rt

namespace tovemarsh {

class ApiHelper;
class Max;
class MaxEvent;

// What the adapter asks of its owner, the ad facade, and what it tells it.
// The facade implements it; tests give their own.
class IFAppLovinMaxOwner {
public:
    virtual ~IFAppLovinMaxOwner() = default;
    // Asked before each load and at the SDK start.
    virtual bool shouldLoadInterstitial() const = 0;
    virtual bool shouldLoadRewardedAd() const = 0;
    virtual bool shouldLoadFooter() const = 0;
    virtual bool shouldLoadRectan() const = 0;
    // Whether the banner or a card's rectangle is wanted, asked when it loads.
    virtual bool isShownFooter() const = 0;
    virtual bool isShownRectan() const = 0;
    // Just before a video is shown: the pre-video steps (the app paused).
    virtual void willPlayInterstitialCallback() = 0;
    virtual void willPlayRewardedAdCallback() = 0;
    // The one result of each video (a `VideoAdResult` text).
    virtual void finishedInterstitialCallback(const std::string& result) = 0;
    virtual void finishedRewardedAdCallback(const std::string& result) = 0;
    virtual void tapVideoAdCallback() = 0;
};

class AppLovinMax : public SystemBaseClass {
public:
    static constexpr const char* CLASS_NAME = "AppLovinMax";
    static constexpr const char* VERSION = "2.0.0.0";
    static constexpr const char* API_NAME = "AppLovinMax_API";
    static constexpr const char* API_PATH = "/api_v1/get_max.php?app_id=";
    static constexpr const char* PRIVACY_PATH = "/app_p/privacy.html";
    static constexpr int API_TIMEOUT_SEC = 10;
    static constexpr double API_RETRY_DELAY_SEC = 5;
    // A rewarded video closed or failed this long after its start has earned
    // its reward.
    static constexpr int FORCE_REWARDED_SEC = 15;
    // The wait after a rewarded video closes, for a late reward event.
    static constexpr double REWARD_CALLBACK_DELAY_MS = 1000;
    // Load retries wait 2 to the power of the attempt count, at most 2^4, s.
    static constexpr int RETRY_MAX_EXPONENT = 4;

    explicit AppLovinMax(IFAppLovinMaxOwner& adManager, bool enableDebug = false,
                         std::shared_ptr<quillkit::IFLogger> logger = nullptr);
    ~AppLovinMax() override;

    // Start.
    void setup(const std::optional<std::string>& idfa, bool canRequestAds);
    void setIDFA(const std::optional<std::string>& idfa);
    void setCanRequestAds(bool canRequestAds);
    void initSDK();
    void onActivate() override;
    void onDeactivate() override;
    void dispose() override;

    // Loading.
    bool isReadyInterstitial();
    bool isReadyRewardedAd();
    void setInterstitialLoadedCallback(std::function<void(bool success)> callback);
    void setRewardedAdLoadedCallback(std::function<void(bool success)> callback);
    bool checkReady(const std::optional<std::string>& adUnitId) const;

    // Videos.
    void playInterstitial();
    void playRewardedAd();
    bool isPlayingVideoAd() const { return _isPlayingVideoAd; }
    bool isFinishedVideoAd() const { return _isFinishedVideoAd; }

    // Banner and rectangle; the rectangle's width and centre are in stage units.
    bool isReadyBanner() const;
    void showBanner();
    void hideBanner();
    bool isReadyMRec() const;
    void showMRec(double width, std::int32_t centerX, std::int32_t centerY);
    void hideMRec();

    // Debug tools of the SDK.
    void showDebugger();
    void setCreativeDebuggerEnabled(bool enable);
    bool isMuted() const;
    void setMute(bool enable);

    // State, read by tests and the drive tool.
    const std::optional<std::string>& idfa() const { return idfa_; }
    bool canRequestAds() const { return canRequestAds_; }
    const std::optional<std::string>& adUnitIdIS() const { return adUnitIdIS_; }
    const std::optional<std::string>& adUnitIdRV() const { return adUnitIdRV_; }
    const std::optional<std::string>& adUnitIdBN() const { return adUnitIdBN_; }
    const std::optional<std::string>& adUnitIdMR() const { return adUnitIdMR_; }
    bool isCompletedApi() const { return isCompletedApi_; }
    bool isInitializedSDK() const { return isInitializedSDK_; }
    bool isInitializingSDK() const { return isInitializingSDK_; }
    bool isLoadingInterstitial() const { return interstitial_.loading; }
    bool isLoadingReward() const { return reward_.loading; }
    bool isSuspendedInterstitialLoad() const { return interstitial_.suspended; }
    bool isSuspendedRewardLoad() const { return reward_.suspended; }
    int interstitialLoadRetryAttempt() const { return interstitial_.attempt; }
    int rewardLoadRetryAttempt() const { return reward_.attempt; }
    // The delay of a running retry timer, none when it is stopped.
    std::optional<double> interstitialRetryDelayMs() const;
    std::optional<double> rewardRetryDelayMs() const;
    bool isLoadedBanner() const { return isLoadedBanner_; }
    bool isLoadedMRec() const { return isLoadedMRec_; }
    bool isGiveReward() const { return isGiveReward_; }
    const std::optional<std::string>& playingVideoAdType() const { return playingVideoAdType_; }
    double pctMrecWidth() const { return pctMrecWidth_; }
    std::int32_t mrecCenterX() const { return mrecCenterX_; }
    std::int32_t mrecCenterY() const { return mrecCenterY_; }
    // The wrapper, once the SDK start has begun.
    Max* extension() const { return extension_.get(); }

    // The reply of the identifier request (public for tests).
    void apiSuccessHandler(const std::string& reply);

private:
    enum class Kind { Interstitial, Rewarded };
    // The load state of the interstitial or of the rewarded video.
    struct Loader {
        bool loading = false;
        bool suspended = false;
        int attempt = 0;
        std::function<void(bool)> callback;
        std::unique_ptr<rt::Timer> retryTimer;
        rt::Subscription retryHook;
    };

    rt::Player* player() const;
    double nowMs() const;
    bool paused() const;

    void loadInterstitial();
    void loadRewardedAd();
    void load(Kind kind);
    void onLoaded(Kind kind, bool success);
    void retryLoad(Kind kind);
    void loadFromRetryTimer(Kind kind);
    Loader& loader(Kind kind);

    void listen();
    void dumpEvent(const char* tag, const MaxEvent& e);
    void didInitializeSdk(const MaxEvent& e);
    void didLoad(const MaxEvent& e);
    void didFailToLoad(const MaxEvent& e);
    void didDisplay(const MaxEvent& e);
    void didClick(const MaxEvent& e);
    void didHide(const MaxEvent& e);
    void didFailToDisplay(const MaxEvent& e);
    void didRewardUser(const MaxEvent& e);
    void didAdExpanded(const MaxEvent& e);
    void didAdCollapsed(const MaxEvent& e);
    void didPayRevenue(const MaxEvent& e);

    bool checkForceGiveReward();
    void delayFinishedVideoAd();
    void finishedVideoAd(const std::string& result);
    void placeAndShowMRec();
    bool isUnit(const MaxEvent& e, const std::optional<std::string>& unit) const;

    IFAppLovinMaxOwner& adManager_;
    std::shared_ptr<Max> extension_;
    bool _isPlayingVideoAd = false;
    bool _isFinishedVideoAd = false;
    bool isGiveReward_ = false;
    std::optional<std::string> playingVideoAdType_;
    std::optional<std::string> idfa_;
    bool canRequestAds_ = false;
    std::optional<std::string> adUnitIdIS_, adUnitIdRV_, adUnitIdBN_, adUnitIdMR_;
    bool isCompletedApi_ = false;
    bool isInitializedSDK_ = false;
    bool isInitializingSDK_ = false;
    Loader interstitial_;
    Loader reward_;
    rt::Subscription rewardCallbackDelayTimer_;
    std::int32_t rewardStartTime_ = -1;
    bool isLoadedBanner_ = false;
    bool isLoadedMRec_ = false;
    double pctMrecWidth_ = 1;
    std::int32_t mrecCenterX_ = 0;
    std::int32_t mrecCenterY_ = 0;
    std::unique_ptr<ApiHelper> apiHelper_;
    std::vector<rt::Subscription> listeners_;
};

} // namespace tovemarsh
