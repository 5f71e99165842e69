/*
 * Registers the game's sounds with a MySoundManager and switches them on or off from the save. The
 * constructor walks one constant table and adds each entry as an effect or as music, with its loop
 * count and volume. Each asset is wrapped in a function that asks the application's library for
 * the sound when called, and muteSet() reads the stored mute setting.
 */
#include "lib/SoundMaster.hpp"

#include <array>

#include "Main.hpp"
#include "system/BaseSharedObject.hpp"

namespace tovemarsh {

namespace {

using G = SoundMaster::Group;

// Every sound starts at 0 ms of its asset. "SE_FALL" plays the asset of
// "SE_MIMIC"; the music "SE_STORM" and "SE_WIND" share the effects' assets.
constexpr std::array<SoundMaster::Entry, 34> kTable{{
    {"SE_ANS1", G::SE, "SE_ANS1", 1, 0.4},        {"SE_ANS3", G::SE, "SE_ANS3", 1, 0.4},
    {"SE_UI1", G::SE, "SE_UI1", 1, 0.4},          {"SE_SEL1", G::SE, "SE_SEL1", 1, 0.4},
    {"SE_SEL2", G::SE, "SE_SEL2", 1, 0.4},        {"SE_SEL3", G::SE, "SE_SEL3", 1, 0.4},
    {"SE_TAP", G::SE, "SE_TAP", 1, 0.4},          {"SE_CLS", G::SE, "SE_CLS", 1, 0.8},
    {"SE_DEC", G::SE, "SE_DEC", 1, 0.4},          {"SE_MES", G::SE, "SE_MES", 30000, 0.7},
    {"SE_CUT", G::SE, "SE_CUT", 1, 0.5},          {"SE_RAIN", G::SE, "SE_RAIN", 99999, 0.5},
    {"SE_FUTON", G::SE, "SE_FUTON", 1, 1.0},      {"SE_TAPE", G::SE, "SE_TAPE", 1, 0.5},
    {"SE_ZIPPER", G::SE, "SE_ZIPPER", 1, 0.7},    {"SE_WALK", G::SE, "SE_WALK", 1, 2.0},
    {"SE_MIRROR", G::SE, "SE_MIRROR", 1, 0.6},    {"SE_LIGHT", G::SE, "SE_LIGHT", 1, 0.6},
    {"SE_GASA", G::SE, "SE_GASA", 1, 0.6},        {"SE_STORM", G::SE, "SE_STORM", 1, 0.6},
    {"SE_WIND", G::SE, "SE_WIND", 1, 0.6},        {"SE_MIMIC", G::SE, "SE_MIMIC", 1, 0.6},
    {"SE_FALL", G::SE, "SE_MIMIC", 1, 0.6},       {"SE_GLASS", G::SE, "SE_GLASS", 1, 0.6},
    {"SE_WATER", G::SE, "SE_WATER", 1, 0.6},      {"SE_DOWN", G::SE, "SE_DOWN", 1, 0.6},
    {"SE_CAT", G::SE, "SE_CAT", 1, 0.6},          {"SE_STAGE1", G::SE, "SE_STAGE1", 1, 0.5},
    {"SE_STAGE2", G::SE, "SE_STAGE2", 1, 1.5},    {"BGM1", G::BGM, "BGM1", 30000, 0.4},
    {"BGM5", G::BGM, "BGM5", 30000, 0.2},         {"BGM2", G::BGM, "BGM2", 30000, 0.5},
    {"SE_STORM", G::BGM, "SE_STORM", 30000, 0.6}, {"SE_WIND", G::BGM, "SE_WIND", 30000, 0.6},
}};

} // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const SoundMaster::Entry> SoundMaster::table() {
    return kTable;
}

// The function keeps its own copy of the asset name and looks up the application at call time;
// without an application it gives null.
SoundClass SoundMaster::assetClass(const std::string& asset) {
    return {asset, [asset]() -> std::shared_ptr<rt::Sound> {
                Main* app = Main::getInstance();
                return app ? app->library().sound(asset) : nullptr;
            }};
}

SoundMaster::SoundMaster(Main* /*unused*/, bool enableLog)
    : sm(std::make_unique<MySoundManager>())
    , main(Main::getInstance()) {
    if (enableLog) sm->traceEnable();
    for (const Entry& e : kTable) {
        // The group decides the registry, not the name: "SE_STORM" and "SE_WIND" are each added
        // once as an effect and once as music, with different loop counts.
        if (e.group == Group::SE)
            sm->addSE(e.name, assetClass(e.asset), 0, e.loops, e.volume, true);
        else
            sm->addBGM(e.name, assetClass(e.asset), 0, e.loops, e.volume);
    }
    sm->traceEnable();
}

// Sound is off only when the saved value equals 1. A missing key, store or application object
// leaves it on, and both groups are switched together.
void SoundMaster::muteSet() {
    bool off = false;
    if (main && main->so) {
        const auto it = main->so->data.find(kKeySoundNg);
        off = it != main->so->data.end() && toNumber(it->second) == 1;
    }
    if (off) {
        sm->volOffBGM();
        sm->volOffSE();
    } else {
        sm->volOnBGM();
        sm->volOnSE();
    }
}

void SoundMaster::initMasterVolume() {
    sm->changeMasterVol();
}

} // namespace tovemarsh
