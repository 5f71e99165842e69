// Reading and writing the WAV files that pass between the sound tools, sox and
// the encoder: 44.1 kHz stereo, float samples in memory.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace snd {

constexpr int kRate = 44100;

// Interleaved stereo frames.
struct Stereo {
    std::vector<float> left;
    std::vector<float> right;

    std::size_t frames() const { return left.size(); }
    void resize(std::size_t n) {
        left.resize(n, 0.0f);
        right.resize(n, 0.0f);
    }
};

// Reads 16-bit PCM or 32-bit float WAV, mono or stereo (mono is copied to
// both sides). Throws std::runtime_error with the file name on bad input.
Stereo readWav(const std::filesystem::path& file);

// Writes 32-bit float WAV (for further processing) or 16-bit PCM with
// triangular dither (for the encoder).
void writeWavFloat(const std::filesystem::path& file, const Stereo& s);
void writeWav16(const std::filesystem::path& file, const Stereo& s, unsigned seed = 1);

} // namespace snd
