/*
 * Exercises the display tree with small objects built in code: coordinate conversion, bounds, hit
 * tests, pointer targeting, parent and child changes, and bitmap pixels. The helpers draw known
 * boxes and discs, so expected numbers can be worked out by hand. Tests that need a stage make
 * their own TestRig; the others work on detached objects, and no state passes from one test to the
 * next.
 */
#include <gtest/gtest.h>

#include "fakes.hpp"
#include "runtime/display.hpp"

using namespace rt;

namespace {

std::shared_ptr<Sprite> sprite(const std::string& name = {}) {
    auto s = std::make_shared<Sprite>();
    s->name = name;
    return s;
}

std::shared_ptr<Sprite> box(double x, double y, double w, double h, const std::string& name = {}) {
    auto s = sprite(name);
    s->graphics.beginFill(0xffffff);
    s->graphics.drawRect(x, y, w, h);
    return s;
}

std::shared_ptr<Shape> disc(double cx, double cy, double r, double alpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics.beginFill(0xff0000, alpha);
    s->graphics.drawCircle(cx, cy, r);
    return s;
}

void expectRect(const Rect& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

} // namespace

TEST(Transform, QuarterTurnsStayExactAndMatricesRoundTrip) {
    DisplayObject o;
    o.x = 10;
    o.rotation = 90;
    o.scaleX = 2;
    // The zeros are compared exactly, so a 90-degree turn must not leave the tiny remainder that
    // cos gives for a rounded pi/2. The point (1, 0) is scaled to (2, 0), turned to (0, 2) and
    // moved to (10, 2); another order would give another point.
    const Matrix m = o.localMatrix();
    EXPECT_EQ(m.a, 0);
    EXPECT_EQ(m.d, 0);
    EXPECT_EQ(m.apply(Point{1, 0}), (Point{10, 2}));

    DisplayObject back;
    // The first column (0, 2) has length 2 and points along 90 degrees; the second, (-3, 0), has
    // length 3. Rotation and scales are recovered from these.
    back.setLocalMatrix(Matrix{0, 2, -3, 0, 5, 6});
    EXPECT_NEAR(back.rotation, 90, 1e-9);
    EXPECT_NEAR(back.scaleX, 2, 1e-9);
    EXPECT_NEAR(back.scaleY, 3, 1e-9);
    DisplayObject mirrored;
    mirrored.setLocalMatrix(Matrix::scaling(1, -1));
    EXPECT_NEAR(mirrored.scaleY, -1, 1e-9);
    EXPECT_EQ(mirrored.localMatrix(), Matrix::scaling(1, -1));
}

TEST(Transform, LocalAndGlobalThroughNestedParents) {
    auto outer = sprite();
    outer->x = 100;
    outer->scaleX = outer->scaleY = 2;
    auto inner = sprite();
    inner->y = 10;
    inner->rotation = 90;
    outer->addChild(inner);
    // (5, 0) turns to (0, 5), moves to (0, 15) in outer, doubles to (0, 30) and moves to (100,
    // 30). globalToLocal must undo this whole chain.
    const Point g = inner->localToGlobal({5, 0});
    EXPECT_NEAR(g.x, 100, 1e-9);
    EXPECT_NEAR(g.y, 30, 1e-9);
    const Point l = inner->globalToLocal(g);
    EXPECT_NEAR(l.x, 5, 1e-9);
    EXPECT_NEAR(l.y, 0, 1e-9);
}

TEST(Bounds, InOwnParentSiblingAndStageSpaces) {
    fakes::TestRig rig;
    auto holder = sprite();
    holder->x = 100;
    holder->y = 200;
    rig.stage().addChild(holder);
    // x runs from -10 to 30; halved and moved by 5 it runs from 0 to 20 in the holder. The sibling
    // at 50 sees that start as -50, the stage as 100. A null space means the object's own
    // coordinates, before its scale and position.
    auto content = box(-10, -20, 40, 60);
    content->scaleX = 0.5;
    content->x = 5;
    holder->addChild(content);
    auto sibling = sprite();
    sibling->x = 50;
    holder->addChild(sibling);
    auto hidden = box(0, 100, 10, 10);
    hidden->visible = false; // invisible children still count
    holder->addChild(hidden);

    expectRect(content->getBounds(nullptr), -10, -20, 40, 60);
    expectRect(content->getBounds(holder.get()), 0, -20, 20, 60);
    expectRect(content->getBounds(sibling.get()), -50, -20, 20, 60);
    expectRect(content->getBounds(&rig.stage()), 100, 180, 20, 60);
    // The union reaches from content's top at -20 to the hidden box's bottom at 110, hence the
    // height 130.
    expectRect(holder->getBounds(holder.get()), 0, -20, 20, 130);
    // Width is measured in the parent's space, after scaling: 40 * 0.5 = 20. The setters work
    // backwards from the wanted size, so height 30 out of 60 gives scaleY 0.5.
    EXPECT_DOUBLE_EQ(content->width(), 20);
    content->setWidth(40);
    EXPECT_DOUBLE_EQ(content->scaleX, 1);
    content->setHeight(30);
    EXPECT_DOUBLE_EQ(content->scaleY, 0.5);
    EXPECT_TRUE(sprite()->getBounds(nullptr).empty());
}

TEST(HitTest, ShapeAgainstBox) {
    // A disc of radius 10 at (50, 50) inside a moved parent; corners of its
    // box are outside the disc.
    auto parent = sprite();
    // hitTestPoint takes global points, so the disc's box spans 140 to 160 by 40 to 60. The corner
    // point (141, 41) is 9 off the centre both ways, about 12.7 away and past the radius 10.
    parent->x = 100;
    auto d = disc(50, 50, 10);
    parent->addChild(d);
    struct Case {
        const char* what;
        Point p;
        bool box, shape;
    } cases[] = {
        {"centre", {150, 50}, true, true},
        {"box corner", {141, 41}, true, false},
        {"outside", {170, 50}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(d->hitTestPoint(c.p.x, c.p.y, false), c.box) << c.what;
        EXPECT_EQ(d->hitTestPoint(c.p.x, c.p.y, true), c.shape) << c.what;
    }
    // Transparent and invisible drawings still answer.
    auto clear = disc(0, 0, 10, 0);
    clear->visible = false;
    EXPECT_TRUE(clear->hitTestPoint(0, 0, true));
    EXPECT_TRUE(clear->hitTestPoint(9, 0, false));
}

TEST(HitTest, MasksAndHitAreasDecide) {
    auto content = box(0, 0, 100, 100);
    // The mask reaches 20 from the origin: (5, 5) is about 7 away and passes, (50, 50) is about 71
    // away and is cut, though content is drawn there.
    auto roundMask = disc(0, 0, 20);
    content->setMask(roundMask);
    EXPECT_TRUE(roundMask->isMask());
    EXPECT_TRUE(content->hitTestPoint(5, 5, true));
    EXPECT_FALSE(content->hitTestPoint(50, 50, true));
    EXPECT_TRUE(content->hitTestPoint(50, 50, false)); // the box ignores masks

    // A sprite with gaps takes the pointer everywhere in its hit area.
    auto list = sprite();
    list->addChild(box(0, 0, 10, 10));
    list->addChild(box(0, 50, 10, 10));
    EXPECT_FALSE(list->hitTestPoint(5, 30, true));
    auto area = box(-5, -5, 100, 100);
    area->visible = false;
    list->addChildAt(area, 0);
    list->setHitArea(area);
    EXPECT_TRUE(list->hitTestPoint(5, 30, true));
    EXPECT_FALSE(list->hitTestPoint(150, 30, true));
    content->setMask(nullptr);
    EXPECT_FALSE(roundMask->isMask());
}

TEST(HitTest, RoundedCornersAreCut) {
    Graphics g;
    g.beginFill(0);
    // The corner's circle is centred on (20, 20): (1, 1) is about 26.9 from it and cut off, (8, 8)
    // about 17 and kept.
    g.drawRoundRect(0, 0, 100, 50, 40); // corner radius 20
    EXPECT_FALSE(g.hits({1, 1}));
    EXPECT_TRUE(g.hits({20, 1}));
    EXPECT_TRUE(g.hits({1, 25}));
    EXPECT_TRUE(g.hits({8, 8}));
    EXPECT_FALSE(g.hits({99, 49}));
}

TEST(PointerTarget, InnermostInteractiveObjectOnTop) {
    fakes::TestRig rig;
    auto below = box(0, 0, 100, 100, "below");
    auto button = sprite("button");
    auto face = disc(50, 50, 20);
    button->addChild(face);
    auto overlay = box(0, 0, 100, 100, "overlay");
    rig.stage().addChild(below);
    rig.stage().addChild(button);
    rig.stage().addChild(overlay);
    const auto at = [&](double x, double y) -> std::string {
        DisplayObject* t = rig.stage().pointerTarget({x, y});
        return t ? t->name : "none";
    };
    EXPECT_EQ(at(50, 50), "overlay");
    overlay->mouseEnabled = false;   // lets the pointer through
    EXPECT_EQ(at(50, 50), "button"); // a shape hit stands for its sprite
    EXPECT_EQ(at(5, 5), "below");
    overlay->visible = false;
    overlay->mouseEnabled = true;
    EXPECT_EQ(at(5, 5), "below");

    auto inner = box(40, 40, 20, 20, "inner");
    button->addChild(inner);
    EXPECT_EQ(at(50, 50), "inner");
    button->mouseChildren = false;
    EXPECT_EQ(at(50, 50), "button");
    EXPECT_EQ(at(200, 200), "none");

    // (44, 44) is inside both face and inner but about 8.5 from the window's centre, past its
    // radius 5, so the pointer falls through to the box below.
    auto window = disc(50, 50, 5);
    button->setMask(window);
    EXPECT_EQ(at(50, 50), "button");
    EXPECT_EQ(at(44, 44), "below"); // masked away
}

TEST(Tree, ParentsEventsAndOrder) {
    fakes::TestRig rig;
    auto a = sprite("a");
    auto b = sprite("b");
    auto leaf = sprite("leaf");
    a->addChild(leaf);
    std::vector<std::string> events;
    Subscription s1 = leaf->on(EventType::AddedToStage, [&](Event&) { events.push_back("leaf+stage"); });
    // The event goes out after the leaf has left, so a listener already finds it off the stage.
    // Listening on the leaf, not on a, shows that the event reaches descendants.
    Subscription s2 = leaf->on(EventType::RemovedFromStage, [&](Event&) {
        events.push_back("leaf-stage");
        EXPECT_FALSE(leaf->onStage());
    });
    Subscription s3 = a->on(EventType::Added, [&](Event&) { events.push_back("a+"); });

    rig.stage().addChild(a);
    EXPECT_EQ(leaf->stage(), &rig.stage());
    EXPECT_EQ(leaf->root(), &rig.stage());
    b->addChild(a); // moves a off the display
    EXPECT_EQ(a->parent(), b.get());
    EXPECT_EQ(rig.stage().numChildren(), 0u);
    EXPECT_FALSE(leaf->onStage());
    EXPECT_EQ(events, (std::vector<std::string>{"a+", "leaf+stage", "leaf-stage", "a+"}));

    // No cycles.
    leaf->addChild(b);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_FALSE(leaf->contains(b.get()));

    auto c = sprite("c");
    b->addChild(c);
    EXPECT_EQ(b->getChildIndex(*c), 1u);
    b->setChildIndex(c, 0);
    EXPECT_EQ(b->getChildAt(0), c);
    b->addChild(c); // adding again brings it to the top
    EXPECT_EQ(b->getChildIndex(*c), 1u);
    EXPECT_EQ(b->child<Sprite>("a"), a);
    EXPECT_EQ(b->child<Shape>("a"), nullptr);
    EXPECT_EQ(b->removeChildAt(7), nullptr);
    b->removeChildren();
    EXPECT_EQ(a->parent(), nullptr);
}

TEST(Tree, ChildrenOutliveTheirParent) {
    // An object held elsewhere must lose its parent pointer when the parent dies, since
    // concatenatedMatrix would otherwise walk up into a destroyed object.
    auto kept = sprite();
    {
        auto parent = sprite();
        parent->addChild(kept);
    }
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_EQ(kept->concatenatedMatrix(), Matrix{});
}

TEST(Bitmaps, BlankPixelsAndDroppingWithoutALoader) {
    // 10 by 5 units at density 2 make 20 by 10 pixels. Full red scaled by alpha 0x80 becomes 0x80,
    // stored in the lowest byte, with alpha in the highest.
    BitmapData blank(10, 5, 2, 0x80FF0000u); // half-transparent red
    ASSERT_TRUE(blank.pixels());
    EXPECT_EQ(blank.pixelWidth(), 20);
    EXPECT_EQ(blank.pixelHeight(), 10);
    EXPECT_EQ(blank.pixels()->rgba[0], 0x80000080u); // premultiplied, RGBA bytes
    blank.dropPixels();
    EXPECT_TRUE(blank.resident()); // nothing to reload from: kept

    int loads = 0;
    BitmapData loaded(2, 2, 1, [&]() -> std::optional<BitmapData::Pixels> {
        ++loads;
        return BitmapData::Pixels{2, 2, std::vector<std::uint32_t>(4, 0xFFFFFFFFu)};
    });
    EXPECT_FALSE(loaded.resident());
    // The size is known without decoding. The two pixels() calls after it share one load; the
    // loader runs again only once dropPixels has let the pixels go.
    EXPECT_EQ(loaded.pixelWidth(), 2);
    ASSERT_TRUE(loaded.pixels());
    ASSERT_TRUE(loaded.pixels());
    EXPECT_EQ(loads, 1);
    loaded.dropPixels();
    EXPECT_FALSE(loaded.resident());
    ASSERT_TRUE(loaded.pixels());
    EXPECT_EQ(loads, 2);

    BitmapData broken(2, 2, 1, [&]() -> std::optional<BitmapData::Pixels> {
        ++loads;
        return BitmapData::Pixels{2, 2, {}}; // fewer pixels than its size
    });
    EXPECT_EQ(broken.pixels(), nullptr);
    EXPECT_EQ(broken.pixels(), nullptr);
    EXPECT_EQ(loads, 3); // a failed load is not retried every frame

    Bitmap pic(std::make_shared<BitmapData>(30, 20, 2));
    expectRect(pic.localBounds(), 0, 0, 30, 20);
}
