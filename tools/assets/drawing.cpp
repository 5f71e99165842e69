/*
 * Turns one SVG file into trimmed bitmaps with straight alpha. rasteriseDrawing has readSource
 * parse and check the file, lists the jobs and shares them among threads. For each job rasterise
 * makes an edited copy of the document, loads it into librsvg, draws it with cairo and cuts out
 * the covered pixels. The parsed Source is complete before the threads start and is merely read by
 * them, so it needs no lock. A BuildError inside a job is stored, and the first one in job order
 * is thrown once the threads are done.
 */
#include "drawing.hpp"

#include <cairo.h>
#include <gio/gio.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <pugixml.hpp>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "diag.hpp"

namespace assetc {
namespace {

constexpr const char* kPieceClass = "piece";
// A side of the drawing surface; a stage at two pixels a unit needs 2540.
constexpr int kMaxPixels = 16384;

int lineOfOffset(const std::string& text, std::ptrdiff_t offset) {
    offset = std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), text.begin() + offset, '\n'));
}

// Compares whole words of the class list: class="pose piece" matches "piece", class="masterpiece"
// does not. A missing attribute reads as an empty list.
bool hasClass(const pugi::xml_node& node, const char* cls) {
    std::istringstream classes(node.attribute("class").as_string());
    std::string token;
    while (classes >> token)
        if (token == cls) return true;
    return false;
}

// Removes both ways of hiding an element, the attribute and the style rule, and keeps the rest of
// the style: "fill:red;display:none;stroke:blue" becomes "fill:red;stroke:blue".
void removeDisplayNone(pugi::xml_node node) {
    node.remove_attribute("display");
    auto style = node.attribute("style");
    if (!style) return;
    static const std::regex displayRule(R"(display\s*:\s*none\s*;?)");
    style.set_value(std::regex_replace(style.as_string(), displayRule, "").c_str());
}

struct Source {
    std::string path;
    PieceFormat format;
    // Kept as it was read, since lines are counted in it by the parser's offsets.
    std::string text;
    pugi::xml_document doc;
    // Nodes are handles into doc, here and in lines, so they are valid only while doc lives.
    std::vector<pugi::xml_node> pieces;
    std::map<pugi::xml_node, int> lines;

    Place at(const pugi::xml_node& node) const {
        auto it = lines.find(node);
        return {path, it == lines.end() ? 0 : it->second};
    }
};

// Every element's line, found once by walking the text with the parser's
// offsets.
void indexLines(Source& src) {
    std::vector<std::ptrdiff_t> newlines;
    for (std::size_t i = 0; i < src.text.size(); ++i)
        if (src.text[i] == '\n') newlines.push_back(static_cast<std::ptrdiff_t>(i));
    struct Walker : pugi::xml_tree_walker {
        Source* src;
        const std::vector<std::ptrdiff_t>* newlines;
        bool for_each(pugi::xml_node& node) override {
            if (node.type() == pugi::node_element) {
                auto pos = std::lower_bound(newlines->begin(), newlines->end(), node.offset_debug());
                src->lines[node] = 1 + static_cast<int>(pos - newlines->begin());
            }
            return true;
        }
    } walker;
    walker.src = &src;
    walker.newlines = &newlines;
    src.doc.traverse(walker);
}

// Collects ids and references in one pass and compares them afterwards, since a reference may
// stand before the element it names. Errors take their line from at(), so indexLines must have
// run.
void checkReferences(const Source& src) {
    std::map<std::string, pugi::xml_node> ids;
    struct Collect : pugi::xml_tree_walker {
        const Source* src;
        std::map<std::string, pugi::xml_node>* ids;
        std::vector<std::pair<pugi::xml_node, std::string>> refs;
        bool for_each(pugi::xml_node& node) override {
            if (node.type() != pugi::node_element) return true;
            for (auto attr : node.attributes()) {
                std::string name = attr.name(), value = attr.value();
                if (name == "id") {
                    // emplace refuses an id that is already there, and the error points at the
                    // second element. documentFor needs ids to be unique, as it finds a piece in
                    // its copy by id.
                    if (!ids->emplace(value, node).second)
                        throw BuildError(src->at(node), "the id \"" + value + "\" is used twice");
                } else if ((name == "href" || name == "xlink:href") && value.starts_with("#")) {
                    refs.emplace_back(node, value.substr(1));
                } else {
                    // Finds references inside longer values, such as fill="url(#glow)" or a style
                    // with several of them, and records the bare id, here "glow".
                    static const std::regex url(R"(url\(\s*['"]?#([^'")\s]+)['"]?\s*\))");
                    for (auto it = std::sregex_iterator(value.begin(), value.end(), url);
                         it != std::sregex_iterator(); ++it)
                        refs.emplace_back(node, (*it)[1].str());
                }
            }
            return true;
        }
    } collect;
    collect.src = &src;
    collect.ids = &ids;
    // traverse is not a const method, but this walker changes no node.
    const_cast<pugi::xml_document&>(src.doc).traverse(collect);
    for (const auto& [node, id] : collect.refs)
        if (!ids.contains(id))
            throw BuildError(src.at(node), "<" + std::string(node.name()) + "> refers to \"#" + id +
                                               "\", which this drawing does not define");
}

// Reads the storage attributes of an element over the format it inherits.
PieceFormat readFormat(const Source& src, const pugi::xml_node& node, PieceFormat format) {
    // An absent attribute gives nothing, so the inherited value stays. strtod stops at the first
    // character it cannot use, so "2x" leaves *end at "x" and is refused.
    auto number = [&](const char* name, double low, double high) -> std::optional<double> {
        auto attr = node.attribute(name);
        if (!attr) return std::nullopt;
        char* end = nullptr;
        const std::string text = attr.as_string();
        double v = std::strtod(text.c_str(), &end);
        if (text.empty() || *end != '\0' || v < low || v > high)
            throw BuildError(src.at(node), std::string(name) + "=\"" + text + "\" must be a number from " +
                                               std::to_string(static_cast<int>(low)) + " to " +
                                               std::to_string(static_cast<int>(high)));
        return v;
    };
    if (auto d = number("data-density", 0.25, 4)) format.density = *d;
    // The word is tested first because the number reader would refuse it. A numeric quality turns
    // an inherited lossless off, so a piece can differ from a lossless root.
    if (std::string(node.attribute("data-quality").as_string()) == "lossless") {
        format.lossless = true;
    } else if (auto q = number("data-quality", 1, 100)) {
        format.lossless = false;
        format.quality = static_cast<float>(*q);
    }
    if (auto a = number("data-alpha-quality", 1, 100)) format.alphaQuality = static_cast<int>(*a);
    return format;
}

Source readSource(const std::filesystem::path& path, const PieceFormat& defaults) {
    Source src;
    src.format = defaults;
    src.path = path.string();
    src.text = readFile(path);
    // load_buffer parses a copy, so src.text stays unchanged for looking up offsets.
    auto result = src.doc.load_buffer(src.text.data(), src.text.size(), pugi::parse_default);
    if (!result)
        throw BuildError({src.path, lineOfOffset(src.text, result.offset)},
                         std::string("is not well-formed XML: ") + result.description());
    auto root = src.doc.document_element();
    if (std::string(root.name()) != "svg")
        throw BuildError({src.path, 1},
                         "is not an SVG drawing (its root is <" + std::string(root.name()) + ">)");
    // The line index comes first because the two steps after it report places. The root's format
    // then replaces the defaults in src.format, and each piece starts from that, even one nested
    // in another piece.
    indexLines(src);
    checkReferences(src);
    src.format = readFormat(src, root, src.format);

    std::set<std::string> names;
    for (auto node : src.doc.select_nodes("//*[@class]")) {
        auto el = node.node();
        if (!hasClass(el, kPieceClass)) continue;
        std::string id = el.attribute("id").as_string();
        if (id.empty()) throw BuildError(src.at(el), "a piece needs an id, which becomes its symbol name");
        if (!validSymbolName(id))
            throw BuildError(src.at(el),
                             "the piece id \"" + id + "\" is not a symbol name (letters, digits and _)");
        src.pieces.push_back(el);
        names.insert(id);
    }
    return src;
}

// The document as librsvg should draw it for one piece: the pieces inside it
// hidden, the piece itself shown even if the editor hides it.
std::string documentFor(const Source& src, const pugi::xml_node& piece) {
    // The edits go to a copy, since threads share src and other jobs need its nodes as they were.
    // A null piece means the whole drawing, saved without edits.
    pugi::xml_document copy;
    copy.reset(src.doc);
    if (piece) {
        std::string id = piece.attribute("id").as_string();
        auto self =
            copy.find_node([&](const pugi::xml_node& n) { return n.attribute("id").as_string() == id; });
        removeDisplayNone(self);
        // The leading dot limits the search to descendants, so the piece does not hide itself.
        for (auto node : self.select_nodes(".//*[@class]")) {
            auto el = node.node();
            if (!hasClass(el, kPieceClass)) continue;
            // Clearing first avoids a second display attribute, which would make the saved XML
            // ill-formed.
            removeDisplayNone(el);
            el.append_attribute("display") = "none";
        }
    }
    std::ostringstream out;
    copy.save(out, "", pugi::format_raw);
    return out.str();
}

struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleDeleter>;

// The stream borrows the text without copying it, so the text must live until this synchronous
// load returns. The base file lets relative references resolve from the drawing's own path.
Handle loadHandle(const Source& src, const std::string& text, const Place& place) {
    GInputStream* stream =
        g_memory_input_stream_new_from_data(text.data(), static_cast<gssize>(text.size()), nullptr);
    GFile* base = g_file_new_for_path(std::filesystem::absolute(src.path).c_str());
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_stream_sync(stream, base, RSVG_HANDLE_FLAGS_NONE, nullptr, &error);
    // Released before the result is tested, so that the error path frees them too.
    g_object_unref(base);
    g_object_unref(stream);
    if (!handle) {
        std::string reason = error ? error->message : "unknown reason";
        if (error) g_error_free(error);
        throw BuildError(place, "cannot be drawn: " + reason);
    }
    return Handle(handle);
}

struct ViewBox {
    double x = 0, y = 0, w = 0, h = 0;
};

// Insists on a viewBox with positive sides, because sizes and positions are worked out in its
// units. The width and height of the drawing are fetched by the same call but play no part.
ViewBox viewBoxOf(RsvgHandle* handle, const Place& place) {
    gboolean hasWidth, hasHeight, hasViewBox;
    RsvgLength width, height;
    RsvgRectangle box;
    rsvg_handle_get_intrinsic_dimensions(handle, &hasWidth, &width, &hasHeight, &height, &hasViewBox, &box);
    if (!hasViewBox || box.width <= 0 || box.height <= 0)
        throw BuildError(place, "the drawing needs a viewBox, which sets its units");
    return {box.x, box.y, box.width, box.height};
}

DrawnPiece rasterise(const Source& src, const pugi::xml_node& piece, const std::string& name) {
    Place place = piece ? src.at(piece) : Place{src.path};
    const PieceFormat format = piece ? readFormat(src, piece, src.format) : src.format;
    auto handle = loadHandle(src, documentFor(src, piece), place);
    ViewBox vb = viewBoxOf(handle.get(), place);
    const double d = format.density;
    // Compared as doubles before the conversion to int, so that a huge viewBox is refused and
    // cannot overflow.
    if (vb.w * d > kMaxPixels || vb.h * d > kMaxPixels)
        throw BuildError(place, "the viewBox is too large to draw at " + std::to_string(d) +
                                    " pixels a unit (at most " + std::to_string(kMaxPixels) +
                                    " pixels a side)");
    // Rounded up to keep a partial last pixel: 100.3 units at density 2 are 200.6, so 201 pixels.
    const int pw = static_cast<int>(std::ceil(vb.w * d)), ph = static_cast<int>(std::ceil(vb.h * d));

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    // cairo reports failure through the status of the surface, not through a null pointer, and a
    // failed surface is destroyed like any other.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw BuildError(place, "piece \"" + name + "\" needs more memory than there is to draw it");
    }
    cairo_t* cr = cairo_create(surface);
    // The scale turns units into pixels, and a viewport of the viewBox's size at 0,0 puts the
    // viewBox's corner on the first pixel. rsvg_handle_render_layer keeps the element where the
    // whole drawing has it, which the position computed below depends on.
    cairo_scale(cr, d, d);
    RsvgRectangle viewport{0, 0, vb.w, vb.h};
    GError* error = nullptr;
    std::string target = "#" + name;
    bool ok = piece ? rsvg_handle_render_layer(handle.get(), cr, target.c_str(), &viewport, &error)
                    : rsvg_handle_render_document(handle.get(), cr, &viewport, &error);
    cairo_destroy(cr);
    std::string reason;
    // The message is copied before the GError that owns it is freed.
    if (!ok) reason = error ? error->message : "unknown reason";
    if (error) g_error_free(error);
    if (!ok) {
        cairo_surface_destroy(surface);
        throw BuildError(place, "piece \"" + name + "\" cannot be drawn: " + reason);
    }
    // Pending drawing must reach memory before the pixels are read directly.
    cairo_surface_flush(surface);

    const auto* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // The stride counts bytes, so the row is found on the byte pointer before the cast. Each
    // 32-bit pixel holds alpha in its top byte.
    auto pixel = [&](int x, int y) { return reinterpret_cast<const std::uint32_t*>(data + y * stride)[x]; };
    // The box starts inside out, so the first covered pixel sets all four sides. If maxX is still
    // -1 after the scan, no pixel has any alpha.
    int minX = pw, minY = ph, maxX = -1, maxY = -1;
    for (int y = 0; y < ph; ++y)
        for (int x = 0; x < pw; ++x)
            if (pixel(x, y) >> 24) {
                minX = std::min(minX, x), maxX = std::max(maxX, x);
                minY = std::min(minY, y), maxY = std::max(maxY, y);
            }
    if (maxX < 0) {
        cairo_surface_destroy(surface);
        throw BuildError(place, "piece \"" + name + "\" draws nothing inside the viewBox");
    }

    DrawnPiece out;
    out.name = name;
    out.format = format;
    out.line = place.line;
    // From pixels back to units: a viewBox starting at -50, density 2 and first covered column 31
    // give -50 + 15.5 = -34.5.
    out.x = vb.x + minX / d;
    out.y = vb.y + minY / d;
    out.pixelWidth = maxX - minX + 1;
    out.pixelHeight = maxY - minY + 1;
    out.rgba.resize(static_cast<std::size_t>(out.pixelWidth) * static_cast<std::size_t>(out.pixelHeight) * 4);
    std::uint8_t* dst = out.rgba.data();
    for (int y = minY; y <= maxY; ++y)
        for (int x = minX; x <= maxX; ++x) {
            std::uint32_t p = pixel(x, y);
            std::uint32_t a = p >> 24;
            // cairo stores colours multiplied by alpha; this divides it out again with rounding:
            // 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0 gives 0 and avoids a
            // division by zero.
            auto unmul = [a](std::uint32_t c) {
                return a ? static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a)) : 0;
            };
            *dst++ = unmul((p >> 16) & 0xff);
            *dst++ = unmul((p >> 8) & 0xff);
            *dst++ = unmul(p & 0xff);
            *dst++ = static_cast<std::uint8_t>(a);
        }
    cairo_surface_destroy(surface);
    return out;
}

} // namespace

bool validSymbolName(const std::string& name) {
    // regex_match must cover the whole name, so "left arm" and an empty name both fail.
    static const std::regex symbol("[A-Za-z_][A-Za-z0-9_]*");
    return std::regex_match(name, symbol);
}

std::vector<DrawnPiece> rasteriseDrawing(const std::filesystem::path& svg, const DrawingOptions& options) {
    Source src = readSource(svg, options.format);

    struct Job {
        pugi::xml_node node;
        std::string name;
    };
    std::vector<Job> jobs;
    for (auto node : src.pieces)
        jobs.push_back({node, node.attribute("id").as_string()});
    if (jobs.empty()) {
        std::string stem = svg.stem().string();
        if (!validSymbolName(stem))
            throw BuildError({src.path}, "a drawing without pieces is named after its file, and \"" + stem +
                                             "\" is not a symbol name (letters, digits and _)");
        // The null node makes rasterise draw the whole document. It also ensures at least one job,
        // which the upper bound of the thread clamp needs.
        jobs.push_back({pugi::xml_node(), stem});
    }

    // Each job has its own slot in both lists, so the threads need no lock and the output keeps
    // the order of the jobs whichever finishes first.
    std::vector<std::optional<DrawnPiece>> results(jobs.size());
    std::vector<std::optional<BuildError>> errors(jobs.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // The atomic increment gives each index to one thread; a thread stops when it gets an
        // index past the end.
        for (std::size_t i; (i = next++) < jobs.size();) {
            try {
                results[i] = rasterise(src, jobs[i].node, jobs[i].name);
            } catch (const BuildError& e) {
                // An exception leaving a thread's function would end the program, so it is kept
                // until after the join.
                errors[i] = e;
            }
        }
    };
    // A request for 0 threads becomes 1, and spare threads beyond the number of jobs are not
    // started. The calling thread works too, so 4 threads mean 3 in the pool.
    const unsigned threads = std::clamp<unsigned>(options.threads, 1, static_cast<unsigned>(jobs.size()));
    std::vector<std::thread> pool;
    for (unsigned t = 1; t < threads; ++t)
        pool.emplace_back(work);
    work();
    for (auto& t : pool)
        t.join();

    std::vector<DrawnPiece> out;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (errors[i]) throw *errors[i];
        out.push_back(std::move(*results[i]));
    }
    return out;
}

} // namespace assetc
