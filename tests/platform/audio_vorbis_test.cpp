// Ogg Vorbis assets: whole decoding of effects, streamed music with its
// decode-ahead ring, damaged files, and a streamed loop through the pump.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/audio/pump.hpp"
#include "platform/audio/vorbis.hpp"

namespace {

namespace fs = std::filesystem;
using rt::Mixer;

constexpr std::size_t kToneFrames = 88200; // 2 s: 440 Hz left, 660 Hz right, at half scale

// Goes up from this source file to the tests folder, so the path depends on how the compiler was
// given the file's name.
fs::path dataFile(const char* name) {
    return fs::path(__FILE__).parent_path().parent_path() / "data/sound" / name;
}

// The destructor clears the folder even when an ASSERT leaves the test early. The name depends
// only on the process, so two of these at once would share one folder and the first to go would
// empty it for both.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("tovemarsh-audio-" + std::to_string(::getpid()));
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
};

// Reads from frame `from` to the end and returns interleaved samples. Positions are absolute, so
// the frames gathered so far, out.size() / 2, are added to the start. decodeAhead() comes before
// each read so that a stream has something to give.
std::vector<float> readAll(rt::Sound& sound, std::size_t from = 0) {
    std::vector<float> out;
    std::vector<float> chunk(1000 * 2);
    while (true) {
        sound.decodeAhead();
        const std::size_t n = sound.read(from + out.size() / 2, chunk.data(), 1000);
        out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n * 2));
        // A short read alone does not mean the end, since a stream may have run out of decoded
        // frames; endsAt() decides, and otherwise the loop reads on from the same place.
        if (n < 1000 && sound.endsAt(from + out.size() / 2)) return out;
    }
}

// Counts the sign changes on one side, with zero taken as positive. A tone crosses zero twice per
// cycle, so 440 Hz over 2 s gives 440 * 2 * 2 = 1760.
int zeroCrossings(const std::vector<float>& frames, int side) {
    int count = 0;
    for (std::size_t i = 1; i < frames.size() / 2; ++i)
        if ((frames[(i - 1) * 2 + side] < 0) != (frames[i * 2 + side] < 0)) ++count;
    return count;
}

TEST(AudioVorbis, DecodesAnEffectWhole) {
    auto sound = platform::openVorbis(dataFile("tone.ogg"), false);
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->lengthMs(), 2000, 1e-6);
    EXPECT_EQ(sound->openStream(), nullptr) << "read as it is, from any position";

    const auto frames = readAll(*sound);
    ASSERT_EQ(frames.size(), kToneFrames * 2);
    float peak = 0;
    for (float v : frames)
        peak = std::max(peak, std::abs(v));
    EXPECT_NEAR(peak, 0.5, 0.05);
    // Left and right are the two tones, not one copied.
    EXPECT_NEAR(zeroCrossings(frames, 0), 1760, 10);
    EXPECT_NEAR(zeroCrossings(frames, 1), 2640, 10);

    std::vector<float> tail(20);
    // Only four frames are left from here, so a request for ten returns 4, and at the very end 0.
    EXPECT_EQ(sound->read(kToneFrames - 4, tail.data(), 10), 4u);
    EXPECT_EQ(sound->read(kToneFrames, tail.data(), 10), 0u);
}

TEST(AudioVorbis, StreamsTheSameSamplesFromAnyOffset) {
    auto whole = readAll(*platform::openVorbis(dataFile("tone.ogg"), false));
    auto music = platform::openVorbis(dataFile("tone.ogg"), true);
    ASSERT_NE(music, nullptr);
    EXPECT_NEAR(music->lengthMs(), 2000, 1e-6);

    // The start, the half-second mark and a place with only 200 frames left.
    for (std::size_t offset : {std::size_t{0}, std::size_t{22050}, std::size_t{88000}}) {
        auto reader = music->openStream();
        ASSERT_NE(reader, nullptr);
        ASSERT_NE(reader, music) << "each channel gets a reader of its own";
        // The reader has to be set to the same offset that readAll() then asks for.
        reader->startAt(offset);
        const auto streamed = readAll(*reader, offset);
        ASSERT_EQ(streamed.size(), whole.size() - offset * 2) << offset;
        for (std::size_t i = 0; i < streamed.size(); ++i)
            ASSERT_NEAR(streamed[i], whole[offset * 2 + i], 1e-5) << offset << " sample " << i;
    }
}

TEST(AudioVorbis, StartingMusicDecodesOnlyAShortPrimer) {
    Mixer mixer;
    auto channel = mixer.play(platform::openVorbis(dataFile("tone.ogg"), true));
    // No decoding ahead in between: what sounds is what play() decoded.
    std::vector<float> out(kToneFrames * 2);
    // Mixes the whole two seconds in one call, so the music has no chance to decode more than it
    // had at the start.
    mixer.mix(out.data(), kToneFrames);
    std::size_t lastSound = 0;
    // Looks for the last left sample that is not zero, as the tone itself passes through zero
    // along the way.
    for (std::size_t i = 0; i < kToneFrames; ++i)
        if (out[i * 2] != 0) lastSound = i;
    EXPECT_GT(lastSound, 4410u);
    EXPECT_LE(lastSound, 11025u) << "a quarter second";
    EXPECT_TRUE(channel->playing()) << "a stream that fell behind has not ended";
}

TEST(AudioVorbis, RejectsOrSalvagesBadFiles) {
    TempDir dir;
    const fs::path text = dir.path / "text.ogg";
    // The temporary stream closes at the end of the statement, so the text is on disk before it is
    // opened below.
    std::ofstream(text) << "not a sound";
    const fs::path cut = dir.path / "cut.ogg";
    {
        std::ifstream in(dataFile("tone.ogg"), std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
        std::ofstream(cut, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size() * 9 / 10));
    }

    for (bool stream : {false, true}) {
        EXPECT_EQ(platform::openVorbis(dir.path / "missing.ogg", stream), nullptr);
        EXPECT_EQ(platform::openVorbis(text, stream), nullptr);
        EXPECT_EQ(platform::openVorbis(dataFile("tone48k.ogg"), stream), nullptr) << "not 44.1 kHz";
    }

    // A file cut short plays what it has, and ends.
    auto effect = platform::openVorbis(cut, false);
    ASSERT_NE(effect, nullptr);
    const std::size_t kept = readAll(*effect).size() / 2;
    EXPECT_GT(kept, 0u);
    EXPECT_LT(kept, kToneFrames);
    auto music = platform::openVorbis(cut, true);
    // A cut file may be refused as a stream. If it does open, readAll() returns only when endsAt()
    // agrees, so getting past this call already shows that the stream ends.
    if (music) {
        const auto streamed = readAll(*music->openStream());
        EXPECT_LT(streamed.size() / 2, kToneFrames);
    }
}

// Music loops the way the game loops it, restarted from SoundComplete, with
// the pump driven by a virtual clock at 24 ticks a second and the mix
// captured to a WAV file: the capture is the piece repeated without a seam.
TEST(AudioVorbis, StreamedLoopIsSeamlessInTheCapture) {
    constexpr int kPlays = 3;
    TempDir dir;
    const auto whole = readAll(*platform::openVorbis(dataFile("tone.ogg"), false));
    auto music = platform::openVorbis(dataFile("tone.ogg"), true);

    Mixer mixer;
    platform::AudioPump pump(mixer, 0);
    ASSERT_TRUE(pump.captureTo(dir.path / "loop.wav"));
    int plays = 0;
    std::shared_ptr<rt::SoundChannel> channel;
    rt::Subscription sub;
    // A std::function, because the completion handler calls it again to start the next play; plays
    // counts the starts and stops the chain at kPlays.
    std::function<void()> start = [&] {
        channel = mixer.play(music);
        ++plays;
        sub = channel->on(rt::EventType::SoundComplete, [&](rt::Event&) {
            if (plays < kPlays) start();
        });
    };
    start();
    // Two seconds are 48 ticks, and 24 more let the last play finish and its completion be
    // delivered.
    for (int tick = 1; tick <= 48 * kPlays + 24; ++tick) {
        // A tick is 1837.5 frames, so 48 ticks are exactly the 88200 frames of the piece and each
        // play ends on a tick. Delivering first restarts the music before more is mixed; the other
        // order would leave a tick of silence at each seam.
        mixer.deliverEvents();
        pump.advanceTo(tick * 1000.0 / 24);
    }
    pump.stopCapture();
    EXPECT_EQ(plays, kPlays);

    std::ifstream in(dir.path / "loop.wav", std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    ASSERT_GT(bytes.size(), 44u);
    // The capture is in 32-bit float samples after a header of 44 bytes.
    std::vector<float> captured((bytes.size() - 44) / sizeof(float));
    std::memcpy(captured.data(), bytes.data() + 44, captured.size() * sizeof(float));
    // The capture is longer than the three plays, as the extra ticks add silence, which is not
    // compared.
    ASSERT_GE(captured.size(), whole.size() * kPlays);
    for (std::size_t i = 0; i < whole.size() * kPlays; ++i)
        ASSERT_NEAR(captured[i], whole[i % whole.size()], 1e-5) << "frame " << i / 2;
}

} // namespace
