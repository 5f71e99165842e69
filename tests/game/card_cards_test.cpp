// The game cards over the real application with their art: each opens
// between its labels and shows its texts and picture, a row the table lacks
// gives an empty text and a log line, and its buttons set the bits that the
// game scene reads, only once they are meant to answer.
#include <gtest/gtest.h>

#include "Pop/AfterPop.hpp"
#include "Pop/ClearPop.hpp"
#include "Pop/FadePop.hpp"
#include "Pop/OpeningPop.hpp"
#include "Pop/ResultPop.hpp"
#include "card_fixture.hpp"

namespace {

using namespace tovemarsh;
using cardtest::CardTest;

// The name of the picture a card shows, "" for none.
std::string pictureOf(const CardPicture& picture) {
    // Only the first child is read, so the holder is expected to carry one picture at most. An
    // empty holder gives "", which lets the tests compare a missing picture like any other name.
    const auto& holder = *picture.holder();
    return holder.numChildren() ? holder.getChildAt(0)->name : std::string();
}

TEST_F(CardTest, FadeDarkensAndStaysThenRevealsAndHides) {
    launch();
    auto fade = card<FadePop>();
    // The type is set before Open, which starts the animation for it. Both directions use the same
    // card, so the second Open begins from the dark frame the first one left.
    fade->SetFadeType(FadePop::TYPE_DARKEN);
    fade->Open();
    EXPECT_TRUE(fade->visible);
    EXPECT_TRUE(fade->IsAnim());
    run(*fade, 30);
    EXPECT_FALSE(fade->IsAnim());
    EXPECT_EQ(fade->currentFrame(), FadePop::FRAME_DARK);
    EXPECT_TRUE(fade->visible) << "the black stays under the card";

    fade->SetFadeType(FadePop::TYPE_REVEAL);
    fade->Open();
    run(*fade, 30);
    EXPECT_FALSE(fade->IsAnim());
    EXPECT_FALSE(fade->visible);

    // The card was hidden by the reveal. This call alone brings it back at the start of the
    // fade-out, with no Open and no frame in between.
    fade->SetReadyFadeOut();
    EXPECT_TRUE(fade->visible);
    EXPECT_EQ(fade->currentFrameLabel(), BasePop::LABEL_FADE_OUT_START);
}

TEST_F(CardTest, TitleCardGivesTheNumberInTwoDigitsThenHidesItself) {
    launch();
    auto opening = card<OpeningPop>();
    at(1, 1);
    opening->Open();
    // The number is padded to two digits here, while the after and result cards write "STAGE 1".
    // The name is the first cell of the stage's rows.
    EXPECT_EQ(opening->title()->text(), "STAGE 01\nOPENING");
    EXPECT_TRUE(opening->IsAnim());
    // Nobody calls Close: the card is still up after 60 frames and has hidden itself by 120.
    run(*opening, 60);
    EXPECT_TRUE(opening->visible);
    run(*opening, 60);
    EXPECT_FALSE(opening->visible);
    EXPECT_FALSE(opening->IsAnim());
}

TEST_F(CardTest, ClearCardShowsTheRowAndPictureOfItsResultNumber) {
    launch();
    auto clear = card<ClearPop>();
    struct Case {
        int result;
        const char* name;
        const char* speech;
        const char* picture;
    };
    // Only the first result has a picture in the art.
    for (const Case& c : {Case{1, "雨もりのバケツ", "一滴ずつ、何年もかけて重くなった。", "STAGE_OPENING_1"},
                          Case{3, "", "三つめの答え。", ""}}) {
        SCOPED_TRACE(c.result);
        at(1, 1, c.result);
        clear->Open();
        EXPECT_EQ(clear->nameText()->text(), c.name) << "a \"+\" speaker is shown as empty";
        EXPECT_EQ(clear->resultText()->text(), c.speech);
        EXPECT_EQ(pictureOf(clear->picture()), c.picture);
    }
    // Nothing was tapped, so opening the card is enough to record the question.
    EXPECT_EQ(pro().GetQuestData(1, 1), 1) << "the question is recorded as cleared";
}

TEST_F(CardTest, MissingResultRowShowsEmptyTextsAndIsLogged) {
    launch();
    auto clear = card<ClearPop>();
    // The first opening fills the texts and the picture. Stage 3 has no result rows, so anything
    // left on the card after the second opening would be stale.
    at(1, 1);
    clear->Open();
    at(3, 2);
    clear->Open();
    EXPECT_EQ(clear->nameText()->text(), "");
    EXPECT_EQ(clear->resultText()->text(), "");
    EXPECT_EQ(pictureOf(clear->picture()), "") << "the holder is emptied for a missing picture";
    EXPECT_TRUE(logged("question_2_result"));
}

TEST_F(CardTest, ClearCardOffersTheNextQuestionOrTheEndPart) {
    launch();
    auto clear = card<ClearPop>();
    struct Case {
        int stage, quest;
        bool next, q2, q3;
    };
    // Stage 2 has three questions: after the first the button for question 2 shows, after the
    // second the one for question 3, and after the third the plain next button, as for the only
    // question of stage 1.
    for (const Case& c : {Case{1, 1, true, false, false}, Case{2, 1, false, true, false},
                          Case{2, 2, false, false, true}, Case{2, 3, true, false, false},
                          // The last question of a stage of two leads into its end part.
                          Case{3, 2, true, false, false}}) {
        SCOPED_TRACE(std::to_string(c.stage) + "/" + std::to_string(c.quest));
        at(c.stage, c.quest);
        clear->Open();
        EXPECT_EQ(clear->nextButton()->visible, c.next);
        EXPECT_EQ(clear->nextButton2()->visible, c.q2);
        EXPECT_EQ(clear->nextButton3()->visible, c.q3);
        EXPECT_TRUE(clear->selectButton()->visible);
    }
}

TEST_F(CardTest, ClearCardButtonsAnswerOnceOpenedAndSetTheirBits) {
    launch();
    auto clear = card<ClearPop>();
    at(2, 1);
    clear->Open();
    // tapOn runs four frames with the card's step and returns the bits gathered in them, then
    // zeroes them. The result 0 means the tap was dropped, not kept for later.
    EXPECT_EQ(tapOn(*clear, *clear->nextButton2()), 0) << "deaf while it comes up";
    run(*clear, 30);
    ASSERT_FALSE(clear->IsAnim());
    // The comparison is with the whole value, so a tap that also set another button's bit would
    // fail. The bits are zeroed after each tap, so the next one starts clean.
    EXPECT_EQ(tapOn(*clear, *clear->nextButton2()), ClearPop::BIT_NEXT);
    EXPECT_EQ(tapOn(*clear, *clear->selectButton()), ClearPop::BIT_SELECT);
    clear->Close();
    // Close starts an animation, and the card is hidden only once its steps have run.
    run(*clear, 30);
    EXPECT_FALSE(clear->visible);
}

TEST_F(CardTest, AfterCardOffersTheAfterPartOnlyOnceItsPanelHasRisen) {
    launch();
    auto after = card<AfterPop>();
    // The cards after the last question are chosen by a special question number. The after card
    // then reads the rows after_text and after_lead of the stage.
    at(1, Pro::QUEST_END);
    after->Open();
    EXPECT_EQ(after->stageText()->text(), "STAGE 1 OPENING");
    EXPECT_EQ(after->afterText()->text(), "同じ部屋の、夜。");
    EXPECT_EQ(after->afterLead()->text(), "のぞいてみる？");
    EXPECT_EQ(pictureOf(after->picture()), "AFTER_OPENING");
    EXPECT_EQ(pro().GetStageClear(1), 1);

    // Twenty frames end the card's own animation but not the wait for the offer, so a false IsAnim
    // does not yet mean that the buttons answer. The deaf tap adds four frames and the next run
    // sixty, by which time the panel stands at its end label.
    run(*after, 20);
    ASSERT_FALSE(after->IsAnim());
    EXPECT_GT(after->waitButtonCount, 0) << "counting down to the offer";
    EXPECT_EQ(tapOn(*after, *after->declineButton()), 0) << "the panel has not come up yet";
    run(*after, 60);
    EXPECT_EQ(after->offer()->currentFrameLabel(), AfterPop::LABEL_ANIM_END);
    EXPECT_EQ(tapOn(*after, *after->declineButton()), AfterPop::BIT_DECLINE);
    EXPECT_EQ(tapOn(*after, *after->watchButton()), AfterPop::BIT_WATCH);
}

TEST_F(CardTest, AfterCardWithoutItsLeadShowsItEmptyAndLogs) {
    launch();
    auto after = card<AfterPop>();
    // Stage 2 has neither after row. The stage line still comes out, as it needs only the number
    // and the name, and the log names the missing tag.
    at(2, Pro::QUEST_END);
    after->Open();
    EXPECT_EQ(after->stageText()->text(), "STAGE 2 THREE");
    EXPECT_EQ(after->afterLead()->text(), "");
    EXPECT_TRUE(logged("after_lead"));
}

TEST_F(CardTest, ResultCardShowsTheStageAndSetsItsBits) {
    launch();
    auto result = card<ResultPop>();
    at(1, Pro::QUEST_AFTER);
    result->Open();
    EXPECT_EQ(result->stageName()->text(), "STAGE 1 OPENING");
    // This line comes from the robo row of the stage.
    EXPECT_EQ(result->scenarioText()->text(), "ひもを結んだのは、だれ？");
    EXPECT_EQ(pictureOf(result->picture()), "RESULT_OPENING");
    // No after card is opened in this test, so the result card marks the stage as cleared by
    // itself.
    EXPECT_EQ(pro().GetStageClear(1), 1);
    run(*result, 20);
    ASSERT_FALSE(result->IsAnim());
    EXPECT_EQ(tapOn(*result, *result->shareButton()), ResultPop::BIT_SHARE);
    EXPECT_EQ(tapOn(*result, *result->infoButton()), ResultPop::BIT_INFO);
    EXPECT_EQ(tapOn(*result, *result->endButton()), ResultPop::BIT_END);
}

} // namespace
