/*
 * Converts between WAV files and stereo float buffers. Reading loads the whole file, walks its
 * chunks to pick up the format, and returns at the first data chunk. Writing builds the complete
 * file in a string, header first, and hands it over in one go. Numbers are taken apart and put
 * together byte by byte, low byte first, so the result does not depend on the machine's byte
 * order.
 */
#include "wav.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <random>
#include <stdexcept>

namespace snd {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) {
    return std::uint16_t(p[0] | p[1] << 8);
}

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out.push_back(char((v >> (8 * i)) & 0xFF));
}
void put16(std::string& out, std::uint16_t v) {
    out.push_back(char(v & 0xFF));
    out.push_back(char(v >> 8));
}

// Float files carry the two-byte extension size that readers expect of
// formats other than PCM.
std::string header(std::uint16_t format, std::uint16_t bits, std::size_t frames) {
    const std::uint32_t blockAlign = 2 * bits / 8;
    const auto dataBytes = std::uint32_t(frames * blockAlign);
    const std::uint32_t fmtBytes = format == kFormatPcm ? 16 : 18;
    std::string h = "RIFF";
    // The RIFF size leaves out its own 8 bytes: 4 for WAVE, 8 for each of two chunk headers, then
    // the contents. 100 frames of 16-bit stereo give 20 + 16 + 400 = 436.
    put32(h, 20 + fmtBytes + dataBytes);
    h += "WAVEfmt ";
    put32(h, fmtBytes);
    put16(h, format);
    put16(h, 2);
    put32(h, kRate);
    put32(h, kRate * blockAlign);
    put16(h, std::uint16_t(blockAlign));
    put16(h, bits);
    if (fmtBytes == 18) put16(h, 0);
    h += "data";
    put32(h, dataBytes);
    return h;
}

void writeAll(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    // Also catches a file that could not be opened, as writing to a failed stream leaves it
    // failed.
    if (!out) throw std::runtime_error(file.string() + ": cannot write");
}

} // namespace

Stereo readWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error(file.string() + ": cannot open");
    std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto bad = [&](const char* what) { return std::runtime_error(file.string() + ": " + what); };
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        throw bad("not a WAV file");

    std::uint16_t format = 0, channels = 0, bits = 0;
    std::size_t pos = 12;
    while (pos + 8 <= b.size()) {
        const std::uint32_t size = le32(&b[pos + 4]);
        const std::size_t body = pos + 8;
        // Only a data chunk may claim more bytes than the file holds; it is cut to what is there
        // further down.
        if (body + size > b.size() && std::memcmp(&b[pos], "data", 4) != 0) throw bad("truncated chunk");
        if (std::memcmp(&b[pos], "fmt ", 4) == 0) {
            if (size < 16) throw bad("short format chunk");
            format = le16(&b[body]);
            channels = le16(&b[body + 2]);
            bits = le16(&b[body + 14]);
            // The extensible format keeps the real format code in the first two bytes of its
            // sub-format field, 24 bytes into the chunk.
            if (format == kFormatExtensible && size >= 26) format = le16(&b[body + 24]);
            if (le32(&b[body + 4]) != kRate) throw bad("sample rate is not 44100");
        } else if (std::memcmp(&b[pos], "data", 4) == 0) {
            // channels is still 0 if no format chunk came first, so such a file is turned away
            // here too.
            if (channels < 1 || channels > 2) throw bad("only mono and stereo are read");
            const bool pcm16 = format == kFormatPcm && bits == 16;
            const bool f32 = format == kFormatFloat && bits == 32;
            if (!pcm16 && !f32) throw bad("only 16-bit PCM and 32-bit float are read");
            const std::size_t bytes = std::min<std::size_t>(size, b.size() - body);
            const std::size_t frameBytes = std::size_t(channels) * bits / 8;
            // Rounds down, so an incomplete frame at the end is dropped.
            const std::size_t n = bytes / frameBytes;
            Stereo s;
            s.resize(n);
            for (std::size_t i = 0; i < n; ++i) {
                for (std::size_t c = 0; c < channels; ++c) {
                    const unsigned char* p = &b[body + i * frameBytes + c * bits / 8];
                    float v;
                    if (pcm16) {
                        // The cast to a signed type restores negative samples. Dividing by 32768
                        // maps them to -1 up to just under 1.
                        v = float(std::int16_t(le16(p))) / 32768.0f;
                    } else {
                        const std::uint32_t u = le32(p);
                        std::memcpy(&v, &u, 4);
                    }
                    (c == 0 ? s.left : s.right)[i] = v;
                }
                if (channels == 1) s.right[i] = s.left[i];
            }
            return s;
        }
        // Chunks start on even offsets, so an odd size is followed by a pad byte: 7 bytes of
        // content at 44 put the next chunk at 52.
        pos = body + size + (size & 1);
    }
    throw bad("no data chunk");
}

void writeWavFloat(const std::filesystem::path& file, const Stereo& s) {
    std::string bytes = header(kFormatFloat, 32, s.frames());
    bytes.reserve(bytes.size() + s.frames() * 8);
    for (std::size_t i = 0; i < s.frames(); ++i) {
        // Samples go out bit for bit, so peaks above 1 survive for later processing.
        for (float v : {s.left[i], s.right[i]}) {
            std::uint32_t u;
            std::memcpy(&u, &v, 4);
            put32(bytes, u);
        }
    }
    writeAll(file, bytes);
}

void writeWav16(const std::filesystem::path& file, const Stereo& s, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> u(-0.5f, 0.5f);
    std::string bytes = header(kFormatPcm, 16, s.frames());
    bytes.reserve(bytes.size() + s.frames() * 4);
    for (std::size_t i = 0; i < s.frames(); ++i) {
        for (float v : {s.left[i], s.right[i]}) {
            // Two uniform draws of half a step each add up to triangular noise within one step
            // either way. The fixed seed makes repeated writes identical.
            const float scaled = v * 32767.0f + u(rng) + u(rng);
            // Clamping comes after the dither, which could push a full-scale sample out of range
            // and make the 16-bit cast wrap round.
            const long q = std::lround(std::clamp(scaled, -32768.0f, 32767.0f));
            put16(bytes, std::uint16_t(std::int16_t(q)));
        }
    }
    writeAll(file, bytes);
}

} // namespace snd
