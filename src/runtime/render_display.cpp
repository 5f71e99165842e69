// The drawing side of the display objects: how each kind hands itself to the
// canvas, and the pixel operations of BitmapData.
#include <algorithm>
#include <cmath>

#include "display.hpp"
#include "render.hpp"
#include "render_raster.hpp"

namespace rt {

// Display objects pass their fills and bitmaps to the canvas along with the render state, and
// containers go down the tree through Canvas::renderChild; the base class draws nothing.
// BitmapData changes pixels directly: callers speak in units, which density_ turns into pixels.
// Drawing and filling end with bitmapcache::forget, so that nothing cached for this bitmap
// outlives the change.
void DisplayObject::render(Canvas&, const RenderState&) const {}

void DisplayObjectContainer::render(Canvas& canvas, const RenderState& state) const {
    // A child may be removed while the tree draws only through game code,
    // which never runs here; a copy of the list would cost every frame.
    for (const DisplayObjectPtr& child : children()) {
        if (child) canvas.renderChild(*child, state);
    }
}

void Shape::render(Canvas& canvas, const RenderState& state) const {
    for (const Graphics::Fill& fill : graphics.fills())
        canvas.fillShape(fill, state);
}

void Sprite::render(Canvas& canvas, const RenderState& state) const {
    for (const Graphics::Fill& fill : graphics.fills())
        canvas.fillShape(fill, state);
    // Children come after the sprite's own fills, so they lie on top of them.
    DisplayObjectContainer::render(canvas, state);
}

void Bitmap::render(Canvas& canvas, const RenderState& state) const {
    if (bitmapData) canvas.drawBitmap(*bitmapData, state, smoothing);
}

bool Bitmap::hitsLocal(Point p) const {
    return bitmapData && bitmapData->alphaAt(p) > 0;
}

void BitmapData::draw(const DisplayObject& source, const Matrix& matrix) {
    Pixels* px = mutablePixels();
    if (!px || px->width <= 0 || px->height <= 0 ||
        px->rgba.size() != static_cast<std::size_t>(px->width) * static_cast<std::size_t>(px->height)) {
        return;
    }
    // The canvas borrows the pixel buffer by swapping, without a copy, so the source is drawn over
    // what the bitmap already holds. The second swap must hand the buffer back before the bitmap
    // is read again.
    Canvas target(0, 0);
    target.width_ = px->width;
    target.height_ = px->height;
    target.offscreen_ = true;
    target.pixels_.swap(px->rgba);
    target.renderTree(source, Matrix::scaling(density_, density_) * matrix);
    target.pixels_.swap(px->rgba);
    bitmapcache::forget(this);
}

// Replaces pixels instead of blending, so a transparent colour erases. Edges round to whole
// pixels: at density 2, x from 0.3 to 1.2 becomes 0.6 to 2.4 and fills column 1 alone.
void BitmapData::fillRect(const Rect& unitRect, std::uint32_t argb) {
    Pixels* px = mutablePixels();
    if (!px) return;
    const Rect r{unitRect.x * density_, unitRect.y * density_, unitRect.width * density_,
                 unitRect.height * density_};
    const raster::IRect area = raster::toPixels(r, px->width, px->height);
    if (area.empty() ||
        px->rgba.size() < static_cast<std::size_t>(px->width) * static_cast<std::size_t>(px->height)) {
        return;
    }
    const std::uint32_t c =
        raster::premultiplied((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24);
    for (int y = area.y0; y < area.y1; ++y) {
        auto row = px->rgba.begin() + static_cast<std::ptrdiff_t>(y) * px->width;
        std::fill(row + area.x0, row + area.x1, c);
    }
    bitmapcache::forget(this);
}

std::uint8_t BitmapData::alphaAt(Point unitPoint) const {
    const Pixels* px = pixels();
    if (!px) return 0;
    // Flooring sends -0.2 to -1, which is outside, where a cast would give column 0. The negated
    // test below also turns away NaN.
    const double fx = std::floor(unitPoint.x * density_), fy = std::floor(unitPoint.y * density_);
    if (!(fx >= 0 && fy >= 0 && fx < px->width && fy < px->height)) return 0;
    const std::size_t i =
        static_cast<std::size_t>(fy) * static_cast<std::size_t>(px->width) + static_cast<std::size_t>(fx);
    if (i >= px->rgba.size()) return 0;
    return static_cast<std::uint8_t>(px->rgba[i] >> 24);
}

} // namespace rt
