/*
 * Checks timeline playback: easing, labels, goto calls, frame scripts and actions, layer keys,
 * masks and nested clips. Clip symbols are assembled in code by the helpers, shown by a MovieClip
 * on a TestRig stage and driven by frames(n), which runs one frame at a time. A new clip stands on
 * frame 1, so n frames bring a freely playing clip to frame 1 + n, wrapping past the last one. The
 * expected frames and positions follow from that count.
 */
#include <gtest/gtest.h>

#include "fakes.hpp"
#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"

using namespace rt;
using rt::fakes::TestRig;

namespace {

Placement at(const std::string& symbol, const std::string& name, double x, double alpha = 1) {
    Placement p;
    p.symbol = symbol;
    p.instanceName = name;
    p.x = x;
    p.alpha = alpha;
    return p;
}

// Empty content clears the layer from this frame on. ease governs the stretch from this key to the
// next; None holds the key's values until then.
Keyframe key(int frame, std::optional<Placement> content, Easing::Kind ease = Easing::Kind::None) {
    Keyframe k;
    k.frame = frame;
    k.content = std::move(content);
    k.ease.kind = ease;
    return k;
}

Easing ease(Easing::Kind kind, double strength = 1) {
    Easing e;
    e.kind = kind;
    e.strength = strength;
    return e;
}

FrameAction action(FrameAction::Kind kind) {
    FrameAction a;
    a.kind = kind;
    return a;
}

// A clip symbol with a square shape "sq" and a disc "dot" to place.
std::shared_ptr<ClipSymbol> symbol(int frames) {
    auto s = std::make_shared<ClipSymbol>();
    s->name = "test";
    s->frameCount = frames;
    Graphics::Fill square;
    square.rect = {0, 0, 10, 10};
    s->shapes["sq"].fills.push_back(square);
    Graphics::Fill dot;
    dot.kind = Graphics::Fill::Kind::Ellipse;
    dot.rect = {0, 0, 4, 4};
    s->shapes["dot"].fills.push_back(dot);
    return s;
}

struct Clips : ::testing::Test {
    TestRig rig;
    // Never loaded; MovieClip just needs a library to refer to, and the symbols bring their own
    // shapes.
    Library library{rig.decoders, "/nonexistent", 1};

    std::shared_ptr<MovieClip> onStage(std::shared_ptr<const ClipSymbol> s) {
        auto clip = std::make_shared<MovieClip>(library, std::move(s));
        rig.stage().addChild(clip);
        return clip;
    }
};

} // namespace

TEST(Easing, EndsMeetAndCurvesHaveTheirShape) {
    using K = Easing::Kind;
    // In is t squared and Out its mirror: 1 - 0.5 * 0.5 = 0.75. InOut joins two halves: 2 * 0.25 *
    // 0.25 = 0.125 at 0.25, and 1 - 0.125 = 0.875 at 0.75. None is still at 0 just before the next
    // key.
    struct Case {
        K kind;
        double t, expected;
    } cases[] = {
        {K::Linear, 0.25, 0.25}, {K::In, 0.5, 0.25},      {K::Out, 0.5, 0.75},        {K::InOut, 0.25, 0.125},
        {K::InOut, 0.5, 0.5},    {K::InOut, 0.75, 0.875}, {K::Bounce, 0.5, 0.765625}, {K::None, 0.99, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ease(c.kind).apply(c.t), c.expected, 1e-9) << static_cast<int>(c.kind) << " at " << c.t;
    // Exact at both ends, so that a tween meets its keys without a jump, also for the curves that
    // overshoot in between.
    for (K kind : {K::Linear, K::In, K::Out, K::InOut, K::Back, K::Elastic, K::Bounce}) {
        EXPECT_EQ(ease(kind).apply(0), 0);
        EXPECT_EQ(ease(kind).apply(1), 1);
    }
    EXPECT_GT(ease(K::Back).apply(0.8), 1);     // overshoots
    EXPECT_GT(ease(K::Elastic).apply(0.15), 1); // rings
    // The default strength 1 gave 0.25 at the same t; strength 2 gives 0.5 cubed, which fits an
    // exponent of strength + 1.
    EXPECT_NEAR(ease(K::In, 2).apply(0.5), 0.125, 1e-12);
}

TEST_F(Clips, LabelIsCurrentOnItsOwnFrameOnly) {
    auto s = symbol(6);
    s->labels = {{2, "animStart"}, {5, "animEnd"}};
    auto clip = onStage(s);
    std::vector<std::string> seen;
    Subscription sub =
        clip->on(EventType::EnterFrame, [&](Event&) { seen.push_back(clip->currentFrameLabel()); });
    // The listener runs after the clip has moved, so the first entry belongs to frame 2 and the
    // sixth to frame 1 after the wrap.
    rig.frames(6);
    EXPECT_EQ(seen, (std::vector<std::string>{"animStart", "", "", "animEnd", "", ""}));
    EXPECT_EQ(clip->frameOfLabel("animEnd"), 5);
    EXPECT_EQ(clip->frameOfLabel("nope"), std::nullopt);
}

TEST_F(Clips, GotoSemantics) {
    auto s = symbol(10);
    s->labels = {{4, "mid"}};
    auto clip = onStage(s);
    std::vector<int> scripts;
    for (int f = 1; f <= 10; ++f)
        clip->addFrameScript(f, [&scripts, f] { scripts.push_back(f); });
    rig.frames(1); // frame 1 script, then on to 2
    scripts.clear();

    clip->gotoAndStop("mid");
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_FALSE(clip->isPlaying());
    rig.frames(2);
    EXPECT_EQ(clip->currentFrame(), 4);
    EXPECT_EQ(scripts, (std::vector<int>{4})); // ran once, on arrival

    clip->gotoAndStop(4); // staying put runs nothing again
    clip->gotoAndStop("unknown");
    clip->gotoAndPlay(99); // out of range: to the last frame
    EXPECT_EQ(clip->currentFrame(), 10);
    EXPECT_TRUE(clip->isPlaying());
    rig.frames(1);
    EXPECT_EQ(clip->currentFrame(), 1); // looped
    // prevFrame does not wrap from 1 back to 10, but it stops the clip although there is nowhere
    // to go.
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_FALSE(clip->isPlaying());
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 2);
    rig.frames(1);
    EXPECT_EQ(scripts, (std::vector<int>{4, 10, 1, 2}));

    // Removing a script; an empty function does the same.
    clip->addFrameScript(3, nullptr);
    clip->gotoAndStop(3);
    rig.frames(1);
    EXPECT_EQ(scripts.back(), 2);
}

TEST_F(Clips, TweensKeysAndChildIdentity) {
    auto s = symbol(9);
    Layer layer;
    layer.keys = {key(1, at("sq", "box", 0, 1), Easing::Kind::Linear), key(5, at("sq", "box", 100, 0)),
                  key(7, at("dot", "box", 0)), key(9, std::nullopt)};
    s->layers.push_back(layer);
    auto clip = onStage(s);
    auto first = clip->getChildByName("box");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->x, 0);
    // (3 - 1) / (5 - 1) = 0.5 of the way: x from 0 to 100 gives 50, alpha from 1 to 0 gives 0.5.
    rig.frames(2); // frame 3: halfway
    EXPECT_DOUBLE_EQ(first->x, 50);
    EXPECT_DOUBLE_EQ(first->alpha, 0.5);
    rig.frames(2); // frame 5: the key itself
    // The same symbol and name on both keys keep the object; a changed symbol replaces it even
    // under the same name.
    EXPECT_EQ(clip->getChildByName("box"), first);
    EXPECT_DOUBLE_EQ(first->x, 100);
    rig.frames(2); // frame 7: another symbol, another object
    auto second = clip->getChildByName("box");
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(first->parent(), nullptr);
    rig.frames(2); // frame 9: the layer is empty
    EXPECT_EQ(clip->numChildren(), 0u);
    rig.frames(1); // frame 1 again: placed anew
    EXPECT_TRUE(clip->getChildByName("box"));
}

TEST_F(Clips, CodeChangesToTimelineChildrenLastUntilTheirKeyChanges) {
    auto s = symbol(8);
    Layer layer;
    layer.keys = {key(1, at("sq", "face", 0)), key(5, at("sq", "face", 20))};
    s->layers.push_back(layer);
    auto clip = onStage(s);
    auto face = clip->getChildByName("face");
    // The timeline writes this child's state when a key takes effect, not on each frame, so these
    // edits are still there on frame 3.
    face->visible = false;
    face->x = 7;
    rig.frames(2);
    EXPECT_FALSE(face->visible);
    EXPECT_EQ(face->x, 7);
    rig.frames(2); // frame 5: the new key writes its state
    EXPECT_TRUE(face->visible);
    EXPECT_EQ(face->x, 20);

    // A child that code took away stays away while its layer shows it.
    clip->removeChild(face);
    // Three frames end on 8, the last one; one more would loop to frame 1 and its key.
    rig.frames(3);
    EXPECT_EQ(clip->getChildByName("face"), nullptr);
}

TEST_F(Clips, LayersKeepTheirStackingAndMaskLayersMask) {
    auto s = symbol(4);
    Layer bottom, top, mask;
    bottom.keys = {key(1, std::nullopt), key(3, at("sq", "bottom", 0))};
    top.keys = {key(1, at("sq", "top", 0))};
    mask.keys = {key(1, at("dot", "window", 0))};
    mask.isMask = true;
    // Indices into s->layers: 0 is bottom and 1 is top. bottom has no child on frame 1, so the
    // mask must also be given to one that arrives later.
    mask.maskedLayers = {0, 1};
    s->layers = {bottom, top, mask};
    auto clip = onStage(s);
    auto topChild = clip->getChildByName("top");
    auto window = clip->getChildByName("window");
    EXPECT_EQ(topChild->mask(), window);
    EXPECT_TRUE(window->isMask());
    rig.frames(2); // frame 3: the bottom layer's child comes in beneath
    auto bottomChild = clip->getChildByName("bottom");
    ASSERT_TRUE(bottomChild);
    EXPECT_EQ(clip->getChildIndex(*bottomChild), 0u);
    EXPECT_EQ(bottomChild->mask(), window);
}

TEST_F(Clips, NestedClipsPlayAndFrameActionsRun) {
    auto inner = symbol(3);
    inner->name = "inner";
    auto outer = symbol(4);
    outer->actions[2] = {action(FrameAction::Kind::Stop)};
    outer->actions[1] = {action(FrameAction::Kind::Play)};
    auto clip = onStage(outer);
    auto child = std::make_shared<MovieClip>(library, inner);
    clip->addChild(child);
    // The child plays its own timeline to the end and round again while its parent already rests
    // on 2.
    rig.frames(3);
    EXPECT_EQ(clip->currentFrame(), 2);  // stopped by its action
    EXPECT_EQ(child->currentFrame(), 1); // 2, 3, then looped to 1

    auto dummy = symbol(1);
    dummy->actions[1] = {action(FrameAction::Kind::RemoveSelf)};
    auto placeholder = std::make_shared<MovieClip>(library, dummy);
    clip->addChild(placeholder);
    rig.frames(1);
    EXPECT_EQ(placeholder->parent(), nullptr);

    auto jumper = symbol(6);
    jumper->labels = {{4, "loop"}};
    FrameAction back = action(FrameAction::Kind::GotoAndPlay);
    back.label = "loop";
    jumper->actions[6] = {back};
    auto j = onStage(jumper);
    // The fifth frame reaches 6 and jumps to 4 at once; the sixth moves on to 5.
    rig.frames(6); // 2 3 4 5 6->4 5
    EXPECT_EQ(j->currentFrame(), 5);
}

// The pattern of the editor's animation clips: rest on frame 1, play from a
// label when started, and stop and hide on the last frame.
TEST_F(Clips, AnimationClipRestsPlaysAndHidesAtItsStopFrame) {
    auto s = symbol(8);
    s->labels = {{2, "animStart"}, {6, "animEnd"}};
    auto clip = onStage(s);
    // Captures the local pointer by reference; a copied shared_ptr would make the clip own itself
    // through its script.
    clip->addFrameScript(1, [&] { clip->stop(); });
    clip->addFrameScript(8, [&] {
        clip->stop();
        clip->visible = false;
    });
    int ends = 0;
    Subscription watch = rig.stage().on(EventType::EnterFrame, [&](Event&) {
        if (clip->currentFrameLabel() == "animEnd") ++ends;
    });
    rig.frames(5);
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->visible);
    clip->gotoAndPlay("animStart");
    // Six frames lead from 2 to 8; the other four show that the clip stays there and that
    // "animEnd" on frame 6 is counted once.
    rig.frames(10);
    EXPECT_EQ(clip->currentFrame(), 8);
    EXPECT_FALSE(clip->visible);
    EXPECT_EQ(ends, 1);
}

// The transition cover's protocol: a frame-18 script that stops the cover and
// takes it off the display, and an end check on the frame event that sees
// frame 18 on that same frame.
TEST_F(Clips, CoverTakesItselfOffAtItsLastFrameAndItsEndCheckSeesIt) {
    auto s = symbol(18);
    auto cover = std::make_shared<MovieClip>(library, s);
    cover->addFrameScript(1, [&] { cover->stop(); });
    cover->addFrameScript(18, [&] {
        cover->stop();
        // parent() is null when the cover is already off the display. The local cover pointer
        // keeps the clip alive after the removal.
        if (auto* p = cover->parent()) p->removeChild(cover);
    });
    rig.frames(1);
    rig.stage().addChild(cover);
    // Starting at 11, six frames end on 17 and the seventh reaches 18. The stop script of frame 1
    // must not run after this jump, or the cover would rest on 11.
    cover->gotoAndPlay(11);
    int ended = 0;
    Subscription check;
    check = cover->on(EventType::EnterFrame, [&](Event&) {
        if (cover->currentFrame() == 18) {
            ++ended;
            // Ends the check from within its own call. The frame event also reaches objects off
            // the display, so without this the three frames at the end would count 18 again.
            check.reset();
        }
    });
    rig.frames(6);
    EXPECT_EQ(cover->currentFrame(), 17);
    EXPECT_TRUE(cover->onStage());
    rig.frames(1);
    EXPECT_EQ(cover->currentFrame(), 18);
    EXPECT_FALSE(cover->onStage());
    rig.frames(3);
    EXPECT_EQ(ended, 1);
}
