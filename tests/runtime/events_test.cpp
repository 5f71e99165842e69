/*
 * Checks how events travel: on one dispatcher, up the parent chain of display objects, and by
 * frame broadcast to objects on or off the stage. A listener lives as long as its Subscription, so
 * the tests control delivery by resetting or scoping those handles. Several cases change the
 * listeners or the tree from inside a listener and then look at what the running dispatch still
 * delivers.
 */
#include <gtest/gtest.h>

#include "fakes.hpp"
#include "runtime/display.hpp"

using namespace rt;

namespace {

std::shared_ptr<Sprite> box(double x, double y, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->graphics.beginFill(0xffffff);
    s->graphics.drawRect(x, y, w, h);
    return s;
}

} // namespace

TEST(Dispatcher, SubscriptionOwnsTheListener) {
    EventDispatcher d;
    int calls = 0;
    {
        // The handle dies at the closing brace and takes the listener with it, so the second
        // dispatch leaves calls at 1. Discarding the result of on() would end the listener at
        // once.
        Subscription s = d.on(EventType::Change, [&](Event&) { ++calls; });
        Event e(EventType::Change);
        d.dispatchHere(e);
        EXPECT_TRUE(d.hasListener(EventType::Change));
    }
    Event e(EventType::Change);
    d.dispatchHere(e);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(d.hasListener(EventType::Change));
}

TEST(Dispatcher, ChangesDuringDispatchTakeEffectSafely) {
    EventDispatcher d;
    std::vector<std::string> log;
    // Declared ahead of the first listener because its body resets one and assigns the other.
    Subscription second, added;
    Subscription first = d.on(EventType::Change, [&](Event&) {
        log.push_back("first");
        second.reset(); // removed meanwhile: not called
        added = d.on(EventType::Change, [&](Event&) { log.push_back("added"); });
    });
    second = d.on(EventType::Change, [&](Event&) { log.push_back("second"); });
    Event e(EventType::Change);
    d.dispatchHere(e);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    first.reset();
    Event again(EventType::Change);
    d.dispatchHere(again);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));
}

TEST(Dispatcher, ListenerMayDestroyItsDispatcher) {
    auto d = std::make_unique<EventDispatcher>();
    int after = 0;
    // Runs inside dispatchHere of the object it destroys, so the loop must notice this and neither
    // touch the dispatcher again nor call b.
    Subscription a = d->on(EventType::Change, [&](Event&) { d.reset(); });
    Subscription b = d->on(EventType::Change, [&](Event&) { ++after; });
    Event e(EventType::Change);
    d->dispatchHere(e);
    EXPECT_EQ(d, nullptr);
    EXPECT_EQ(after, 0);
    // The subscriptions outlive their dispatcher and are dropped quietly.
}

TEST(Bubbling, TargetThenParentsUntilStopped) {
    auto outer = box(0, 0, 10, 10);
    auto inner = box(0, 0, 10, 10);
    auto leaf = box(0, 0, 10, 10);
    outer->addChild(inner);
    inner->addChild(leaf);
    std::vector<std::string> seen;
    auto record = [&](const char* who) {
        // who is copied, since record's parameter is gone by the time the listener runs; the
        // string literal it points to remains. An entry joins the listening object with the
        // event's target, which stays leaf while the event climbs.
        return [&seen, who](Event& e) {
            seen.push_back(std::string(who) + (e.target.lock() ? e.target.lock()->name : "?"));
        };
    };
    leaf->name = "leaf";
    Subscription s1 = leaf->on(EventType::MouseDown, record("leaf<"));
    Subscription s2 = inner->on(EventType::MouseDown, record("inner<"));
    Subscription s3 = outer->on(EventType::MouseDown, record("outer<"));
    MouseEvent down(EventType::MouseDown, {1, 1});
    leaf->dispatchEvent(down);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf<leaf", "inner<leaf", "outer<leaf"}));

    seen.clear();
    // Subscribed after s2 on the same object, so s2 still logs; what this holds back is outer.
    Subscription stop = inner->on(EventType::MouseDown, [](Event& e) { e.stopPropagation(); });
    MouseEvent again(EventType::MouseDown, {1, 1});
    leaf->dispatchEvent(again);
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf<leaf", "inner<leaf"}));

    seen.clear();
    MouseEvent over(EventType::RollOver, {1, 1}, false);
    Subscription s4 = outer->on(EventType::RollOver, record("outer<"));
    leaf->dispatchEvent(over);
    EXPECT_TRUE(seen.empty()); // a non-bubbling event stays with its target
}

TEST(Bubbling, ListenerMayRemoveAndDropObjectsOnThePath) {
    auto outer = box(0, 0, 10, 10);
    auto inner = box(0, 0, 10, 10);
    auto leaf = box(0, 0, 10, 10);
    outer->addChild(inner);
    inner->addChild(leaf);
    std::weak_ptr<DisplayObject> weakLeaf = leaf, weakInner = inner;
    int outerCalls = 0;
    Subscription s1 = leaf->on(EventType::Click, [&](Event&) {
        // The leaf and the inner sprite lose their last owners here.
        outer->removeChild(inner);
        inner.reset();
    });
    Subscription s2 = outer->on(EventType::Click, [&](Event& e) {
        ++outerCalls;
        EXPECT_FALSE(e.target.expired()); // held until the dispatch ends
    });
    {
        MouseEvent click(EventType::Click, {1, 1});
        DisplayObject* raw = leaf.get();
        // From here inner's child list alone owns the leaf, so raw stays valid until the listener
        // removes inner. The dispatch itself must then hold the path, or outer would be called
        // with a dead target.
        leaf.reset();
        raw->dispatchEvent(click);
    }
    EXPECT_EQ(outerCalls, 1);
    EXPECT_TRUE(weakLeaf.expired());
    EXPECT_TRUE(weakInner.expired());
}

TEST(Bubbling, StagePointFollowsTheLocalPoint) {
    auto parent = box(0, 0, 100, 100);
    parent->x = 50;
    parent->scaleY = 2;
    auto child = box(0, 0, 10, 10);
    child->y = 10;
    parent->addChild(child);
    // The target is set by hand; no dispatch is needed. (1, 1) becomes (1, 11) in parent, then
    // (51, 22) on the stage. Changing localX and localY afterwards moves the result to (55, 20),
    // so the stage point is worked out when asked for.
    MouseEvent e(EventType::MouseDown, {1, 1});
    e.target = child;
    EXPECT_DOUBLE_EQ(e.stageX(), 51);
    EXPECT_DOUBLE_EQ(e.stageY(), 22);
    e.localX = 5;
    e.localY = 0;
    EXPECT_DOUBLE_EQ(e.stageX(), 55);
    EXPECT_DOUBLE_EQ(e.stageY(), 20);
}

TEST(FrameEvent, ReachesListenersOnAndOffTheDisplayInOrder) {
    fakes::TestRig rig;
    auto onStage = box(0, 0, 1, 1);
    auto offStage = box(0, 0, 1, 1);
    rig.stage().addChild(onStage);
    std::vector<std::string> order;
    Subscription a = offStage->on(EventType::EnterFrame, [&](Event& e) {
        order.push_back("off");
        EXPECT_EQ(e.target.lock(), offStage);
    });
    Subscription b = onStage->on(EventType::EnterFrame, [&](Event&) { order.push_back("on"); });
    rig.frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"off", "on"}));

    // A listener that drops another listener's object during the event.
    order.clear();
    Subscription c = onStage->on(EventType::EnterFrame, [&](Event&) { order.push_back("on2"); });
    // Runs after a on the same object, so "off" is logged before it drops the box whose listeners
    // b and c are still due in this frame.
    Subscription killer = offStage->on(EventType::EnterFrame, [&](Event&) {
        rig.stage().removeChild(onStage);
        onStage.reset();
        b.reset();
        c.reset();
    });
    rig.frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"off"}));
    a.reset();
    killer.reset();
    // One more frame runs with no EnterFrame subscription left, after which the broadcast list
    // must be empty.
    rig.frames(1);
    EXPECT_EQ(rig.player->frameBroadcast().size(), 0u);
}
