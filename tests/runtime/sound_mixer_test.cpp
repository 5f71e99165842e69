// The mixer with sounds held in memory: offsets, positions, gains, completion,
// stopping, and loops restarted from the completion handler.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "runtime/sound.hpp"

namespace {

using rt::Mixer;
using rt::SoundTransform;

// Converts both ways: at 44.1 frames a millisecond, an offset of 100 ms is frame 4410.
constexpr double kFramesPerMs = Mixer::kSampleRate / 1000.0;

// A sound whose every sample is given by a function of its frame, so that
// any frame of the output can be traced back to the frame it came from.
class TestSound : public rt::Sound {
public:
    TestSound(std::size_t frames, std::function<float(std::size_t, int)> sample)
        : frames_(frames)
        , sample_(std::move(sample)) {}

    double lengthMs() const override { return static_cast<double>(frames_) / kFramesPerMs; }
    // Copies what is left and returns the count, which is short at the end and 0 past it. With
    // 1000 frames, a request for 1024 at position 900 yields 100. The early return also keeps the
    // unsigned subtraction from wrapping around. Samples are interleaved, left then right.
    std::size_t read(std::size_t position, float* out, std::size_t frames) override {
        if (position >= frames_) return 0;
        const std::size_t n = std::min(frames, frames_ - position);
        for (std::size_t i = 0; i < n; ++i) {
            out[i * 2] = sample_(position + i, 0);
            out[i * 2 + 1] = sample_(position + i, 1);
        }
        return n;
    }
    std::shared_ptr<rt::Sound> openStream() override { return nullptr; }

    // Gives the expected value straight from the function, without a range check, for comparison
    // with the mixer's output.
    float at(std::size_t frame, int side) const { return sample_(frame, side); }

private:
    std::size_t frames_;
    std::function<float(std::size_t, int)> sample_;
};

// Distinct values that never repeat within a test, opposite on the right.
float ramp(std::size_t frame, int side) {
    // Runs from -0.4 up to just under 0.4 and wraps after 40000 frames. It begins at a value other
    // than 0, so silence or a fade at the start shows, and a single channel at gain 1 stays clear
    // of the clamp.
    const float v = static_cast<float>(frame % 40000) / 40000.0f * 0.8f - 0.4f;
    return side == 0 ? v : -v;
}

std::shared_ptr<TestSound> rampSound(std::size_t frames) {
    return std::make_shared<TestSound>(frames, ramp);
}
// With a constant level, any change in the output comes from the gain and not from the waveform.
std::shared_ptr<TestSound> dcSound(std::size_t frames, float level) {
    return std::make_shared<TestSound>(frames, [level](std::size_t, int) { return level; });
}

// Mixing is what moves time forward in these tests: no audio thread runs, and successive calls
// continue where the last one ended.
std::vector<float> mixFrames(Mixer& mixer, std::size_t frames) {
    std::vector<float> out(frames * 2);
    mixer.mix(out.data(), frames);
    return out;
}

struct Counter {
    int completions = 0;
    rt::Subscription sub;
    void watch(rt::SoundChannel& channel) {
        // The handler captures this, so a Counter must stay where it is for as long as the
        // subscription can fire.
        sub = channel.on(rt::EventType::SoundComplete, [this](rt::Event&) { ++completions; });
    }
};

TEST(SoundMixer, StartsAtTheOffsetAndReportsThePosition) {
    Mixer mixer;
    auto sound = rampSound(44100);
    auto channel = mixer.play(sound, 100); // frame 4410
    EXPECT_NEAR(channel->positionMs(), 100, 1e-9);

    const auto out = mixFrames(mixer, 1000);
    // A start inside the waveform fades in over the ramp, then plays as it is.
    EXPECT_EQ(out[0], 0.0f);
    // Past the ramp the gain is exactly 1, so the samples are compared for equality without a
    // tolerance.
    for (std::size_t i = Mixer::kRampFrames; i < 1000; ++i) {
        ASSERT_EQ(out[i * 2], sound->at(4410 + i, 0)) << i;
        ASSERT_EQ(out[i * 2 + 1], sound->at(4410 + i, 1)) << i;
    }
    EXPECT_NEAR(channel->positionMs(), (4410 + 1000) / kFramesPerMs, 1e-9);
    EXPECT_TRUE(channel->playing());
}

TEST(SoundMixer, StartFromTheBeginningHasNoFadeIn) {
    Mixer mixer;
    auto sound = dcSound(2000, 0.25f);
    mixer.play(sound);
    const auto out = mixFrames(mixer, 10);
    // A fade-in would have made this first sample 0, as it is for a start inside the sound.
    EXPECT_EQ(out[0], 0.25f);
}

TEST(SoundMixer, AppliesVolumeAndPanAndClampsTheSum) {
    struct Case {
        double volume, pan;
        float level;
        float left, right;
    };
    // Panning only lowers the opposite side: at pan -0.5 the left keeps its gain of 1 and the
    // right gets 1 - 0.5, so 0.4 becomes 0.2.
    const Case cases[] = {
        {2.0, 0, 0.2f, 0.4f, 0.4f},    // gain above 1 goes through as it is
        {2.5, 0, 0.2f, 0.5f, 0.5f},    //
        {0.5, 1, 0.4f, 0.0f, 0.2f},    // hard right
        {1.0, -0.5, 0.4f, 0.4f, 0.2f}, // half left: the right side gives way
        {2.0, 0, 0.6f, 1.0f, 1.0f},    // 1.2 clamped
        {-1.0, 0, 0.4f, 0.0f, 0.0f},   // a negative volume is silence
    };
    for (const Case& c : cases) {
        Mixer mixer;
        mixer.play(dcSound(1000, c.level), 0, {c.volume, c.pan});
        const auto out = mixFrames(mixer, 4);
        // Indices 6 and 7 are the left and right samples of the fourth frame. The initial
        // transform must be in force by then, with no glide towards it.
        EXPECT_FLOAT_EQ(out[6], c.left) << c.volume << " " << c.pan;
        EXPECT_FLOAT_EQ(out[7], c.right) << c.volume << " " << c.pan;
    }

    // Two channels add before the clamp.
    Mixer mixer;
    mixer.play(dcSound(1000, 0.3f));
    mixer.play(dcSound(1000, 0.3f), 0, {2.0, 0});
    // The first two give 0.3 + 0.3 * 2 = 0.9. Both are still playing when the third joins, which
    // makes 1.2 and is cut to 1.
    EXPECT_FLOAT_EQ(mixFrames(mixer, 1)[0], 0.9f);
    mixer.play(dcSound(1000, 0.3f));
    EXPECT_FLOAT_EQ(mixFrames(mixer, 1)[0], 1.0f);
}

TEST(SoundMixer, ATransformChangeGlidesToItsNewGain) {
    Mixer mixer;
    auto channel = mixer.play(dcSound(44100, 0.5f));
    // The channel has to be sounding already, since a glide only makes sense from a gain that has
    // been heard.
    mixFrames(mixer, 100);
    channel->setSoundTransform({2.0, 0});
    // The channel reports the new target at once, although the audible gain reaches it only after
    // the ramp.
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 2.0);
    const auto out = mixFrames(mixer, Mixer::kRampFrames + 10);
    for (std::size_t i = 1; i < Mixer::kRampFrames; ++i)
        ASSERT_GE(out[i * 2], out[(i - 1) * 2]);
    // The glide starts from the old level of 0.5. A jump would put the first sample at 1.
    EXPECT_LT(out[0], 0.52f);
    EXPECT_FLOAT_EQ(out[(Mixer::kRampFrames + 5) * 2], 1.0f);
}

TEST(SoundMixer, CompletesOnceOnTheGameThread) {
    Mixer mixer;
    auto channel = mixer.play(rampSound(1000));
    Counter counter;
    counter.watch(*channel);

    mixFrames(mixer, 3000);
    EXPECT_EQ(counter.completions, 0) << "events wait for the game thread";
    mixer.deliverEvents();
    // The second delivery, and the one after more mixing, check that an event is not sent again.
    mixer.deliverEvents();
    mixFrames(mixer, 1000);
    mixer.deliverEvents();
    EXPECT_EQ(counter.completions, 1);
    EXPECT_FALSE(channel->playing());
    // The position stays at the end of the sound, 1000 frames or about 22.7 ms, although 4000
    // frames have been mixed.
    EXPECT_NEAR(channel->positionMs(), 1000 / kFramesPerMs, 1e-9);
    EXPECT_EQ(mixer.activeChannels(), 0u);
    channel->stop(); // over already: nothing happens
}

TEST(SoundMixer, ReportsCompletionAheadOfTheEnd) {
    const auto lead = static_cast<std::size_t>(Mixer::kCompletionLeadMs * kFramesPerMs);
    Mixer mixer;
    auto sound = rampSound(44100);
    auto channel = mixer.play(sound);
    Counter counter;
    counter.watch(*channel);

    // Stops 1000 frames short of the point where completion falls due; the next 1000 frames reach
    // that point exactly.
    mixFrames(mixer, 44100 - lead - 1000);
    mixer.deliverEvents();
    EXPECT_EQ(counter.completions, 0);
    mixFrames(mixer, 1000);
    mixer.deliverEvents();
    EXPECT_EQ(counter.completions, 1);
    EXPECT_FALSE(channel->playing());

    // The tail still sounds to its last sample, and a stop cannot cut it.
    channel->stop();
    // Index lead - 1 holds the sound's last frame, 44099, and the frame after it must be silent.
    const auto tail = mixFrames(mixer, lead + 100);
    EXPECT_EQ(tail[(lead - 1) * 2], sound->at(44099, 0));
    EXPECT_EQ(tail[lead * 2], 0.0f);
}

TEST(SoundMixer, StopFadesOutWithoutCompletion) {
    Mixer mixer;
    auto channel = mixer.play(dcSound(44100, 0.5f));
    Counter counter;
    counter.watch(*channel);
    mixFrames(mixer, 441);
    channel->stop();
    EXPECT_FALSE(channel->playing());
    EXPECT_NEAR(channel->positionMs(), 10, 1e-9);

    const auto out = mixFrames(mixer, Mixer::kRampFrames + 50);
    // The fade starts from the full level and falls with each frame, reaching exact silence after
    // kRampFrames frames.
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    for (std::size_t i = 1; i < Mixer::kRampFrames; ++i)
        ASSERT_LT(out[i * 2], out[(i - 1) * 2]) << i;
    EXPECT_EQ(out[Mixer::kRampFrames * 2], 0.0f);
    EXPECT_NEAR(channel->positionMs(), 10, 1e-9) << "the position stays where it was stopped";

    // Runs past the moment when the sound would have ended by itself, to show that a stopped
    // channel does not complete later.
    mixFrames(mixer, 44100);
    mixer.deliverEvents();
    EXPECT_EQ(counter.completions, 0);
    EXPECT_EQ(mixer.activeChannels(), 0u);
}

TEST(SoundMixer, StopAllSilencesEveryChannelAndCancelsPendingCompletions) {
    Mixer mixer;
    auto longOne = mixer.play(dcSound(44100, 0.2f));
    auto shortOne = mixer.play(dcSound(100, 0.2f));
    Counter a, b;
    a.watch(*longOne);
    b.watch(*shortOne);
    mixFrames(mixer, 200); // the short one has ended, its event not delivered yet
    // This has to come before deliverEvents, because the short sound's completion is already
    // waiting and must be dropped.
    mixer.stopAll();
    EXPECT_FALSE(longOne->playing());
    EXPECT_FALSE(shortOne->playing());

    const auto out = mixFrames(mixer, Mixer::kRampFrames + 10);
    EXPECT_EQ(out[(Mixer::kRampFrames + 5) * 2], 0.0f);
    mixer.deliverEvents();
    EXPECT_EQ(a.completions + b.completions, 0);
    EXPECT_EQ(mixer.activeChannels(), 0u);
}

TEST(SoundMixer, NullSoundGivesAChannelThatIsOver) {
    Mixer mixer;
    auto channel = mixer.play(nullptr);
    // Callers get a real channel even for a null sound, so they can use it without a check.
    ASSERT_NE(channel, nullptr);
    EXPECT_FALSE(channel->playing());
    EXPECT_EQ(mixer.activeChannels(), 0u);
}

TEST(SoundMixer, StartsOutsideTheSoundEndAtOnce) {
    for (double start : {1e9, std::numeric_limits<double>::infinity()}) {
        Mixer mixer;
        auto channel = mixer.play(rampSound(1000), start);
        Counter counter;
        // The handler is attached after play and is still in time, since completions wait for
        // deliverEvents.
        counter.watch(*channel);
        EXPECT_EQ(mixFrames(mixer, 10)[0], 0.0f);
        mixer.deliverEvents();
        EXPECT_EQ(counter.completions, 1) << start;
    }
    Mixer mixer;
    // Comparisons with NaN are false, so a plain range check would let it through; it has to be
    // turned into 0.
    auto channel = mixer.play(rampSound(1000), std::nan(""));
    EXPECT_DOUBLE_EQ(channel->positionMs(), 0) << "no number counts as the beginning";
}

// The game's way of looping: play the sound again from its SoundComplete
// handler. Audio callbacks of 1024 frames and game ticks of 1/24 s run
// interleaved as on a machine; the output must be the sound repeated, sample
// for sample.
TEST(SoundMixer, LoopRestartedFromTheCompletionHandlerIsSampleContinuous) {
    constexpr std::size_t kLength = 30011; // not a multiple of any block
    constexpr std::size_t kCallback = 1024;
    // One game tick of 1/24 s at 44100 frames a second is 1837.5 frames, cut to a whole number.
    constexpr std::size_t kTick = 1837;
    constexpr int kPlays = 4;

    Mixer mixer;
    auto sound = rampSound(kLength);
    int plays = 0;
    std::shared_ptr<rt::SoundChannel> channel;
    rt::Subscription sub;
    // A std::function, because the handler calls start again by name. From the second play on,
    // channel and sub are replaced inside the handler of the channel they belonged to, so the test
    // covers that as well.
    std::function<void()> start = [&] {
        channel = mixer.play(sound);
        ++plays;
        sub = channel->on(rt::EventType::SoundComplete, [&](rt::Event&) {
            if (plays < kPlays) start();
        });
    };
    start();

    std::vector<float> out;
    std::size_t mixed = 0, nextTick = kTick;
    // Four plays make 120044 frames; the extra 5000 show that silence follows.
    while (mixed < kLength * kPlays + 5000) {
        std::vector<float> block(kCallback * 2);
        mixer.mix(block.data(), kCallback);
        out.insert(out.end(), block.begin(), block.end());
        mixed += kCallback;
        // Events are delivered only between callbacks, so a restart never falls exactly on the
        // sound's end. The completion lead has to cover this delay, and the new play has to wait
        // for the old tail.
        while (nextTick <= mixed) {
            mixer.deliverEvents();
            nextTick += kTick;
        }
    }

    ASSERT_EQ(plays, kPlays);
    for (std::size_t i = 0; i < kLength * kPlays; ++i) {
        // Output frame 30011 must be frame 0 of the second play, with no gap, overlap or fade at
        // the seam.
        ASSERT_EQ(out[i * 2], sound->at(i % kLength, 0)) << "frame " << i;
        ASSERT_EQ(out[i * 2 + 1], sound->at(i % kLength, 1)) << "frame " << i;
    }
    EXPECT_EQ(out[kLength * kPlays * 2], 0.0f);
}

TEST(SoundMixer, StoppingALoopBetweenCompletionAndRestartSilencesItsTail) {
    Mixer mixer;
    auto sound = dcSound(44100, 0.5f);
    auto first = mixer.play(sound);
    std::shared_ptr<rt::SoundChannel> next;
    auto sub = first->on(rt::EventType::SoundComplete, [&](rt::Event&) { next = mixer.play(sound); });
    mixFrames(mixer, 44100 - 2000); // within the lead of the end
    mixer.deliverEvents();
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->playing());
    // The new play is waiting behind the tail of the first, so its position has not moved yet.
    EXPECT_DOUBLE_EQ(next->positionMs(), 0);

    // Stopping the waiting play must also silence the tail it waits for, even though stopping a
    // completed channel leaves its tail alone.
    next->stop();
    const auto out = mixFrames(mixer, Mixer::kRampFrames + 10);
    EXPECT_EQ(out[(Mixer::kRampFrames + 5) * 2], 0.0f);
    // Goes well past the 2000 frames that were left of the first play, so nothing may remain
    // active.
    mixFrames(mixer, 4000);
    mixer.deliverEvents();
    EXPECT_EQ(mixer.activeChannels(), 0u);
}

// A reader that has only some frames ready, like a stream whose decoding has
// fallen behind: the channel waits in silence instead of ending.
class StarvedSound : public TestSound {
public:
    StarvedSound()
        : TestSound(10000, ramp) {}
    // Caps each read at the frames that are ready: a request for 500 at position 0 gives 300, and
    // the next one at 300 gives 0 until ready is raised.
    std::size_t read(std::size_t position, float* out, std::size_t frames) override {
        if (position >= ready) return 0;
        return TestSound::read(position, out, std::min(frames, ready - position));
    }
    // Tells a stall from the end: a read that gives 0 frames before 10000 means waiting, not
    // completion.
    bool endsAt(std::size_t position) const override { return position >= 10000; }
    std::size_t ready = 300;
};

TEST(SoundMixer, AStreamThatFallsBehindPausesInsteadOfEnding) {
    Mixer mixer;
    auto sound = std::make_shared<StarvedSound>();
    auto channel = mixer.play(sound);
    Counter counter;
    counter.watch(*channel);
    const auto first = mixFrames(mixer, 500);
    EXPECT_EQ(first[299 * 2], sound->at(299, 0));
    EXPECT_EQ(first[300 * 2], 0.0f);
    mixer.deliverEvents();
    EXPECT_TRUE(channel->playing());
    EXPECT_EQ(counter.completions, 0);
    // The silent frames do not count: 500 were mixed, but the position stays at frame 300.
    EXPECT_NEAR(channel->positionMs(), 300 / kFramesPerMs, 1e-9);

    sound->ready = 10000;
    const auto rest = mixFrames(mixer, 100);
    // This sample is at its full value, so the sound resumes without a fade-in and without
    // skipping what was due during the wait.
    EXPECT_EQ(rest[0], sound->at(300, 0)) << "goes on from where it stalled";
}

} // namespace
