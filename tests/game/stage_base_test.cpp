// The stage base on the virtual clock: slots collected by instance name, the
// order of the set-up, creation by class name, and taps and swipes on the
// answer layer judged against the target and talk areas.
#include "stage_fixture.hpp"

namespace stagetest {
namespace {

TEST_F(StageTest, SlotsAreCollectedByNameAndGapsStayEmpty) {
    auto part = make();
    ASSERT_TRUE(part);
    const auto filled = [](const auto& slots) {
        std::vector<int> n;
        for (std::size_t i = 0; i < slots.size(); ++i)
            if (slots[i]) n.push_back(static_cast<int>(i));
        return n;
    };
    using Ints = std::vector<int>;
    EXPECT_EQ(part->charArray.size(), 6u);
    EXPECT_EQ(filled(part->charArray), (Ints{1, 2, 4}));
    EXPECT_EQ(filled(part->targetArea), (Ints{1, 3}));
    EXPECT_EQ(filled(part->talkArea), (Ints{1, 2, 3}));
    EXPECT_EQ(filled(part->animArray), (Ints{1, 2, 3}));
    EXPECT_EQ(part->charArray[2], part->FindChild("robo_2"));
    EXPECT_EQ(part->animArray[3], part->FindChild("_anim3"));
    // No slot was named: a never-named slot matches no speaker.
    for (const auto& name : part->nameArray)
        EXPECT_FALSE(name.has_value());

    // The answer layer is stretched to the display's height, capped.
    ASSERT_TRUE(part->otherArea);
    EXPECT_DOUBLE_EQ(part->otherArea->height(), kDisplayHeight);
    EXPECT_EQ(part->GetAnimNum(), 1);
    EXPECT_FALSE(part->animEndFlag);
    EXPECT_EQ(part->onButtonFlag, 0);

    // Lighting and animation calls on names without a clip skip the gaps.
    part->nameArray[3] = "くま";
    part->nameArray[5] = "";
    part->SetAllMeido();
    part->SetCharName("くま");
    part->SetCharName("");
    EXPECT_EQ(part->activeName, "");
}

TEST_F(StageTest, AnswerLayerIsCappedAtTheTallestDisplay) {
    STAGE_BASE::Links links = STAGE_BASE::currentLinks();
    links.displayHeight = 1400;
    STAGE_BASE::useLinks(links);
    auto part = make();
    EXPECT_DOUBLE_EQ(part->otherArea->height(), 1270);
}

TEST_F(StageTest, EachPartStartsAFreshQuestion) {
    pro.SetClearFlag(true);
    pro.SetResultImageNum(3);
    auto first = make([](TestPart& p) { p.resImageChangeFlag = true; });
    EXPECT_FALSE(pro.GetClearFlag());
    EXPECT_EQ(pro.GetResultImageNum(), 1);

    tap({320, 320}); // area 3 with per-area results
    EXPECT_EQ(pro.GetResultImageNum(), 3);
    first->onAnimNum = 4;

    auto second = make();
    EXPECT_EQ(pro.GetResultImageNum(), 1);
    EXPECT_EQ(second->GetAnimNum(), 1);
    EXPECT_FALSE(second->GetClearFlag());
    EXPECT_FALSE(second->resImageChangeFlag);
}

// A part whose set-up steps are its own: they run inside the base's set-up,
// in the base's order, before the part's own set-up.
class OwnStepsPart : public TestPart {
public:
    using TestPart::TestPart;
    std::vector<std::string> steps;
    std::shared_ptr<rt::DisplayObject> slot3AtOwnSetUp;

protected:
    void SetCharMCs() override {
        steps.push_back("chars");
        STAGE_BASE::SetCharMCs();
        charArray[3] = FindChild("mc_1");
    }
    void SetStageAreaData() override {
        steps.push_back("areas");
        STAGE_BASE::SetStageAreaData();
    }
    void SetStageAnims() override { steps.push_back("anims"); }
    void SetPartData() override {
        steps.push_back("own");
        slot3AtOwnSetUp = charArray[3];
    }
};

TEST_F(StageTest, OverriddenSetUpStepsRunInOrderBeforeTheOwnSetUp) {
    STAGE_BASE::bindPart<OwnStepsPart>(library, "STAGE_TEST_1");
    auto part = std::dynamic_pointer_cast<OwnStepsPart>(STAGE_BASE::createPart(library, "STAGE_TEST_1"));
    ASSERT_TRUE(part);
    EXPECT_EQ(part->steps, (std::vector<std::string>{"chars", "areas", "anims", "own"}));
    EXPECT_EQ(part->slot3AtOwnSetUp, part->FindChild("mc_1"));
    EXPECT_FALSE(part->animArray[1]); // its own anim step collected nothing
    clicks.removeEventListenerAll(part.get());
}

TEST_F(StageTest, CreationByClassName) {
    STAGE_BASE::bindPart<TestPart>(library, "STAGE_TEST_1");
    EXPECT_TRUE(STAGE_BASE::createPart(library, "STAGE_TEST_1"));
    EXPECT_TRUE(STAGE_BASE::createPart(library, "stage.STAGE_TEST_1"));
    // A clip without a part class, a name nobody registered, and a class
    // whose art is missing all give no part.
    EXPECT_FALSE(STAGE_BASE::createPart(library, "STAGE_PLAIN"));
    EXPECT_FALSE(STAGE_BASE::createPart(library, "stage.STAGE_NOWHERE_2"));
    STAGE_BASE::bindPart<TestPart>(library, "STAGE_NOART_1");
    EXPECT_FALSE(STAGE_BASE::createPart(library, "STAGE_NOART_1"));
    EXPECT_TRUE(logged("STAGE_NOART_1"));
}

// Press at (100, 650) inside talk area 2, release after `heldMs` moved by `dx`.
TEST_F(StageTest, TapSwipeAndSlowRelease) {
    struct Case {
        double dx;
        double heldMs;
        int bits;
        int key; // speaker key after the release
    } cases[] = {
        {0, 100, STAGE_BASE::BUTTON_TAP, 3},
        {15, 100, STAGE_BASE::BUTTON_TAP, 3},      // exactly 15 units is still a tap
        {15.01, 100, STAGE_BASE::BUTTON_SWIPE, 1}, // a swipe judges nothing
        {-40, 100, STAGE_BASE::BUTTON_SWIPE, 1},
        {0, 499, STAGE_BASE::BUTTON_TAP, 3},
        {0, 500, 0, 1}, // too slow: no bit, the choice cleared
        {40, 900, 0, 1},
    };
    auto part = make();
    for (const Case& c : cases) {
        tap({200, 200}); // a right answer first, so that clearing shows
        part->onButtonFlag = 0;
        press({100, 650});
        release({100 + c.dx, 650}, c.heldMs);
        EXPECT_EQ(part->onButtonFlag, c.bits) << c.dx << " after " << c.heldMs << " ms";
        EXPECT_EQ(part->GetMissCharNum(), c.key) << c.dx << " after " << c.heldMs << " ms";
        EXPECT_FALSE(part->GetClearFlag());
        EXPECT_TRUE(near(part->GetTouchPosition(), {100, 650}));
        part->onButtonFlag = 0;
    }
}

// Releases between two frame steps add up their bits.
TEST_F(StageTest, BitsAddUpUntilTheSceneZeroesThem) {
    auto part = make();
    tap({200, 200});
    press({100, 100});
    release({300, 100}, 100);
    EXPECT_EQ(part->onButtonFlag, STAGE_BASE::BUTTON_TAP | STAGE_BASE::BUTTON_SWIPE);
    EXPECT_FALSE(part->GetClearFlag()); // the last release counts
}

TEST_F(StageTest, ReleaseWithoutAPressOrDuringASlideSetsNothing) {
    auto part = make();
    // A release over the layer with no press recorded in this part.
    rig.ms(100);
    rig.player->pointerMove({200, 200});
    rig.up(200, 200);
    rig.ms(1);
    EXPECT_EQ(part->onButtonFlag, 0);
    EXPECT_FALSE(part->GetClearFlag());

    // While a slide runs, presses and releases change nothing.
    tap({200, 200});
    ASSERT_TRUE(part->GetClearFlag());
    part->onButtonFlag = 0;
    part->isScroll = true;
    tap({100, 650});
    EXPECT_EQ(part->onButtonFlag, 0);
    EXPECT_TRUE(part->GetClearFlag());
    EXPECT_EQ(part->GetMissCharNum(), 1);
    EXPECT_TRUE(near(part->GetTouchPosition(), {200, 200}));
}

TEST_F(StageTest, TargetsAreHitByShapeWithTheResultNumberPerArea) {
    struct Case {
        rt::Point at;
        bool perArea;
        bool clear;
        int result; // the progress model's result number after the tap
        int key;
    } cases[] = {
        {{200, 200}, false, true, 1, 1},  // the disc's centre
        {{110, 110}, false, false, 1, 1}, // inside the disc's box, outside the disc
        {{260, 260}, true, true, 1, 1},   // disc and square: the lower number wins
        {{320, 320}, true, true, 3, 2},   // square 3 and talk area 1
        {{320, 320}, false, true, 1, 2},  // square 3, one result for every area
        {{400, 350}, true, false, 1, 2},  // talk area only
        {{420, 420}, true, false, 1, 2},  // talk areas 1 and 3: the lower number wins
        {{600, 100}, true, false, 1, 1},
    };
    for (const Case& c : cases) {
        const bool perArea = c.perArea;
        auto part = make([perArea](TestPart& p) { p.resImageChangeFlag = perArea; });
        tap(c.at);
        EXPECT_EQ(part->onButtonFlag, STAGE_BASE::BUTTON_TAP);
        EXPECT_EQ(part->GetClearFlag(), c.clear) << c.at.x << "," << c.at.y;
        EXPECT_EQ(pro.GetResultImageNum(), c.result) << c.at.x << "," << c.at.y;
        EXPECT_EQ(part->GetMissCharNum(), c.key) << c.at.x << "," << c.at.y;
        clicks.removeEventListenerAll(part.get());
        rig.stage().removeChild(part);
    }
}

TEST_F(StageTest, AMissLaterLeavesTheResultNumber) {
    auto part = make([](TestPart& p) { p.resImageChangeFlag = true; });
    tap({320, 320});
    EXPECT_EQ(pro.GetResultImageNum(), 3);
    tap({600, 100});
    EXPECT_FALSE(part->GetClearFlag());
    EXPECT_EQ(pro.GetResultImageNum(), 3);
}

TEST_F(StageTest, AreasAreRecollectedWithoutASecondPairOfHandlers) {
    auto part = make([](TestPart& p) { p.SetStageAreaData(); });
    const std::size_t entries = clicks.size();
    part->SetStageAreaData();
    EXPECT_EQ(clicks.size(), entries);
    tap({200, 200});
    EXPECT_EQ(part->onButtonFlag, STAGE_BASE::BUTTON_TAP);
    EXPECT_TRUE(part->GetClearFlag());
}

TEST_F(StageTest, APartWithoutAnAnswerLayerTakesNoInput) {
    // The first phase builds the tree; the layer goes before the set-up.
    auto bare = std::make_shared<TestPart>(library, library.clipSymbol("STAGE_TEST_1"));
    bare->removeChild(bare->FindChild("_otherArea"));
    rig.stage().addChild(bare);
    bare->setUp();
    EXPECT_FALSE(bare->otherArea);
    EXPECT_EQ(clicks.size(), 0u);
    tap({200, 200});
    EXPECT_EQ(bare->onButtonFlag, 0);
    rig.stage().removeChild(bare);
}

TEST_F(StageTest, SlideHooksOfTheBase) {
    auto part = make();
    part->ScrollStage(0);
    part->ScrollStage(1);
    part->SetScroll(3);
    EXPECT_EQ(part->GetSlideNum(), 3);
    EXPECT_EQ(part->GetCurrentScreenNum(), 2);
    EXPECT_EQ(part->x, 0);
    EXPECT_FALSE(part->isAction);
    part->SetActinoMode();
    EXPECT_TRUE(part->isAction);
}

// A part dropped without its registrations removed: a late release must
// not reach it.
TEST_F(StageTest, ADroppedPartIsNotCalledBack) {
    auto part = make();
    press({200, 200});
    rig.up(200, 200);
    rig.stage().removeChild(part);
    parts.clear();
    std::weak_ptr<TestPart> gone = part;
    part.reset();
    EXPECT_TRUE(gone.expired());
    rig.ms(1); // the pending release handlers run now
}

} // namespace
} // namespace stagetest
