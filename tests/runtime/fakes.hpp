// Test doubles of the runtime's ports: a clock stepped by hand, decoders that
// return solid pixels and silent sounds, a font engine of box glyphs, and a
// player built on them.
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "runtime/player.hpp"
#include "runtime/ports.hpp"
#include "runtime/sound.hpp"

namespace rt::fakes {

class FakeClock : public Clock {
public:
    double nowMs() const override { return now; }
    std::int64_t unixTime() const override { return 1'700'000'000 + static_cast<std::int64_t>(now / 1000); }
    double now = 0;
};

class SilentSound : public Sound {
public:
    explicit SilentSound(double ms = 1000)
        : ms_(ms) {}
    double lengthMs() const override { return ms_; }
    std::size_t read(std::size_t position, float* out, std::size_t frames) override {
        const auto total = static_cast<std::size_t>(ms_ * Mixer::kSampleRate / 1000);
        const std::size_t n = position >= total ? 0 : std::min(frames, total - position);
        std::fill(out, out + 2 * n, 0.0f);
        return n;
    }
    std::shared_ptr<Sound> openStream() override { return std::make_shared<SilentSound>(ms_); }

private:
    double ms_;
};

// Every image decodes to `width` x `height` pixels of `rgba` (premultiplied),
// unless its file name is listed in `missing`. Counts the decodes per file.
class FakeDecoders : public Decoders {
public:
    std::optional<BitmapData::Pixels> decodeImage(const std::filesystem::path& file) override {
        ++decodes[file.filename().string()];
        if (missing.count(file.filename().string())) return std::nullopt;
        BitmapData::Pixels p;
        p.width = width;
        p.height = height;
        p.rgba.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), rgba);
        return p;
    }
    std::shared_ptr<Sound> openSound(const std::filesystem::path& file, bool stream) override {
        ++opens[file.filename().string()];
        lastStream = stream;
        if (missing.count(file.filename().string())) return nullptr;
        return std::make_shared<SilentSound>();
    }
    int width = 4, height = 4;
    std::uint32_t rgba = 0xFF0000FFu; // opaque red
    std::map<std::string, int> decodes, opens;
    std::set<std::string> missing;
    bool lastStream = false;
};

// Glyphs are filled boxes half as wide as high; every character exists.
class BoxFonts : public FontEngine {
public:
    Metrics metrics(const std::string&, double px, bool) override { return {px * 0.8, px * 0.2, px}; }
    bool hasGlyph(const std::string&, char32_t) override { return true; }
    const Glyph* glyph(const std::string&, double px, bool, char32_t) override {
        const int h = std::max(1, static_cast<int>(px * 0.8));
        auto& g = cache_[h];
        if (g.coverage.empty()) {
            g.width = std::max(1, h / 2);
            g.height = h;
            g.bearingX = 0;
            g.bearingY = h;
            g.advance = g.width + 1;
            g.coverage.assign(static_cast<std::size_t>(g.width * g.height), 255);
        }
        return &g;
    }

private:
    std::map<int, Glyph> cache_;
};

// A player on the fakes, at a screen of the design size.
struct TestRig {
    FakeClock clock;
    FakeDecoders decoders;
    BoxFonts fonts;
    std::unique_ptr<Player> player;

    explicit TestRig(double fps = 24) {
        Ports ports;
        ports.clock = &clock;
        ports.decoders = &decoders;
        ports.fonts = &fonts;
        player = std::make_unique<Player>(ports, 640, 1120, fps);
        player->setScreen(640, 1120);
    }
    Stage& stage() { return player->stage(); }
    // Moves the clock on by whole frames of the stage's rate and lets the
    // player run what fell due, one frame at a time.
    void frames(int n) {
        const double step = 1000.0 / player->stage().frameRate();
        for (int i = 0; i < n; ++i) {
            clock.now += step;
            player->advance();
        }
    }
    void ms(double t) {
        clock.now += t;
        player->advance();
    }
    // Pointer input at a stage point (the screen is at the design size).
    void down(double x, double y) { player->pointerDown({x, y}); }
    void move(double x, double y) { player->pointerMove({x, y}); }
    void up(double x, double y) { player->pointerUp({x, y}); }
};

} // namespace rt::fakes
