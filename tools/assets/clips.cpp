/*
 * Turns a TOML clip source into a JSON fragment and stops with a BuildError at the first fault it
 * meets. compileClipSource reads the shared motions, parses the source and hands its top-level
 * tables to ClipCompiler, which takes typed values and error places from Reader. Within a clip,
 * layers are compiled before masks, labels and actions, so that a mask can name any layer and the
 * clip's length is known before jumps are checked. Motions are dissolved into ordinary keys on the
 * way, so the fragment does not mention them. Nodes are passed around by reference and pointer, so
 * the parsed tree must outlive the compiling.
 */
#include "clips.hpp"

#include <array>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <toml++/toml.h>

#include "diag.hpp"
#include "drawing.hpp"

namespace assetc {
namespace {

using nlohmann::json;

// The state of a layer's child from a key on; see the clip file format.
struct State {
    // When set, the layer shows nothing from this key on, and stateJson leaves the other fields
    // out.
    bool empty = false;
    std::string symbol;
    // Goes into the fragment as "name", not as "instance".
    std::string instance;
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true, mouseEnabled = true, playing = true;
    // Counted from 1 like the clip's own frames; readStateFields refuses anything lower.
    int firstFrame = 1;
    // Four multipliers, then four offsets, in the order r, g, b, a. The default multiplies by 1
    // and adds 0, which leaves colours as they are.
    std::array<double, 8> color{1, 1, 1, 1, 0, 0, 0, 0};
};

// A state pinned to a frame. Easing sits here and not in State because a key does not inherit it:
// a key without "ease" falls back to "none", whatever the key before it had.
struct Key {
    int frame = 1;
    // Kept so that a clash with a motion, found only after the keys are read, can still name the
    // key's line.
    int line = 0;
    State state;
    std::string ease = "none";
    double strength = 1;
};

constexpr std::int64_t kLargest = 1'000'000; // frames, and any other count

const std::set<std::string> kEasings{"none", "linear", "in", "out", "inOut", "back", "elastic", "bounce"};

// A source file and the TOML nodes in it, so that each complaint names its place.
class Reader {
public:
    explicit Reader(std::string file)
        : file_(std::move(file)) {}

    // TOML nodes remember where they were parsed, so the place can be worked out when a complaint
    // needs it and is not passed around with the values.
    Place at(const toml::node& node) const {
        const auto& begin = node.source().begin;
        return {file_, static_cast<int>(begin.line), static_cast<int>(begin.column)};
    }
    // Being marked noreturn lets number() end in a call to it without a return, and lets callers
    // use a value straight after the check.
    [[noreturn]] void fail(const toml::node& node, const std::string& reason) const {
        throw BuildError(at(node), reason);
    }

    // Catches misspelt fields, which would otherwise be ignored without a word. With "rotaton = 5"
    // in a key, the complaint points at the 5.
    void onlyFields(const toml::table& table, const std::set<std::string>& allowed,
                    const std::string& what) const {
        for (const auto& [k, v] : table) {
            std::string name(k.str());
            if (!allowed.contains(name)) fail(v, what + " has no field \"" + name + "\"");
        }
    }

    // Takes whole and fractional TOML numbers alike, so x = 3 and x = 3.0 give the same result.
    double number(const toml::node& node, const std::string& what) const {
        if (auto i = node.value<std::int64_t>(); i && node.is_integer()) return static_cast<double>(*i);
        if (auto d = node.value<double>()) return *d;
        fail(node, what + " must be a number");
    }
    // Stricter than number(): 2.0 is refused, since TOML types it as a float. The limit is checked
    // on the 64-bit value, before the cast, so the narrowing to int cannot lose anything.
    int integer(const toml::node& node, const std::string& what) const {
        if (!node.is_integer()) fail(node, what + " must be a whole number");
        const std::int64_t v = *node.value<std::int64_t>();
        if (v < -kLargest || v > kLargest) fail(node, what + " is out of range");
        return static_cast<int>(v);
    }
    bool boolean(const toml::node& node, const std::string& what) const {
        if (!node.is_boolean()) fail(node, what + " must be true or false");
        return *node.value<bool>();
    }
    std::string string(const toml::node& node, const std::string& what) const {
        if (!node.is_string()) fail(node, what + " must be text in quotes");
        return *node.value<std::string>();
    }
    // The reference points into the parsed tree and is good only as long as that tree lives; the
    // same holds for array().
    const toml::table& table(const toml::node& node, const std::string& what) const {
        if (!node.is_table()) fail(node, what + " must be a table");
        return *node.as_table();
    }
    const toml::array& array(const toml::node& node, const std::string& what) const {
        if (!node.is_array()) fail(node, what + " must be a list in [ ]");
        return *node.as_array();
    }
    // The list must have exactly count entries, so callers can index the result or copy it into a
    // fixed array without checking again.
    std::vector<double> numbers(const toml::node& node, std::size_t count, const std::string& what) const {
        const auto& list = array(node, what);
        if (list.size() != count) fail(node, what + " must list " + std::to_string(count) + " numbers");
        std::vector<double> out;
        for (const auto& item : list)
            out.push_back(number(item, what));
        return out;
    }
    std::string colour(const toml::node& node, const std::string& what) const {
        // Static, so the pattern is built once. regex_match needs the whole text to fit, which
        // rules out short forms such as "#fff" and trailing characters.
        static const std::regex hex("#[0-9a-fA-F]{6}");
        auto text = string(node, what);
        if (!std::regex_match(text, hex)) fail(node, what + " must be a colour such as \"#a8463f\"");
        return text;
    }
    std::string ease(const toml::node& node) const {
        auto text = string(node, "ease");
        if (!kEasings.contains(text))
            fail(node,
                 "unknown ease \"" + text + "\" (linear, in, out, inOut, back, elastic, bounce or none)");
        return text;
    }

private:
    std::string file_;
};

// Reads the state fields of a key onto a state it inherits from.
void readStateFields(const Reader& r, const toml::table& t, State& s) {
    // Only fields present in the table are touched; everything else keeps the value already in s,
    // which is how a key inherits from the one before it.
    if (auto n = t.get("symbol")) {
        s.symbol = r.string(*n, "symbol");
        s.empty = false;
    }
    if (auto n = t.get("instance")) s.instance = r.string(*n, "instance");
    if (auto n = t.get("x")) s.x = r.number(*n, "x");
    if (auto n = t.get("y")) s.y = r.number(*n, "y");
    // The common scale is read before the single axes, so an axis wins over it: scale = 2 with
    // scaleX = 3 gives 3 across and 2 down.
    if (auto n = t.get("scale")) s.scaleX = s.scaleY = r.number(*n, "scale");
    if (auto n = t.get("scaleX")) s.scaleX = r.number(*n, "scaleX");
    if (auto n = t.get("scaleY")) s.scaleY = r.number(*n, "scaleY");
    if (auto n = t.get("rotation")) s.rotation = r.number(*n, "rotation");
    if (auto n = t.get("alpha")) s.alpha = r.number(*n, "alpha");
    if (auto n = t.get("visible")) s.visible = r.boolean(*n, "visible");
    if (auto n = t.get("mouseEnabled")) s.mouseEnabled = r.boolean(*n, "mouseEnabled");
    if (auto n = t.get("playing")) s.playing = r.boolean(*n, "playing");
    if (auto n = t.get("firstFrame")) {
        s.firstFrame = r.integer(*n, "firstFrame");
        if (s.firstFrame < 1) r.fail(*n, "frames are numbered from 1");
    }
    // numbers() has made sure of eight values, so the copy fills the array exactly.
    if (auto n = t.get("color")) {
        auto v = r.numbers(*n, 8, "color (rMul, gMul, bMul, aMul, rOff, gOff, bOff, aOff)");
        std::copy(v.begin(), v.end(), s.color.begin());
    }
}

// The state fields plus those that layer() reads itself: frame, ease, strength and empty. A field
// added to readStateFields must be listed here too, or onlyFields refuses it.
const std::set<std::string> kKeyFields{
    "frame", "symbol",  "instance",     "x",       "y",          "scale", "scaleX", "scaleY",   "rotation",
    "alpha", "visible", "mouseEnabled", "playing", "firstFrame", "color", "ease",   "strength", "empty"};

// A shared motion: keys relative to the state of the layer where it starts.
struct Motion {
    // Frames in one pass, at least 1. When a motion is repeated, each pass starts this many frames
    // after the one before.
    int length = 0;
    struct Step {
        // Counted from 0 at the motion's start, unlike clip frames, which start at 1. It may equal
        // the length, which marks the closing step.
        int frame = 0;
        // Offsets are added and factors multiplied, so these defaults change nothing.
        double dx = 0, dy = 0, drot = 0, mx = 1, my = 1, malpha = 1;
        std::string ease = "none";
        double strength = 1;
    };
    std::vector<Step> steps;
};

// An empty path gives an empty map, so a clip without motions still compiles, while one that uses
// a motion is told that the name is unknown.
std::map<std::string, Motion> readMotions(const std::filesystem::path& path) {
    std::map<std::string, Motion> out;
    if (path.empty()) return out;
    Reader r(path.string());
    toml::table root;
    try {
        root = toml::parse_file(path.string());
    } catch (const toml::parse_error& e) {
        // Recast as a BuildError, so that syntax errors and faults in the content reach the caller
        // as the same type, with the place filled in.
        throw BuildError({path.string(), static_cast<int>(e.source().begin.line),
                          static_cast<int>(e.source().begin.column)},
                         std::string(e.description()));
    }
    for (const auto& [name, node] : root) {
        const auto& t = r.table(node, "a motion");
        r.onlyFields(t, {"length", "keys"}, "a motion");
        Motion m;
        if (!t.get("length"))
            r.fail(node, "motion \"" + std::string(name.str()) + "\" needs a length in frames");
        m.length = r.integer(*t.get("length"), "length");
        if (m.length < 1) r.fail(*t.get("length"), "length must be at least 1");
        if (!t.get("keys")) r.fail(node, "motion \"" + std::string(name.str()) + "\" needs keys");
        // Starting at -1 lets frame 0 be the first key, while the check below still refuses
        // negative frames.
        int last = -1;
        for (const auto& item : r.array(*t.get("keys"), "keys")) {
            const auto& k = r.table(item, "a key");
            r.onlyFields(
                k, {"frame", "x", "y", "rotation", "scale", "scaleX", "scaleY", "alpha", "ease", "strength"},
                "a motion key");
            Motion::Step s;
            if (!k.get("frame")) r.fail(item, "a motion key needs a frame (from 0)");
            s.frame = r.integer(*k.get("frame"), "frame");
            // Frames must rise strictly: with length 10, the frames 0, 5, 10 pass, while 0, 5, 5
            // and 0, 11 do not. withMotions counts on this order when it looks at the last step.
            if (s.frame <= last || s.frame > m.length)
                r.fail(item, "motion keys must go forward in frames 0 to the length");
            last = s.frame;
            if (auto n = k.get("x")) s.dx = r.number(*n, "x");
            if (auto n = k.get("y")) s.dy = r.number(*n, "y");
            if (auto n = k.get("rotation")) s.drot = r.number(*n, "rotation");
            if (auto n = k.get("scale")) s.mx = s.my = r.number(*n, "scale");
            if (auto n = k.get("scaleX")) s.mx = r.number(*n, "scaleX");
            if (auto n = k.get("scaleY")) s.my = r.number(*n, "scaleY");
            if (auto n = k.get("alpha")) s.malpha = r.number(*n, "alpha");
            if (auto n = k.get("ease")) s.ease = r.ease(*n);
            if (auto n = k.get("strength")) s.strength = r.number(*n, "strength");
            m.steps.push_back(s);
        }
        // withMotions calls back() on the steps, which needs at least one.
        if (m.steps.empty()) r.fail(node, "a motion needs at least one key");
        out.emplace(std::string(name.str()), std::move(m));
    }
    return out;
}

// Each step is measured from the base and not from the step before it, so steps do not add up.
// With a base of x 100 and scaleX 2, a step of dx 5 and mx 1.5 gives 105 and 3. Symbol, instance,
// colour and the flags come from the base unchanged.
State applyStep(const State& base, const Motion::Step& s) {
    State out = base;
    out.x += s.dx;
    out.y += s.dy;
    out.rotation += s.drot;
    out.scaleX *= s.mx;
    out.scaleY *= s.my;
    out.alpha *= s.malpha;
    return out;
}

json stateJson(const Key& k) {
    json j{{"frame", k.frame}, {"line", k.line}};
    // An empty key carries only its frame and line, so whoever reads the fragment must test
    // "empty" before asking for a symbol or a position.
    if (k.state.empty) {
        j["empty"] = true;
        return j;
    }
    const State& s = k.state;
    j["symbol"] = s.symbol;
    j["name"] = s.instance;
    j["x"] = s.x, j["y"] = s.y, j["scaleX"] = s.scaleX, j["scaleY"] = s.scaleY;
    j["rotation"] = s.rotation, j["alpha"] = s.alpha, j["visible"] = s.visible;
    j["mouseEnabled"] = s.mouseEnabled, j["firstFrame"] = s.firstFrame, j["playing"] = s.playing;
    j["color"] = s.color;
    j["ease"] = k.ease;
    j["strength"] = k.strength;
    return j;
}

// Compiles clips from one source. It holds references only, so the reader and the motions must
// outlive it.
struct ClipCompiler {
    const Reader& r;
    const std::map<std::string, Motion>& motions;

    // Compiles one layer, except for its mask: that field is allowed here but resolved in clip(),
    // once all layers are known. The result has at least one key, with frames rising, and clip()
    // relies on both.
    json layer(const toml::table& t, const toml::node& node, std::size_t index) {
        r.onlyFields(t, {"name", "symbol", "instance", "pivot", "mask", "keys", "motions"}, "a layer");
        json out;
        // Unnamed layers are numbered from 1, so the one at index 2 becomes "layer 3".
        out["name"] = t.get("name") ? r.string(*t.get("name"), "name") : "layer " + std::to_string(index + 1);
        out["line"] = r.at(node).line;
        std::array<double, 2> pivot{0, 0};
        if (auto n = t.get("pivot")) {
            auto v = r.numbers(*n, 2, "pivot");
            pivot = {v[0], v[1]};
        }
        out["pivot"] = pivot;

        State start;
        if (auto n = t.get("symbol")) start.symbol = r.string(*n, "symbol");
        if (auto n = t.get("instance")) start.instance = r.string(*n, "instance");

        std::vector<Key> keys;
        if (auto n = t.get("keys")) {
            // Carries the state from key to key. If frame 1 sets x = 10 and frame 5 sets only y =
            // 3, the key at 5 has both.
            State current = start;
            for (const auto& item : r.array(*n, "keys")) {
                const auto& k = r.table(item, "a key");
                r.onlyFields(k, kKeyFields, "a key");
                Key key;
                key.line = r.at(item).line;
                if (!k.get("frame")) r.fail(item, "a key needs a frame");
                key.frame = r.integer(*k.get("frame"), "frame");
                if (key.frame < 1) r.fail(*k.get("frame"), "frames are numbered from 1");
                if (!keys.empty() && key.frame <= keys.back().frame)
                    r.fail(item, "keys must go forward: frame " + std::to_string(key.frame) +
                                     " comes after frame " + std::to_string(keys.back().frame));
                if (current.empty) current = start; // after an empty stretch the layer starts afresh
                readStateFields(r, k, current);
                // Read after the other fields, so empty = true wins even if the same key names a
                // symbol. The state is wiped as well, so nothing from before the gap leaks past
                // it.
                if (auto e = k.get("empty"); e && r.boolean(*e, "empty")) {
                    current = State{};
                    current.empty = true;
                }
                // After an empty stretch, only the layer's own symbol comes back. One that was set
                // by a key before the gap is gone and must be named again.
                if (!current.empty && current.symbol.empty())
                    r.fail(item, "a key needs a symbol, from itself, an earlier key or its layer");
                key.state = current;
                if (auto e = k.get("ease")) key.ease = r.ease(*e);
                if (auto e = k.get("strength")) key.strength = r.number(*e, "strength");
                keys.push_back(key);
            }
        } else if (!start.symbol.empty()) {
            // A layer with a symbol and no "keys" field shows it from frame 1. The key is made
            // before motions are laid on, so such a layer can use motions as well.
            keys.push_back({1, r.at(node).line, start});
        }
        if (auto n = t.get("motions")) keys = withMotions(keys, r.array(*n, "motions"));
        // An empty list, keys = [], ends up here even if the layer has a symbol, because the
        // single default key is made only when the field is absent.
        if (keys.empty()) r.fail(node, "a layer needs keys, or a symbol for a single key at frame 1");
        for (const auto& k : keys)
            out["keys"].push_back(stateJson(k));
        return out;
    }

    // Lays the keys of each motion over the layer's own keys.
    std::vector<Key> withMotions(std::vector<Key> keys, const toml::array& uses) {
        // Motions are applied in the order listed, each on the keys the earlier ones left. One
        // that starts on the frame where another ended therefore sets out from that closing key's
        // state.
        for (const auto& item : uses) {
            const auto& u = r.table(item, "a motion");
            r.onlyFields(u, {"use", "frame", "times"}, "a motion");
            if (!u.get("use") || !u.get("frame"))
                r.fail(item, "a motion needs use = \"name\" and the frame it starts on");
            auto name = r.string(*u.get("use"), "use");
            auto found = motions.find(name);
            if (found == motions.end()) r.fail(*u.get("use"), "no motion is called \"" + name + "\"");
            const Motion& m = found->second;
            const int from = r.integer(*u.get("frame"), "frame");
            const int times = u.get("times") ? r.integer(*u.get("times"), "times") : 1;
            if (times < 1) r.fail(*u.get("times"), "times must be at least 1");
            // The frame just after the last pass, where the closing key goes. Length 10, used
            // twice from frame 20, ends on frame 40.
            const int to = from + times * m.length;

            // Keys are in frame order, so the last match is the latest key at or before the start.
            // Its stored state is taken as it is, with no easing worked out: starting on 15
            // between keys at 10 (x = 0) and 20 (x = 100), the base has x = 0.
            const Key* base = nullptr;
            for (const auto& k : keys)
                if (k.frame <= from) base = &k;
            // Also catches a start below frame 1, since no key can lie that early.
            if (!base || base->state.empty)
                r.fail(item, "motion \"" + name + "\" starts on frame " + std::to_string(from) +
                                 ", where the layer shows nothing");
            // Both ends are left out: keys on the first and the last frame are dealt with below.
            // Keys laid by an earlier motion count too, so two motions on a layer cannot overlap.
            for (const auto& k : keys)
                if (k.frame > from && k.frame < to)
                    throw BuildError({r.at(item).file, k.line}, "this key falls inside motion \"" + name +
                                                                    "\" (frames " + std::to_string(from) +
                                                                    " to " + std::to_string(to) + ")");
            // A copy, because base points into keys, which is changed further down.
            const State baseState = base->state;
            const int line = r.at(item).line;
            std::vector<Key> added;
            // A step on the motion's last frame shares its place with frame 0 of the next pass, so
            // only the final pass keeps it. Steps 0, 5, 10 with length 10, twice from frame 20,
            // give keys at 20, 25, 30, 35 and 40.
            for (int rep = 0; rep < times; ++rep)
                for (const auto& s : m.steps)
                    if (s.frame < m.length || rep == times - 1)
                        added.push_back({from + rep * m.length + s.frame, line, applyStep(baseState, s),
                                         s.ease, s.strength});
            // A motion that stops short of its length gets a closing key with the base state, so
            // the layer is back where it began when the motion ends.
            if (m.steps.back().frame < m.length) added.push_back({to, line, baseState});
            // A layer's own key where the motion ends wins over the motion's closing key.
            std::erase_if(added, [&](const Key& a) {
                // If the layer has its own key on frame 40 and the motion ends there, the motion's
                // key at 40 is dropped.
                return a.frame == to &&
                       std::any_of(keys.begin(), keys.end(), [&](const Key& k) { return k.frame == to; });
            });
            // The state of a key on the starting frame lives on in baseState; left in, it would
            // share its frame with the motion's step 0.
            std::erase_if(keys, [&](const Key& k) { return k.frame == from; });
            keys.insert(keys.end(), added.begin(), added.end());
            // Restores the frame order that the search for base and clip() depend on. No two keys
            // share a frame by now, so equal elements cannot come out in varying order.
            std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.frame < b.frame; });
        }
        return keys;
    }

    // Colour and alpha are always written, as opaque white if left out, while "radius" appears in
    // the fragment only when the source gives it.
    json shape(const toml::table& t, const toml::node& node) {
        r.onlyFields(t, {"rect", "ellipse", "radius", "color", "alpha"}, "a shape");
        json out;
        if (t.get("rect") && t.get("ellipse")) r.fail(node, "a shape is a rect or an ellipse, not both");
        if (auto n = t.get("rect"))
            out["rect"] = r.numbers(*n, 4, "rect (x, y, width, height)");
        else if (auto e = t.get("ellipse"))
            out["ellipse"] = r.numbers(*e, 4, "ellipse (x, y, width, height)");
        else
            r.fail(node, "a shape needs rect = [x, y, width, height] or ellipse = [x, y, width, height]");
        if (auto n = t.get("radius")) out["radius"] = r.number(*n, "radius");
        out["color"] = t.get("color") ? r.colour(*t.get("color"), "color") : "#ffffff";
        out["alpha"] = t.get("alpha") ? r.number(*t.get("alpha"), "alpha") : 1.0;
        return out;
    }

    // Width, height and size have no sensible default and must be given. Letter spacing and
    // leading are written only when present; the remaining fields always get a value.
    json text(const toml::table& t, const toml::node& node) {
        r.onlyFields(t,
                     {"width", "height", "size", "color", "align", "multiline", "wordWrap", "text",
                      "letterSpacing", "leading"},
                     "a text field");
        json out;
        for (const char* f : {"width", "height", "size"}) {
            if (!t.get(f)) r.fail(node, std::string("a text field needs its ") + f);
            out[f] = r.number(*t.get(f), f);
        }
        out["color"] = t.get("color") ? r.colour(*t.get("color"), "color") : "#000000";
        std::string align = t.get("align") ? r.string(*t.get("align"), "align") : "left";
        if (align != "left" && align != "center" && align != "right")
            r.fail(*t.get("align"), "align is left, center or right");
        out["align"] = align;
        out["multiline"] = t.get("multiline") ? r.boolean(*t.get("multiline"), "multiline") : false;
        out["wordWrap"] = t.get("wordWrap") ? r.boolean(*t.get("wordWrap"), "wordWrap") : false;
        out["text"] = t.get("text") ? r.string(*t.get("text"), "text") : "";
        for (const char* f : {"letterSpacing", "leading"})
            if (auto n = t.get(f)) out[f] = r.number(*n, f);
        return out;
    }

    // "gotoAndPlay:talk" and the like, checked against the clip's labels and length.
    std::string action(const toml::node& node, const std::map<std::string, int>& labels, int frames) {
        auto text = r.string(node, "an action");
        if (text == "stop" || text == "play" || text == "removeSelf") return text;
        static const std::regex jump("(gotoAndPlay|gotoAndStop):(.+)");
        std::smatch m;
        if (!std::regex_match(text, m, jump))
            r.fail(node, "unknown action \"" + text +
                             "\" (stop, play, removeSelf, gotoAndPlay:<frame or label>, gotoAndStop:...)");
        std::string target = m[2];
        // A target made of digits alone is taken as a frame, even if a label has the same name.
        // The pattern demands at least one character, so an empty target never gets this far.
        if (std::all_of(target.begin(), target.end(), ::isdigit)) {
            int f = std::stoi(target);
            if (f < 1 || f > frames)
                r.fail(node,
                       "frame " + target + " is outside the clip's " + std::to_string(frames) + " frames");
        } else if (!labels.contains(target)) {
            r.fail(node, "the clip has no label \"" + target + "\"");
        }
        // The text goes out as written: a label stays a label and is not turned into its frame
        // number.
        return text;
    }

    json clip(const std::string& name, const toml::table& t, const toml::node& node) {
        if (!validSymbolName(name))
            r.fail(node, "\"" + name + "\" is not a symbol name (letters, digits and _)");
        r.onlyFields(t, {"frames", "class", "labels", "actions", "layer", "shapes", "texts"}, "a clip");
        json out;
        out["line"] = r.at(node).line;
        out["class"] = t.get("class") ? r.string(*t.get("class"), "class") : "";

        json shapes = json::object(), texts = json::object();
        if (auto n = t.get("shapes"))
            for (const auto& [k, v] : r.table(*n, "shapes"))
                shapes[std::string(k.str())] = shape(r.table(v, "a shape"), v);
        if (auto n = t.get("texts"))
            for (const auto& [k, v] : r.table(*n, "texts"))
                texts[std::string(k.str())] = text(r.table(v, "a text field"), v);
        out["shapes"] = shapes;
        out["texts"] = texts;

        // The highest frame used so far by keys, labels or actions. Jump targets do not raise it;
        // they are checked against the final length.
        int lastFrame = 1;
        json layers = json::array();
        std::map<std::string, std::size_t> layerIndex;
        std::vector<const toml::node*> layerNodes;
        if (auto n = t.get("layer")) {
            for (const auto& item : r.array(*n, "layer")) {
                auto l = layer(r.table(item, "a layer"), item, layers.size());
                // Keys are in frame order, so the last one has the layer's highest frame.
                lastFrame = std::max(lastFrame, l["keys"].back()["frame"].get<int>());
                // Generated names count as well: calling the first layer "layer 2" clashes with an
                // unnamed second layer.
                if (!layerIndex.emplace(l["name"], layers.size()).second)
                    r.fail(item, "two layers are called \"" + l["name"].get<std::string>() + "\"");
                layers.push_back(l);
                layerNodes.push_back(&item);
            }
        }
        // A second pass, so that a layer can mask one listed after it. Entry i of layerNodes and
        // of layers is the same layer, and each node has already passed as a table.
        for (std::size_t i = 0; i < layerNodes.size(); ++i) {
            const auto& lt = *layerNodes[i]->as_table();
            if (auto m = lt.get("mask")) {
                json masked = json::array();
                for (const auto& item : r.array(*m, "mask")) {
                    auto target = r.string(item, "a masked layer");
                    auto found = layerIndex.find(target);
                    if (found == layerIndex.end())
                        r.fail(item, "the clip has no layer \"" + target + "\" to mask");
                    if (found->second == i) r.fail(item, "a layer cannot mask itself");
                    // Masks are stored as layer positions counted from 0. If "hero" is the third
                    // layer, mask = ["hero"] becomes [2].
                    masked.push_back(found->second);
                }
                layers[i]["mask"] = masked;
            }
        }
        out["layers"] = layers;

        std::map<std::string, int> labels;
        json labelJson = json::object();
        if (auto n = t.get("labels")) {
            std::map<int, std::string> byFrame;
            for (const auto& [k, v] : r.table(*n, "labels")) {
                std::string label(k.str());
                int f = r.integer(v, "a label's frame");
                if (f < 1) r.fail(v, "frames are numbered from 1");
                // One label per frame. A failed emplace leaves the earlier entry in place, so the
                // message names the label that was there first.
                if (!byFrame.emplace(f, label).second)
                    r.fail(v, "frame " + std::to_string(f) + " already has the label \"" + byFrame[f] + "\"");
                labels[label] = f;
                labelJson[std::to_string(f)] = label;
                lastFrame = std::max(lastFrame, f);
            }
        }
        // Only the places are gathered here. The actions themselves wait until the clip's length
        // is settled, because an action's own frame may still extend it.
        std::map<int, const toml::node*> actionNodes;
        if (auto n = t.get("actions")) {
            for (const auto& [k, v] : r.table(*n, "actions")) {
                std::string at(k.str());
                int f = 0;
                // The test for an empty key matters: all_of is true for empty text, and stoi would
                // then throw.
                if (!at.empty() && std::all_of(at.begin(), at.end(), ::isdigit))
                    f = std::stoi(at);
                else if (labels.contains(at))
                    f = labels[at];
                else
                    r.fail(v,
                           "actions are keyed by a frame number or a label, and \"" + at + "\" is neither");
                if (f < 1) r.fail(v, "frames are numbered from 1");
                actionNodes[f] = &v;
                lastFrame = std::max(lastFrame, f);
            }
        }
        // Without "frames" the clip ends on its last used frame. If keys reach 30 and a label sits
        // on 40, it has 40 frames; frames = 60 adds time at the end, and 35 is refused.
        int frames = lastFrame;
        if (auto n = t.get("frames")) {
            frames = r.integer(*n, "frames");
            if (frames < lastFrame)
                r.fail(*n, "the clip has " + std::to_string(frames) + " frames, but uses frame " +
                               std::to_string(lastFrame));
        }
        out["frames"] = frames;
        out["labels"] = labelJson;
        json actions = json::object();
        for (const auto& [f, v] : actionNodes) {
            json list = json::array();
            // A single action and a list of them both come out as a list, so readers of the
            // fragment have one form to handle.
            if (v->is_array())
                for (const auto& item : *v->as_array())
                    list.push_back(action(item, labels, frames));
            else
                list.push_back(action(*v, labels, frames));
            actions[std::to_string(f)] = list;
        }
        out["actions"] = actions;
        return out;
    }
};

} // namespace

json compileClipSource(const std::filesystem::path& source, const std::filesystem::path& motionsFile) {
    auto motions = readMotions(motionsFile);
    Reader r(source.string());
    toml::table root;
    try {
        root = toml::parse_file(source.string());
    } catch (const toml::parse_error& e) {
        throw BuildError({source.string(), static_cast<int>(e.source().begin.line),
                          static_cast<int>(e.source().begin.column)},
                         std::string(e.description()));
    }
    // Everything the compiler refers to is local to this function and lives until the fragment is
    // built.
    ClipCompiler compiler{r, motions};
    json clips = json::object();
    for (const auto& [name, node] : root)
        clips[std::string(name.str())] =
            compiler.clip(std::string(name.str()), r.table(node, "a clip"), node);
    // A source that is empty or holds only comments parses well, so it has to be refused here.
    if (clips.empty()) throw BuildError({source.string()}, "defines no clip");
    return json{{"source", source.string()}, {"clips", clips}};
}

} // namespace assetc
