// The mediation adapter's showing half: one result for each video by the
// events the phone half sends (the reward decision table), the refused
// requests, the banner, the rectangle's placement in screen pixels on each
// profile, and the paid impressions.
#include "max/stub/MaxStub.hpp"
#include "max/stub/MaxStubViews.hpp"
#include "max_fixture.hpp"
#include "system/MainShori.hpp"
#include "system/MyFirebase.hpp"

namespace {

using namespace tovemarsh;
using maxtest::MaxTest;
using maxtest::Profile;
using Strings = std::vector<std::string>;

class MaxVideoTest : public MaxTest {
protected:
    // Started on an Android phone whose full-screen ads send nothing by
    // themselves: the test sends their events.
    void ready() {
        start(Profile::Android);
        started();
        poll();
        ext().answerValue(call("ShowInterstitialAd"), true);
        ext().answerValue(call("ShowRewardedAd"), true);
    }
    static std::string unitOf(char u) {
        switch (u) {
        case 'I':
            return "AdUnitID:in_a,AdNetworkName:Net";
        case 'R':
            return "AdUnitID:re_a,AdNetworkName:Net";
        case 'B':
            return "AdUnitID:ban_a";
        default:
            return "AdUnitID:other";
        }
    }
};

TEST_F(MaxVideoTest, TheRewardDecision) {
    struct Ev {
        double at; // ms after the play request
        const char* code;
        char unit;
    };
    struct Row {
        const char* what;
        bool rewarded;
        std::vector<Ev> events;
        const char* result;
        double resultAt;
    };
    const Row rows[] = {
        {"an interstitial closed", false, {{3000, "didHide", 'I'}}, "finished", 3000},
        {"reward, then closed",
         true,
         {{5000, "didRewardUser", 'R'}, {5100, "didHide", 'R'}},
         "finished",
         6100},
        {"closed, and the reward 300 ms later",
         true,
         {{5000, "didHide", 'R'}, {5300, "didRewardUser", 'R'}},
         "finished",
         6000},
        {"closed after 10 s without a reward", true, {{10000, "didHide", 'R'}}, "canceled", 11000},
        {"closed after 15 s: the reward is given", true, {{15000, "didHide", 'R'}}, "finished", 16000},
        {"clicked and closed after 5 s",
         true,
         {{2000, "didClick", 'R'}, {5000, "didHide", 'R'}},
         "finished",
         6000},
        {"a click on the interstitial unit takes the reward back",
         true,
         {{1000, "didRewardUser", 'R'}, {2000, "didClick", 'I'}, {3000, "didHide", 'R'}},
         "canceled",
         4000},
        {"fails to show at once", true, {{0, "didFailToDisplay", 'R'}}, "failed", 0},
        {"fails after its reward",
         true,
         {{100, "didRewardUser", 'R'}, {200, "didFailToDisplay", 'R'}},
         "finished",
         200},
        {"fails 15 s after its start", true, {{15000, "didFailToDisplay", 'R'}}, "finished", 15000},
        {"an interstitial that fails",
         false,
         {{1000, "didClick", 'I'}, {2000, "didFailToDisplay", 'I'}},
         "failed",
         2000},
        {"an interstitial is never forced", false, {{16000, "didFailToDisplay", 'I'}}, "failed", 16000},
        {"another unit's close uses up the 15 s check",
         true,
         {{2000, "didHide", 'B'}, {16000, "didHide", 'R'}},
         "canceled",
         17000},
        {"events of other units change nothing",
         true,
         {{1000, "didRewardUser", 'B'}, {1500, "didHide", 'X'}, {2000, "didHide", 'R'}},
         "finished",
         3000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ready();
        const char* kind = row.rewarded ? "rewarded:" : "interstitial:";
        if (row.rewarded)
            adapter->playRewardedAd();
        else
            adapter->playInterstitial();
        ASSERT_EQ(owner.told.front(), row.rewarded ? "willPlayRewarded" : "willPlayInterstitial");
        EXPECT_TRUE(adapter->isPlayingVideoAd());
        const double t0 = clock.nowMs();
        for (const Ev& ev : row.events) {
            waitMs(ev.at - (clock.nowMs() - t0));
            emit(ev.code, unitOf(ev.unit));
        }
        const double lastAt = clock.nowMs() - t0;
        if (row.resultAt > lastAt + 1) {
            waitMs(row.resultAt - lastAt - 20);
            EXPECT_TRUE(owner.results().empty());
            EXPECT_TRUE(adapter->isPlayingVideoAd());
            waitMs(40);
        }
        EXPECT_EQ(owner.results(), (Strings{std::string(kind) + row.result}));
        EXPECT_FALSE(adapter->isPlayingVideoAd());
        EXPECT_TRUE(adapter->isFinishedVideoAd());
        EXPECT_EQ(adapter->playingVideoAdType(), std::nullopt);
        stop();
        owner.told.clear();
    }
    EXPECT_TRUE(logged("checkForceGiveReward() @ 再生開始から15秒経過していたのでリワード報酬を付与した。"));
}

TEST_F(MaxVideoTest, AfterAVideoTheNextLoadStartsOnceTheAppHasResumed) {
    ready();
    for (const char* load : {"LoadInterstitialAd", "LoadRewardedAd"})
        ext().answer(call(load),
                     [](platform::ScriptedExtension&, const rt::ExtArgs&) { return rt::ExtValue{}; });
    for (const bool rewarded : {false, true}) {
        SCOPED_TRACE(rewarded);
        const char* load = rewarded ? "LoadRewardedAd" : "LoadInterstitialAd";
        const char* ready = rewarded ? "IsReadyRewardedAd" : "IsReadyInterstitialAd";
        ext().answerValue(call(ready), true);
        rewarded ? adapter->playRewardedAd() : adapter->playInterstitial();
        EXPECT_EQ(main->chudanFlg, 1);
        // The stock is used up, but no load starts while the video plays.
        ext().answerValue(call(ready), false);
        const int loads = count(load);
        EXPECT_FALSE(rewarded ? adapter->isReadyRewardedAd() : adapter->isReadyInterstitial());
        EXPECT_EQ(count(load), loads);
        emit("didHide", unitOf(rewarded ? 'R' : 'I'));
        waitMs(1100);
        EXPECT_EQ(main->chudanFlg, 0);
        EXPECT_EQ(count(load), loads + 1);
        EXPECT_FALSE(rewarded ? adapter->isSuspendedRewardLoad() : adapter->isSuspendedInterstitialLoad());
    }
}

TEST_F(MaxVideoTest, RefusedRequestsFailAtOnceAndLeaveThePlayingVideoAlone) {
    start(Profile::Android);
    // Before the SDK has started.
    adapter->playInterstitial();
    adapter->playRewardedAd();
    EXPECT_EQ(owner.results(), (Strings{"interstitial:failed", "rewarded:failed"}));
    EXPECT_TRUE(logged("<WARNING> playInterstitial() @ 利用不可"));
    stop();
    owner.told.clear();

    ready();
    // Nothing loaded.
    ext().answerValue(call("IsReadyInterstitialAd"), false);
    adapter->playInterstitial();
    EXPECT_EQ(owner.results(), (Strings{"interstitial:failed"}));
    EXPECT_TRUE(logged("<WARNING> playInterstitial() @ インステ在庫なし"));
    EXPECT_EQ(count("ShowInterstitialAd"), 0);
    ext().answerValue(call("IsReadyInterstitialAd"), true);
    owner.told.clear();

    // During the second after a rewarded close, both kinds are refused,
    // and the closing video still ends with its own result.
    adapter->playRewardedAd();
    emit("didRewardUser", unitOf('R'));
    emit("didHide", unitOf('R'));
    waitMs(500);
    adapter->playInterstitial();
    adapter->playRewardedAd();
    EXPECT_EQ(owner.results(), (Strings{"interstitial:failed", "rewarded:failed"}));
    EXPECT_TRUE(adapter->isPlayingVideoAd());
    EXPECT_EQ(adapter->playingVideoAdType(), std::optional<std::string>("rewarded_video"));
    waitMs(600);
    EXPECT_EQ(owner.results(), (Strings{"interstitial:failed", "rewarded:failed", "rewarded:finished"}));
    EXPECT_EQ(count("ShowRewardedAd"), 1);
}

TEST_F(MaxVideoTest, ACloseWithNoVideoPlayingTellsNobody) {
    ready();
    emit("didHide", unitOf('I'));
    emit("didFailToDisplay", unitOf('R'));
    waitMs(2000);
    EXPECT_TRUE(owner.results().empty());
}

TEST_F(MaxVideoTest, TheDefaultPhoneHalfPlaysARewardedVideoToTheEnd) {
    start(Profile::Ios);
    started();
    poll();
    adapter->playRewardedAd();
    poll(); // display, revenue, reward, close
    waitMs(1100);
    EXPECT_EQ(owner.results(), (Strings{"rewarded:finished"}));
}

TEST_F(MaxVideoTest, TheBanner) {
    start(Profile::Android);
    // Before the start: warnings, and nothing native.
    adapter->showBanner();
    adapter->hideBanner();
    EXPECT_TRUE(logged("<WARNING> showBanner() @ 利用不可"));
    EXPECT_TRUE(logged("<WARNING> hideBanner() @ 利用不可"));
    EXPECT_TRUE(ext().calls().empty());
    EXPECT_FALSE(adapter->isReadyBanner());
    // Wanted when it loads: shown at once.
    owner.shownFooter = true;
    started();
    EXPECT_EQ(count("ShowBanner"), 0);
    poll();
    EXPECT_TRUE(adapter->isReadyBanner());
    EXPECT_EQ(count("ShowBanner"), 1);
    adapter->hideBanner();
    adapter->showBanner();
    EXPECT_EQ(ext().lastArgs(call("HideBanner")), (rt::ExtArgs{std::string("ban_a")}));
    EXPECT_EQ(count("ShowBanner"), 2);
    // A failed load marks it not ready; the next success, while not wanted,
    // shows nothing.
    emit("didFailToLoad", "AdUnitID:ban_a,ErrorCode:-1");
    EXPECT_FALSE(adapter->isReadyBanner());
    owner.shownFooter = false;
    emit("didLoad", "AdUnitID:ban_a");
    EXPECT_TRUE(adapter->isReadyBanner());
    EXPECT_EQ(count("ShowBanner"), 2);
}

// The rectangle centred on a point of the scene lands on the screen pixel
// where the runtime draws that point, as wide as the target is drawn.
TEST_F(MaxVideoTest, TheRectangleLandsOnItsTargetOnEachProfile) {
    struct Case {
        Profile profile;
        platform::ScreenSize screen;
    };
    const Case cases[] = {
        {Profile::Ios, {1170, 2532}},     {Profile::Ios, {750, 1334}},      {Profile::Ios, {1536, 2048}},
        {Profile::Android, {1080, 2400}}, {Profile::Android, {1200, 1920}}, {Profile::Android, {640, 1120}},
    };
    const struct {
        double width;
        std::int32_t x, y;
    } targets[] = {{560, 320, 700}, {600, 320, 20}, {300, 160, 1100}, {400, -30, -55}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        start(c.profile, c.screen);
        started();
        poll();
        for (const auto& t : targets) {
            SCOPED_TRACE(t.y);
            adapter->showMRec(t.width, t.x, t.y);
            const rt::ExtArgs args = ext().lastArgs(call("UpdateMRecPosition"));
            ASSERT_EQ(args.size(), 4u);
            EXPECT_EQ(rt::extText(args[0]), c.profile == Profile::Ios ? "rec_i" : "rec_a");
            const rt::Point want =
                player->stageToPixels({static_cast<double>(t.x), static_cast<double>(t.y)});
            // Each step is cut to a whole pixel: a few pixels at most.
            EXPECT_NEAR(rt::extNumber(args[2]), want.x, 3);
            EXPECT_NEAR(rt::extNumber(args[3]), want.y, 3);
            const double drawnWidth = t.width * player->screenScale();
            EXPECT_NEAR(rt::extNumber(args[1]) * c.screen.width, drawnWidth, 1.5);
            EXPECT_EQ(callNames().back(), "ShowMRec");
        }
        stop();
    }
}

// On the desktop the dummy works in stage units: the rectangle is drawn
// centred on its target and as wide as it.
TEST_F(MaxVideoTest, TheDesktopDummysRectangleLandsOnItsTarget) {
    start(Profile::Desktop);
    started();
    auto max = Max::service();
    ASSERT_NE(max->stub(), nullptr);
    for (const auto& t :
         {std::tuple{560.0, 320, 700}, std::tuple{300.0, 160, 1000}, std::tuple{640.0, 320, 0}}) {
        const auto [width, x, y] = t;
        adapter->showMRec(width, x, y);
        const rt::Rect r = max->stub()->mrecView()->getBounds(&player->stage());
        EXPECT_NEAR(r.x + r.width / 2, x, 0.01);
        EXPECT_NEAR(r.y + r.height / 2, y, 0.01);
        EXPECT_NEAR(r.width, width, 0.01);
        EXPECT_NEAR(r.height, width * 250 / 300, 0.01);
        EXPECT_EQ(max->stub()->mrecView()->parent(), max->stub()->adLayer().get());
    }
    adapter->hideMRec();
    EXPECT_EQ(max->stub()->mrecView()->parent(), nullptr);
}

TEST_F(MaxVideoTest, TheRectanglesStepsAreCutTowardZero) {
    struct Case {
        const char* what;
        Profile profile;
        double scale, resX, resY, stageW, stageH, origW, origH;
        int displayWidth;
        std::int32_t x, y;
        double wantX, wantY;
    };
    const Case cases[] = {
        // iOS: half of the odd 265 is cut at step (b), the product again at (d).
        {"iOS", Profile::Ios, 1.828125, 1170, 2532, 1170, 2532, 640, 1385, 640, 320, 525, 585, 1201},
        // Android: the window 120 pixels shorter than the screen moves the centre up by 60.
        {"Android, a short window", Profile::Android, 1.6875, 1080, 2400, 1080, 2280, 640, 1422, 640, 320,
         600, 540, 1207},
        // Negative and fractional products go toward zero, not down.
        {"Android, off the top left", Profile::Android, 1.6875, 1080, 2400, 1080, 2400, 640, 1422, 640, -10,
         -3, -16, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start(c.profile);
        started();
        poll();
        MainShori::screenScale = c.scale;
        MainShori::screenResolutionX = c.resX;
        MainShori::screenResolutionY = c.resY;
        MainShori::STAGE_WIDTH = c.stageW;
        MainShori::STAGE_HEIGHT = c.stageH;
        MainShori::originalDisplayWidth = c.origW;
        MainShori::originalDisplayHeight = c.origH;
        main->displayWidth = c.displayWidth;
        adapter->showMRec(320, c.x, c.y);
        const rt::ExtArgs args = ext().lastArgs(call("UpdateMRecPosition"));
        EXPECT_EQ(args, (rt::ExtArgs{std::string(c.profile == Profile::Ios ? "rec_i" : "rec_a"), 0.5, c.wantX,
                                     c.wantY}));
        stop();
    }
}

TEST_F(MaxVideoTest, ARectangleThatLoadsLaterUsesTheStoredPlace) {
    start(Profile::Android);
    // Before the start the placement is not stored.
    adapter->showMRec(320, 100, 100);
    EXPECT_TRUE(logged("<WARNING> showMRec() @ 利用不可"));
    EXPECT_EQ(adapter->pctMrecWidth(), 1);
    // Wanted at the load: shown with the stored (first) placement.
    owner.shownRectan = true;
    ext().answer(call("CreateMRec"),
                 [](platform::ScriptedExtension&, const rt::ExtArgs&) { return rt::ExtValue{}; });
    started();
    emit("didLoad", "AdUnitID:rec_a");
    EXPECT_EQ(ext().lastArgs(call("UpdateMRecPosition")), (rt::ExtArgs{std::string("rec_a"), 1.0, 0.0, 0.0}));
    EXPECT_EQ(callNames().back(), "ShowMRec");
    adapter->showMRec(320, 320, 560);
    const rt::ExtArgs placed = ext().lastArgs(call("UpdateMRecPosition"));
    adapter->hideMRec();
    EXPECT_EQ(callNames().back(), "HideMRec");
    // A later answer while wanted goes back to the stored place.
    emit("didLoad", "AdUnitID:rec_a");
    EXPECT_EQ(ext().lastArgs(call("UpdateMRecPosition")), placed);
    // Not wanted: it stays hidden.
    owner.shownRectan = false;
    const int shows = count("ShowMRec");
    emit("didLoad", "AdUnitID:rec_a");
    EXPECT_EQ(count("ShowMRec"), shows);
}

TEST_F(MaxVideoTest, PaidImpressionsGoToTheAnalyticsSdk) {
    ready();
    MainShori* shori = MainShori::instance();
    ASSERT_TRUE(shori && shori->firebase);
    auto& firebase = phone->extension("system.firebase");
    const auto impressions = [&] {
        int n = 0;
        for (const auto& c : firebase.calls())
            n += !c.args.empty() && rt::extText(c.args[0]) == "ad_impression";
        return n;
    };
    // Before the analytics SDK has started, the impression is dropped.
    emit("didPayRevenue", "AdUnitID:re_a,AdFormat:REWARDED,AdNetworkName:Net,Revenue:0.02");
    EXPECT_EQ(impressions(), 0);
    shori->firebase->initialize();
    emit("didPayRevenue", "AdUnitID:re_a,AdFormat:REWARDED,AdNetworkName:Net,Revenue:0.02");
    ASSERT_EQ(impressions(), 1);
    const std::string params = rt::extText(firebase.calls().back().args.at(1));
    for (const char* part : {"re_a", "REWARDED", "Net", "0.02", "AppLovin", "USD"})
        EXPECT_NE(params.find(part), std::string::npos) << part << " in " << params;
    // A malformed revenue is handed on as it reads, without harm.
    emit("didPayRevenue", "AdUnitID:re_a,Revenue:lots");
    emit("didPayRevenue", "");
    EXPECT_EQ(impressions(), 3);
}

} // namespace
