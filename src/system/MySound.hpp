// One registered sound of the sound manager: a library sound asset under a
// registered name, with its own channel, loop count, volume, fade and an
// optional volume envelope. Music and effects use the same class.
//
// The sound object exists only while the sound is about to play, plays, or
// has finished its last loop; every stop drops it, so only sounds in use keep
// their audio. Apart from starting itself again for its loops (from the
// channel's completion event, which the mixer delivers early enough for the
// next play to follow on at the next sample) it does nothing by itself: the
// manager starts, stops, pauses and resumes it, hands it the group volume,
// silences it and steps it once a frame while it fades or follows an envelope.
//
// Time on a sound is counted in slots of 100 ms of playback position: the
// slot of a position p is ceil(p / 100), so slot 0 is the very start.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "runtime/events.hpp"
#include "runtime/sound.hpp"

namespace tovemarsh {

class MySoundManager;

// The class of a library sound asset: its name and how to make its sound object.
struct SoundClass {
    std::string name;
    std::function<std::shared_ptr<rt::Sound>()> create;
};

class MySound {
public:
    static constexpr int FADE_NONE = 0;
    static constexpr int FADE_OUT = 1;
    static constexpr int FADE_IN = 2;
    // Volumes derived from the group volume keep three decimals.
    static constexpr int VOL_SIGNIFICANT_DIGIT = 1000;
    static constexpr double kSlotMs = 100;

    // The manager and the flag are kept for the registration's shape; the
    // sound plays through the manager's mixer and reads its clock.
    MySound(MySoundManager& manager, SoundClass soundClass, double startTime, int loops, double volume,
            bool flag, std::string name);
    ~MySound();
    MySound(const MySound&) = delete;
    MySound& operator=(const MySound&) = delete;

    // Starts, or starts again from the beginning; msec > 0 fades in over msec.
    void _play(double msec = 0);
    // Stops and releases the sound object.
    void _stop();
    // Fades out over msec, then stops and calls `callback`.
    void _stop_fade(double msec, std::function<void()> callback);
    // Pauses, keeping the position; `_rePlay` resumes a paused sound.
    void _chudan();
    void _rePlay();

    void changeMasterVol(double vol);
    void changeDefaultVol(double vol);
    void mute(bool flag);
    void volumeDisable() { volumeOff_ = true; }
    void volumeEnable() { volumeOff_ = false; }
    // Sets the current transform volume; the channel is not touched.
    void changeSoundTranVol(double vol) { tranVol_ = vol; }
    // The envelope's value at the slot last stepped.
    double getCurrentVolumeArr() const { return slotVolume(currentPos_); }

    void _start_vol(double vol);
    void _end_vol(double vol);
    void _insert_vol(double ms, double vol);
    void _reset_vol();

    // Stops and forgets the loaded asset.
    void soundDelete();
    // The per-frame step, at most one change per new slot of playback.
    void sound_loop();

    void traceEnable() { trace_ = true; }
    void traceDisable() { trace_ = false; }
    bool isTraceEnabled() const { return trace_; }

    const std::string& soundName() const { return name_; }
    const SoundClass& soundClass() const { return class_; }
    int soundLen() const { return soundLen_; }
    const std::shared_ptr<rt::SoundChannel>& soundChannel() const { return channel_; }
    double currentVol() const { return currentVol_; }
    double defVol() const { return defVol_; }
    double masterVol() const { return masterVol_; }
    int loops() const { return loops_; }
    double startTime() const { return startTime_; }
    // The transform the channel plays with: silent while muted.
    rt::SoundTransform soundTran() const;
    // The player's millisecond clock at the latest start (loop restarts and
    // resumes included); 0 before the first.
    double lastPlayTime() const { return lastPlayTime_; }
    bool isPlay() const { return playing_; }
    bool isVolumeOff() const { return volumeOff_; }
    bool isChudan() const { return paused_; }
    bool isName() const { return envelope_; }
    bool isLoop() const { return varying_; }
    bool isFade() const { return fadeDir_ != FADE_NONE; }
    bool isMuted() const { return muted_; }
    // Whether the sound object exists (decoded audio held).
    bool isLoaded() const { return static_cast<bool>(sound_); }

private:
    void load();
    void onComplete();
    void apply(double level);
    void buildFadeTable();
    double fadeEntry(int i) const;
    double slotVolume(int slot) const;
    void setSlot(int slot, double vol);
    void rebuildEnvelope();
    double nowMs() const;

    MySoundManager& manager_;
    SoundClass class_;
    double startTime_;
    int loops_;
    double defVol_;
    double masterVol_ = 1;
    double currentVol_;
    std::string name_;

    std::shared_ptr<rt::Sound> sound_;
    std::shared_ptr<rt::SoundChannel> channel_;
    rt::Subscription completion_;
    int soundLen_ = 0;
    double tranVol_ = 0;

    bool muted_ = false;
    bool volumeOff_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool resuming_ = false;
    bool trace_ = false;

    int resumePos_ = -1;
    int currentPos_ = 0;
    double lastPlayTime_ = 0;
    int loopCount_ = 0;

    int fadeDir_ = FADE_NONE;
    double fadeVol_ = 0;
    int fadeLen_ = 0;
    int fadeCount_ = 0;
    std::vector<double> fadeTable_;
    std::function<void()> fadeDone_;

    bool envelope_ = false;
    bool varying_ = false;
    std::vector<double> slotVols_; // -1 marks a slot without a value
    std::set<int> points_;
};

} // namespace tovemarsh
