#include "sound.hpp"

#include <algorithm>
#include <cmath>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

namespace rt {

namespace {

constexpr double kFramesPerMs = Mixer::kSampleRate / 1000.0;

std::size_t msToFrames(double ms) {
    constexpr double kMaxMs = 1e12; // far beyond any sound; keeps the rounding defined
    if (!(ms > 0)) return 0;        // also NaN
    return static_cast<std::size_t>(std::llround(std::min(ms, kMaxMs) * kFramesPerMs));
}

double framesToMs(std::size_t frames) {
    return static_cast<double>(frames) / kFramesPerMs;
}

struct Gains {
    float left = 1, right = 1;
};

// Balance rather than constant power: the centre plays both sides at the
// full volume and a pan only takes away from the far side.
Gains gainsOf(const SoundTransform& t) {
    const double volume = t.volume > 0 ? t.volume : 0; // also NaN
    const double pan = std::isnan(t.pan) ? 0 : std::clamp(t.pan, -1.0, 1.0);
    return {static_cast<float>(volume * (pan > 0 ? 1 - pan : 1)),
            static_cast<float>(volume * (pan < 0 ? 1 + pan : 1))};
}

// Flushes denormals to zero while mixing: a decaying tail multiplied by a
// ramp would otherwise slow the callback down many times over.
class DenormalGuard {
public:
#if defined(__SSE__)
    static constexpr unsigned kFlushToZero = 0x8000, kDenormalsAreZero = 0x0040;
    DenormalGuard()
        : saved_(_mm_getcsr()) {
        _mm_setcsr(saved_ | kFlushToZero | kDenormalsAreZero);
    }
    ~DenormalGuard() {
        _mm_setcsr(saved_);
    }

private:
    unsigned saved_;
#endif
};

} // namespace

enum class Phase {
    Waiting,  // follows on from a channel that has not ended yet
    Playing,  //
    Stopping, // fading out after a stop
    Finished, // silent for good; dropped at the next tick
};

// One channel's playback. Guarded by the mixer's lock, except `reader`,
// `stream` and `predecessor`, which only the game thread changes.
struct SoundChannel::State {
    std::shared_ptr<Mixer::Core> core;
    std::shared_ptr<Sound> reader;
    bool stream = false;

    Phase phase = Phase::Playing;
    std::size_t startFrame = 0;
    std::size_t position = 0; // next frame of the sound to read
    std::size_t endFrame = 0; // by the sound's length; 0 when unknown

    SoundTransform transform;
    Gains gain, target, step;
    std::size_t glideLeft = 0;  // frames until the gains reach `target`
    std::size_t fadeInLeft = 0; // frames of the fade-in at an offset start
    std::size_t stopLeft = 0;   // frames of the fade-out after a stop
    std::size_t stopPosition = 0;

    // A follow-on waits for this channel's end, then starts at the next sample.
    std::shared_ptr<State> predecessor;
    std::uint64_t endBlock = 0; // the block in which the end was mixed
    std::size_t endOffset = 0;  // frames into that block

    bool completeDue = false;       // set by the audio thread, ahead of the end
    bool completeDelivered = false; // the game has seen SoundComplete
    bool cancelled = false;         // stopped before completion: no event
};

struct Mixer::Core {
    mutable std::mutex mutex;
    std::vector<std::shared_ptr<SoundChannel>> channels; // changed only by the game thread
    std::vector<float> scratch = std::vector<float>(kBlockFrames * 2);
    std::uint64_t block = 0;
    std::size_t leadFrames = msToFrames(kCompletionLeadMs);

    // Game thread only.
    std::shared_ptr<SoundChannel::State> dispatching; // whose SoundComplete runs now
    std::vector<std::shared_ptr<SoundChannel>> due, dropped;
    std::vector<std::shared_ptr<SoundChannel::State>> unlinked;

    void mixBlock(float* out, std::size_t frames);
    void render(SoundChannel::State& s, float* out, std::size_t frames, std::size_t offset);
    static void fadeOut(SoundChannel::State& s);
};

void Mixer::Core::fadeOut(SoundChannel::State& s) {
    if (s.phase != Phase::Playing) return;
    s.phase = Phase::Stopping;
    s.stopLeft = kRampFrames;
}

// ---- SoundChannel ----

double SoundChannel::positionMs() const {
    if (!state_) return 0;
    std::lock_guard lock(state_->core->mutex);
    const State& s = *state_;
    if (s.cancelled) return framesToMs(s.stopPosition);
    if (s.completeDelivered) return framesToMs(std::max(s.position, s.endFrame));
    if (s.phase == Phase::Waiting) return framesToMs(s.startFrame);
    return framesToMs(s.position);
}

void SoundChannel::setSoundTransform(const SoundTransform& t) {
    if (!state_) return;
    std::lock_guard lock(state_->core->mutex);
    State& s = *state_;
    s.transform = t;
    s.target = gainsOf(t);
    if (s.phase == Phase::Waiting) {
        s.gain = s.target;
        s.glideLeft = 0;
        return;
    }
    const auto n = static_cast<float>(Mixer::kRampFrames);
    s.step = {(s.target.left - s.gain.left) / n, (s.target.right - s.gain.right) / n};
    s.glideLeft = Mixer::kRampFrames;
}

SoundTransform SoundChannel::soundTransform() const {
    if (!state_) return {};
    std::lock_guard lock(state_->core->mutex);
    return state_->transform;
}

void SoundChannel::stop() {
    if (!state_) return;
    std::lock_guard lock(state_->core->mutex);
    State& s = *state_;
    if (s.cancelled || s.completeDelivered) return;
    s.cancelled = true;
    s.stopPosition = s.phase == Phase::Waiting ? s.startFrame : s.position;
    if (s.phase == Phase::Waiting) {
        s.phase = Phase::Finished;
        // Stopping a loop between its completion and its restart: the tail it
        // waits for is the sound the game means to stop.
        if (s.predecessor) Mixer::Core::fadeOut(*s.predecessor);
    } else {
        Mixer::Core::fadeOut(s);
    }
}

bool SoundChannel::playing() const {
    if (!state_) return false;
    std::lock_guard lock(state_->core->mutex);
    return !state_->cancelled && !state_->completeDelivered;
}

// ---- Mixer ----

Mixer::Mixer()
    : core_(std::make_shared<Core>()) {}

Mixer::~Mixer() {
    std::vector<std::shared_ptr<SoundChannel>> channels;
    {
        std::lock_guard lock(core_->mutex);
        channels.swap(core_->channels);
    }
}

std::shared_ptr<SoundChannel> Mixer::play(const std::shared_ptr<Sound>& sound, double startMs,
                                          SoundTransform transform) {
    auto channel = std::make_shared<SoundChannel>();
    auto state = std::make_shared<SoundChannel::State>();
    channel->state_ = state;
    state->core = core_;
    state->transform = transform;
    state->gain = state->target = gainsOf(transform);
    if (!sound) {
        // Nothing to play: a channel that is over at once, and says so.
        state->phase = Phase::Finished;
        state->cancelled = true;
        return channel;
    }

    auto reader = sound->openStream();
    state->stream = reader && reader != sound;
    state->reader = reader ? std::move(reader) : sound;
    state->startFrame = state->position = msToFrames(startMs);
    state->endFrame = msToFrames(sound->lengthMs());
    if (state->stream) {
        state->reader->startAt(state->startFrame);
        state->reader->decodeAhead();
    }

    const auto& previous = core_->dispatching;
    std::lock_guard lock(core_->mutex);
    if (previous && previous->phase != Phase::Finished) {
        state->phase = Phase::Waiting;
        state->predecessor = previous;
    } else if (state->startFrame > 0) {
        state->fadeInLeft = kRampFrames; // joins the waveform mid-way
    }
    core_->channels.push_back(channel);
    return channel;
}

void Mixer::stopAll() {
    std::lock_guard lock(core_->mutex);
    for (auto& channel : core_->channels) {
        SoundChannel::State& s = *channel->state_;
        if (!s.completeDelivered && !s.cancelled) {
            s.cancelled = true;
            s.stopPosition = s.phase == Phase::Waiting ? s.startFrame : s.position;
        }
        if (s.phase == Phase::Waiting)
            s.phase = Phase::Finished;
        else
            Core::fadeOut(s);
    }
}

void Mixer::mix(float* out, std::size_t frames) {
    DenormalGuard guard;
    while (frames > 0) {
        const std::size_t n = std::min(frames, kBlockFrames);
        {
            std::lock_guard lock(core_->mutex);
            core_->mixBlock(out, n);
        }
        out += n * 2;
        frames -= n;
    }
}

void Mixer::Core::mixBlock(float* out, std::size_t frames) {
    std::fill(out, out + frames * 2, 0.0f);
    ++block;
    for (auto& channel : channels) {
        SoundChannel::State& s = *channel->state_;
        std::size_t offset = 0;
        if (s.phase == Phase::Finished) continue;
        if (s.phase == Phase::Waiting) {
            const SoundChannel::State& before = *s.predecessor;
            if (before.phase != Phase::Finished) continue;
            // Ended in this block (mixed just before, being older): start at
            // the very next sample. Ended earlier: the follow-on came late.
            offset = before.endBlock == block ? before.endOffset : 0;
            s.phase = Phase::Playing;
        }
        render(s, out + offset * 2, frames - offset, offset);
        if (s.phase == Phase::Playing && s.endFrame > 0 && s.position + leadFrames >= s.endFrame)
            s.completeDue = true;
    }
    for (std::size_t i = 0; i < frames * 2; ++i) {
        float v = out[i];
        if (std::isnan(v)) v = 0;
        out[i] = std::clamp(v, -1.0f, 1.0f);
    }
}

void Mixer::Core::render(SoundChannel::State& s, float* out, std::size_t frames, std::size_t offset) {
    const bool stopping = s.phase == Phase::Stopping;
    if (stopping) frames = std::min(frames, s.stopLeft);
    const std::size_t got = frames > 0 ? s.reader->read(s.position, scratch.data(), frames) : 0;
    const auto ramp = static_cast<float>(kRampFrames);
    for (std::size_t i = 0; i < got; ++i) {
        float envelope = 1;
        if (s.fadeInLeft > 0) envelope = 1 - static_cast<float>(s.fadeInLeft--) / ramp;
        if (stopping) envelope *= static_cast<float>(s.stopLeft - i) / ramp;
        if (s.glideLeft > 0) {
            s.gain.left += s.step.left;
            s.gain.right += s.step.right;
            if (--s.glideLeft == 0) s.gain = s.target;
        }
        out[i * 2] += scratch[i * 2] * s.gain.left * envelope;
        out[i * 2 + 1] += scratch[i * 2 + 1] * s.gain.right * envelope;
    }
    s.position += got;

    const bool ended = got < frames && s.reader->endsAt(s.position);
    if (stopping) {
        s.stopLeft = ended ? 0 : s.stopLeft - frames;
        if (s.stopLeft == 0) s.phase = Phase::Finished;
    } else if (ended) {
        s.phase = Phase::Finished;
        s.endBlock = block;
        s.endOffset = offset + got;
        if (!s.cancelled) s.completeDue = true;
    }
    // Otherwise a short read is a stream that fell behind: silence, and the
    // sound goes on from where it was once its decoding catches up.
}

void Mixer::decodeAhead() {
    // Only this thread changes the list, so it may walk it without the lock;
    // the rings between decoder and mixer need none.
    for (auto& channel : core_->channels) {
        const auto& s = *channel->state_;
        if (s.stream) s.reader->decodeAhead();
    }
}

void Mixer::deliverEvents() {
    decodeAhead();
    Core& c = *core_;
    {
        std::lock_guard lock(c.mutex);
        for (auto& channel : c.channels) {
            auto& s = *channel->state_;
            if (s.completeDue && !s.completeDelivered && !s.cancelled) {
                s.completeDelivered = true;
                c.due.push_back(channel);
            }
            if (s.phase != Phase::Waiting && s.predecessor) c.unlinked.push_back(std::move(s.predecessor));
        }
        // Dropped under the lock, released after it (a release may free a
        // whole decoded sound).
        auto finished = std::stable_partition(c.channels.begin(), c.channels.end(), [](const auto& ch) {
            return ch->state_->phase != Phase::Finished;
        });
        c.dropped.assign(std::make_move_iterator(finished), std::make_move_iterator(c.channels.end()));
        c.channels.erase(finished, c.channels.end());
    }
    c.dropped.clear();
    c.unlinked.clear();

    auto due = std::move(c.due);
    c.due.clear();
    for (auto& channel : due) {
        c.dispatching = channel->state_;
        Event event(EventType::SoundComplete);
        channel->dispatchHere(event);
        c.dispatching.reset();
    }
}

std::size_t Mixer::activeChannels() const {
    std::lock_guard lock(core_->mutex);
    return core_->channels.size();
}

} // namespace rt
