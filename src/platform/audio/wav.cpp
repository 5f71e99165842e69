/*
 * Stores float frames behind a 44-byte WAV header, either unchanged or as 16-bit integers. The
 * header goes in first with sizes for zero frames; write then appends samples and counts frames,
 * and writeHeader returns to the start of the file now and then, and once more on closing, to
 * store the sizes reached so far.
 */
#include "platform/audio/wav.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include "runtime/log.hpp"

namespace platform {

namespace {

constexpr std::uint16_t kFormatPcm = 1, kFormatFloat = 3;
constexpr std::uint16_t kChannels = 2;
constexpr std::uint32_t kHeaderBytes = 44;
// The header's sizes are rewritten after about this many frames.
constexpr std::uint64_t kHeaderRefreshFrames = 44100;

// Stores the low byte first, as WAV requires, and moves the caller's pointer on, so calls in a row
// fill the header in order. With put32, 44100 (0xAC44) becomes 44 AC 00 00.
void put16(unsigned char*& p, std::uint16_t v) {
    *p++ = static_cast<unsigned char>(v & 0xff);
    *p++ = static_cast<unsigned char>(v >> 8);
}
void put32(unsigned char*& p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        *p++ = static_cast<unsigned char>((v >> (8 * i)) & 0xff);
}

} // namespace

WavWriter::~WavWriter() {
    close();
}

bool WavWriter::open(const std::filesystem::path& file, int sampleRate, WavFormat format) {
    // Ends a capture still running, with its header completed, before its handle is replaced.
    close();
    file_ = std::fopen(file.string().c_str(), "wb");
    if (!file_) {
        rt::logError("sound: cannot create " + file.string());
        return false;
    }
    sampleRate_ = sampleRate;
    format_ = format;
    frames_ = framesAtHeader_ = 0;
    writeHeader();
    return true;
}

void WavWriter::write(const float* frames, std::size_t count) {
    if (!file_ || count == 0) return;
    if (format_ == WavFormat::Float32) {
        // Little-endian hosts only, which is every host the game ships on.
        std::fwrite(frames, sizeof(float) * kChannels, count, file_);
    } else {
        std::vector<std::int16_t> pcm(count * kChannels);
        for (std::size_t i = 0; i < pcm.size(); ++i) {
            // Samples beyond full scale would not fit 16 bits after scaling; 1.5 is held at 1.0
            // and stored as 32767, and -1.0 becomes -32767.
            const float v = std::clamp(frames[i], -1.0f, 1.0f);
            pcm[i] = static_cast<std::int16_t>(std::lrint(v * 32767.0f));
        }
        std::fwrite(pcm.data(), sizeof(std::int16_t), pcm.size(), file_);
    }
    frames_ += count;
    if (frames_ - framesAtHeader_ >= kHeaderRefreshFrames) {
        writeHeader();
        // writeHeader leaves the position just behind the header, where the next samples would
        // overwrite the first ones.
        std::fseek(file_, 0, SEEK_END);
    }
}

void WavWriter::close() {
    if (!file_) return;
    writeHeader();
    std::fclose(file_);
    file_ = nullptr;
}

void WavWriter::writeHeader() {
    const std::uint16_t bytesPerSample = format_ == WavFormat::Float32 ? 4 : 2;
    const std::uint16_t blockAlign = kChannels * bytesPerSample;
    // A WAV file holds at most 4 GiB; a longer capture keeps the largest size.
    const std::uint64_t data = std::min<std::uint64_t>(frames_ * blockAlign, 0xffffffffu - kHeaderBytes);
    std::array<unsigned char, kHeaderBytes> header{};
    unsigned char* p = header.data();
    std::memcpy(p, "RIFF", 4);
    p += 4;
    // The RIFF size leaves out its own tag and size field, 8 bytes: 44100 float frames are 352800
    // data bytes, so 352836 is stored. The cap on the data keeps this sum within 32 bits.
    put32(p, static_cast<std::uint32_t>(data + kHeaderBytes - 8));
    std::memcpy(p, "WAVEfmt ", 8);
    p += 8;
    put32(p, 16);
    put16(p, format_ == WavFormat::Float32 ? kFormatFloat : kFormatPcm);
    put16(p, kChannels);
    put32(p, static_cast<std::uint32_t>(sampleRate_));
    put32(p, static_cast<std::uint32_t>(sampleRate_) * blockAlign);
    put16(p, blockAlign);
    put16(p, static_cast<std::uint16_t>(bytesPerSample * 8));
    std::memcpy(p, "data", 4);
    p += 4;
    put32(p, static_cast<std::uint32_t>(data));
    std::fseek(file_, 0, SEEK_SET);
    std::fwrite(header.data(), 1, header.size(), file_);
    std::fflush(file_);
    framesAtHeader_ = frames_;
}

} // namespace platform
