#include "platform/audio/pump.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Mixed per step; streams decode ahead between steps, and a step is shorter
// than what one decodeAhead adds, so a pump never outruns its streams.
constexpr std::size_t kStepFrames = 2048;
} // namespace

AudioPump::AudioPump(rt::Mixer& mixer, double startMs)
    : mixer_(mixer)
    , startMs_(startMs)
    , buffer_(kStepFrames * 2) {}

void AudioPump::advanceTo(double nowMs) {
    const double elapsed = nowMs - startMs_;
    if (!(elapsed > 0)) return;
    // The small allowance keeps a time that is a whole frame count, give or
    // take rounding, on that count.
    const auto due = static_cast<std::uint64_t>(std::floor(elapsed * rt::Mixer::kSampleRate / 1000.0 + 1e-6));
    while (mixed_ < due) {
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(due - mixed_, kStepFrames));
        mixer_.decodeAhead();
        mixer_.mix(buffer_.data(), n);
        wav_.write(buffer_.data(), n);
        mixed_ += n;
    }
}

bool AudioPump::captureTo(const std::filesystem::path& file, WavFormat format) {
    return wav_.open(file, rt::Mixer::kSampleRate, format);
}

void AudioPump::stopCapture() {
    wav_.close();
}

} // namespace platform
