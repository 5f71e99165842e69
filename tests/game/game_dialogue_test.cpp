// The game scene plays a part's conversation row by row, answers decisions
// with the reaction blocks of the scenario table, and fades to the clear.
#include "game_fixture.hpp"

#include "MCScript/TextScroll.hpp"
#include "Pop/LogPop.hpp"

namespace gametest {
namespace {

using tovemarsh::TalkWindow;

TEST_F(GameTest, ConversationPlaysRowByRowIntoPuzzleMode) {
    enter(1, 1);
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(game()->stageText()->text(), "STAGE 01 TEST");
    EXPECT_TRUE(talk().visible);
    EXPECT_EQ(shownName(), "アオ");
    EXPECT_EQ(talk().speechSize(), TalkWindow::sizeDefault);

    // A tap while typing completes the text; the marker waits for the end wait.
    tapWindow();
    EXPECT_EQ(shownText(), "こんにちは。きょうは 灯りの はなしを しよう");
    EXPECT_FALSE(talk().touchUI()->visible);
    frames(8);
    EXPECT_TRUE(talk().touchUI()->visible);

    struct Row {
        const char* name;
        const char* text;
        int size;
    };
    // "small", then a "question_1" row at the small size still, then "+".
    for (const Row& row :
         {Row{"ナレーター", "ちいさな声", 22}, Row{"", "また ちいさく", 22}, Row{"", "ふつうの声", 27}}) {
        next();
        frames(40);
        EXPECT_EQ(shownName(), row.name);
        EXPECT_EQ(shownText(), row.text);
        EXPECT_EQ(talk().speechSize(), row.size) << row.text;
    }

    // "delay_24" hides the window; the next row comes in the 25th frame.
    platform->tap({320, 940}); // handled in the tap's last frame
    EXPECT_FALSE(talk().visible);
    EXPECT_EQ(game()->currentTag, GameScene::WAITING);
    platform->tap({320, 940}); // lost
    frames(22);
    EXPECT_FALSE(talk().visible);
    frames(1);
    EXPECT_TRUE(talk().visible);
    EXPECT_EQ(shownName(), "アオ");
    frames(40);
    EXPECT_EQ(shownText(), "おおきな声"); // "big" types at the default size
    EXPECT_EQ(talk().speechSize(), 27);

    // "anim_1" plays the clip with the window hidden; the row after it is
    // speech whatever its tag.
    next();
    EXPECT_FALSE(talk().visible);
    frames(12);
    EXPECT_TRUE(talk().visible);
    EXPECT_EQ(game()->currentTag, GameScene::NONE);
    frames(40);
    EXPECT_EQ(shownText(), "アニメのあと");

    // "end": puzzle mode with the question on its tab.
    next();
    EXPECT_TRUE(game()->questFlag);
    EXPECT_FALSE(talk().visible);
    EXPECT_TRUE(game()->questTab->visible);
    EXPECT_EQ(game()->questText->text(), "Q1.だれが 灯りを けした？");
    EXPECT_TRUE(game()->hintButton()->visible);
    EXPECT_FALSE(game()->stageWindow()->visible);
}

TEST_F(GameTest, StageTapsCountOnlyInPuzzleMode) {
    enter(1, 1);
    platform->tap(centre(kTalk1));
    frames(2);
    EXPECT_FALSE(game()->decButton()->visible);
    game()->MysteryMode();

    struct Case {
        rt::Point at;
        int dir;
    };
    for (const Case& c : {Case{kNowhere, tovemarsh::GameDecButton::DIR_UP},
                          Case{{60, 600}, tovemarsh::GameDecButton::DIR_RIGHT},
                          Case{{600, 600}, tovemarsh::GameDecButton::DIR_LEFT},
                          Case{{320, 100}, tovemarsh::GameDecButton::DIR_DOWN},
                          Case{{60, 100}, tovemarsh::GameDecButton::DIR_RIGHT}}) {
        platform->tap(c.at);
        frames(2);
        const auto& arrow = *game()->decButton();
        EXPECT_TRUE(arrow.visible);
        EXPECT_EQ(arrow.dir(), c.dir) << c.at.x << "," << c.at.y;
        EXPECT_EQ((rt::Point{arrow.x, arrow.y}), c.at);
    }
}

TEST_F(GameTest, WrongDecisionsPlayEachKeysBlocksInTurn) {
    enter(1, 1);
    game()->speechNum = 10; // straight to the "end" row
    next();
    ASSERT_TRUE(game()->questFlag);

    // Talk area 1 is key 2: its blocks 1 and 2, then 2 again. Talk area 2 is
    // key 3, which has none: key 1's block plays. A miss elsewhere is key 1.
    struct Case {
        rt::Point at;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {centre(kTalk1), {"ぼくじゃない", "ほんとうに"}},
        {centre(kTalk1), {"しつこいなあ"}},
        {centre(kTalk1), {"しつこいなあ"}},
        {centre(kTalk2), {"そこには なにもない"}},
        {kNowhere, {"そこには なにもない"}},
    };
    for (const Case& c : cases) {
        const std::size_t logBefore = logText().size();
        decide(c.at);
        EXPECT_FALSE(game()->questFlag);
        EXPECT_FALSE(game()->decButton()->visible);
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            frames(40);
            EXPECT_TRUE(talk().visible);
            EXPECT_EQ(shownText(), c.lines[i]);
            next();
        }
        EXPECT_TRUE(game()->questFlag) << c.lines.front();
        // The first row of a block is not logged; the rows after it are.
        const std::string added = logText().substr(logBefore);
        EXPECT_EQ(added.find(c.lines.front()), std::string::npos);
        if (c.lines.size() > 1) {
            EXPECT_NE(added.find(c.lines[1]), std::string::npos);
        }
    }
    EXPECT_EQ(game()->currentTag, GameScene::NONE);
}

TEST_F(GameTest, RightDecisionFadesToTheClear) {
    enter(1, 1);
    game()->speechNum = 10;
    next();
    const int interval = pro().intervalStage;
    decide(centre(kTarget)); // the fade to black, then the clear card's state
    EXPECT_EQ(game()->nextTag, GameScene::CLEAR_POP);
    EXPECT_EQ(game()->currentTag, GameScene::CLEAR_POP);
    EXPECT_FALSE(game()->questFlag);
    EXPECT_FALSE(game()->decButton()->visible);
    EXPECT_EQ(pro().intervalStage, interval + 1);
}

TEST_F(GameTest, EndPartLeadsToTheResult) {
    enter(1, tovemarsh::Pro::QUEST_END);
    ASSERT_NE(game(), nullptr);
    EXPECT_EQ(shownText(), "おしまい");
    next();                                            // the fade to black, then the result card's state
    EXPECT_EQ(game()->nextTag, GameScene::RESULT_POP); // no "after_text" row
    EXPECT_EQ(game()->currentTag, GameScene::RESULT_POP);
    EXPECT_EQ(pro().GetEndWatch(1), 1);
}

TEST_F(GameTest, MissingPartClassOrStartRowGoesToTheTitle) {
    struct Case {
        int quest;
        int partsBuilt;
    };
    // Question 2 has no class; the after part has one but no "after_end" row.
    for (const Case& c : {Case{2, 0}, Case{tovemarsh::Pro::QUEST_AFTER, 1}}) {
        TestPart::built = 0;
        enter(1, c.quest);
        frames(60);
        EXPECT_EQ(ctl().getStartClass(), tovemarsh::sceneClass<frametest::TitleScene>()) << c.quest;
        EXPECT_EQ(TestPart::built, c.partsBuilt);
        EXPECT_TRUE(logText().empty()) << "nothing of the part was played";
        platform.reset();
    }
}

TEST_F(GameTest, LogHoldsTheVisitsConversation) {
    enter(1, 1);
    next();
    frames(40);
    next();
    frames(40);
    const std::string rule = "\n" + std::string(38, '-') + "\n\n";
    EXPECT_EQ(logText(),
              rule + "[アオ]\nこんにちは。きょうは 灯りの はなしを しよう\n\n[ナレーター]\nちいさな声\n\n" +
                  rule + "[]\nまた ちいさく\n\n");

    auto& pop = *game()->logPop();
    platform->tap({508, 48}); // the log button
    frames(2);
    if (!pop.visible) pop.Open(); // the button takes no input without its art
    frames(2);
    EXPECT_EQ(pop.textScroll()->logText()->text(), logText());
    EXPECT_EQ(game()->visiblePopups(), std::vector<std::string>{"_logPop"});
    platform->tap({320, 1000}); // the shade around the sheet, above the banner
    frames(2);
    EXPECT_FALSE(pop.visible);
}

} // namespace
} // namespace gametest
