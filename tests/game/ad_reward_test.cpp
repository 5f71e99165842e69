// Rewarded videos through the facade on the desktop dummy and on a phone's
// scripted extension: the dummy's three answers, the wait behind the
// overlay with its cancel and its 30-second limit, the pause around the
// video, the count in the save and the analytics event.
#include <gtest/gtest.h>

#include "ad_fixture.hpp"
#include "system/MyAnalytics.hpp"

namespace {

using namespace tovemarsh;
using adtest::AdTest;
namespace fs = std::filesystem;

bool queued(const std::string& name) {
    MainShori* shori = MainShori::instance();
    if (!shori || !shori->analytics) return false;
    for (const MyAnalyticsEvent& e : shori->analytics->waitingQueue())
        if (e.eventName == name) return true;
    const auto& sending = shori->analytics->currentSendingEvent();
    return sending && sending->eventName == name;
}

class RewardTest : public AdTest {};

// Each button of the dummy's video ends the request as the player expects;
// only a watched video counts and is reported.
TEST_F(RewardTest, DummyButtonsEndTheVideo) {
    struct Case {
        const char* button;
        const char* result;
        bool counted;
    };
    for (const Case c : {Case{"最後まで視聴した", VideoAdResult::FINISHED, true},
                         Case{"視聴を中断した", VideoAdResult::CANCELED, false},
                         Case{"再生失敗した", VideoAdResult::FAILED, false}}) {
        SCOPED_TRACE(c.button);
        platform.reset();
        fs::remove_all(storage);
        fs::create_directories(storage);
        launchAs(platform::Profile::Desktop);
        ASSERT_TRUE(untilSdkStarted());
        ASSERT_TRUE(untilRewardedReady());

        Answers answers;
        bool reported = false;
        ads().playRewardedAd("hintAd", [&](const std::string& r) {
            answers.got.push_back(r);
            reported = queued("RV-hintAd");
        });
        EXPECT_EQ(main().chudanFlg, 1) << "the app pauses while the video plays";
        MaxStubVideoAdView* video = stub().videoView();
        ASSERT_NE(video, nullptr);
        ASSERT_NE(video->parent(), nullptr) << "the dummy video is on screen";
        tapOn(*video->button(c.button));
        frames(30); // the second after the close, at frame rate 0
        ASSERT_EQ(answers.got, std::vector<std::string>{c.result});
        EXPECT_EQ(main().chudanFlg, 0);
        EXPECT_EQ(video->parent(), nullptr);
        EXPECT_EQ(ads().getRewardedAdViewsCount(), c.counted ? 1 : 0);
        EXPECT_EQ(reported, c.counted) << "the event is queued before the answer";
    }
}

// A video that is not loaded yet: the overlay covers the game while the
// dummy loads, closes by itself, and the video plays.
TEST_F(RewardTest, WaitsBehindTheOverlayUntilTheVideoLoads) {
    launchAs(platform::Profile::Desktop);
    ASSERT_TRUE(untilSdkStarted());
    ASSERT_FALSE(ads().isReadyRewardedAd()) << "the dummy takes five seconds to load";
    Answers answers;
    ads().playRewardedAd("afterAd", answers.callback());
    EXPECT_TRUE(overlay().visible);
    EXPECT_EQ(overlay().parent()->getChildAt(overlay().parent()->numChildren() - 1).get(), &overlay());
    EXPECT_EQ(main().chudanFlg, 0) << "no pause while waiting";
    int waited = 0;
    while (main().chudanFlg == 0 && waited < 200) {
        frames(1);
        ++waited;
    }
    EXPECT_GT(waited, 24);
    EXPECT_FALSE(overlay().visible);
    EXPECT_TRUE(answers.got.empty());
    ASSERT_EQ(main().chudanFlg, 1) << "the video plays once loaded";
    tapOn(*stub().videoView()->button("最後まで視聴した"));
    frames(30);
    EXPECT_EQ(answers.got, std::vector<std::string>{VideoAdResult::FINISHED});
}

// The overlay's cancel: "canceled" on the next frame, the overlay closed, no
// pause, no count; a new wait starts with the flag cleared.
TEST_F(RewardTest, CancelOnTheOverlay) {
    launchAs(platform::Profile::Desktop);
    ASSERT_TRUE(untilSdkStarted());
    Answers answers;
    ads().playRewardedAd("hintAd", answers.callback());
    ASSERT_TRUE(overlay().visible);
    auto cancel = overlay().getChildByName("cancelButton");
    ASSERT_NE(cancel, nullptr);
    tapOn(*cancel);
    frames(2);
    EXPECT_EQ(answers.got, std::vector<std::string>{VideoAdResult::CANCELED});
    EXPECT_FALSE(overlay().visible);
    EXPECT_FALSE(ads().isWaitingRewardedAd());
    EXPECT_EQ(ads().getRewardedAdViewsCount(), 0);
    EXPECT_EQ(overlay().currentFrame(), 1) << "the animation stops at its first frame";

    ads().playRewardedAd("hintAd", answers.callback());
    EXPECT_FALSE(overlay().isCancel());
    frames(1);
    EXPECT_EQ(answers.got.size(), 1u) << "the new wait goes on";
}

// On a phone whose rewarded video never loads the wait ends after 30 s with
// "timeout": no pause, no count, no event, and a later cancel changes nothing.
TEST_F(RewardTest, TimesOutAfterThirtySeconds) {
    launchAs(platform::Profile::Android);
    maxDouble().answerValue("jp.quillbrook.Max.LoadRewardedAd", rt::ExtValue{});
    maxDouble().answerValue("jp.quillbrook.Max.IsReadyRewardedAd", rt::ExtValue{false});
    // As the opt-in chain's end does once the player has answered it.
    frames(48);
    ads().setup(std::string("38400000-8cf0-11bd-b23e-10b96e40000d"), true);
    ASSERT_TRUE(untilSdkStarted());
    Answers answers;
    ads().playRewardedAd("hintAd", answers.callback());
    ASSERT_TRUE(overlay().visible);
    frames(24 * 29);
    EXPECT_TRUE(answers.got.empty());
    frames(24 + 2);
    EXPECT_EQ(answers.got, std::vector<std::string>{VideoAdResult::TIMEOUT});
    EXPECT_FALSE(overlay().visible);
    EXPECT_EQ(main().chudanFlg, 0);
    EXPECT_EQ(ads().getRewardedAdViewsCount(), 0);
    EXPECT_FALSE(queued("RV-hintAd"));
}

// Skip and failure modes answer at once, without a video or a pause; only
// the skipped video counts as watched.
TEST_F(RewardTest, SkipAndFailureModes) {
    launchAs(platform::Profile::Desktop);
    ASSERT_TRUE(untilSdkStarted());
    Answers answers;
    ads().enableVideoAdSkipMode();
    ads().playRewardedAd("AfterReward_12", answers.callback());
    ads().playInterstitial("SceneChange", answers.callback(), InterAdType::SCENE_CHANGE);
    ads().enableVideoAdSkipMode(false);
    ads().enableAdFailureMode();
    ads().playRewardedAd("hintAd", answers.callback());
    ads().playInterstitial("SceneChange", answers.callback(), InterAdType::SCENE_CHANGE);
    EXPECT_EQ(answers.got, (std::vector<std::string>{VideoAdResult::FINISHED, VideoAdResult::FINISHED,
                                                     VideoAdResult::FAILED, VideoAdResult::FAILED}));
    EXPECT_EQ(main().chudanFlg, 0);
    EXPECT_EQ(ads().getRewardedAdViewsCount(), 1);
    EXPECT_EQ(ads().getInterstitialViewsCount(), 1);
    EXPECT_TRUE(queued("RV-AfterReward-12")) << "the queue sends \"_\" as \"-\"";
    EXPECT_TRUE(queued("IS-SceneChange"));
}

} // namespace
