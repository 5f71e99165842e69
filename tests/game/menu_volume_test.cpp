// The menu's volume sliders on the real stage map: a press, a drag and a
// release set the music and effect volumes (whole percents in the progress,
// hundredths cut down in the sound manager), they outlast a restart, and
// opening the menu shows and applies the saved volumes again.
#include "menu_fixture.hpp"

namespace menutest {
namespace {

using tovemarsh::Pro;

TEST_F(MenuTest, APressPutsTheKnobUnderTheFingerAndAppliesTheVolume) {
    enterQuietMap();
    openMenu();
    struct Case {
        double share;
        int saved;
        double level;
    };
    for (const Case& c :
         {Case{0.0, 0, 0.0}, Case{0.25, 25, 0.25}, Case{0.5, 50, 0.5}, Case{0.999, 99, 0.99}}) {
        SCOPED_TRACE(c.share);
        press(bgm(), c.share);
        EXPECT_TRUE(bgm().onMoveFlag);
        EXPECT_NEAR(bgm().scrollPoint()->x, bgm().max * c.share, 1e-6);
        EXPECT_EQ(pro().soundBgmVol, c.saved);
        EXPECT_DOUBLE_EQ(sound().bgmVol(), c.level);
        release(onBar(bgm(), c.share));
        EXPECT_FALSE(bgm().onMoveFlag);
        frames(1);
        EXPECT_EQ(pro().GetBGMData(), c.saved) << "saved at the next frame";
    }
    // The effects slider is its own.
    press(se(), 0.4);
    release(onBar(se(), 0.4));
    EXPECT_EQ(pro().soundSeVol, 40);
    EXPECT_DOUBLE_EQ(sound().seVol(), 0.4);
    EXPECT_DOUBLE_EQ(sound().bgmVol(), 0.99);
}

TEST_F(MenuTest, ADragFollowsTheFingerAndLeavingTheBarEndsIt) {
    enterQuietMap();
    openMenu();
    press(se(), 0.8);
    moveTo(onBar(se(), 0.6));
    EXPECT_EQ(pro().soundSeVol, 60);
    moveTo(onBar(se(), 0.3));
    EXPECT_EQ(pro().soundSeVol, 30);
    EXPECT_DOUBLE_EQ(sound().seVol(), 0.3);
    EXPECT_TRUE(se().onMoveFlag);
    // Off the bar, far below it: the drag ends where the knob last was.
    const rt::Point off = onBar(se(), 0.3);
    moveTo({off.x, off.y + 200});
    frames(1);
    EXPECT_FALSE(se().onMoveFlag);
    EXPECT_EQ(pro().soundSeVol, 30);
    release({off.x, off.y + 200});
    // A move with no press is nothing.
    moveTo(onBar(se(), 0.9));
    EXPECT_EQ(pro().soundSeVol, 30);
}

TEST_F(MenuTest, PositionsBeyondTheEndsGiveSilenceOrTheFullVolume) {
    enterQuietMap();
    openMenu();
    for (const auto& [posX, saved, level] : {std::tuple{-40.0, 0, 0.0}, std::tuple{1e6, 100, 1.0}}) {
        bgm().posX = posX;
        bgm().CheckBGMVolume();
        EXPECT_EQ(pro().soundBgmVol, saved);
        EXPECT_DOUBLE_EQ(sound().bgmVol(), level);
        EXPECT_DOUBLE_EQ(bgm().scrollPoint()->x, saved == 0 ? 0 : bgm().max);
    }
}

TEST_F(MenuTest, VolumesOutlastARestartAndOpeningTheMenuAppliesThemAgain) {
    enterQuietMap();
    openMenu();
    press(bgm(), 0.35);
    release(onBar(bgm(), 0.35));
    press(se(), 0.7);
    release(onBar(se(), 0.7));
    frames(2);
    platform.reset();

    enterQuietMap();
    EXPECT_EQ(pro().GetBGMData(), 35);
    EXPECT_EQ(pro().GetSEData(), 70);
    EXPECT_DOUBLE_EQ(sound().bgmVol(), 0.35);
    EXPECT_DOUBLE_EQ(sound().seVol(), 0.7);
    // Something else turns the sound down; the menu puts the saved levels back.
    sound().bgmVol(0.05);
    sound().seVol(0.05);
    openMenu();
    EXPECT_DOUBLE_EQ(sound().bgmVol(), 0.35);
    EXPECT_DOUBLE_EQ(sound().seVol(), 0.7);
    EXPECT_NEAR(bgm().scrollPoint()->x, bgm().max * 0.35, 1e-6);
    EXPECT_NEAR(se().scrollPoint()->x, se().max * 0.7, 1e-6);
}

} // namespace
} // namespace menutest
