// Plays the finished sound assets through the game's own mixer and Vorbis
// decoder, the way the sound manager does (registered volumes, loops
// restarted from the completion handler, one event delivery per frame), and
// captures what the mixer puts out for measuring. Header-only, so that the
// level test and the report tool share it without a library of their own.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "levels.hpp"
#include "platform/audio/vorbis.hpp"
#include "runtime/sound.hpp"
#include "wav.hpp"

namespace snd::check {

// The game runs at 24 frames a second; the mixer's events arrive once a frame.
inline constexpr std::size_t kFramesPerTick = rt::Mixer::kSampleRate / 24;

struct Asset {
    std::string name;
    std::filesystem::path file;
    bool loop = false;
    bool stream = false;
};

struct Registration {
    std::string name;
    std::string table; // "SE" or "BGM"
    std::string asset;
    int loops = 1;
    double volume = 1;
};

struct Table {
    std::map<std::string, Asset> assets;
    std::vector<Registration> registrations;

    const Registration& find(const std::string& name, const std::string& table) const {
        for (const Registration& r : registrations)
            if (r.name == name && r.table == table) return r;
        throw std::runtime_error("no " + table + " registration " + name);
    }
};

// Reads assets/sound/sounds.json; asset files are resolved beside it.
inline Table readTable(const std::filesystem::path& json) {
    std::ifstream in(json);
    if (!in) throw std::runtime_error(json.string() + ": cannot open");
    const nlohmann::json j = nlohmann::json::parse(in);
    Table t;
    for (const auto& [name, a] : j.at("assets").items())
        t.assets[name] = {name, json.parent_path() / a.at("file").get<std::string>(),
                          a.at("loop").get<bool>(), a.at("stream").get<bool>()};
    for (const auto& r : j.at("registrations"))
        t.registrations.push_back({r.at("name").get<std::string>(), r.at("table").get<std::string>(),
                                   r.at("asset").get<std::string>(), r.at("loops").get<int>(),
                                   r.at("volume").get<double>()});
    return t;
}

inline std::shared_ptr<rt::Sound> open(const Asset& a) {
    auto sound = platform::openVorbis(a.file, a.stream);
    if (!sound) throw std::runtime_error(a.file.string() + ": does not open");
    return sound;
}

inline std::size_t lengthFrames(const rt::Sound& s) {
    return std::size_t(s.lengthMs() * rt::Mixer::kSampleRate / 1000.0 + 0.5);
}

// A mixdown: sounds started at given volumes, loops restarted from
// their completion handler as the sound manager does.
class Mixdown {
public:
    // Starts `sound` at `volume` from `startMs`; with `loop`, every completion
    // plays it again from its beginning, for as long as the mixdown runs.
    void play(const std::shared_ptr<rt::Sound>& sound, double volume, bool loop = false, double startMs = 0) {
        auto voice = std::make_shared<Voice>();
        voice->sound = sound;
        voice->volume = volume;
        voice->loop = loop;
        start(*voice, startMs);
        voices_.push_back(voice);
    }

    // Mixes `frames` frames, a game frame at a time, delivering events in between.
    Stereo run(std::size_t frames) {
        Stereo out;
        out.resize(frames);
        std::vector<float> block(kFramesPerTick * 2);
        for (std::size_t done = 0; done < frames;) {
            const std::size_t n = std::min(kFramesPerTick, frames - done);
            mixer_.mix(block.data(), n);
            for (std::size_t i = 0; i < n; ++i) {
                out.left[done + i] = block[i * 2];
                out.right[done + i] = block[i * 2 + 1];
            }
            done += n;
            mixer_.deliverEvents();
        }
        return out;
    }

    rt::Mixer& mixer() { return mixer_; }
    int restarts() const {
        int n = 0;
        for (const auto& v : voices_)
            n += v->restarts;
        return n;
    }

private:
    struct Voice {
        std::shared_ptr<rt::Sound> sound;
        double volume = 1;
        bool loop = false;
        int restarts = 0;
        std::shared_ptr<rt::SoundChannel> channel;
        rt::Subscription completion;
    };

    void start(Voice& v, double startMs) {
        v.channel = mixer_.play(v.sound, startMs, {v.volume, 0});
        if (!v.loop) return;
        v.completion = v.channel->on(rt::EventType::SoundComplete, [this, &v](rt::Event&) {
            ++v.restarts;
            start(v, 0);
        });
    }

    rt::Mixer mixer_;
    std::vector<std::shared_ptr<Voice>> voices_;
};

// The asset's own frames, decoded whole.
inline Stereo decode(rt::Sound& s) {
    Stereo out;
    out.resize(lengthFrames(s));
    std::vector<float> block(4096 * 2);
    std::size_t pos = 0;
    while (pos < out.frames()) {
        const std::size_t n = s.read(pos, block.data(), std::min<std::size_t>(4096, out.frames() - pos));
        if (n == 0) break;
        for (std::size_t i = 0; i < n; ++i) {
            out.left[pos + i] = block[i * 2];
            out.right[pos + i] = block[i * 2 + 1];
        }
        pos += n;
    }
    out.resize(pos);
    return out;
}

inline std::size_t countClipped(const Stereo& s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.frames(); ++i)
        n += (std::abs(s.left[i]) >= 1.0f) + (std::abs(s.right[i]) >= 1.0f);
    return n;
}

// The step into frame `at` of a capture, as a multiple of the capture's own
// typical step between neighbouring frames (its 99th percentile): about 1 or
// less is as smooth as the sound itself, far above it is a click.
inline double stepAt(const Stereo& s, std::size_t at) {
    std::vector<double> steps;
    steps.reserve(s.frames());
    for (std::size_t i = 1; i < s.frames(); ++i)
        steps.push_back(std::max(std::abs(s.left[i] - s.left[i - 1]), std::abs(s.right[i] - s.right[i - 1])));
    const auto nth = steps.begin() + std::ptrdiff_t(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), nth, steps.end());
    const double join =
        std::max(std::abs(s.left[at] - s.left[at - 1]), std::abs(s.right[at] - s.right[at - 1]));
    return join / std::max(*nth, 1e-6);
}

// The longest run of silent frames (both sides below -90 dBFS) in a capture.
inline std::size_t longestSilence(const Stereo& s) {
    std::size_t run = 0, longest = 0;
    for (std::size_t i = 0; i < s.frames(); ++i) {
        const bool quiet = std::abs(s.left[i]) < 3e-5f && std::abs(s.right[i]) < 3e-5f;
        run = quiet ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// Share of the energy above `hz`: how bright (and, for a sound heard for
// hours, how tiring) a sound is.
inline double shareAbove(const Stereo& s, double hz) {
    const double a = std::exp(-2 * std::numbers::pi * hz / kRate);
    double total = 0, high = 0;
    for (const auto* side : {&s.left, &s.right}) {
        double low = 0;
        for (float x : *side) {
            low = (1 - a) * x + a * low;
            total += double(x) * x;
            high += (x - low) * (x - low);
        }
    }
    return total > 0 ? high / total : 0;
}

} // namespace snd::check
