// The canvas and the walk over the display tree: transforms and colour
// transforms are concatenated per child, invisible objects skipped, and
// masks turned into coverage before the masked object draws.
#include "render.hpp"

#include <algorithm>
#include <cmath>

#include "render_raster.hpp"

namespace rt {

using namespace raster;

// renderTree keeps one of these on its stack and points pass_ at it, and buildMask reads it to
// place masks.
struct Canvas::Pass {
    Matrix stageToCanvas; // maps a mask's stage position into this canvas
};

namespace {

// Whether a mask is one rectangle on the pixel grid, which needs no
// coverage map: then it is returned in canvas pixels.
std::optional<IRect> pixelRectMask(const DisplayObject& obj, const Matrix& m) {
    const Graphics* g = nullptr;
    if (const auto* shape = dynamic_cast<const Shape*>(&obj)) {
        g = &shape->graphics;
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&obj)) {
        if (sprite->numChildren() != 0) {
            if (!sprite->graphics.fills().empty() || sprite->numChildren() != 1) return std::nullopt;
            // A single child can stand in for its container, so the test recurses with the child's
            // matrix appended. A hidden or masked child covers something other than its plain
            // rectangle and goes the general way.
            const DisplayObject& only = *sprite->getChildAt(0);
            if (!only.visible || only.mask()) return std::nullopt;
            return pixelRectMask(only, m * only.localMatrix());
        }
        g = &sprite->graphics;
    } else if (const auto* box = dynamic_cast<const DisplayObjectContainer*>(&obj)) {
        if (box->numChildren() != 1) return std::nullopt;
        const DisplayObject& only = *box->getChildAt(0);
        if (!only.visible || only.mask()) return std::nullopt;
        return pixelRectMask(only, m * only.localMatrix());
    }
    if (!g || g->fills().size() != 1 || !m.isAxisAligned()) return std::nullopt;
    const Graphics::Fill& f = g->fills().front();
    const bool square = f.kind == Graphics::Fill::Kind::Rect ||
                        (f.kind == Graphics::Fill::Kind::RoundRect && f.cornerRadius <= 0);
    if (!square) return std::nullopt;
    const Rect r = m.apply(f.rect);
    // The tolerance absorbs rounding left by concatenated matrices: an edge at 10.001 counts as
    // 10, while one at 10.01 needs real coverage.
    constexpr double kSnap = 1.0 / 512;
    auto onGrid = [](double v) { return std::abs(v - std::round(v)) < kSnap; };
    if (!onGrid(r.x) || !onGrid(r.y) || !onGrid(r.right()) || !onGrid(r.bottom())) return std::nullopt;
    return IRect{static_cast<int>(std::lround(r.x)), static_cast<int>(std::lround(r.y)),
                 static_cast<int>(std::lround(r.right())), static_cast<int>(std::lround(r.bottom()))};
}

} // namespace

// The pixel count is computed from width_ and height_, so those members must stay declared before
// pixels_. Negative sizes become 0 and give an empty canvas.
Canvas::Canvas(int width, int height)
    : width_(std::max(0, width))
    , height_(std::max(0, height))
    , pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {}

void Canvas::clear(std::uint32_t argb) {
    const std::uint32_t p = premultiplied((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF, argb >> 24);
    std::fill(pixels_.begin(), pixels_.end(), p);
}

std::uint32_t Canvas::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                   static_cast<std::size_t>(x)];
}

void Canvas::renderTree(const DisplayObject& root, const Matrix& base, const ColorTransform& color) {
    Pass pass;
    // Masks are located through their stage matrix, while base starts from the root's own
    // coordinates, so the root's stage position is cancelled first. With an identity base and a
    // root at stage x 100, a mask at stage x 130 lands on canvas x 30.
    pass.stageToCanvas = base * root.concatenatedMatrix().inverted();
    RenderState state;
    state.matrix = base;
    state.color = color;
    state.clip = {0, 0, double(width_), double(height_)};
    // A tree may be rendered while another is in progress on this canvas. The outer pass is put
    // back afterwards, because pass_ must not keep pointing at this local.
    Pass* outer = pass_;
    pass_ = &pass;
    root.render(*this, state);
    pass_ = outer;
    // Only the outermost render of a displayed canvas counts as a frame; offscreen or nested
    // renders would otherwise age the cached bitmaps too fast.
    if (!outer && !offscreen_) bitmapcache::tick();
}

void Canvas::renderChild(const DisplayObject& child, const RenderState& parent) {
    if (!child.visible || !(child.alpha > 0)) return;
    if (child.isMask()) return; // a mask shapes what it masks and is not drawn itself
    RenderState state = parent;
    state.matrix = parent.matrix * child.localMatrix();
    if (!parent.forMask) {
        ColorTransform own = child.colorTransform;
        // The child's alpha is folded into its own transform before the parent's is applied, so
        // nested alphas multiply.
        own.alphaMultiplier *= child.alpha;
        state.color = parent.color.concat(own);
        if (ColorOp::from(state.color).invisible()) return;
    }
    std::unique_ptr<Mask> mask;
    if (child.mask()) {
        // The state passed here still holds the parent's clip and mask. The result already
        // includes them, which is why it can replace state.mask below instead of being stacked on
        // it.
        mask = buildMask(*child.mask(), state);
        if (!mask || mask->empty()) return;
        state.clip = state.clip.intersected(Rect{double(mask->x0), double(mask->y0),
                                                 double(mask->x1 - mask->x0), double(mask->y1 - mask->y0)});
        // A full mask is expressed by the clip alone. The pointer is borrowed from the local
        // unique_ptr, which lives until the child has been drawn.
        state.mask = mask->full() ? nullptr : mask.get();
    }
    child.render(*this, state);
}

std::unique_ptr<Mask> Canvas::buildMask(const DisplayObject& maskObject, const RenderState& state) {
    // The mask is placed by its own position in the display tree, not by the matrix of the object
    // it masks.
    const Matrix toCanvas = (pass_ ? pass_->stageToCanvas : Matrix{}) * maskObject.concatenatedMatrix();
    IRect region =
        covering(toCanvas.apply(maskObject.localBounds())).intersected(toPixels(state.clip, width_, height_));
    const Mask* outer = state.mask;
    // Staying inside the outer mask's bounds is what makes the outer->row calls below valid.
    if (outer) region = region.intersected({outer->x0, outer->y0, outer->x1, outer->y1});
    auto mask = std::make_unique<Mask>();
    if (region.empty()) return mask;
    if (auto rect = pixelRectMask(maskObject, toCanvas)) {
        region = region.intersected(*rect);
        if (region.empty()) return mask;
        mask->x0 = region.x0, mask->y0 = region.y0, mask->x1 = region.x1, mask->y1 = region.y1;
        // The rectangle covers its region fully, so the result is the outer coverage cut to it.
        // Without such coverage the vector stays empty, which means full.
        if (outer && !outer->full()) {
            const int w = region.x1 - region.x0;
            mask->coverage.resize(static_cast<std::size_t>(w) *
                                  static_cast<std::size_t>(region.y1 - region.y0));
            for (int y = region.y0; y < region.y1; ++y) {
                std::copy_n(outer->row(y, region.x0), w,
                            mask->coverage.begin() + static_cast<std::ptrdiff_t>(y - region.y0) * w);
            }
        }
        return mask;
    }
    // Draw the mask's shapes into a scratch canvas of the region and keep
    // their alpha as coverage.
    const int w = region.x1 - region.x0, h = region.y1 - region.y0;
    Canvas scratch(w, h);
    scratch.offscreen_ = true;
    Pass pass;
    // Masks nested inside this mask are located through the scratch canvas's pass, so it needs the
    // same shift by the region's origin as the drawing matrix.
    pass.stageToCanvas =
        Matrix::translation(-region.x0, -region.y0) * (pass_ ? pass_->stageToCanvas : Matrix{});
    scratch.pass_ = &pass;
    RenderState ms;
    ms.matrix = Matrix::translation(-region.x0, -region.y0) * toCanvas;
    ms.clip = {0, 0, double(w), double(h)};
    ms.forMask = true;
    // render is called directly because renderChild returns at once for an object that is a mask.
    maskObject.render(scratch, ms);
    mask->x0 = region.x0, mask->y0 = region.y0, mask->x1 = region.x1, mask->y1 = region.y1;
    mask->coverage.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    for (std::size_t i = 0; i < mask->coverage.size(); ++i) {
        mask->coverage[i] = static_cast<std::uint8_t>(alphaOf(scratch.pixels_[i]));
    }
    // The outer coverage is combined in place, since the caller drops the outer mask in favour of
    // this one.
    if (outer && !outer->full()) {
        for (int y = region.y0; y < region.y1; ++y) {
            std::uint8_t* row = mask->coverage.data() + static_cast<std::size_t>(y - region.y0) * w;
            mulCoverage(row, row, outer->row(y, region.x0), w);
        }
    }
    return mask;
}

} // namespace rt
