// The click manager on the virtual clock: which registrations are taken,
// the tap rule, pressed state and lightness, deferred calls, the move poll
// and removal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/fakes.hpp"
#include "runtime/library.hpp"
#include "system/IFScene.hpp"
#include "system/MyClickManager.hpp"

namespace tovemarsh {
namespace {

// A sprite that is also a scene, with empty callbacks. The tests need it because the manager
// treats objects of this type differently: a scene keeps its colours when pressed.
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

// The position is in the parent's coordinates, so nested boxes add up: a box at 10, 10 with size
// 30 inside the button at 100, 100 covers 110 to 140 on the stage.
std::shared_ptr<rt::Sprite> box(rt::DisplayObjectContainer& parent, double x, double y, double size = 100) {
    auto s = std::make_shared<rt::Sprite>();
    s->graphics.beginFill(0x336699);
    s->graphics.drawRect(0, 0, size, size);
    s->x = x;
    s->y = y;
    parent.addChild(s);
    return s;
}

class ClickTest : public ::testing::Test {
protected:
    // The button covers 100 to 200 on both axes of the stage. The tests rely on this: 150, 150 is
    // its middle, while 300, 300 and 400, 400 lie off it.
    ClickTest() {
        rig.player->setTouchInput(true);
        button = box(rig.stage(), 100, 100);
    }
    // Records each call with the clock's time and the event's stage point.
    MyClick::Handler record(const std::string& name) {
        return [this, name](rt::MouseEvent& e) {
            calls.push_back(name);
            times.push_back(rig.clock.now);
            lastX = e.stageX();
            lastY = e.stageY();
            // A bare address without ownership, kept to compare identity. It must not be
            // dereferenced, since the object may be gone by the time a test reads it.
            lastTarget = e.target.lock().get();
        };
    }
    // The clock stands still here, so a handler set off by the tap is still waiting when this
    // returns. A test must call settle() before it looks at the calls, and can change the
    // registration in between.
    void tap(double x, double y) {
        rig.down(x, y);
        rig.up(x, y);
    }
    // One millisecond is exactly the delay of a deferred call, so whatever the last events queued
    // has run afterwards.
    void settle() { rig.ms(1); }

    // Members are destroyed in reverse order, so the manager goes before the rig with its player,
    // stage and clock. Keep the rig first.
    rt::fakes::TestRig rig;
    MyClickManager clicks;
    std::shared_ptr<rt::Sprite> button;
    std::vector<std::string> calls;
    std::vector<double> times;
    double lastX = 0, lastY = 0;
    rt::DisplayObject* lastTarget = nullptr;
};

using Strings = std::vector<std::string>;

TEST_F(ClickTest, FirstHandlerOfASlotStaysAndClashingRegistrationsAreIgnored) {
    clicks.addEventListener(button, record("first"));
    clicks.addEventListener(button, record("second"));
    // A tap handler already holds this object, so the separate press and release handlers are
    // refused. Had they been taken, the tap below would record more than "first".
    clicks.addEventListenerDown(button, record("down"));
    clicks.addEventListenerUP(button, record("up"));
    tap(150, 150);
    settle();
    EXPECT_EQ(calls, Strings{"first"});
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ClickTest, PressThenPlainReleaseHandlers) {
    clicks.addEventListenerDown(button, record("down"));
    clicks.addEventListenerUP(button, record("up"));
    rig.down(150, 150);
    // Noted before the clock moves, so the check below measures the delay from the event itself
    // and not from the end of settle().
    const double pressedAt = rig.clock.now;
    settle();
    EXPECT_EQ(calls, Strings{"down"});
    EXPECT_DOUBLE_EQ(times[0], pressedAt + 1);

    // The end of the press and the plain release each call the release handler.
    rig.up(150, 150);
    const double releasedAt = rig.clock.now;
    EXPECT_EQ(calls.size(), 1u);
    settle();
    EXPECT_EQ(calls, (Strings{"down", "up", "up"}));
    EXPECT_DOUBLE_EQ(times[1], releasedAt + 1);
    EXPECT_DOUBLE_EQ(times[2], releasedAt + 1);

    // A release over it after a press elsewhere: the plain release only.
    calls.clear();
    rig.down(400, 400);
    rig.move(150, 150);
    rig.up(150, 150);
    settle();
    EXPECT_EQ(calls, Strings{"up"});
}

TEST_F(ClickTest, PlainReleaseFirstShutsOutThePressHandler) {
    clicks.addEventListenerUP(button, record("up"));
    // The same two handlers as in the test above, registered the other way round. There a tap
    // gives "up" twice, once for the end of the press and once for the plain release. Here the
    // press handler is refused, so only the plain release calls.
    clicks.addEventListenerDown(button, record("down"));
    tap(150, 150);
    settle();
    EXPECT_EQ(calls, Strings{"up"});
}

// The tap rule: a release that ends a press begun on the object, with no
// roll-out in between, however far the finger wandered inside it.
TEST_F(ClickTest, TapRule) {
    struct Case {
        const char* name;
        std::vector<rt::Point> path; // down at the first point, up at the last
        Strings expected;
    };
    const std::vector<Case> cases = {
        {"still", {{150, 150}}, {"press", "release"}},
        {"wander inside", {{110, 110}, {190, 120}, {120, 190}}, {"press", "release"}},
        {"slide off, release outside", {{150, 150}, {300, 300}}, {"press", "out"}},
        {"slide off and back", {{150, 150}, {300, 300}, {150, 150}}, {"press", "out"}},
        {"pressed elsewhere", {{300, 300}, {150, 150}}, {}},
    };
    // Registered once for all the cases, so a press left over from one path would show up as a
    // wrong call in the next.
    clicks.addEventListenerDownUp(button, record("press"), record("release"));
    clicks.addEventListenerOut(button, record("out"));
    for (const Case& c : cases) {
        calls.clear();
        rig.down(c.path.front().x, c.path.front().y);
        // The first point is the press, so moves begin at the second; the one-point path makes
        // none. "Slide off and back" presses at 150, moves to 300 and back to 150 and releases
        // over the button, yet gives no "release", because the roll-out has already ended the
        // press.
        for (std::size_t i = 1; i < c.path.size(); ++i)
            rig.move(c.path[i].x, c.path[i].y);
        rig.up(c.path.back().x, c.path.back().y);
        settle();
        EXPECT_EQ(calls, c.expected) << c.name;
    }
}

TEST_F(ClickTest, HandlerRunsAMillisecondLaterWithTheEventOfTheInnermostTarget) {
    // Covers 110 to 140 on the stage, so the tap at 120, 125 lands on it although the handler is
    // registered on the button around it. The handler still runs, and its event names this inner
    // box as the target.
    auto inner = box(*button, 10, 10, 30);
    clicks.addEventListener(button, record("tap"));
    rig.down(120, 125);
    rig.up(120, 125);
    const double releasedAt = rig.clock.now;
    rig.ms(0.5);
    EXPECT_TRUE(calls.empty()) << "not inside the event's dispatch";
    rig.ms(0.5);
    ASSERT_EQ(calls, Strings{"tap"});
    EXPECT_DOUBLE_EQ(times[0], releasedAt + 1);
    EXPECT_DOUBLE_EQ(lastX, 120);
    EXPECT_DOUBLE_EQ(lastY, 125);
    EXPECT_EQ(lastTarget, inner.get());
    clicks.setKey(inner, 7);
    // A hand-made event is enough here, because the key is looked up by the event's target. The
    // inner box has a key without being registered for clicks, and the button, which was never
    // given one, reads as 0.
    rt::MouseEvent e(rt::EventType::Click, {});
    e.target = inner;
    EXPECT_EQ(clicks.getKey(e), 7);
    e.target = button;
    EXPECT_EQ(clicks.getKey(e), 0);
}

TEST_F(ClickTest, ObjectsRegisteredOnlyForRollOutOrDisabledGetNothing) {
    clicks.addEventListenerOut(button, record("out"));
    rig.down(150, 150);
    rig.move(300, 300);
    rig.up(300, 300);
    settle();
    EXPECT_TRUE(calls.empty()) << "never pressed, so never rolled out of a press";

    auto other = box(rig.stage(), 300, 100);
    clicks.addEventListenerDown(other, record("down"));
    clicks.addEventListenerUP(other, record("up"));
    // Set so that a press which slipped past the disabled flag would show as a changed colour,
    // even before any handler runs.
    clicks.setDownMeido(other.get(), 0.5);
    clicks.setClickFlg(other.get(), false);
    EXPECT_FALSE(clicks.getClickFlg(other.get()));
    rig.down(350, 150);
    EXPECT_TRUE(other->colorTransform.isIdentity());
    EXPECT_FALSE(clicks.is_down(other.get()));
    rig.up(350, 150);
    settle();
    EXPECT_TRUE(calls.empty());
}

TEST_F(ClickTest, PressLightnessAndTheObjectsThatKeepTheirColours) {
    clicks.addEventListener(button, record("tap"));
    clicks.setDownMeido(button.get(), 0.5);
    button->alpha = 0.8;
    rig.down(150, 150);
    // Lightness 0.5 mixes each channel halfway to white: the multiplier is 1 - 0.5 and the offset
    // 255 x 0.5 = 127.5, so a channel of 100 becomes 177.5. No settle() comes first, because the
    // colour changes within the event, unlike the handler calls.
    EXPECT_DOUBLE_EQ(button->colorTransform.redMultiplier, 0.5);
    EXPECT_DOUBLE_EQ(button->colorTransform.blueOffset, 127.5);
    EXPECT_TRUE(clicks.is_down(button.get()));
    rig.up(150, 150);
    EXPECT_TRUE(button->colorTransform.isIdentity());
    EXPECT_DOUBLE_EQ(button->alpha, 0.8);

    // The resting lightness takes effect at once, without a press. A negative value darkens by the
    // multiplier alone: at -0.25 a channel of 200 becomes 150.
    clicks.setDefaultMeido(button.get(), -0.25);
    EXPECT_DOUBLE_EQ(button->colorTransform.greenMultiplier, 0.75);
    EXPECT_DOUBLE_EQ(button->colorTransform.greenOffset, 0);

    // Alpha 0, a scene and an object with a move handler keep their colour.
    rt::ColorTransform tint;
    // Not the identity, so that both a press that recolours the object and a release that resets
    // it to plain colours would be noticed.
    tint.redMultiplier = 0.3;
    auto hidden = box(rig.stage(), 300, 100);
    hidden->alpha = 0;
    auto scene = std::make_shared<FakeScene>();
    scene->graphics.beginFill(0);
    scene->graphics.drawRect(0, 300, 100, 100);
    rig.stage().addChild(scene);
    auto slider = box(rig.stage(), 300, 300);
    clicks.addEventListenerMove(slider, record("move"));
    for (const auto& o : std::vector<std::shared_ptr<rt::Sprite>>{hidden, scene, slider}) {
        o->colorTransform = tint;
        clicks.addEventListenerDown(o, record("down"));
        clicks.setDownMeido(o.get(), 0.5);
        // The scene sits at the origin but draws its square from y 300 down, so its middle is at
        // local 50, 350. The other boxes draw from their own origin and are hit at 50, 50.
        const rt::Point at = o->localToGlobal({50, o == scene ? 350.0 : 50.0});
        rig.down(at.x, at.y);
        rig.up(at.x, at.y);
        EXPECT_EQ(o->colorTransform, tint);
    }
}

TEST_F(ClickTest, RemovalWithinTheMillisecondStillCallsButADestroyedObjectDoesNot) {
    clicks.addEventListener(button, record("tap"));
    tap(150, 150);
    // Comes after the release but before the millisecond is over. Removal stops later events; the
    // call already queued still runs.
    clicks.removeEventListener(button.get());
    EXPECT_FALSE(clicks.hitCheck(button.get()));
    settle();
    EXPECT_EQ(calls, Strings{"tap"});

    auto doomed = box(rig.stage(), 300, 100);
    clicks.addEventListener(doomed, record("doomed"));
    tap(350, 150);
    clicks.removeEventListener(doomed.get());
    // Both the stage's reference and the local one must go, or the object would live on and its
    // queued call would run as in the case above.
    rig.stage().removeChild(doomed);
    doomed.reset();
    settle();
    EXPECT_EQ(calls, Strings{"tap"});

    // An entry disabled after the event keeps the call already made.
    calls.clear();
    clicks.addEventListener(button, record("again"));
    tap(150, 150);
    clicks.setClickFlg(button.get(), false);
    settle();
    EXPECT_EQ(calls, Strings{"again"});
}

TEST_F(ClickTest, RemoveAllTakesTheSceneAndWhatIsInsideItNow) {
    auto scene = std::make_shared<FakeScene>();
    rig.stage().addChild(scene);
    auto a = box(*scene, 0, 0);
    auto b = box(*a, 0, 0, 10);
    auto left = box(*scene, 200, 0);
    auto outside = box(rig.stage(), 400, 0);
    for (const auto& o :
         {std::static_pointer_cast<rt::DisplayObject>(scene), std::static_pointer_cast<rt::DisplayObject>(a),
          std::static_pointer_cast<rt::DisplayObject>(b), std::static_pointer_cast<rt::DisplayObject>(left),
          std::static_pointer_cast<rt::DisplayObject>(outside)})
        clicks.addEventListener(o, record("x"));
    // Still registered but no longer a child, so the removal below does not reach it. Of the five
    // objects the scene, a and b go, b being a grandchild of the scene, and two remain.
    scene->removeChild(left);
    clicks.removeEventListenerAll(scene.get());
    EXPECT_FALSE(clicks.hitCheck(scene.get()));
    EXPECT_FALSE(clicks.hitCheck(a.get()));
    EXPECT_FALSE(clicks.hitCheck(b.get()));
    EXPECT_TRUE(clicks.hitCheck(left.get())) << "taken out of the scene before the call";
    EXPECT_TRUE(clicks.hitCheck(outside.get()));
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(ClickTest, MovePollFollowsThePointerWhilePressed) {
    std::vector<rt::Point> seen;
    std::vector<double> localX;
    clicks.addEventListenerMove(button, [&](rt::MouseEvent& e) {
        seen.push_back({e.stageX(), e.stageY()});
        localX.push_back(e.localX);
    });
    rig.down(150.4, 150);
    rig.frames(2);
    EXPECT_EQ(seen.size(), 2u) << "150.4 is not the kept whole position 150";
    rig.up(150.4, 150);
    rig.down(150, 150); // a new press at a whole position
    seen.clear();
    localX.clear();
    rig.frames(2);
    EXPECT_TRUE(seen.empty()) << "the pointer stands at the kept press position";
    rig.move(170, 160);
    rig.frames(1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_DOUBLE_EQ(seen[0].x, 170);
    EXPECT_DOUBLE_EQ(seen[0].y, 160);
    EXPECT_DOUBLE_EQ(localX[0], 70);

    // Stops the polling but not the press: the move to 180 goes unreported while is_down() stays
    // true. The next press starts the poll afresh, so the count rises from 1 to 2 only after the
    // move to 160.
    clicks.moveTimerStopAll();
    rig.move(180, 160);
    rig.frames(2);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(clicks.is_down(button.get())) << "the press itself goes on";
    rig.up(180, 160);
    rig.down(150, 150);
    rig.move(160, 150);
    rig.frames(1);
    EXPECT_EQ(seen.size(), 2u);
    rig.up(160, 150);
    rig.frames(2);
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(ClickTest, PressQueriesAndCancel) {
    clicks.addEventListener(button, record("tap"));
    rig.down(150, 150);
    EXPECT_EQ(clicks.searchUpErrorMC(), nullptr);
    // The pointer left the shape without a roll-out reaching the object.
    button->x = 400;
    EXPECT_FALSE(clicks.is_down(button.get()));
    EXPECT_EQ(clicks.searchUpErrorMC(), button);
    button->x = 100;
    // True when there was a press to end, so the second call gives false. The release that follows
    // then finds no press and makes no tap.
    EXPECT_TRUE(clicks.downCancel(button.get()));
    EXPECT_FALSE(clicks.downCancel(button.get()));
    rig.up(150, 150);
    settle();
    EXPECT_TRUE(calls.empty());
}

TEST_F(ClickTest, FrameSwitchingClipShowsItsSecondFrameWhilePressed) {
    rt::Library library(rig.decoders, "missing", 1);
    auto symbol = std::make_shared<rt::ClipSymbol>();
    symbol->frameCount = 2;
    auto clip = std::make_shared<rt::MovieClip>(library, symbol);
    clip->graphics.beginFill(0);
    clip->graphics.drawRect(0, 0, 50, 50);
    rig.stage().addChild(clip);
    // Gives the clip a frame to run before it is registered. Registering must leave it stopped on
    // frame 1 wherever it stood.
    rig.frames(1);
    clicks.addEventListener2(clip, record("tap"));
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    rig.down(20, 20);
    EXPECT_EQ(clip->currentFrame(), 2);
    rig.move(300, 300);
    EXPECT_EQ(clip->currentFrame(), 1) << "a roll-out ends the press";
    rig.up(300, 300);
    rig.down(20, 20);
    rig.up(20, 20);
    settle();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_EQ(calls, Strings{"tap"});
}

} // namespace
} // namespace tovemarsh
