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

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    // Identity and tree.
    std::string name;
    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const; // the stage when on the display, else null
    bool onStage() const { return stage() != nullptr; }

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

    // Pointer.
    bool mouseEnabled = true;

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

    // Marks the display as needing a redraw.
    void invalidate() const;

protected:
    friend class DisplayObjectContainer;
    virtual void onStageChanged(Stage* stage);

private:
    DisplayObjectContainer* parent_ = nullptr;
    DisplayObjectPtr mask_;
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

    void render(Canvas& canvas, const RenderState& state) const override;
    Rect localBounds() const override;
    bool hitsLocal(Point p) const override;

protected:
    void onStageChanged(Stage* stage) override;

private:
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
    bool hits(Point p) const;

private:
    std::vector<Fill> fills_;
    std::uint32_t rgb_ = 0;
    double alpha_ = 1;
    bool filling_ = false;
};

class Shape : public DisplayObject {
public:
    Graphics graphics;
    void render(Canvas& canvas, const RenderState& state) const override;
    Rect localBounds() const override;
    bool hitsLocal(Point p) const override;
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

    double width() const { return unitWidth_; } // in units
    double height() const { return unitHeight_; }
    double density() const { return density_; }
    int pixelWidth() const;
    int pixelHeight() const;

    // The pixels, loading them if they were dropped; null if they cannot be had.
    const Pixels* pixels() const;
    Pixels* mutablePixels();
    bool resident() const { return pixels_.has_value(); }
    // Drops the decoded pixels of a bitmap that has a loader.
    void dropPixels();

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
};

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> data = nullptr, bool smoothing = true);
    std::shared_ptr<BitmapData> bitmapData;
    bool smoothing;

    void render(Canvas& canvas, const RenderState& state) const override;
    Rect localBounds() const override;
    bool hitsLocal(Point p) const override;
};

} // namespace rt
