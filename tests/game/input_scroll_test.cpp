// The drag scroller and its scroll bar on the virtual clock: the drag
// threshold, the glide, the spring-back at both ends, the range, culling,
// and the bar's marker and buttons.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "runtime/fakes.hpp"
#include "system/DepthManager.hpp"
#include "system/DummySprite.hpp"
#include "system/IFScene.hpp"
#include "system/MyClickManager.hpp"
#include "system/MyScroll.hpp"

namespace tovemarsh {
namespace {

struct FakeScene : rt::Sprite, IFScene {
    void _start() override {}
    void play_loop(rt::Event&) override {}
    void _remove() override {}
    void _delete() override {}
    void _taiki() override {}
    void _fukki() override {}
    void _chudan() override {}
    void _active() override {}
};

std::shared_ptr<rt::MovieClip> clipBox(double x, double y, double w, double h) {
    auto c = std::make_shared<rt::MovieClip>();
    c->graphics.beginFill(0x7fd6c8);
    c->graphics.drawRect(0, 0, w, h);
    c->x = x;
    c->y = y;
    return c;
}

// A list of 20 rows of 100 units in a view from y 100 to 900: the range of
// the container's y runs from -1100 (the end in view) to 100 (the beginning).
class ScrollTest : public ::testing::Test {
protected:
    static constexpr double VIEW_TOP = 100;
    static constexpr double VIEW_BOTTOM = 900;
    static constexpr int ROWS = 20;

    ScrollTest() {
        rig.player->setTouchInput(true);
        rig.stage().addChild(scene);
        container->y = VIEW_TOP;
        for (int i = 0; i < ROWS; ++i)
            container->addChild(clipBox(0, 100.0 * i, 400, 100));
        scene->addChild(container);
        auto mask = std::make_shared<rt::Shape>();
        mask->graphics.beginFill(0);
        mask->graphics.drawRect(0, VIEW_TOP, 640, VIEW_BOTTOM - VIEW_TOP);
        scene->addChildAt(mask, 0);
        container->setMask(mask);
        scroll = std::make_unique<MyScroll>(container);
        scroll->_start();
    }
    double& y() { return container->y; }
    void frames(int n) {
        for (int i = 0; i < n; ++i)
            scroll->play_loop();
    }
    // Lets the content glide until it stops; the number of frames taken.
    int settle() {
        for (int n = 0; n < 2000; ++n) {
            if (scroll->loopMovementY == 0 && scroll->zeroFlg == MyScroll::ZERO_FREE) return n;
            scroll->play_loop();
        }
        return -1;
    }
    // Drags the content down so that it stands at `target` after a last
    // step of `lastStep` units, and releases there.
    void dragTo(double target, double lastStep) {
        y() = target - lastStep - 11;
        rig.down(200, 500);
        rig.move(200, 511);
        if (lastStep != 0) rig.move(200, 511 + lastStep);
        rig.up(200, 511 + lastStep);
        ASSERT_DOUBLE_EQ(y(), target);
    }

    rt::fakes::TestRig rig;
    MyClickManager clicks;
    std::shared_ptr<FakeScene> scene = std::make_shared<FakeScene>();
    std::shared_ptr<rt::MovieClip> container = std::make_shared<rt::MovieClip>();
    std::unique_ptr<MyScroll> scroll;
};

TEST_F(ScrollTest, RangeComesFromContentAndMask) {
    EXPECT_DOUBLE_EQ(scroll->MIN_Y, -1100);
    EXPECT_DOUBLE_EQ(scroll->MAX_Y, 100);
    EXPECT_DOUBLE_EQ(scroll->DISTANCE, 1200);
    EXPECT_EQ(scroll->VIEW_AREA_MIN_Y, VIEW_TOP);
    EXPECT_EQ(scroll->VIEW_AREA_MAX_Y, VIEW_BOTTOM);
    ASSERT_TRUE(scroll->tgHitArea);
    EXPECT_EQ(container->hitArea(), scroll->tgHitArea);
    EXPECT_EQ(container->getChildAt(0), scroll->tgHitArea);
    // Rebuilding keeps one hit area.
    scroll->checkMySize();
    EXPECT_EQ(container->numChildren(), static_cast<std::size_t>(ROWS + 1));
}

TEST_F(ScrollTest, DragStartsAfterTenUnitsAndJumpsTheWholeDistance) {
    scroll->OrderDepth(0.5);
    const double start = y();
    rig.down(200, 500);
    rig.move(200, 510.9);
    EXPECT_DOUBLE_EQ(y(), start) << "10.9 truncates to 10";
    EXPECT_EQ(scroll->mouseDownFlg, MyScroll::STATE_PRESSED);
    rig.move(200, 511);
    EXPECT_DOUBLE_EQ(y(), start + 11);
    EXPECT_EQ(scroll->mouseDownFlg, MyScroll::STATE_DRAGGING);
    rig.move(200, 400);
    EXPECT_DOUBLE_EQ(y(), start - 100) << "one to one with the finger";
    rig.up(200, 400);
    EXPECT_EQ(scroll->mouseDownFlg, MyScroll::STATE_RELEASED);
}

TEST_F(ScrollTest, GlideDecaysEightPercentAFrameAndAPressStopsIt) {
    scroll->OrderDepth(0.5);
    rig.down(200, 600);
    rig.move(200, 588);
    rig.move(200, 576); // a last step of 12 upwards
    rig.up(200, 576);
    EXPECT_TRUE(scroll->isMoving());
    double before = y();
    frames(1);
    EXPECT_NEAR(before - y(), 11.04, 1e-9);
    double step = 11.04;
    for (int i = 0; i < 5; ++i) {
        before = y();
        frames(1);
        step *= 0.92;
        EXPECT_NEAR(before - y(), step, 1e-9);
    }
    // A press stops the glide at once, and a tap after it is no movement.
    rig.down(200, 500);
    before = y();
    frames(3);
    EXPECT_DOUBLE_EQ(y(), before);
    rig.up(200, 500);
    EXPECT_FALSE(scroll->isMoving());

    // Left alone, a glide ends once its speed falls below 0.2.
    scroll->OrderDepth(0.5);
    rig.down(200, 600);
    rig.move(200, 588);
    rig.move(200, 576);
    rig.up(200, 576);
    const double released = y();
    ASSERT_GT(settle(), 0);
    const double total = released - y();
    // The last step of at least 0.2 is the 49th: 12 x 0.92^49 = 0.2017.
    EXPECT_NEAR(total, 12 * 0.92 * (1 - std::pow(0.92, 49)) / 0.08, 1e-9);
}

TEST_F(ScrollTest, SpringBackAtBothEnds) {
    // Pulled 40 beyond the beginning while moving 2 a step: lands exactly.
    dragTo(scroll->MAX_Y + 40, 2);
    ASSERT_GT(settle(), 0);
    EXPECT_EQ(y(), scroll->MAX_Y);

    // Pulled 3 beyond the beginning: the speed fades first.
    dragTo(scroll->MAX_Y + 3, 2);
    settle();
    frames(20);
    EXPECT_NEAR(y(), scroll->MAX_Y + 1.0931, 1e-3);

    // 40 beyond the end, released without moving: 11.5 % of the gap a
    // frame, resting less than 1.74 short of the end.
    y() = scroll->MIN_Y - 40;
    rig.down(200, 500);
    rig.up(200, 500);
    frames(1);
    EXPECT_NEAR(y(), scroll->MIN_Y - 40 * 0.885, 1e-9);
    frames(200);
    EXPECT_LT(y(), scroll->MIN_Y);
    EXPECT_GT(y(), scroll->MIN_Y - 1.74);
    const double rest = y();
    frames(5);
    EXPECT_EQ(y(), rest);
}

TEST_F(ScrollTest, ClipsOutsideTheViewAreHidden) {
    frames(1);
    // Row i stands at 100 + 100 i: hidden once more than its height below.
    EXPECT_TRUE(container->getChildAt(1 + 9)->visible);
    EXPECT_FALSE(container->getChildAt(1 + 10)->visible);
    EXPECT_FALSE(container->getChildAt(1 + 19)->visible);
    scroll->OrderDepth(0);
    frames(1);
    EXPECT_FALSE(container->getChildAt(1 + 0)->visible);
    EXPECT_TRUE(container->getChildAt(1 + 19)->visible);
    // A row added later is culled too.
    container->addChild(clipBox(0, 5000, 400, 100));
    scroll->OrderDepth(1);
    frames(1);
    EXPECT_FALSE(container->getChildAt(container->numChildren() - 1)->visible);
}

TEST_F(ScrollTest, ContentLowerThanItsViewCannotScroll) {
    container->removeChildren();
    container->addChild(clipBox(0, 0, 400, 300));
    scroll->checkMySize();
    EXPECT_DOUBLE_EQ(scroll->MIN_Y, VIEW_TOP);
    EXPECT_DOUBLE_EQ(scroll->MAX_Y, VIEW_TOP);
    EXPECT_EQ(scroll->getNowPercent(), 0);
    scroll->OrderDepth(0.5);
    EXPECT_DOUBLE_EQ(y(), VIEW_TOP);
}

TEST_F(ScrollTest, RemovedScrollerIgnoresThePointer) {
    scroll->OrderDepth(0.5);
    const double start = y();
    scroll->_remove();
    EXPECT_EQ(container->hitArea(), nullptr);
    EXPECT_EQ(container->numChildren(), static_cast<std::size_t>(ROWS));
    rig.down(200, 500);
    rig.move(200, 600);
    rig.up(200, 600);
    scroll->play_loop();
    EXPECT_DOUBLE_EQ(y(), start);
}

class ScrollBarTest : public ScrollTest {
protected:
    ScrollBarTest() {
        track->graphics.beginFill(0x211d33);
        track->graphics.drawRect(0, 0, 20, 400);
        track->x = 600;
        track->y = 200;
        marker->graphics.beginFill(0xb98a4a);
        marker->graphics.drawRect(0, -20, 20, 40);
        marker->x = 600;
        up = clipBox(600, 120, 40, 40);
        downBtn = clipBox(600, 650, 40, 40);
        for (const auto& o : std::vector<std::shared_ptr<rt::DisplayObject>>{track, marker, up, downBtn})
            scene->addChild(o);
        scroll->toUseDepthMeter(marker, track, up, downBtn, &clicks);
    }
    std::shared_ptr<rt::MovieClip> track = std::make_shared<rt::MovieClip>();
    std::shared_ptr<rt::MovieClip> marker = std::make_shared<rt::MovieClip>();
    std::shared_ptr<rt::MovieClip> up, downBtn;
};

TEST_F(ScrollBarTest, MarkerFollowsTheContent) {
    DepthManager& bar = *scroll->depthManager();
    EXPECT_DOUBLE_EQ(bar.MIN_Y, 220);
    EXPECT_DOUBLE_EQ(bar.MAX_Y, 580);
    EXPECT_FALSE(marker->mouseEnabled);
    scroll->OrderDepth(1);
    EXPECT_DOUBLE_EQ(marker->y, 220) << "the beginning: the top of the track";
    scroll->OrderDepth(0);
    EXPECT_DOUBLE_EQ(marker->y, 580);
    // Beyond the range the marker stays on the track.
    y() = scroll->MAX_Y + 50;
    scroll->play_loop();
    EXPECT_DOUBLE_EQ(marker->y, 220);
}

TEST_F(ScrollBarTest, ButtonsStepFivePercentAndStopAtTheEnds) {
    scroll->OrderDepth(0.98);
    rig.down(620, 140);
    rig.up(620, 140);
    rig.ms(1);
    EXPECT_DOUBLE_EQ(scroll->getNowPercent(), 1);
    scroll->OrderDepth(0.5);
    rig.down(620, 670);
    rig.up(620, 670);
    rig.ms(1);
    EXPECT_NEAR(scroll->getNowPercent(), 0.45, 1e-12);
    scroll->OrderDepth(0.03);
    rig.down(620, 670);
    rig.up(620, 670);
    rig.ms(1);
    EXPECT_DOUBLE_EQ(scroll->getNowPercent(), 0);
}

TEST_F(ScrollBarTest, DraggingTheMarkerScrollsTheContent) {
    scroll->OrderDepth(1);
    rig.down(610, 300);
    rig.move(610, 400); // the middle of the marker's range
    rig.frames(1);
    EXPECT_DOUBLE_EQ(marker->y, 400);
    EXPECT_NEAR(scroll->getNowPercent(), 0.5, 1e-12);
    rig.move(610, 595); // below the marker's range, still on the track
    rig.frames(1);
    EXPECT_DOUBLE_EQ(marker->y, 580);
    EXPECT_DOUBLE_EQ(scroll->getNowPercent(), 0);
    // Leaving the track ends the drag of the marker.
    rig.move(610, 900);
    rig.move(610, 300);
    rig.frames(1);
    EXPECT_DOUBLE_EQ(marker->y, 580);
    rig.up(610, 300);

    scroll->toEjectDepthMeter();
    EXPECT_FALSE(clicks.hitCheck(track.get()));
    EXPECT_FALSE(clicks.hitCheck(up.get()));
    EXPECT_FALSE(clicks.hitCheck(downBtn.get()));
}

} // namespace
} // namespace tovemarsh
