// The sound manager: every sound of the game by name in two tables, music
// (BGM) and effects (SE), and the only object that starts, stops or changes
// them. At most one BGM is current; effects may sound together, and a cache
// of at most `cacheSEMax` effect names bounds how many stay loaded. It keeps
// one volume for all music and one for all effects in the save store, and
// pauses, resumes, mutes and silences the sounds for the rest of the game.
//
// While the app is paused (`chudanFlg` 1) the calls that play, stop, fade or
// release return at once and are not remembered; pausing, resuming, muting
// and volume changes still work. A name that is not registered is ignored.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/events.hpp"
#include "runtime/sound.hpp"
#include "system/MySound.hpp"

namespace tovemarsh {

class Main;

class MySoundManager {
public:
    // Volume constants: VOLME_n holds n / 100; VOLME_250 caps a registered volume.
    static constexpr double VOLME_0 = 0.0, VOLME_10 = 0.1, VOLME_20 = 0.2, VOLME_30 = 0.3, VOLME_40 = 0.4,
                            VOLME_50 = 0.5, VOLME_60 = 0.6, VOLME_70 = 0.7, VOLME_80 = 0.8, VOLME_90 = 0.9,
                            VOLME_100 = 1.0, VOLME_110 = 1.1, VOLME_120 = 1.2, VOLME_130 = 1.3,
                            VOLME_140 = 1.4, VOLME_150 = 1.5, VOLME_160 = 1.6, VOLME_170 = 1.7,
                            VOLME_180 = 1.8, VOLME_190 = 1.9, VOLME_200 = 2.0, VOLME_210 = 2.1,
                            VOLME_220 = 2.2, VOLME_230 = 2.3, VOLME_240 = 2.4, VOLME_250 = 2.5;

    // Save keys.
    static constexpr const char* kKeyVolumesSet = "masterVolIni";
    static constexpr const char* kKeyBgmVol = "bgmVol";
    static constexpr const char* kKeySeVol = "seVol";

    // Takes the application object from `Main::getInstance`, reads the saved
    // volumes (writing them on the first run) and steps on every frame.
    MySoundManager();
    ~MySoundManager();
    MySoundManager(const MySoundManager&) = delete;
    MySoundManager& operator=(const MySoundManager&) = delete;

    // Registration. An empty name or one already in the table is ignored; a
    // volume above VOLME_250 is stored as VOLME_250. `sugu` has no effect.
    void addSE(const std::string& name, SoundClass soundClass, double startTime, int loops, double volume,
               bool sugu = false);
    void addBGM(const std::string& name, SoundClass soundClass, double startTime, int loops, double volume,
                bool sugu = false);

    // Music.
    void playBGM(const std::string& name);
    void playFadeBGM(const std::string& name, double msec);
    void stopBGM();
    void stopFadeBGM(double msec);
    void chudanBGM(bool fromSystem = false);
    void rePlayBGM(bool fromSystem = false);
    const std::string& currentBGM() const { return currentBGM_; }

    // Effects.
    void playSE(const std::string& name);
    void stopSE(const std::string& name);
    void stopSEAll();
    void chudanSEAll(bool fromSystem = false);
    void rePlaySEAll(bool fromSystem = false);
    // The cached effect names, oldest entry first.
    const std::vector<std::string>& cachedSE() const { return cache_; }

    // Silence.
    void mute(bool fromSystem = false);
    void unMute(bool fromSystem = false);
    bool isMuted() const { return mutedByGame_ || mutedBySystem_; }
    bool isMutedFromSystem() const { return mutedBySystem_; }
    void volOffBGM();
    void volOffSE();
    void volOnBGM();
    void volOnSE();

    // Volumes 0..1, kept to two decimals (truncated) and saved; the flush
    // follows `fps` frames after the last change.
    double bgmVol() const { return bgmVol_; }
    void bgmVol(double v);
    double seVol() const { return seVol_; }
    void seVol(double v);
    // Reading evens out differing music and effect volumes to their mean.
    double masterVol();
    void masterVol(double v);
    void changeBgmVol();
    void changeSeVol();
    void changeMasterVol();
    void changeDefaultBgmVol(const std::string& name, double vol);
    void changeDefaultSeVol(const std::string& name, double vol);
    // Registered (`defVol`) and current (`currentVol`) levels, 0 to 2.5; 0
    // for a name not registered.
    double getBgmDefaultVolPer(const std::string& name) const;
    double getSeDefaultVolPer(const std::string& name) const;
    double getBgmCurrentVolPer(const std::string& name) const;
    double getSeCurrentVolPer(const std::string& name) const;
    int cacheSEMax() const { return cacheSEMax_; }
    void cacheSEMax(int max) { cacheSEMax_ = max; }

    // Envelopes.
    void startVolBGM(const std::string& name, double vol);
    void endVolBGM(const std::string& name, double vol);
    void insertVolBGM(const std::string& name, double ms, double vol);
    void startVolSE(const std::string& name, double vol);
    void endVolSE(const std::string& name, double vol);
    void insertVolSE(const std::string& name, double ms, double vol);
    // Every play of the BGM rises from silence over its first msec and falls
    // back to silence over its last msec.
    void setLoopFedeBGM(const std::string& name, double msec = 1000);
    void resetBGM(const std::string& name);
    void resetSE(const std::string& name);

    // Release.
    void clearBGM(const std::string& name);
    void clearSE(const std::string& name);
    void clearBGMAll();
    void clearSEAll();
    // Releases every sound that is not playing: called at each scene change.
    void no_play_del_all();

    // While the app is in the background: stops every sound of the mixer at
    // once and, while on, again on every frame of the application object.
    void keepSoundStopped(bool on);
    void stopAllSound();

    // The per-frame step: the delayed flush, fades and envelopes.
    void sound_loop();

    void traceEnable();
    void traceDisable();
    bool isTraceEnabled() const { return trace_; }

    // The registered sounds, null for a name not registered.
    MySound* bgm(const std::string& name) const;
    MySound* se(const std::string& name) const;
    bool isFlushPending() const { return flushPending_; }

    // For the sounds: the mixer they play through and the millisecond clock.
    rt::Mixer* mixer() const;
    double clockMs() const;

private:
    using Table = std::vector<std::unique_ptr<MySound>>;
    static MySound* find(const Table& table, const std::string& name);
    void add(Table& table, const std::string& name, SoundClass soundClass, double startTime, int loops,
             double volume);
    bool appPaused() const;
    void startBGM(const std::string& name, double msec);
    void dropFromCache(const std::string& name);
    static double keptVolume(double v);
    void saveVolume(const char* key, double v);
    double readVolume(const char* key) const;
    void volOn(const Table& table);
    void volOff(const Table& table);

    Main* main_ = nullptr;
    rt::EventDispatcher frameSource_;
    rt::Subscription frame_;
    rt::Subscription background_;

    Table bgms_;
    Table ses_;
    std::string currentBGM_;
    std::vector<std::string> cache_;
    int cacheSEMax_ = 5;

    double bgmVol_ = 1;
    double seVol_ = 1;

    bool bgmPausedByGame_ = false;
    bool bgmPausedBySystem_ = false;
    bool sePausedByGame_ = false;
    bool sePausedBySystem_ = false;
    bool mutedByGame_ = false;
    bool mutedBySystem_ = false;

    bool flushPending_ = false;
    int flushCount_ = 0;
    int flushDelay_ = 24;

    bool trace_ = false;
};

} // namespace tovemarsh
