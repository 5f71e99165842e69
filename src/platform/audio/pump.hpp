// Drives the mixer by a clock instead of a sound card: the headless platform
// (virtual clock) and the silent fallback when no audio device opens (real
// clock). Each call mixes the frames due since the last, so channel positions
// and completions follow the clock; the mix is thrown away or captured to a
// WAV file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/audio/wav.hpp"
#include "runtime/sound.hpp"

namespace platform {

class AudioPump {
public:
    // `startMs` is the clock's time that counts as the first frame.
    explicit AudioPump(rt::Mixer& mixer, double startMs = 0);

    // Game thread: mixes every frame due up to `nowMs`.
    void advanceTo(double nowMs);
    // Captures everything mixed from now on; false when the file cannot be created.
    bool captureTo(const std::filesystem::path& file, WavFormat format = WavFormat::Float32);
    void stopCapture();
    std::uint64_t framesMixed() const { return mixed_; }

private:
    rt::Mixer& mixer_;
    double startMs_;
    std::uint64_t mixed_ = 0;
    std::vector<float> buffer_;
    WavWriter wav_;
};

} // namespace platform
