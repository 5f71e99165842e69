/*
 * Turns recipe text into a Recipe and lets its layers interpret their own values. readRecipe
 * handles a line at a time, storing settings as numbers but layer values as raw strings, so a
 * malformed curve or range throws only when a Layer getter asks for it. Those getters go through
 * one lookup that records the key as used, which is why unusedKeys means something only after the
 * layer has been read. Bad input surfaces as std::runtime_error.
 */
#include "recipe.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace snd {
namespace {

// An empty part in the middle is kept, but one after a final separator is not: "1,2," gives two
// parts and "1,,2" three, the empty one then failing in toNumber.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep))
        parts.push_back(part);
    return parts;
}

double toNumber(const std::string& s, const std::string& context) {
    try {
        std::size_t used = 0;
        const double v = std::stod(s, &used);
        // std::stod stops at the first character it can't use, so "0.5s" would pass as 0.5;
        // requiring the whole string to be consumed rejects it. Its own exceptions end in the same
        // throw below.
        if (used == s.size()) return v;
    } catch (const std::exception&) {
    }
    throw std::runtime_error(context + ": '" + s + "' is not a number");
}

} // namespace

// Finds the first point at or after t and interpolates from the one before. With 0:0,0.2:1,0.6:0,
// t = 0.3 gives 1 + (0 - 1) * 0.1 / 0.4 = 0.75. Two points at one time make a jump: the earlier
// value holds at that instant, the later one just after.
double Curve::operator()(double t) const {
    if (points_.empty()) return 0.0;
    if (t <= points_.front().first) return points_.front().second;
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const auto& [t1, v1] = points_[i];
        if (t <= t1) {
            const auto& [t0, v0] = points_[i - 1];
            return t1 > t0 ? v0 + (v1 - v0) * (t - t0) / (t1 - t0) : v1;
        }
    }
    return points_.back().second;
}

// The pointer refers into values_, so it must not outlive the layer. An absent key is not
// recorded.
const std::string* Layer::find(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    used_.insert(key);
    return &it->second;
}

double Layer::number(const std::string& key, double fallback) const {
    const std::string* v = find(key);
    return v ? toNumber(*v, "line " + std::to_string(line_) + " " + key) : fallback;
}

Curve Layer::curve(const std::string& key, double fallback) const {
    const std::string* v = find(key);
    if (!v) return Curve(fallback);
    const std::string context = "line " + std::to_string(line_) + " " + key;
    if (v->find(':') == std::string::npos) return Curve(toNumber(*v, context));
    std::vector<std::pair<double, double>> points;
    for (const std::string& p : split(*v, ',')) {
        const auto tv = split(p, ':');
        if (tv.size() != 2) throw std::runtime_error(context + ": a curve point is time:value");
        const double t = toNumber(tv[0], context);
        // Evaluation scans forward and relies on ascending times; equal times are let through for
        // jumps.
        if (!points.empty() && t < points.back().first)
            throw std::runtime_error(context + ": curve times must not go back");
        points.emplace_back(t, toNumber(tv[1], context));
    }
    return Curve(std::move(points));
}

Range Layer::range(const std::string& key, double lo, double hi) const {
    const std::string* v = find(key);
    if (!v) return {lo, hi};
    const std::string context = "line " + std::to_string(line_) + " " + key;
    // The first ".." splits the text, so single decimal points are left alone: "0.5..2" gives 0.5
    // and 2. A lone number becomes a range of zero width.
    const auto dots = v->find("..");
    if (dots == std::string::npos) {
        const double x = toNumber(*v, context);
        return {x, x};
    }
    return {toNumber(v->substr(0, dots), context), toNumber(v->substr(dots + 2), context)};
}

std::string Layer::text(const std::string& key, const std::string& fallback) const {
    const std::string* v = find(key);
    return v ? *v : fallback;
}

// The fallback is parsed by the same rules as a written value. Rows may differ in length, so
// callers must check the size before indexing.
std::vector<std::vector<double>> Layer::rows(const std::string& key, const std::string& fallback) const {
    const std::string* v = find(key);
    const std::string& s = v ? *v : fallback;
    const std::string context = "line " + std::to_string(line_) + " " + key;
    std::vector<std::vector<double>> out;
    for (const std::string& row : split(s, ',')) {
        std::vector<double> r;
        for (const std::string& x : split(row, ':'))
            r.push_back(toNumber(x, context));
        out.push_back(std::move(r));
    }
    return out;
}

std::vector<std::string> Layer::unusedKeys() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : values_)
        if (!used_.contains(k)) out.push_back(k);
    return out;
}

Recipe readRecipe(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error(file.string() + ": cannot open");
    Recipe r;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string where = file.string() + ":" + std::to_string(number);
        // Cutting the comment first means no value, not even the post text, can contain '#'. Lines
        // left blank are skipped yet still counted, keeping reported numbers true to the file.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string head;
        if (!(words >> head)) continue;
        std::string rest;
        std::getline(words, rest);
        if (const auto first = rest.find_first_not_of(" \t"); first != std::string::npos)
            rest.erase(0, first);
        else
            rest.clear();
        try {
            if (head == "length") {
                r.length = toNumber(rest, "length");
            } else if (head == "loop") {
                r.loopFade = toNumber(rest, "loop");
            } else if (head == "tail") {
                r.tail = toNumber(rest, "tail");
            } else if (head == "seed") {
                r.seed = unsigned(toNumber(rest, "seed"));
            } else if (head == "post") {
                // Kept as one string with its inner spaces; a repeated setting replaces the
                // earlier one, while layers accumulate in file order.
                r.post = rest;
            } else {
                // Any other word starts a layer, and its kind isn't checked here. Items are
                // separated by whitespace, so a value can't contain spaces.
                std::map<std::string, std::string> values;
                std::istringstream kv(rest);
                std::string item;
                while (kv >> item) {
                    const auto eq = item.find('=');
                    if (eq == std::string::npos || eq == 0)
                        throw std::runtime_error("'" + item + "' is not key=value");
                    // Splits at the first '=', so later ones stay in the value; a repeated key
                    // keeps its last value.
                    values[item.substr(0, eq)] = item.substr(eq + 1);
                }
                r.layers.emplace_back(head, std::move(values), number);
            }
        } catch (const std::runtime_error& e) {
            throw std::runtime_error(where + ": " + e.what());
        }
    }
    // Checked after the loop because settings may come in any order. A loop of 0 is valid and
    // still marks the sound as looping; with length 2, a fade of 1 passes and 1.1 is refused.
    if (r.length <= 0) throw std::runtime_error(file.string() + ": length must be positive");
    if (r.loopFade && (*r.loopFade < 0 || *r.loopFade * 2 > r.length))
        throw std::runtime_error(file.string() + ": the loop fade must be under half the length");
    return r;
}

} // namespace snd
