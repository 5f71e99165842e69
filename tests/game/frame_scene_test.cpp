// Scene changes through the transition cover, frame by frame, with the
// frame-rate gate, pauses during a change and the waiting scenes.
#include "frame_fixture.hpp"

#include <stdexcept>

namespace frametest {
namespace {

using tovemarsh::sceneClass;

class SceneChangeTest : public FrameTest {};

TEST_F(SceneChangeTest, FirstChangeStartsTheTitleUnderTheOneTimeRule) {
    start();
    frames(12);
    const int built = frameOf("Title.built");
    ASSERT_GE(built, 0);
    EXPECT_EQ(count("Title.built"), 1);
    // 60 % of 0.1 s: the count restarts at the covered point, where 8 frames
    // have taken too long, and the 2nd frame after it passes the gate.
    EXPECT_EQ(frameOf("Title._start"), built + 3);
    EXPECT_EQ(ctl().getStartClass(), sceneClass<TitleScene>());
    EXPECT_EQ(ctl().getBeforeClass(), nullptr);
}

TEST_F(SceneChangeTest, ChangeRunsThroughCoverGateAndStart) {
    startAtTitle();
    frames(10); // the first cover has gone
    ASSERT_FALSE(cover().isShown());
    calls().clear();

    const int f0 = framesNow();
    // The frame count seen during the k-th frame after the call.
    auto tick = [f0](int k) { return f0 + k - 1; };
    ctl().toScene(sceneClass<MapScene>());
    EXPECT_EQ(calls(), (std::vector<Call>{{"Title._remove", f0}}));
    EXPECT_TRUE(cover().isShown());
    EXPECT_EQ(ctl().getStartClass(), nullptr);
    EXPECT_EQ(ctl().getStartScene(), nullptr);

    struct Seen {
        int coverFrame;
        bool shown;
        bool coverOnTop;
    };
    std::vector<Seen> seen{{}};
    for (int k = 1; k <= 30; ++k) {
        frames(1);
        const auto& kids = main().children();
        seen.push_back(
            {cover().currentFrame(), cover().isShown(), !kids.empty() && kids.back() == ctl().loading()});
    }
    // Coming up over the old scene: frames 3 to 9 on ticks 1 to 7.
    for (int k = 1; k <= 7; ++k) {
        EXPECT_EQ(seen[k].coverFrame, k + 2) << "tick " << k;
        EXPECT_TRUE(seen[k].shown);
    }
    // Tick 8 reaches frame 10, the covered point: the old scene goes, the new
    // one is built under the cover, which is held on frame 11.
    EXPECT_EQ(frameOf("Title._delete"), tick(8));
    EXPECT_EQ(frameOf("Map.built"), tick(8));
    for (int k = 8; k <= 21; ++k) {
        EXPECT_EQ(seen[k].coverFrame, 11) << "tick " << k;
        EXPECT_TRUE(seen[k].coverOnTop) << "tick " << k;
    }
    // 80 % of 1 s: the 20th counted frame passes the gate, and the next one
    // starts the scene as the cover begins to go away.
    EXPECT_EQ(frameOf("Map._start"), tick(21));
    for (int k = 22; k <= 27; ++k)
        EXPECT_EQ(seen[k].coverFrame, k - 10) << "tick " << k;
    EXPECT_TRUE(seen[27].shown);
    EXPECT_EQ(seen[28].coverFrame, 18);
    EXPECT_FALSE(seen[28].shown);
    EXPECT_FALSE(seen[30].shown);

    EXPECT_EQ(ctl().getStartClass(), sceneClass<MapScene>());
    EXPECT_EQ(ctl().getBeforeClass(), sceneClass<TitleScene>());
    EXPECT_EQ(count("Map._start"), 1);
    EXPECT_FALSE(ctl().isChanging());
    // The title is off the display; the map is on it.
    EXPECT_EQ(scenesOnDisplay(), std::vector<IFScene*>{ctl().getStartScene()});
}

TEST_F(SceneChangeTest, SlowFramesKeepTheCoverUntilTheRateIsNormal) {
    startAtTitle();
    calls().clear();
    platform->player().stage().setFrameRate(12); // 20 frames take 1.67 s
    ctl().toScene(sceneClass<MapScene>());
    frames(80);
    EXPECT_EQ(count("Map.built"), 1);
    EXPECT_EQ(count("Map._start"), 0);
    EXPECT_TRUE(cover().isShown());
    EXPECT_EQ(cover().currentFrame(), 11);

    platform->player().stage().setFrameRate(24);
    frames(45);
    EXPECT_EQ(count("Map._start"), 1);
    EXPECT_FALSE(cover().isShown());
}

TEST_F(SceneChangeTest, PauseFreezesTheChangeAndTheGatePassesInAWindowAfterIt) {
    startAtTitle();
    calls().clear();
    const int f0 = framesNow();
    ctl().toScene(sceneClass<MapScene>());
    frames(10);
    platform->pause();
    // Nothing moves during the pause, and the change is not relayed.
    platform->advanceMs(5000);
    EXPECT_EQ(cover().currentFrame(), 11);
    platform->resume();
    frames(40);
    EXPECT_EQ(count("Map._chudan"), 0);
    EXPECT_EQ(count("Map._active"), 0);
    // The window begun before the pause fails at its 20th frame; a fresh one
    // of 20 frames then passes, and the scene starts on the frame after.
    // (The count seen during the 41st frame is f0 + 40.)
    EXPECT_EQ(frameOf("Map._start"), f0 + 40);
}

TEST_F(SceneChangeTest, NewChangeDuringAChangeDeletesTheSceneNotYetStarted) {
    startAtTitle();
    calls().clear();
    ctl().toScene(sceneClass<MapScene>());
    frames(12); // the map is built, not started
    ctl().toScene(sceneClass<PlayScene>());
    EXPECT_EQ(count("Map._remove"), 1);
    frames(30);
    EXPECT_EQ(count("Map._delete"), 1);
    EXPECT_EQ(count("Map._start"), 0);
    EXPECT_EQ(count("Play._start"), 1);
    EXPECT_EQ(scenesOnDisplay(), std::vector<IFScene*>{ctl().getStartScene()});
}

TEST_F(SceneChangeTest, PauseIsRelayedToTheStartedSceneOnly) {
    startAtTitle();
    calls().clear();
    platform->pause();
    platform->resume();
    EXPECT_EQ(count("Title._chudan"), 1);
    EXPECT_EQ(count("Title._active"), 1);
}

TEST_F(SceneChangeTest, UnregisteredSceneIsAProgrammingError) {
    startAtTitle();
    ctl().toScene(sceneClass<StrayScene>());
    EXPECT_THROW(frames(8), std::logic_error);
}

TEST_F(SceneChangeTest, WaitingScenesAreHeldAndResumed) {
    startAtTitle();
    changeTo<MapScene>();
    calls().clear();

    ctl().addScene(sceneClass<PlayScene>());
    EXPECT_EQ(count("Map._taiki"), 1);
    frames(30);
    EXPECT_EQ(count("Play._start"), 1);
    EXPECT_EQ(ctl().getTaikiClass(), sceneClass<MapScene>());
    EXPECT_EQ(ctl().getBeforeClass(), sceneClass<MapScene>());
    // The waiting scene is off the display and kept.
    EXPECT_EQ(scenesOnDisplay(), std::vector<IFScene*>{ctl().getStartScene()});
    EXPECT_EQ(count("Map._delete"), 0);

    ctl().toTaikiFukki();
    EXPECT_EQ(count("Play._remove"), 1);
    frames(30);
    EXPECT_EQ(count("Play._delete"), 1);
    EXPECT_EQ(count("Map._fukki"), 1);
    EXPECT_EQ(count("Map._start"), 0);
    EXPECT_EQ(ctl().getStartClass(), sceneClass<MapScene>());
    EXPECT_EQ(ctl().getTaikiClass(), nullptr);
    EXPECT_EQ(scenesOnDisplay(), std::vector<IFScene*>{ctl().getStartScene()});
}

TEST_F(SceneChangeTest, TwoWaitingScenesAtMostAndBothLeaveTogether) {
    startAtTitle();
    changeTo<MapScene>();
    ctl().addScene(sceneClass<PlayScene>());
    frames(30);
    ctl().addScene(sceneClass<TitleScene>());
    frames(30);
    EXPECT_EQ(ctl().getTaikiClass(), sceneClass<PlayScene>());
    EXPECT_EQ(ctl().getTaikiAndTaikiClass(), sceneClass<MapScene>());
    EXPECT_THROW(ctl().addScene(sceneClass<PlayScene>()), std::logic_error);

    calls().clear();
    ctl().toTaikiAndTaikiFukki();
    frames(30);
    EXPECT_EQ(count("Title._delete"), 1);
    EXPECT_EQ(count("Play._delete"), 1);
    EXPECT_EQ(count("Map._fukki"), 1);
    EXPECT_EQ(ctl().getStartClass(), sceneClass<MapScene>());
    EXPECT_EQ(scenesOnDisplay(), std::vector<IFScene*>{ctl().getStartScene()});
}

TEST_F(SceneChangeTest, InterstitialRuleRefusesTitleAndMapToGame) {
    start();
    const auto* title = sceneClass<TitleScene>();
    const auto* map = sceneClass<MapScene>();
    const auto* play = sceneClass<PlayScene>();
    EXPECT_FALSE(main().interAdCheckCallback(nullptr, map));
    EXPECT_FALSE(main().interAdCheckCallback(title, map));
    EXPECT_FALSE(main().interAdCheckCallback(map, title));
    EXPECT_FALSE(main().interAdCheckCallback(map, play));
}

} // namespace
} // namespace frametest
