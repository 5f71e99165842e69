/*
 * Joins JSON fragments into the clip files and the index that lists them. link runs one Linker,
 * which loads the fragments, fills a table of symbols, checks the clips for cycles and then
 * compiles and writes each clip. The table is completed first because a clip may place a symbol
 * from any fragment. Its entries point into the loaded fragments, which must therefore stay
 * unchanged until the run ends. The index is written last, after the clip files it names.
 */
#include "link.hpp"

#include <cmath>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "diag.hpp"

namespace assetc {
namespace {

using nlohmann::json;

struct Symbol {
    enum class Kind { Bitmap, Clip } kind;
    std::string source;
    int line = 0;
    // Points into Linker's fragments_ and owns nothing.
    const json* data = nullptr;
};

// Rounds to four decimals, so 12.34567 becomes 12.3457 and tiny errors from sines and cosines stay
// out of the files. A value such as -0.00001 rounds to negative zero, which is replaced by 0.
double tidy(double v) {
    double r = std::round(v * 10000) / 10000;
    return r == 0 ? 0 : r; // no "-0"
}

// The source line that a fragment recorded for an entry.
int lineOf(const json& entry, int fallback) {
    const auto it = entry.find("line");
    if (it == entry.end() || !it->is_number_integer()) return fallback;
    return static_cast<int>(it->get_ref<const json::number_integer_t&>());
}

const char* kindName(Symbol::Kind k) {
    return k == Symbol::Kind::Bitmap ? "a drawn piece" : "a clip";
}

class Linker {
public:
    explicit Linker(const LinkInput& input)
        : input_(input) {}

    void run() {
        for (const auto& path : input_.fragments) {
            // With exceptions turned off, broken JSON comes back as a discarded value, and the
            // test below turns that into an error naming the file.
            fragments_.push_back(json::parse(readFile(path), nullptr, false));
            if (fragments_.back().is_discarded())
                throw BuildError({path.string()}, "is not a fragment that the asset build wrote");
        }
        // Begins after the last fragment is loaded, so that the vector does not grow while symbols
        // point into its contents.
        for (const auto& f : fragments_)
            collect(f);
        // All clips are checked before the first file is written, so a cycle leaves the output
        // folder as it was.
        for (const auto& [name, sym] : symbols_)
            if (sym.kind == Symbol::Kind::Clip) checkCycle(name);

        json index{{"version", 1},
                   {"bitmaps", json::object()},
                   {"clips", json::object()},
                   {"sounds", json::object()}};
        std::set<std::string> clipFiles;
        for (const auto& [name, sym] : symbols_) {
            if (sym.kind == Symbol::Kind::Bitmap) {
                const json& b = *sym.data;
                index["bitmaps"][name] = {{"file", b["file"]},
                                          {"width", b["width"]},
                                          {"height", b["height"]},
                                          {"density", b["density"]}};
            } else {
                std::string file = "clips/" + name + ".json";
                // The symbol table and the JSON objects are both sorted by name, so equal input
                // gives equal text and an unchanged clip file is left alone.
                writeFileIfChanged(input_.outDir / file, compileClip(name, sym).dump(1) + "\n");
                index["clips"][name] = {{"file", file}};
                clipFiles.insert(name + ".json");
            }
        }
        for (const auto& sound : input_.sounds) {
            std::filesystem::path p(sound);
            std::string name = p.stem().string();
            // Upper case comes before the prefix test, which is case-sensitive:
            // "music/bgm_marsh.ogg" becomes BGM_MARSH and is marked as a stream, "sfx/door.ogg"
            // becomes DOOR and is not. toupper is undefined for negative values, hence the cast to
            // unsigned char.
            for (auto& c : name)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            index["sounds"][name] = {{"file", p.generic_string()}, {"stream", name.starts_with("BGM")}};
        }
        removeStaleClips(clipFiles);
        writeFileIfChanged(input_.outDir / "index.json", index.dump(1) + "\n");
    }

private:
    // Drawn pieces and clips share one table, so a clip cannot take the name of a piece either.
    // The first definition stays; the error is placed at the second and tells where the first is.
    void define(const std::string& name, Symbol sym) {
        auto [it, fresh] = symbols_.emplace(name, sym);
        if (fresh) return;
        std::ostringstream reason;
        reason << '"' << name << "\" is already defined, as " << kindName(it->second.kind) << ", at "
               << it->second.source;
        if (it->second.line) reason << ':' << it->second.line;
        throw BuildError({sym.source, sym.line}, reason.str());
    }

    void collect(const json& f) {
        std::string source = f.value("source", "");
        if (f.contains("bitmaps"))
            for (const auto& [name, b] : f["bitmaps"].items())
                define(name, {Symbol::Kind::Bitmap, source, lineOf(b, 0), &b});
        if (f.contains("clips"))
            for (const auto& [name, c] : f["clips"].items())
                define(name, {Symbol::Kind::Clip, source, lineOf(c, 0), &c});
    }

    // A clip that holds itself, directly or deeper, would be built without end.
    void checkCycle(const std::string& start) {
        // Holds the clips being visited, from start down to the current one. Meeting one of them
        // again is a cycle: if A places B and B places A, the visit goes A, B, A and the chain
        // reads "A > B > A".
        std::vector<std::string> path;
        std::function<void(const std::string&)> visit = [&](const std::string& name) {
            if (std::find(path.begin(), path.end(), name) != path.end()) {
                std::string chain;
                for (const auto& p : path)
                    chain += p + " > ";
                const auto& s = symbols_.at(start);
                throw BuildError({s.source, s.line},
                                 "clip \"" + start + "\" contains itself: " + chain + name);
            }
            // Everything below a clip in done_ has been checked, so it is not walked again,
            // whether from this start or a later one.
            if (done_.contains(name)) return;
            path.push_back(name);
            const json& clip = *symbols_.at(name).data;
            for (const auto& layer : clip["layers"])
                for (const auto& key : layer["keys"]) {
                    // A key without a symbol places nothing. A name that is not in the table is
                    // passed over here, and origin deals with it when the clip is compiled.
                    if (!key.contains("symbol")) continue;
                    auto found = symbols_.find(key["symbol"].get<std::string>());
                    if (found != symbols_.end() && found->second.kind == Symbol::Kind::Clip)
                        visit(found->first);
                }
            path.pop_back();
            done_.insert(name);
        };
        visit(start);
    }

    json compileClip(const std::string& name, const Symbol& sym) {
        const json& c = *sym.data;
        json out{{"name", name},
                 {"class", c["class"]},
                 {"frames", c["frames"]},
                 {"labels", c["labels"]},
                 {"actions", c["actions"]}};
        json layers = json::array();
        for (const auto& layer : c["layers"]) {
            json l{{"name", layer["name"]}};
            if (layer.contains("mask")) l["mask"] = layer["mask"];
            const double px = layer["pivot"][0], py = layer["pivot"][1];
            json keys = json::array();
            // The last filled key of this layer. An empty key does not reset it, so the next
            // filled key is still compared with the one before the gap.
            std::optional<json> previous;
            for (const auto& key : layer["keys"]) {
                json k{{"frame", key["frame"]}};
                if (!key.contains("empty")) {
                    auto [ox, oy] = origin(name, sym, c, layer, key);
                    // The piece turns and scales about the layer's pivot, and sits
                    // where its drawing had it: T(x,y) T(p) R S T(-p) T(o).
                    const double sx = key["scaleX"], sy = key["scaleY"], rot = key["rotation"];
                    // Rotation is in degrees. With pivot 50,20, origin 40,10, both scales 2,
                    // rotation 90 and a key at 5,0, vx and vy are -20, cs is 0 and sn is 1, so x
                    // is 5 + 50 + 20 = 75 and y is 0 + 20 - 20 = 0.
                    const double cs = std::cos(rot * M_PI / 180), sn = std::sin(rot * M_PI / 180);
                    const double vx = (ox - px) * sx, vy = (oy - py) * sy;
                    json state = key;
                    state["x"] = tidy(key["x"].get<double>() + px + cs * vx - sn * vy);
                    state["y"] = tidy(key["y"].get<double>() + py + sn * vx + cs * vy);
                    writeState(k, state, previous ? &*previous : nullptr);
                    previous = state;
                }
                keys.push_back(std::move(k));
            }
            l["keys"] = keys;
            layers.push_back(l);
        }
        out["layers"] = layers;
        out["shapes"] = c["shapes"];
        out["texts"] = c["texts"];
        return out;
    }

    // Where the placed symbol's own origin lies in its parent's drawing: a
    // drawn piece's top-left corner, or the origin of a clip, shape or text.
    std::pair<double, double> origin(const std::string& clipName, const Symbol& sym, const json& clip,
                                     const json& layer, const json& key) {
        const std::string symbol = key["symbol"];
        // The clip's own shapes and texts are tried first, so they win over a symbol of the same
        // name in the table.
        if (clip["shapes"].contains(symbol) || clip["texts"].contains(symbol)) return {0, 0};
        auto found = symbols_.find(symbol);
        if (found == symbols_.end())
            throw BuildError({sym.source, lineOf(key, sym.line)},
                             "clip \"" + clipName + "\", layer \"" + layer["name"].get<std::string>() +
                                 "\": nothing is called \"" + symbol +
                                 "\" (no drawn piece, clip, or shape or text of this clip)");
        if (found->second.kind == Symbol::Kind::Clip) return {0, 0};
        return {(*found->second.data)["x"].get<double>(), (*found->second.data)["y"].get<double>()};
    }

    // A key lists what differs from the defaults or from the key before it, so
    // that it reads the same whichever of the two a reader inherits from.
    static void writeState(json& k, const json& s, const json* previous) {
        static const json defaults{{"name", ""},      {"x", 0},          {"y", 0},
                                   {"scaleX", 1},     {"scaleY", 1},     {"rotation", 0},
                                   {"alpha", 1},      {"visible", true}, {"mouseEnabled", true},
                                   {"firstFrame", 1}, {"playing", true}, {"color", {1, 1, 1, 1, 0, 0, 0, 0}}};
        k["symbol"] = s["symbol"];
        for (const auto& [field, def] : defaults.items()) {
            // The key must hold every field named in the defaults, since operator[] on a const
            // object cannot add a missing one.
            json v = s[field];
            if (v.is_number_float()) v = tidy(v.get<double>());
            // A field is left out when it has its default value and the key before, if there is
            // one, had it too. For alpha 1, 0.5, 1 the last 1 is written, because a reader
            // inheriting from the key before would otherwise keep 0.5. x and y are written in any
            // case.
            if (field == "x" || field == "y" || v != def || (previous && (*previous)[field] != v))
                k[field] = v;
        }
        // The strength is written only beside an ease, and only when it is not 1.
        if (s["ease"] != "none") {
            k["ease"] = s["ease"];
            if (s["strength"] != 1.0) k["strength"] = s["strength"];
        }
    }

    // Deletes the .json files in the clips folder that this run does not list, such as one left by
    // a renamed clip. Without the folder there is nothing to do. The error codes keep a file that
    // cannot be removed from failing the link.
    void removeStaleClips(const std::set<std::string>& keep) {
        std::error_code ec;
        auto dir = input_.outDir / "clips";
        if (!std::filesystem::is_directory(dir, ec)) return;
        for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
            if (entry.path().extension() == ".json" && !keep.contains(entry.path().filename().string()))
                std::filesystem::remove(entry.path(), ec);
    }

    // Held by reference, so the input must outlive the Linker; link ensures this by using a
    // temporary within its own call.
    const LinkInput& input_;
    std::vector<json> fragments_;
    std::map<std::string, Symbol> symbols_;
    std::set<std::string> done_;
};

} // namespace

void link(const LinkInput& input) {
    Linker(input).run();
}

} // namespace assetc
