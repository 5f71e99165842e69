// The ad facade: the one door through which the frame and the game reach
// every ad. It records what the game wants on screen (the banner at the
// foot of the game screen, called the footer; the rectangle ad over a
// placeholder of the clear and result cards; the still interstitial card),
// decides what may be shown (review mode, no-ads mode and two test modes),
// runs the video interstitials and the rewarded videos with their pause,
// counters and analytics events, and leaves the native work to the
// mediation adapter. It owns the still card and the video-loading overlay.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "quillkit/core/IFLogger.hpp"
#include "runtime/display.hpp"
#include "runtime/events.hpp"
#include "runtime/geom.hpp"
#include "system/Ad/AppLovinMax.hpp"
#include "system/SystemBaseClass.hpp"

namespace quillkit {
class BaseVideoLoading;
}

namespace tovemarsh {

class ApiHelper;
class Appjisha;
class BaseInterAdMC;
class Zengamen;

// The kinds of interstitial.
struct InterAdType {
    static constexpr const char* HOUCHI = "Houchi";            // the still card after idle time
    static constexpr const char* CHUDAN = "Chudan";            // the still card on return from the background
    static constexpr const char* SCENE_CHANGE = "SceneChange"; // an interstitial of the scene controller
    static constexpr const char* ANY = "Any";
};

// The result text of every video ad.
struct VideoAdResult {
    static constexpr const char* FINISHED = "finished";
    static constexpr const char* CANCELED = "canceled";
    static constexpr const char* FAILED = "failed";
    static constexpr const char* TIMEOUT = "timeout";
};

class AdManager : public SystemBaseClass, public IFAppLovinMaxOwner {
public:
    using VideoCallback = std::function<void(const std::string& result)>;
    using InterAdCallback = std::function<void(bool isVideoAd, const std::string& interAdType)>;
    using LoadCallback = std::function<void(bool success)>;

    static constexpr const char* CLASS_NAME = "AdManager";
    static constexpr const char* KEY_NO_ADS = "System.NoAds";
    static constexpr const char* KEY_IS_COUNT = "System.ISCount";
    static constexpr const char* KEY_RV_COUNT = "System.RVCount";
    // How long a rewarded video may take to load behind the overlay.
    static constexpr double LOADING_TIMEOUT_MS = 30000;
    // The review check's time-out and retry delay, in seconds.
    static constexpr int SINSA_TIMEOUT_SEC = 30;
    static constexpr double SINSA_RETRY_SEC = 30;
    static constexpr const char* SINSA_KEY = "sinsei_v_no=";

    explicit AdManager(const std::string& lang = "ja", bool enableDebugLog = false,
                       std::shared_ptr<quillkit::IFLogger> logger = nullptr);
    ~AdManager() override;

    // ---- Construction and life cycle
    void setup(const std::optional<std::string>& idfa, bool canRequestAds);
    const std::optional<std::string>& IDFA() const { return idfa_; }
    void onActivate() override;
    void onDeactivate() override;
    void reset();

    // ---- Modes
    bool isSinsaMode() const { return _isSinsaMode; }
    bool sinsaCheck() const { return !_isSinsaMode; }
    bool isNoAdMode() const;
    void enableNoAdsMode();
    void disableNoAdsMode();
    bool isAdFailureMode() const { return _isAdFailureMode; }
    void enableAdFailureMode(bool enable = true);
    bool isVideoAdSkipMode() const { return _isVideoAdSkipMode; }
    void enableVideoAdSkipMode(bool enable = true) { _isVideoAdSkipMode = enable; }
    void enableDebugMode(bool enable = true);
    void showVideoAdDebugger();

    // ---- Banner (footer)
    bool shouldLoadFooter() const override { return !isNoAdMode() && !_isSinsaMode; }
    bool isReadyFooter() const;
    bool isShownFooter() const override { return _isShownFooter; }
    void showFooter();
    void closeFooter();

    // ---- Rectangle of the cards
    bool shouldLoadRectan() const override { return !isNoAdMode() && !_isSinsaMode; }
    bool isReadyRectan() const;
    bool isShownRectan() const override { return _isShownMRec; }
    void showRectan(const rt::DisplayObject* targetObj = nullptr);
    void closeRectan();

    // ---- Still interstitial card
    void useInterAdMC(InterAdCallback interAdStartCallback = nullptr,
                      InterAdCallback interAdEndCallback = nullptr);
    void enableInterAdMC() { isEnableInterAd = true; }
    void disableInterAdMC() { isEnableInterAd = false; }
    bool isShownInterAdMC() const;
    bool showInterAdMC(const std::string& interAdType = InterAdType::ANY);
    void closeInterAdMC();
    void keepTopInterAdMC();
    void setHouchiOn(bool on, int sec = -1);
    bool getHouchiOn() const;
    void setChudanFukkiOn(bool on);
    bool getChudanFukkiOn() const;
    bool isReadyInterAdRectan() const { return isReadyRectan(); }
    void showInterAdRectan(const rt::DisplayObject* targetObj = nullptr);
    void closeInterAdRectan();
    void callInterAdStartCallback(bool isVideoAd, const std::string& interAdType);
    void callInterAdEndCallback();
    void resetInterAdCondition();
    void interAdClosedCallback() {}
    // The card itself, null before `useInterAdMC`.
    const std::shared_ptr<BaseInterAdMC>& interAdMC() const { return interAdMC_; }

    // ---- Own-company ads
    void useJishaZengamen(double haikeiAlpha = 0.6);
    bool isShownJishaZengamen() const;
    void showJishaZengamen();
    void closeJishaZengamen();
    void useJishaWall(std::shared_ptr<rt::BitmapData> haikei, std::shared_ptr<rt::BitmapData> closeButton,
                      std::shared_ptr<rt::BitmapData> title);
    bool isShownJishaWall() const;
    void showJishaWall();
    void closeJishaWall();
    int zengamenCnt = 0;
    // The own ads themselves, null while none is built.
    const std::shared_ptr<Zengamen>& jishaZengamen() const { return jishaZengamen_; }
    const std::shared_ptr<Appjisha>& jishaWall() const { return jishaWall_; }

    // ---- All ads
    void hideAllAds();
    void unHideAllAds();
    void closeAllAdsAndJisha();

    // ---- Interstitial conditions
    void addSceneChangeCnt() { ++sceneChangeCount; }
    int getLastInterChangeCnt() const { return sceneChangeCount; }
    int getLastInterSec() const;
    int getLastInterVideoSec() const;
    int getLastRewardVideoSec() const;

    // ---- Video ads
    void playInterstitial(const std::string& eventName, VideoCallback videoFinishedCallback,
                          const std::string& interAdType = InterAdType::ANY);
    void playRewardedAd(const std::string& eventName, VideoCallback videoFinishedCallback);
    bool isReadyInterstitial();
    bool isReadyRewardedAd();
    bool isPlayingVideoAd() const;
    bool isPlayingInterstitial() const { return isPlayingVideoAd(); }
    bool isPlayingRewardedAd() const { return isPlayingVideoAd(); }
    bool shouldLoadInterstitial() const override { return !isNoAdMode() && !_isSinsaMode; }
    bool shouldLoadRewardedAd() const override { return true; }
    void setInterstitialLoadCallback(LoadCallback callback);
    void setRewardedAdLoadCallback(LoadCallback callback);
    void setVideoLoading(std::shared_ptr<quillkit::BaseVideoLoading> videoLoading);
    // Whether the wait behind the overlay for a rewarded video is running.
    bool isWaitingRewardedAd() const { return pollSub_.active(); }

    // ---- Calls from the mediation adapter
    void willPlayInterstitialCallback() override;
    void willPlayRewardedAdCallback() override;
    void finishedInterstitialCallback(const std::string& result) override;
    void finishedRewardedAdCallback(const std::string& result) override;
    void tapVideoAdCallback() override;

    // ---- View counters
    int getInterstitialViewsCount() const;
    int getRewardedAdViewsCount() const;
    void resetInterstitialViewsCount();
    void resetRewardedAdViewsCount();

    // The adapter, null where none is built.
    AppLovinMax* adapter() const { return maxAd_.get(); }
    // The overlay shown while a rewarded video loads.
    std::shared_ptr<quillkit::BaseVideoLoading> videoLoadingPop;
    const std::string& lang() const { return lang_; }

    // The review answer: a reply of the review check, handled as it would
    // be when it arrives (for the check itself and for tests).
    void sinsaApiSuccessHandler(const std::string& reply);

private:
    void checkSinsaMode();
    void preVideoSteps();
    void postVideoSteps();
    void onCheckLoadedVideo();
    void onLoadingTimeout();
    void stopWaiting();
    void countUp(const char* key);
    void sendEvent(const std::string& eventTag);
    void placeRectangle(const rt::DisplayObject* targetObj, rt::Point& center, double& width) const;
    void showMRecAt(rt::Point center, double width);
    void hideMRec();
    void showBanner();
    void hideBanner();
    double nowMs() const;
    std::int64_t nowSec() const;

    bool _isSinsaMode = false;
    bool _isVideoAdSkipMode = false;
    bool _isAdFailureMode = false;
    std::string lang_;
    std::unique_ptr<ApiHelper> sinsaApi_;
    std::optional<std::string> eventName_;
    std::optional<std::string> idfa_;
    bool isUseJishaZengamen = false;
    double jishaZengamenHaikeiAlpha = 0;
    bool isUseJishaWall = false;
    std::shared_ptr<rt::BitmapData> jishaWallHaikei_, jishaWallCloseButton_, jishaWallTitle_;
    std::shared_ptr<Zengamen> jishaZengamen_;
    std::shared_ptr<Appjisha> jishaWall_;
    void buildJishaZengamen();
    void jishaZengamenClosedCallback(int flg);
    void jishaWallClosedCallback(int flg);
    std::int64_t lastCMTime = 0;
    int sceneChangeCount = 0;
    std::shared_ptr<BaseInterAdMC> interAdMC_;
    bool isShownInterAdMRec = false;
    bool isEnableInterAd = true;
    std::optional<std::string> interAdType_;
    bool interAdIsVideo = false;
    InterAdCallback interAdStartCallback_;
    InterAdCallback interAdEndCallback_;
    rt::Point interAdMRecCenterPoint{0, 0};
    double interAdMRecWidth = 0;
    bool _isShownFooter = false;
    bool _isShownMRec = false;
    rt::Point mrecCenterPoint{0, 0};
    double mrecWidth = 0;
    std::shared_ptr<AppLovinMax> maxAd_;
    double lastInterVideoAdTime = 0;
    double lastRewardedVideoAdTime = 0;
    VideoCallback videoFinishedCallback_;
    // A display object that is never shown: its frame event drives the poll
    // while a rewarded video loads.
    std::shared_ptr<rt::Sprite> pollSource_;
    rt::Subscription pollSub_;
    rt::Subscription loadingTimeoutTimer_;
};

} // namespace tovemarsh
