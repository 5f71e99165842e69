// The sound manager on the virtual clock, heard through the mixer: music by
// name with fades, the effect cache, pauses of the game and of the system,
// calls dropped while the app is paused, mutes, volume switches, saved
// volumes with their delayed flush, and releases at a scene change.
#include <gtest/gtest.h>

#include <limits>

#include "sound_fixture.hpp"
#include "system/MySqlLite.hpp"
#include "system/save_fixture.hpp"

namespace {

using soundtest::dcSound;
using soundtest::framesOf;
using soundtest::plateaus;
using soundtest::rampAt;
using soundtest::rampSound;
using tovemarsh::MySound;
using tovemarsh::MySoundManager;

// Drives the sound manager through its calls by name and judges the result by its state, the store
// and the left channel of the mix. Nothing sounds until `frames` or `ms` moves the clock, so the
// tests call the manager, advance, then look at the samples from a `mark` taken earlier. Each test
// starts with the same table of music and effects over the in-memory store; the restart test at
// the end builds its own rig on the real store instead.
class Manager : public soundtest::SoundTest {
protected:
    void SetUp() override {
        auto& m = makeManager();
        for (const char* name : {"A", "B"})
            m.addBGM(name, classOf(name, rampSound(5000)), 0, 30000, 1.0);
        // Six names, one more than the five effects the cache holds. At 3 s each they are still
        // sounding when the cache tests start the next ones, so an eviction shows as `isPlay`
        // turning false.
        for (const char* name : {"E1", "E2", "E3", "E4", "E5", "E6"})
            m.addSE(name, classOf(name, dcSound(3000)), 0, 1, 1.0);
        m.addSE("LOOP", classOf("LOOP", dcSound(300)), 0, 99999, 1.0);
        m.addSE("LONGLOOP", classOf("LONGLOOP", dcSound(3000)), 0, 99999, 1.0);
        m.addSE("SHORT", classOf("SHORT", dcSound(150)), 0, 1, 0.5);
        // Building the manager over an empty store has already written the full volumes and
        // flushed once; clearing the count lets each test see its own flushes alone.
        store.flushes = 0;
    }
    MySoundManager& sm() { return *manager; }
    // Looks for an exact non-zero sample from index `from` to the end of the mix. An index at or
    // past the end gives false, so frames must be mixed before the answer means anything. Callers
    // checking a stop add `kRampFrames`, which leaves out the short tail the mixer plays while it
    // ramps down.
    bool sounding(std::size_t from) const {
        for (std::size_t i = from; i < out.size(); ++i)
            if (out[i] != 0) return true;
        return false;
    }
    double savedNumber(const char* key) { return tovemarsh::toNumber(store.data[key]); }
};

// ---- Volumes ----

TEST_F(Manager, VolumesKeepTwoDecimalsTruncatedAndClamped) {
    struct Case {
        double set, kept;
    };
    // Truncation works on the binary value: 0.29 times 100 is 28.999999999999996, so 28 is kept
    // and 0.28 comes back, and 0.57 becomes 0.56 in the same way. Values outside 0 to 1 go to the
    // nearer end, and NaN counts as 0.
    const Case cases[] = {{0.29, 0.28}, {0.57, 0.56}, {1.5, 1},
                          {-0.2, 0},    {0.5, 0.5},   {std::numeric_limits<double>::quiet_NaN(), 0}};
    for (const Case c : cases) {
        SCOPED_TRACE(c.set);
        sm().bgmVol(c.set);
        sm().seVol(c.set);
        EXPECT_EQ(sm().bgmVol(), c.kept);
        EXPECT_EQ(sm().seVol(), c.kept);
        EXPECT_EQ(savedNumber("bgmVol"), c.kept);
        EXPECT_EQ(savedNumber("seVol"), c.kept);
    }
    EXPECT_EQ(store.flushes, 0) << "setting only marks the flush as due";
    // Handed down at once: 1.0 x 0.5.
    sm().seVol(0.5);
    EXPECT_EQ(sm().getSeCurrentVolPer("E1"), 0.5);
    // The registered volume stays apart from the one in force; a change of the group volume
    // rescales only the latter.
    EXPECT_EQ(sm().getSeDefaultVolPer("E1"), 1.0);
}

TEST_F(Manager, OneFlushFpsFramesAfterTheLastChangeEvenWhilePaused) {
    for (int i = 0; i < 10; ++i) {
        // Each change starts the wait anew. Counted from the first change, the flush would come
        // nine frames earlier and the checks for 0 below would fail.
        sm().bgmVol(0.1 * i); // a slider dragged over ten frames
        frames(1);
    }
    EXPECT_EQ(store.flushes, 0);
    main->chudanFlg = 1;
    // The loop already ran one frame after the last change, so this makes fps - 1 frames without a
    // flush; the single frame after it is the one that flushes. The wait goes on although
    // `chudanFlg` is set.
    frames(main->fps - 2);
    EXPECT_EQ(store.flushes, 0);
    frames(1);
    EXPECT_EQ(store.flushes, 1);
    EXPECT_FALSE(sm().isFlushPending());
    frames(main->fps * 2);
    EXPECT_EQ(store.flushes, 1);
}

TEST_F(Manager, ReadingTheMasterVolumeEvensOutBothGroups) {
    sm().bgmVol(0.4);
    sm().seVol(0.9);
    // This getter writes. It takes the mean, (0.4 + 0.9) / 2 = 0.65, and sets both groups and
    // their saved values to it, so the separate volumes are gone after the first read.
    EXPECT_EQ(sm().masterVol(), 0.65);
    EXPECT_EQ(sm().bgmVol(), 0.65);
    EXPECT_EQ(sm().seVol(), 0.65);
    EXPECT_EQ(savedNumber("bgmVol"), 0.65);
    EXPECT_EQ(savedNumber("seVol"), 0.65);
    sm().masterVol(0.33);
    EXPECT_EQ(sm().bgmVol(), 0.33);
    EXPECT_EQ(sm().seVol(), 0.33);
}

TEST_F(Manager, TheFirstRunWritesFullVolumesLaterRunsReadThem) {
    // The old manager goes before its store is emptied, so that the next one finds no saved
    // volumes and takes this for a first run.
    manager.reset();
    store = {};
    makeManager();
    EXPECT_EQ(store.flushes, 1);
    for (const char* key : {"masterVolIni", "bgmVol", "seVol"})
        EXPECT_EQ(savedNumber(key), 1) << key;

    struct Case {
        tovemarsh::SaveValue stored;
        double read;
    };
    // After a restart the store gives texts back.
    const Case cases[] = {{"0.3", 0.3}, {0.45, 0.45}, {"abc", 0}};
    for (const Case& c : cases) {
        manager.reset();
        store.flushes = 0;
        store.data["bgmVol"] = c.stored;
        makeManager();
        EXPECT_EQ(sm().bgmVol(), c.read);
        // The keys written by the first run are still in the store, so building the manager again
        // has nothing to write.
        EXPECT_EQ(store.flushes, 0);
    }
}

// ---- Music ----

TEST_F(Manager, PlayingTheCurrentMusicOrAnUnknownNameChangesNothing) {
    frames(1);
    const std::size_t start = mark();
    sm().playBGM("A");
    frames(10);
    sm().playBGM("A");
    sm().playBGM("NOPE");
    frames(10);
    EXPECT_EQ(sm().currentBGM(), "A");
    // One unbroken ramp from frame 0 shows that neither the repeated name nor the unknown one
    // restarted or disturbed the track. A start from the beginning is at full level from its first
    // sample, so no ramp frames are skipped here.
    for (std::size_t k = 0; k < mark() - start; ++k)
        ASSERT_EQ(out[start + k], rampAt(k)) << k;

    sm().playBGM("B");
    EXPECT_EQ(sm().currentBGM(), "B");
    EXPECT_FALSE(sm().bgm("A")->isPlay());
    EXPECT_FALSE(sm().bgm("A")->isLoaded());
}

TEST_F(Manager, FadeOuts) {
    // Asking for the fading music again lets the fade run on and end it.
    sm().playBGM("A");
    frames(5);
    sm().stopFadeBGM(1000);
    frames(2);
    // A fading track is still the current one, so this counts as playing the current music and
    // does not cancel the fade. The name is cleared when the fade ends, which lets the later call
    // start the track again.
    sm().playBGM("A");
    EXPECT_EQ(sm().currentBGM(), "A");
    ms(1200);
    EXPECT_FALSE(sm().bgm("A")->isPlay());
    EXPECT_EQ(sm().currentBGM(), "");

    // Another name a second into a long fade-out ends it at once.
    sm().playBGM("A");
    frames(5);
    sm().stopFadeBGM(3000);
    ms(1000);
    EXPECT_TRUE(sm().bgm("A")->isPlay());
    sm().playBGM("B");
    EXPECT_FALSE(sm().bgm("A")->isPlay());
    EXPECT_EQ(sm().currentBGM(), "B");
    EXPECT_TRUE(sm().bgm("B")->isPlay());
}

TEST_F(Manager, AFadeOutOfMusicThatHasEndedEndsItAtOnce) {
    sm().addBGM("ONCE", classOf("ONCE", dcSound(300)), 0, 1, 1.0);
    sm().playBGM("ONCE");
    ms(500);
    ASSERT_FALSE(sm().bgm("ONCE")->isPlay());
    // The track ended by itself after 300 ms, but its name is still current. With nothing left to
    // fade, the call clears the name at once; otherwise the next `playBGM` of the same name would
    // be ignored as already current.
    sm().stopFadeBGM(1000);
    EXPECT_EQ(sm().currentBGM(), "");
    sm().playBGM("ONCE");
    EXPECT_TRUE(sm().bgm("ONCE")->isPlay()) << "it can be started again by name";
}

TEST_F(Manager, MusicPausedDuringItsFadeOutStartsAfresh) {
    sm().playBGM("A");
    frames(5);
    sm().stopFadeBGM(3000);
    ms(1000);
    sm().chudanBGM(true);
    EXPECT_EQ(sm().currentBGM(), "") << "the pause ends the fade-out";
    // The pause cleared the current name, so there is no track to resume and the mix stays silent.
    sm().rePlayBGM(true);
    const std::size_t after = mark();
    frames(5);
    EXPECT_FALSE(sounding(after + rt::Mixer::kRampFrames));

    frames(1);
    const std::size_t start = mark();
    sm().playBGM("A");
    frames(40);
    const MySound& a = *sm().bgm("A");
    EXPECT_FALSE(a.isFade());
    EXPECT_FALSE(a.isChudan());
    // Full level from frame 0 shows that nothing of the broken-off fade or of the paused position
    // carries over into the new start.
    for (std::size_t k = 0; k < mark() - start; ++k)
        ASSERT_EQ(out[start + k], rampAt(k)) << k;
}

TEST_F(Manager, SystemPauseResumesMusicWhereItWas) {
    frames(1);
    const std::size_t start = mark();
    sm().playBGM("A");
    frames(12);
    const std::size_t played = mark() - start;
    sm().chudanBGM(true);
    frames(6);
    sm().rePlayBGM(true);
    const std::size_t resumed = mark();
    frames(6);
    // The position is kept in whole milliseconds: a pause after 400.6 ms, say, resumes at 400 ms.
    // The first `kRampFrames` samples after the resume are skipped because the mixer fades them
    // in.
    const std::size_t from = framesOf(std::trunc(static_cast<double>(played) / soundtest::kFramesPerMs));
    for (std::size_t k = rt::Mixer::kRampFrames; k < mark() - resumed; ++k)
        ASSERT_EQ(out[resumed + k], rampAt(from + k)) << k;
}

TEST_F(Manager, PauseFlagsOfGameAndSystemCombine) {
    sm().playBGM("A");
    sm().playSE("LOOP");
    frames(2);
    sm().chudanBGM(false);
    sm().chudanBGM(true);
    // The argument picks the flag: true for the system's pause, false for the game's. Lifting one
    // leaves the other set, so both sounds stay paused until the game's flag is lifted too.
    sm().rePlayBGM(true);
    sm().chudanSEAll(false);
    sm().chudanSEAll(true);
    sm().rePlaySEAll(true);
    EXPECT_TRUE(sm().bgm("A")->isChudan());
    EXPECT_TRUE(sm().se("LOOP")->isChudan());
    EXPECT_TRUE(sm().cachedSE().empty()) << "paused effects leave the cache";
    sm().rePlayBGM(false);
    sm().rePlaySEAll(false);
    EXPECT_TRUE(sm().bgm("A")->isPlay());
    EXPECT_TRUE(sm().se("LOOP")->isPlay());
    EXPECT_TRUE(sm().cachedSE().empty()) << "and do not come back to it";
}

TEST_F(Manager, WhileTheAppIsPausedSoundCallsAreDropped) {
    sm().playBGM("A");
    sm().playSE("LOOP");
    frames(4);

    // The app goes to the background, as the lifecycle service pauses it.
    main->chudanFlg = 1;
    // The pause calls still work with `chudanFlg` set, unlike the play and stop calls that follow.
    sm().chudanBGM(true);
    sm().chudanSEAll(true);
    sm().keepSoundStopped(true);
    sm().playSE("E1");
    sm().playBGM("B");
    sm().stopBGM();
    sm().stopSEAll();
    sm().no_play_del_all();
    sm().rePlaySEAll(true); // only its flag
    EXPECT_FALSE(sm().se("LOOP")->isPlay());
    const std::size_t paused = mark();
    frames(6);
    EXPECT_FALSE(sounding(paused + rt::Mixer::kRampFrames));

    // The flag must be cleared before the resume calls, since they start nothing while it is set.
    // A and LOOP come back because the stops were dropped; E1 and B stay silent because their
    // starts were dropped and not queued.
    main->chudanFlg = 0;
    sm().keepSoundStopped(false);
    sm().rePlayBGM(true);
    sm().rePlaySEAll(true);
    frames(2);
    EXPECT_EQ(sm().currentBGM(), "A");
    EXPECT_TRUE(sm().bgm("A")->isPlay());
    EXPECT_TRUE(sm().se("LOOP")->isPlay());
    EXPECT_FALSE(sm().se("E1")->isPlay());
    EXPECT_FALSE(sm().bgm("B")->isPlay());
}

TEST_F(Manager, TheBackgroundHandlerStopsEverySoundOfTheMixer) {
    // Started on the mixer directly, past the manager's tables, and stopped all the same.
    auto raw = rig.player->mixer().play(dcSound(5000));
    sm().keepSoundStopped(true);
    EXPECT_FALSE(raw->playing());
    frames(1);
    auto late = rig.player->mixer().play(dcSound(5000));
    frames(1);
    EXPECT_FALSE(late->playing()) << "stopped again at the next frame";
    sm().keepSoundStopped(false);
    auto after = rig.player->mixer().play(dcSound(5000));
    frames(2);
    EXPECT_TRUE(after->playing());
}

// ---- Effects ----

TEST_F(Manager, TheCacheEvictsTheOldestLatestStart) {
    sm().playSE("LONGLOOP"); // its latest start stays the first: no restart within the test
    for (const char* name : {"E1", "E2", "E3", "E4"}) {
        // A frame between starts gives each effect its own start time, so that the oldest is well
        // defined.
        frames(1);
        sm().playSE(name);
    }
    frames(1);
    sm().playSE("E5");
    EXPECT_FALSE(sm().se("LONGLOOP")->isPlay()) << "even a loop still sounding";
    EXPECT_FALSE(sm().se("LONGLOOP")->isLoaded());
    EXPECT_EQ(sm().cachedSE(), (std::vector<std::string>{"E1", "E2", "E3", "E4", "E5"}));

    frames(1);
    sm().playSE("E1"); // cached: a new start, no eviction
    EXPECT_EQ(sm().cachedSE().size(), 5u);
    frames(1);
    sm().playSE("E6");
    // E2 goes and not E1, whose second start made it newer. The list itself keeps the order of
    // entry, so its first name is not always the next to be evicted.
    EXPECT_EQ(sm().cachedSE(), (std::vector<std::string>{"E1", "E3", "E4", "E5", "E6"}));
    EXPECT_FALSE(sm().se("E2")->isPlay());

    // Stopping E4 frees a place, so LONGLOOP enters without evicting E3, by now the oldest.
    sm().stopSE("E4");
    sm().playSE("LONGLOOP");
    EXPECT_EQ(sm().cachedSE(), (std::vector<std::string>{"E1", "E3", "E5", "E6", "LONGLOOP"}));
    EXPECT_TRUE(sm().se("E3")->isPlay());
}

TEST_F(Manager, ALoopRestartCountsAsALatestStart) {
    sm().playSE("LOOP"); // 300 ms: restarted from its completion at every tick or so
    for (const char* name : {"E1", "E2", "E3", "E4"}) {
        frames(3);
        sm().playSE(name);
    }
    frames(3);
    // LOOP entered first, but its restarts keep its latest start recent. That leaves E1 as the
    // oldest, and E1 is evicted.
    sm().playSE("E5");
    EXPECT_TRUE(sm().se("LOOP")->isPlay());
    EXPECT_FALSE(sm().se("E1")->isPlay());
    EXPECT_EQ(sm().cachedSE(), (std::vector<std::string>{"LOOP", "E2", "E3", "E4", "E5"}));
}

TEST_F(Manager, ASecondPlayReusesTheSoundAndASceneChangeReleasesWhatIsSilent) {
    sm().playSE("SHORT");
    ms(300);
    EXPECT_FALSE(sm().se("SHORT")->isPlay());
    EXPECT_TRUE(sm().se("SHORT")->isLoaded());
    sm().playSE("SHORT");
    ms(300);
    EXPECT_EQ(made["SHORT"], 1);

    sm().playBGM("A");
    sm().playSE("LOOP");
    sm().bgm("B")->_start_vol(0.5); // loaded by its envelope, not playing
    frames(2);
    // Releases what is loaded but not playing: SHORT, which has ended, and B, which its envelope
    // loaded. The next play of SHORT has to make its sound object again, hence the count of 2.
    sm().no_play_del_all();
    EXPECT_FALSE(sm().se("SHORT")->isLoaded());
    EXPECT_FALSE(sm().bgm("B")->isLoaded());
    EXPECT_TRUE(sm().se("LOOP")->isPlay());
    EXPECT_TRUE(sm().bgm("A")->isPlay());
    EXPECT_EQ(sm().cachedSE(), std::vector<std::string>{"LOOP"});
    sm().playSE("SHORT");
    EXPECT_EQ(made["SHORT"], 2);
}

// ---- Silence ----

TEST_F(Manager, AnEffectStartedWhileMutedIsHeardAtTheUnmute) {
    sm().mute(true);
    EXPECT_TRUE(sm().isMuted());
    EXPECT_TRUE(sm().isMutedFromSystem());
    sm().playSE("E1");
    frames(3);
    EXPECT_EQ(gainNow(), 0);
    // The 3 s effect ran on silently under the mute, so the unmute finds it still playing at its
    // full level.
    sm().unMute(true);
    frames(1);
    EXPECT_NEAR(gainNow(), 1.0, 1e-6);
    EXPECT_FALSE(sm().isMuted());
}

TEST_F(Manager, VolumeSwitchesSilenceAWholeTable) {
    sm().seVol(0.5);
    sm().playSE("E1");
    frames(2);
    sm().volOffSE();
    frames(1);
    EXPECT_EQ(gainNow(), 0);
    EXPECT_TRUE(sm().se("E2")->isVolumeOff());
    sm().playSE("E2");
    frames(1);
    EXPECT_EQ(gainNow(), 0) << "started with its volume off";
    sm().volOnSE();
    frames(1);
    EXPECT_NEAR(gainNow(), 1.0, 1e-6) << "both back at 0.5";
}

// ---- Envelopes and registration ----

TEST_F(Manager, TheLoopFadeRisesFromSilenceOnEveryPlay) {
    sm().setLoopFedeBGM("A", 1000);
    sm().setLoopFedeBGM("NOPE", 1000);
    sm().insertVolSE("NOPE", 100, 1);
    sm().bgmVol(0.5);
    // A ramp is not a level: hear the envelope through a DC music entry.
    sm().addBGM("DC", classOf("DC", dcSound(3000)), 0, 2, 1.0);
    // DC was registered after the group volume was set; this hands the 0.5 on to it.
    sm().changeBgmVol();
    sm().setLoopFedeBGM("DC", 1000);
    sm().playBGM("DC");
    std::vector<double> g;
    for (int i = 0; i < 30; ++i) {
        frames(1);
        g.push_back(gainNow());
    }
    // currentVol 0.5, scaled once more by the group volume 0.5.
    std::vector<double> rise;
    // Ten slots of 100 ms up to 0.5 x 0.5 = 0.25 give 0, 0.025, 0.05 and so on. The rounding
    // matches that of `plateaus`, so the lists compare exactly.
    for (int i = 0; i <= 10; ++i)
        rise.push_back(std::round(0.025 * i * 1e4) / 1e4);
    EXPECT_EQ(plateaus(g), rise);
}

TEST_F(Manager, Registration) {
    sm().addSE("", classOf("X", dcSound(100)), 0, 1, 1);
    sm().addSE("E1", classOf("OTHER", dcSound(100)), 0, 1, 0.3);
    // The cap applies at registration; `changeDefaultSeVol` below takes its value as given.
    // Unknown names read as volume 0.
    sm().addSE("LOUD", classOf("LOUD", dcSound(100)), 0, 1, 9);
    sm().addBGM("E1", classOf("E1M", dcSound(100)), 0, 1, 0.7);
    EXPECT_EQ(sm().se(""), nullptr);
    EXPECT_EQ(sm().getSeDefaultVolPer("E1"), 1.0) << "the first registration stands";
    EXPECT_EQ(sm().getSeDefaultVolPer("LOUD"), MySoundManager::VOLME_250);
    EXPECT_EQ(sm().getBgmDefaultVolPer("E1"), 0.7) << "a separate sound in the other table";
    EXPECT_EQ(sm().getSeDefaultVolPer("NOPE"), 0);
    EXPECT_EQ(sm().getBgmCurrentVolPer("NOPE"), 0);
    sm().changeDefaultSeVol("E1", 3.0);
    EXPECT_EQ(sm().getSeCurrentVolPer("E1"), 3.0) << "no cap on a changed volume";
}

// ---- Saved volumes through the real store ----

class SavedVolumes : public savetest::SaveTest {};

TEST_F(SavedVolumes, SurviveARestartOfTheStore) {
    rt::fakes::TestRig rig;
    rt::Library library(rig.decoders, "no-assets", 1);
    auto main = std::make_shared<tovemarsh::Main>(*rig.player, library);
    // The store has to be in place before the manager is built, because the constructor reads the
    // saved volumes.
    main->so = &open();
    auto sm = std::make_unique<MySoundManager>();
    sm->bgmVol(0.35);
    sm->seVol(0.8);
    // Lets the delayed flush fall due before the manager goes and the store is opened again.
    rig.frames(main->fps);
    sm.reset();

    main->so = &open(); // the app starts again
    sm = std::make_unique<MySoundManager>();
    EXPECT_EQ(sm->bgmVol(), 0.35);
    EXPECT_EQ(sm->seVol(), 0.8);
    sm.reset();
}

} // namespace
