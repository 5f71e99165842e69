#include "display.hpp"

namespace rt {

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() = default;
Stage* DisplayObject::stage() const {
    return nullptr;
}
Matrix DisplayObject::localMatrix() const {
    return {};
}
void DisplayObject::setLocalMatrix(const Matrix&) {}
double DisplayObject::width() const {
    return 0;
}
double DisplayObject::height() const {
    return 0;
}
void DisplayObject::setWidth(double) {}
void DisplayObject::setHeight(double) {}
void DisplayObject::setMask(DisplayObjectPtr m) {
    mask_ = std::move(m);
}
Matrix DisplayObject::concatenatedMatrix() const {
    return {};
}
Point DisplayObject::localToGlobal(Point p) const {
    return p;
}
Point DisplayObject::globalToLocal(Point p) const {
    return p;
}
Rect DisplayObject::getBounds(const DisplayObject*) const {
    return {};
}
bool DisplayObject::hitTestPoint(double, double, bool) const {
    return false;
}
void DisplayObject::dispatchEvent(Event& e) {
    dispatchHere(e);
}
Rect DisplayObject::localBounds() const {
    return {};
}
bool DisplayObject::hitsLocal(Point) const {
    return false;
}
void DisplayObject::invalidate() const {}
void DisplayObject::onStageChanged(Stage*) {}

DisplayObjectContainer::~DisplayObjectContainer() = default;
DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr c) {
    return c;
}
DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr c, std::size_t) {
    return c;
}
DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& c) {
    return c;
}
DisplayObjectPtr DisplayObjectContainer::removeChildAt(std::size_t) {
    return nullptr;
}
void DisplayObjectContainer::removeChildren() {}
const DisplayObjectPtr& DisplayObjectContainer::getChildAt(std::size_t i) const {
    return children_.at(i);
}
DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string&) const {
    return nullptr;
}
std::optional<std::size_t> DisplayObjectContainer::getChildIndex(const DisplayObject&) const {
    return {};
}
void DisplayObjectContainer::setChildIndex(const DisplayObjectPtr&, std::size_t) {}
bool DisplayObjectContainer::contains(const DisplayObject* d) const {
    return d == this;
}
Rect DisplayObjectContainer::localBounds() const {
    return {};
}
bool DisplayObjectContainer::hitsLocal(Point) const {
    return false;
}
void DisplayObjectContainer::onStageChanged(Stage*) {}

void Graphics::beginFill(std::uint32_t rgb, double a) {
    rgb_ = rgb;
    alpha_ = a;
    filling_ = true;
}
void Graphics::drawRect(double, double, double, double) {}
void Graphics::drawRoundRect(double, double, double, double, double) {}
void Graphics::drawCircle(double, double, double) {}
void Graphics::drawEllipse(double, double, double, double) {}
void Graphics::endFill() {
    filling_ = false;
}
void Graphics::clear() {
    fills_.clear();
}
Rect Graphics::bounds() const {
    return {};
}
bool Graphics::hits(Point) const {
    return false;
}

Rect Shape::localBounds() const {
    return {};
}
bool Shape::hitsLocal(Point) const {
    return false;
}

void Sprite::setHitArea(std::shared_ptr<Sprite> a) {
    hitArea_ = std::move(a);
}
Rect Sprite::localBounds() const {
    return {};
}
bool Sprite::hitsLocal(Point) const {
    return false;
}

BitmapData::BitmapData(double w, double h, double d, std::uint32_t)
    : unitWidth_(w)
    , unitHeight_(h)
    , density_(d) {}
BitmapData::BitmapData(double w, double h, double d, Loader l)
    : unitWidth_(w)
    , unitHeight_(h)
    , density_(d)
    , loader_(std::move(l)) {}
int BitmapData::pixelWidth() const {
    return 0;
}
int BitmapData::pixelHeight() const {
    return 0;
}
const BitmapData::Pixels* BitmapData::pixels() const {
    return nullptr;
}
BitmapData::Pixels* BitmapData::mutablePixels() {
    return nullptr;
}
void BitmapData::dropPixels() {}

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smooth)
    : bitmapData(std::move(data))
    , smoothing(smooth) {}
Rect Bitmap::localBounds() const {
    return {};
}

} // namespace rt
