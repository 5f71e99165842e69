// The headless platform: the virtual clock drives frames and timers exactly,
// pointer gestures arrive in design units, pause and resume reach the stage
// once each, and each profile reports its device and screen metrics.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/common/decoders.hpp"
#include "platform/headless/headless.hpp"

namespace {

using platform::HeadlessOptions;
using platform::HeadlessPlatform;
using platform::Profile;

// Records what the platform delivers to the stage.
class ProbeApp : public tovemarsh::Application {
public:
    // Subscribes during construction, so frames and input are recorded from the moment the
    // application exists.
    explicit ProbeApp(rt::Player& player)
        : player_(player) {
        rt::Stage& stage = player.stage();
        // Makes a handler that appends a fixed name. It keeps only the pointer, which is fine for
        // string literals, as they live as long as the program.
        auto record = [this](const char* what) {
            return [this, what](rt::Event&) { events.push_back(what); };
        };
        subs_.push_back(stage.on(rt::EventType::EnterFrame,
                                 [this](rt::Event&) { frameTimes.push_back(player_.timeMs()); }));
        subs_.push_back(stage.on(rt::EventType::MouseDown, [this](rt::Event& e) {
            // The cast relies on mouse event types arriving as MouseEvent objects; the same holds
            // for MouseUp below.
            auto& m = static_cast<rt::MouseEvent&>(e);
            downs.push_back({m.stageX(), m.stageY()});
        }));
        subs_.push_back(stage.on(rt::EventType::MouseMove, record("move")));
        subs_.push_back(stage.on(rt::EventType::MouseUp, [this](rt::Event& e) {
            auto& m = static_cast<rt::MouseEvent&>(e);
            ups.push_back({m.stageX(), m.stageY()});
        }));
        subs_.push_back(stage.on(rt::EventType::Activate, record("activate")));
        subs_.push_back(stage.on(rt::EventType::Deactivate, record("deactivate")));
    }

    rt::Player& player_;
    std::vector<double> frameTimes;
    std::vector<rt::Point> downs, ups;
    std::vector<std::string> events;

private:
    // Held for the application's life, because the handlers capture this. Members are destroyed in
    // reverse order, so declaring the list last ends it before the vectors the handlers write to.
    std::vector<rt::Subscription> subs_;
};

// Leaves the storage folder unset, as start() fills it in for every run.
HeadlessOptions device(Profile profile, platform::ScreenSize screen, std::uint64_t seed = 1) {
    HeadlessOptions o;
    o.profile = profile;
    o.screen = screen;
    o.seed = seed;
    return o;
}

class Headless : public ::testing::Test {
protected:
    // Returns a reference to an application owned by the platform, so a second call leaves the
    // earlier reference dangling. Tests that loop over devices take a new one on each pass.
    ProbeApp& start(HeadlessOptions options = {}) {
        options.storageDir = ::testing::TempDir();
        // Without this the assignment below would build the new platform while the old one, with
        // its player, was still alive.
        platform_.reset(); // one player at a time
        platform_ = std::make_unique<HeadlessPlatform>(options);
        platform_->startApplication([this](rt::Player& p, rt::Library&) {
            auto app = std::make_unique<ProbeApp>(p);
            // Taken before the return hands ownership to the platform; probe_ only observes.
            probe_ = app.get();
            return app;
        });
        return *probe_;
    }
    HeadlessPlatform& platform() { return *platform_; }

private:
    std::unique_ptr<HeadlessPlatform> platform_;
    ProbeApp* probe_ = nullptr;
};

TEST_F(Headless, FramesFollowTheVirtualClockExactly) {
    ProbeApp& app = start();
    platform().runFrames(48);
    EXPECT_EQ(platform().player().framesRun(), 48);
    ASSERT_EQ(app.frameTimes.size(), 48u);
    // 48 frames at 24 a second make 2000 ms. Rounding each frame to 42 ms would give 2016, so the
    // narrow tolerance catches a drifting clock.
    EXPECT_NEAR(platform().clock().nowMs(), 2000.0, 1e-3);
    // The first frame comes one full interval after the start, at 41.667 ms, and not at 0.
    for (std::size_t i = 0; i < app.frameTimes.size(); ++i)
        EXPECT_NEAR(app.frameTimes[i], (i + 1) * 1000.0 / 24, 1e-3) << "frame " << i + 1;
}

TEST_F(Headless, TimersFireAtTheirMillisecondNotAtTheNextFrame) {
    start();
    rt::Timer timer(platform().player(), 100, 3);
    int ticks = 0;
    auto sub = timer.on(rt::EventType::Timer, [&](rt::Event&) { ++ticks; });
    timer.start();
    std::vector<double> fired;
    // The handle is kept in a variable until the test ends, like the timer's subscription above,
    // so neither callback is dropped early.
    auto later = platform().player().callLater(250, [&] { fired.push_back(platform().clock().nowMs()); });

    platform().advanceMs(99);
    EXPECT_EQ(ticks, 0);
    platform().advanceMs(1);
    // 100 ms lies between the frames at 83.3 and 125, so a timer served only on frames would still
    // show 0 here.
    EXPECT_EQ(ticks, 1);
    platform().advanceMs(149);
    EXPECT_TRUE(fired.empty());
    platform().advanceMs(1);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_DOUBLE_EQ(fired[0], 250.0);
    // Long enough for another hundred ticks of 100 ms, if the count of 3 did not stop the timer.
    platform().advanceMs(10'000);
    EXPECT_EQ(ticks, 3); // its repeat count, however long the clock then runs
}

TEST_F(Headless, ClockAndTimersRunOnWhileFramesAreStopped) {
    ProbeApp& app = start();
    platform().player().stage().setFrameRate(0);
    int fired = 0;
    auto later = platform().player().callLater(500, [&] { ++fired; });
    // With the rate at 0 no frame is entered, yet each requested one still moves the clock by 1000
    // / 24 ms. The 24 together pass the 500 ms at which the callback is due.
    platform().runFrames(24);
    EXPECT_TRUE(app.frameTimes.empty());
    EXPECT_NEAR(platform().clock().nowMs(), 1000.0, 1e-3); // at the nominal rate
    EXPECT_EQ(fired, 1);
}

TEST_F(Headless, GesturesArriveInDesignUnitsOnEveryScreen) {
    struct Case {
        Profile profile;
        platform::ScreenSize screen;
    } cases[] = {{Profile::Desktop, {640, 1120}},
                 {Profile::Desktop, {1110, 1940}},
                 {Profile::Ios, {1179, 2556}},
                 {Profile::Android, {1536, 2048}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        // Each case gets a new platform and probe, so the recorded lists start empty.
        ProbeApp& app = start(device(c.profile, c.screen));
        platform().tap({320, 560});
        platform().swipe({100, 900}, {500, 300});
        ASSERT_EQ(app.downs.size(), 2u);
        ASSERT_EQ(app.ups.size(), 2u);
        // Half a unit leaves room for rounding to screen pixels: at 1179 / 640 = 1.84 pixels per
        // unit, that moves a point by at most 0.27 units.
        EXPECT_NEAR(app.downs[0].x, 320, 0.5);
        EXPECT_NEAR(app.downs[0].y, 560, 0.5);
        EXPECT_NEAR(app.ups[0].y, 560, 0.5);
        EXPECT_NEAR(app.downs[1].x, 100, 0.5);
        EXPECT_NEAR(app.ups[1].x, 500, 0.5);
        EXPECT_NEAR(app.ups[1].y, 300, 0.5);
        // The swipe's moves are spread over frames, not sent at once.
        EXPECT_EQ(std::count(app.events.begin(), app.events.end(), "move"), HeadlessPlatform::kSwipeMoves);
        EXPECT_GE(app.frameTimes.size(), static_cast<std::size_t>(HeadlessPlatform::kSwipeMoves));
    }
}

TEST_F(Headless, PauseAndResumeReachTheStageOnceEach) {
    ProbeApp& app = start();
    platform().pause();
    // The second call must change nothing. The list at the end is compared whole, so a repeated or
    // stray event would fail the test.
    platform().pause();
    EXPECT_TRUE(platform().paused());
    platform().resume();
    platform().resume();
    EXPECT_EQ(app.events, (std::vector<std::string>{"deactivate", "activate"}));
}

TEST_F(Headless, TheStageWithScalingOffReportsTheProfilesScreen) {
    struct Case {
        Profile profile;
        platform::ScreenSize screen;
        // The smaller of the two side ratios to 640x1120. For 1536x2048 these are 2.4 and 1.83, so
        // the height decides; for 750x1334 the width does, at 1.17.
        double stageW, stageH, scale;
    } cases[] = {
        {Profile::Desktop, {640, 1120}, 640, 1120, 1.0},
        {Profile::Desktop, {1280, 2240}, 640, 1120, 2.0}, // drawn sharp, reported as designed
        {Profile::Ios, {750, 1334}, 750, 1334, 750.0 / 640},
        {Profile::Ios, {1536, 2048}, 1536, 2048, 2048.0 / 1120},
        {Profile::Android, {1080, 1920}, 1080, 1920, 1080.0 / 640},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        start(device(c.profile, c.screen));
        rt::Stage& stage = platform().player().stage();
        // The stage size is read with scaling off, the density after show-all is back on, so the
        // order of these lines matters.
        stage.scaleMode = rt::Stage::ScaleMode::NoScale;
        EXPECT_DOUBLE_EQ(stage.stageWidth(), c.stageW);
        EXPECT_DOUBLE_EQ(stage.stageHeight(), c.stageH);
        stage.scaleMode = rt::Stage::ScaleMode::ShowAll;
        // Bitmaps are prepared for the picture's own pixels.
        EXPECT_NEAR(platform().library().density(), c.scale, 1e-9);
    }
}

// A wide picture on the desktop shows the design screen whole and centred;
// as under show-all scaling, what the scene draws beyond its edges shows
// too, on the stage's colour.
TEST_F(Headless, ADesktopPictureOfAnotherShapeShowsTheScreenCentred) {
    // Twice the design width at the design height: the fit is 1, and 320 pixels stay free on the
    // left and right.
    start(device(Profile::Desktop, {1280, 1120}));
    rt::Stage& stage = platform().player().stage();
    stage.color = 0x336699;
    auto beyond = std::make_shared<rt::Shape>();
    beyond->graphics.beginFill(0xff0000);
    // Spans x -100 to -50 on the stage, which the margin of 320 moves to 220 to 270 in the
    // picture, inside the left strip.
    beyond->graphics.drawRect(-100, 500, 50, 50); // left of the design area
    stage.addChild(beyond);

    auto file = std::filesystem::path(::testing::TempDir()) / "headless-wide.png";
    ASSERT_TRUE(platform().shot(file));
    platform::SdlDecoders decoders;
    auto px = decoders.decodeImage(file);
    ASSERT_TRUE(px);
    ASSERT_EQ(px->width, 1280);
    auto at = [&](int x, int y) { return px->rgba[static_cast<std::size_t>(y * px->width + x)]; };
    // The same colours in the decoder's byte order: the stage's 0x336699 becomes 0x996633 under
    // full alpha, because red sits in the lowest byte.
    const std::uint32_t blue = 0xff996633u, red = 0xff0000ffu; // 0xAABBGGRR
    EXPECT_EQ(at(0, 0), blue);
    EXPECT_EQ(at(1279, 1119), blue);
    // The middle of the rectangle, at x 245, well away from edges that could be blended.
    EXPECT_EQ(at(320 - 100 + 25, 525), red);
    // The wider picture does not widen the stage: the game still sees the design width.
    EXPECT_EQ(platform().player().stage().stageWidth(), 640);
}

TEST_F(Headless, TheGameSeesTheSeededRandomnessAndTheChosenDevice) {
    start(device(Profile::Ios, {1179, 2556}, 9));
    // Kept as a plain number, since the next start() destroys this player. Both draws are the
    // first the test makes after starting, so anything drawn during the start is the same in both
    // runs.
    double first = platform().player().ports().random->next();
    EXPECT_EQ(platform().player().ports().device.model, "iPhone15,2");
    start(device(Profile::Ios, {1179, 2556}, 9));
    EXPECT_EQ(platform().player().ports().random->next(), first);
}

} // namespace
