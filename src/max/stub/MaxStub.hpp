// The desktop dummy of the mediation extension: on every platform but iOS
// and Android the wrapper `Max` hands its calls here. It draws placeholder
// ads over the game on a layer of its own at the top of the stage (a
// rectangle, a banner that changes its layout now and then, and a
// full-screen video with buttons for each way a video can end) and answers
// with the status events of the native half, mostly inside the call itself,
// each with the text "AdUnitID:" and the unit it keeps for that kind.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/events.hpp"

namespace rt {
class Stage;
class Sprite;
class DisplayObjectContainer;
} // namespace rt

namespace tovemarsh {

class MaxAdViewPosition;
class MaxStubAdView;
class MaxStubBannerAdView;
class MaxStubVideoAdView;

class MaxStub {
public:
    static constexpr const char* AD_LAYER_NAME = "Max_AdLayer";
    static constexpr const char* INTERSTITIAL_TITLE = "ダミー動画インタースティシャル";
    static constexpr const char* REWARDED_TITLE = "ダミー動画リワード";
    static constexpr const char* MREC_TITLE = "ダミーレクタン広告";
    static constexpr const char* BANNER_TITLE = "ダミーバナー広告";
    static constexpr double MREC_WIDTH = 300;
    static constexpr double MREC_HEIGHT = 250;

    // A status event as the native half sends it: a code and a status text.
    using StatusHandler = std::function<void(const std::string& code, const std::string& text)>;

    MaxStub(rt::Stage& stage, int stubRVDelaySec = 5, double adScale = 2);
    ~MaxStub();
    MaxStub(const MaxStub&) = delete;
    MaxStub& operator=(const MaxStub&) = delete;

    void setStatusHandler(StatusHandler handler) { status_ = std::move(handler); }

    void initialize();
    bool isInitialized() const { return isInitialized_; }

    bool isReadyInterstitialAd() const { return isInitialized_; }
    void initInterstitialAd(const std::string& adUnitID);
    void loadInterstitialAd();
    bool showInterstitialAd();

    bool isReadyRewardedAd() const { return isInitialized_ && rewardedLoaded_; }
    void initRewardedAd(const std::string& adUnitID);
    void loadRewarded();
    bool showRewardedAd();

    void createMRec(const std::string& adUnitId);
    void updateMRecPosition(const std::string& adUnitId, double pctWidth, double centerX, double centerY);
    void showMRec(const std::string& adUnitId);
    void hideMRec(const std::string& adUnitId);
    void destroyMRec(const std::string& adUnitId);

    // Throws std::invalid_argument for a position other than top centre,
    // centred or bottom centre.
    void createBanner(const std::string& adUnitId, const MaxAdViewPosition& adPosition);
    void showBanner(const std::string& adUnitId);
    void hideBanner(const std::string& adUnitId);
    void destroyBanner(const std::string& adUnitId);

    void dispose();

    // For tests and the drive tool.
    const std::shared_ptr<rt::Sprite>& adLayer() const { return adLayer_; }
    MaxStubVideoAdView* videoView() const { return video_.get(); }
    MaxStubAdView* mrecView() const { return mrec_.get(); }
    MaxStubBannerAdView* bannerView() const { return banner_.get(); }
    int rewardedDelayFrames() const { return delayFrames_; }

private:
    void onFrame();
    void send(const char* code, const std::optional<std::string>& unit);
    void ensureVideoView();
    void showVideo(const char* title, const std::optional<std::string>& unit, bool rewardMode);
    void closeInterstitial(bool rewarded, bool failed);
    void closeRewarded(bool rewarded, bool failed);
    void raiseLayer();
    void putOnTop(const std::shared_ptr<rt::Sprite>& view);
    bool takeOff(const std::shared_ptr<rt::Sprite>& view);
    void lifecycle(bool activate);

    rt::Stage& stage_;
    double adScale_;
    bool isInitialized_ = false;
    std::shared_ptr<rt::Sprite> adLayer_;
    std::shared_ptr<MaxStubVideoAdView> video_;
    std::shared_ptr<MaxStubAdView> mrec_;
    std::shared_ptr<MaxStubBannerAdView> banner_;
    std::optional<std::string> interstitialUnit_, rewardedUnit_, mrecUnit_, bannerUnit_;
    bool rewardedLoaded_ = false;
    bool rewardedWanted_ = false;
    int delayFrames_ = 0;
    int framesWaited_ = 0;
    rt::Subscription frame_;
    StatusHandler status_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tovemarsh
