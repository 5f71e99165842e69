// The pop-ups in the running game scene, with their art: the hint button
// opens the hint, whose watch button unlocks it through a video; the result card opens the
// share and friend-page pop-ups; and after the last stage's result the
// ending card is shown the first time only, leading back to the title.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "Pop/GameEndPop.hpp"
#include "Pop/HintPop.hpp"
#include "Pop/LinePop.hpp"
#include "Pop/ResultPop.hpp"
#include "Pop/SharePop.hpp"
#include "game_fixture.hpp"
#include "max/Max.hpp"
#include "max/stub/MaxStub.hpp"
#include "max/stub/MaxStubViews.hpp"
#include "system/Ad/AppLovinMax.hpp"
#include "system/AdManager.hpp"

namespace {

namespace fs = std::filesystem;
using namespace tovemarsh;

// The test stage thirty times over, so that the last stage can be played.
std::string thirtyStages() {
    std::istringstream rows(gametest::kScenario);
    std::string row, table;
    while (std::getline(rows, row)) {
        for (int st = 1; st <= Pro::STAGE_MAX; ++st)
            table += row + (st < Pro::STAGE_MAX ? "\t" : "\n");
    }
    return table;
}

class PopFlowTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const fs::path built = fs::current_path() / "assets";
        if (!fs::exists(built / "index.json")) GTEST_SKIP() << "the assets are not built";
        fs::create_directory_symlink(built, install / "assets");
        write(install / "textfile" / "scenarioData.txt", thirtyStages());
        std::string hints;
        for (int st = 1; st <= Pro::STAGE_MAX; ++st)
            hints += "TEST\tひかりを さがして\t+\t+\n";
        write(install / "textfile" / "hintData.txt", hints);
    }
    template <class F> bool until(F done, int limit = 400) {
        for (int i = 0; i < limit && !done(); ++i)
            frames(1);
        return done();
    }
    void tapOn(const rt::DisplayObject& target) {
        const rt::Rect r = target.getBounds(&main());
        platform->tap(main().localToGlobal({r.x + r.width / 2, r.y + r.height / 2}));
        frames(2);
    }
    // Plays the end part of a stage to its result card, open and answering.
    void toResult(int stage) {
        pro().SetStageNum(stage);
        pro().SetQuestNum(Pro::QUEST_END);
        ctl().toScene(sceneClass<GameScene>());
        frames(30);
        ASSERT_TRUE(until([&] {
            if (game() && game()->currentTag == GameScene::NONE && talk().visible && talk().nextFlag)
                tapWindow();
            return game() && game()->resultPop()->visible && !game()->resultPop()->IsAnim();
        }));
    }
    template <class T> bool openedPop(const T& pop) {
        return until([&] { return pop.visible && !pop.IsAnim(); });
    }
};

TEST_F(PopFlowTest, HintButtonOpensTheHintAndItsWatchButtonUnlocksIt) {
    enter(1, 1, true);
    // As the title scene does, once the tables are read.
    pro().InitStageData();
    ASSERT_TRUE(until([&] { return game()->currentTag == GameScene::NONE; }));
    ASSERT_TRUE(until([&] {
        if (talk().visible && talk().nextFlag) tapWindow();
        return game()->hintButton()->visible;
    })) << "puzzle mode";
    tapOn(*game()->hintButton()->hit);
    const HintPop& hint = *game()->hintPop();
    ASSERT_TRUE(openedPop(hint));
    EXPECT_EQ(hint.hintText()->text(), "ひかりを さがして");
    EXPECT_FALSE(hint.hintText()->visible);
    tapOn(*hint.watchButton()->hit);
    // The desktop's dummy video, watched to its end, grants the hint.
    ASSERT_TRUE(until([&] { return main().chudanFlg == 1; }, 600)) << "the video plays";
    MaxStubVideoAdView* video = main().adManager->adapter()->extension()->stub()->videoView();
    const rt::Rect r = video->button("最後まで視聴した")->getBounds(&platform->player().stage());
    platform->tap({r.x + r.width / 2, r.y + r.height / 2});
    frames(30);
    EXPECT_TRUE(hint.hintText()->visible);
    EXPECT_EQ(pro().GetHintData(1, 1), 1);
    tapOn(*hint.closeButton()->hit);
    EXPECT_TRUE(until([&] { return !hint.visible; }));
}

TEST_F(PopFlowTest, ResultCardOpensShareAndFriendPageAndTakesThemBack) {
    enter(1, 1, true);
    toResult(3);
    const SharePop& share = *game()->sharePop();
    tapOn(*game()->resultPop()->shareButton()->hit);
    ASSERT_TRUE(openedPop(share));
    EXPECT_EQ(share.stNum, 3);
    tapOn(*share.closeButton()->hit);
    ASSERT_TRUE(until([&] { return !share.visible; }));
    frames(1);
    EXPECT_FALSE(share.isClosed) << "the scene has taken the closing";

    const LinePop& line = *game()->linePop();
    tapOn(*game()->resultPop()->infoButton()->hit);
    ASSERT_TRUE(openedPop(line));
    tapOn(*line.closeButton()->hit);
    ASSERT_TRUE(until([&] { return !line.visible; }));
    frames(1);
    EXPECT_FALSE(line.isClosed);
    EXPECT_TRUE(game()->resultPop()->visible);
}

TEST_F(PopFlowTest, EndingIsShownOnceAfterTheLastStage) {
    enter(1, 1, true);
    ASSERT_TRUE(pro().GetEndingFlag());
    toResult(Pro::STAGE_MAX);
    tapOn(*game()->resultPop()->endButton()->hit);
    const GameEndPop& ending = *game()->gameEndPop();
    EXPECT_TRUE(ending.visible);
    EXPECT_FALSE(pro().GetEndingFlag()) << "recorded as shown";
    EXPECT_EQ(pro().GetStageNum(), Pro::STAGE_MAX);
    ASSERT_TRUE(until([&] { return ending.buttonsEnabled(); }, 600));

    // Its share button shares the last stage.
    tapOn(*ending.shareButton()->hit);
    ASSERT_TRUE(openedPop(*game()->sharePop()));
    EXPECT_EQ(game()->sharePop()->stNum, Pro::STAGE_MAX);
    tapOn(*game()->sharePop()->closeButton()->hit);
    ASSERT_TRUE(until([&] { return !game()->sharePop()->visible; }));

    tapOn(*ending.endButton()->hit);
    ASSERT_TRUE(until([&] { return ctl().getStartClass() == sceneClass<frametest::TitleScene>(); }));

    // The second time the last result leads to the stage map.
    toResult(Pro::STAGE_MAX);
    GameScene* scene = game();
    tapOn(*scene->resultPop()->endButton()->hit);
    EXPECT_FALSE(scene->gameEndPop()->visible) << "seen before the cover has come down";
    ASSERT_TRUE(until([&] { return ctl().getStartClass() == sceneClass<frametest::MapScene>(); }));
}

} // namespace
