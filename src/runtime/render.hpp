// The software renderer: draws the display tree into a premultiplied RGBA
// canvas. Bitmaps are resampled once for the density they are shown at and
// cached; colour transforms, alpha, rectangle and round masks are applied per
// span. The platform shows the canvas in a window or writes it to a file.
//
// Pixels are premultiplied RGBA8, bytes R, G, B, A in memory (0xAABBGGRR
// little-endian words), as BitmapData::Pixels holds them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display.hpp"

namespace rt {

// The coverage of the masks in force, in canvas pixels: 0 outside the bounds,
// and inside them the coverage map, or full coverage when it has none (a
// pixel-aligned rectangle, which then acts as a clip only).
class Mask {
public:
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::vector<std::uint8_t> coverage; // (x1 - x0) * (y1 - y0), row by row; empty: full

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool full() const { return coverage.empty(); }
    // The coverage row of canvas row y from canvas column x, or null where it
    // is full. Valid for x0 <= x < x1, y0 <= y < y1.
    const std::uint8_t* row(int y, int x) const {
        if (coverage.empty()) return nullptr;
        return coverage.data() + static_cast<std::size_t>(y - y0) * static_cast<std::size_t>(x1 - x0) +
               static_cast<std::size_t>(x - x0);
    }
};

// The transform, colour and clip in force while an object draws.
struct RenderState {
    Matrix matrix;              // own units to canvas pixels
    ColorTransform color;       // accumulated colour transform (alpha included)
    Rect clip;                  // canvas pixels
    const Mask* mask = nullptr; // coverage of the masks in force, if any
    // Drawing a mask's shape: colours and alpha are ignored, only the
    // covered area counts (bitmaps count by their alpha).
    bool forMask = false;
};

class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t* data() { return pixels_.data(); }
    const std::uint32_t* data() const { return pixels_.data(); }
    // Fills the whole canvas with a colour given as 0xAARRGGBB.
    void clear(std::uint32_t argb);
    // The pixel at a canvas position as premultiplied 0xAABBGGRR; 0 outside.
    std::uint32_t pixel(int x, int y) const;

    void fillShape(const Graphics::Fill& fill, const RenderState& state);
    void drawBitmap(const BitmapData& bitmap, const RenderState& state, bool smoothing);
    // Draws an 8-bit coverage map (glyphs) of w x h with a row stride in
    // bytes, its top-left corner at canvas pixel (px, py), in colour 0xRRGGBB
    // through the state's colour transform, clip and mask. The state's matrix
    // is not applied: the caller rasterised the coverage for the canvas.
    void drawCoverage(const std::uint8_t* coverage, int w, int h, int stride, int px, int py,
                      std::uint32_t rgb, const RenderState& state);

    // Renders a whole tree with a base transform: the root draws in its own
    // coordinates mapped by `base` (its own transform, alpha and visibility
    // are not applied; its children's are). Children are visited in order,
    // invisible and fully transparent ones skipped, masks honoured.
    void renderTree(const DisplayObject& root, const Matrix& base, const ColorTransform& color = {});
    // Draws one child of a container: its transform, colour transform, alpha,
    // visibility and mask on top of the parent's state.
    void renderChild(const DisplayObject& child, const RenderState& parentState);

    // Writes the canvas as an RGBA PNG; false (and nothing left half-written
    // under the name) if the file cannot be written.
    bool writePng(const std::string& file) const;

    struct Pass; // what one renderTree call shares among the objects it draws

private:
    friend class BitmapData;
    std::unique_ptr<Mask> buildMask(const DisplayObject& maskObject, const RenderState& state);

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    Pass* pass_ = nullptr;
    bool offscreen_ = false; // a bitmap or mask target, not a displayed frame
};

// Reads a PNG into premultiplied pixels; nothing if it cannot be read.
std::optional<BitmapData::Pixels> readPng(const std::string& file);
// Writes premultiplied pixels as a PNG.
bool writePng(const BitmapData::Pixels& pixels, const std::string& file);

// The cache of bitmaps resampled for the size they are shown at, shared by
// all canvases. Entries go when unused for a while, when their bitmap's
// pixels were dropped or changed, or when the cache is over its budget.
struct BitmapCacheStats {
    std::size_t entries = 0;
    std::size_t bytes = 0;
    std::uint64_t hits = 0;   // draws served from a resampled copy
    std::uint64_t builds = 0; // resampled copies made
    std::uint64_t direct = 0; // draws sampled from the source pixels
};
BitmapCacheStats bitmapCacheStats();
// Drops the copies of one bitmap at once (its pixels were dropped or it is
// going away); without this call they go when unused for a while.
void forgetCachedCopies(const BitmapData& bitmap);
void clearBitmapCache();
void setBitmapCacheBudget(std::size_t bytes);

} // namespace rt
