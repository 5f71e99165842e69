// Pause, resume, the reboot to the title after a long absence, own pauses,
// exit, and the application built twice in one process.
#include "frame_fixture.hpp"

namespace frametest {
namespace {

using tovemarsh::MainShori;
using tovemarsh::sceneClass;
using tovemarsh::toInt;

class LifecycleTest : public FrameTest {
protected:
    int saved(const std::string& key) {
        auto it = save().data.find(key);
        return it == save().data.end() ? 0 : toInt(it->second);
    }
    // Away from the game for a number of seconds, paused by the platform;
    // the calls are recorded from the resume on.
    void awayFor(double seconds) {
        platform->pause();
        platform->advanceMs(seconds * 1000);
        calls().clear();
        platform->resume();
    }
};

TEST_F(LifecycleTest, PauseStopsFramesAndSavesTheMoment) {
    startAtTitle();
    changeTo<MapScene>();
    const auto before = platform->clock().unixTime();
    platform->pause();
    EXPECT_EQ(main().chudanFlg, 1);
    EXPECT_EQ(platform->player().stage().frameRate(), 0);
    EXPECT_EQ(main().fps, 24);
    EXPECT_EQ(saved("System.LastLaunch"), before);
    // What the pause wrote is in the database, not only in the bag.
    auto* store = tovemarsh::MySqlLite::getInstance();
    ASSERT_TRUE(store);
    EXPECT_EQ(toInt(store->lastWritten().at("System.LastLaunch")), before);
    platform->resume();
    EXPECT_EQ(main().chudanFlg, 0);
    EXPECT_EQ(platform->player().stage().frameRate(), 24);
}

TEST_F(LifecycleTest, ResumeRebootsToTheTitleFromFifteenMinutesOn) {
    struct Case {
        double seconds;
        bool reboots;
    };
    for (const Case c : {Case{899, false}, Case{900, true}, Case{3600, true}}) {
        SCOPED_TRACE(c.seconds);
        startAtTitle();
        changeTo<MapScene>();
        awayFor(c.seconds);
        // The paused scene hears of the resume first, whatever follows.
        ASSERT_FALSE(calls().empty());
        EXPECT_EQ(calls().front().what, "Map._active");
        EXPECT_EQ(count("Map._remove"), c.reboots ? 1 : 0);
        frames(30);
        EXPECT_EQ(ctl().getStartClass(), c.reboots ? sceneClass<TitleScene>() : sceneClass<MapScene>());
        platform.reset();
    }
}

TEST_F(LifecycleTest, OwnPauseIgnoresThePlatformAndNeverReboots) {
    startAtTitle();
    changeTo<MapScene>();
    frames(48); // two seconds of play
    calls().clear();
    main().mainShori->deactivate(); // a video ad takes the screen
    EXPECT_TRUE(MainShori::chudanSystemFlg);
    platform->pause();
    platform->advanceMs(20 * 60 * 1000);
    platform->resume(); // ignored while the app's own pause lasts
    EXPECT_EQ(main().chudanFlg, 1);
    main().mainShori->activate();
    EXPECT_EQ(main().chudanFlg, 0);
    EXPECT_FALSE(MainShori::chudanSystemFlg);
    frames(30);
    EXPECT_EQ(count("Map._remove"), 0);
    EXPECT_EQ(ctl().getStartClass(), sceneClass<MapScene>());
    EXPECT_EQ(count("Map._chudan"), 1);
    EXPECT_EQ(count("Map._active"), 1);
}

TEST_F(LifecycleTest, PlayTimeCountsForegroundSecondsOnce) {
    startAtTitle();
    const int startedAt = static_cast<int>(platform->clock().unixTime());
    frames(24 * 10);
    platform->pause();
    const int first = saved("System.PlayTimeSec");
    EXPECT_NEAR(first, static_cast<int>(platform->clock().unixTime()) - startedAt, 1);
    main().mainShori->deactivate(false); // a second pause adds nothing
    platform->advanceMs(60 * 1000);
    EXPECT_EQ(saved("System.PlayTimeSec"), first);
    platform->resume();
    frames(24 * 5);
    platform->pause();
    EXPECT_NEAR(saved("System.PlayTimeSec"), first + 5, 1);
}

// The progress of the last frame before a pause or an exit reaches the
// database with that pause or exit, so that a killed app keeps it.
TEST_F(LifecycleTest, ProgressOfTheLastFrameIsSavedWithPauseAndExit) {
    startAtTitle();
    int step = 0;
    main().mainShori->setProgressWriter([&] { save().data["questClearArr"] = ++step; });
    platform->pause();
    platform->resume();
    restart();
    EXPECT_EQ(saved("questClearArr"), 1);

    main().mainShori->setProgressWriter([&] { save().data["questClearArr"] = 7; });
    main().mainShori->exit();
    EXPECT_EQ(platform->exitCode(), 0);
    restart();
    EXPECT_EQ(saved("questClearArr"), 7);
}

TEST_F(LifecycleTest, ApplicationIsRebuiltInTheSameProcess) {
    start(platform::Profile::Ios, platform::ScreenSize{1170, 2532});
    frames(12);
    EXPECT_EQ(main().adjY, 75);
    save().data["stageClearArr"] = "1,0";
    save().flush();
    platform->pause();

    calls().clear();
    restart();
    ASSERT_NE(Main::getInstance(), nullptr);
    EXPECT_NE(MainShori::instance(), nullptr);
    EXPECT_EQ(MainShori::instance()->main, Main::getInstance());
    EXPECT_FALSE(MainShori::chudanSystemFlg);
    EXPECT_EQ(main().chudanFlg, 0);
    EXPECT_EQ(main().adjY, 75);
    EXPECT_EQ(MainShori::originalDisplayHeight, 1385);
    EXPECT_EQ(tovemarsh::toText(save().data["stageClearArr"]), "1,0");
    // The new application starts at the title as the first one did.
    platform->resume();
    frames(12);
    EXPECT_EQ(count("Title.built"), 1);
    EXPECT_EQ(ctl().getStartClass(), sceneClass<TitleScene>());
}

TEST_F(LifecycleTest, FreshInstallMarksTheUserClass) {
    start();
    EXPECT_EQ(saved("System.EventUserKubun"), 1);
}

} // namespace
} // namespace frametest
