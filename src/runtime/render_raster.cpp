/*
 * Holds the pixel arithmetic under the canvas: rectangle rounding, colour transforms, row kernels
 * and the Painter that drives them. Painter cuts each row to the clip and mask bounds, then picks
 * the cheapest kernel for the coverage, mask and opacity at hand; the kernels themselves check no
 * bounds. Pixels are premultiplied with red in the low byte, and the blending relies on no channel
 * exceeding its alpha. Scratch rows are shared by slot number within a thread.
 */
#include "render_raster.hpp"

// The row kernels are written as plain loops for the compiler to vectorise;
// at -O2 g++ only does so for loops whose trip count it knows, so let it
// weigh the cost here as it would at -O3.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("vect-cost-model=dynamic")
#endif

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

namespace rt::raster {

IRect IRect::intersected(const IRect& o) const {
    IRect r{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    // Rectangles that do not meet would otherwise come out with inverted edges.
    if (r.empty()) return {};
    return r;
}

namespace {
// Compares before rounding, so that huge values never reach the conversion to int.
int clampedRound(double v, int lo, int hi) {
    if (!(v > lo)) return lo; // also catches NaN
    if (v >= hi) return hi;
    return static_cast<int>(std::lround(v));
}
// Limits to 2^28 either way, so that the difference of two results still fits an int. NaN fails
// the first test and gives the lower limit.
int clampedInt(double v) {
    constexpr double kLimit = 1 << 28;
    if (!(v > -kLimit)) return -(1 << 28);
    if (v > kLimit) return 1 << 28;
    return static_cast<int>(v);
}
} // namespace

// Rounds edges to the nearest pixel, so rectangles sharing an edge neither overlap nor leave a
// gap. An x range of 2.6 to 5.4 gives 3 to 5 here, but 2 to 6 from covering(), which takes in
// every pixel touched and leaves cropping to its callers.
IRect toPixels(const Rect& r, int width, int height) {
    IRect out{clampedRound(r.x, 0, width), clampedRound(r.y, 0, height), clampedRound(r.right(), 0, width),
              clampedRound(r.bottom(), 0, height)};
    if (out.empty()) return {};
    return out;
}

IRect covering(const Rect& r) {
    return {clampedInt(std::floor(r.x)), clampedInt(std::floor(r.y)), clampedInt(std::ceil(r.right())),
            clampedInt(std::ceil(r.bottom()))};
}

// Packs the colour as opaque and scales all four bytes together, so alpha becomes a itself: 200,
// 100, 0 at alpha 128 gives 100, 50, 0.
std::uint32_t premultiplied(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a) {
    return scale(r | (g << 8) | (b << 16) | 0xFF000000u, a);
}

namespace {
// Fixed point with 8 fraction bits, 1.0 being 256. The clamp keeps the sums in ColorOp::apply
// within int.
int fixed8(double v) {
    return static_cast<int>(std::lround(std::clamp(v, -1024.0, 1024.0) * 256));
}
std::uint32_t unit255(double v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}
} // namespace

// Sorts a transform into the cheapest kind that can carry it out, so that rows avoid floating
// point where possible.
ColorOp ColorOp::from(const ColorTransform& c) {
    ColorOp op;
    op.ct = c;
    if (c.isIdentity()) return op;
    const bool colourPlain = c.redMultiplier == 1 && c.greenMultiplier == 1 && c.blueMultiplier == 1 &&
                             c.redOffset == 0 && c.greenOffset == 0 && c.blueOffset == 0;
    // Alpha and Linear finish by scaling the pixel by 0 to 255, which can express neither an alpha
    // offset nor a multiplier outside 0 to 1.
    const bool alphaLinear = c.alphaOffset == 0 && c.alphaMultiplier >= 0 && c.alphaMultiplier <= 1;
    if (!alphaLinear) {
        op.kind = Kind::General;
        return op;
    }
    op.alpha = unit255(c.alphaMultiplier);
    if (colourPlain) {
        // Tested after rounding, so a multiplier of 0.999 also counts as identity.
        op.kind = op.alpha == 255 ? Kind::Identity : Kind::Alpha;
        return op;
    }
    op.kind = Kind::Linear;
    const double m[3] = {c.redMultiplier, c.greenMultiplier, c.blueMultiplier};
    const double o[3] = {c.redOffset, c.greenOffset, c.blueOffset};
    for (int i = 0; i < 3; ++i) {
        op.mul[i] = fixed8(m[i]);
        op.off[i] = fixed8(o[i] / 255);
    }
    return op;
}

// True means every pixel comes out transparent. False promises nothing: a multiplier of 0.5 with
// an offset of -255 also hides everything, yet returns false.
bool ColorOp::invisible() const {
    switch (kind) {
    case Kind::Alpha:
    case Kind::Linear:
        return alpha == 0;
    case Kind::General:
        return ct.alphaMultiplier <= 0 && ct.alphaOffset <= 0;
    case Kind::Identity:
        break;
    }
    return false;
}

// Tells whether a pixel of alpha 255 keeps it, as with a multiplier of 0.5 and an offset of 128:
// 127.5 + 128 passes 255.
bool ColorOp::keepsOpaque() const {
    switch (kind) {
    case Kind::Identity:
        return true;
    case Kind::Alpha:
    case Kind::Linear:
        return alpha == 255;
    case Kind::General:
        return ct.alphaMultiplier * 255 + ct.alphaOffset >= 255;
    }
    return false;
}

// Takes straight 0xRRGGBB and returns a premultiplied pixel with red in the low byte: 0xFF0000 at
// alpha 0.5, untransformed, gives 0x80000080. Channels are clamped before being multiplied by
// alpha, so none can exceed it.
std::uint32_t transformedColor(std::uint32_t rgb, double alpha, const ColorTransform& c) {
    const double a =
        std::clamp(std::clamp(alpha, 0.0, 1.0) * c.alphaMultiplier + c.alphaOffset / 255, 0.0, 1.0);
    auto channel = [](std::uint32_t v, double mul, double off) {
        return std::clamp((v * mul + off) / 255, 0.0, 1.0);
    };
    const double r = channel((rgb >> 16) & 0xFF, c.redMultiplier, c.redOffset);
    const double g = channel((rgb >> 8) & 0xFF, c.greenMultiplier, c.greenOffset);
    const double b = channel(rgb & 0xFF, c.blueMultiplier, c.blueOffset);
    return unit255(r * a) | (unit255(g * a) << 8) | (unit255(b * a) << 16) | (unit255(a) << 24);
}

std::uint32_t ColorOp::apply(std::uint32_t p) const {
    switch (kind) {
    case Kind::Identity:
        return p;
    case Kind::Alpha:
        return scale(p, alpha);
    case Kind::Linear: {
        const int a = static_cast<int>(p >> 24);
        std::uint32_t out = 0;
        for (int i = 0; i < 3; ++i) {
            const int c = static_cast<int>((p >> (8 * i)) & 0xFF);
            // The offset is weighted by alpha because the channel already is: channel 64, alpha
            // 128, multiplier 256 and offset 51 give (16384 + 6528 + 128) >> 8 = 90. Clamping to
            // alpha keeps the pixel premultiplied.
            const int t = std::clamp((c * mul[i] + a * off[i] + 128) >> 8, 0, a);
            out |= static_cast<std::uint32_t>(t) << (8 * i);
        }
        return scale(out | (static_cast<std::uint32_t>(a) << 24), alpha);
    }
    case Kind::General: {
        const std::uint32_t a = p >> 24;
        // A transparent pixel counts as black, and an alpha offset may still make it visible.
        const double inv = a ? 1.0 / a : 0.0;
        const double r = (p & 0xFF) * inv * 255, g = ((p >> 8) & 0xFF) * inv * 255,
                     b = ((p >> 16) & 0xFF) * inv * 255;
        const std::uint32_t rgb = (static_cast<std::uint32_t>(std::lround(r)) << 16) |
                                  (static_cast<std::uint32_t>(std::lround(g)) << 8) |
                                  static_cast<std::uint32_t>(std::lround(b));
        return transformedColor(rgb, a / 255.0, ct);
    }
    }
    return p;
}

// The kind is chosen once per row to keep the loops tight. Input and output may be the same row.
void ColorOp::apply(std::uint32_t* out, const std::uint32_t* in, int n) const {
    switch (kind) {
    case Kind::Identity:
        if (out != in) std::memcpy(out, in, static_cast<std::size_t>(n) * 4);
        return;
    case Kind::Alpha:
        for (int i = 0; i < n; ++i)
            out[i] = scale(in[i], alpha);
        return;
    default:
        for (int i = 0; i < n; ++i)
            out[i] = apply(in[i]);
        return;
    }
}

void blendRow(std::uint32_t* __restrict d, const std::uint32_t* __restrict s, int n) {
    for (int i = 0; i < n; ++i)
        d[i] = over(s[i], d[i]);
}

// Coverage scales the source's alpha together with its colour, so a partly covered pixel lets more
// of the destination through.
void blendRowCov(std::uint32_t* __restrict d, const std::uint32_t* __restrict s,
                 const std::uint8_t* __restrict cov, int n) {
    for (int i = 0; i < n; ++i)
        d[i] = over(scale(s[i], cov[i]), d[i]);
}

void fillRow(std::uint32_t* d, std::uint32_t c, int n) {
    if (n <= 0 || c == 0) return;
    if (alphaOf(c) == 255) {
        std::fill(d, d + n, c);
        return;
    }
    const std::uint32_t ia = 255 - alphaOf(c);
    // Adding whole pixels cannot carry between bytes while both are premultiplied: at alpha 128 a
    // channel adds at most 128 to at most 127.
    for (int i = 0; i < n; ++i)
        d[i] = c + scale(d[i], ia);
}

void fillRowCov(std::uint32_t* __restrict d, std::uint32_t c, const std::uint8_t* __restrict cov, int n) {
    for (int i = 0; i < n; ++i)
        d[i] = over(scale(c, cov[i]), d[i]);
}

// Divides the product by 255 with rounding, using shifts alone. Full coverage leaves the other
// value as it is: 128 * 255 + 128 = 32768, plus 128, shifted by 8, is 128.
void mulCoverage(std::uint8_t* __restrict out, const std::uint8_t* a, const std::uint8_t* b, int n) {
    for (int i = 0; i < n; ++i) {
        const unsigned v = static_cast<unsigned>(a[i]) * b[i] + 128;
        out[i] = static_cast<std::uint8_t>((v + (v >> 8)) >> 8);
    }
}

namespace {
constexpr int kScratchSlots = 4;
std::array<std::vector<std::uint32_t>, kScratchSlots>& pixelScratch() {
    static thread_local std::array<std::vector<std::uint32_t>, kScratchSlots> rows;
    return rows;
}
std::array<std::vector<std::uint8_t>, kScratchSlots>& coverageScratch() {
    static thread_local std::array<std::vector<std::uint8_t>, kScratchSlots> rows;
    return rows;
}
} // namespace

// Rows grow and are not cleared, so they hold leftovers from earlier use. A pointer lasts until a
// longer row is requested from the same slot on the same thread.
std::uint32_t* scratchPixels(int slot, int n) {
    auto& row = pixelScratch()[static_cast<std::size_t>(slot)];
    if (row.size() < static_cast<std::size_t>(n)) row.resize(static_cast<std::size_t>(n));
    return row.data();
}

// Painter::solid takes slot 3 to combine coverage with a mask, so coverage passed to it must come
// from elsewhere; fillPolygon uses slot 0.
std::uint8_t* scratchCoverage(int slot, int n) {
    auto& row = coverageScratch()[static_cast<std::size_t>(slot)];
    if (row.size() < static_cast<std::size_t>(n)) row.resize(static_cast<std::size_t>(n));
    return row.data();
}

Painter::Painter(std::uint32_t* pixels, int width, int height, const RenderState& state)
    : pixels_(pixels)
    , width_(width)
    , bounds_(toPixels(state.clip, width, height))
    , mask_(nullptr) {
    if (state.mask) {
        // Staying inside the mask's rectangle keeps later mask row lookups within it. A full mask
        // then needs no per-pixel work and is dropped.
        bounds_ = bounds_.intersected({state.mask->x0, state.mask->y0, state.mask->x1, state.mask->y1});
        if (!state.mask->full()) mask_ = state.mask;
    }
}

void Painter::solid(int y, int x0, int x1, std::uint32_t color, const std::uint8_t* cov) {
    if (y < bounds_.y0 || y >= bounds_.y1 || color == 0 || x1 <= x0) return;
    if (x0 < bounds_.x0) {
        // cov[0] belongs to the original x0, so it moves along with the cut: with bounds starting
        // at 10 and x0 at 7, three entries are skipped.
        if (cov) cov += bounds_.x0 - x0;
        x0 = bounds_.x0;
    }
    x1 = std::min(x1, bounds_.x1);
    const int n = x1 - x0;
    if (n <= 0) return;
    std::uint32_t* d = pixels_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x0;
    const std::uint8_t* m = mask_ ? mask_->row(y, x0) : nullptr;
    if (cov && m) {
        std::uint8_t* both = scratchCoverage(3, n);
        mulCoverage(both, cov, m, n);
        fillRowCov(d, color, both, n);
    } else if (cov || m) {
        fillRowCov(d, color, cov ? cov : m, n);
    } else {
        fillRow(d, color, n);
    }
}

// Clips like solid(), with src[0] belonging to x0. By passing opaque the caller promises alpha 255
// throughout, which lets the row be copied; under a mask the flag is ignored, since partial
// coverage must blend.
void Painter::pixels(int y, int x0, int x1, const std::uint32_t* src, bool opaque) {
    if (y < bounds_.y0 || y >= bounds_.y1 || x1 <= x0) return;
    if (x0 < bounds_.x0) {
        src += bounds_.x0 - x0;
        x0 = bounds_.x0;
    }
    x1 = std::min(x1, bounds_.x1);
    const int n = x1 - x0;
    if (n <= 0) return;
    std::uint32_t* d = pixels_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + x0;
    if (mask_) {
        blendRowCov(d, src, mask_->row(y, x0), n);
    } else if (opaque) {
        std::memcpy(d, src, static_cast<std::size_t>(n) * 4);
    } else {
        blendRow(d, src, n);
    }
}

} // namespace rt::raster
