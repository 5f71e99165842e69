// A sound-effect recipe: a short text file of layers that the synthesiser
// renders and mixes. One line per setting or layer, `#` starts a comment:
//
//   length 0.6              seconds of sound (a loop's period when `loop` is set)
//   loop 0.8                the sound repeats; noise layers are cross-faded over
//                           this many seconds at the seam, hit layers repeat exactly
//   tail 1.5                silence appended for the reverb of the post chain
//   seed 7                  the random seed
//   post reverb 30 50 60    sox effects applied after rendering
//   noise key=value ...     a layer; see synth.hpp for the kinds and their keys
//
// Values: a number; a curve `t:v,t:v,...` (seconds from the layer's start,
// linear between points, held at the ends); a range `lo..hi` (hits draw each
// event's value from it); or a list `a:b:c,a:b:c` (partials).
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace snd {

// Piecewise linear function of time.
class Curve {
public:
    Curve() = default;
    explicit Curve(double constant)
        : points_{{0.0, constant}} {}
    explicit Curve(std::vector<std::pair<double, double>> points)
        : points_(std::move(points)) {}
    double operator()(double t) const;
    double last() const { return points_.empty() ? 0.0 : points_.back().second; }

private:
    std::vector<std::pair<double, double>> points_;
};

struct Range {
    double lo = 0;
    double hi = 0;
};

// One layer line: its kind and its key=value settings. Reading a key marks it
// used, so that a misspelt key is reported instead of silently ignored.
class Layer {
public:
    Layer(std::string kind, std::map<std::string, std::string> values, int line)
        : kind_(std::move(kind))
        , values_(std::move(values))
        , line_(line) {}

    const std::string& kind() const { return kind_; }
    int line() const { return line_; }

    double number(const std::string& key, double fallback) const;
    Curve curve(const std::string& key, double fallback) const;
    Range range(const std::string& key, double lo, double hi) const;
    std::string text(const std::string& key, const std::string& fallback) const;
    // Rows of colon-separated numbers, e.g. partials "1:1:1,2.7:0.4:2".
    std::vector<std::vector<double>> rows(const std::string& key, const std::string& fallback) const;
    std::vector<std::string> unusedKeys() const;

private:
    const std::string* find(const std::string& key) const;

    std::string kind_;
    std::map<std::string, std::string> values_;
    int line_;
    mutable std::set<std::string> used_;
};

struct Recipe {
    double length = 1.0;
    std::optional<double> loopFade; // set when the sound loops
    double tail = 1.0;
    unsigned seed = 1;
    std::string post; // sox effects
    std::vector<Layer> layers;
};

// Throws std::runtime_error naming the file and line on a bad recipe.
Recipe readRecipe(const std::filesystem::path& file);

} // namespace snd
