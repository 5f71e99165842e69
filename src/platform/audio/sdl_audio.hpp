// The sound card: a 44.1 kHz stereo float SDL audio device whose callback
// only mixes. When no device can be opened the game runs silently, and the
// mixer is driven by the clock instead, so that channel positions and
// completion events still happen.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/audio/pump.hpp"
#include "runtime/sound.hpp"

namespace platform {

class SdlAudio {
public:
    explicit SdlAudio(rt::Mixer& mixer);
    ~SdlAudio(); // closes the device before the mixer may go
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the default device and starts it; `nowMs` is the clock's time,
    // from which the silent fallback counts. False when it ran silent instead.
    bool open(double nowMs);
    bool silent() const { return !device_; }
    // Game thread, once per tick: advances the mixer by the clock while silent.
    void update(double nowMs);
    void close();

private:
    rt::Mixer& mixer_;
    std::uint32_t device_ = 0;
    bool subsystem_ = false;
    std::unique_ptr<AudioPump> pump_;
};

} // namespace platform
