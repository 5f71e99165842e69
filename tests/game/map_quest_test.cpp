// The quest select's own taps on the real stage map: its entries, arrows and
// close button are tapped with real pointer events at their tap areas, which
// the art draws as plain shapes under the names the buttons look for.
#include <algorithm>
#include <cmath>

#include "MCScript/SelectFrame.hpp"
#include "button/ButtonBase.hpp"
#include "map_fixture.hpp"

namespace maptest {
namespace {

using tovemarsh::ButtonBase;
using tovemarsh::QuestSelPop;

class QuestTapTest : public MapTest {
protected:
    // A map with nothing of its own to show, stages 1 to `cleared` cleared.
    void enterQuietMap(int cleared) {
        enterMap([cleared](Pro& p) {
            for (int n = 1; n <= cleared; ++n)
                p.SetStageClear(n);
            p.SetNextFlag(false);
            p.SetopenStageFlag(false);
            p.GetReviewFlag();
        });
    }
    // Opens the quest select of a stage and lets it come up.
    void openQuest(int stage) {
        pro().SetStageNum(stage);
        quest().Open();
        frames(16);
        ASSERT_TRUE(quest().visible);
        ASSERT_FALSE(quest().IsAnim());
    }
    // Presses the middle of a button's tap area, sees that the button
    // itself took the press (its face shrinks: the card's background behind
    // would close the pop-up all the same), releases, and lets the map act.
    void tapOn(const ButtonBase& button, bool locked = false) {
        ASSERT_TRUE(button.hit && button.frame) << "a button without a tap area or a face";
        rt::Player& player = platform->player();
        const rt::Rect box = button.hit->getBounds(&player.stage());
        const rt::Point at{box.x + box.width / 2, box.y + box.height / 2};
        player.pointerDown(player.stageToPixels(at));
        frames(2);
        EXPECT_EQ(button.frame->scaleX, locked ? 1.0 : ButtonBase::PRESS_SCALE) << "who took the press";
        player.pointerUp(player.stageToPixels(at));
        frames(3);
    }
    ButtonBase& entry(int n) { return *quest().selFrame()->entries()[static_cast<std::size_t>(n - 1)]; }
};

TEST_F(QuestTapTest, ALockedEntryDoesNothingAndAnOpenOneStartsItsQuestion) {
    enterQuietMap(0);
    openQuest(1);
    ASSERT_TRUE(entry(2).visible) << "stage 1 has three questions";
    tapOn(entry(2), true);
    EXPECT_TRUE(quest().visible) << "QUESTION.02 waits for question 1";
    EXPECT_EQ(pro().GetQuestNum(), 0);

    tapOn(entry(1));
    EXPECT_EQ(pro().GetQuestNum(), Pro::QUEST_1);
    frames(40);
    EXPECT_NE(main().sceneController->getStartClass(), main().scenes().select) << "the map was left";
}

TEST_F(QuestTapTest, TheArrowsSlideToTheNextAndThePreviousStage) {
    enterQuietMap(2);
    openQuest(2);
    ASSERT_TRUE(quest().moveRight()->visible);
    tapOn(*quest().moveRight());
    EXPECT_EQ(quest().stageNum, 3);
    EXPECT_EQ(pro().GetStageNum(), 3);
    frames(12);
    EXPECT_FALSE(quest().moveRight()->visible) << "stage 4 is not open yet";

    tapOn(*quest().moveLeft());
    EXPECT_EQ(quest().stageNum, 2);
    EXPECT_EQ(pro().GetStageNum(), 2);
    EXPECT_TRUE(quest().visible);
}

// The card ends a little below the lowest entry it shows, stays centred,
// keeps its arrows at its middle, and follows a move to a stage whose
// entries differ.
TEST_F(QuestTapTest, TheCardEndsBelowItsLastEntryAndFollowsAMove) {
    enterQuietMap(2);
    struct Card {
        double top, bottom;
    };
    const rt::MovieClip* frame = quest().frame.get();
    const auto head = frame->getChildByName("_cardHead");
    const auto foot = frame->getChildByName("_cardFoot");
    ASSERT_TRUE(head && foot) << "the card is drawn as a head and a foot";
    auto card = [&] { return Card{head->getBounds(frame).top(), foot->getBounds(frame).bottom()}; };
    auto expectFits = [&](const char* what) {
        double lowest = -1e9;
        for (const auto& e : quest().selFrame()->entries())
            if (e && e->visible) lowest = std::max(lowest, e->getBounds(frame).bottom());
        const Card c = card();
        EXPECT_GT(c.bottom, lowest + 20) << what << ": the card holds every entry";
        EXPECT_LT(c.bottom, lowest + 130) << what << ": no empty paper below the entries";
        EXPECT_NEAR((c.top + c.bottom) / 2, 4, 20) << what << ": the card stays centred";
        for (const ButtonBase* arrow : {quest().moveLeft(), quest().moveRight()}) {
            EXPECT_GT(arrow->y, c.top) << what;
            EXPECT_LT(arrow->y, c.bottom) << what;
        }
    };
    openQuest(1);
    expectFits("stage 1");
    const double first = card().bottom - card().top;

    tapOn(*quest().moveRight());
    frames(20);
    ASSERT_TRUE(entry(5).visible) << "stage 2 was cleared: its AFTER entry shows";
    expectFits("stage 2");
    EXPECT_GT(std::abs(card().bottom - card().top - first), 20) << "the card follows the stage shown";
}

TEST_F(QuestTapTest, TheCloseButtonClosesTheQuestSelect) {
    enterQuietMap(1);
    openQuest(2);
    tapOn(*quest().closeButton());
    frames(16);
    EXPECT_FALSE(quest().visible);
    EXPECT_EQ(pro().GetQuestNum(), 0) << "nothing was started";
}

} // namespace
} // namespace maptest
