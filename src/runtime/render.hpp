// The software renderer: draws the display tree into a premultiplied RGBA
// canvas. Bitmaps are resampled once for the density they are shown at and
// cached; colour transforms, alpha, rectangle and round masks are applied per
// span. The platform shows the canvas in a window or writes it to a file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "display.hpp"

namespace rt {

// The transform, colour and clip in force while an object draws.
class Mask;

struct RenderState {
    Matrix matrix;              // own units to canvas pixels
    ColorTransform color;       // accumulated colour transform (alpha included)
    Rect clip;                  // canvas pixels
    const Mask* mask = nullptr; // coverage of the masks in force, if any
};

class Canvas {
public:
    Canvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    std::uint32_t* data() { return pixels_.data(); }
    const std::uint32_t* data() const { return pixels_.data(); }
    void clear(std::uint32_t argb);

    void fillShape(const Graphics::Fill& fill, const RenderState& state);
    void drawBitmap(const BitmapData& bitmap, const RenderState& state, bool smoothing);
    void drawCoverage(const std::uint8_t* coverage, int w, int h, int stride, int px, int py,
                      std::uint32_t rgb, const RenderState& state);

    // Renders a whole tree with a base transform.
    void renderTree(const DisplayObject& root, const Matrix& base, const ColorTransform& color = {});

    bool writePng(const std::string& file) const;

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

} // namespace rt
