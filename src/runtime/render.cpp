#include "render.hpp"

#include <algorithm>

namespace rt {

Canvas::Canvas(int width, int height)
    : width_(std::max(0, width))
    , height_(std::max(0, height))
    , pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

void Canvas::clear(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    auto premul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    const std::uint32_t r = premul((argb >> 16) & 0xFF), g = premul((argb >> 8) & 0xFF),
                        b = premul(argb & 0xFF);
    std::fill(pixels_.begin(), pixels_.end(), r | (g << 8) | (b << 16) | (a << 24));
}

void Canvas::fillShape(const Graphics::Fill&, const RenderState&) {}
void Canvas::drawBitmap(const BitmapData&, const RenderState&, bool) {}
void Canvas::drawCoverage(const std::uint8_t*, int, int, int, int, int, std::uint32_t, const RenderState&) {}
void Canvas::renderTree(const DisplayObject&, const Matrix&, const ColorTransform&) {}
bool Canvas::writePng(const std::string&) const {
    return false;
}

} // namespace rt
