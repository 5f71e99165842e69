// The parts with rules of their own, on a small part clip: counted presses,
// a right tap cleared after its reaction, talk to all, the two sliding
// stages, and the three forest games. A decision press is the game scene's
// call of `GetClearFlag` after a tap; a question is cleared when the
// progress model's clear flag is set after the press.
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "stage/StageAnswerParts.hpp"
#include "stage/StageForestParts.hpp"
#include "stage/StageSlideParts.hpp"
#include "stage_rules_fixture.hpp"

namespace {

using stagetest::kNowhere;
using stagetest::kOnTarget;
using stagetest::kTalk;
using stagetest::kTalk1Corner;
using stagetest::RulesTest;
using tovemarsh::STAGE_BASE;
using tovemarsh::StagePartData;
using tovemarsh::StageRule;

// --- counted presses, a right tap after its reaction, talk to all ------------

TEST_F(RulesTest, ACountedPartClearsOnTheThirdPressWhereverTheTapsWere) {
    const StagePartData row{.className = "STAGE_TEST_3", .clip = "", .rule = StageRule::CountedPresses};
    auto part = make<tovemarsh::CountedAnswerPart>(row);
    ASSERT_TRUE(part);
    EXPECT_FALSE(decide(*part, kNowhere));
    EXPECT_FALSE(decide(*part, kOnTarget));
    EXPECT_EQ(part->GetMissCharNum(), 1);
    EXPECT_TRUE(decide(*part, kTalk[2]));
    EXPECT_EQ(pro.GetResultImageNum(), 1);

    // Leaving after two presses and coming back needs three more.
    clicks.removeEventListenerAll(part.get());
    auto again = make<tovemarsh::CountedAnswerPart>(row);
    ASSERT_TRUE(again);
    EXPECT_FALSE(pro.GetClearFlag());
    EXPECT_FALSE(decide(*again, kNowhere));
    EXPECT_FALSE(decide(*again, kNowhere));
    EXPECT_TRUE(decide(*again, kNowhere));
}

TEST_F(RulesTest, ARightTapClearsAfterItsReactionAndAWrongOneDoesNot) {
    const StagePartData row{.className = "STAGE_TEST_1", .clip = "", .rule = StageRule::TapThenReaction};
    auto part = make<tovemarsh::TapThenReactionPart>(row);
    ASSERT_TRUE(part);
    EXPECT_FALSE(decide(*part, kTalk[3]));
    EXPECT_EQ(part->GetMissCharNum(), 4); // that character's reaction plays
    EXPECT_TRUE(decide(*part, kOnTarget));
    EXPECT_EQ(part->GetMissCharNum(), 1);
    // Each press writes the flag, false as well as true.
    EXPECT_FALSE(decide(*part, kNowhere));
}

TEST_F(RulesTest, TalkingToAllThreeClearsAtThePressThatCompletesTheSet) {
    const StagePartData row{.className = "STAGE_TEST_2", .clip = "", .rule = StageRule::TalkToAll};
    auto part = make<tovemarsh::TalkToAllPart>(row);
    ASSERT_TRUE(part);
    // A tap just beside the drawn figure, inside its box, picks it.
    EXPECT_FALSE(decide(*part, kTalk1Corner));
    EXPECT_EQ(part->GetMissCharNum(), 2);
    EXPECT_FALSE(decide(*part, kTalk[1]));
    EXPECT_FALSE(decide(*part, kTalk[3]));
    EXPECT_FALSE(decide(*part, kOnTarget)); // no target counts here
    EXPECT_EQ(part->GetMissCharNum(), 1);
    EXPECT_FALSE(part->isDone(2));
    EXPECT_TRUE(decide(*part, kTalk[2]));
    EXPECT_EQ(pro.GetResultImageNum(), 1);
}

// --- slides --------------------------------------------------------------------

class SlideTest : public RulesTest {
protected:
    // The game scene's order in one frame: the move buttons, then the
    // part's step, then its swipe bit.
    void drive(const std::shared_ptr<tovemarsh::SlidingPart>& p) {
        scene = rig.stage().on(rt::EventType::EnterFrame, [this, p](rt::Event&) {
            if (button != 0) {
                p->ScrollStage(button);
                button = 0;
            }
            p->play_loop();
            if (p->onButtonFlag & STAGE_BASE::BUTTON_SWIPE) p->ScrollStage(0);
            p->onButtonFlag = 0;
            xs.push_back(p->x);
        });
    }
    void swipe(rt::Point from, rt::Point to) {
        press(from);
        release(to, 100);
    }
    rt::DisplayObject& hero(const std::shared_ptr<tovemarsh::SlidingPart>& p) {
        return *p->getChildByName("robo_1");
    }

    int button = 0;
    std::vector<double> xs;
    rt::Subscription scene;
};

TEST_F(SlideTest, EachStageStartsOnItsScreenWithTheProtagonistInPlace) {
    struct Case {
        const char* className;
        int screens, start;
        double x;
        rt::Point hero;
    };
    const Case cases[] = {{"STAGE_GARDEN_2", 2, 1, 0, {140, 240}}, {"STAGE_DIARY_1", 3, 2, 640, {-500, 95}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        const StagePartData row{.className = c.className, .clip = "", .rule = StageRule::Slide};
        auto part = make<tovemarsh::SlidingPart>(row);
        ASSERT_TRUE(part);
        EXPECT_EQ(part->GetSlideNum(), c.screens);
        EXPECT_EQ(part->GetCurrentScreenNum(), c.start);
        EXPECT_EQ(part->x, c.x);
        EXPECT_TRUE(stagetest::near({hero(part).x, hero(part).y}, c.hero));
    }
}

TEST_F(SlideTest, AMoveButtonSlidesOneScreenInSixFramesAndTheProtagonistArrives) {
    const StagePartData row{.className = "STAGE_GARDEN_1", .clip = "", .rule = StageRule::Slide};
    auto part = make<tovemarsh::SlidingPart>(row);
    ASSERT_TRUE(part);
    drive(part);
    button = 1; // the left button: the screen to the left
    rig.frames(1);
    EXPECT_EQ(part->GetCurrentScreenNum(), 2);
    EXPECT_TRUE(part->isSliding());
    EXPECT_FALSE(hero(part).visible);
    rig.frames(5);
    ASSERT_EQ(xs.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(xs[i], 640.0 * static_cast<double>(i + 1) / 6, 1e-9) << "step " << i + 1;
    EXPECT_FALSE(part->isSliding());
    EXPECT_EQ(part->x, 640);
    // The arrival clip of screen 2 plays; the protagonist is back at its end.
    const auto arrive = part->getChildByName("_appAnim2");
    EXPECT_TRUE(arrive->visible);
    EXPECT_FALSE(hero(part).visible);
    rig.frames(stagetest::ANIM_END_FRAME);
    EXPECT_FALSE(arrive->visible);
    EXPECT_TRUE(hero(part).visible);
    EXPECT_EQ(hero(part).x + part->x, 40); // in the holder's coordinates

    // Past the last screen nothing moves; the right button goes back.
    button = 1;
    rig.frames(1);
    EXPECT_EQ(part->GetCurrentScreenNum(), 2);
    EXPECT_FALSE(part->isSliding());
    button = -1;
    rig.frames(6);
    EXPECT_EQ(part->GetCurrentScreenNum(), 1);
    EXPECT_EQ(part->x, 0);
}

TEST_F(SlideTest, ASwipeSlidesTheWayTheFingerMovesAndTapsDuringASlideCountForNothing) {
    const StagePartData row{.className = "STAGE_DIARY_1", .clip = "", .rule = StageRule::Slide};
    auto part = make<tovemarsh::SlidingPart>(row);
    ASSERT_TRUE(part);
    drive(part);
    swipe({400, 500}, {200, 500}); // to the left: the screen to the right
    rig.frames(1);                 // the game scene reads the swipe
    EXPECT_EQ(part->GetCurrentScreenNum(), 1);
    ASSERT_TRUE(part->isSliding());
    tap(kNowhere);
    EXPECT_EQ(part->onButtonFlag, 0);
    rig.frames(8);
    EXPECT_EQ(part->x, 0);

    // A left swipe on screen 1 does nothing; a straight-down one goes left.
    swipe({400, 500}, {200, 500});
    rig.frames(1);
    EXPECT_EQ(part->GetCurrentScreenNum(), 1);
    EXPECT_FALSE(part->isSliding());
    swipe({300, 300}, {300, 500});
    rig.frames(1);
    EXPECT_EQ(part->GetCurrentScreenNum(), 2);
    rig.frames(8);
    EXPECT_EQ(part->x, 640);
}

TEST_F(SlideTest, AButtonDuringASlideTurnsItBackFromWhereItStands) {
    const StagePartData row{.className = "STAGE_GARDEN_1", .clip = "", .rule = StageRule::Slide};
    auto part = make<tovemarsh::SlidingPart>(row);
    ASSERT_TRUE(part);
    drive(part);
    button = 1;
    rig.frames(3);
    const double at = part->x;
    ASSERT_GT(at, 0);
    button = -1;
    rig.frames(1);
    EXPECT_EQ(part->GetCurrentScreenNum(), 1);
    EXPECT_NEAR(part->x, at - at / 6, 1e-9);
    rig.frames(6);
    EXPECT_EQ(part->x, 0);
    EXPECT_TRUE(part->getChildByName("_appAnim1")->visible);
}

// --- the forest games ----------------------------------------------------------

TEST_F(RulesTest, FindingTheThreeRobotsInAnyOrderClearsAtTheThird) {
    const StagePartData row{.className = "STAGE_FOREST_1", .clip = "", .rule = StageRule::ForestFind};
    auto part = make<tovemarsh::ForestFindPart>(row);
    ASSERT_TRUE(part);
    struct Step {
        rt::Point at;
        int key, anim;
        bool cleared;
    };
    const Step steps[] = {
        {kTalk[3], 4, 14, false}, {kTalk[3], 1, 14, false}, // a found robot's place is empty ground
        {kNowhere, 1, 14, false}, {kTalk[1], 2, 12, false}, {kTalk[2], 3, 13, true},
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE("press " + std::to_string(++n));
        EXPECT_EQ(decide(*part, s.at), s.cleared);
        EXPECT_EQ(part->GetMissCharNum(), s.key);
        EXPECT_EQ(part->GetAnimNum(), s.anim);
    }
    EXPECT_EQ(pro.GetResultImageNum(), 1);
}

TEST_F(RulesTest, ThreeHitsClearWhateverTheMissesBetweenThem) {
    const StagePartData row{.className = "STAGE_FOREST_2", .clip = "", .rule = StageRule::ForestHits};
    auto part = make<tovemarsh::ForestHitsPart>(row);
    ASSERT_TRUE(part);
    const rt::Point presses[] = {kOnTarget, kNowhere, kOnTarget, kTalk[2], kNowhere, kNowhere};
    for (const rt::Point at : presses)
        EXPECT_FALSE(decide(*part, at));
    EXPECT_EQ(part->hitCount(), 2);
    EXPECT_TRUE(decide(*part, kOnTarget));
}

class CatchTest : public RulesTest {
protected:
    CatchTest() {
        auto links = STAGE_BASE::currentLinks();
        links.random = [this] {
            if (draws.empty()) return 0.0;
            const double r = draws.front();
            draws.pop_front();
            return r;
        };
        STAGE_BASE::useLinks(links);
    }
    std::shared_ptr<tovemarsh::ForestCatchPart> start() {
        auto part = make<tovemarsh::ForestCatchPart>(row);
        if (!part) return part;
        scene = rig.stage().on(rt::EventType::EnterFrame, [this, part](rt::Event&) {
            ++frame;
            part->play_loop();
        });
        return part;
    }
    // Frames until a move starts, counting puzzle mode's first as 1.
    int untilMove(const std::shared_ptr<tovemarsh::ForestCatchPart>& p) {
        p->SetActinoMode();
        frame = 0;
        while (p->moving() == 0 && frame < 400)
            rig.frames(1);
        return frame;
    }

    const StagePartData row{.className = "STAGE_FOREST_3", .clip = "", .rule = StageRule::ForestCatch};
    std::deque<double> draws;
    int frame = 0;
    rt::Subscription scene;
};

TEST_F(CatchTest, TheFirstMoveStartsAfterTheDrawnWait) {
    struct Case {
        double slot, wait;
        int frame, robot;
    };
    for (const Case c : {Case{0.0, 0.0, 74, 2}, Case{0.99, 0.999, 170, 4}}) {
        SCOPED_TRACE(c.frame);
        draws = {c.slot, c.wait};
        auto part = start();
        ASSERT_TRUE(part);
        rig.frames(5); // nothing moves before puzzle mode
        EXPECT_EQ(part->picked(), 0);
        EXPECT_EQ(untilMove(part), c.frame);
        EXPECT_EQ(part->moving(), c.robot);
        EXPECT_FALSE(part->getChildByName(c.robot == 2 ? "robo_2" : "robo_4")->visible);
        clicks.removeEventListenerAll(part.get());
    }
}

TEST_F(CatchTest, ThreeCatchesWinAndMissesCatchNothing) {
    auto part = start();
    ASSERT_TRUE(part);
    // A press while nothing moves is a miss.
    part->SetActinoMode();
    EXPECT_FALSE(decide(*part, kTalk[1]));
    EXPECT_EQ(part->GetMissCharNum(), 1);

    struct Move {
        std::deque<double> draws; // the robot, then the wait
        int robot;
        rt::Point tap; // slots 2, 3 and 4 hide in talk areas 1, 2 and 3
        bool caught;
    };
    const Move moves[] = {
        {{0.0, 0.0}, 2, kTalk[2], false},     // robot 2 moves; the tap is on robot 3's place
        {{0.0, 0.0}, 2, kTalk[1], true},      // robot 2 caught
        {{0.0, 0.5, 0.0}, 3, kTalk[2], true}, // a caught robot's draw is dropped; robot 3 comes
        {{0.9, 0.0}, 4, kTalk[3], true},      // robot 4: the third catch wins
    };
    int n = 0;
    for (const Move& m : moves) {
        SCOPED_TRACE("move " + std::to_string(++n));
        draws = m.draws;
        ASSERT_LT(untilMove(part), 400);
        ASSERT_EQ(part->moving(), m.robot);
        const bool won = decide(*part, m.tap);
        EXPECT_EQ(part->isCaught(m.robot), m.caught);
        EXPECT_EQ(part->GetMissCharNum(), m.caught ? m.robot : 1);
        EXPECT_EQ(won, n == 4);
        rig.frames(stagetest::MOVE_END_FRAME); // the move plays out, also the last
        EXPECT_EQ(part->moving(), 0);
        if (m.robot != 3) {
            EXPECT_TRUE(part->getChildByName("robo_" + std::to_string(m.robot))->visible);
        }
    }
    EXPECT_FALSE(part->isRunning());
    rig.frames(400); // the game is over: nothing moves again
    EXPECT_EQ(part->picked(), 0);
}

TEST_F(CatchTest, APressAfterTheMoveHasEndedIsAMiss) {
    draws = {0.0, 0.0};
    auto part = start();
    ASSERT_TRUE(part);
    ASSERT_EQ(untilMove(part), 74);
    tap(kTalk[1]);
    rig.frames(stagetest::MOVE_END_FRAME);
    ASSERT_EQ(part->moving(), 0);
    EXPECT_FALSE(part->GetClearFlag());
    EXPECT_FALSE(part->isCaught(2));
    EXPECT_EQ(part->GetMissCharNum(), 1);
    EXPECT_TRUE(part->getChildByName("robo_2")->visible);
}

// Robot 4's move is drawn in a few frames; the move still stays open for
// two seconds' worth of frames, so a press late in it catches.
TEST_F(CatchTest, AMoveDrawnTooQuickStillLastsLongEnoughToCatch) {
    draws = {0.9, 0.0};
    auto part = start();
    ASSERT_TRUE(part);
    EXPECT_TRUE(logged("too quick"));
    ASSERT_EQ(untilMove(part), 74);
    ASSERT_EQ(part->moving(), 4);
    rig.frames(stagetest::ANIM_STOP_FRAME * 3); // its clip has long ended
    EXPECT_EQ(part->moving(), 4);
    EXPECT_FALSE(decide(*part, kTalk[3]));
    EXPECT_TRUE(part->isCaught(4));
    rig.frames(48);
    EXPECT_EQ(part->moving(), 0);
    EXPECT_TRUE(part->getChildByName("robo_4")->visible);
}

} // namespace
