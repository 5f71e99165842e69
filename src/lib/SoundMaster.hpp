// The game's sound object: it builds the sound manager, registers the whole
// sound table, and passes the game's calls on to the manager one to one.
// Every sound is played and stopped by name: "SE_" plus a word for effects;
// "BGM1", "BGM2", "BGM5", "SE_STORM" and "SE_WIND" for music, the last two
// playing the assets of the effects of those names as sounds of their own.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "system/MySoundManager.hpp"

namespace tovemarsh {

class Main;

class SoundMaster {
public:
    enum class Group { SE, BGM };
    // One registration of the sound table.
    struct Entry {
        const char* name;
        Group group;
        const char* asset; // the library sound asset
        int loops;
        double volume; // the registered volume; the group volume multiplies it
    };
    // Save key: 1 starts every sound with its volume off.
    static constexpr const char* kKeySoundNg = "soundNg";

    // The sound table, in the order of registration.
    static std::span<const Entry> table();

    // `main` is not used: the application object comes from `Main::getInstance`.
    explicit SoundMaster(Main* main, bool enableLog = false);

    // Volume off for both groups when "soundNg" holds 1, else on.
    void muteSet();
    // Hands the saved music and effect volumes down to every sound.
    void initMasterVolume();

    // Music.
    void playBGM(const std::string& name) { sm->playBGM(name); }
    void playFadeBGM(const std::string& name, double msec = 1000) { sm->playFadeBGM(name, msec); }
    void stopBGM() { sm->stopBGM(); }
    void stopFadeBGM(double msec = 1000) { sm->stopFadeBGM(msec); }
    void chudanBGM(bool fromSystem = false) { sm->chudanBGM(fromSystem); }
    void rePlayBGM(bool fromSystem = false) { sm->rePlayBGM(fromSystem); }
    void volOffBGM() { sm->volOffBGM(); }
    void volOnBGM() { sm->volOnBGM(); }
    void resetBGM(const std::string& name) { sm->resetBGM(name); }
    void clearBGM(const std::string& name) { sm->clearBGM(name); }
    void clearBGMAll() { sm->clearBGMAll(); }

    // Effects.
    void playSE(const std::string& name) { sm->playSE(name); }
    void stopSE(const std::string& name) { sm->stopSE(name); }
    void stopSEAll() { sm->stopSEAll(); }
    void chudanSEAll(bool fromSystem = false) { sm->chudanSEAll(fromSystem); }
    void rePlaySEAll(bool fromSystem = false) { sm->rePlaySEAll(fromSystem); }
    void volOffSE() { sm->volOffSE(); }
    void volOnSE() { sm->volOnSE(); }
    void resetSE(const std::string& name) { sm->resetSE(name); }
    void clearSE(const std::string& name) { sm->clearSE(name); }
    void clearSEAll() { sm->clearSEAll(); }

    // Volumes.
    void changeDefaultBgmVol(const std::string& name, double vol) { sm->changeDefaultBgmVol(name, vol); }
    void changeDefaultSeVol(const std::string& name, double vol) { sm->changeDefaultSeVol(name, vol); }
    double getBgmDefaultVolPer(const std::string& name) const { return sm->getBgmDefaultVolPer(name); }
    double getSeDefaultVolPer(const std::string& name) const { return sm->getSeDefaultVolPer(name); }
    double getBgmCurrentVolPer(const std::string& name) const { return sm->getBgmCurrentVolPer(name); }
    double getSeCurrentVolPer(const std::string& name) const { return sm->getSeCurrentVolPer(name); }
    double bgmVol() const { return sm->bgmVol(); }
    void bgmVol(double v) { sm->bgmVol(v); }
    double seVol() const { return sm->seVol(); }
    void seVol(double v) { sm->seVol(v); }
    double masterVol() { return sm->masterVol(); }
    void masterVol(double v) { sm->masterVol(v); }

    // Built before anything else of the object.
    std::unique_ptr<MySoundManager> sm;
    Main* main = nullptr;

    // The class of a library sound asset, read from the application's library.
    static SoundClass assetClass(const std::string& asset);
};

} // namespace tovemarsh
