// The committed sound assets as the game's own mixer and Vorbis decoder play
// them, at their registered volumes: nothing clips with music and the typing
// loop underneath, loops restarted from their completion handler join without
// a gap or a click, loudness is even, effects stand out over the music, and
// the typing stays soft.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "../../tools/sound/mix_check.hpp"

namespace {

namespace fs = std::filesystem;
using snd::Stereo;
namespace check = snd::check;

constexpr std::size_t kRate = rt::Mixer::kSampleRate;
constexpr std::uintmax_t kSizeBudget = 10u * 1024 * 1024;

const fs::path& soundDir() {
    static const fs::path dir = fs::path(__FILE__).parent_path() / ".." / ".." / "assets" / "sound";
    return dir;
}

const check::Table& table() {
    static const check::Table t = check::readTable(soundDir() / "sounds.json");
    return t;
}

const check::Asset& assetOf(const check::Registration& r) {
    return table().assets.at(r.asset);
}

bool isMusic(const check::Registration& r) {
    return r.table == "BGM";
}
bool isTyping(const check::Registration& r) {
    return r.name == "SE_MES";
}

// The frame at which a sound is loudest, and its decoded frames, by asset.
struct Decoded {
    Stereo frames;
    std::size_t peakFrame = 0;
};
const Decoded& decoded(const std::string& asset) {
    static std::map<std::string, Decoded> cache;
    auto it = cache.find(asset);
    if (it != cache.end()) return it->second;
    check::Asset whole = table().assets.at(asset);
    whole.stream = false;
    Decoded d;
    d.frames = check::decode(*check::open(whole));
    float best = 0;
    for (std::size_t i = 0; i < d.frames.frames(); ++i) {
        const float a = std::max(std::abs(d.frames.left[i]), std::abs(d.frames.right[i]));
        if (a > best) {
            best = a;
            d.peakFrame = i;
        }
    }
    return cache.emplace(asset, std::move(d)).first->second;
}

// One sound alone at its registered volume, through the mixer.
Stereo alone(const check::Registration& r, std::size_t frames) {
    check::Mixdown s;
    s.play(check::open(assetOf(r)), r.volume, r.loops > 1);
    return s.run(frames);
}

double musicLoudness(const std::string& name) {
    const auto& r = table().find(name, "BGM");
    return snd::integratedDb(alone(r, decoded(r.asset).frames.frames()));
}

TEST(SoundLevels, TheTableNamesEveryAssetAndItAllFitsTheBudget) {
    std::uintmax_t bytes = 0;
    int effects = 0, music = 0;
    for (const auto& [name, a] : table().assets) {
        ASSERT_TRUE(fs::exists(a.file)) << a.file;
        bytes += fs::file_size(a.file);
        (a.stream ? music : effects) += 1;
        EXPECT_EQ(a.stream, name.starts_with("BGM")) << name << ": music streams, effects are held whole";
    }
    EXPECT_EQ(effects, 28);
    EXPECT_EQ(music, 3);
    EXPECT_LT(bytes, kSizeBudget);
    for (const auto& r : table().registrations)
        EXPECT_TRUE(table().assets.contains(r.asset)) << r.name;
    EXPECT_EQ(table().find("SE_FALL", "SE").asset, "SE_MIMIC");
    EXPECT_DOUBLE_EQ(table().find("SE_WALK", "SE").volume, 2.0);
    EXPECT_EQ(table().find("SE_WIND", "BGM").asset, table().find("SE_WIND", "SE").asset);
}

// Worst case for each effect: its loudest moment lands on the music's, with
// the typing loop going on as it does under every line of dialogue.
TEST(SoundLevels, NothingClipsAtTheRegisteredVolumesOverMusicAndTyping) {
    const auto& typing = table().find("SE_MES", "SE");
    for (const std::string music : {"BGM5", "BGM1", "BGM2", "SE_STORM"}) {
        const auto& m = table().find(music, "BGM");
        for (const auto& r : table().registrations) {
            if (isMusic(r) || isTyping(r)) continue;
            const Decoded& effect = decoded(r.asset);
            const Decoded& under = decoded(m.asset);
            const std::size_t offset =
                under.peakFrame > effect.peakFrame ? under.peakFrame - effect.peakFrame : 0;
            check::Mixdown s;
            s.play(check::open(assetOf(m)), m.volume, true, double(offset) * 1000.0 / kRate);
            s.play(check::open(assetOf(typing)), typing.volume, true);
            s.play(check::open(assetOf(r)), r.volume);
            const Stereo out = s.run(std::min(effect.frames.frames(), 3 * kRate));
            EXPECT_EQ(check::countClipped(out), 0u) << r.name << " over " << music;
            EXPECT_LT(snd::peakOf(out), 0.9) << r.name << " over " << music;
        }
    }
}

// Each loop is started a second before its end; the sound manager's way of
// looping (play again from the completion handler) must then continue it
// with exactly its first frames, and the asset's own join must be smooth.
TEST(SoundLevels, LoopsRestartedFromTheirCompletionJoinWithoutGapOrClick) {
    for (const auto& r : table().registrations) {
        if (r.loops <= 1) continue;
        const Decoded& d = decoded(r.asset);
        const std::size_t length = d.frames.frames();
        const std::size_t startFrame = length - kRate;
        check::Mixdown s;
        s.play(check::open(assetOf(r)), r.volume, true, double(startFrame) * 1000.0 / kRate);
        const Stereo out = s.run(2 * kRate);
        EXPECT_EQ(s.restarts(), 1) << r.name;

        double worst = 0;
        for (std::size_t i = rt::Mixer::kRampFrames; i < out.frames(); ++i) {
            const std::size_t src = (startFrame + i) % length;
            worst = std::max({worst, double(std::abs(out.left[i] - float(d.frames.left[src] * r.volume))),
                              double(std::abs(out.right[i] - float(d.frames.right[src] * r.volume)))});
        }
        EXPECT_LT(worst, 1e-5) << r.name << ": the restart is not the loop's own continuation";
        EXPECT_LT(check::stepAt(out, kRate), 2.0) << r.name << ": the join clicks";
        EXPECT_LT(check::longestSilence(out), kRate / 1000) << r.name << ": a gap at the join";
    }
}

TEST(SoundLevels, LoudnessIsEvenAndEffectsStandOutOverTheMusic) {
    std::vector<double> music;
    for (const std::string name : {"BGM5", "BGM1", "BGM2"})
        music.push_back(musicLoudness(name));
    const auto [quietest, loudest] = std::minmax_element(music.begin(), music.end());
    EXPECT_LT(*loudest - *quietest, 1.5) << "the three pieces differ in loudness";

    for (const auto& r : table().registrations) {
        if (isMusic(r) || isTyping(r)) continue;
        const Stereo out = alone(r, std::min(decoded(r.asset).frames.frames(), 3 * kRate));
        if (assetOf(r).loop) {
            // Rain, wind and storm: a bed of sound, a little above the music.
            const double db = snd::integratedDb(out);
            EXPECT_GT(db, *loudest) << r.name;
            EXPECT_LT(db, -20) << r.name;
        } else {
            EXPECT_GT(snd::momentaryDb(out), -32) << r.name;
            EXPECT_LT(snd::momentaryDb(out), -17) << r.name;
            // Heard over the music: the loudest tenth of a second stands well above it.
            EXPECT_GT(snd::momentaryDb(out, 0.1), *loudest + 6) << r.name;
        }
    }
}

// The typing loop sounds under every line of dialogue for as long as the
// game is played: soft, dull, yet each tap clear over the music.
TEST(SoundLevels, TheTypingIsGentleEnoughToHearForHours) {
    const auto& r = table().find("SE_MES", "SE");
    const Stereo out = alone(r, 10 * kRate);
    EXPECT_LT(snd::integratedDb(out), -30);
    EXPECT_LT(snd::peakOf(out), 0.2);
    EXPECT_LT(check::shareAbove(out, 6000), 0.05);
    EXPECT_GT(snd::toDb(snd::peakOf(out)), musicLoudness("BGM5") + 8);
}

} // namespace
