// Where the mix goes: the silent fallback without an audio device, which
// still runs channels by the clock, and the WAV capture of the headless pump.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/audio/pump.hpp"
#include "platform/audio/sdl_audio.hpp"

namespace {

namespace fs = std::filesystem;
using rt::Mixer;

// A constant level on each side, for `frames` frames.
class LevelSound : public rt::Sound {
public:
    LevelSound(std::size_t frames, float left, float right)
        : frames_(frames)
        , left_(left)
        , right_(right) {}
    double lengthMs() const override { return static_cast<double>(frames_) * 1000 / Mixer::kSampleRate; }
    // Fills interleaved left and right samples and returns the number of frames written, which
    // falls short at the end of the sound. The position is compared first because frames_ -
    // position would wrap around past the end.
    std::size_t read(std::size_t position, float* out, std::size_t frames) override {
        const std::size_t n = position < frames_ ? std::min(frames, frames_ - position) : 0;
        for (std::size_t i = 0; i < n; ++i) {
            out[i * 2] = left_;
            out[i * 2 + 1] = right_;
        }
        return n;
    }
    // The sound keeps no read position, so several channels can read the same object.
    std::shared_ptr<rt::Sound> openStream() override { return nullptr; }

private:
    std::size_t frames_;
    float left_, right_;
};

TEST(AudioOutput, WithoutADeviceChannelsStillRunByTheClock) {
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Mixer mixer;
    platform::SdlAudio audio(mixer);
    // open() reports that there is no device, but the object stays usable; 1000 is the clock time
    // in milliseconds from which it counts.
    EXPECT_FALSE(audio.open(1000));
    EXPECT_TRUE(audio.silent());

    auto channel = mixer.play(std::make_shared<LevelSound>(44100, 0.5f, 0.5f)); // 1 s
    int completions = 0;
    auto sub = channel->on(rt::EventType::SoundComplete, [&](rt::Event&) { ++completions; });

    // Uneven steps of the clock add up without drift.
    for (double now = 1000; now <= 1500; now += 0.37)
        audio.update(now);
    // The loop stops a little short of 1500, so this brings the clock to exactly 500 ms after
    // opening.
    audio.update(1500);
    // A step of 0.37 ms is about 16.3 frames. Dropping the fraction each time would lose some 430
    // frames, nearly 10 ms, over the loop; the tolerance is little more than one frame.
    EXPECT_NEAR(channel->positionMs(), 500, 0.03);
    mixer.deliverEvents();
    EXPECT_EQ(completions, 0);

    // 1100 ms after opening, so the sound of one second is over.
    audio.update(2100);
    mixer.deliverEvents();
    // A second delivery shows that the completion is reported once and not again.
    mixer.deliverEvents();
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(channel->playing());
    ::unsetenv("SDL_AUDIODRIVER");
}

TEST(AudioOutput, OpensAndClosesADevice) {
    // SDL's null device: a real device as far as the game can tell.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Mixer mixer;
    {
        platform::SdlAudio audio(mixer);
        ASSERT_TRUE(audio.open(0));
        EXPECT_FALSE(audio.silent());
        mixer.play(std::make_shared<LevelSound>(100, 0.5f, 0.5f));
        audio.close();
        EXPECT_TRUE(audio.silent());
        EXPECT_TRUE(audio.open(0)) << "and opens again";
    } // closed by the destructor, before the mixer goes
    ::unsetenv("SDL_AUDIODRIVER");
}

// What a test reads back from a capture. The fields stay 0 when the header is not recognised, so
// the checks on them fail in place of reading bad data.
struct WavFile {
    std::uint16_t format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0, riffSize = 0, dataSize = 0;
    std::vector<char> data;
    std::size_t fileSize = 0;
};

WavFile readWav(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
    WavFile wav;
    wav.fileSize = bytes.size();
    // The size is tested first so that the comparisons and the fixed offsets below stay inside the
    // buffer. Bytes 4 to 7 are skipped here, as they hold a size.
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVEfmt ", 8))
        return wav;
    auto u16 = [&](std::size_t at) {
        // The low byte comes first. Without the cast to unsigned char a byte such as the 0xAC in
        // 44100 (0xAC44) could turn negative and set the upper bits.
        return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) |
                                          static_cast<unsigned char>(bytes[at + 1]) << 8);
    };
    auto u32 = [&](std::size_t at) { return static_cast<std::uint32_t>(u16(at) | u16(at + 2) << 16); };
    wav.riffSize = u32(4);
    wav.format = u16(20);
    wav.channels = u16(22);
    wav.rate = u32(24);
    wav.bits = u16(34);
    if (std::memcmp(bytes.data() + 36, "data", 4) == 0) wav.dataSize = u32(40);
    // Takes what really follows the header, so it can be compared with the size that the header
    // claims.
    wav.data.assign(bytes.begin() + 44, bytes.end());
    return wav;
}

TEST(AudioOutput, CapturesTheMixToAWavFile) {
    // The code is the format number in the WAV header: 3 for float samples, 1 for integer PCM.
    struct Case {
        platform::WavFormat format;
        std::uint16_t code, bits;
    };
    // The process id keeps test runs at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("tovemarsh-wav-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const Case c :
         {Case{platform::WavFormat::Float32, 3, 32}, Case{platform::WavFormat::Pcm16, 1, 16}}) {
        Mixer mixer;
        platform::AudioPump pump(mixer, 500);
        mixer.play(std::make_shared<LevelSound>(1000, 0.5f, -0.25f));
        const fs::path file = dir / ("capture-" + std::to_string(c.bits) + ".wav");
        ASSERT_TRUE(pump.captureTo(file));
        // The first capture ends before anything is mixed; the second writes to the same file and
        // must leave no trace of the first in its sizes.
        pump.stopCapture();
        ASSERT_TRUE(pump.captureTo(file, c.format)) << "a capture may start again";
        // The pump's clock starts at 500 ms, so the 1500 frames, about 34 ms, are added to that.
        // The sound lasts only 1000 frames, and the rest must be silence.
        pump.advanceTo(500 + 1500 * 1000.0 / Mixer::kSampleRate); // 1500 frames
        EXPECT_EQ(pump.framesMixed(), 1500u);
        pump.stopCapture();

        const WavFile wav = readWav(file);
        EXPECT_EQ(wav.format, c.code);
        EXPECT_EQ(wav.channels, 2);
        EXPECT_EQ(wav.rate, 44100u);
        EXPECT_EQ(wav.bits, c.bits);
        const std::size_t bytesPerFrame = 2u * c.bits / 8;
        EXPECT_EQ(wav.dataSize, 1500 * bytesPerFrame);
        // The RIFF size leaves out its own first 8 bytes, the tag and the size field: 12000 bytes
        // of float data make a file of 12044 and a size of 12036.
        EXPECT_EQ(wav.riffSize, wav.fileSize - 8);
        ASSERT_EQ(wav.data.size(), 1500 * bytesPerFrame);

        // Copies the bytes out because a place in a char buffer need not be aligned for a float or
        // an int16. Integer samples are scaled back by 32767.
        auto sample = [&](std::size_t frame, int side) -> double {
            const char* at = wav.data.data() + frame * bytesPerFrame + side * c.bits / 8;
            if (c.bits == 32) {
                float v;
                std::memcpy(&v, at, 4);
                return v;
            }
            std::int16_t v;
            std::memcpy(&v, at, 2);
            return v / 32767.0;
        };
        // Both levels are exact in a float, so no error is allowed there. In 16 bits 0.5 is
        // 16383.5 steps and has to be rounded, so one step is allowed.
        const double tolerance = c.bits == 32 ? 0 : 1.0 / 32767;
        EXPECT_NEAR(sample(0, 0), 0.5, tolerance);
        EXPECT_NEAR(sample(999, 1), -0.25, tolerance);
        // Frame 999 is the last of the sound, so silence has to begin exactly here.
        EXPECT_EQ(sample(1000, 0), 0.0);
        EXPECT_EQ(sample(1499, 1), 0.0);
    }

    // The header keeps up while the capture grows, so a run cut short still
    // leaves a readable file.
    Mixer mixer;
    platform::AudioPump pump(mixer);
    ASSERT_TRUE(pump.captureTo(dir / "running.wav"));
    pump.advanceTo(1500);
    const WavFile running = readWav(dir / "running.wav");
    // Read while the capture is still open: of the 1.5 s mixed, the header must own up to at least
    // one second at 8 bytes a frame, and it must not claim more than the file holds.
    EXPECT_GE(running.dataSize, 44100u * 8);
    EXPECT_LE(running.dataSize, running.data.size());
    pump.stopCapture();

    // captureTo() does not create folders; it reports failure.
    EXPECT_FALSE(pump.captureTo(dir / "no-such-folder" / "x.wav"));
    fs::remove_all(dir);
}

} // namespace
