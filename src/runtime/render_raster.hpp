// Pixel arithmetic and span painting shared by the renderer's parts: integer
// premultiplied blending, colour transforms on pixels and the painter that
// writes spans through a clip and a mask. Internal to the renderer.
#pragma once

#include <cstdint>
#include <vector>

#include "render.hpp"

namespace rt::raster {

// A rectangle of whole pixels, [x0, x1) x [y0, y1).
struct IRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
    IRect intersected(const IRect& o) const;
};
// A canvas-pixel rectangle rounded to whole pixels and limited to a size.
IRect toPixels(const Rect& r, int width, int height);
// The whole pixels touched by a rectangle.
IRect covering(const Rect& r);

constexpr std::uint32_t kLowLanes = 0x00FF00FFu;

// x * k / 255 on all four channels, k in 0..255, rounded.
inline std::uint32_t scale(std::uint32_t p, std::uint32_t k) {
    std::uint32_t rb = (p & kLowLanes) * k + 0x00800080u;
    rb = ((rb + ((rb >> 8) & kLowLanes)) >> 8) & kLowLanes;
    std::uint32_t ag = ((p >> 8) & kLowLanes) * k + 0x00800080u;
    ag = (ag + ((ag >> 8) & kLowLanes)) & ~kLowLanes;
    return rb | ag;
}
// Premultiplied source over destination.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d) {
    return s + scale(d, 255 - (s >> 24));
}
inline std::uint32_t alphaOf(std::uint32_t p) {
    return p >> 24;
}
// A premultiplied pixel from straight 0..255 channels.
std::uint32_t premultiplied(std::uint32_t r, std::uint32_t g, std::uint32_t b, std::uint32_t a);

// A colour transform as integer work on premultiplied pixels. Most
// transforms need no division: without an alpha offset, the offsets scale
// with the pixel's alpha and the result is clamped to it, which is the same
// as offsetting the un-premultiplied colour.
struct ColorOp {
    enum class Kind { Identity, Alpha, Linear, General };
    Kind kind = Kind::Identity;
    std::uint32_t alpha = 255;    // Alpha, Linear: alpha multiplier, 0..255
    int mul[3] = {256, 256, 256}; // Linear: colour multipliers, 8.8 fixed point
    int off[3] = {0, 0, 0};       // Linear: offsets per unit of alpha, 8.8 fixed point
    ColorTransform ct;            // General

    static ColorOp from(const ColorTransform& ct);
    bool identity() const { return kind == Kind::Identity; }
    // Whether transparent pixels stay transparent (no positive alpha offset).
    bool keepsTransparent() const { return kind != Kind::General || ct.alphaOffset <= 0; }
    // Whether nothing at all would be drawn.
    bool invisible() const;
    // Whether opaque pixels stay opaque.
    bool keepsOpaque() const;
    std::uint32_t apply(std::uint32_t p) const;
    void apply(std::uint32_t* out, const std::uint32_t* in, int n) const;
};
// The premultiplied pixel of a straight colour 0xRRGGBB with an alpha in
// 0..1 through a colour transform.
std::uint32_t transformedColor(std::uint32_t rgb, double alpha, const ColorTransform& ct);

// Row kernels: n pixels each.
void blendRow(std::uint32_t* d, const std::uint32_t* s, int n);
void blendRowCov(std::uint32_t* d, const std::uint32_t* s, const std::uint8_t* cov, int n);
void fillRow(std::uint32_t* d, std::uint32_t c, int n);
void fillRowCov(std::uint32_t* d, std::uint32_t c, const std::uint8_t* cov, int n);
void mulCoverage(std::uint8_t* out, const std::uint8_t* a, const std::uint8_t* b, int n);

// Scratch rows reused between draws, so drawing allocates nothing once warm.
std::uint32_t* scratchPixels(int slot, int n);
std::uint8_t* scratchCoverage(int slot, int n);

// Writes spans into one canvas for one draw: the state's clip and mask are
// applied here, so shape and bitmap code deal in plain spans.
class Painter {
public:
    Painter(std::uint32_t* pixels, int width, int height, const RenderState& state);
    const IRect& bounds() const { return bounds_; }
    bool empty() const { return bounds_.empty(); }
    // A solid premultiplied colour on row y over [x0, x1), with coverage per
    // pixel from cov[0] at x0, or full when cov is null.
    void solid(int y, int x0, int x1, std::uint32_t color, const std::uint8_t* cov = nullptr);
    // Premultiplied pixels on row y over [x0, x1), src[0] at x0; `opaque`
    // says every one of them has alpha 255.
    void pixels(int y, int x0, int x1, const std::uint32_t* src, bool opaque = false);

private:
    std::uint32_t* pixels_;
    int width_;
    IRect bounds_;
    const Mask* mask_;
};

} // namespace rt::raster

namespace rt::bitmapcache {
// Marks the cached copies of a bitmap as stale (its pixels changed).
void forget(const BitmapData* bitmap);
// Advances the cache's clock by one drawn frame and trims it.
void tick();
} // namespace rt::bitmapcache
