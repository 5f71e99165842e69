// Rewarded videos in the running game scene on the desktop dummy: the hint
// and the after part are granted by a watched video, a stopped one leaves
// them as they were, a failed one opens the no-video notice; in review mode
// both are granted without a video.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "Pop/AfterPop.hpp"
#include "Pop/HintPop.hpp"
#include "Pop/NoAdPop.hpp"
#include "game_fixture.hpp"
#include "max/Max.hpp"
#include "max/stub/MaxStub.hpp"
#include "max/stub/MaxStubViews.hpp"
#include "system/Ad/AppLovinMax.hpp"
#include "system/AdManager.hpp"

namespace {

namespace fs = std::filesystem;
using namespace tovemarsh;

// The test stage thirty times over, as the progress model wants every stage.
std::string thirtyStages() {
    std::istringstream rows(gametest::kScenario);
    std::string row, table;
    while (std::getline(rows, row)) {
        for (int st = 1; st <= Pro::STAGE_MAX; ++st)
            table += row + (st < Pro::STAGE_MAX ? "\t" : "\n");
    }
    return table;
}

class AdGameTest : public gametest::GameTest {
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
    template <class F> bool until(F done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i)
            frames(1);
        return done();
    }
    void tapOn(const rt::DisplayObject& target) {
        const rt::Rect r = target.getBounds(&platform->player().stage());
        platform->tap({r.x + r.width / 2, r.y + r.height / 2});
        frames(2);
    }
    AdManager& ads() { return *main().adManager; }
    // Taps a button of the dummy video once it is on screen.
    void answerVideo(const char* button) {
        ASSERT_TRUE(until([&] { return main().chudanFlg == 1; })) << "the video plays";
        tapOn(*ads().adapter()->extension()->stub()->videoView()->button(button));
        frames(30);
    }
    // The game at question 1 of stage 1 with its hint pop-up open.
    HintPop& openHint() {
        enter(1, 1, true);
        pro().InitStageData();
        until([&] {
            if (talk().visible && talk().nextFlag) tapWindow();
            return game()->hintButton()->visible;
        });
        tapOn(*game()->hintButton()->hit);
        HintPop& hint = *game()->hintPop();
        until([&] { return hint.visible && !hint.IsAnim(); });
        return hint;
    }
    // The after pop-up of stage 3, open over the game.
    AfterPop& openAfter() {
        enter(3, Pro::QUEST_END, true);
        pro().InitStageData();
        AfterPop& after = *game()->afterPop();
        after.Open();
        // Its buttons come after the panel's own animation.
        frames(240);
        return after;
    }
};

TEST_F(AdGameTest, HintByVideo) {
    struct Case {
        const char* button;
        bool granted;
        bool notice;
    };
    for (const Case c : {Case{"最後まで視聴した", true, false}, Case{"視聴を中断した", false, false},
                         Case{"再生失敗した", false, true}}) {
        SCOPED_TRACE(c.button);
        platform.reset();
        fs::remove_all(storage);
        fs::create_directories(storage);
        HintPop& hint = openHint();
        ASSERT_TRUE(hint.visible);
        tapOn(*hint.watchButton()->hit);
        answerVideo(c.button);
        EXPECT_EQ(hint.hintText()->visible, c.granted);
        EXPECT_EQ(pro().GetHintData(1, 1), c.granted ? 1 : 0);
        EXPECT_EQ(game()->noAdPop()->visible, c.notice);
        EXPECT_EQ(main().chudanFlg, 0);
    }
}

TEST_F(AdGameTest, AfterPartByVideo) {
    AfterPop& after = openAfter();
    tapOn(*after.watchButton()->hit);
    answerVideo("最後まで視聴した");
    EXPECT_TRUE(until([&] { return pro().GetQuestNum() == Pro::QUEST_AFTER; }));
    EXPECT_EQ(pro().intervalStage, 0);
    EXPECT_EQ(ads().getRewardedAdViewsCount(), 1);
}

// In review mode the game grants both without a video, and shows no banner
// backdrop.
TEST_F(AdGameTest, ReviewModeGrantsWithoutVideo) {
    HintPop& hint = openHint();
    ads().sinsaApiSuccessHandler("");
    ASSERT_TRUE(ads().isSinsaMode());
    tapOn(*hint.watchButton()->hit);
    frames(4);
    EXPECT_EQ(main().chudanFlg, 0);
    EXPECT_TRUE(hint.hintText()->visible);

    platform.reset();
    fs::remove_all(storage);
    fs::create_directories(storage);
    AfterPop& after = openAfter();
    ads().sinsaApiSuccessHandler("");
    pro().intervalStage = 3;
    tapOn(*after.watchButton()->hit);
    frames(2);
    EXPECT_EQ(main().chudanFlg, 0);
    EXPECT_EQ(pro().GetQuestNum(), Pro::QUEST_AFTER);
    EXPECT_EQ(pro().intervalStage, 3) << "no video, so the counter stays";
}

} // namespace
