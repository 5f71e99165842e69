// Parts that clear after a reaction, in the running game scene: each press
// of the decision arrow plays a wrong-answer block, and the question clears
// at the end of the block of the press that met the part's rule, not before.
#include "game_fixture.hpp"

#include <string>
#include <vector>

#include "stage/StagePartData.hpp"
#include "stage/StageRuleParts.hpp"

namespace {

using gametest::centre;
using gametest::kNowhere;
using gametest::kTalk1;
using gametest::kTarget;
using tovemarsh::GameScene;
using tovemarsh::StagePartData;
using tovemarsh::StageRule;

class StageGameTest : public gametest::GameTest {
protected:
    // As `enter(1, 1)`, with question 1 played by the part of `row`.
    void enterWith(const StagePartData& row) {
        platform::HeadlessOptions o;
        o.installDir = install;
        o.storageDir = storage;
        platform = std::make_unique<platform::HeadlessPlatform>(o);
        rt::Library& lib = platform->library();
        gametest::bindAreas(lib);
        lib.bindClass("test_anim", [](const rt::Library& l, std::shared_ptr<const rt::ClipSymbol>) {
            return std::make_shared<rt::MovieClip>(l, gametest::animSymbol());
        });
        lib.bindClass("STAGE_TEST_1", [&row](const rt::Library& l, std::shared_ptr<const rt::ClipSymbol>) {
            return tovemarsh::makeRulePart(l, gametest::areaSymbol(), row);
        });
        platform->startApplication(
            [](rt::Player& p, rt::Library& l) { return std::make_unique<gametest::TestApp>(p, l); });
        frames(12);
        pro().SetStageNum(1);
        pro().SetQuestNum(1);
        ctl().toScene(tovemarsh::sceneClass<GameScene>());
        frames(30);
        ASSERT_NE(game(), nullptr);
        game()->speechNum = 10; // straight to puzzle mode
        next();
        ASSERT_TRUE(game()->questFlag);
    }
    // Reads a block to its end; true when the question then cleared.
    bool playBlock(const std::string& first) {
        frames(40);
        EXPECT_EQ(shownText(), first);
        for (int i = 0;
             i < 5 && talk().visible && !game()->questFlag && game()->nextTag != GameScene::CLEAR_POP; ++i)
            next();
        return game()->nextTag == GameScene::CLEAR_POP;
    }
};

TEST_F(StageGameTest, PartsClearAtTheEndOfTheBlockOfTheDecidingPress) {
    struct Press {
        rt::Point at;
        const char* block; // its first line
        bool clears;
    };
    struct Case {
        const char* what;
        StagePartData row;
        std::vector<Press> presses;
    };
    const Case cases[] = {
        {"counted presses",
         {.className = "STAGE_TEST_1",
          .clip = "",
          .rule = StageRule::CountedPresses,
          .names = {{1, "アオ"}, {2, "キイ"}},
          .watches = {{1, "animEnd"}}},
         {{kNowhere, "そこには なにもない", false},
          {centre(kTalk1), "ぼくじゃない", false},
          {kNowhere, "そこには なにもない", true}}},
        {"a right tap after its reaction",
         {.className = "STAGE_TEST_1",
          .clip = "",
          .rule = StageRule::TapThenReaction,
          .names = {{1, "アオ"}, {2, "キイ"}},
          .watches = {{1, "animEnd"}}},
         {{centre(kTalk1), "ぼくじゃない", false}, {centre(kTarget), "そこには なにもない", true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterWith(c.row);
        int n = 0;
        for (const Press& p : c.presses) {
            SCOPED_TRACE("press " + std::to_string(++n));
            decide(p.at);
            EXPECT_FALSE(game()->questFlag);
            EXPECT_NE(game()->nextTag, GameScene::CLEAR_POP); // never at the press
            EXPECT_EQ(playBlock(p.block), p.clears);
            if (!p.clears) {
                EXPECT_TRUE(game()->questFlag);
            }
        }
        EXPECT_EQ(pro().GetResultImageNum(), 1);
        platform.reset();
    }
}

} // namespace
