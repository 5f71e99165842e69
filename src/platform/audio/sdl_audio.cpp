/*
 * Plays the mixer through an SDL audio device, or drives it by the clock when no device can be
 * had. A call of open ends in one of two states: a running device whose callback pulls frames on
 * SDL's audio thread, or a pump that update advances. The two never exist together, because open
 * begins with close, which drops both.
 */
#include "platform/audio/sdl_audio.hpp"

#include <SDL.h>

#include <string>

#include "runtime/log.hpp"

namespace platform {

namespace {

// About 23 ms a callback: short enough for prompt effects, long enough not to
// starve on a busy machine.
constexpr Uint16 kCallbackFrames = 1024;

void SDLCALL mixCallback(void* userdata, Uint8* stream, int len) {
    auto* mixer = static_cast<rt::Mixer*>(userdata);
    // SDL gives the length in bytes, and a stereo float frame takes 8, so 8192 bytes are 1024
    // frames.
    const auto frames = static_cast<std::size_t>(len) / (sizeof(float) * 2);
    mixer->mix(reinterpret_cast<float*>(stream), frames);
}

} // namespace

SdlAudio::SdlAudio(rt::Mixer& mixer)
    : mixer_(mixer) {}

SdlAudio::~SdlAudio() {
    close();
}

bool SdlAudio::open(double nowMs) {
    close();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        rt::logWarning(std::string("sound: no audio, playing silently: ") + SDL_GetError());
        pump_ = std::make_unique<AudioPump>(mixer_, nowMs);
        return false;
    }
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = rt::Mixer::kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = kCallbackFrames;
    want.callback = mixCallback;
    want.userdata = &mixer_;
    SDL_AudioSpec have{};
    // No changes allowed: SDL converts to whatever the card wants.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
        rt::logWarning(std::string("sound: no audio device, playing silently: ") + SDL_GetError());
        // Gives the subsystem back at once; with the flag left set, close would quit it a second
        // time.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        pump_ = std::make_unique<AudioPump>(mixer_, nowMs);
        return false;
    }
    // SDL opens a device paused, so no callback runs before this call.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::update(double nowMs) {
    if (pump_) pump_->advanceTo(nowMs);
}

void SdlAudio::close() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_); // waits for a running callback
        device_ = 0;
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
    pump_.reset();
}

} // namespace platform
