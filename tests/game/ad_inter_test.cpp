// Interstitials: the frame's rule at scene changes, the video interstitial
// of a scene change on the desktop dummy, the still card in its place when
// no video is in stock, the idle card after 60 seconds without input and the
// card on return from the background, with their callbacks and counters.
#include <gtest/gtest.h>

#include "ad_fixture.hpp"
#include "lib/InterAdMC.hpp"
#include "lib/SoundMaster.hpp"
#include "system/MyOptIn.hpp"
#include "system/MySoundManager.hpp"

namespace {

using namespace tovemarsh;
using adtest::AdTest;
using frametest::MapScene;
using frametest::PlayScene;
using frametest::TitleScene;

class InterTest : public AdTest {
protected:
    // The start and end callbacks as the application object logs them.
    int logged(const std::string& text) const {
        int n = 0;
        for (const std::string& line : logLines)
            n += line.find(text) != std::string::npos;
        return n;
    }
    // From the game to the map after question 2, so that the rule allows one.
    void leaveGameAfterQuestion2() {
        pro().intervalStage = 2;
        pro().lastQuestNum = Pro::QUEST_2;
        ctl().toScene(sceneClass<MapScene>());
    }
};

// The rule of the application object, case by case; an allowing answer
// spends the counter.
TEST_F(InterTest, SceneChangeRule) {
    launchAs(platform::Profile::Desktop);
    const SceneClass* title = sceneClass<TitleScene>();
    const SceneClass* map = sceneClass<MapScene>();
    const SceneClass* game = sceneClass<PlayScene>();
    struct Case {
        const SceneClass* from;
        const SceneClass* to;
        int interval;
        int quest;
        bool allowed;
    };
    for (const Case c : {Case{nullptr, title, 5, Pro::QUEST_2, false},
                         Case{title, map, 5, Pro::QUEST_2, false}, Case{map, title, 5, Pro::QUEST_2, false},
                         Case{game, title, 5, Pro::QUEST_2, false}, Case{map, game, 5, Pro::QUEST_2, false},
                         Case{game, map, 1, Pro::QUEST_2, false}, Case{game, map, 2, Pro::QUEST_1, false},
                         Case{game, map, 2, Pro::QUEST_3, false}, Case{game, map, 2, Pro::QUEST_AFTER, false},
                         Case{game, map, 2, Pro::QUEST_2, true}, Case{game, map, 3, Pro::QUEST_END, true}}) {
        SCOPED_TRACE(std::to_string(c.interval) + "/" + std::to_string(c.quest));
        pro().intervalStage = c.interval;
        pro().lastQuestNum = c.quest;
        EXPECT_EQ(main().interAdCheckCallback(c.from, c.to), c.allowed);
        EXPECT_EQ(pro().intervalStage, c.allowed ? 0 : c.interval);
    }
}

// A video interstitial in stock: it plays behind the held cover, counts,
// reports its start and end, resets the conditions, and only then does the
// new scene start.
TEST_F(InterTest, VideoAtSceneChange) {
    launchAs(platform::Profile::Desktop);
    ASSERT_TRUE(untilSdkStarted());
    changeTo<PlayScene>();
    ads().addSceneChangeCnt();
    leaveGameAfterQuestion2();
    int waited = 0;
    while (main().chudanFlg == 0 && waited++ < 120)
        frames(1);
    ASSERT_EQ(main().chudanFlg, 1) << "the video plays";
    EXPECT_EQ(logged("動画インステ開始。 区分: SceneChange"), 1);
    EXPECT_EQ(ctl().getStartClass(), nullptr) << "the map waits behind the cover";
    tapOn(*stub().videoView()->button("閉じる"));
    frames(40);
    EXPECT_EQ(ctl().getStartClass(), sceneClass<MapScene>());
    EXPECT_EQ(logged("動画インステ終了。 区分: SceneChange"), 1);
    EXPECT_EQ(ads().getInterstitialViewsCount(), 1);
    EXPECT_EQ(ads().getLastInterChangeCnt(), 0);
    EXPECT_EQ(main().chudanFlg, 0);
}

// No video in stock on a phone, the rectangle ready: the still card of kind
// "SceneChange" holds the change until it is closed.
TEST_F(InterTest, StillCardInPlaceOfTheVideo) {
    launchAs(platform::Profile::Android);
    maxDouble().answerValue("jp.quillbrook.Max.LoadInterstitialAd", rt::ExtValue{});
    maxDouble().answerValue("jp.quillbrook.Max.IsReadyInterstitialAd", rt::ExtValue{false});
    frames(48);
    ads().setup(std::string("38400000-8cf0-11bd-b23e-10b96e40000d"), true);
    ASSERT_TRUE(untilSdkStarted());
    frames(2);
    ASSERT_TRUE(ads().isReadyInterAdRectan());
    changeTo<PlayScene>();
    leaveGameAfterQuestion2();
    frames(60);
    ASSERT_TRUE(ads().isShownInterAdMC());
    EXPECT_EQ(card().currentFrame(), InterAdMC::FRAME_DEFAULT);
    EXPECT_EQ(logged("静止インステ開始。 区分: SceneChange"), 1);
    EXPECT_EQ(ctl().getStartClass(), nullptr);
    EXPECT_TRUE(main().soundMaster->sm->isMutedFromSystem());
    tapOn(*card().closeButton());
    frames(30);
    EXPECT_FALSE(ads().isShownInterAdMC());
    EXPECT_FALSE(main().soundMaster->sm->isMutedFromSystem());
    EXPECT_EQ(ctl().getStartClass(), sceneClass<MapScene>());
    EXPECT_EQ(logged("静止インステ終了。 区分: SceneChange"), 1);
    EXPECT_EQ(ads().getInterstitialViewsCount(), 0) << "only videos count";
}

// With 24 frames a second and no input the idle card shows on the 1440th
// counted frame, on its own look; a tap one frame short starts it again.
TEST_F(InterTest, IdleCardAfterSixtySeconds) {
    launchAs(platform::Profile::Desktop);
    ASSERT_TRUE(untilSdkStarted());
    changeTo<MapScene>();
    ads().setHouchiOn(true);
    // Something under the pointer, as a scene of the game is.
    auto pad = std::make_shared<rt::Sprite>();
    pad->graphics.beginFill(0xffffff, 0);
    pad->graphics.drawRect(0, 0, 640, 1120);
    main().addChildAt(pad, 1);
    // The tap's press holds for a frame: its click comes on frame 1439.
    frames(1438);
    EXPECT_FALSE(ads().isShownInterAdMC());
    platform->tap({320, 1100});
    EXPECT_FALSE(ads().isShownInterAdMC());
    const int afterTap = card().houchiCount();
    EXPECT_LT(afterTap, 3);
    frames(1440 - afterTap - 1);
    EXPECT_FALSE(ads().isShownInterAdMC());
    frames(1);
    ASSERT_TRUE(ads().isShownInterAdMC());
    EXPECT_EQ(card().currentFrame(), InterAdMC::FRAME_HOUCHI);
    EXPECT_EQ(logged("静止インステ開始。 区分: Houchi"), 1);

    // Switched off (as the title does), nothing counts.
    ads().closeInterAdMC();
    ads().setHouchiOn(false);
    frames(1500);
    EXPECT_FALSE(ads().isShownInterAdMC());
}

// Back from the background: the card of kind "Chudan", once the opt-in chain
// has completed and while its switch is on; not after the app's own pause.
TEST_F(InterTest, CardOnResume) {
    launchAs(platform::Profile::Desktop);
    ASSERT_TRUE(untilSdkStarted());
    ASSERT_TRUE(MainShori::instance()->optIn->optInCompleted());
    changeTo<MapScene>();
    ads().setChudanFukkiOn(true);
    platform->pause();
    platform->resume();
    frames(1);
    ASSERT_TRUE(ads().isShownInterAdMC());
    EXPECT_EQ(card().currentFrame(), InterAdMC::FRAME_DEFAULT);
    EXPECT_EQ(logged("静止インステ開始。 区分: Chudan"), 1);
    tapOn(*card().closeButton());
    frames(2);
    ASSERT_FALSE(ads().isShownInterAdMC());

    ads().setChudanFukkiOn(false);
    platform->pause();
    platform->resume();
    frames(1);
    EXPECT_FALSE(ads().isShownInterAdMC()) << "switched off, as on the title";

    ads().setChudanFukkiOn(true);
    MainShori::instance()->deactivate();
    MainShori::instance()->activate();
    frames(1);
    EXPECT_FALSE(ads().isShownInterAdMC()) << "the app's own pause ends without a card";
}

} // namespace
