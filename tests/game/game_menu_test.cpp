// The menu and the no-video notice in the running game scene, with their
// art: the menu button opens the menu, whose way back leads to the stage map
// (on the next stage once the stage is cleared), and whose close button
// closes it; a video that fails opens the notice, which its button closes.
#include <gtest/gtest.h>

#include <filesystem>

#include "Pop/MenuPop.hpp"
#include "Pop/NoAdPop.hpp"
#include "button/ButtonBase.hpp"
#include "game_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using namespace tovemarsh;

class GameMenuTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const fs::path built = fs::current_path() / "assets";
        if (!fs::exists(built / "index.json")) GTEST_SKIP() << "the assets are not built";
        fs::create_directory_symlink(built, install / "assets");
    }
    template <class F> bool until(F done, int limit = 300) {
        for (int i = 0; i < limit && !done(); ++i)
            frames(1);
        return done();
    }
    void tapButton(const rt::DisplayObject& button) {
        const rt::Rect r = button.getBounds(&main());
        platform->tap(main().localToGlobal({r.x + r.width / 2, r.y + r.height / 2}));
        frames(2);
    }
    // Enters question 1 of stage 1, the stage cleared before or not, and
    // opens the menu once the part plays.
    void openMenu(bool cleared = false) {
        enter(1, 1, true);
        if (cleared) pro().SetStageClear(1);
        ASSERT_TRUE(until([&] { return game()->currentTag == GameScene::NONE; }));
        tapButton(*game()->menuButton());
        MenuPop& menu = *game()->menuPop();
        ASSERT_TRUE(until([&] { return menu.visible && !menu.IsAnim(); }, 40));
        ASSERT_TRUE(menu.decisionButton()->visible) << "the way back shows outside the map";
    }
    const SceneClass* mapScene() { return sceneClass<frametest::MapScene>(); }
};

TEST_F(GameMenuTest, TheMenusWayBackLeadsToTheMap) {
    for (const bool cleared : {false, true}) {
        SCOPED_TRACE(cleared ? "a cleared stage" : "a stage not yet cleared");
        openMenu(cleared);
        tapButton(*game()->menuPop()->decisionButton());
        frames(40);
        EXPECT_EQ(ctl().getStartClass(), mapScene());
        EXPECT_EQ(pro().GetStageNum(), cleared ? 2 : 1) << "the map stands on the next stage after a clear";
        platform.reset();
    }
}

TEST_F(GameMenuTest, TheCloseButtonClosesTheMenuAndTheGameGoesOn) {
    openMenu();
    tapButton(*game()->menuPop()->closeButton());
    frames(16);
    EXPECT_FALSE(game()->menuPop()->visible);
    EXPECT_EQ(ctl().getStartClass(), sceneClass<GameScene>());
}

TEST_F(GameMenuTest, AFailedVideoOpensTheNoVideoNoticeWhichItsButtonCloses) {
    enter(1, 1, true);
    NoAdPop& notice = *game()->noAdPop();
    EXPECT_FALSE(notice.visible);
    game()->ShowRewardAd("canceled");
    EXPECT_FALSE(notice.visible);
    game()->ShowHintAd("timeout");
    ASSERT_TRUE(until([&] { return notice.visible && !notice.IsAnim(); }, 40));
    tapButton(*notice.closeButton());
    frames(16);
    EXPECT_FALSE(notice.visible);
}

} // namespace
