// Level measurements shared by the asset finisher and the mixer check
// (header-only, so that the check builds into a test program as it is):
// peak, loudness (weighted RMS in dB relative to full scale) and the size of
// the step where a loop joins itself.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "wav.hpp"

namespace snd {

// peakOf: the highest sample of either side.
// integratedDb: loudness of the whole sound: RMS of both sides after a 100 Hz
//   high-pass, which leaves out rumble the ear barely weighs. In dBFS.
// momentaryDb: loudness of the loudest 400 ms (or other window): what a
//   listener hears of a short effect.
// seamStep: the step from the last frame into the first, as a multiple of
//   the sound's own typical step between neighbouring frames (the 99th
//   percentile). About 1 or less means the join is as smooth as the sound.

namespace detail {

inline constexpr double kWeightHz = 100;
inline constexpr double kSilentDb = -120;

// Squared, high-passed samples of both sides, averaged.
inline std::vector<double> weightedPower(const Stereo& s) {
    // Second-order Butterworth high-pass (bilinear transform).
    const double k = std::tan(std::numbers::pi * kWeightHz / kRate);
    const double norm = 1 / (1 + std::numbers::sqrt2 * k + k * k);
    const double b0 = norm, b1 = -2 * norm, b2 = norm;
    const double a1 = 2 * (k * k - 1) * norm, a2 = (1 - std::numbers::sqrt2 * k + k * k) * norm;
    std::vector<double> power(s.frames(), 0.0);
    for (const auto* side : {&s.left, &s.right}) {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        for (std::size_t i = 0; i < s.frames(); ++i) {
            const double x = (*side)[i];
            const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            power[i] += 0.5 * y * y;
        }
    }
    return power;
}

} // namespace detail

inline double toDb(double linear) {
    return linear > 0 ? 20 * std::log10(linear) : detail::kSilentDb;
}
inline double fromDb(double db) {
    return std::pow(10.0, db / 20);
}

inline double peakOf(const Stereo& s) {
    double p = 0;
    for (std::size_t i = 0; i < s.frames(); ++i)
        p = std::max({p, double(std::abs(s.left[i])), double(std::abs(s.right[i]))});
    return p;
}

inline double integratedDb(const Stereo& s) {
    if (s.frames() == 0) return detail::kSilentDb;
    const auto power = detail::weightedPower(s);
    double sum = 0;
    for (double p : power)
        sum += p;
    return toDb(std::sqrt(sum / double(power.size())));
}

inline double momentaryDb(const Stereo& s, double windowSeconds = 0.4) {
    const auto power = detail::weightedPower(s);
    const auto window = std::size_t(kRate * windowSeconds);
    const std::size_t hop = kRate / 100;
    if (power.size() <= window) {
        double sum = 0;
        for (double p : power)
            sum += p;
        return toDb(std::sqrt(sum / double(window)));
    }
    std::vector<double> prefix(power.size() + 1, 0.0);
    for (std::size_t i = 0; i < power.size(); ++i)
        prefix[i + 1] = prefix[i] + power[i];
    double best = 0;
    for (std::size_t i = 0; i + window <= power.size(); i += hop)
        best = std::max(best, prefix[i + window] - prefix[i]);
    return toDb(std::sqrt(best / double(window)));
}

inline double seamStep(const Stereo& s) {
    if (s.frames() < 3) return 0;
    std::vector<double> steps;
    steps.reserve(s.frames());
    for (std::size_t i = 1; i < s.frames(); ++i)
        steps.push_back(std::max(std::abs(s.left[i] - s.left[i - 1]), std::abs(s.right[i] - s.right[i - 1])));
    const auto nth = steps.begin() + std::ptrdiff_t(steps.size() * 99 / 100);
    std::nth_element(steps.begin(), nth, steps.end());
    const double typical = std::max(*nth, 1e-6);
    const std::size_t last = s.frames() - 1;
    const double join = std::max(std::abs(s.left[0] - s.left[last]), std::abs(s.right[0] - s.right[last]));
    return join / typical;
}

} // namespace snd
