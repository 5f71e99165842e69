// tovemarsh-sfx: renders effect recipes and finishes every sound asset.
//
//   tovemarsh-sfx render RECIPE OUT.wav      the recipe's dry sound
//   tovemarsh-sfx field RECIPE period|post   one setting, for the make script
//   tovemarsh-sfx finish IN.wav OUT.wav [--period FRAMES] [--volume V]
//                 [--loudness DB] [--peak LEVEL]
//
// `finish` takes a sound after its post chain (reverb and the like). For a
// loop it folds everything past the period back over the start, so that the
// reverb of the end sounds under the beginning as it will when the loop
// repeats, and turns the loop to begin at a quiet zero crossing. For a single
// sound it trims the silent tail and softens both ends. Then it sets the level
// so that, played at the registered volume V, the sound has the given loudness
// (integrated for loops, the loudest 400 ms for single sounds) without its peak
// passing LEVEL.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <numbers>
#include <string>
#include <vector>

#include "levels.hpp"
#include "recipe.hpp"
#include "synth.hpp"
#include "wav.hpp"

namespace {

using snd::kRate;
using snd::Stereo;

constexpr double kSilence = 1e-4;                 // -80 dBFS: the end of a tail
constexpr std::size_t kSearchFrames = kRate / 50; // a loop may turn by up to 20 ms
constexpr std::size_t kFadeInFrames = 44;         // 1 ms: no click at the first sample
constexpr std::size_t kFadeOutFrames = kRate / 100;
constexpr std::size_t kLookAhead = kRate / 1000; // 1 ms
constexpr double kReleaseSeconds = 0.06;
constexpr double kMaxLimitDb = 6;

struct FinishOptions {
    std::size_t period = 0;
    double volume = 1;
    double loudness = -20;
    double peak = 0.5;
};

Stereo foldAndTurn(const Stereo& in, std::size_t period) {
    Stereo folded;
    folded.resize(period);
    for (std::size_t i = 0; i < in.frames(); ++i) {
        folded.left[i % period] += in.left[i];
        folded.right[i % period] += in.right[i];
    }
    // Start at the quietest frame near the beginning, preferring a sign change.
    std::size_t best = 0;
    double bestScore = 1e9;
    for (std::size_t i = 1; i < std::min(kSearchFrames, period); ++i) {
        const bool crossing = (folded.left[i - 1] <= 0) != (folded.left[i] <= 0);
        const double score = std::abs(folded.left[i]) + std::abs(folded.right[i]) + (crossing ? 0 : 1e-3);
        if (score < bestScore) {
            bestScore = score;
            best = i;
        }
    }
    Stereo turned;
    turned.resize(period);
    for (std::size_t i = 0; i < period; ++i) {
        turned.left[i] = folded.left[(i + best) % period];
        turned.right[i] = folded.right[(i + best) % period];
    }
    return turned;
}

Stereo trimAndSoften(Stereo s) {
    const double floor = std::max(snd::peakOf(s) * kSilence, 1e-7);
    std::size_t end = 0;
    for (std::size_t i = 0; i < s.frames(); ++i)
        if (std::abs(s.left[i]) > floor || std::abs(s.right[i]) > floor) end = i + 1;
    s.resize(std::min(s.frames(), end + kFadeOutFrames));
    const std::size_t n = s.frames();
    for (std::size_t i = 0; i < std::min(kFadeInFrames, n); ++i) {
        const auto g = float(double(i) / kFadeInFrames);
        s.left[i] *= g;
        s.right[i] *= g;
    }
    for (std::size_t i = 0; i < std::min(kFadeOutFrames, n); ++i) {
        const auto g = float(0.5 - 0.5 * std::cos(std::numbers::pi * double(i) / kFadeOutFrames));
        s.left[n - 1 - i] *= g;
        s.right[n - 1 - i] *= g;
    }
    return s;
}

// Holds the peaks to `ceiling` by riding the gain down just before each one
// and letting it recover over kReleaseSeconds; the look-ahead keeps a loud
// attack from being cut off with a click.
void limit(Stereo& s, double ceiling) {
    const std::size_t n = s.frames();
    std::vector<double> need(n, 1.0);
    for (std::size_t i = 0; i < n; ++i) {
        const double a = std::max(std::abs(s.left[i]), std::abs(s.right[i]));
        if (a > ceiling) need[i] = ceiling / a;
    }
    std::vector<double> low(n, 1.0);
    for (std::size_t i = 0; i < n; ++i) {
        if (need[i] >= 1.0) continue;
        const std::size_t from = i >= kLookAhead ? i - kLookAhead : 0;
        for (std::size_t k = from; k < std::min(n, i + kLookAhead + 1); ++k)
            low[k] = std::min(low[k], need[i]);
    }
    const double release = 1 - std::exp(-1.0 / (kReleaseSeconds * kRate));
    double g = 1;
    for (std::size_t i = 0; i < n; ++i) {
        g = std::min(low[i], g + (1 - g) * release);
        low[i] = g;
    }
    std::vector<double> prefix(n + 1, 0.0);
    for (std::size_t i = 0; i < n; ++i)
        prefix[i + 1] = prefix[i] + low[i];
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t a = i >= kLookAhead ? i - kLookAhead : 0, b = std::min(n, i + kLookAhead + 1);
        const auto gain = float((prefix[b] - prefix[a]) / double(b - a));
        s.left[i] *= gain;
        s.right[i] *= gain;
    }
}

int finish(const std::string& inFile, const std::string& outFile, const FinishOptions& o) {
    Stereo s = snd::readWav(inFile);
    s = o.period > 0 ? foldAndTurn(s, o.period) : trimAndSoften(std::move(s));
    const double loud = o.period > 0 ? snd::integratedDb(s) : snd::momentaryDb(s);
    const double peak = snd::peakOf(s);
    // Level for the loudness, but let the limiter take off at most
    // kMaxLimitDb of the peaks; beyond that the sound stays quieter.
    const double ceiling = o.peak / o.volume;
    const double gain =
        std::min(snd::fromDb(o.loudness - loud) / o.volume, ceiling * snd::fromDb(kMaxLimitDb) / peak);
    for (std::size_t i = 0; i < s.frames(); ++i) {
        s.left[i] = float(s.left[i] * gain);
        s.right[i] = float(s.right[i] * gain);
    }
    const double limitedBy = std::max(0.0, snd::toDb(peak * gain / ceiling));
    if (limitedBy > 0) limit(s, ceiling);
    const double heard = (o.period > 0 ? snd::integratedDb(s) : snd::momentaryDb(s)) + snd::toDb(o.volume);
    snd::writeWav16(outFile, s);
    std::printf("%-12s %6.2f s  loudness %6.1f dB  peak %6.1f dB  at volume %.2f  limited %4.1f dB%s\n",
                std::filesystem::path(outFile).stem().c_str(), double(s.frames()) / kRate, heard,
                snd::toDb(snd::peakOf(s) * o.volume), o.volume, limitedBy,
                o.period > 0 ? ("  seam " + std::to_string(snd::seamStep(s))).c_str() : "");
    return 0;
}

int usage() {
    std::cerr << "usage: tovemarsh-sfx render RECIPE OUT.wav\n"
                 "       tovemarsh-sfx field RECIPE period|post\n"
                 "       tovemarsh-sfx finish IN.wav OUT.wav [--period FRAMES] [--volume V]"
                 " [--loudness DB] [--peak LEVEL]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 3 && args[0] == "render") {
            snd::writeWavFloat(args[2], snd::render(snd::readRecipe(args[1])));
            return 0;
        }
        if (args.size() == 3 && args[0] == "field") {
            const snd::Recipe r = snd::readRecipe(args[1]);
            if (args[2] == "period")
                std::cout << (r.loopFade ? std::size_t(r.length * kRate) : 0) << "\n";
            else if (args[2] == "post")
                std::cout << r.post << "\n";
            else
                return usage();
            return 0;
        }
        if (args.size() >= 3 && args[0] == "finish") {
            FinishOptions o;
            for (std::size_t i = 3; i + 1 < args.size(); i += 2) {
                const double v = std::stod(args[i + 1]);
                if (args[i] == "--period")
                    o.period = std::size_t(v);
                else if (args[i] == "--volume")
                    o.volume = v;
                else if (args[i] == "--loudness")
                    o.loudness = v;
                else if (args[i] == "--peak")
                    o.peak = v;
                else
                    return usage();
            }
            if (o.volume <= 0) return usage();
            return finish(args[1], args[2], o);
        }
    } catch (const std::exception& e) {
        std::cerr << "tovemarsh-sfx: " << e.what() << "\n";
        return 1;
    }
    return usage();
}
