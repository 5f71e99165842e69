// The hint, share and friend-page pop-ups and the ending card over the real
// application with their art: each opens and closes between its labels,
// shows its texts, and its buttons and tap areas set the bits that the game
// scene reads, only while they are meant to answer.
#include <gtest/gtest.h>

#include "Main.hpp"
#include "Pop/GameEndPop.hpp"
#include "Pop/HintPop.hpp"
#include "Pop/LinePop.hpp"
#include "Pop/SharePop.hpp"
#include "card_fixture.hpp"

namespace {

using namespace tovemarsh;
using cardtest::CardTest;

// The hints of the card fixture's stages: OPENING's first hint has a line
// break, THREE has one hint a question.
constexpr const char* kHints = "OPENING\tロープの 先を##たどってみよう。\t+\t+\n"
                               "THREE\tひとつめの ヒント\tふたつめの ヒント\tみっつめの ヒント\n"
                               "TWO\tにの いち\tにの に\t+\n";

// Drives one pop-up at a time in place of the game scene: the helpers step play_loop themselves
// and read and clear onButtonFlag. No scene reacts to a bit, so a reported close leaves the pop-up
// open until the test calls Close().
class PopTest : public CardTest {
protected:
    void SetUp() override {
        CardTest::SetUp();
        // A skip raised inside CardTest::SetUp returns from that call only, so without this check
        // the set-up would go on and write its table all the same.
        if (IsSkipped()) return;
        std::string hints = kHints;
        // kHints covers the first three stages in row order, so THREE is stage 2 and TWO is stage
        // 3. The loop adds a row for each further stage, with "+" in all three hint columns.
        for (int st = 4; st <= Pro::STAGE_MAX; ++st)
            hints += "STAGE" + std::to_string(st) + "\t+\t+\t+\n";
        write(install / "textfile" / "hintData.txt", hints);
    }

    // A tap at a point of the design area, then the owner's steps; the bits
    // seen, each step's zeroed.
    template <class T> int tapAt(T& pop, rt::Point p) {
        platform->tap(main().localToGlobal(p));
        int bits = 0;
        // The answer may come some frames after the tap, so the bits of four steps are OR-ed
        // together. Comparing the sum with a single bit then also proves that no other button
        // answered. The four steps move a running animation on too.
        for (int i = 0; i < 4; ++i) {
            frames(1);
            pop.play_loop();
            bits |= pop.onButtonFlag;
            pop.onButtonFlag = 0;
        }
        return bits;
    }
    template <class T> int tapOn(T& pop, const rt::DisplayObject& target) {
        // Measured in main()'s coordinates, which tapAt expects: a target at (100, 200) of 80 by
        // 60 is tapped at (140, 230).
        const rt::Rect r = target.getBounds(&main());
        return tapAt(pop, {r.x + r.width / 2, r.y + r.height / 2});
    }
    // Opens a pop-up and runs it until its opening has ended.
    template <class T> void opened(T& pop) {
        pop.Open();
        run(pop, 20);
        ASSERT_FALSE(pop.IsAnim());
        ASSERT_TRUE(pop.visible);
    }
    // Closes a pop-up and runs it until it has gone.
    template <class T> void closed(T& pop) {
        // Twenty steps must be enough for the closing. Both checks are needed, since a pop-up
        // could be hidden while its animation still counts as running.
        pop.Close();
        run(pop, 20);
        EXPECT_FALSE(pop.visible);
        EXPECT_FALSE(pop.IsAnim());
    }
    // A corner of the dim background, clear of every card.
    static constexpr rt::Point kBackground{30, 1080};
};

TEST_F(PopTest, HintIsOfferedForAVideoUntilUnlockedThenShownAtOnce) {
    launch();
    auto hint = card<HintPop>();
    // The stage and question must be set before Open(), which takes over both numbers and looks up
    // the hint and its lock for them.
    at(1, 1);
    hint->Open();
    EXPECT_EQ(hint->stNum, 1);
    EXPECT_EQ(hint->qNum, 1);
    // The "##" of the table row has become a line break.
    EXPECT_EQ(hint->hintText()->text(), "ロープの 先を\nたどってみよう。") << "as the table holds it";
    EXPECT_TRUE(hint->watchButton()->visible);
    EXPECT_FALSE(hint->hintText()->visible);
    run(*hint, 20);
    EXPECT_EQ(hint->currentFrame(), HintPop::FRAME_OPENED);

    // Called directly, as if a video had been watched. It swaps the button for the text on the
    // open card and records the unlock in the progress model.
    hint->AdFinished();
    EXPECT_FALSE(hint->watchButton()->visible);
    EXPECT_TRUE(hint->hintText()->visible);
    EXPECT_EQ(pro().GetHintData(1, 1), 1);
    closed(*hint);

    // The next visit, after the scene's per-frame save: the progress model
    // is read back from the save.
    pro()._loop();
    restart();
    frames(30);
    // The restart comes first, so main() is asked again here and the button classes are bound to
    // its present library before a new card is built from it.
    bindButtonClasses(main().library());
    pro().InitStageData();
    hint = card<HintPop>();
    at(1, 1);
    hint->Open();
    EXPECT_FALSE(hint->watchButton()->visible) << "unlocked in an earlier visit";
    EXPECT_TRUE(hint->hintText()->visible);
    // Opened again without a Close() in between: Open() reads text and lock afresh, so the
    // unlocked state of stage 1 does not carry over to question 3 of stage 2.
    at(2, 3);
    hint->Open();
    EXPECT_EQ(hint->hintText()->text(), "みっつめの ヒント");
    EXPECT_TRUE(hint->watchButton()->visible) << "each question's hint is its own";
}

TEST_F(PopTest, HintButtonsAndBackgroundAnswerOnlyOnceOpened) {
    launch();
    auto hint = card<HintPop>();
    at(2, 1);
    hint->Open();
    // The four steps of tapOn fall within the opening, so the tap arrives before the card is at
    // rest; the run after it finishes the opening.
    EXPECT_EQ(tapOn(*hint, *hint->watchButton()->hit), 0) << "deaf while it comes up";
    run(*hint, 20);
    EXPECT_EQ(tapOn(*hint, *hint->watchButton()->hit), HintPop::BIT_WATCH);
    // The bit only reports the wish to close. The card stays open, which is why the background tap
    // on the next line is still answered.
    EXPECT_EQ(tapOn(*hint, *hint->closeButton()->hit), HintPop::BIT_CLOSE);
    EXPECT_EQ(tapAt(*hint, kBackground), HintPop::BIT_CLOSE);
    hint->Close();
    // These four steps already belong to the closing; the run below plays the rest of it.
    EXPECT_EQ(tapAt(*hint, kBackground), 0) << "deaf while it goes";
    run(*hint, 20);
    EXPECT_FALSE(hint->visible);
}

TEST_F(PopTest, ShareTextAndPictureOfTheStage) {
    launch();
    auto share = card<SharePop>();
    const std::string link = "https://" + main().domain + "/" + main().push_app_id;
    struct Case {
        int stage;
        std::string line, picture;
    };
    // The order matters: stage 1 leaves a picture in the holder, so stage 3, which has none, shows
    // that Open() clears it. Stages 1 and 30 cover the padding of the number to two digits.
    for (const Case& c : {Case{1, "STAGE 01 OPENING", "RESULT_OPENING"}, Case{3, "STAGE 03 TWO", ""},
                          Case{30, "STAGE 30 STAGE30", ""}}) {
        SCOPED_TRACE(c.stage);
        at(c.stage, Pro::QUEST_AFTER);
        share->Open();
        EXPECT_EQ(share->stNum, c.stage);
        const std::string expected =
            "\nステージ型なぞ解きストーリー" + main().appName + "\n" + c.line + "\nアプリ→" + link;
        EXPECT_EQ(share->GetString(), expected);
        EXPECT_EQ(share->shareText()->text(), expected);
        const auto& holder = *share->shareImage();
        ASSERT_EQ(holder.numChildren(), c.picture.empty() ? 0 : 1) << "emptied at each opening";
        if (c.picture.empty()) {
            EXPECT_EQ(share->GetImage(), nullptr);
            // "STAGE 03 " is nine characters long, so substr(9) leaves "TWO" and the log must
            // mention RESULT_TWO, the picture that was looked for and not found.
            EXPECT_TRUE(logged("RESULT_" + c.line.substr(9)));
            continue;
        }
        const auto& picture = *holder.getChildAt(0);
        EXPECT_EQ(picture.name, c.picture);
        ASSERT_NE(share->GetImage(), nullptr);
        const double w = share->GetImage()->width(), h = share->GetImage()->height();
        // The holder's origin is the centre, so a picture of 400 by 300 has to stand at (-200,
        // -150).
        EXPECT_DOUBLE_EQ(picture.x, -w / 2) << "centred on the holder, at its own size";
        EXPECT_DOUBLE_EQ(picture.y, -h / 2);
        EXPECT_DOUBLE_EQ(picture.scaleX, 1);
    }
}

TEST_F(PopTest, ShareAnswersWhileItAnimatesAndReportsItsClosing) {
    launch();
    auto share = card<SharePop>();
    at(1, Pro::QUEST_AFTER);
    share->Open();
    // Unlike the hint and the friend page, this pop-up takes taps during its opening and its
    // closing.
    EXPECT_EQ(tapOn(*share, *share->linkButton()->hit), SharePop::BIT_SHARE) << "while it comes up";
    run(*share, 20);
    EXPECT_EQ(share->currentFrame(), SharePop::FRAME_OPENED);
    EXPECT_EQ(tapOn(*share, *share->closeButton()->hit), SharePop::BIT_CLOSE);
    EXPECT_EQ(tapAt(*share, kBackground), SharePop::BIT_CLOSE);
    share->Close();
    EXPECT_EQ(tapAt(*share, kBackground), SharePop::BIT_CLOSE) << "while it goes";
    // The flag rises only when the closing animation has ended, not when Close() is called, and
    // the tap has used up just four steps of it.
    EXPECT_FALSE(share->isClosed);
    run(*share, 20);
    EXPECT_FALSE(share->visible);
    EXPECT_TRUE(share->isClosed);
}

TEST_F(PopTest, FriendPageButtonsAndAreasSetTheirBitsOnceOpened) {
    launch();
    auto line = card<LinePop>();
    line->Open();
    EXPECT_EQ(tapOn(*line, *line->addButton()->hit), 0) << "deaf while it comes up";
    run(*line, 20);
    EXPECT_EQ(line->currentFrame(), LinePop::FRAME_OPENED);
    struct Case {
        const char* what;
        const rt::DisplayObject* target;
        int bits;
    };
    // The button and the larger area report the same bit. The raw pointers stay valid because line
    // owns the parts for the whole loop, and no tap closes the page between the cases.
    for (const Case& c : {Case{"add", line->addButton()->hit.get(), LinePop::BIT_ADD},
                          Case{"area", line->addArea().get(), LinePop::BIT_ADD},
                          Case{"close", line->closeButton()->hit.get(), LinePop::BIT_CLOSE}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(tapOn(*line, *c.target), c.bits);
    }
    EXPECT_EQ(tapAt(*line, kBackground), LinePop::BIT_CLOSE);
    EXPECT_FALSE(line->isClosed);
    closed(*line);
    EXPECT_TRUE(line->isClosed);
}

TEST_F(PopTest, EndingButtonsWaitForTheWordsAndTheLatePanel) {
    launch();
    auto ending = card<GameEndPop>();
    // Stepping the card before Open() must not start it.
    run(*ending, 5);
    EXPECT_FALSE(ending->visible);
    ending->Open();
    EXPECT_EQ(ending->endStr()->currentFrameLabel(), GameEndPop::LABEL_ANIM_START);
    EXPECT_EQ(ending->lateMC()->currentFrameLabel(), GameEndPop::LABEL_ANIM_START);

    // Dawn comes up; the words start once it has.
    run(*ending, 70);
    // After seventy steps the card's own opening is over, but the words are a clip of their own
    // and still playing, so IsAnim() being false does not mean that the buttons answer.
    EXPECT_FALSE(ending->IsAnim());
    EXPECT_EQ(ending->currentFrame(), GameEndPop::FRAME_OPENED);
    EXPECT_TRUE(ending->endStr()->isPlaying());
    EXPECT_FALSE(ending->lateStarted());
    EXPECT_EQ(tapOn(*ending, *ending->endButton()->hit), 0) << "the words are still coming";

    int steps = 0;
    // The limit of 400 steps makes a panel that never starts fail at the assertion below instead
    // of hanging the test.
    while (!ending->lateStarted() && steps++ < 400)
        run(*ending, 1);
    ASSERT_TRUE(ending->lateStarted());
    // The chain is strict: the late panel starts once the words stand at their end label, and the
    // buttons come on once the panel has stopped.
    EXPECT_EQ(ending->endStr()->currentFrameLabel(), GameEndPop::LABEL_ANIM_END);
    EXPECT_FALSE(ending->buttonsEnabled());
    EXPECT_EQ(tapOn(*ending, *ending->shareButton()->hit), 0) << "the late panel is still rising";

    run(*ending, 40);
    EXPECT_FALSE(ending->lateMC()->isPlaying());
    ASSERT_TRUE(ending->buttonsEnabled());
    struct Case {
        const char* what;
        const ButtonBase* button;
        int bits;
    };
    for (const Case& c : {Case{"title", ending->endButton().get(), GameEndPop::BIT_TITLE},
                          Case{"share", ending->shareButton().get(), GameEndPop::BIT_SHARE},
                          Case{"apps", ending->jishaButton().get(), GameEndPop::BIT_JISHA}}) {
        SCOPED_TRACE(c.what);
        EXPECT_GE(c.button->hit->getBounds(&main()).width, 68) << "a finger's width";
        EXPECT_EQ(tapOn(*ending, *c.button->hit), c.bits);
    }
    closed(*ending);

    // A second opening starts from the beginning again, buttons off.
    ending->Open();
    // Seventy steps reach the same point as in the first opening. A late-panel or button state
    // left over from that round would show here.
    run(*ending, 70);
    EXPECT_FALSE(ending->lateStarted());
    EXPECT_FALSE(ending->buttonsEnabled());
    EXPECT_EQ(tapOn(*ending, *ending->endButton()->hit), 0);
}

TEST_F(PopTest, ButtonsAreAFingerWide) {
    launch();
    auto hint = card<HintPop>();
    auto share = card<SharePop>();
    auto line = card<LinePop>();
    // The cards are not opened here; the hit shapes are measured as built, in main()'s units. It
    // is the hit shape that counts, not the drawn button, since that is what the taps land on.
    for (const ButtonBase* button :
         {hint->closeButton().get(), hint->watchButton().get(), share->closeButton().get(),
          share->linkButton().get(), line->closeButton().get(), line->addButton().get()}) {
        SCOPED_TRACE(button->name);
        const rt::Rect r = button->hit->getBounds(&main());
        EXPECT_GE(r.width, 68);
        EXPECT_GE(r.height, 68);
    }
}

} // namespace
