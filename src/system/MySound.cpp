/*
 * Plays one sound through the manager's mixer and works out the level its channel gets. _play
 * loads the asset, picks the starting level from the envelope, a fade or the plain volume, and
 * opens a channel whose completion event leads back to _play for the next loop. sound_loop then
 * moves fades and envelopes on as playback enters a new slot. tranVol_ holds the wanted level and
 * soundTran turns it into 0 while muted, so a mute does not disturb it. Pausing is a _stop that
 * keeps the position and the fade for _rePlay.
 */
#include "system/MySound.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "system/MySoundManager.hpp"

namespace tovemarsh {

namespace {

// Rounds up: 0 ms is slot 0, 1 to 100 ms slot 1, 250 ms slot 3.
int slotOf(double ms) {
    return static_cast<int>(std::ceil(ms / MySound::kSlotMs));
}

// Steps of a fade of msec: one per new slot of playback.
int stepsOf(double msec) {
    // Rounds down: 1000 ms gives 10 steps, 250 ms gives 2, and less than 100 ms gives 0, which
    // ends the fade at its first step.
    return msec > 0 ? static_cast<int>(msec / MySound::kSlotMs) : 0;
}

} // namespace

MySound::MySound(MySoundManager& manager, SoundClass soundClass, double startTime, int loops, double volume,
                 bool /*flag*/, std::string name)
    : manager_(manager)
    , class_(std::move(soundClass))
    , startTime_(startTime)
    , loops_(std::max(loops, 1))
    , defVol_(volume)
    , currentVol_(volume)
    , name_(std::move(name)) {}

MySound::~MySound() {
    completion_.reset();
    if (channel_) channel_->stop();
}

double MySound::nowMs() const {
    return manager_.clockMs();
}

rt::SoundTransform MySound::soundTran() const {
    rt::SoundTransform t;
    t.volume = muted_ ? 0 : tranVol_;
    return t;
}

void MySound::load() {
    // Creates the asset only when it is missing. The length is in whole slots after the start
    // time: 5000 ms with a start at 250 gives 47, and the table gets 48 entries, slots 0 to 47.
    if (!sound_) {
        sound_ = class_.create ? class_.create() : nullptr;
        const double ms = sound_ ? sound_->lengthMs() : 0;
        soundLen_ = std::max(0, static_cast<int>((ms - startTime_) / kSlotMs));
    }
    const auto slots = static_cast<std::size_t>(soundLen_) + 1;
    if (!envelope_)
        slotVols_.assign(slots, -1);
    else if (slotVols_.size() != slots)
        slotVols_.resize(slots, -1); // the asset was forgotten meanwhile
}

void MySound::apply(double level) {
    tranVol_ = level;
    if (channel_) channel_->setSoundTransform(soundTran());
}

double MySound::slotVolume(int slot) const {
    if (slot < 0 || static_cast<std::size_t>(slot) >= slotVols_.size()) return -1;
    return slotVols_[static_cast<std::size_t>(slot)];
}

// ---- Playback ----

void MySound::_play(double msec) {
    rt::Mixer* mixer = manager_.mixer();
    load();
    if (!sound_ || !mixer) return; // the asset cannot be opened: nothing to play
    // Dropped before the old channel stops, so that replacing a channel is not counted as a
    // finished loop.
    completion_.reset();
    if (channel_) {
        channel_->stop();
        channel_.reset();
    }
    if (paused_ && !resuming_) {
        // A fresh start of a sound whose pause was never resumed drops what
        // the pause kept: it starts from the beginning at its own level.
        paused_ = false;
        fadeDir_ = FADE_NONE;
    }

    double level = 0;
    if (!volumeOff_) {
        if (!resuming_) currentPos_ = 0;
        // An envelope takes precedence over a fade-in, and msec is then ignored.
        if (envelope_) {
            level = slotVolume(currentPos_) * masterVol_;
        } else if (msec > 0) {
            fadeDir_ = FADE_IN;
            fadeCount_ = 0;
            fadeVol_ = currentVol_;
            fadeLen_ = stepsOf(msec);
            buildFadeTable();
            level = 0;
        } else if (fadeDir_ != FADE_NONE) {
            // A loop restart or a resume in the middle of a fade goes on from the step it had
            // reached.
            level = fadeEntry(fadeCount_);
        } else {
            level = currentVol_;
        }
    }
    tranVol_ = level;

    // Only a resume starts at the kept position; loops and fresh starts begin at startTime_. The
    // level is set beforehand because soundTran reads it for the new channel.
    const double from = resuming_ && resumePos_ >= 0 ? resumePos_ : startTime_;
    channel_ = mixer->play(sound_, from, soundTran());
    completion_ = channel_->on(rt::EventType::SoundComplete, [this](rt::Event&) { onComplete(); });
    playing_ = true;
    resuming_ = false;
    lastPlayTime_ = nowMs();
}

void MySound::onComplete() {
    // With three loops, the first two completions start the sound again and the third ends it.
    ++loopCount_;
    if (loopCount_ >= loops_) {
        // The last loop: the channel is over, the asset stays loaded.
        completion_.reset();
        channel_.reset();
        playing_ = false;
        return;
    }
    // Issued from the completion handler, so the mixer joins it to the
    // sample right after the play that ends.
    _play(0);
}

void MySound::_stop() {
    playing_ = false;
    paused_ = false;
    loopCount_ = 0;
    fadeDir_ = FADE_NONE;
    completion_.reset();
    if (channel_) {
        // Read before the channel is released. The fade's count and table also survive, and
        // _chudan relies on this.
        resumePos_ = static_cast<int>(channel_->positionMs());
        channel_->stop();
        channel_.reset();
    }
    sound_.reset();
    if (fadeDone_) {
        // Moved out before the call, so a callback that stops the sound again cannot run twice.
        // Any stop during a fade-out completes it, not just its last step.
        auto done = std::move(fadeDone_);
        fadeDone_ = nullptr;
        done();
    }
}

void MySound::_stop_fade(double msec, std::function<void()> callback) {
    if (!channel_) {
        _stop();
        return;
    }
    fadeDone_ = std::move(callback);
    fadeDir_ = FADE_OUT;
    fadeCount_ = 0;
    // Starts from the channel's present level, so leaving a half-finished fade-in or an envelope
    // makes no jump.
    fadeVol_ = channel_->soundTransform().volume;
    fadeLen_ = stepsOf(msec);
    buildFadeTable();
}

void MySound::_chudan() {
    if (!playing_) return;
    // _stop clears both the direction and the pause mark, so they are set again after it.
    const int direction = fadeDir_;
    _stop();
    paused_ = true;
    fadeDir_ = direction;
}

void MySound::_rePlay() {
    if (!paused_) return;
    paused_ = false;
    if (resumePos_ >= 0) resuming_ = true;
    // The resumed pass counts as the first of the loops.
    loopCount_ = 0;
    _play(0);
}

// ---- Fades ----

void MySound::buildFadeTable() {
    fadeTable_.assign(static_cast<std::size_t>(fadeLen_) + 1, 0);
    if (fadeLen_ == 0) {
        fadeTable_[0] = fadeDir_ == FADE_OUT ? fadeVol_ : 0;
        return;
    }
    // A level of 0.8 over 4 steps gives 0.8, 0.6, 0.4, 0.2, 0 for a fade-out and the reverse for a
    // fade-in; the limits absorb rounding.
    const double step = fadeVol_ / fadeLen_;
    for (int i = 0; i <= fadeLen_; ++i) {
        const double v =
            fadeDir_ == FADE_OUT ? std::max(fadeVol_ - step * i, 0.0) : std::min(step * i, fadeVol_);
        fadeTable_[static_cast<std::size_t>(i)] = v;
    }
}

double MySound::fadeEntry(int i) const {
    if (fadeTable_.empty()) return 0;
    const auto last = static_cast<int>(fadeTable_.size()) - 1;
    return fadeTable_[static_cast<std::size_t>(std::clamp(i, 0, last))];
}

void MySound::sound_loop() {
    if (!channel_) return;
    const int slot = slotOf(channel_->positionMs());
    if (slot == currentPos_) return;
    const bool silent = channel_->soundTransform().volume == 0;
    // Returns before the slot and the fade count advance, so a fade holds its place while the
    // volume is off.
    if (volumeOff_) {
        if (!silent) apply(0);
        return;
    }
    currentPos_ = slot;
    switch (fadeDir_) {
    case FADE_OUT:
        if (++fadeCount_ >= fadeLen_)
            _stop();
        else
            apply(fadeEntry(fadeCount_));
        break;
    case FADE_IN:
        if (++fadeCount_ < fadeLen_) {
            apply(fadeEntry(fadeCount_));
        } else {
            apply(fadeVol_);
            fadeDir_ = FADE_NONE;
        }
        break;
    default: {
        // The manager steps a sound without a fade only if its envelope varies; a slot without a
        // value would give -1 here.
        const double level = slotVolume(currentPos_) * masterVol_;
        if (channel_->soundTransform().volume != level) apply(level);
        break;
    }
    }
}

// ---- Volumes ----

void MySound::changeMasterVol(double vol) {
    masterVol_ = vol;
    // Cuts rather than rounds: 0.5 at a group volume of 0.333 gives 0.166.
    currentVol_ = std::trunc(defVol_ * vol * VOL_SIGNIFICANT_DIGIT) / VOL_SIGNIFICANT_DIGIT;
    if (fadeDir_ != FADE_NONE) {
        // The table is rebuilt for the new level but the count stays, so the fade continues at the
        // same step.
        fadeVol_ = currentVol_;
        buildFadeTable();
        if (!muted_ && !volumeOff_ && channel_) apply(fadeEntry(fadeCount_));
    } else if (envelope_) {
        // The next step scales the envelope by the new group volume.
    } else if (playing_ && !muted_ && !volumeOff_) {
        apply(currentVol_);
    }
}

void MySound::changeDefaultVol(double vol) {
    defVol_ = vol;
    changeMasterVol(masterVol_);
}

void MySound::mute(bool flag) {
    muted_ = flag;
    if (channel_) channel_->setSoundTransform(soundTran());
}

// ---- Envelope ----

void MySound::setSlot(int slot, double vol) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= slotVols_.size()) return;
    slotVols_[static_cast<std::size_t>(slot)] = std::max(vol, 0.0);
    points_.insert(slot);
    rebuildEnvelope();
}

void MySound::_start_vol(double vol) {
    // The table must have its size before a slot is set, and envelope_ must still be false for a
    // first point, so that load clears every slot to -1.
    load();
    envelope_ = true;
    setSlot(0, vol);
}

void MySound::_end_vol(double vol) {
    load();
    envelope_ = true;
    setSlot(soundLen_, vol);
}

void MySound::_insert_vol(double ms, double vol) {
    load();
    // 250 ms goes to slot 2. Anything below 100 ms goes to slot 1, which leaves slot 0 to
    // _start_vol; a time past the end becomes the end point.
    const int slot = static_cast<int>(std::max(ms, kSlotMs) / kSlotMs);
    if (slot > soundLen_) {
        _end_vol(vol);
        return;
    }
    envelope_ = true;
    setSlot(slot, vol);
}

void MySound::rebuildEnvelope() {
    // Fills the slots between neighbouring points in a straight line: 0 at slot 0 and 0.8 at slot
    // 4 give 0, 0.2, 0.4, 0.6, 0.8. The points are a sorted set without duplicates, so b - a is at
    // least 1.
    for (auto it = points_.begin(); it != points_.end(); ++it) {
        const auto next = std::next(it);
        if (next == points_.end()) break;
        const int a = *it, b = *next;
        const double va = slotVolume(a), vb = slotVolume(b);
        for (int k = a; k <= b; ++k)
            slotVols_[static_cast<std::size_t>(k)] = std::max(va + (vb - va) / (b - a) * (k - a), 0.0);
    }
    // Two points of equal level over the whole length make a constant envelope, which needs no
    // stepping.
    varying_ = points_.size() > 2 || (!slotVols_.empty() && slotVols_.front() != slotVols_.back());
}

void MySound::_reset_vol() {
    points_.clear();
    slotVols_.clear();
    envelope_ = false;
    varying_ = false;
    playing_ = false;
    paused_ = false;
    // A reset sound is silent: its channel, once forgotten, could not be
    // stopped or looped any more.
    completion_.reset();
    if (channel_) channel_->stop();
    channel_.reset();
    sound_.reset();
}

void MySound::soundDelete() {
    if (!sound_) return;
    _stop();
    soundLen_ = 0;
    slotVols_.clear();
}

} // namespace tovemarsh
