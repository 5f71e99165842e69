// The display tree: objects with a transform, alpha, colour transform, mask and
// pointer settings, containers that own their children, drawn shapes and
// bitmaps. Objects are shared: a parent holds its children, and game code may
// hold an object that is off the display (a cover that is added again at each
// use). A child knows its parent only by a plain pointer, cleared on removal.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events.hpp"
#include "geom.hpp"

namespace rt {

class DisplayObjectContainer;
class Stage;
class Canvas;
class BitmapData;
struct RenderState;

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

// A running 64-bit hash of what a tree draws, so that the player can tell
// whether anything visible changed since the last render.
struct StateHash {
    std::uint64_t value = 1469598103934665603ULL;
    void mix(std::uint64_t v) { value ^= v + 0x9e3779b97f4a7c15ULL + (value << 6) + (value >> 2); }
    void mix(double v);
    void mix(const void* p) { mix(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
};

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    // Identity and tree.
    std::string name;
    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const { return stage_; } // the stage when on the display, else null
    bool onStage() const { return stage_ != nullptr; }
    // The topmost ancestor (the stage when on the display; self when parentless).
    const DisplayObject* root() const;
    DisplayObject* root();

    // Transform: position, scale, rotation in degrees, applied as
    // translate * rotate * scale.
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;
    Matrix localMatrix() const;
    void setLocalMatrix(const Matrix& m); // decomposes into the fields above
    // Width and height of the bounds in the parent's space; setting scales.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    // Appearance.
    double alpha = 1;
    bool visible = true;
    ColorTransform colorTransform;
    // A mask limits this object's drawing to the mask's drawn shape
    // (rectangles, rounded rectangles and ellipses). The mask object itself is
    // not drawn. It may live anywhere in the tree.
    void setMask(DisplayObjectPtr mask);
    const DisplayObjectPtr& mask() const { return mask_; }
    // Whether this object masks another one (and so is not drawn itself).
    bool isMask() const { return maskUsers_ > 0; }

    // Pointer. An object with mouseEnabled off is never an event target and
    // lets the pointer through to what lies beneath it. Shapes and bitmaps are
    // not interactive: a hit on them goes to their container.
    bool mouseEnabled = true;
    virtual bool interactive() const { return true; }

    // Coordinates.
    Matrix concatenatedMatrix() const; // local to stage
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;
    // Bounds of the drawn content in the coordinates of `space` (null: own).
    Rect getBounds(const DisplayObject* space) const;
    // Stage point test: by drawn shape (alpha of drawn pixels above 0, hit
    // area and masks honoured) or by bounding box. Invisible objects still
    // answer to a bounding-box test.
    bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;

    // Events through the tree: target phase, then bubbling through parents.
    void dispatchEvent(Event& event);

    // Called by the renderer; objects draw in their own coordinates.
    virtual void render(Canvas& canvas, const RenderState& state) const;
    // The content rectangle in own coordinates, children included.
    virtual Rect localBounds() const;
    // Whether the drawn content covers a point given in own coordinates.
    virtual bool hitsLocal(Point p) const;

    // Marks the display as needing a redraw. Changes of the fields above, of
    // the tree, of Graphics and of BitmapData pixels are seen without it; a
    // subclass calls it when its own drawn content changes (a text field's text).
    void invalidate() const { ++contentVersion_; }
    std::uint32_t contentVersion() const { return contentVersion_; }
    // A hash of everything this object and its visible descendants draw.
    std::uint64_t drawSignature() const;
    void mixDrawState(StateHash& hash) const;

protected:
    friend class DisplayObjectContainer;
    friend class Stage;
    // Called after the object joined or left the display (stage() already set).
    virtual void onStageChanged(Stage* stage);
    // Adds what this object's own drawing depends on beyond the common fields.
    virtual void mixOwnDrawState(StateHash& hash) const;

private:
    DisplayObjectContainer* parent_ = nullptr;
    Stage* stage_ = nullptr;
    DisplayObjectPtr mask_;
    int maskUsers_ = 0;
    mutable std::uint32_t contentVersion_ = 0;
};

class DisplayObjectContainer : public DisplayObject {
public:
    ~DisplayObjectContainer() override;

    bool mouseChildren = true;

    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, std::size_t index);
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
    DisplayObjectPtr removeChildAt(std::size_t index);
    void removeChildren();
    std::size_t numChildren() const { return children_.size(); }
    const DisplayObjectPtr& getChildAt(std::size_t index) const;
    DisplayObjectPtr getChildByName(const std::string& name) const;
    std::optional<std::size_t> getChildIndex(const DisplayObject& child) const;
    void setChildIndex(const DisplayObjectPtr& child, std::size_t index);
    bool contains(const DisplayObject* descendant) const; // self included
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    // A named child cast to a type; null when missing or of another type.
    template <class T> std::shared_ptr<T> child(const std::string& childName) const {
        return std::dynamic_pointer_cast<T>(getChildByName(childName));
    }

    // The innermost interactive object under a stage point, as the pointer
    // finds it: visible objects only, masks and hit areas honoured, top first.
    DisplayObject* pointerTarget(Point stagePoint);

    void render(Canvas& canvas, const RenderState& state) const override;
    Rect localBounds() const override;
    bool hitsLocal(Point p) const override;

protected:
    void onStageChanged(Stage* stage) override;
    void mixOwnDrawState(StateHash& hash) const override;

private:
    void attach(const DisplayObjectPtr& child, std::size_t index);
    // Sets the stage of a subtree and collects the objects whose stage
    // changed, parents first, so that their events go out once the tree is
    // consistent.
    static void collectStageChange(DisplayObject& top, Stage* stage, std::vector<DisplayObjectPtr>& changed);
    DisplayObjectPtr detach(std::size_t index);
    std::vector<DisplayObjectPtr> children_;
};

// Vector drawing for a shape or sprite: filled rectangles, rounded
// rectangles and ellipses in own coordinates.
class Graphics {
public:
    struct Fill {
        enum class Kind { Rect, RoundRect, Ellipse } kind = Kind::Rect;
        Rect rect;
        double cornerRadius = 0;
        std::uint32_t rgb = 0;
        double alpha = 1;
    };
    void beginFill(std::uint32_t rgb, double alpha = 1);
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipseSize);
    void drawCircle(double cx, double cy, double r);
    void drawEllipse(double x, double y, double w, double h);
    void endFill();
    void clear();
    const std::vector<Fill>& fills() const { return fills_; }
    Rect bounds() const;
    // Whether a point lies in any fill; a fill of alpha 0 counts, so that an
    // invisible tap area takes the pointer.
    bool hits(Point p) const;
    // Changes at every drawing call, for redraw tracking.
    std::uint32_t version() const { return version_; }

private:
    void add(Fill::Kind kind, Rect rect, double cornerRadius);
    std::vector<Fill> fills_;
    std::uint32_t version_ = 0;
    std::uint32_t rgb_ = 0;
    double alpha_ = 1;
    bool filling_ = false;
};

class Shape : public DisplayObject {
public:
    Graphics graphics;
    bool interactive() const override { return false; }
    void render(Canvas& canvas, const RenderState& state) const override;
    Rect localBounds() const override;
    bool hitsLocal(Point p) const override;

protected:
    void mixOwnDrawState(StateHash& hash) const override;
};

// A container with its own drawing and an optional hit area: while a hit area
// is set, pointer tests use its shape instead of this sprite's content.
class Sprite : public DisplayObjectContainer {
public:
    Graphics graphics;
    void setHitArea(std::shared_ptr<Sprite> area);
    const std::shared_ptr<Sprite>& hitArea() const { return hitArea_; }

    void render(Canvas& canvas, const RenderState& state) const override;
    Rect localBounds() const override;
    bool hitsLocal(Point p) const override;

protected:
    void mixOwnDrawState(StateHash& hash) const override;

private:
    std::shared_ptr<Sprite> hitArea_;
};

// Pixels, premultiplied RGBA, with a density in pixels per design unit. Its
// identity stays while its decoded pixels may be dropped and loaded again
// from their source, so a cache of bitmaps can stay small.
class BitmapData {
public:
    // A blank bitmap of a size in units at a density.
    BitmapData(double unitWidth, double unitHeight, double density, std::uint32_t argbFill = 0);
    // A bitmap whose pixels come from a loader, called whenever they are needed.
    struct Pixels {
        int width = 0;
        int height = 0;
        std::vector<std::uint32_t> rgba; // premultiplied, 0xAABBGGRR little-endian words
    };
    using Loader = std::function<std::optional<Pixels>()>;
    BitmapData(double unitWidth, double unitHeight, double density, Loader loader);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    double width() const { return unitWidth_; } // in units
    double height() const { return unitHeight_; }
    double density() const { return density_; }
    int pixelWidth() const;
    int pixelHeight() const;

    // The pixels, loading them if they were dropped; null if they cannot be had.
    const Pixels* pixels() const;
    Pixels* mutablePixels();
    bool resident() const { return pixels_.has_value(); }
    // Drops the decoded pixels of a bitmap that has a loader; a bitmap
    // without one keeps them, since they could not be had again.
    void dropPixels();
    // Changes whenever the pixels may have changed, for redraw tracking.
    std::uint32_t version() const { return version_; }

    // Draws a display object (and its children) into this bitmap.
    void draw(const DisplayObject& source, const Matrix& matrix = {});
    void fillRect(const Rect& unitRect, std::uint32_t argb);
    // Alpha of the pixel under a point in units, 0 outside.
    std::uint8_t alphaAt(Point unitPoint) const;

private:
    double unitWidth_;
    double unitHeight_;
    double density_;
    Loader loader_;
    mutable std::optional<Pixels> pixels_;
    mutable bool loadFailed_ = false; // not retried until dropPixels()
    mutable std::uint32_t version_ = 0;
};

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = true);
    std::shared_ptr<BitmapData> bitmapData;
    bool smoothing;

    bool interactive() const override { return false; }
    void render(Canvas& canvas, const RenderState& state) const override;
    Rect localBounds() const override;
    bool hitsLocal(Point p) const override;

protected:
    void mixOwnDrawState(StateHash& hash) const override;
};

} // namespace rt
