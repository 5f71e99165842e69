// The cards in the running game scene, with their art: question 1 opens
// behind the title card and is revealed once it has gone; a right answer
// darkens the screen and opens the clear card, whose next button leads on
// into the end part and whose stage-select button to the stage map.
#include <gtest/gtest.h>

#include <filesystem>

#include "Pop/ClearPop.hpp"
#include "Pop/FadePop.hpp"
#include "Pop/OpeningPop.hpp"
#include "game_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using namespace tovemarsh;

class CardFlowTest : public gametest::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const fs::path built = fs::current_path() / "assets";
        if (!fs::exists(built / "index.json")) GTEST_SKIP() << "the assets are not built";
        fs::create_directory_symlink(built, install / "assets");
    }
    // As the game fixture's entry, with the art loaded first.
    void enterWithArt() {
        platform::HeadlessOptions o;
        o.installDir = install;
        o.storageDir = storage;
        platform = std::make_unique<platform::HeadlessPlatform>(o);
        ASSERT_TRUE(platform->loadAssets());
        rt::Library& lib = platform->library();
        gametest::bindAreas(lib);
        lib.bindClass("test_anim", [](const rt::Library& l, std::shared_ptr<const rt::ClipSymbol>) {
            return std::make_shared<rt::MovieClip>(l, gametest::animSymbol());
        });
        for (const char* part : {"STAGE_TEST_1", "STAGE_TEST_END", "STAGE_TEST_AFTER"})
            lib.bindClass(part, [](const rt::Library& l, std::shared_ptr<const rt::ClipSymbol>) {
                return STAGE_BASE::makePart<gametest::TestPart>(l, gametest::areaSymbol());
            });
        platform->startApplication(
            [](rt::Player& p, rt::Library& l) { return std::make_unique<gametest::TestApp>(p, l); });
        frames(12);
        pro().SetStageNum(1);
        pro().SetQuestNum(1);
        ctl().toScene(sceneClass<GameScene>());
        frames(30);
    }
    // Runs frames until a condition holds, at most `limit`.
    template <class F> bool until(F done, int limit = 300) {
        for (int i = 0; i < limit && !done(); ++i)
            frames(1);
        return done();
    }
    // From the opening to a right answer, and on until the clear card has
    // come up.
    void clearQuestionOne() {
        ASSERT_TRUE(until([&] { return game()->currentTag == GameScene::NONE; }));
        // The right answer itself is the answering tests' matter: the scene
        // is told of it as the decision arrow tells it.
        game()->ClearAction();
        ASSERT_TRUE(until([&] { return game()->clearPop()->visible && !game()->clearPop()->IsAnim(); }));
        EXPECT_EQ(game()->currentTag, GameScene::CLEAR_POP);
        EXPECT_TRUE(game()->fadePop()->visible) << "the black stays under the card";
    }
    void tapButton(const ButtonBase& button) {
        const rt::Rect r = button.getBounds(&main());
        platform->tap(main().localToGlobal({r.x + r.width / 2, r.y + r.height / 2}));
        frames(1);
    }
};

TEST_F(CardFlowTest, QuestionOneIsRevealedOnceTheTitleCardHasGone) {
    enterWithArt();
    EXPECT_TRUE(game()->openingPop()->visible);
    EXPECT_EQ(game()->currentTag, GameScene::OPENING);
    EXPECT_FALSE(talk().visible);
    ASSERT_TRUE(until([&] { return !game()->openingPop()->visible; }));
    ASSERT_TRUE(until([&] { return game()->currentTag == GameScene::NONE; }));
    EXPECT_FALSE(game()->fadePop()->visible);
    EXPECT_TRUE(talk().visible);
}

TEST_F(CardFlowTest, ClearCardsNextLeadsIntoTheEndPart) {
    enterWithArt();
    clearQuestionOne();
    tapButton(*game()->clearPop()->nextButton());
    EXPECT_EQ(game()->questNum, Pro::QUEST_END);
    EXPECT_TRUE(game()->stageEndFlag);
    ASSERT_TRUE(until([&] { return game()->currentTag == GameScene::NONE; }));
    EXPECT_FALSE(game()->clearPop()->visible);
    EXPECT_FALSE(game()->fadePop()->visible);
    ASSERT_TRUE(until([&] { return shownText() == "おしまい"; }));
}

TEST_F(CardFlowTest, ClearCardsStageSelectLeadsToTheMap) {
    enterWithArt();
    clearQuestionOne();
    tapButton(*game()->clearPop()->selectButton());
    frames(40);
    EXPECT_EQ(ctl().getStartClass(), sceneClass<frametest::MapScene>());
    EXPECT_EQ(pro().GetStageNum(), 1) << "no next part is set up";
}

} // namespace
