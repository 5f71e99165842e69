// Shared set-up of the sound tests: an application object on a player with a
// virtual clock, a save store that counts its flushes, test sounds whose
// samples tell where they came from, sound classes that count how often their
// sound object is made, and a pump that mixes exactly the frames due at each
// tick, keeping the left channel of everything mixed.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Main.hpp"
#include "runtime/fakes.hpp"
#include "runtime/library.hpp"
#include "system/BaseSharedObject.hpp"
#include "system/MySoundManager.hpp"

namespace soundtest {

constexpr double kFramesPerMs = rt::Mixer::kSampleRate / 1000.0;

inline std::size_t framesOf(double ms) {
    return static_cast<std::size_t>(std::llround(ms * kFramesPerMs));
}

// A sound whose samples are a function of the frame (the same on both sides).
class TestSound : public rt::Sound {
public:
    TestSound(double ms, std::function<float(std::size_t)> sample)
        : frames_(framesOf(ms))
        , sample_(std::move(sample)) {}
    double lengthMs() const override { return static_cast<double>(frames_) / kFramesPerMs; }
    std::size_t read(std::size_t position, float* out, std::size_t frames) override {
        if (position >= frames_) return 0;
        const std::size_t n = std::min(frames, frames_ - position);
        for (std::size_t i = 0; i < n; ++i)
            out[i * 2] = out[i * 2 + 1] = sample_(position + i);
        return n;
    }
    std::shared_ptr<rt::Sound> openStream() override { return nullptr; }
    float at(std::size_t frame) const { return sample_(frame); }
    std::size_t frames() const { return frames_; }

private:
    std::size_t frames_;
    std::function<float(std::size_t)> sample_;
};

constexpr float kDc = 0.25f;

// A constant level: a mixed sample divided by kDc is the gain it played at.
inline std::shared_ptr<TestSound> dcSound(double ms) {
    return std::make_shared<TestSound>(ms, [](std::size_t) { return kDc; });
}

// Distinct values frame by frame (never 0), so a mixed sample names its frame.
inline float rampAt(std::size_t frame) {
    return 0.1f + static_cast<float>(frame % 20000) / 20000.0f * 0.5f;
}
inline std::shared_ptr<TestSound> rampSound(double ms) {
    return std::make_shared<TestSound>(ms, rampAt);
}

// A save store in memory that counts its flushes.
class CountingStore : public tovemarsh::BaseSharedObject {
public:
    bool flush() override {
        ++flushes;
        return true;
    }
    int flushes = 0;
};

class SoundTest : public ::testing::Test {
protected:
    SoundTest()
        : library(rig.decoders, "no-assets", 1)
        , main(std::make_shared<tovemarsh::Main>(*rig.player, library)) {}

    // The manager, built the way start-up builds it, over `store`.
    tovemarsh::MySoundManager& makeManager() {
        main->so = &store;
        manager = std::make_unique<tovemarsh::MySoundManager>();
        return *manager;
    }

    // A sound class for `sound`, counting the sound objects made under `name`.
    tovemarsh::SoundClass classOf(const std::string& name, std::shared_ptr<rt::Sound> sound) {
        return {name, [this, name, sound] {
                    ++made[name];
                    return sound;
                }};
    }

    // One tick of the virtual clock: the mix of the frames due, then the
    // player's frame (completion events, frame handlers).
    void frames(int n) {
        const double step = 1000.0 / main->fps;
        for (int i = 0; i < n; ++i) {
            rig.clock.now += step;
            mixUpTo(rig.clock.now);
            rig.player->advance();
        }
    }
    void ms(double t) { frames(static_cast<int>(std::ceil(t * main->fps / 1000.0))); }

    void mixUpTo(double nowMs) {
        const std::size_t due = framesOf(nowMs);
        if (due <= mixed_) return;
        const std::size_t n = due - mixed_;
        std::vector<float> buf(n * 2);
        rig.player->mixer().mix(buf.data(), n);
        for (std::size_t i = 0; i < n; ++i)
            out.push_back(buf[i * 2]);
        mixed_ = due;
    }

    // The gain of the last frame mixed, for a DC sound.
    double gainNow() const { return out.empty() ? 0 : out.back() / kDc; }
    // Index of the next frame to be mixed.
    std::size_t mark() const { return out.size(); }

    rt::fakes::TestRig rig;
    rt::Library library;
    std::shared_ptr<tovemarsh::Main> main;
    CountingStore store;
    std::unique_ptr<tovemarsh::MySoundManager> manager;
    std::map<std::string, int> made;
    std::vector<float> out;

private:
    std::size_t mixed_ = 0;
};

// Levels held from one tick to the next, collapsed: the distinct gains a DC
// sound went through, in order (glides between them left out).
inline std::vector<double> plateaus(const std::vector<double>& perTick) {
    std::vector<double> levels;
    for (double g : perTick) {
        const double r = std::round(g * 1e4) / 1e4;
        if (levels.empty() || levels.back() != r) levels.push_back(r);
    }
    return levels;
}

} // namespace soundtest
