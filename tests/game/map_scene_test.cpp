// The stage map on the virtual clock: which taps open a stage's quest
// select, the unlock animation after a first clear, and the bobbing plate.
#include "map_fixture.hpp"

namespace maptest {
namespace {

// Stage 1 cleared earlier: the flags of that first clear are spent.
void clearedBefore(Pro& p) {
    p.SetStageClear(1);
    // With both flags down, entering the map neither plays an unlock nor opens the quest select by
    // itself, so whatever a test then sees comes from its own taps.
    p.SetNextFlag(false);
    p.SetopenStageFlag(false);
}

TEST_F(MapTest, ATapOnAnOpenStageOpensItsQuestSelect) {
    enterMap(clearedBefore);
    ASSERT_EQ(pro().GetStageOpen(2), 1);
    showStage(2);
    platform->tap(nodeOnScreen(2));
    frames(3);
    EXPECT_TRUE(quest().visible);
    EXPECT_EQ(pro().GetStageNum(), 2);
    EXPECT_EQ(quest().stageNum, 2);
}

TEST_F(MapTest, LockedStagesAndDragsPickNothing) {
    enterMap();
    ASSERT_EQ(pro().GetStageOpen(3), 0);
    showStage(3);
    platform->tap(nodeOnScreen(3));
    frames(3);
    EXPECT_FALSE(quest().visible) << "a locked stage";

    showStage(1);
    const rt::Point at = nodeOnScreen(1);
    // The swipe ends exactly on the node, 260 units from its press, so only the distance can be
    // the reason that nothing opens.
    platform->swipe({at.x, at.y - 260}, at);
    frames(30);
    EXPECT_FALSE(quest().visible) << "a release far from its press is a drag";
}

TEST_F(MapTest, ATapWhileTheMapGlidesIsIgnored) {
    enterMap();
    showStage(1);
    const rt::Point at = nodeOnScreen(1);
    platform->swipe({at.x, at.y + 150}, {at.x, at.y - 150});
    // Without this check the tap could land on a map already at rest, and the test would prove
    // nothing about gliding.
    ASSERT_TRUE(map().myScroll()->isMoving());
    // The node's place is worked out again because the swipe has moved the map since `at` was
    // taken.
    platform->tap(nodeOnScreen(1));
    frames(1);
    EXPECT_FALSE(quest().visible);
}

TEST_F(MapTest, TheFirstClearOfAStageUnlocksTheNextWithoutTheQuestSelect) {
    enterMap([](Pro& p) {
        p.SetStageClear(1);
        p.SetStageNum(2);
        p.SetNextFlag(true);
        // This second flag makes the difference from a replay: with only the next flag up, the
        // quest select opens instead.
        p.SetopenStageFlag(true);
    });
    auto& node = *map().selObj[2];
    auto& plate = *map().stageNameObj[2];
    EXPECT_FALSE(quest().visible);
    EXPECT_FALSE(pro().GetNextFlag());
    EXPECT_TRUE(node.GetIsAnim());
    EXPECT_EQ(plate.alpha, 0);
    // The map is frozen while the cover lifts.
    EXPECT_FALSE(map().myScroll()->startFlg);

    frames(120);
    EXPECT_FALSE(node.GetIsAnim());
    EXPECT_EQ(map().openNum, -1);
    EXPECT_EQ(plate.alpha, 1);
    EXPECT_TRUE(map().myScroll()->startFlg);
}

TEST_F(MapTest, AReplayOpensTheQuestSelectOfTheCurrentStage) {
    enterMap([](Pro& p) {
        // Must come first, since it lowers the next flag that is raised below.
        clearedBefore(p);
        p.SetStageNum(2);
        p.SetNextFlag(true);
    });
    EXPECT_TRUE(quest().visible);
    EXPECT_EQ(quest().stageNum, 2);
    EXPECT_FALSE(pro().GetNextFlag());
}

TEST_F(MapTest, ThePlateOfTheLowestUnclearedStageBobs) {
    enterMap(clearedBefore);
    ASSERT_EQ(map().newNum, 2);
    auto& plate = *map().stageNameObj[2];
    auto& still = *map().stageNameObj[1];
    const double restY = plate.posY;
    const double stillY = still.y;
    double highest = restY;
    int framesAtRest = 0;
    // Covers one whole period, so the rise and the rest are both sampled whatever phase the
    // bobbing starts in.
    for (int i = 0; i < tovemarsh::StageName::TIME_TOTAL; ++i) {
        frames(1);
        // Stage y grows downwards, so the highest point is the smallest y.
        highest = std::min(highest, plate.y);
        // Adds 1 for a frame at rest; the comparison is exact, so the plate must return to
        // precisely `posY`.
        framesAtRest += plate.y == restY;
    }
    EXPECT_NEAR(restY - highest, 17, 1.5) << "rises about 17 units";
    EXPECT_GE(framesAtRest, 23) << "and rests a third of the time";
    EXPECT_DOUBLE_EQ(still.y, stillY);
}

} // namespace
} // namespace maptest
