// The pop-up and button bases with the real application object on the
// virtual clock: a pop-up plays its opening and closing between its labels
// and keeps its buttons and background deaf meanwhile; a button's bits,
// press scale and click sound; the lock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Pop/BasePop.hpp"
#include "button/ButtonBase.hpp"
#include "frame_fixture.hpp"
#include "system/MyClickManager.hpp"

namespace {

using tovemarsh::BasePop;
using tovemarsh::ButtonBase;

// A button as the editor makes it: a square `_hitArea` and a `_frame`, with
// its click sound counted.
class TestButton : public ButtonBase {
public:
    // Both children carry their names and are added before the two base calls at the end, because
    // findEditorChildren looks for them among the button's children. Bare, at the end of these
    // tests, makes the same two calls without children and is left with a null `hit`.
    TestButton(double atX, double atY) {
        auto area = std::make_shared<rt::Sprite>();
        area->graphics.beginFill(0x336699);
        area->graphics.drawRect(0, 0, 100, 100);
        area->name = HIT_NAME;
        auto art = std::make_shared<rt::MovieClip>();
        art->name = FRAME_NAME;
        addChild(art);
        addChild(area);
        x = atX;
        y = atY;
        findEditorChildren();
        SetButtonData();
    }
    void PlayOffSound() override { ++sounds; }
    int sounds = 0;
};

// The pop-up timeline of the game's cards: the opening from frame 1 to its
// stop on 13, the closing from 14 to its stop on 25.
std::shared_ptr<rt::ClipSymbol> popSymbol() {
    auto s = std::make_shared<rt::ClipSymbol>();
    s->name = "test_pop";
    s->frameCount = 25;
    s->labels = {{1, "fadeInStart"}, {13, "fadeInEnd"}, {14, "fadeOutStart"}, {25, "fadeOutEnd"}};
    using Kind = rt::FrameAction::Kind;
    // The stop on 13 keeps a finished opening from running straight on into the closing that
    // starts on 14.
    s->actions[13] = {{Kind::Stop, 0, ""}};
    s->actions[25] = {{Kind::Stop, 0, ""}};
    return s;
}

// A pop-up with one button inside its frame clip and a background beside that clip, so a test can
// check that both go deaf together.
class TestPop : public BasePop {
public:
    TestPop(const rt::Library& library, bool animated)
        : BasePop(library, popSymbol()) {
        stop();
        auto bg = std::make_shared<rt::Sprite>();
        bg->graphics.beginFill(0x000000, 0.5);
        // The background spans y 600 to 900 and the button 100 to 200 on both axes. A tap at (320,
        // 800) therefore meets only the background, and one at (150, 150) only the button.
        bg->graphics.drawRect(0, 600, 640, 300);
        bg->name = "_bg";
        addChild(bg);
        auto inner = std::make_shared<rt::MovieClip>();
        inner->name = FRAME_NAME;
        inner->addChild(std::make_shared<TestButton>(100, 100));
        inner->getChildAt(0)->name = "_okButton";
        addChild(inner);
        // The frame clip has to be filled and attached by now: findFrame and addButton look up
        // children that must already exist.
        findFrame();
        ok = addButton<TestButton>("_okButton");
        addClip("_bg");
        // The frame is dropped only after the button has been found through it, so `ok` works in
        // both variants and just the animation is missing.
        if (!animated) frame = nullptr;
    }
    std::shared_ptr<TestButton> ok;
};

class PopTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        startAtTitle();
    }
    std::shared_ptr<TestPop> makePop(bool animated) {
        auto pop = std::make_shared<TestPop>(main().library(), animated);
        main().addChild(pop);
        // The background has no flags of its own to read, so its taps are counted through the
        // click manager's listener.
        main().myClickManager->addEventListener(pop->getChildByName("_bg"),
                                                [this](rt::MouseEvent&) { ++bgTaps; });
        return pop;
    }
    // One frame of the owner: the pop-up's step, then its button's.
    void ownerStep(TestPop& pop) {
        frames(1);
        pop.play_loop();
        pop.ok->play_loop();
        clicks += (pop.ok->onButtonFlag & ButtonBase::BIT_CLICK) != 0;
        // play_loop leaves the bits set, so the owner clears them here; otherwise one click would
        // be counted again at each later step.
        pop.ok->onButtonFlag = 0;
    }
    void tapButton(TestPop& pop) {
        platform->tap({150, 150});
        ownerStep(pop);
    }
    void tapBackground(TestPop& pop) {
        platform->tap({320, 800});
        ownerStep(pop);
    }
    int clicks = 0;
    int bgTaps = 0;
};

TEST_F(PopTest, OpensAndClosesBetweenItsLabelsDeafWhileItPlays) {
    auto pop = makePop(true);
    EXPECT_FALSE(pop->visible);

    pop->Open();
    EXPECT_TRUE(pop->visible);
    EXPECT_TRUE(pop->IsAnim());
    EXPECT_EQ(pop->currentFrameLabel(), "fadeInStart");
    tapButton(*pop);
    tapBackground(*pop);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(bgTaps, 0);

    // The opening has 12 frames to go from 1 to 13 and the closing 11 from 14 to 25, so 20 steps
    // are enough. The bound also lets a pop-up that never finishes fail the check below instead of
    // hanging the test.
    for (int i = 0; i < 20 && pop->IsAnim(); ++i)
        ownerStep(*pop);
    ASSERT_FALSE(pop->IsAnim());
    EXPECT_EQ(pop->currentFrameLabel(), "fadeInEnd");
    tapButton(*pop);
    tapBackground(*pop);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(bgTaps, 1);

    pop->Close();
    EXPECT_EQ(pop->currentFrameLabel(), "fadeOutStart");
    tapButton(*pop);
    tapBackground(*pop);
    // Both counts stay at 1 from the taps made while the pop-up stood open; the two taps during
    // the closing add nothing.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(bgTaps, 1);
    for (int i = 0; i < 20 && pop->IsAnim(); ++i)
        ownerStep(*pop);
    EXPECT_FALSE(pop->IsAnim());
    EXPECT_EQ(pop->currentFrameLabel(), "fadeOutEnd");
    EXPECT_FALSE(pop->visible);
}

TEST_F(PopTest, OpeningAgainWhileClosingStartsTheOpeningOver) {
    auto pop = makePop(true);
    pop->Open();
    for (int i = 0; i < 20 && pop->IsAnim(); ++i)
        ownerStep(*pop);
    pop->Close();
    // Two steps take the closing only a little past frame 14, far from its stop on 25, so Open has
    // to interrupt it.
    ownerStep(*pop);
    ownerStep(*pop);
    pop->Open();
    EXPECT_TRUE(pop->visible);
    EXPECT_TRUE(pop->IsAnim());
    EXPECT_EQ(pop->currentFrameLabel(), "fadeInStart");
}

TEST_F(PopTest, WithoutAFrameItOpensAndClosesAtOnce) {
    auto pop = makePop(false);
    pop->Open();
    EXPECT_TRUE(pop->visible);
    // No step runs between Open and this check, so the pop-up must be ready within the call
    // itself.
    EXPECT_FALSE(pop->IsAnim());
    tapButton(*pop);
    EXPECT_EQ(clicks, 1);
    pop->Close();
    EXPECT_FALSE(pop->visible);
    EXPECT_FALSE(pop->IsAnim());
}

TEST_F(PopTest, ALockedButtonStaysOffUntilUnlockedEvenWhileThePopUpPlays) {
    auto pop = makePop(true);
    pop->ok->SetHitEnable(false);
    pop->Open();
    for (int i = 0; i < 20 && pop->IsAnim(); ++i)
        ownerStep(*pop);
    // The opening is over here, so only the lock can still hold the click back.
    tapButton(*pop);
    EXPECT_EQ(clicks, 0);

    pop->Close();
    pop->Open();
    ASSERT_TRUE(pop->IsAnim());
    // Unlocking takes effect at once, even in mid-opening: this tap counts although the pop-up is
    // still playing.
    pop->ok->SetHitEnable(true);
    tapButton(*pop);
    EXPECT_EQ(clicks, 1);
}

// A timeline writes a placed child's visibility just before adding it: the
// pop-up is hidden all the same.
TEST_F(PopTest, PlacedByATimelineItIsStillHidden) {
    auto pop = std::make_shared<TestPop>(main().library(), true);
    pop->visible = true;
    auto parent = std::make_shared<rt::MovieClip>();
    parent->addChild(pop);
    EXPECT_FALSE(pop->visible);
    pop->Open();
    // Being added hides a pop-up only while it has not been opened; an open one taken out and put
    // back stays on the screen.
    parent->removeChild(pop);
    parent->addChild(pop);
    EXPECT_TRUE(pop->visible);
}

class ButtonTest : public frametest::FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        startAtTitle();
        // The hit area covers x 200 to 300 and y 300 to 400, so (250, 350) is its middle and (450,
        // 350) lies well outside.
        button = std::make_shared<TestButton>(200, 300);
        main().addChild(button);
    }
    rt::Player& player() { return platform->player(); }
    // Called after raw pointer calls, before a test reads the button's flags.
    void settle() { platform->advanceMs(2); }
    std::shared_ptr<TestButton> button;
};

TEST_F(ButtonTest, PressAndReleaseBetweenTwoStepsGiveOneClickAndOneSound) {
    player().pointerDown({250, 350});
    player().pointerUp({250, 350});
    settle();
    // Both bits must survive until the owner's step, or a press and release falling between two
    // steps would be lost.
    EXPECT_EQ(button->onButtonFlag, ButtonBase::BIT_DOWN | ButtonBase::BIT_CLICK);
    button->play_loop();
    EXPECT_DOUBLE_EQ(button->frame->scaleX, 1);
    EXPECT_EQ(button->sounds, 1);
    // The step leaves the bits to the owner.
    EXPECT_EQ(button->onButtonFlag, ButtonBase::BIT_DOWN | ButtonBase::BIT_CLICK);
}

TEST_F(ButtonTest, HeldDownTheFrameShrinksAndLeavingGivesNoClick) {
    player().pointerDown({250, 350});
    settle();
    button->play_loop();
    EXPECT_EQ(button->onButtonFlag, ButtonBase::BIT_DOWN);
    EXPECT_DOUBLE_EQ(button->frame->scaleX, ButtonBase::PRESS_SCALE);
    EXPECT_DOUBLE_EQ(button->frame->scaleY, ButtonBase::PRESS_SCALE);
    // Cleared so that the next comparison sees only the bits of the following move.
    button->onButtonFlag = 0;

    player().pointerMove({450, 350});
    settle();
    button->play_loop();
    EXPECT_EQ(button->onButtonFlag, ButtonBase::BIT_OUT);
    EXPECT_DOUBLE_EQ(button->frame->scaleX, 1);
    button->onButtonFlag = 0;

    // Leaving ended the press, so coming back and releasing over the button is no click.
    player().pointerMove({250, 350});
    player().pointerUp({250, 350});
    settle();
    button->play_loop();
    EXPECT_EQ(button->onButtonFlag & ButtonBase::BIT_CLICK, 0);
    EXPECT_EQ(button->sounds, 0);
}

TEST_F(ButtonTest, TheOwnersSwitchDoesNotReachALockedButton) {
    button->SetButtonEnable(false);
    platform->tap({250, 350});
    EXPECT_EQ(button->onButtonFlag, 0);
    button->SetButtonEnable(true);
    button->SetHitEnable(false);
    // The owner's switch is turned on again while the lock holds, and the tap must still do
    // nothing.
    button->SetButtonEnable(true);
    platform->tap({250, 350});
    EXPECT_EQ(button->onButtonFlag, 0);
    // Lifting the lock is enough, since the owner's switch was last left on.
    button->SetHitEnable(true);
    platform->tap({250, 350});
    EXPECT_NE(button->onButtonFlag & ButtonBase::BIT_CLICK, 0);
}

// A button whose art lacks its children is built, logged and inert.
TEST_F(ButtonTest, AButtonWithoutItsEditorChildrenTakesNoInput) {
    class Bare : public ButtonBase {
    public:
        Bare() {
            findEditorChildren();
            SetButtonData();
        }
    };
    auto bare = std::make_shared<Bare>();
    main().addChild(bare);
    EXPECT_EQ(bare->hit, nullptr);
    // With `hit` null, the step and both switches must still run without touching the absent
    // children.
    bare->play_loop();
    bare->SetButtonEnable(true);
    bare->SetHitEnable(false);
    EXPECT_EQ(bare->onButtonFlag, 0);
}

} // namespace
