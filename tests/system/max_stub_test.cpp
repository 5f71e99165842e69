// The desktop dummy of the mediation extension: the status events each call
// sends, the rewarded video's load delay in frames, the buttons of the video
// dummy, the banner's layouts, the rectangle's placement, and the ad layer
// over the game.
#include "max/MaxAdViewPosition.hpp"
#include "max/stub/MaxStub.hpp"
#include "max/stub/MaxStubViews.hpp"
#include "max_fixture.hpp"
#include "runtime/text.hpp"

namespace {

using namespace tovemarsh;
using maxtest::MaxTest;
using maxtest::Profile;
using Strings = std::vector<std::string>;

class MaxStubTest : public MaxTest {
protected:
    void SetUp() override {
        MaxTest::SetUp();
        start(Profile::Desktop);
        heard.clear();
    }
    void TearDown() override {
        stub.reset();
        MaxTest::TearDown();
    }

    // A dummy whose status events and lifecycle events go to `heard`.
    MaxStub& make(int delaySec = 5, double scale = 2) {
        stub = std::make_unique<MaxStub>(player->stage(), delaySec, scale);
        stub->setStatusHandler([this](const std::string& code, const std::string& text) {
            heard.push_back(text.empty() ? code : code + " " + text);
        });
        lifecycle.clear();
        lifecycle.push_back(
            player->stage().on(rt::EventType::Activate, [this](rt::Event&) { heard.push_back("activate"); }));
        lifecycle.push_back(player->stage().on(rt::EventType::Deactivate,
                                               [this](rt::Event&) { heard.push_back("deactivate"); }));
        return *stub;
    }
    // The events heard since the last call.
    Strings take() { return std::exchange(heard, {}); }

    // Runs `n` frames of the stage.
    void frames(int n) {
        int seen = 0;
        auto counter = player->stage().on(rt::EventType::EnterFrame, [&](rt::Event&) { ++seen; });
        while (seen < n)
            waitMs(5);
    }

    void press(const rt::DisplayObject& target) {
        const rt::Rect r = target.getBounds(&player->stage());
        const rt::Point px = player->stageToPixels({r.x + r.width / 2, r.y + r.height / 2});
        player->pointerDown(px);
        player->pointerUp(px);
    }

    std::unique_ptr<MaxStub> stub;
    Strings heard;
    std::vector<rt::Subscription> lifecycle;
};

TEST_F(MaxStubTest, EachCallAnswersAsTheNativeHalf) {
    MaxStub& s = make();
    EXPECT_FALSE(s.isReadyInterstitialAd());
    s.initialize();
    EXPECT_EQ(take(), (Strings{"didInitializeSdk"}));
    EXPECT_TRUE(s.isReadyInterstitialAd()); // without any load

    s.initInterstitialAd("I");
    s.loadInterstitialAd();
    EXPECT_EQ(take(), (Strings{"didLoad AdUnitID:I"}));

    // The rectangle: built once, a load answer at every create.
    s.hideMRec("x"); // not created yet: nothing
    s.createMRec("M");
    MaxStubAdView* first = s.mrecView();
    s.createMRec("M2");
    EXPECT_EQ(s.mrecView(), first);
    s.hideMRec("x");
    s.showMRec("x");
    EXPECT_EQ(first->parent(), s.adLayer().get());
    s.hideMRec("x");
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(take(), (Strings{"didLoad AdUnitID:M", "didLoad AdUnitID:M2", "didAdCollapsed AdUnitID:M2",
                               "didAdExpanded AdUnitID:M2", "didAdCollapsed AdUnitID:M2"}));
    EXPECT_EQ(first->name, "Max_300x250");
    EXPECT_EQ(first->adWidth(), 600);
    EXPECT_EQ(first->adHeight(), 500);

    // The banner: nothing before it is created, an error for an odd place.
    s.showBanner("x");
    s.hideBanner("x");
    EXPECT_TRUE(take().empty());
    EXPECT_THROW(s.createBanner("B", MaxAdViewPosition::TOP_LEFT), std::invalid_argument);
    EXPECT_TRUE(take().empty());
    const std::pair<const MaxAdViewPosition*, double> places[] = {{&MaxAdViewPosition::TOP_CENTER, 0},
                                                                  {&MaxAdViewPosition::CENTERED, 510},
                                                                  {&MaxAdViewPosition::BOTTOM_CENTER, 1020}};
    for (const auto& [pos, y] : places) {
        s.createBanner("B", *pos);
        EXPECT_EQ(s.bannerView()->x, 0);
        EXPECT_EQ(s.bannerView()->y, y);
    }
    EXPECT_EQ(take(), (Strings{"didLoad AdUnitID:B", "didLoad AdUnitID:B", "didLoad AdUnitID:B"}));
    s.showBanner("x");
    EXPECT_TRUE(s.bannerView()->autoRefreshRunning());
    s.hideBanner("x");
    EXPECT_FALSE(s.bannerView()->autoRefreshRunning());
    s.hideBanner("x");
    EXPECT_EQ(take(), (Strings{"didAdExpanded AdUnitID:B", "didAdCollapsed AdUnitID:B",
                               "didAdCollapsed AdUnitID:B"}));
    EXPECT_EQ(s.bannerView()->name, "Max_320x50");
    EXPECT_EQ(s.bannerView()->adWidth(), 640);
    EXPECT_EQ(s.bannerView()->adHeight(), 100);
}

TEST_F(MaxStubTest, TheRewardedVideoLoadsAfterItsDelayInFrames) {
    player->stage().setFrameRate(24);
    MaxStub& s = make(5);
    EXPECT_EQ(s.rewardedDelayFrames(), 120);
    s.initialize();
    s.initRewardedAd("R");
    take();
    s.loadRewarded();
    frames(60);
    s.loadRewarded(); // waiting already: the count goes on
    frames(59);
    EXPECT_TRUE(take().empty());
    EXPECT_FALSE(s.isReadyRewardedAd());
    frames(1);
    EXPECT_EQ(take(), (Strings{"didLoad AdUnitID:R"}));
    EXPECT_TRUE(s.isReadyRewardedAd());
    // A load while one is loaded makes it not loaded for the whole delay.
    s.loadRewarded();
    EXPECT_FALSE(s.isReadyRewardedAd());
    frames(119);
    EXPECT_TRUE(take().empty());
    frames(1);
    EXPECT_EQ(take(), (Strings{"didLoad AdUnitID:R"}));
}

TEST_F(MaxStubTest, ADelayBelowOneFrameLoadsOnTheNextFrame) {
    player->stage().setFrameRate(0);
    MaxStub& s = make(5);
    player->stage().setFrameRate(24);
    EXPECT_EQ(s.rewardedDelayFrames(), 0);
    s.initRewardedAd("R");
    s.loadRewarded();
    frames(1);
    EXPECT_EQ(take(), (Strings{"didLoad AdUnitID:R"}));
}

TEST_F(MaxStubTest, TheVideoDummysButtons) {
    struct Row {
        bool rewarded;
        const char* button; // nullptr: the close sign
        Strings after;
    };
    const Row rows[] = {
        {false, MaxStubVideoAdView::CLOSE_LABEL, {"activate", "didHide AdUnitID:I"}},
        {false, nullptr, {"activate", "didHide AdUnitID:I"}},
        {false, MaxStubVideoAdView::FAILED_LABEL, {"activate", "didFailToDisplay AdUnitID:I"}},
        {true,
         MaxStubVideoAdView::WATCHED_LABEL,
         {"activate", "didHide AdUnitID:R", "didRewardUser AdUnitID:R"}},
        {true, MaxStubVideoAdView::STOPPED_LABEL, {"activate", "didHide AdUnitID:R"}},
        {true, nullptr, {"activate", "didHide AdUnitID:R"}},
        {true, MaxStubVideoAdView::FAILED_LABEL, {"activate", "didFailToDisplay AdUnitID:R"}},
    };
    MaxStub& s = make();
    // Before any init call there is no video dummy: false, and nothing sent.
    EXPECT_FALSE(s.showInterstitialAd());
    EXPECT_FALSE(s.showRewardedAd());
    EXPECT_TRUE(take().empty());
    s.initialize();
    s.initInterstitialAd("I");
    s.initRewardedAd("R");
    take();
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.rewarded ? "rewarded " : "interstitial ") +
                     (row.button ? row.button : "×"));
        // A rewarded video shows even when none has loaded.
        EXPECT_TRUE(row.rewarded ? s.showRewardedAd() : s.showInterstitialAd());
        const char* unit = row.rewarded ? "R" : "I";
        EXPECT_EQ(take(), (Strings{std::string("didDisplay AdUnitID:") + unit, "deactivate"}));
        MaxStubVideoAdView& v = *s.videoView();
        ASSERT_EQ(v.parent(), s.adLayer().get());
        EXPECT_EQ(v.titleText(),
                  std::string(row.rewarded ? MaxStub::REWARDED_TITLE : MaxStub::INTERSTITIAL_TITLE) +
                      " (VideoAd)");
        EXPECT_EQ(v.unitText(), std::string("AdUnitId: ") + unit);
        EXPECT_EQ(v.button(MaxStubVideoAdView::CLOSE_LABEL)->visible, !row.rewarded);
        EXPECT_EQ(v.button(MaxStubVideoAdView::WATCHED_LABEL)->visible, row.rewarded);
        EXPECT_EQ(v.button(MaxStubVideoAdView::STOPPED_LABEL)->visible, row.rewarded);
        EXPECT_TRUE(v.button(MaxStubVideoAdView::FAILED_LABEL)->visible);
        const auto target = row.button ? v.button(row.button) : v.closeSign();
        press(*target);
        EXPECT_EQ(take(), row.after);
        EXPECT_EQ(v.parent(), nullptr);
        press(*target); // a second press does nothing
        EXPECT_TRUE(take().empty());
    }
    EXPECT_FALSE(s.isReadyRewardedAd());
}

TEST_F(MaxStubTest, TheBannerChangesItsLayout) {
    MaxStub& s = make();
    s.createBanner("B", MaxAdViewPosition::BOTTOM_CENTER);
    s.showBanner("B");
    MaxStubBannerAdView& b = *s.bannerView();
    const auto layoutIs = [&](std::size_t i) {
        const auto& l = b.layouts()[i];
        EXPECT_EQ(b.layoutIndex(), i);
        EXPECT_DOUBLE_EQ(b.banner()->scaleX, l.scale);
        EXPECT_DOUBLE_EQ(b.banner()->x, l.x);
        EXPECT_DOUBLE_EQ(b.banner()->y, l.y);
    };
    // It starts at the second: 70 % centred at the top.
    layoutIs(1);
    EXPECT_DOUBLE_EQ(b.banner()->x, 96);
    // A tap takes the next layout and stops the changes until the next show.
    press(b);
    layoutIs(2);
    EXPECT_DOUBLE_EQ(b.banner()->y, 30);
    EXPECT_FALSE(b.autoRefreshRunning());
    press(b);
    layoutIs(0);
    waitMs(31000);
    layoutIs(0);
    // Shown again, it changes every 15 s to one of the three at random.
    s.showBanner("B");
    std::vector<std::size_t> seen;
    for (int i = 0; i < 12; ++i) {
        waitMs(15000);
        seen.push_back(b.layoutIndex());
    }
    EXPECT_TRUE(b.autoRefreshRunning());
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NE(std::find(seen.begin(), seen.end(), i), seen.end()) << "layout " << i << " never came";
    b.setAutoRefreshInterval(2);
    EXPECT_EQ(b.getAutoRefreshInterval(), 2);
}

TEST_F(MaxStubTest, TheRectangleTakesItsShareOfTheStageWidth) {
    MaxStub& s = make();
    s.updateMRecPosition("M", 0.5, 320, 560); // not created: nothing
    s.createMRec("M");
    s.updateMRecPosition("M", 0.5, 320, 560);
    s.showMRec("M");
    const rt::Rect r = s.mrecView()->getBounds(&player->stage());
    EXPECT_NEAR(r.width, 320, 0.01);
    EXPECT_NEAR(r.height, 266.67, 0.01);
    EXPECT_NEAR(r.x + r.width / 2, 320, 0.01);
    EXPECT_NEAR(r.y + r.height / 2, 560, 0.01);
}

TEST_F(MaxStubTest, TheLayerLiesOverTheGameAndLetsThePointerThrough) {
    // Something of the game under the whole stage.
    auto below = std::make_shared<rt::Sprite>();
    below->graphics.beginFill(0x336699);
    below->graphics.drawRect(0, 0, 640, 1120);
    below->graphics.endFill();
    main->addChild(below);
    int gameTaps = 0;
    auto tap = below->on(rt::EventType::MouseDown, [&](rt::Event&) { ++gameTaps; });

    MaxStub& s = make();
    ASSERT_EQ(s.adLayer()->name, MaxStub::AD_LAYER_NAME);
    EXPECT_EQ(player->stage().getChildByName(MaxStub::AD_LAYER_NAME), s.adLayer());
    s.createBanner("B", MaxAdViewPosition::BOTTOM_CENTER);
    s.showBanner("B");
    press(*s.bannerView()->banner());
    EXPECT_EQ(gameTaps, 0);
    const rt::Point middle = player->stageToPixels({320, 400});
    player->pointerDown(middle);
    player->pointerUp(middle);
    EXPECT_EQ(gameTaps, 1);

    // Something the game puts on the stage later goes under the ads once
    // they show again, and a new dummy takes the same layer.
    auto later = std::make_shared<rt::Sprite>();
    player->stage().addChild(later);
    s.hideBanner("B");
    s.showBanner("B");
    EXPECT_EQ(player->stage().getChildAt(player->stage().numChildren() - 1), s.adLayer());
    const auto layer = s.adLayer();
    s.dispose();
    EXPECT_EQ(layer->numChildren(), 0u);
    EXPECT_EQ(layer->parent(), &player->stage());
    stub.reset();
    MaxStub& again = make();
    EXPECT_EQ(again.adLayer(), layer);
}

TEST_F(MaxStubTest, TextsUseTheNamedFont) {
    EXPECT_EQ(maxStubFont(), "游ゴシック"); // the desktop's manufacturer text holds "Windows"
    quillkit::Device::setPlatformTexts("Linux 6.1", "Linux");
    EXPECT_EQ(maxStubFont(), "游ゴシック体");
}

} // namespace
