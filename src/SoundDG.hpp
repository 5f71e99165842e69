// A static facade over the game's sound object, for code that registers or
// plays sounds without holding the application object. `regist` must run
// before any other of its operations; until then they do nothing.
#pragma once

#include <string>

#include "system/MySound.hpp"

namespace tovemarsh {

class Main;
class SoundMaster;

class SoundDG {
public:
    // Binds the facade to the application object and its sound object
    // (`soundMaster` of the application object unless one is given).
    static void regist(SoundMaster* master = nullptr);

    static void addBGM(const std::string& name, SoundClass soundClass, double startTime, int loops,
                       double volume = 0.3, bool sugu = false);
    static void addSE(const std::string& name, SoundClass soundClass, double startTime, int loops,
                      double volume = 0.8, bool sugu = false);
    static void playSE(const std::string& name);
    static void playBGM(const std::string& name);
    static void stopBGM();
    static void stopSE(const std::string& name);
    // Fades of 1000 ms.
    static void playFadeBGM(const std::string& name);
    static void stopFadeBGM();
    static void setLoopFade(const std::string& name, double msec = 1000);

    static bool isRegistered();
    // Unbinds, as when the application object goes away.
    static void unregist();

private:
    static Main* main_;
    static SoundMaster* master_;
};

} // namespace tovemarsh
