// Sound: library sounds played from an offset with a volume transform, the
// playing channel's position, a completion event, and stopping every sound.
// The mixer runs in the audio device's callback and only mixes; every event
// is delivered on the game thread at the next tick.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "events.hpp"

namespace rt {

class Mixer;

struct SoundTransform {
    double volume = 1; // may exceed 1
    double pan = 0;    // -1 left .. 1 right
};

// Decoded or streamed audio; 44.1 kHz stereo float frames.
class Sound {
public:
    virtual ~Sound() = default;
    virtual double lengthMs() const = 0;
    // Fills `out` (interleaved stereo) from frame `position`; returns frames written.
    virtual std::size_t read(std::size_t position, float* out, std::size_t frames) = 0;
    // A fresh reader for a new channel when the sound is streamed.
    virtual std::shared_ptr<Sound> openStream() = 0;
};

class SoundChannel : public EventDispatcher {
public:
    double positionMs() const;
    void setSoundTransform(const SoundTransform& t);
    SoundTransform soundTransform() const;
    void stop();
    bool playing() const;

private:
    friend class Mixer;
    struct State;
    std::shared_ptr<State> state_;
};

// Mixes every playing channel. Owned by the player; the platform's audio
// device pulls `mix` from its callback (or the headless platform by clock).
class Mixer {
public:
    static constexpr int kSampleRate = 44100;

    std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound, double startMs = 0,
                                       SoundTransform transform = {});
    void stopAll();
    // Audio thread: mixes the next frames into `out` (interleaved stereo).
    void mix(float* out, std::size_t frames);
    // Game thread: delivers completion events of channels that ended.
    void deliverEvents();

private:
    std::mutex mutex_;
    std::vector<std::shared_ptr<SoundChannel>> channels_;
};

} // namespace rt
