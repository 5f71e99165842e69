#include "platform/audio/vorbis.hpp"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "runtime/log.hpp"

namespace platform {

namespace {

constexpr long kRate = rt::Mixer::kSampleRate;
constexpr int kReadFrames = 4096; // per ov_read_float call
// Ring of a streamed channel: about three seconds, so that the game thread may
// stall that long before the music drops out.
constexpr std::size_t kRingFrames = std::size_t{1} << 17;
// At most this much is decoded per call of decodeAhead (a quarter second), so
// that starting a piece of music, or topping its ring up, costs a tick little.
constexpr std::size_t kDecodeBudgetFrames = kRate / 4;
// Capacity reserved up front for a whole decode; a damaged header that claims
// more cannot make us reserve a huge block.
constexpr std::size_t kMaxReserveFrames = static_cast<std::size_t>(kRate) * 120;

double framesToMs(std::size_t frames) {
    return static_cast<double>(frames) * 1000.0 / kRate;
}

// An open decoder, closed with its owner.
class VorbisFile {
public:
    VorbisFile() = default;
    ~VorbisFile() {
        if (open_) ov_clear(&vf_);
    }
    VorbisFile(const VorbisFile&) = delete;
    VorbisFile& operator=(const VorbisFile&) = delete;

    // Opens and checks the format; a logged reason when that fails.
    bool open(const std::filesystem::path& file) {
        const std::string name = file.string();
        if (ov_fopen(name.c_str(), &vf_) != 0) {
            rt::logError("sound: cannot open " + name + " as Ogg Vorbis");
            return false;
        }
        open_ = true;
        const vorbis_info* info = ov_info(&vf_, -1);
        if (!info || info->rate != kRate || info->channels < 1 || info->channels > 2) {
            rt::logError("sound: " + name + " is not 44.1 kHz mono or stereo");
            return false;
        }
        return true;
    }

    // Total frames by the file's own granule positions; 0 when unknown.
    std::size_t totalFrames() {
        const ogg_int64_t total = ov_pcm_total(&vf_, -1);
        return total > 0 ? static_cast<std::size_t>(total) : 0;
    }

    bool seek(std::size_t frame) { return ov_pcm_seek(&vf_, static_cast<ogg_int64_t>(frame)) == 0; }

    // Decodes up to `frames` frames as interleaved stereo into `out`. Returns
    // the frames written; 0 at the end or after a fatal error. A gap in the
    // data (a lost page) is skipped.
    std::size_t decode(float* out, std::size_t frames) {
        while (true) {
            float** pcm = nullptr;
            int link = 0;
            const long n = ov_read_float(&vf_, &pcm,
                                         static_cast<int>(std::min<std::size_t>(frames, kReadFrames)), &link);
            if (n == OV_HOLE) continue;
            if (n <= 0) {
                if (n < 0) rt::logWarning("sound: damaged Vorbis data; the rest is dropped");
                return 0;
            }
            const vorbis_info* info = ov_info(&vf_, link);
            const bool mono = !info || info->channels < 2;
            const auto count = static_cast<std::size_t>(n);
            for (std::size_t i = 0; i < count; ++i) {
                out[i * 2] = pcm[0][i];
                out[i * 2 + 1] = mono ? pcm[0][i] : pcm[1][i];
            }
            return count;
        }
    }

private:
    OggVorbis_File vf_{};
    bool open_ = false;
};

// An effect, decoded whole. Read from any position by any number of channels.
class DecodedSound final : public rt::Sound {
public:
    explicit DecodedSound(std::vector<float> samples)
        : samples_(std::move(samples)) {}

    double lengthMs() const override { return framesToMs(frames()); }
    std::size_t read(std::size_t position, float* out, std::size_t frames) override {
        if (position >= this->frames()) return 0;
        const std::size_t n = std::min(frames, this->frames() - position);
        std::copy_n(samples_.begin() + static_cast<std::ptrdiff_t>(position * 2), n * 2, out);
        return n;
    }
    std::shared_ptr<rt::Sound> openStream() override { return nullptr; }

private:
    std::size_t frames() const { return samples_.size() / 2; }
    std::vector<float> samples_;
};

// One channel's reader of a streamed file. The game thread decodes into the
// ring (`startAt`, `decodeAhead`); the audio thread drains it (`read`). One
// writer and one reader, so the ring needs no lock.
class StreamReader final : public rt::Sound {
public:
    StreamReader(const std::filesystem::path& file, std::size_t totalFrames)
        : totalFrames_(totalFrames)
        , ring_(kRingFrames * 2) {
        ok_ = file_.open(file);
        if (!ok_) eof_.store(true, std::memory_order_release);
    }

    double lengthMs() const override { return framesToMs(totalFrames_); }

    std::size_t read(std::size_t /*position*/, float* out, std::size_t frames) override {
        const std::uint64_t written = written_.load(std::memory_order_acquire);
        const std::uint64_t taken = taken_.load(std::memory_order_relaxed);
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(written - taken, frames));
        copyRing(taken, out, n, false);
        taken_.store(taken + n, std::memory_order_release);
        return n;
    }

    std::shared_ptr<rt::Sound> openStream() override { return nullptr; }

    void startAt(std::size_t frame) override {
        if (!ok_ || frame == 0 || written_.load(std::memory_order_relaxed) > 0) return;
        if (!file_.seek(frame)) finish(); // beyond the end, or not seekable
    }

    void decodeAhead() override {
        if (eof_.load(std::memory_order_relaxed)) return;
        std::size_t budget = kDecodeBudgetFrames;
        float chunk[kReadFrames * 2];
        while (budget > 0) {
            const std::uint64_t written = written_.load(std::memory_order_relaxed);
            const std::uint64_t room = kRingFrames - (written - taken_.load(std::memory_order_acquire));
            const auto want = static_cast<std::size_t>(std::min<std::uint64_t>({room, budget, kReadFrames}));
            if (want == 0) return;
            const std::size_t n = file_.decode(chunk, want);
            if (n == 0) {
                finish();
                return;
            }
            copyRing(written, chunk, n, true);
            written_.store(written + n, std::memory_order_release);
            budget -= std::min(budget, n);
        }
    }

    bool endsAt(std::size_t /*position*/) const override {
        return eof_.load(std::memory_order_acquire) &&
               written_.load(std::memory_order_acquire) == taken_.load(std::memory_order_relaxed);
    }

private:
    void finish() { eof_.store(true, std::memory_order_release); }

    // Copies n frames between `data` and the ring at the frame count `at`.
    void copyRing(std::uint64_t at, float* data, std::size_t n, bool intoRing) {
        std::size_t done = 0;
        while (done < n) {
            const auto slot = static_cast<std::size_t>((at + done) % kRingFrames);
            const std::size_t run = std::min(n - done, kRingFrames - slot);
            float* ring = ring_.data() + slot * 2;
            if (intoRing)
                std::copy_n(data + done * 2, run * 2, ring);
            else
                std::copy_n(ring, run * 2, data + done * 2);
            done += run;
        }
    }

    VorbisFile file_;
    bool ok_ = false;
    std::size_t totalFrames_;
    std::vector<float> ring_;
    std::atomic<std::uint64_t> written_{0}; // frames put in, by the game thread
    std::atomic<std::uint64_t> taken_{0};   // frames taken out, by the audio thread
    std::atomic<bool> eof_{false};
};

// A streamed piece of music: only its name and length; every channel opens
// the file again with a reader of its own.
class StreamedSound final : public rt::Sound {
public:
    StreamedSound(std::filesystem::path file, std::size_t totalFrames)
        : file_(std::move(file))
        , totalFrames_(totalFrames) {}

    double lengthMs() const override { return framesToMs(totalFrames_); }
    std::size_t read(std::size_t, float*, std::size_t) override { return 0; } // read through openStream
    std::shared_ptr<rt::Sound> openStream() override {
        return std::make_shared<StreamReader>(file_, totalFrames_);
    }

private:
    std::filesystem::path file_;
    std::size_t totalFrames_;
};

std::shared_ptr<rt::Sound> decodeWhole(VorbisFile& file) {
    std::vector<float> samples;
    samples.reserve(std::min(file.totalFrames(), kMaxReserveFrames) * 2);
    std::vector<float> chunk(kReadFrames * 2);
    while (const std::size_t n = file.decode(chunk.data(), kReadFrames))
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n * 2));
    samples.shrink_to_fit();
    return std::make_shared<DecodedSound>(std::move(samples));
}

} // namespace

std::shared_ptr<rt::Sound> openVorbis(const std::filesystem::path& file, bool stream) {
    VorbisFile vorbis;
    if (!vorbis.open(file)) return nullptr;
    if (!stream) return decodeWhole(vorbis);
    return std::make_shared<StreamedSound>(file, vorbis.totalFrames());
}

} // namespace platform
