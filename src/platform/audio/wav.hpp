// Writes interleaved stereo frames to a WAV file, for measuring what the
// mixer puts out. The header is kept up to date as the file grows, so a run
// that ends abruptly still leaves a readable file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace platform {

enum class WavFormat {
    Float32, // the mixer's samples exactly
    Pcm16,   // for tools that read only integer samples
};

class WavWriter {
public:
    WavWriter() = default;
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // False (and logged) when the file cannot be created.
    bool open(const std::filesystem::path& file, int sampleRate, WavFormat format = WavFormat::Float32);
    bool isOpen() const { return file_ != nullptr; }
    void write(const float* frames, std::size_t count);
    // Completes the header and closes the file.
    void close();
    std::uint64_t framesWritten() const { return frames_; }

private:
    void writeHeader();

    std::FILE* file_ = nullptr;
    int sampleRate_ = 0;
    WavFormat format_ = WavFormat::Float32;
    std::uint64_t frames_ = 0;
    std::uint64_t framesAtHeader_ = 0;
};

} // namespace platform
