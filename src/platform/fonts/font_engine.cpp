/*
 * Finds the font file of each family, opens faces on demand and serves their metrics, advances and
 * glyph bitmaps to text layout and drawing. A request passes through faceIndex(), which picks the
 * family, and pixelSizeOf(), which settles the size; face() then opens the face or returns the one
 * already open. Glyph bitmaps and advances have a cache each, keyed by family index, size, weight
 * and character, and each is emptied in one go when it grows too large. The constructor must run
 * first, since it starts SDL_ttf and fills the list of files that the rest index.
 */
#include "font_engine.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {
namespace {

// The families the game names, and the file of each. The first is the
// default, used for every family not listed.
struct FamilyFile {
    const char* family;
    const char* file;
};
// Entry 0 is the fallback in faceIndex() and the file reported by defaultFontFile(), so the table
// must keep at least one entry and the default must stay first.
constexpr std::array kFamilies{
    FamilyFile{rt::kDefaultFontFamily, "KleeOne-SemiBold.ttf"},
};
constexpr const char* kBundledFontDir = "assets/fonts";
constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/klee";

// Pixel sizes are whole pixels within a sane range: a wild scale must not
// open a face of a million pixels.
constexpr int kMinPixelSize = 1;
constexpr int kMaxPixelSize = 512;
// Rendered glyphs are dropped all at once past this many coverage bytes.
constexpr std::size_t kGlyphCacheBytes = 48u << 20;

// Rounds to the nearest whole pixel, then clamps: 17.5 gives 18, 0.2 rounds to 0 and becomes 1,
// and 900 becomes 512. NaN and the infinities are caught first, because lround() has no defined
// result for them.
int pixelSizeOf(double pixelSize) {
    if (!std::isfinite(pixelSize)) return kMinPixelSize;
    return std::clamp(static_cast<int>(std::lround(pixelSize)), kMinPixelSize, kMaxPixelSize);
}

// Compares without regard to ASCII case. The cast to unsigned char is needed because tolower() is
// undefined for negative values, which bytes above 127 become where char is signed.
bool sameFamily(const std::string& a, const char* b) {
    const std::string bs = b;
    return a.size() == bs.size() && std::equal(a.begin(), a.end(), bs.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

struct FontCloser {
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using FontHandle = std::unique_ptr<TTF_Font, FontCloser>;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};

// Holds the settled size, not the requested one, so that requests for 17.8 and 18.1 pixels share
// one cache entry at 18.
struct GlyphKey {
    std::size_t face;
    int pixelSize;
    bool bold;
    char32_t c;
    bool operator==(const GlyphKey&) const = default;
};
struct GlyphKeyHash {
    std::size_t operator()(const GlyphKey& k) const {
        std::size_t h = std::hash<char32_t>{}(k.c);
        // Size and weight share a number without overlapping: the size is shifted up one bit and
        // the weight takes the lowest, so 24 regular adds 48 and 24 bold adds 49.
        h ^= (k.face * 0x9E3779B97F4A7C15ull) + (static_cast<std::size_t>(k.pixelSize) << 1) +
             (k.bold ? 1 : 0);
        return h;
    }
};

// Turns a rendered glyph surface into a cropped coverage bitmap placed
// relative to the pen on the baseline.
rt::FontEngine::Glyph coverageOf(TTF_Font* font, char32_t c) {
    rt::FontEngine::Glyph g;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    // A character without metrics yields an empty glyph with the default advance. The later early
    // returns keep the advance, so that the pen still moves when no picture could be made.
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) != 0) return g;
    g.advance = advance;
    const SDL_Color white{255, 255, 255, 255};
    std::unique_ptr<SDL_Surface, SurfaceFree> rendered(
        TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), white));
    if (!rendered) return g;
    std::unique_ptr<SDL_Surface, SurfaceFree> surface(
        SDL_ConvertSurfaceFormat(rendered.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    if (!surface || SDL_LockSurface(surface.get()) != 0) return g;
    const int w = surface->w, h = surface->h;
    auto alphaAt = [&](int x, int y) {
        const auto* row =
            static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        Uint32 px;
        // Copying the four bytes avoids a misaligned read. In ARGB8888 the alpha is the top byte
        // of the 32-bit value, whatever the machine's byte order.
        std::memcpy(&px, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof px);
        return static_cast<std::uint8_t>(px >> 24);
    };
    // The box starts inside out, so the first inked pixel sets its four sides. A blank such as a
    // space leaves right below left, and the glyph keeps its advance but gets no bitmap.
    int left = w, right = -1, top = h, bottom = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (alphaAt(x, y) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right >= left) {
        // The surface starts left of the pen by a negative left bearing, and
        // above the ascent line by whatever rises above it.
        const int penX = std::max(0, -minx);
        // With an ascent of 20 and a glyph rising to 23, the baseline lies at row 23 of the
        // surface; ink starting at row 0 then gets a bearingY of -23. Likewise a minx of -2 puts
        // the pen at column 2, and ink from column 0 gets a bearingX of -2.
        const int baseline = TTF_FontAscent(font) + std::max(0, maxy - TTF_FontAscent(font));
        g.width = right - left + 1;
        g.height = bottom - top + 1;
        g.bearingX = left - penX;
        g.bearingY = top - baseline;
        g.coverage.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                g.coverage[static_cast<std::size_t>(y * g.width + x)] = alphaAt(left + x, top + y);
    }
    SDL_UnlockSurface(surface.get());
    return g;
}

} // namespace

// The engine's state. The list of files runs parallel to kFamilies, and its indices are part of
// the keys of the three caches.
struct TtfFontEngine::Impl {
    bool ttfReady = false;
    // Per family of kFamilies: the file, or empty when it was not found.
    std::vector<std::filesystem::path> files;
    // Opened faces by (family index, pixel size, bold); a null handle records
    // a face that failed to open, so it is not tried again.
    std::map<std::tuple<std::size_t, int, bool>, FontHandle> faces;
    std::unordered_map<GlyphKey, Glyph, GlyphKeyHash> glyphs;
    std::unordered_map<GlyphKey, double, GlyphKeyHash> advances; // layout asks for these often
    std::size_t glyphBytes = 0;

    // A listed family whose file was not found falls back to index 0 as well, just like an unknown
    // name. Entry 0 may itself have no file, which face() checks.
    std::size_t faceIndex(const std::string& family) const {
        for (std::size_t i = 0; i < kFamilies.size(); ++i)
            if (sameFamily(family, kFamilies[i].family) && !files[i].empty()) return i;
        return 0;
    }

    // Returns a pointer that stays owned by the map, or null when the library did not start, the
    // file is missing or opening failed. The failure is printed once per key, since the null
    // handle is then found on later calls.
    TTF_Font* face(std::size_t index, int pixelSize, bool bold) {
        if (!ttfReady || files[index].empty()) return nullptr;
        const auto key = std::make_tuple(index, pixelSize, bold);
        auto it = faces.find(key);
        if (it == faces.end()) {
            FontHandle font(TTF_OpenFont(files[index].string().c_str(), pixelSize));
            if (font)
                TTF_SetFontStyle(font.get(), bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
            else
                std::fprintf(stderr, "fonts: cannot open %s: %s\n", files[index].string().c_str(),
                             TTF_GetError());
            it = faces.emplace(key, std::move(font)).first;
        }
        return it->second.get();
    }
};

TtfFontEngine::TtfFontEngine(const std::filesystem::path& installDir)
    : impl_(std::make_unique<Impl>()) {
    impl_->ttfReady = TTF_Init() == 0;
    if (!impl_->ttfReady) std::fprintf(stderr, "fonts: %s\n", TTF_GetError());
    for (const FamilyFile& f : kFamilies) {
        std::filesystem::path found;
        // The bundled file comes before the system's, and the first regular file wins.
        for (const auto& candidate :
             {installDir / kBundledFontDir / f.file, std::filesystem::path(kSystemFontDir) / f.file}) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(candidate, ec)) {
                found = candidate;
                break;
            }
        }
        if (found.empty()) std::fprintf(stderr, "fonts: %s not found\n", f.file);
        // An empty path is stored too, to keep this list in step with kFamilies.
        impl_->files.push_back(found);
    }
}

TtfFontEngine::~TtfFontEngine() {
    impl_->glyphs.clear();
    // Faces must be closed while SDL_ttf is still running; left to the member's own destruction,
    // they would be closed after TTF_Quit().
    impl_->faces.clear();
    if (impl_->ttfReady) TTF_Quit();
}

bool TtfFontEngine::ok() const {
    return impl_->ttfReady && !impl_->files.front().empty();
}

std::filesystem::path TtfFontEngine::defaultFontFile() const {
    return impl_->files.front();
}

rt::FontEngine::Metrics TtfFontEngine::metrics(const std::string& family, double pixelSize, bool bold) {
    TTF_Font* font = impl_->face(impl_->faceIndex(family), pixelSizeOf(pixelSize), bold);
    if (!font) return {};
    // SDL_ttf gives the descent as a negative number below the baseline; it is turned positive
    // here, so -6 becomes 6.
    return {static_cast<double>(TTF_FontAscent(font)), static_cast<double>(-TTF_FontDescent(font)),
            static_cast<double>(TTF_FontLineSkip(font))};
}

bool TtfFontEngine::hasGlyph(const std::string& family, char32_t c) {
    // Which characters a face provides does not depend on the size, so one fixed size serves every
    // query and one face per family is opened for it.
    constexpr int kProbeSize = 16;
    TTF_Font* font = impl_->face(impl_->faceIndex(family), kProbeSize, false);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c)) != 0;
}

const rt::FontEngine::Glyph* TtfFontEngine::glyph(const std::string& family, double pixelSize, bool bold,
                                                  char32_t c) {
    const std::size_t index = impl_->faceIndex(family);
    const int px = pixelSizeOf(pixelSize);
    const GlyphKey key{index, px, bold, c};
    // The pointer leads into the cache. Adding further entries does not move it, but the flush
    // below ends its life, so callers must not keep it past a later glyph() call.
    if (auto it = impl_->glyphs.find(key); it != impl_->glyphs.end()) return &it->second;
    TTF_Font* font = impl_->face(index, px, bold);
    if (!font) return nullptr;
    // Checked before the new glyph is added, so the total may pass the limit by one glyph until
    // the next miss.
    if (impl_->glyphBytes > kGlyphCacheBytes) {
        impl_->glyphs.clear();
        impl_->glyphBytes = 0;
    }
    Glyph g = coverageOf(font, c);
    // The fixed size of the record is counted too, so that blank glyphs also use up the budget.
    impl_->glyphBytes += g.coverage.size() + sizeof(Glyph);
    return &impl_->glyphs.emplace(key, std::move(g)).first->second;
}

double TtfFontEngine::advance(const std::string& family, double pixelSize, bool bold, char32_t c) {
    const GlyphKey key{impl_->faceIndex(family), pixelSizeOf(pixelSize), bold, c};
    if (auto it = impl_->advances.find(key); it != impl_->advances.end()) return it->second;
    TTF_Font* font = impl_->face(key.face, key.pixelSize, bold);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
    // A missing face or failed metrics count as an advance of 0, and that 0 is cached like a real
    // one.
    if (!font || TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &adv) != 0)
        adv = 0;
    constexpr std::size_t kMaxAdvances = 1u << 16;
    if (impl_->advances.size() >= kMaxAdvances) impl_->advances.clear();
    impl_->advances.emplace(key, adv);
    return adv;
}

} // namespace platform
