// The menu's buttons and the no-video notice on the real stage map: the
// close button and the background close the menu once it has come up, the
// way back to the map is hidden on the map and shown elsewhere, and the
// notice opens over the quest select and closes back to it.
#include "Pop/NoAdPop.hpp"
#include "Pop/QuestSelPop.hpp"
#include "menu_fixture.hpp"

namespace menutest {
namespace {

using tovemarsh::NoAdPop;

TEST_F(MenuTest, TheCloseButtonAndTheBackgroundCloseTheMenu) {
    enterQuietMap();
    const rt::Point besideTheCard{320, 980};
    for (const bool byButton : {true, false}) {
        SCOPED_TRACE(byButton ? "close button" : "background");
        openMenu();
        EXPECT_FALSE(menu().decisionButton()->visible) << "no way back to the map on the map";
        platform->tap(byButton ? centreOf(*menu().closeButton()) : besideTheCard);
        frames(16);
        EXPECT_FALSE(menu().visible);
        EXPECT_FALSE(map().questSelPop()->visible) << "the tap went no further than the menu";
    }
}

TEST_F(MenuTest, TapsWhileTheMenuComesUpAreDropped) {
    enterQuietMap();
    platform->tap(centreOf(*map().menuButton()));
    ASSERT_TRUE(menu().IsAnim());
    pointer(&rt::Player::pointerDown, {320, 980});
    pointer(&rt::Player::pointerUp, {320, 980});
    ASSERT_TRUE(menu().IsAnim()) << "the tap came while it came up";
    frames(16);
    EXPECT_TRUE(menu().visible);
    // A slider takes a press even while the menu comes up.
    menu().Close();
    frames(16);
    menu().Open();
    frames(1);
    press(bgm(), 0.5);
    // The card still grows under the finger: about the middle.
    EXPECT_NEAR(pro().soundBgmVol, 50, 3);
    release(onBar(bgm(), 0.5));
}

TEST_F(MenuTest, TheWayBackToTheMapShowsOutsideTheMap) {
    enterQuietMap();
    main().sceneController->toScene(main().scenes().title);
    frames(30);
    // A menu of the same art in a scene that is not the map.
    auto other = std::make_shared<MenuPop>(main().library(), main().library().clipSymbol(MenuPop::SYMBOL));
    main().addChild(other);
    other->Open();
    EXPECT_TRUE(other->decisionButton()->visible);
    frames(16);
    other->play_loop();
    platform->tap(centreOf(*other->decisionButton()));
    other->play_loop();
    EXPECT_TRUE(other->onButtonFlag & MenuPop::BIT_DECISION);
    main().removeChild(other);
}

TEST_F(MenuTest, TheNoVideoNoticeOpensOverTheQuestSelectAndClosesBackToIt) {
    enterQuietMap();
    NoAdPop& notice = *map().noAdPop();
    struct Case {
        const char* result;
        bool notice;
        bool byButton;
    };
    for (const Case& c :
         {Case{"failed", true, true}, Case{"timeout", true, false}, Case{"canceled", false, false}}) {
        SCOPED_TRACE(c.result);
        map().questSelPop()->Open();
        frames(16);
        map().AdCallBack(c.result);
        frames(16);
        EXPECT_EQ(notice.visible, c.notice);
        EXPECT_TRUE(map().questSelPop()->visible);
        if (c.notice) {
            platform->tap(c.byButton ? centreOf(*notice.closeButton()) : rt::Point{320, 1000});
            frames(16);
            EXPECT_FALSE(notice.visible);
            EXPECT_TRUE(map().questSelPop()->visible) << "the quest select stays beneath";
        }
        map().questSelPop()->Close();
        frames(16);
    }
}

} // namespace
} // namespace menutest
