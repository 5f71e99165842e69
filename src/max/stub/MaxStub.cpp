/*
 * Answers ad calls with placeholder views and status events. Views go on one layer, raised to the
 * top of the stage whenever something is shown, and events leave through `send`. An interstitial
 * counts as loaded at once, while a rewarded ad becomes ready after a count of frames. One of the
 * two init calls must come before a video can be shown, since it builds the view that both kinds
 * share. Handlers run inside these calls, so the stub changes its own state before it sends an
 * event.
 */
#include "max/stub/MaxStub.hpp"

#include <stdexcept>
#include <utility>

#include "max/MaxAdViewPosition.hpp"
#include "max/MaxEvent.hpp"
#include "max/stub/MaxStubViews.hpp"
#include "runtime/player.hpp"

namespace tovemarsh {

// The delay is fixed here as a number of frames: 60 frames a second and 5 seconds give 300. A
// layer of the same name already on the stage is taken over rather than doubled.
MaxStub::MaxStub(rt::Stage& stage, int stubRVDelaySec, double adScale)
    : stage_(stage)
    , adScale_(adScale)
    , delayFrames_(static_cast<int>(stage.frameRate() * stubRVDelaySec)) {
    adLayer_ = std::dynamic_pointer_cast<rt::Sprite>(stage_.getChildByName(AD_LAYER_NAME));
    if (!adLayer_) {
        adLayer_ = std::make_shared<rt::Sprite>();
        adLayer_->name = AD_LAYER_NAME;
        // The layer lets the pointer through to the game; its views take it.
        adLayer_->mouseEnabled = false;
    }
    raiseLayer();
    frame_ = stage_.on(rt::EventType::EnterFrame, [this](rt::Event&) { onFrame(); });
}

MaxStub::~MaxStub() {
    *alive_ = false;
    dispose();
}

// Unit "abc" gives the text "AdUnitID:abc"; a unit that was never set gives the bare key. Without
// a handler the event is dropped.
void MaxStub::send(const char* code, const std::optional<std::string>& unit) {
    if (status_) status_(code, std::string(MaxEvent::KEY_AD_UNIT_ID) + unit.value_or(""));
}

// The parent is tested first, so the index `numChildren() - 1` is used only when the stage holds
// at least this layer.
void MaxStub::raiseLayer() {
    // Whatever the game put on the stage since, the ads are drawn over it.
    if (adLayer_->parent() != &stage_ || stage_.getChildAt(stage_.numChildren() - 1) != adLayer_)
        stage_.addChild(adLayer_);
}

void MaxStub::putOnTop(const std::shared_ptr<rt::Sprite>& view) {
    raiseLayer();
    adLayer_->addChild(view); // adding a child again raises it to the top
}

// Returns true only if the view was on this layer, which `hideBanner` uses to decide whether a
// refresh has to stop.
bool MaxStub::takeOff(const std::shared_ptr<rt::Sprite>& view) {
    if (!adLayer_ || !view || view->parent() != adLayer_.get()) return false;
    adLayer_->removeChild(view);
    return true;
}

void MaxStub::lifecycle(bool activate) {
    rt::Event event(activate ? rt::EventType::Activate : rt::EventType::Deactivate);
    stage_.dispatchEvent(event);
}

// Counts frames only while a rewarded ad is wanted and not yet loaded. With a delay of 300, the
// first 299 frames return early and the 300th sends the event. Counter and flags are settled
// before `send`, so a handler may show the ad or ask for the next one at once.
void MaxStub::onFrame() {
    if (rewardedLoaded_ || !rewardedWanted_) return;
    if (++framesWaited_ < delayFrames_) return;
    framesWaited_ = 0;
    rewardedWanted_ = false;
    rewardedLoaded_ = true;
    send(MaxEvent::DID_LOAD, rewardedUnit_);
}

void MaxStub::initialize() {
    isInitialized_ = true;
    if (status_) status_(MaxEvent::DID_INITIALIZE_SDK, "");
}

// Built once at the stage size of that moment and then reused; title, unit and buttons are set
// again at each show.
void MaxStub::ensureVideoView() {
    if (!video_) video_ = std::make_shared<MaxStubVideoAdView>(stage_.stageWidth(), stage_.stageHeight());
}

void MaxStub::initInterstitialAd(const std::string& adUnitID) {
    interstitialUnit_ = adUnitID;
    ensureVideoView();
}

void MaxStub::loadInterstitialAd() {
    send(MaxEvent::DID_LOAD, interstitialUnit_);
}

// Needs `video_` to exist, which both callers check. The callback has to be set for each show,
// because a press uses it up.
void MaxStub::showVideo(const char* title, const std::optional<std::string>& unit, bool rewardMode) {
    video_->setTitle(title);
    video_->setAdUnitId(unit.value_or(""));
    if (rewardMode)
        video_->setUseRewardAndCancelButton();
    else
        video_->setUseCloseButton();
    // The view holds the callback and is itself shared, so it could outlive the stub. The weak
    // pointer expires with the stub, and the callback then returns before it touches `this`.
    const std::weak_ptr<bool> alive = alive_;
    video_->setCloseEventCallback([this, alive, rewardMode](bool rewarded, bool failed) {
        if (!alive.lock()) return;
        if (rewardMode)
            closeRewarded(rewarded, failed);
        else
            closeInterstitial(rewarded, failed);
    });
    putOnTop(video_);
}

// Returns false, with no event, if no init call has built the view. The display event goes out
// before the stage is deactivated; closing activates the stage again before it sends its event.
bool MaxStub::showInterstitialAd() {
    if (!adLayer_ || !video_) return false;
    showVideo(INTERSTITIAL_TITLE, interstitialUnit_, false);
    send(MaxEvent::DID_DISPLAY, interstitialUnit_);
    lifecycle(false);
    return true;
}

void MaxStub::closeInterstitial(bool, bool failed) {
    if (!adLayer_ || !video_) return;
    takeOff(video_);
    lifecycle(true);
    send(failed ? MaxEvent::DID_FAIL_TO_DISPLAY : MaxEvent::DID_HIDE, interstitialUnit_);
}

void MaxStub::initRewardedAd(const std::string& adUnitID) {
    rewardedUnit_ = adUnitID;
    ensureVideoView();
}

// Asking again during the wait does not restart the count, and a loaded ad is given up for a new
// wait.
void MaxStub::loadRewarded() {
    rewardedLoaded_ = false;
    rewardedWanted_ = true;
}

bool MaxStub::showRewardedAd() {
    if (!adLayer_ || !video_) return false;
    showVideo(REWARDED_TITLE, rewardedUnit_, true);
    send(MaxEvent::DID_DISPLAY, rewardedUnit_);
    lifecycle(false);
    return true;
}

// Three endings are possible: failed sends only the failure, stopped sends the hide event, and
// watched sends the hide event followed by the reward. The loaded flag falls first, so a new ad
// needs another `loadRewarded` and its wait.
void MaxStub::closeRewarded(bool rewarded, bool failed) {
    rewardedLoaded_ = false;
    if (!adLayer_ || !video_) return;
    takeOff(video_);
    lifecycle(true);
    if (failed) {
        send(MaxEvent::DID_FAIL_TO_DISPLAY, rewardedUnit_);
        return;
    }
    send(MaxEvent::DID_HIDE, rewardedUnit_);
    if (rewarded) send(MaxEvent::DID_REWARD_USER, rewardedUnit_);
}

void MaxStub::createMRec(const std::string& adUnitId) {
    mrecUnit_ = adUnitId;
    if (!mrec_)
        mrec_ = std::make_shared<MaxStubAdView>(MREC_TITLE, adUnitId, MREC_WIDTH, MREC_HEIGHT, adScale_);
    send(MaxEvent::DID_LOAD, mrecUnit_);
}

void MaxStub::updateMRecPosition(const std::string&, double pctWidth, double centerX, double centerY) {
    if (!mrec_ || mrec_->adWidth() <= 0) return;
    // The width that the fraction gives, keeping the rectangle's proportions.
    const double scale = stage_.stageWidth() * pctWidth / mrec_->adWidth();
    mrec_->scaleX = mrec_->scaleY = scale;
    mrec_->x = centerX - mrec_->adWidth() * scale / 2;
    mrec_->y = centerY - mrec_->adHeight() * scale / 2;
}

void MaxStub::showMRec(const std::string&) {
    if (!adLayer_ || !mrec_) return;
    putOnTop(mrec_);
    send(MaxEvent::DID_AD_EXPANDED, mrecUnit_);
}

void MaxStub::hideMRec(const std::string&) {
    if (!adLayer_ || !mrec_) return;
    takeOff(mrec_);
    send(MaxEvent::DID_AD_COLLAPSED, mrecUnit_);
}

// Sends no event and does nothing if there is no rectangle. The unit argument is not read, as the
// stub keeps a single rectangle.
void MaxStub::destroyMRec(const std::string&) {
    if (!mrec_) return;
    takeOff(mrec_);
    mrec_->dispose();
    mrec_.reset();
}

// Positions are told apart by address. On a stage 1920 high, a banner 100 high gets y 0 at the
// top, 910 in the centre and 1820 at the bottom.
void MaxStub::createBanner(const std::string& adUnitId, const MaxAdViewPosition& adPosition) {
    bannerUnit_ = adUnitId;
    if (!banner_)
        banner_ = std::make_shared<MaxStubBannerAdView>(stage_.player(), BANNER_TITLE, adUnitId, adScale_);
    banner_->x = 0;
    if (adPosition == MaxAdViewPosition::TOP_CENTER) {
        banner_->y = 0;
    } else if (adPosition == MaxAdViewPosition::CENTERED) {
        banner_->y = stage_.stageHeight() / 2 - banner_->adHeight() / 2.0;
    } else if (adPosition == MaxAdViewPosition::BOTTOM_CENTER) {
        banner_->y = stage_.stageHeight() - banner_->adHeight();
    } else {
        throw std::invalid_argument("Not supported ad position. adPosition: " + adPosition.getPosition());
    }
    send(MaxEvent::DID_LOAD, bannerUnit_);
}

void MaxStub::showBanner(const std::string&) {
    if (!adLayer_ || !banner_) return;
    putOnTop(banner_);
    banner_->startAutoRefresh();
    send(MaxEvent::DID_AD_EXPANDED, bannerUnit_);
}

void MaxStub::hideBanner(const std::string&) {
    if (!adLayer_ || !banner_) return;
    // The refresh is stopped only if the banner was really showing, but the collapsed event goes
    // out either way.
    if (takeOff(banner_)) banner_->stopAutoRefresh();
    send(MaxEvent::DID_AD_COLLAPSED, bannerUnit_);
}

void MaxStub::destroyBanner(const std::string&) {
    if (!banner_) return;
    takeOff(banner_);
    banner_->dispose();
    banner_.reset();
}

// Can be called more than once, and the destructor calls it too: each step accepts what is already
// gone. Dropping the frame subscription first ends the rewarded wait. The layer stays on the
// stage, where a later stub finds it by name.
void MaxStub::dispose() {
    frame_.reset();
    destroyMRec("");
    destroyBanner("");
    if (video_) {
        takeOff(video_);
        video_->dispose();
        video_.reset();
    }
}

} // namespace tovemarsh
