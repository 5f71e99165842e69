// The drawing side of the display objects: how each kind hands itself to the
// canvas, and the pixel operations of BitmapData.
#include "display.hpp"
#include "render.hpp"

namespace rt {

void DisplayObject::render(Canvas&, const RenderState&) const {}
void DisplayObjectContainer::render(Canvas&, const RenderState&) const {}
void Shape::render(Canvas&, const RenderState&) const {}
void Sprite::render(Canvas&, const RenderState&) const {}
void Bitmap::render(Canvas&, const RenderState&) const {}

void BitmapData::draw(const DisplayObject&, const Matrix&) {}
void BitmapData::fillRect(const Rect&, std::uint32_t) {}
std::uint8_t BitmapData::alphaAt(Point) const {
    return 0;
}
bool Bitmap::hitsLocal(Point) const {
    return false;
}

} // namespace rt
