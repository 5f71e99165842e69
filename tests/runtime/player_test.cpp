/*
 * Runs a player against a hand-moved clock and simulated pointer input, and checks what its clips,
 * timers, pointer events and redraw requests do. A typical test puts objects on the rig's stage,
 * subscribes handlers that append to a local log, moves time or the pointer through the rig, then
 * compares the log with an exact sequence. A handler lasts as long as the Subscription that on()
 * or callLater() returned, so that value has to be held in a variable while events are expected.
 * Time stands still between these steps, which keeps frame and timer counts exact.
 */
#include <gtest/gtest.h>

#include "fakes.hpp"
#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"
#include "runtime/render.hpp"

using namespace rt;
using rt::fakes::TestRig;

namespace {

// x and y place the rectangle within the sprite's own space. The sprite's position keeps its
// default, so a test that needs an offset sets it separately.
std::shared_ptr<Sprite> box(double x, double y, double w, double h, const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->graphics.beginFill(0xffffff);
    s->graphics.drawRect(x, y, w, h);
    return s;
}

// Labels are keyed by frame number, counted from 1, so {5, "animStart"} names the fifth frame.
std::shared_ptr<const ClipSymbol> frames(int n, std::map<int, std::string> labels = {}) {
    auto s = std::make_shared<ClipSymbol>();
    s->name = "clip";
    s->frameCount = n;
    s->labels = std::move(labels);
    return s;
}

struct Fixture : ::testing::Test {
    TestRig rig;
    // Has to follow rig, because it is built from rig.decoders and members are constructed in the
    // order they are declared.
    Library library{rig.decoders, "/nonexistent", 1};
};

// Records every pointer event that reaches the listed objects.
struct PointerLog {
    std::vector<std::string> lines;
    // Keeps the handlers connected for the life of the log. They capture this, so a log must not
    // be copied or moved once watch() has been called.
    std::vector<Subscription> subs;
    void watch(const DisplayObjectPtr& o) {
        const std::pair<EventType, const char*> kinds[] = {
            {EventType::MouseDown, "down"}, {EventType::MouseUp, "up"},  {EventType::Click, "click"},
            {EventType::RollOver, "over"},  {EventType::RollOut, "out"},
        };
        for (const auto& [type, word] : kinds) {
            // The handler owns a copy of o, so a watched object stays alive at least as long as
            // the handler does.
            subs.push_back(o->on(type, [this, o, w = std::string(word)](Event& e) {
                // Only what happens to the object itself, not what bubbles up to it.
                if (e.target.lock() == o) lines.push_back(w + " " + o->name);
            }));
        }
    }
};

} // namespace

using Frames = Fixture;

// The clip starts on frame 1 and moves before the event goes out, so the first value seen is 2.
// After frame 4 it wraps to 1.
TEST_F(Frames, HandlerSeesEveryFrameOfAPlayingClipOnce) {
    auto clip = std::make_shared<MovieClip>(library, frames(4));
    rig.stage().addChild(clip);
    std::vector<int> seen;
    Subscription s = clip->on(EventType::EnterFrame, [&](Event&) { seen.push_back(clip->currentFrame()); });
    rig.frames(6);
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 4, 1, 2, 3}));
    EXPECT_EQ(rig.player->framesRun(), 6);
}

TEST_F(Frames, ClipStartedInAHandlerShowsItsFrameThereAndMovesOnNextTick) {
    auto clip = std::make_shared<MovieClip>(library, frames(10, {{5, "animStart"}}));
    int scriptRuns = 0;
    clip->addFrameScript(1, [&] { clip->stop(); });
    clip->addFrameScript(5, [&] { ++scriptRuns; });
    rig.stage().addChild(clip);
    std::vector<std::string> labels;
    bool start = false;
    // The clip has already made its move for the tick when this handler runs. A jump from here
    // takes effect at once, so the third entry reads "animStart5", and the next tick moves on to
    // 6. The label is empty on frames that carry none, which leaves the bare numbers.
    Subscription s = rig.stage().on(EventType::EnterFrame, [&](Event&) {
        if (start) {
            clip->gotoAndPlay("animStart");
            start = false;
        }
        labels.push_back(clip->currentFrameLabel() + std::to_string(clip->currentFrame()));
    });
    rig.frames(2);
    EXPECT_EQ(clip->currentFrame(), 1); // stopped by its first frame's script
    start = true;
    rig.frames(3);
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "1", "animStart5", "6", "7"}));
    // Arriving by a jump runs the script of frame 5 once; the tick that leaves the frame must not
    // run it again.
    EXPECT_EQ(scriptRuns, 1);
}

TEST_F(Frames, ParentsMoveBeforeChildrenAndScriptsRunBeforeTheFrameEvent) {
    auto parent = std::make_shared<MovieClip>(library, frames(3));
    auto child = std::make_shared<MovieClip>(library, frames(3));
    parent->addChild(child);
    rig.stage().addChild(parent);
    std::vector<std::string> order;
    // Reading the child's frame shows that both clips have moved before the first script runs: the
    // child is on 2 by then, not still on 1.
    parent->addFrameScript(
        2, [&] { order.push_back("parent script f2, child f" + std::to_string(child->currentFrame())); });
    child->addFrameScript(2, [&] { order.push_back("child script"); });
    Subscription s = parent->on(EventType::EnterFrame, [&](Event&) { order.push_back("frame event"); });
    rig.frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"parent script f2, child f2", "child script", "frame event"}));
}

TEST_F(Frames, RateZeroStopsFramesButNotTimersInputOrDrawing) {
    auto clip = std::make_shared<MovieClip>(library, frames(10));
    rig.stage().addChild(clip);
    rig.frames(1);
    ASSERT_EQ(clip->currentFrame(), 2);
    rig.stage().setFrameRate(0);
    int later = 0, ticks = 0;
    Subscription call = rig.player->callLater(100, [&] { ++later; });
    Timer timer(*rig.player, 50, 3);
    Subscription t = timer.on(EventType::Timer, [&](Event&) { ++ticks; });
    timer.start();
    // Twenty steps of 10 ms make 200 ms. That is room for four frames at 24 per second, for the
    // call at 100 and for timer ticks at 50, 100 and 150.
    for (int i = 0; i < 20; ++i)
        rig.ms(10);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(rig.player->framesRun(), 1);
    EXPECT_EQ(later, 1);
    EXPECT_EQ(ticks, 3);
    int downs = 0;
    Subscription d = rig.stage().on(EventType::MouseDown, [&](Event&) { ++downs; });
    rig.down(5, 5);
    EXPECT_EQ(downs, 1);
    Canvas canvas(640, 1120);
    // Drawing settles any earlier request, so the one seen below must come from the change to x.
    rig.player->render(canvas);
    clip->x = 3;
    EXPECT_TRUE(rig.player->needsRedraw());

    // Frames resume where they stopped. The time spent at rate zero is not made up, or the clip
    // would be past frame 3.
    rig.stage().setFrameRate(24);
    rig.frames(1);
    EXPECT_EQ(clip->currentFrame(), 3);
}

TEST_F(Frames, AStallRunsAFewFramesAndDropsTheRest) {
    // Moving the clock directly and calling advance() once makes a single gap of 10 seconds, in
    // which 240 frames fall due at 24 per second.
    rig.clock.now += 10'000;
    rig.player->advance();
    EXPECT_EQ(rig.player->framesRun(), Player::kMaxCatchUpFrames);
    rig.frames(1);
    EXPECT_EQ(rig.player->framesRun(), Player::kMaxCatchUpFrames + 1);
    // The schedule starts again from the present, one period of about 41.7 ms ahead. With the old
    // due times kept, the dropped frames would come back on later calls.
    EXPECT_NEAR(rig.player->nextDueMs(), rig.player->timeMs() + 1000.0 / 24, 1e-6);
}

// Each script jumps to the frame whose script jumps back, so running scripts until none is pending
// would never end. Returning from rig.frames() is the whole check; the frame the clip ends on is
// left open.
TEST_F(Frames, ScriptsThatKeepJumpingDoNotHang) {
    auto clip = std::make_shared<MovieClip>(library, frames(2));
    clip->addFrameScript(1, [&] { clip->gotoAndPlay(2); });
    clip->addFrameScript(2, [&] { clip->gotoAndPlay(1); });
    rig.stage().addChild(clip);
    rig.frames(3); // logs and goes on
    SUCCEED();
}

using Timers = Fixture;

// Ticks and frames come in order of due time. The count goes up before the Timer event is sent, so
// the first handler call reads 1, and completion follows the last tick ahead of the next frame.
TEST_F(Timers, RepeatCountCompletionAndOrderWithFrames) {
    std::vector<std::string> log;
    Timer timer(*rig.player, 30, 2);
    Subscription a = timer.on(
        EventType::Timer, [&](Event&) { log.push_back("timer " + std::to_string(timer.currentCount())); });
    Subscription b = timer.on(EventType::TimerComplete, [&](Event&) { log.push_back("complete"); });
    Subscription f = rig.stage().on(EventType::EnterFrame, [&](Event&) { log.push_back("frame"); });
    timer.start();
    rig.frames(2); // frames at 41.7 and 83.3; timer at 30 and 60
    EXPECT_EQ(log, (std::vector<std::string>{"timer 1", "frame", "timer 2", "complete", "frame"}));
    EXPECT_FALSE(timer.running());
    timer.reset();
    EXPECT_EQ(timer.currentCount(), 0);
}

TEST_F(Timers, HandlersMayStopOrDestroyTheirTimer) {
    auto timer = std::make_unique<Timer>(*rig.player, 10);
    int ticks = 0;
    // The second tick destroys the timer from inside its own handler, so the dispatch must not
    // touch the Timer afterwards. The unique_ptr is captured by reference, which is why the test
    // sees it become null.
    Subscription s = timer->on(EventType::Timer, [&](Event&) {
        if (++ticks == 2) timer.reset();
    });
    timer->start();
    rig.ms(100);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(timer, nullptr);

    Timer stopper(*rig.player, 10);
    // stop() keeps the count where reset() would clear it, so it still reads 1 after 100 ms.
    Subscription t = stopper.on(EventType::Timer, [&](Event&) { stopper.stop(); });
    stopper.start();
    rig.ms(100);
    EXPECT_EQ(stopper.currentCount(), 1);
}

TEST_F(Timers, DroppedCallsDoNotRunAndLateTimersDoNotSpin) {
    int calls = 0;
    Subscription kept = rig.player->callLater(1, [&] { ++calls; });
    {
        // The subscription dies at the closing brace, before its 1 ms is up, and that cancels the
        // call. Adding 100 makes a wrong run stand out in the total.
        Subscription dropped = rig.player->callLater(1, [&] { calls += 100; });
    }
    rig.ms(2);
    EXPECT_EQ(calls, 1);

    // A call that keeps asking to be called again at once cannot hold advance().
    std::vector<Subscription> chain;
    // Storing the new subscription keeps the next call alive; if it were discarded, the chain
    // would end after one run. Both again and chain are captured by reference, so they must
    // outlive the pending call.
    std::function<void()> again = [&] { chain.push_back(rig.player->callLater(0, again)); };
    chain.push_back(rig.player->callLater(0, again));
    rig.ms(1);
    EXPECT_GT(chain.size(), 1u);
    // Cancels the call still pending, which would otherwise go on renewing itself during the long
    // step below.
    chain.clear();

    Timer fast(*rig.player, 1);
    fast.start();
    // At 1 ms a tick, 60,000 ticks fall due here, and the limit below allows no more than
    // kMaxTimerLag + 1 of them.
    rig.ms(60'000);
    EXPECT_LE(fast.currentCount(), Player::kMaxTimerLag + 1);
}

using Pointer = Fixture;

// Entering is reported from parent to child, leaving from child to parent. Moving between a and b
// stays within the panel, so it gets one over at the start and one out at x = 400, past its right
// edge at 300.
TEST_F(Pointer, MouseRollsBetweenSiblingsWithoutTroublingTheirParent) {
    auto panel = box(0, 0, 300, 100, "panel");
    auto a = box(0, 0, 100, 100, "a");
    auto b = box(200, 0, 100, 100, "b");
    panel->addChild(a);
    panel->addChild(b);
    rig.stage().addChild(panel);
    PointerLog log;
    for (const auto& o : {DisplayObjectPtr(panel), DisplayObjectPtr(a), DisplayObjectPtr(b)})
        log.watch(o);
    rig.move(50, 50);
    rig.move(150, 50); // the panel itself, between the two
    rig.move(250, 50);
    rig.move(400, 50);
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"over panel", "over a", "out a", "over b", "out b", "out panel"}));
}

// A click needs press and release on the same object. Here b gets the release without a click, and
// a gets neither. The press itself brings the over event, since no move came before it.
TEST_F(Pointer, PressSlideOffAndReleaseOutsideIsNoClick) {
    auto a = box(0, 0, 100, 100, "a");
    auto b = box(200, 0, 100, 100, "b");
    rig.stage().addChild(a);
    rig.stage().addChild(b);
    rig.player->setTouchInput(true);
    PointerLog log;
    log.watch(a);
    log.watch(b);
    rig.down(50, 50);
    rig.move(250, 50);
    rig.up(250, 50);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"over a", "down a", "out a", "over b", "up b", "out b"}));

    log.lines.clear();
    rig.down(50, 50);
    rig.up(60, 60);
    // On touch, lifting the finger ends the hover.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"over a", "down a", "up a", "click a", "out a"}));
    EXPECT_FALSE(rig.stage().pointerOver());
}

TEST_F(Pointer, MouseKeepsHoverAfterReleaseAndLeavingTheWindowEndsIt) {
    auto a = box(0, 0, 100, 100, "a");
    rig.stage().addChild(a);
    PointerLog log;
    log.watch(a);
    int leaves = 0;
    Subscription s = rig.stage().on(EventType::MouseLeave, [&](Event&) { ++leaves; });
    rig.down(50, 50);
    rig.up(50, 50);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"over a", "down a", "up a", "click a"}));
    EXPECT_TRUE(rig.stage().pointerOver());
    // Leaving sends the outstanding out event as well as MouseLeave on the stage. The last
    // position is kept, so mouseX still reads 50.
    rig.player->pointerLeave();
    EXPECT_EQ(log.lines.back(), "out a");
    EXPECT_EQ(leaves, 1);
    EXPECT_FALSE(rig.stage().pointerOver());
    EXPECT_DOUBLE_EQ(rig.stage().mouseX(), 50);
}

TEST_F(Pointer, EventsCarryTheInnermostTargetAndLocalPoint) {
    auto button = box(0, 0, 100, 100, "button");
    button->x = 100;
    button->y = 200;
    auto icon = box(10, 10, 20, 20, "icon");
    button->addChild(icon);
    rig.stage().addChild(button);
    std::string target;
    Point local, stagePt;
    // The handler sits on the button but the press lands on its child, so the event arrives by
    // bubbling with the icon as target. Taking the button's (100, 200) from (115, 215) gives (15,
    // 15), inside the icon's rectangle, which runs from 10 to 30.
    Subscription s = button->on(EventType::MouseDown, [&](Event& e) {
        target = e.target.lock()->name;
        auto& m = static_cast<MouseEvent&>(e);
        local = {m.localX, m.localY};
        stagePt = {m.stageX(), m.stageY()};
    });
    rig.down(115, 215);
    EXPECT_EQ(target, "icon");
    EXPECT_EQ(local, (Point{15, 15}));
    EXPECT_EQ(stagePt, (Point{115, 215}));
}

TEST_F(Pointer, HandlerMayRemoveTheObjectItWasCalledFor) {
    auto holder = std::make_shared<Sprite>();
    auto a = box(0, 0, 100, 100, "a");
    holder->addChild(a);
    rig.stage().addChild(holder);
    std::weak_ptr<DisplayObject> weakA = a;
    // After these two steps neither the tree nor the test owns the object, so the dispatch has to
    // hold it while the handler runs. Bubbling still reaches holder, so the path cannot depend on
    // the parent link at that moment.
    Subscription s = a->on(EventType::MouseDown, [&](Event&) {
        holder->removeChild(a);
        a.reset();
    });
    int bubbled = 0;
    Subscription h = holder->on(EventType::MouseDown, [&](Event&) { ++bubbled; });
    rig.down(50, 50);
    // Comes before the expiry check so that nothing remembered from the press may keep the object
    // alive.
    rig.up(50, 50);
    EXPECT_TRUE(weakA.expired());
    EXPECT_EQ(bubbled, 1);
}

TEST_F(Pointer, ScreenScaleAndOffsetMapPixelsToStage) {
    rig.player->setScreen(320, 1120); // half the width: scale 0.5, bands above and below
    EXPECT_DOUBLE_EQ(rig.player->screenScale(), 0.5);
    // At scale 0.5 the stage takes 560 of the 1120 pixels in height, leaving a band of 280 above
    // it. So x is 160 / 0.5 = 320 and y is (560 - 280) / 0.5 = 560.
    const Point s = rig.player->pixelsToStage({160, 560});
    EXPECT_EQ(s, (Point{320, 560}));
    EXPECT_EQ(rig.player->stageToPixels(s), (Point{160, 560}));
    EXPECT_EQ(rig.player->stageToPixels({0, 0}), (Point{0, 280}));
}

using Redraw = Fixture;

TEST_F(Redraw, OnlyVisibleChangesAskForADraw) {
    Canvas canvas(640, 1120);
    auto shown = box(0, 0, 10, 10, "shown");
    auto offDisplay = box(0, 0, 10, 10, "off");
    auto pic = std::make_shared<Bitmap>(std::make_shared<BitmapData>(4, 4, 1));
    rig.stage().addChild(shown);
    rig.stage().addChild(pic);
    const auto drawn = [&] {
        rig.player->render(canvas);
        return !rig.player->needsRedraw();
    };
    ASSERT_TRUE(drawn());
    // The cases run in order and build on each other: "hidden" must precede "hidden object moved",
    // and offDisplay has to stay off the stage until "child added".
    struct Case {
        const char* what;
        std::function<void()> change;
        bool redraw;
    } cases[] = {
        {"nothing", [] {}, false},
        {"off-display object moved", [&] { offDisplay->x += 5; }, false},
        {"moved", [&] { shown->x += 5; }, true},
        {"faded", [&] { shown->alpha = 0.5; }, true},
        {"tinted", [&] { shown->colorTransform.redOffset = 10; }, true},
        {"drawn on", [&] { shown->graphics.drawRect(0, 0, 5, 5); }, true},
        {"pixels changed", [&] { pic->bitmapData->mutablePixels(); }, true},
        {"invalidated", [&] { shown->invalidate(); }, true},
        {"hidden", [&] { shown->visible = false; }, true},
        {"hidden object moved", [&] { shown->x += 5; }, false},
        {"child added", [&] { rig.stage().addChild(offDisplay); }, true},
        {"stage colour", [&] { rig.player->markDirty(); }, true},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(rig.player->needsRedraw(), c.redraw) << c.what;
        // A request left standing would spoil the next case, so the test ends here rather than
        // going on.
        ASSERT_TRUE(drawn()) << c.what;
    }
}

TEST(Lifetime, PlayerCanBeDestroyedAndBuiltAgain) {
    // These are declared outside the loop so that they outlive the rig built in each round.
    std::shared_ptr<Sprite> survivor;
    std::unique_ptr<Timer> orphanTimer;
    Subscription orphanCall, orphanFrame;
    for (int round = 0; round < 2; ++round) {
        {
            TestRig rig;
            EXPECT_EQ(currentPlayer(), rig.player.get());
            survivor = box(0, 0, 10, 10, "survivor");
            rig.stage().addChild(survivor);
            int frames = 0;
            // frames goes out of scope with this block while the subscription lives on, so the
            // handler must not run after that.
            orphanFrame = survivor->on(EventType::EnterFrame, [&frames](Event&) { ++frames; });
            orphanTimer = std::make_unique<Timer>(*rig.player, 10);
            orphanTimer->start();
            orphanCall = rig.player->callLater(1000, [] { FAIL() << "ran after its player died"; });
            rig.frames(2);
            EXPECT_EQ(frames, 2);
            // Two frames end at about 83.3 ms, by which time a 10 ms timer has ticked eight times.
            EXPECT_EQ(orphanTimer->currentCount(), 8);
            rig.player.reset();
            EXPECT_EQ(currentPlayer(), nullptr);
        }
        // Objects, timers and subscriptions that outlive their player are inert.
        EXPECT_FALSE(survivor->onStage());
        // survivor is still owned here after its stage has gone, so its parent link must have been
        // cleared rather than left dangling.
        EXPECT_EQ(survivor->parent(), nullptr);
        orphanTimer->stop();
        // Starting a timer without a player must do nothing. The second round then shows that
        // these leftovers do not hinder a new player.
        orphanTimer->start();
        orphanTimer.reset();
        orphanCall.reset();
        orphanFrame.reset();
    }
}
