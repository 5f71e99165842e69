/*
 * Forwards static sound calls to one bound SoundMaster. regist stores the pointer that the other
 * calls test, so before it, or after unregist, they silently do nothing. Registration and loop
 * fades go to the master's sm, while playing and stopping go through the master itself.
 */
#include "SoundDG.hpp"

#include <utility>

#include "Main.hpp"
#include "lib/SoundMaster.hpp"

namespace tovemarsh {

namespace {

// Shared by both BGM fades, in and out; setLoopFade takes its own length.
constexpr double kFadeMs = 1000;

} // namespace

Main* SoundDG::main_ = nullptr;
SoundMaster* SoundDG::master_ = nullptr;

void SoundDG::regist(SoundMaster* master) {
    main_ = Main::getInstance();
    // An explicit master wins over the application's; with neither, the facade stays unbound. The
    // raw pointer owns nothing, so unregist must run before the sound object is destroyed.
    master_ = master ? master : main_ ? main_->soundMaster.get() : nullptr;
}

void SoundDG::unregist() {
    main_ = nullptr;
    master_ = nullptr;
}

bool SoundDG::isRegistered() {
    return master_ != nullptr;
}

void SoundDG::addBGM(const std::string& name, SoundClass soundClass, double startTime, int loops,
                     double volume, bool sugu) {
    if (master_) master_->sm->addBGM(name, std::move(soundClass), startTime, loops, volume, sugu);
}

void SoundDG::addSE(const std::string& name, SoundClass soundClass, double startTime, int loops,
                    double volume, bool sugu) {
    if (master_) master_->sm->addSE(name, std::move(soundClass), startTime, loops, volume, sugu);
}

void SoundDG::playSE(const std::string& name) {
    if (master_) master_->playSE(name);
}

void SoundDG::playBGM(const std::string& name) {
    if (master_) master_->playBGM(name);
}

void SoundDG::stopBGM() {
    if (master_) master_->stopBGM();
}

void SoundDG::stopSE(const std::string& name) {
    if (master_) master_->stopSE(name);
}

void SoundDG::playFadeBGM(const std::string& name) {
    if (master_) master_->playFadeBGM(name, kFadeMs);
}

void SoundDG::stopFadeBGM() {
    if (master_) master_->stopFadeBGM(kFadeMs);
}

void SoundDG::setLoopFade(const std::string& name, double msec) {
    if (master_) master_->sm->setLoopFedeBGM(name, msec);
}

} // namespace tovemarsh
