// The facade's modes and wanted flags: the review answer, no-ads mode and
// failure mode, what each refuses, and where the one rectangle ad goes when
// the cards and the still card both want it; its placement on both phones.
#include <gtest/gtest.h>

#include "ad_fixture.hpp"
#include "lib/Loading.hpp"
#include "system/Utils/SysUtil.hpp"

namespace {

using namespace tovemarsh;
using adtest::AdTest;

class ModesTest : public AdTest {
protected:
    // A placeholder on the application object, drawn from its top-left.
    std::shared_ptr<rt::Sprite> placeholder(rt::Rect r) {
        auto p = std::make_shared<rt::Sprite>();
        p->graphics.beginFill(0xffffff, 0);
        p->graphics.drawRect(0, 0, r.width, r.height);
        p->x = r.x;
        p->y = r.y;
        main().addChild(p);
        return p;
    }
    bool mrecOnScreen() { return stub().mrecView() && stub().mrecView()->parent(); }
    bool bannerOnScreen() { return stub().bannerView() && stub().bannerView()->parent(); }
};

// The review check's reply, compared without trimming; a reply without the
// key counts as review mode.
TEST_F(ModesTest, ReviewReply) {
    launchAs(platform::Profile::Ios);
    MainShori::vNo = "1.4.0";
    struct Case {
        const char* reply;
        bool review;
    };
    for (const Case c : {Case{"sinsei_v_no=1.4.0", true}, Case{"sinsei_v_no=1.3.9", false},
                         Case{"sinsei_v_no=1.4.0\n", false}, Case{"", true}, Case{"<html>busy</html>", true},
                         Case{"v=2&sinsei_v_no=1.4.0", false}, Case{"sinsei_v_no=", false}}) {
        SCOPED_TRACE(c.reply);
        ads().sinsaApiSuccessHandler(c.reply);
        EXPECT_EQ(ads().isSinsaMode(), c.review);
        EXPECT_EQ(ads().sinsaCheck(), !c.review);
    }
}

// In review mode the stage map offers no store review and keeps the offer;
// the view counters reach the framework's helpers.
TEST_F(ModesTest, ReviewModeHoldsTheStoreReviewOffer) {
    launchAs(platform::Profile::Ios);
    pro().SetStageClear(Pro::STAGE_REVIEW1);
    ads().sinsaApiSuccessHandler("");
    EXPECT_FALSE(pro().GetReviewFlag());
    ads().sinsaApiSuccessHandler("sinsei_v_no=none");
    EXPECT_TRUE(pro().GetReviewFlag()) << "the offer was kept";

    ads().playInterstitial("SceneChange", nullptr);
    EXPECT_EQ(SysUtil::getISViewsCount(), 0);
    ads().enableVideoAdSkipMode();
    ads().playRewardedAd("hintAd", nullptr);
    EXPECT_EQ(SysUtil::getRVViewsCount(), 1);
    SysUtil::resetPlayData();
    EXPECT_EQ(ads().getRewardedAdViewsCount(), 0);
}

// Off iOS there is no review check: review mode stays off.
TEST_F(ModesTest, NoReviewOffIos) {
    launchAs(platform::Profile::Android);
    frames(200);
    EXPECT_FALSE(ads().isSinsaMode());
}

// Review, no-ads and failure mode each refuse the banner, the rectangle and
// the still card (failure mode leaves the card but not its rectangle), and
// the scene controller plans no interstitial in the first two.
TEST_F(ModesTest, ModesRefuseTheAds) {
    enum Mode { Review, NoAds, Failure };
    for (const Mode mode : {Review, NoAds, Failure}) {
        SCOPED_TRACE(mode);
        platform.reset();
        std::filesystem::remove_all(storage);
        std::filesystem::create_directories(storage);
        launchAs(platform::Profile::Desktop);
        ASSERT_TRUE(untilSdkStarted());
        auto slot = placeholder({100, 400, 300, 250});
        if (mode == Review) ads().sinsaApiSuccessHandler("");
        if (mode == NoAds) ads().enableNoAdsMode();
        if (mode == Failure) ads().enableAdFailureMode();
        ads().showFooter();
        ads().showRectan(slot.get());
        EXPECT_FALSE(ads().isShownFooter());
        EXPECT_FALSE(ads().isShownRectan());
        EXPECT_FALSE(bannerOnScreen());
        EXPECT_FALSE(mrecOnScreen());
        EXPECT_EQ(ads().showInterAdMC(InterAdType::CHUDAN), mode == Failure);
        EXPECT_FALSE(mrecOnScreen()) << "no rectangle on the card";
        ads().closeInterAdMC();
        EXPECT_EQ(ads().shouldLoadInterstitial(), mode == Failure);
        EXPECT_TRUE(ads().shouldLoadRewardedAd());

        pro().intervalStage = 2;
        ctl().showInterNow("AdInter");
        frames(2);
        EXPECT_EQ(cover().isShown(), mode == Failure) << "an interstitial is planned only in failure mode";
        frames(60);
    }
}

// The no-ads switch: saved and flushed, the wanted ads closed; switched off,
// the ads come back only where they are wanted again.
TEST_F(ModesTest, NoAdsSwitch) {
    launchAs(platform::Profile::Desktop);
    ASSERT_TRUE(untilSdkStarted());
    ads().showFooter();
    EXPECT_TRUE(bannerOnScreen());
    ads().enableNoAdsMode();
    EXPECT_TRUE(ads().isNoAdMode());
    EXPECT_FALSE(ads().isShownFooter());
    EXPECT_FALSE(bannerOnScreen());
    restart();
    frames(30);
    EXPECT_TRUE(ads().isNoAdMode()) << "the switch survives a restart";
    ads().disableNoAdsMode();
    EXPECT_FALSE(ads().isNoAdMode());
}

// One rectangle ad serves the cards and the still card: the card's place
// wins while the card is up, and the banner stays hidden under the card.
TEST_F(ModesTest, WantedFlagsAndTheOneRectangle) {
    launchAs(platform::Profile::Desktop);
    ASSERT_TRUE(untilSdkStarted());
    auto slot = placeholder({100, 400, 300, 250});
    ads().showRectan(slot.get());
    EXPECT_EQ(adapter().pctMrecWidth(), 300.0 / main().displayWidth);
    EXPECT_EQ(adapter().mrecCenterX(), 250);
    EXPECT_EQ(adapter().mrecCenterY(), 525);
    ads().showFooter();
    ASSERT_TRUE(mrecOnScreen());
    ASSERT_TRUE(bannerOnScreen());

    ads().hideAllAds();
    EXPECT_FALSE(mrecOnScreen());
    EXPECT_FALSE(bannerOnScreen());
    EXPECT_TRUE(ads().isShownFooter() && ads().isShownRectan()) << "hiding keeps the flags";
    ads().unHideAllAds();
    EXPECT_TRUE(mrecOnScreen());
    EXPECT_TRUE(bannerOnScreen());

    ASSERT_TRUE(ads().showInterAdMC(InterAdType::CHUDAN));
    EXPECT_FALSE(bannerOnScreen());
    EXPECT_EQ(adapter().mrecCenterY(), 318 + 225) << "on the card's window";
    ads().closeFooter();
    ads().showFooter();
    EXPECT_FALSE(bannerOnScreen()) << "the banner waits for the card to close";
    ads().closeRectan();
    EXPECT_TRUE(mrecOnScreen());
    EXPECT_EQ(adapter().mrecCenterY(), 318 + 225) << "the rectangle stays on the card";
    ads().closeInterAdMC();
    EXPECT_TRUE(bannerOnScreen());
    EXPECT_FALSE(mrecOnScreen());

    ads().showRectan(slot.get());
    ads().closeAllAdsAndJisha();
    EXPECT_FALSE(ads().isShownFooter() || ads().isShownRectan() || ads().isShownInterAdMC());
    EXPECT_FALSE(mrecOnScreen() || bannerOnScreen());
}

// On both phones the facade hands the same placeholder to the adapter, which
// sends the extension a width fraction and a centre in screen pixels.
TEST_F(ModesTest, RectanglePlacementOnPhones) {
    for (const auto profile : {platform::Profile::Ios, platform::Profile::Android}) {
        SCOPED_TRACE(platform::profileName(profile));
        platform.reset();
        std::filesystem::remove_all(storage);
        std::filesystem::create_directories(storage);
        launchAs(profile);
        frames(48);
        ads().setup(std::string("38400000-8cf0-11bd-b23e-10b96e40000d"), true);
        ASSERT_TRUE(untilSdkStarted());
        frames(2);
        auto slot = placeholder({100, 400, 300, 250});
        ads().showRectan(slot.get());
        const rt::ExtArgs args = maxDouble().lastArgs("jp.quillbrook.Max.UpdateMRecPosition");
        ASSERT_EQ(args.size(), 4u);
        EXPECT_NEAR(rt::extNumber(args[1]), 300.0 / main().displayWidth, 1e-9);
        // The centre in pixels lands on the placeholder's centre on the screen.
        const rt::Point px = platform->player().stageToPixels(main().localToGlobal({250, 525}));
        EXPECT_NEAR(rt::extNumber(args[2]), px.x, 2);
        EXPECT_NEAR(rt::extNumber(args[3]), px.y, 2);
    }
}

} // namespace
