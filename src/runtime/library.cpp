// The symbol library: reads the asset folder's index at start and each clip
// file when the clip is first asked for. Damaged data is logged and skipped:
// a bad key, layer or file costs that piece only.
#include "library.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "log.hpp"

namespace rt {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Clips nest clips; data that nests a clip in itself must not recurse forever.
constexpr int kMaxNesting = 32;

// Both ways to fail are logged here with the file's path, so a caller that gets nothing need not
// log it again.
std::optional<json> readJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        logError("library: cannot open " + file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: bad text gives a discarded value, which is tested
    // below.
    json j = json::parse(text.str(), nullptr, false);
    if (j.is_discarded()) {
        logError("library: " + file.string() + " is not valid JSON");
        return std::nullopt;
    }
    return j;
}

// A value of the wrong type counts as missing, here and in the two readers below: a width written
// as "12" in quotes gives the fallback. No conversion is tried and nothing is logged.
double number(const json& o, const char* key, double fallback) {
    const auto it = o.find(key);
    return it != o.end() && it->is_number() ? it->get<double>() : fallback;
}

bool boolean(const json& o, const char* key, bool fallback) {
    const auto it = o.find(key);
    return it != o.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string text(const json& o, const char* key, const std::string& fallback = {}) {
    const auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// "#rrggbb" (or "rrggbb") as 0xRRGGBB.
std::optional<std::uint32_t> parseColor(const std::string& s) {
    // "#ff8000" loses its mark and becomes 0xFF8000. Length and digits are checked before
    // std::stoul, so it cannot throw; a short form such as "#fff" is refused.
    std::string hex = !s.empty() && s[0] == '#' ? s.substr(1) : s;
    if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return std::nullopt;
    return static_cast<std::uint32_t>(std::stoul(hex, nullptr, 16));
}

// Expects exactly four numbers in the order x, y, width, height. One element of another type
// refuses the whole rectangle. The size is not checked, so a negative width passes through.
std::optional<Rect> parseRect(const json& o, const char* key) {
    const auto it = o.find(key);
    if (it == o.end() || !it->is_array() || it->size() != 4) return std::nullopt;
    for (const json& v : *it)
        if (!v.is_number()) return std::nullopt;
    return Rect{(*it)[0].get<double>(), (*it)[1].get<double>(), (*it)[2].get<double>(),
                (*it)[3].get<double>()};
}

std::optional<Easing::Kind> parseEase(const std::string& s) {
    static const std::pair<const char*, Easing::Kind> kNames[] = {
        {"linear", Easing::Kind::Linear}, {"in", Easing::Kind::In},     {"out", Easing::Kind::Out},
        {"inOut", Easing::Kind::InOut},   {"back", Easing::Kind::Back}, {"elastic", Easing::Kind::Elastic},
        {"bounce", Easing::Kind::Bounce}, {"none", Easing::Kind::None}};
    for (const auto& [n, k] : kNames)
        if (s == n) return k;
    return std::nullopt;
}

// Reads "verb" or "verb:target", split at the first colon. "gotoAndPlay:12" gives frame 12 and
// "gotoAndStop:open" gives the label "open". The frame is not compared with the clip's length
// here.
std::optional<FrameAction> parseAction(const std::string& s) {
    FrameAction a;
    const auto colon = s.find(':');
    const std::string verb = s.substr(0, colon);
    const std::string arg = colon == std::string::npos ? std::string() : s.substr(colon + 1);
    if (verb == "stop")
        a.kind = FrameAction::Kind::Stop;
    else if (verb == "play")
        a.kind = FrameAction::Kind::Play;
    else if (verb == "removeSelf")
        a.kind = FrameAction::Kind::RemoveSelf;
    else if (verb == "gotoAndPlay")
        a.kind = FrameAction::Kind::GotoAndPlay;
    else if (verb == "gotoAndStop")
        a.kind = FrameAction::Kind::GotoAndStop;
    else
        return std::nullopt;
    const bool isGoto = a.kind == FrameAction::Kind::GotoAndPlay || a.kind == FrameAction::Kind::GotoAndStop;
    // A goto must have a target and the other verbs must not, so "gotoAndPlay" and "stop:3" are
    // both refused.
    if (isGoto != !arg.empty()) return std::nullopt;
    if (isGoto) {
        // At most eight digits are read as a frame, which fits an int and keeps std::stoi from
        // throwing. A longer run of digits is taken as a label.
        if (arg.find_first_not_of("0123456789") == std::string::npos && arg.size() < 9)
            a.frame = std::stoi(arg);
        else
            a.label = arg;
    }
    return a;
}

void parseShapes(const json& j, ClipSymbol& clip) {
    const auto it = j.find("shapes");
    if (it == j.end() || !it->is_object()) return;
    for (const auto& [name, def] : it->items()) {
        if (!def.is_object()) continue;
        Graphics::Fill f;
        // An unreadable colour becomes black, the same as a missing one; the shape is still drawn
        // from its other values.
        f.rgb = parseColor(text(def, "color", "#000000")).value_or(0);
        f.alpha = std::clamp(number(def, "alpha", 1), 0.0, 1.0);
        // The ellipse is tried first, so a shape that gives both keeps the ellipse and its rect is
        // ignored.
        if (auto e = parseRect(def, "ellipse")) {
            f.kind = Graphics::Fill::Kind::Ellipse;
            f.rect = *e;
        } else if (auto r = parseRect(def, "rect")) {
            f.rect = *r;
            f.cornerRadius = std::max(0.0, number(def, "radius", 0));
            // The kind follows from the radius: 8 gives a rounded rectangle, while 0, a missing
            // radius or a negative one, raised to 0 above, gives a plain one.
            f.kind = f.cornerRadius > 0 ? Graphics::Fill::Kind::RoundRect : Graphics::Fill::Kind::Rect;
        } else {
            logWarning("library: clip " + clip.name + ": shape " + name + " has no rect or ellipse");
            continue;
        }
        clip.shapes[name].fills.push_back(f);
    }
}

void parseTexts(const json& j, ClipSymbol& clip) {
    const auto it = j.find("texts");
    if (it == j.end() || !it->is_object()) return;
    for (const auto& [name, def] : it->items()) {
        if (!def.is_object()) continue;
        TextSymbol t;
        t.width = std::max(0.0, number(def, "width", t.width));
        t.height = std::max(0.0, number(def, "height", t.height));
        t.multiline = boolean(def, "multiline", false);
        t.wordWrap = boolean(def, "wordWrap", false);
        t.text = text(def, "text");
        // Format values are set only when their key is present, so that an absent key leaves the
        // TextFormat default. A key that is present with the wrong type takes the fallback written
        // here: a size of "big" becomes 12.
        if (def.contains("size")) t.format.size = number(def, "size", 12);
        // A missing or unreadable colour leaves the format's colour untouched, unlike a shape's,
        // which turns black.
        if (auto c = parseColor(text(def, "color"))) t.format.color = *c;
        if (def.contains("bold")) t.format.bold = boolean(def, "bold", false);
        if (def.contains("font")) t.format.font = text(def, "font");
        if (def.contains("leading")) t.format.leading = number(def, "leading", 0);
        if (def.contains("letterSpacing")) t.format.letterSpacing = number(def, "letterSpacing", 0);
        const std::string align = text(def, "align");
        if (align == "left")
            t.format.align = TextFormat::Align::Left;
        else if (align == "center")
            t.format.align = TextFormat::Align::Center;
        else if (align == "right")
            t.format.align = TextFormat::Align::Right;
        clip.texts[name] = std::move(t);
    }
}

// A layer's keys; values a key leaves out come from the key before it.
Layer parseLayer(const json& l, const ClipSymbol& clip) {
    Layer layer;
    layer.name = text(l, "name");
    // The presence of the array makes the layer a mask, even if it is empty. Elements that are not
    // integers are dropped.
    if (const auto m = l.find("mask"); m != l.end() && m->is_array()) {
        layer.isMask = true;
        for (const json& v : *m)
            if (v.is_number_integer()) layer.maskedLayers.push_back(v.get<int>());
    }
    const auto keys = l.find("keys");
    if (keys == l.end() || !keys->is_array()) return layer;
    // The last placement read, from which the next one starts. It follows the order of the keys in
    // the file, not their frame numbers, because the sort comes after the loop.
    Placement carried;
    for (const json& k : *keys) {
        if (!k.is_object()) continue;
        Keyframe key;
        // A frame outside the clip is moved to its nearest end: in a clip of 20 frames a key at 25
        // lands on frame 20, and there replaces a key read before it.
        key.frame = std::clamp(static_cast<int>(number(k, "frame", 1)), 1, clip.frameCount);
        // Easing is not carried over: a key without "ease" keeps the defaults of Keyframe, and a
        // strength given without "ease" is not read.
        if (k.contains("ease")) {
            const std::string e = text(k, "ease");
            if (auto kind = parseEase(e))
                key.ease.kind = *kind;
            else
                logWarning("library: clip " + clip.name + ": unknown ease \"" + e + "\"");
            key.ease.strength = number(k, "strength", 1);
        }
        // A key that names no symbol gets no content and leaves the carried placement alone. If
        // frame 1 sets x to 10, frame 5 names no symbol and frame 9 names one without x, then
        // frame 9 has x 10 again.
        const std::string symbol = text(k, "symbol");
        if (!symbol.empty()) {
            Placement p = carried;
            // The instance name belongs to the symbol that had it, so a change of symbol clears it
            // unless this key gives a name. Position, scale and the other values do carry over to
            // the new symbol.
            if (symbol != carried.symbol) p.instanceName.clear();
            p.symbol = symbol;
            p.instanceName = text(k, "name", p.instanceName);
            p.x = number(k, "x", p.x);
            p.y = number(k, "y", p.y);
            p.scaleX = number(k, "scaleX", p.scaleX);
            p.scaleY = number(k, "scaleY", p.scaleY);
            p.rotation = number(k, "rotation", p.rotation);
            p.alpha = number(k, "alpha", p.alpha);
            p.visible = boolean(k, "visible", p.visible);
            p.mouseEnabled = boolean(k, "mouseEnabled", p.mouseEnabled);
            p.firstFrame = std::max(1, static_cast<int>(number(k, "firstFrame", p.firstFrame)));
            p.playing = boolean(k, "playing", p.playing);
            // Only a complete list of eight numbers is taken. Anything else is logged, and the
            // colour carried from the key before stays in force.
            if (const auto c = k.find("color"); c != k.end()) {
                if (c->is_array() && c->size() == 8 &&
                    std::all_of(c->begin(), c->end(), [](const json& v) { return v.is_number(); })) {
                    const auto v = [&](std::size_t i) { return (*c)[i].get<double>(); };
                    p.color = {v(0), v(1), v(2), v(3), v(4), v(5), v(6), v(7)};
                } else {
                    logWarning("library: clip " + clip.name + ": a colour needs 8 numbers");
                }
            }
            carried = p;
            key.content = p;
        }
        // A later key for the same frame replaces an earlier one.
        std::erase_if(layer.keys, [&](const Keyframe& o) { return o.frame == key.frame; });
        layer.keys.push_back(std::move(key));
    }
    // The file may list keys in any order. No two keys share a frame by now, so the result runs
    // strictly upwards by frame.
    std::stable_sort(layer.keys.begin(), layer.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
    return layer;
}

// Gives null only when the top value is not an object. Lesser damage costs the piece it is in. The
// frame count is read first because labels, actions and layer keys are all checked against it.
std::shared_ptr<ClipSymbol> parseClip(const json& j, const std::string& name) {
    if (!j.is_object()) return nullptr;
    auto clip = std::make_shared<ClipSymbol>();
    clip->name = text(j, "name", name);
    clip->className = text(j, "class");
    // At least 1, because parseLayer clamps frames between 1 and this count, and std::clamp needs
    // bounds in order.
    clip->frameCount = std::max(1, static_cast<int>(number(j, "frames", 1)));
    // JSON object keys are texts, so frame numbers arrive as "12". One outside the clip is
    // refused, not moved to the end as a layer key's is. The length check keeps std::stoi within
    // range.
    const auto frameKey = [&](const std::string& s) -> std::optional<int> {
        if (s.empty() || s.size() > 8 || s.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        const int f = std::stoi(s);
        if (f < 1 || f > clip->frameCount) return std::nullopt;
        return f;
    };
    if (const auto it = j.find("labels"); it != j.end() && it->is_object()) {
        for (const auto& [frame, label] : it->items()) {
            const auto f = frameKey(frame);
            if (f && label.is_string())
                clip->labels[*f] = label.get<std::string>();
            else
                logWarning("library: clip " + clip->name + ": bad label at \"" + frame + "\"");
        }
    }
    if (const auto it = j.find("actions"); it != j.end() && it->is_object()) {
        for (const auto& [frame, list] : it->items()) {
            const auto f = frameKey(frame);
            if (!f || !list.is_array()) {
                logWarning("library: clip " + clip->name + ": bad actions at \"" + frame + "\"");
                continue;
            }
            // Actions keep the order of the list, and a bad one drops out without affecting the
            // others of its frame.
            for (const json& a : list) {
                const auto action = a.is_string() ? parseAction(a.get<std::string>()) : std::nullopt;
                if (action)
                    clip->actions[*f].push_back(*action);
                else
                    logWarning("library: clip " + clip->name + ": bad action " + a.dump());
            }
        }
    }
    parseShapes(j, *clip);
    parseTexts(j, *clip);
    if (const auto it = j.find("layers"); it != j.end() && it->is_array())
        for (const json& l : *it)
            if (l.is_object()) clip->layers.push_back(parseLayer(l, *clip));
    return clip;
}

} // namespace

// The index and the caches filled from it. It is shared so that a bitmap's loader can hold it
// weakly, and being reached through a pointer it lets the library's const methods fill the caches.
struct Library::Impl {
    struct BitmapEntry {
        fs::path file;
        double width = 0, height = 0, density = 1;
        std::shared_ptr<BitmapData> data;
    };
    struct ClipEntry {
        fs::path file;
        std::shared_ptr<const ClipSymbol> symbol;
        // Set after a failed read, so that the same broken file is not opened and logged at each
        // request; the same holds for sounds.
        bool failed = false;
    };
    struct SoundEntry {
        fs::path file;
        bool stream = false;
        std::shared_ptr<Sound> sound;
        bool failed = false;
    };
    Decoders* decoders = nullptr;
    std::map<std::string, BitmapEntry> bitmaps;
    std::map<std::string, ClipEntry> clips;
    std::map<std::string, SoundEntry> sounds;
    // How many createClip calls are building a clip at this moment, one inside the other.
    int nesting = 0;
};

Library::Library(Decoders& decoders, std::filesystem::path assetDir, double density)
    : impl_(std::make_shared<Impl>())
    , decoders_(decoders)
    , assetDir_(std::move(assetDir))
    , density_(density) {
    impl_->decoders = &decoders_;
}

// Opens the index alone; clips, sounds and images wait until they are asked for. False means that
// there is no usable index, while a bad entry is logged and skipped. A second call adds and
// updates entries, but does not remove names that the new index lacks.
bool Library::load() {
    const fs::path indexFile = assetDir_ / "index.json";
    const auto index = readJson(indexFile);
    if (!index) return false;
    if (!index->is_object()) {
        logError("library: " + indexFile.string() + " holds no index");
        return false;
    }
    if (number(*index, "version", 1) != 1) logWarning("library: index version is not 1; reading it as 1");
    // The pointer leads into `index`, so it is valid only while that lives. A missing section and
    // one of the wrong type are both passed over without a log line.
    const auto section = [&](const char* name) -> const json* {
        const auto it = index->find(name);
        return it != index->end() && it->is_object() ? &*it : nullptr;
    };
    if (const json* b = section("bitmaps")) {
        for (const auto& [name, def] : b->items()) {
            const std::string file = def.is_object() ? text(def, "file") : std::string();
            if (file.empty()) {
                logWarning("library: bitmap " + name + " names no file");
                continue;
            }
            // Updated in place, not replaced, so that BitmapData already handed out stays the one
            // for this name.
            auto& e = impl_->bitmaps[name];
            e.file = assetDir_ / file;
            e.width = std::max(0.0, number(def, "width", 0));
            e.height = std::max(0.0, number(def, "height", 0));
            // Zero or a negative density is replaced by 1, so a stored density is above zero.
            e.density = number(def, "density", 1) > 0 ? number(def, "density", 1) : 1;
        }
    }
    if (const json* c = section("clips")) {
        for (const auto& [name, def] : c->items()) {
            const std::string file = def.is_object() ? text(def, "file") : std::string();
            if (file.empty()) {
                logWarning("library: clip " + name + " names no file");
                continue;
            }
            // A fresh entry forgets the parsed symbol and any failure, so the file is read again
            // at the next request. Clips built earlier keep the old symbol through their own
            // pointer.
            impl_->clips[name] = {assetDir_ / file, nullptr, false};
        }
    }
    if (const json* s = section("sounds")) {
        for (const auto& [name, def] : s->items()) {
            const std::string file = def.is_object() ? text(def, "file") : std::string();
            if (file.empty()) {
                logWarning("library: sound " + name + " names no file");
                continue;
            }
            impl_->sounds[name] = {assetDir_ / file, boolean(def, "stream", false), nullptr, false};
        }
    }
    return true;
}

// Looks at the index only: a name that exists just through bindClass answers false here, though
// create() can build it.
bool Library::hasSymbol(const std::string& name) const {
    return impl_->bitmaps.count(name) || impl_->clips.count(name) || impl_->sounds.count(name);
}

// The first request parses the file and later ones share the result. Null means either an unknown
// name or a file that failed.
std::shared_ptr<const ClipSymbol> Library::clipSymbol(const std::string& name) const {
    const auto it = impl_->clips.find(name);
    if (it == impl_->clips.end()) return nullptr;
    Impl::ClipEntry& e = it->second;
    if (!e.symbol && !e.failed) {
        const auto j = readJson(e.file);
        e.symbol = j ? parseClip(*j, name) : nullptr;
        if (!e.symbol) {
            // Logged only if the JSON was read, since readJson has already reported the other
            // failures.
            if (j) logError("library: clip file " + e.file.string() + " holds no clip");
            e.failed = true; // logged once; not read again
        }
    }
    return e.symbol;
}

// A factory bound to the symbol's own name comes before one bound to the class named in its file.
// A bound name without a clip file works too; its factory is then given a null symbol.
std::shared_ptr<MovieClip> Library::createClip(const std::string& name) const {
    const auto symbol = clipSymbol(name);
    auto factory = factories_.find(name);
    if (factory == factories_.end() && symbol && !symbol->className.empty())
        factory = factories_.find(symbol->className);
    if (!symbol && factory == factories_.end()) {
        logWarning("library: no clip \"" + name + "\"");
        return nullptr;
    }
    // A factory or constructor that asks for child clips comes back here one level deeper. With 32
    // calls under way the next one gets null, which ends the recursion of a clip placed in itself.
    if (impl_->nesting >= kMaxNesting) {
        logError("library: clip \"" + name + "\" nests too deep (placed inside itself?)");
        return nullptr;
    }
    ++impl_->nesting;
    std::shared_ptr<MovieClip> clip = factory != factories_.end()
                                          ? factory->second(*this, symbol)
                                          : std::make_shared<MovieClip>(*this, symbol);
    // Must match the increment on the way out; otherwise the count would creep up until createClip
    // refused every clip.
    --impl_->nesting;
    return clip;
}

// Clips and bound classes come before bitmaps of the same name, and a clip that fails to build
// gives null without trying the bitmap. Sounds cannot be placed.
DisplayObjectPtr Library::create(const std::string& name) const {
    if (impl_->clips.count(name) || factories_.count(name)) return createClip(name);
    // Each placement is a new Bitmap, but all of them share one BitmapData.
    if (auto data = bitmap(name)) return std::make_shared<Bitmap>(data);
    logWarning("library: no symbol \"" + name + "\" to place");
    return nullptr;
}

// Makes the BitmapData once per name and does not decode here; that is left to the loader passed
// to it.
std::shared_ptr<BitmapData> Library::bitmap(const std::string& name) const {
    const auto it = impl_->bitmaps.find(name);
    if (it == impl_->bitmaps.end()) return nullptr;
    Impl::BitmapEntry& e = it->second;
    if (!e.data) {
        // The loader may outlive this library: it holds it weakly.
        // It reads the entry's file at each load, so that a reloaded index
        // keeps the bitmap's identity.
        std::weak_ptr<Impl> weak = impl_;
        // Shared, so that copies of the loader use one flag. Decoding is tried again at each load,
        // but its failure is logged once.
        auto failedOnce = std::make_shared<bool>(false);
        e.data = std::make_shared<BitmapData>(
            e.width, e.height, e.density, [weak, name, failedOnce]() -> std::optional<BitmapData::Pixels> {
                const auto impl = weak.lock();
                if (!impl || !impl->decoders) return std::nullopt;
                // at() finds the entry because bitmap entries are not erased while Impl lives.
                const fs::path file = impl->bitmaps.at(name).file;
                auto pixels = impl->decoders->decodeImage(file);
                if (!pixels && !*failedOnce) {
                    *failedOnce = true;
                    logError("library: cannot decode " + file.string());
                }
                return pixels;
            });
    }
    return e.data;
}

// Opened at the first request and then shared by all callers. A failure is remembered until load()
// replaces the entry.
std::shared_ptr<Sound> Library::sound(const std::string& name) const {
    const auto it = impl_->sounds.find(name);
    if (it == impl_->sounds.end()) return nullptr;
    Impl::SoundEntry& e = it->second;
    if (!e.sound && !e.failed) {
        e.sound = decoders_.openSound(e.file, e.stream);
        if (!e.sound) {
            logError("library: cannot open sound " + e.file.string());
            e.failed = true;
        }
    }
    return e.sound;
}

// The name may be a symbol's or a class name from a clip file; createClip looks for both. An empty
// factory removes the binding, and clips already built are not affected.
void Library::bindClass(const std::string& name, ClipFactory factory) {
    if (factory)
        factories_[name] = std::move(factory);
    else
        factories_.erase(name);
}

bool Library::hasClass(const std::string& name) const {
    return factories_.count(name) != 0;
}

// Zero and negative values are ignored, and the density in force stays. Densities of single
// bitmaps are not touched.
void Library::setDensity(double density) {
    if (density > 0) density_ = density;
}

// Goes by the start of the symbol name, not of the file path: "menu" covers "menuBack" but not
// "mainmenu". Bitmaps that were not asked for yet have no data and are skipped.
void Library::dropPixels(const std::string& prefix) {
    for (auto& [name, e] : impl_->bitmaps)
        if (e.data && name.compare(0, prefix.size(), prefix) == 0) e.data->dropPixels();
}

} // namespace rt
