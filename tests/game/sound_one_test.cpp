// One registered sound, heard through the mixer on the virtual clock: fades
// step once per 100 ms slot, loops follow on at the next sample, a pause keeps
// the position, the group volume is truncated, mutes keep what fades reach,
// and envelopes follow their points.
#include <gtest/gtest.h>

#include "sound_fixture.hpp"

namespace {

using soundtest::dcSound;
using soundtest::framesOf;
using soundtest::plateaus;
using soundtest::rampAt;
using soundtest::rampSound;
using tovemarsh::MySound;

// Follows a single music entry by reading the gain or the frame number out of the mixed samples.
// `music` registers the entry with a fresh manager, the tests call the sound's own methods, and
// the manager's frame step moves its fades on as `frames` or `gains` advances the clock. The
// reference that `music` returns belongs to that manager, so it is dead once the manager is reset.
class OneSound : public soundtest::SoundTest {
protected:
    // A music entry, so that the manager's frame step drives its fades.
    MySound& music(std::shared_ptr<rt::Sound> sound, double volume = 0.5, int loops = 1,
                   double startTime = 0) {
        auto& m = makeManager();
        m.addBGM("M", classOf("M", std::move(sound)), startTime, loops, volume);
        return *m.bgm("M");
    }
    // The gain at the end of each of the next n ticks.
    std::vector<double> gains(int n) {
        std::vector<double> g;
        for (int i = 0; i < n; ++i) {
            frames(1);
            g.push_back(gainNow());
        }
        return g;
    }
    // Gives n + 1 levels, both ends included, so `steps(0, 0.5, 10)` is 0, 0.05 and on to 0.5; n
    // must be at least 1. They are rounded to four decimals as in `plateaus`, which allows an
    // exact comparison.
    static std::vector<double> steps(double from, double to, int n) {
        std::vector<double> v;
        for (int i = 0; i <= n; ++i)
            v.push_back(std::round((from + (to - from) / n * i) * 1e4) / 1e4);
        return v;
    }
};

TEST_F(OneSound, FadesStepOncePerSlotToTheirEnd) {
    struct Case {
        const char* what;
        bool fadeIn;
        double msec;
        std::vector<double> levels;
    };
    // A fade takes one step per 100 ms: 3000 ms make 30 steps of 0.5 / 30, so the first is 0.4833.
    // A length below one slot still takes one step.
    const std::vector<Case> cases = {
        {"1000 ms in: nine tenths, then the full target", true, 1000, steps(0, 0.5, 10)},
        {"150 ms in: one step from silence", true, 150, {0, 0.5}},
        {"50 ms in: silent, the target at the first step", true, 50, {0, 0.5}},
        {"3000 ms out: 29/30 .. 1/30, stopped at step 30", false, 3000, steps(0.5, 0, 30)},
        {"50 ms out: stopped at the first step", false, 50, {0.5, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Dropped first, because `makeManager` would otherwise build the new manager while the old
        // one still exists.
        manager.reset();
        MySound& s = music(dcSound(20000));
        int done = 0;
        if (c.fadeIn) {
            s._play(c.msec);
        } else {
            s._play();
            // Brings the sound to its steady 0.5 before the fade-out, so the first plateau heard
            // is the full level.
            frames(3);
            s._stop_fade(c.msec, [&] { ++done; });
        }
        EXPECT_EQ(plateaus(gains(100)), c.levels);
        EXPECT_FALSE(s.isFade());
        if (!c.fadeIn) {
            // The callback runs once, although the clock goes on well past the end of the fade.
            EXPECT_EQ(done, 1);
            EXPECT_FALSE(s.isPlay());
            EXPECT_FALSE(s.isLoaded());
        }
    }
}

TEST_F(OneSound, LoopsFollowOnAtTheNextSampleFromTheStart) {
    struct Case {
        int loops, plays;
    };
    // The loop count is the number of plays, and 0 or a negative count still plays once.
    for (const Case c : {Case{3, 3}, Case{1, 1}, Case{0, 1}, Case{-3, 1}}) {
        SCOPED_TRACE(c.loops);
        manager.reset();
        out.clear();
        auto sound = rampSound(300);
        made.clear();
        MySound& s = music(sound, 1.0, c.loops);
        frames(1);
        const std::size_t start = mark();
        s._play();
        ms(1500);
        const std::size_t n = sound->frames();
        // The index wraps at exactly n, so one missing or extra sample at a join would fail. Three
        // plays take 900 ms of the 1500 ms mixed, and the sample right after the last play must be
        // silent.
        for (std::size_t k = 0; k < n * static_cast<std::size_t>(c.plays); ++k)
            ASSERT_EQ(out[start + k], rampAt(k % n)) << "frame " << k;
        EXPECT_EQ(out[start + n * static_cast<std::size_t>(c.plays)], 0.0f);
        EXPECT_FALSE(s.isPlay());
        EXPECT_TRUE(s.isLoaded()) << "the asset stays until the next stop";
        EXPECT_EQ(made["M"], 1);
    }
}

TEST_F(OneSound, APauseResumesWhereItWasAndTheNextLoopFromTheStart) {
    auto sound = rampSound(2000);
    MySound& s = music(sound, 1.0, 2);
    frames(1);
    const std::size_t start = mark();
    s._play();
    frames(10);
    const std::size_t playedFrames = mark() - start;
    // The pause lets go of the asset and keeps just the position, so resuming has to load the
    // sound again.
    s._chudan();
    EXPECT_TRUE(s.isChudan());
    EXPECT_FALSE(s.isPlay());
    EXPECT_FALSE(s.isLoaded());
    frames(5);
    EXPECT_EQ(out.back(), 0.0f);

    s._rePlay();
    const std::size_t resumed = mark();
    EXPECT_TRUE(s.isPlay());
    EXPECT_FALSE(s.isChudan());
    ms(3000);
    // Resumed at the whole millisecond of the pause, faded in over the ramp.
    const double pausedMs = std::trunc(static_cast<double>(playedFrames) / soundtest::kFramesPerMs);
    const std::size_t from = framesOf(pausedMs);
    for (std::size_t k = rt::Mixer::kRampFrames; k < 2000; ++k)
        ASSERT_EQ(out[resumed + k], rampAt(from + k)) << k;
    // The rest of the first play comes before the join: paused at 400 ms, the 2000 ms sound has
    // 1600 ms left after the resume. The second play then starts at frame 0, at full level with no
    // ramp.
    const std::size_t join = resumed + sound->frames() - from;
    for (std::size_t k = 0; k < 2000; ++k)
        ASSERT_EQ(out[join + k], rampAt(k)) << k;
}

TEST_F(OneSound, AnOffsetStartPlaysFromItAndCountsSlotsAfterIt) {
    auto sound = rampSound(1000);
    MySound& s = music(sound, 1.0, 1, 200);
    frames(1);
    const std::size_t start = mark();
    s._play();
    frames(4);
    // (1000 - 200) / 100 = 8 slots: the skipped start does not count.
    EXPECT_EQ(s.soundLen(), 8);
    for (std::size_t k = rt::Mixer::kRampFrames; k < 4000; ++k)
        ASSERT_EQ(out[start + k], rampAt(framesOf(200) + k)) << k;
}

TEST_F(OneSound, GroupVolumeIsTruncatedAndRebuildsAFadeUnderWay) {
    MySound& s = music(dcSound(20000), 0.4);
    s.changeMasterVol(0.7);
    // 0.4 x 0.7 is 0.27999999999999997 in binary, so cutting after three decimals leaves 0.279 and
    // not 0.28.
    EXPECT_EQ(s.currentVol(), 0.279);
    s.changeDefaultVol(2.0);
    EXPECT_EQ(s.currentVol(), 1.4);

    s.changeDefaultVol(0.5);
    s.changeMasterVol(1);
    s._play();
    frames(3);
    s._stop_fade(1000, nullptr);
    frames(8); // a few steps down from 0.5
    s.changeMasterVol(0.5);
    const std::vector<double> g = plateaus(gains(40));
    // From here on the fade descends from the new level 0.25 in tenths.
    ASSERT_GE(g.size(), 3u);
    const double first = g[0];
    // Works out how many steps the fade had taken from the level heard: 0.175 would mean (0.25 -
    // 0.175) / 0.025 = 3, with 0.15 next. The test therefore does not depend on the exact tick at
    // which the volume changed.
    const int counter = static_cast<int>(std::round((0.25 - first) / 0.025));
    EXPECT_NEAR(first, 0.25 - 0.025 * counter, 1e-4);
    EXPECT_NEAR(g[1], 0.25 - 0.025 * (counter + 1), 1e-4);
    EXPECT_EQ(g.back(), 0);
}

TEST_F(OneSound, MutedFadesKeepStepping) {
    {
        MySound& s = music(dcSound(20000));
        s.mute(true);
        s._play(1000);
        EXPECT_EQ(plateaus(gains(40)), std::vector<double>{0});
        s.mute(false);
        frames(1);
        EXPECT_NEAR(gainNow(), 0.5, 1e-6) << "the fade's target, reached while muted";
    }
    {
        manager.reset();
        MySound& s = music(dcSound(20000));
        s._play();
        frames(3);
        s.mute(true);
        // Under the mute this fade-out starts from level 0, so lifting the mute halfway brings
        // nothing back; the fade still runs to its end and stops the sound.
        s._stop_fade(3000, nullptr);
        frames(5);
        s.mute(false);
        EXPECT_EQ(plateaus(gains(80)), std::vector<double>{0}) << "a fade-out from silence stays silent";
        EXPECT_FALSE(s.isPlay());
    }
}

TEST_F(OneSound, EnvelopesFollowTheirPoints) {
    struct Case {
        const char* what;
        std::function<void(MySound&)> build;
        std::vector<double> levels; // the first plateaus heard
        bool varying;
    };
    const std::vector<Case> cases = {
        {"rise to the middle and back",
         [](MySound& s) {
             // 500 ms is slot 5 and 1000 ms slot 10, so the level moves by 1 / 5 = 0.2 per slot,
             // up and then down.
             s._start_vol(0);
             s._insert_vol(500, 1);
             s._insert_vol(1000, 0);
             s._end_vol(0);
         },
         {0, 0.2, 0.4, 0.6, 0.8, 1, 0.8, 0.6, 0.4, 0.2, 0},
         true},
        {"50 ms counts as slot 1",
         [](MySound& s) {
             s._start_vol(0);
             s._insert_vol(50, 0.5);
             s._end_vol(0.5);
         },
         {0, 0.5},
         true},
        {"beyond the end sets the last slot",
         [](MySound& s) {
             s._start_vol(0.5);
             // The time is held to slot 20 and the volume to 0, which gives steps of 0.5 / 20 =
             // 0.025.
             s._insert_vol(99999, -1);
         },
         {0.5, 0.475, 0.45, 0.425, 0.4},
         true},
        {"flat",
         [](MySound& s) {
             s._start_vol(0.3);
             s._end_vol(0.3);
         },
         {0.3},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        manager.reset();
        MySound& s = music(dcSound(2000), 1.0);
        c.build(s);
        EXPECT_TRUE(s.isName());
        // `isLoop` tells whether the envelope varies, not whether the sound repeats; a flat one
        // gives false.
        EXPECT_EQ(s.isLoop(), c.varying);
        EXPECT_EQ(s.soundLen(), 20);
        s._play();
        auto heard = plateaus(gains(36));
        // Has to stop the test when too few levels were heard, since the `resize` below would
        // otherwise fill the list up with zeros.
        ASSERT_GE(heard.size(), c.levels.size());
        heard.resize(c.levels.size());
        EXPECT_EQ(heard, c.levels);
    }
}

TEST_F(OneSound, ResetAndDeleteForgetTheAsset) {
    MySound& s = music(dcSound(2000), 1.0);
    s._start_vol(0.2);
    s._play();
    frames(2);
    s._reset_vol();
    EXPECT_FALSE(s.isName());
    EXPECT_FALSE(s.isPlay());
    EXPECT_FALSE(s.isLoaded());
    frames(2);
    EXPECT_EQ(out.back(), 0.0f);

    s._play();
    frames(2);
    s.soundDelete();
    EXPECT_FALSE(s.isLoaded());
    EXPECT_EQ(s.soundLen(), 0);
    s._play();
    // Three loads: by `_start_vol`, whose asset the first play reuses, then by the play after
    // `_reset_vol`, and by the play after `soundDelete`.
    EXPECT_EQ(made["M"], 3);
    EXPECT_EQ(s.soundLen(), 20);
}

} // namespace
