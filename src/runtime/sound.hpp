// Sound: library sounds played from an offset with a volume transform, the
// playing channel's position, a completion event, and stopping every sound.
// The mixer runs in the audio device's callback and only mixes; every event
// is delivered on the game thread at the next tick.
//
// Threads. The game thread calls everything but `mix`; the audio thread calls
// only `mix`. `mix` holds the mixer's lock for one block of at most
// kBlockFrames frames, never allocates, never frees and never decodes: a
// streamed sound decodes ahead into a ring on the game thread
// (`Sound::decodeAhead`, run from `deliverEvents`), and a finished channel is
// dropped by the game thread, which also releases its memory.
//
// Completion and seamless loops. The game loops a sound by playing it again
// from its SoundComplete handler, which runs at the next tick, up to a frame
// after the audio thread saw the end. So that the restart has no gap, the
// mixer reports a channel's completion kCompletionLeadMs before its last
// sample is mixed, and every `play` issued while a SoundComplete is being
// dispatched follows on: the new channel starts at the sample right after the
// completed channel's last one (the tail of the completed channel still plays
// out, and no ramp is put on either side of the join). A follow-on issued too
// late, after the end was already mixed, starts at once. Once its completion
// has been delivered a channel is over for the game: `playing` is false,
// `positionMs` stays at the end and `stop` does nothing. The tail is silenced
// by `stopAll`, and by a stop of the follow-on while it still waits for it
// (a loop stopped just after its completion stops at once). A sound shorter
// than the lead reports its completion at its first mix.
//
// Clicks. A hard stop fades the channel out over kRampFrames; a start from an
// offset inside the sound fades in over the same (a start from the beginning
// and a follow-on do not); a changed transform glides to its new gains over
// kRampFrames. The sum of all channels is clamped to [-1, 1].
#pragma once

#include <cstddef>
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
    // Called on the audio thread: must not block, allocate or decode much.
    virtual std::size_t read(std::size_t position, float* out, std::size_t frames) = 0;
    // A fresh reader for a new channel when the sound is streamed; null (or the
    // sound itself) when the sound can be read as it is, from any position.
    virtual std::shared_ptr<Sound> openStream() = 0;

    // Streams only, all on the game thread. `startAt` places a fresh reader at
    // a frame before its first read; `decodeAhead` keeps its ring filled.
    virtual void startAt(std::size_t /*frame*/) {}
    virtual void decodeAhead() {}
    // Whether a short read at `position` is the end of the sound, rather than
    // a stream whose decoding has fallen behind.
    virtual bool endsAt(std::size_t /*position*/) const { return true; }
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
// The device must be closed before the mixer is destroyed.
class Mixer {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr std::size_t kBlockFrames = 512;
    static constexpr std::size_t kRampFrames = 220;  // 5 ms
    static constexpr double kCompletionLeadMs = 200; // completion reported this far ahead

    Mixer();
    ~Mixer();
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    std::shared_ptr<SoundChannel> play(const std::shared_ptr<Sound>& sound, double startMs = 0,
                                       SoundTransform transform = {});
    void stopAll();
    // Audio thread: mixes the next frames into `out` (interleaved stereo).
    void mix(float* out, std::size_t frames);
    // Game thread: delivers completion events of channels that ended, drops
    // finished channels and lets streams decode ahead. The player calls it
    // once per tick.
    void deliverEvents();
    // Game thread: only the decoding ahead of `deliverEvents`, for a pump
    // that mixes long stretches between ticks.
    void decodeAhead();
    // Channels not yet dropped (playing, fading out or waiting to follow on).
    std::size_t activeChannels() const;

private:
    friend class SoundChannel;
    struct Core;
    std::shared_ptr<Core> core_;
};

} // namespace rt
