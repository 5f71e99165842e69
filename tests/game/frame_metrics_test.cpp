// The display size, scale and vertical offset worked out for the screen.
#include "frame_fixture.hpp"

namespace frametest {
namespace {

using tovemarsh::MainShori;
using tovemarsh::ScreenInput;

struct Screen {
    int widthPx, heightPx;
    bool dynamicIsland;
    int displayWidth, displayHeight, originalHeight;
    double scale;
    int adjY;
};

// The worked screens: two older phones, a tall phone with and without a
// Dynamic Island (capped at 1270 units), and a tablet wider than the design.
constexpr Screen kWorked[] = {
    {750, 1334, false, 640, 1138, 1138, 1.171875, 9},      {1080, 1920, false, 640, 1137, 1137, 1.6875, 8},
    {1170, 2532, false, 640, 1270, 1385, 1.828125, 75},    {1179, 2556, true, 640, 1270, 1387, 1.8421875, 50},
    {1536, 2048, false, 840, 1120, 1120, 1536.0 / 840, 0},
};

TEST(ScreenMetricsTest, WorkedScreens) {
    for (const Screen& s : kWorked) {
        SCOPED_TRACE(std::to_string(s.widthPx) + "x" + std::to_string(s.heightPx));
        ScreenInput in;
        in.screenResolutionX = s.widthPx;
        in.screenResolutionY = s.heightPx;
        in.hasDynamicIsland = s.dynamicIsland;
        const auto m = MainShori::computeScreenMetrics(in);
        EXPECT_EQ(m.displayWidth, s.displayWidth);
        EXPECT_EQ(m.displayHeight, s.displayHeight);
        EXPECT_EQ(m.originalDisplayHeight, s.originalHeight);
        EXPECT_DOUBLE_EQ(m.screenScale, s.scale);
        EXPECT_EQ(m.adjY, s.adjY);
    }
}

TEST(ScreenMetricsTest, WindowsKeepsTheDesignArea) {
    ScreenInput in;
    in.isWindows = true; // the stage's reported size stands for the screen
    const auto m = MainShori::computeScreenMetrics(in);
    EXPECT_EQ(m.displayWidth, 640);
    EXPECT_EQ(m.displayHeight, 1120);
    EXPECT_EQ(m.adjY, 0);
    EXPECT_DOUBLE_EQ(m.screenScale, 1);
}

class StartUpMetricsTest : public FrameTest {};

// The start-up takes the device's screen and model: a phone with a Dynamic
// Island gets the smaller offset, and the bands stay off in this game.
TEST_F(StartUpMetricsTest, PhonesGetTheirOffsetAtStartUp) {
    struct Case {
        platform::Profile profile;
        platform::ScreenSize screen;
        int displayWidth, displayHeight, adjY;
    };
    for (const Case c : {Case{platform::Profile::Ios, {1179, 2556}, 640, 1270, 50},
                         Case{platform::Profile::Android, {1080, 1920}, 640, 1137, 8},
                         Case{platform::Profile::Ios, {1536, 2048}, 840, 1120, 0},
                         Case{platform::Profile::Desktop, {1170, 2532}, 640, 1120, 0}}) {
        SCOPED_TRACE(std::to_string(c.screen.width) + "x" + std::to_string(c.screen.height));
        start(c.profile, c.screen);
        EXPECT_EQ(main().displayWidth, c.displayWidth);
        EXPECT_EQ(main().displayHeight, c.displayHeight);
        EXPECT_EQ(main().adjY, c.adjY);
        EXPECT_EQ(main().fps, 24);
        EXPECT_FALSE(MainShori::kuroobiFlg);
        platform.reset();
    }
}

} // namespace
} // namespace frametest
