/*
 * Keeps two tables of named sounds, music and effects, and turns requests by name into calls on
 * the MySound entries. One piece of music is current, held by name in currentBGM_, while started
 * effects are listed in cache_ so that their number stays limited. Group volumes are cut, stored
 * in the shared object and pushed to the entries of their table. A frame listener drives
 * sound_loop, which writes changed volumes out after a delay and steps fades and envelopes. Many
 * playback requests are dropped, not queued, while the app is paused.
 */
#include "system/MySoundManager.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Main.hpp"
#include "system/BaseSharedObject.hpp"

namespace tovemarsh {

MySoundManager::MySoundManager()
    : main_(Main::getInstance()) {
    frame_ = frameSource_.on(rt::EventType::EnterFrame, [this](rt::Event&) { sound_loop(); });

    BaseSharedObject* so = main_ ? main_->so : nullptr;
    if (so) {
        // On the first run both volumes are stored as 1 and the mark is set, so later starts keep
        // what the player chose.
        const auto it = so->data.find(kKeyVolumesSet);
        const bool initialised = it != so->data.end() && toNumber(it->second) != 0;
        if (!initialised) {
            so->data[kKeyVolumesSet] = 1;
            so->data[kKeyBgmVol] = 1;
            so->data[kKeySeVol] = 1;
            so->flush();
        }
    }
    bgmVol_ = readVolume(kKeyBgmVol);
    seVol_ = readVolume(kKeySeVol);
    // The delay counts frames: with fps at 30, volumes are flushed on the 30th frame after the
    // last change.
    if (main_) flushDelay_ = main_->fps;
}

MySoundManager::~MySoundManager() = default;

rt::Mixer* MySoundManager::mixer() const {
    // Null without a Main; MySound::_play then starts nothing.
    return main_ ? &main_->player().mixer() : nullptr;
}

double MySoundManager::clockMs() const {
    return main_ ? main_->player().timeMs() : 0;
}

bool MySoundManager::appPaused() const {
    return main_ && main_->chudanFlg == 1;
}

MySound* MySoundManager::find(const Table& table, const std::string& name) {
    for (const auto& s : table)
        if (s->soundName() == name) return s.get();
    return nullptr;
}

MySound* MySoundManager::bgm(const std::string& name) const {
    return find(bgms_, name);
}

MySound* MySoundManager::se(const std::string& name) const {
    return find(ses_, name);
}

// ---- Registration ----

void MySoundManager::add(Table& table, const std::string& name, SoundClass soundClass, double startTime,
                         int loops, double volume) {
    // The first registration of a name wins. Empty names are refused, so a cleared currentBGM_
    // matches no entry. Volumes above VOLME_250 are lowered to it.
    if (name.empty() || find(table, name)) return;
    table.push_back(std::make_unique<MySound>(*this, std::move(soundClass), startTime, loops,
                                              std::min(volume, VOLME_250), false, name));
}

void MySoundManager::addSE(const std::string& name, SoundClass soundClass, double startTime, int loops,
                           double volume, bool /*sugu*/) {
    add(ses_, name, std::move(soundClass), startTime, loops, volume);
}

void MySoundManager::addBGM(const std::string& name, SoundClass soundClass, double startTime, int loops,
                            double volume, bool /*sugu*/) {
    add(bgms_, name, std::move(soundClass), startTime, loops, volume);
}

// ---- Music ----

void MySoundManager::startBGM(const std::string& name, double msec) {
    // Asking for the current music again does not restart it. The new name is looked up before
    // anything stops, so an unknown name leaves the present music playing.
    if (appPaused() || name == currentBGM_) return;
    MySound* next = bgm(name);
    if (!next) return;
    // Stopping the current one runs a pending fade-out completion first.
    if (MySound* current = bgm(currentBGM_)) current->_stop();
    next->_play(msec);
    // Set last, because the fade-out callback that _stop may run clears this name.
    currentBGM_ = name;
}

void MySoundManager::playBGM(const std::string& name) {
    startBGM(name, 0);
}

void MySoundManager::playFadeBGM(const std::string& name, double msec) {
    startBGM(name, msec);
}

void MySoundManager::stopBGM() {
    if (appPaused()) return;
    if (MySound* current = bgm(currentBGM_)) {
        current->_stop();
        // Forgetting the name lets startBGM accept the same music again.
        currentBGM_.clear();
    }
}

void MySoundManager::stopFadeBGM(double msec) {
    if (appPaused()) return;
    MySound* current = bgm(currentBGM_);
    if (!current) return;
    const bool sounding = static_cast<bool>(current->soundChannel());
    // Until the fade ends, the name stays current and a request for the same music is ignored.
    current->_stop_fade(msec, [this] { currentBGM_.clear(); });
    // Without a channel the sound stops at once and no completion is kept:
    // the music is over now, or it could never be started again by name.
    if (!sounding) currentBGM_.clear();
}

void MySoundManager::chudanBGM(bool fromSystem) {
    (fromSystem ? bgmPausedBySystem_ : bgmPausedByGame_) = true;
    for (const auto& s : bgms_) {
        // A sound that is already paused must be left alone: _stop would clear its pause mark, and
        // _rePlay would then do nothing. This happens when the game and the system pause one after
        // the other.
        if (s->isChudan()) continue;
        if (s->isPlay())
            s->_chudan();
        else
            s->_stop();
    }
}

void MySoundManager::rePlayBGM(bool fromSystem) {
    (fromSystem ? bgmPausedBySystem_ : bgmPausedByGame_) = false;
    // Both sources must have let go. If the game and then the system paused, the system's resume
    // changes only its own mark, and the music returns with the game's resume. Only the current
    // music is resumed.
    if (bgmPausedByGame_ || bgmPausedBySystem_) return;
    if (MySound* current = bgm(currentBGM_)) current->_rePlay();
}

// ---- Effects ----

void MySoundManager::dropFromCache(const std::string& name) {
    std::erase(cache_, name);
}

void MySoundManager::playSE(const std::string& name) {
    if (appPaused()) return;
    MySound* s = se(name);
    if (!s) return;
    // Starts the effect before the cache is looked at; one that is already sounding begins again,
    // and its new start time protects it from early eviction.
    s->_play();
    if (std::find(cache_.begin(), cache_.end(), name) != cache_.end()) return;
    // The empty check keeps the search below from running without a candidate, even with a limit
    // of 0.
    if (!cache_.empty() && static_cast<int>(cache_.size()) >= cacheSEMax_) {
        // The oldest latest start goes, even if it still sounds; of two
        // started in the same millisecond, the one cached first.
        auto oldest = cache_.begin();
        double oldestTime = 0;
        // The latest start decides, not the order of entry. With a limit of 3, A at 100 ms, B at
        // 250 and C at 180, then A again at 300, a new D pushes out C. A name without an entry
        // counts as time 0.
        for (auto it = cache_.begin(); it != cache_.end(); ++it) {
            const MySound* c = se(*it);
            const double t = c ? c->lastPlayTime() : 0;
            if (it == cache_.begin() || t < oldestTime) {
                oldest = it;
                oldestTime = t;
            }
        }
        if (MySound* evicted = se(*oldest)) evicted->_stop();
        cache_.erase(oldest);
    }
    cache_.push_back(name);
}

void MySoundManager::stopSE(const std::string& name) {
    if (appPaused()) return;
    MySound* s = se(name);
    if (!s) return;
    s->_stop();
    dropFromCache(name);
}

void MySoundManager::stopSEAll() {
    if (appPaused()) return;
    for (const auto& s : ses_)
        s->_stop();
    cache_.clear();
}

void MySoundManager::chudanSEAll(bool fromSystem) {
    (fromSystem ? sePausedBySystem_ : sePausedByGame_) = true;
    for (const auto& s : ses_) {
        if (s->isChudan()) continue;
        if (s->isPlay())
            s->_chudan();
        else
            s->_stop();
        // Pausing and stopping both release the sound object, so the effect no longer takes a
        // place in the cache.
        dropFromCache(s->soundName());
    }
}

void MySoundManager::rePlaySEAll(bool fromSystem) {
    (fromSystem ? sePausedBySystem_ : sePausedByGame_) = false;
    // Effects stay paused while either source still holds them or the app itself is paused.
    if (sePausedByGame_ || sePausedBySystem_ || appPaused()) return;
    // _rePlay ignores sounds that are not paused, so the whole table can be passed through.
    for (const auto& s : ses_)
        s->_rePlay();
}

// ---- Silence ----

void MySoundManager::mute(bool fromSystem) {
    (fromSystem ? mutedBySystem_ : mutedByGame_) = true;
    // Only the output is silenced; positions, loops and fades run on, and the sound returns at the
    // place it has reached by then.
    for (const auto& s : bgms_)
        s->mute(true);
    for (const auto& s : ses_)
        s->mute(true);
}

void MySoundManager::unMute(bool fromSystem) {
    (fromSystem ? mutedBySystem_ : mutedByGame_) = false;
    for (const auto& s : bgms_)
        s->mute(false);
    for (const auto& s : ses_)
        s->mute(false);
}

void MySoundManager::volOff(const Table& table) {
    for (const auto& s : table) {
        // The flag goes to sounds that are not playing as well, so their next _play starts at
        // level 0. A sounding channel is silenced here, without waiting for a step.
        s->volumeDisable();
        if (s->isPlay() && s->soundChannel()) {
            s->changeSoundTranVol(0);
            s->soundChannel()->setSoundTransform(s->soundTran());
        }
    }
}

void MySoundManager::volOn(const Table& table) {
    for (const auto& s : table) {
        s->volumeEnable();
        if (s->isPlay() && s->soundChannel()) {
            // The envelope's own value; its next step scales it again.
            s->changeSoundTranVol(s->isName() ? s->getCurrentVolumeArr() : s->currentVol());
            // Goes through soundTran, so a muted sound stays silent although its level is
            // restored.
            s->soundChannel()->setSoundTransform(s->soundTran());
        }
    }
}

void MySoundManager::volOffBGM() {
    if (!appPaused()) volOff(bgms_);
}

void MySoundManager::volOffSE() {
    if (!appPaused()) volOff(ses_);
}

void MySoundManager::volOnBGM() {
    if (!appPaused()) volOn(bgms_);
}

void MySoundManager::volOnSE() {
    if (!appPaused()) volOn(ses_);
}

// ---- Volumes ----

double MySoundManager::keptVolume(double v) {
    // Cuts to two decimals and limits to 0 to 1: 0.456 becomes 0.45, 1.7 becomes 1 and -0.3
    // becomes 0. NaN is caught first because clamp would let it through.
    const double cut = std::trunc(v * 100) / 100;
    if (std::isnan(cut)) return 0;
    return std::clamp(cut, 0.0, 1.0);
}

void MySoundManager::saveVolume(const char* key, double v) {
    if (main_ && main_->so) main_->so->data[key] = v;
    // The value is in the shared object at once, but the flush waits. Each change restarts the
    // count, so dragging a slider does not flush on every movement.
    flushPending_ = true;
    flushCount_ = 0;
}

double MySoundManager::readVolume(const char* key) const {
    const BaseSharedObject* so = main_ ? main_->so : nullptr;
    if (!so) return 1;
    const auto it = so->data.find(key);
    // A missing store, key or value reads as full volume, while a value that is not a number reads
    // as silence.
    if (it == so->data.end() || it->second.isNullish()) return 1;
    const double v = toNumber(it->second); // a text after a restart
    return std::isnan(v) ? 0 : v;
}

void MySoundManager::bgmVol(double v) {
    // The cut value, not the argument, is what gets stored and handed to the sounds.
    bgmVol_ = keptVolume(v);
    saveVolume(kKeyBgmVol, bgmVol_);
    changeBgmVol();
}

void MySoundManager::seVol(double v) {
    seVol_ = keptVolume(v);
    saveVolume(kKeySeVol, seVol_);
    changeSeVol();
}

double MySoundManager::masterVol() {
    // This getter can change state: if the groups differ, both are set to their mean and saved.
    // Music at 1 and effects at 0.5 both become 0.75.
    if (bgmVol_ != seVol_) {
        const double mean = (bgmVol_ + seVol_) / 2;
        bgmVol(mean);
        seVol(mean);
    }
    return bgmVol_;
}

void MySoundManager::masterVol(double v) {
    bgmVol(v);
    seVol(v);
}

void MySoundManager::changeBgmVol() {
    for (const auto& s : bgms_)
        s->changeMasterVol(bgmVol_);
}

void MySoundManager::changeSeVol() {
    for (const auto& s : ses_)
        s->changeMasterVol(seVol_);
}

void MySoundManager::changeMasterVol() {
    changeBgmVol();
    changeSeVol();
}

void MySoundManager::changeDefaultBgmVol(const std::string& name, double vol) {
    if (MySound* s = bgm(name)) s->changeDefaultVol(vol);
}

void MySoundManager::changeDefaultSeVol(const std::string& name, double vol) {
    if (MySound* s = se(name)) s->changeDefaultVol(vol);
}

double MySoundManager::getBgmDefaultVolPer(const std::string& name) const {
    // An unknown name answers 0, the same as a silent sound; the three getters below do likewise.
    const MySound* s = bgm(name);
    return s ? s->defVol() : 0;
}

double MySoundManager::getSeDefaultVolPer(const std::string& name) const {
    const MySound* s = se(name);
    return s ? s->defVol() : 0;
}

double MySoundManager::getBgmCurrentVolPer(const std::string& name) const {
    const MySound* s = bgm(name);
    return s ? s->currentVol() : 0;
}

double MySoundManager::getSeCurrentVolPer(const std::string& name) const {
    const MySound* s = se(name);
    return s ? s->currentVol() : 0;
}

// ---- Envelopes ----

void MySoundManager::startVolBGM(const std::string& name, double vol) {
    // Setting an envelope point loads the asset even if the sound is not playing, since the slot
    // table depends on its length.
    if (MySound* s = bgm(name)) s->_start_vol(vol);
}

void MySoundManager::endVolBGM(const std::string& name, double vol) {
    if (MySound* s = bgm(name)) s->_end_vol(vol);
}

void MySoundManager::insertVolBGM(const std::string& name, double ms, double vol) {
    if (MySound* s = bgm(name)) s->_insert_vol(ms, vol);
}

void MySoundManager::startVolSE(const std::string& name, double vol) {
    if (MySound* s = se(name)) s->_start_vol(vol);
}

void MySoundManager::endVolSE(const std::string& name, double vol) {
    if (MySound* s = se(name)) s->_end_vol(vol);
}

void MySoundManager::insertVolSE(const std::string& name, double ms, double vol) {
    if (MySound* s = se(name)) s->_insert_vol(ms, vol);
}

void MySoundManager::setLoopFedeBGM(const std::string& name, double msec) {
    if (appPaused()) return;
    MySound* s = bgm(name);
    if (!s) return;
    // Makes both ends silent so that loops meet without a jump. For a 10 s sound from its start,
    // msec 2000 and a current volume of 0.8, the points are slot 0 at 0, slot 20 at 0.8, slot 80
    // at 0.8 and slot 100 at 0.
    s->_start_vol(0);
    s->_insert_vol(msec, s->currentVol());
    // The first point has loaded the asset, so its length is known now.
    s->_insert_vol(s->soundLen() * MySound::kSlotMs - msec, s->currentVol());
    s->_end_vol(0);
}

void MySoundManager::resetBGM(const std::string& name) {
    if (MySound* s = bgm(name)) s->_reset_vol();
}

void MySoundManager::resetSE(const std::string& name) {
    if (MySound* s = se(name)) s->_reset_vol();
}

// ---- Release ----

void MySoundManager::clearBGM(const std::string& name) {
    MySound* s = bgm(name);
    if (!s) return;
    // stopBGM also forgets the current name, which soundDelete does not do; with the name still
    // current, startBGM would refuse this music.
    if (name == currentBGM_) stopBGM();
    s->soundDelete();
}

void MySoundManager::clearSE(const std::string& name) {
    MySound* s = se(name);
    if (!s) return;
    s->soundDelete();
    dropFromCache(name);
}

void MySoundManager::clearBGMAll() {
    for (const auto& s : bgms_)
        s->soundDelete();
}

void MySoundManager::clearSEAll() {
    for (const auto& s : ses_)
        s->soundDelete();
    cache_.clear();
}

void MySoundManager::no_play_del_all() {
    if (appPaused()) return;
    // Frees sounds that have finished, since a last loop that ends leaves its asset loaded.
    for (const auto& s : bgms_)
        if (!s->isPlay()) s->_stop();
    for (const auto& s : ses_) {
        if (s->isPlay()) continue;
        s->_stop();
        dropFromCache(s->soundName());
    }
}

// ---- Background ----

void MySoundManager::stopAllSound() {
    // Goes straight to the mixer instead of through the two tables.
    if (rt::Mixer* m = mixer()) m->stopAll();
}

void MySoundManager::keepSoundStopped(bool on) {
    // Dropping the old listener first means repeated calls with true keep one listener, and a call
    // with false ends the stopping. Sounds that start later are caught on the next frame.
    background_.reset();
    if (!on || !main_) return;
    stopAllSound();
    background_ = main_->on(rt::EventType::EnterFrame, [this](rt::Event&) { stopAllSound(); });
}

// ---- Frame step ----

void MySoundManager::sound_loop() {
    // Stands before the pause check, so a changed volume is written even while the app is paused.
    if (flushPending_ && ++flushCount_ >= flushDelay_) {
        flushPending_ = false;
        flushCount_ = 0;
        if (main_ && main_->so) main_->so->flush();
    }
    if (appPaused()) return;
    // isLoop reports a varying envelope, not repetition, and isName reports that an envelope
    // exists. A sound with neither a fade nor a varying envelope keeps a constant level and is not
    // stepped.
    for (const auto& s : bgms_)
        if (s->isPlay() && ((s->isLoop() && s->isName()) || s->isFade())) s->sound_loop();
    // playSE starts effects without a fade, so fades are not asked about here.
    for (const auto& s : ses_)
        if (s->isPlay() && s->isLoop() && s->isName()) s->sound_loop();
}

void MySoundManager::traceEnable() {
    trace_ = true;
    // Hands the flag to the sounds registered at this moment.
    for (const auto& s : bgms_)
        s->traceEnable();
    for (const auto& s : ses_)
        s->traceEnable();
}

void MySoundManager::traceDisable() {
    trace_ = false;
    for (const auto& s : bgms_)
        s->traceDisable();
    for (const auto& s : ses_)
        s->traceDisable();
}

} // namespace tovemarsh
