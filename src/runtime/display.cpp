// The display tree: parent links, transforms, bounds, hit tests and the
// dispatch of events through the tree. Drawing lives with the renderer.
#include "display.hpp"

#include <bit>
#include <cmath>
#include <numbers>

#include "log.hpp"
#include "player.hpp"
#include "render.hpp"

namespace rt {

namespace {

// Degrees in one radian. sinCos() divides by it to reach radians and setLocalMatrix() multiplies
// by it to come back.
constexpr double kDegrees = 180.0 / std::numbers::pi;

// Sine and cosine of an angle in degrees, exact at multiples of 90 so that
// unrotated and quarter-turned objects keep axis-aligned matrices.
void sinCos(double degrees, double& s, double& c) {
    // Whole quarter turns are looked up in tables, because std::cos of a rounded pi/2 gives a tiny
    // non-zero value that would leave the matrix slightly skewed off its axes.
    const double quarter = degrees / 90.0;
    if (quarter == std::floor(quarter)) {
        static constexpr double kSin[4] = {0, 1, 0, -1};
        static constexpr double kCos[4] = {1, 0, -1, 0};
        const long long q = static_cast<long long>(quarter);
        // In C++ the remainder of a negative number is negative, so 4 is added before the second
        // remainder. For -90 degrees q is -1, -1 % 4 is -1 and k becomes 3, giving s = -1 and c =
        // 0.
        const int k = static_cast<int>(((q % 4) + 4) % 4);
        s = kSin[k];
        c = kCos[k];
        return;
    }
    const double r = degrees / kDegrees;
    s = std::sin(r);
    c = std::cos(r);
}

// A matrix from `from`'s coordinates to `to`'s, or none when `to` is flattened
// to nothing (a scale of 0), so that nothing can be hit in it.
std::optional<Matrix> mapping(const DisplayObject& from, const DisplayObject& to) {
    const Matrix target = to.concatenatedMatrix();
    // The determinant is tested before inverting, since a matrix that flattens has no inverse. The
    // product below then goes from `from` up to the root and down again into `to`, so the two may
    // sit in different branches.
    if (target.determinant() == 0) return std::nullopt;
    return target.inverted() * from.concatenatedMatrix();
}

// Whether the mask of `o`, if any, lets a point in `o`'s coordinates through.
bool maskAllows(const DisplayObject& o, Point local) {
    const DisplayObjectPtr& m = o.mask();
    if (!m) return true;
    const auto toMask = mapping(o, *m);
    // A mask flattened to nothing lets no point through. Only the mask's hitsLocal() is asked, so
    // its own visible flag plays no part.
    return toMask && m->hitsLocal(toMask->apply(local));
}

// A child's test of a point given in its parent's coordinates.
bool childHits(const DisplayObject& child, Point inParent) {
    // The child's visible flag is not looked at here; both callers test it first.
    const Matrix m = child.localMatrix();
    if (m.determinant() == 0) return false;
    const Point p = m.inverted().apply(inParent);
    return maskAllows(child, p) && child.hitsLocal(p);
}

// The pointer's search below a container; see pointerTarget(). Interactive
// children are searched first, topmost first, so that they still take the
// pointer inside a sprite with a hit area. A hit area replaces the sprite's
// own shape (its drawing and its plain shapes and bitmaps). Masks never take
// the pointer.
DisplayObject* pick(DisplayObject& o, Point inParent) {
    if (!o.visible || o.isMask()) return nullptr;
    // Each level undoes just its own local matrix, so the point is carried down one step at a time
    // and no level has to walk back up to the root.
    const Matrix m = o.localMatrix();
    if (m.determinant() == 0) return nullptr;
    const Point p = m.inverted().apply(inParent);
    if (!maskAllows(o, p)) return nullptr;
    // With mouseEnabled off, a hit on this object's own content yields null, and the caller goes
    // on to what lies beneath. Interactive children can still be returned, as they are searched by
    // their own flags.
    DisplayObject* self = o.mouseEnabled ? &o : nullptr;

    auto* container = dynamic_cast<DisplayObjectContainer*>(&o);
    if (!container) return o.hitsLocal(p) ? self : nullptr;
    auto* sprite = dynamic_cast<Sprite*>(&o);
    const bool hasHitArea = sprite && sprite->hitArea();

    const auto& kids = container->children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        DisplayObject& c = **it;
        // A hit area that is also a child is skipped as a target; its shape is tested after the
        // loop on behalf of the sprite.
        if (c.isMask() || (hasHitArea && &c == sprite->hitArea().get())) continue;
        if (container->mouseChildren && c.interactive()) {
            // A null result means that nothing in this child takes the pointer, so the next child
            // below gets its turn.
            if (DisplayObject* t = pick(c, p)) return t;
        } else if (!hasHitArea && c.visible && childHits(c, p)) {
            // The topmost thing hit is a shape or bitmap (or, without
            // mouseChildren, any child): it stands for its container.
            return self;
        }
    }
    // hitsLocal() tests the hit area's shape here. It comes after the loop so that the interactive
    // children have had the first claim.
    if (hasHitArea) return sprite->hitsLocal(p) ? self : nullptr;
    // The sprite's own drawing is tried last, once no child has taken the point.
    if (sprite && sprite->graphics.hits(p)) return self;
    return nullptr;
}

} // namespace

void StateHash::mix(double v) {
    // The bit pattern is hashed rather than a converted integer, so a change from 0.25 to 0.5
    // counts. It also means that 0.0 and -0.0 hash differently.
    mix(std::bit_cast<std::uint64_t>(v));
}

// ---------------------------------------------------------------------------
// DisplayObject

DisplayObject::DisplayObject() = default;
DisplayObject::~DisplayObject() {
    // The mask is told that it has one user fewer; at zero users isMask() turns false and it
    // counts as an ordinary object again. mask_ itself is released only after this body, so the
    // pointer is still valid.
    if (mask_) --mask_->maskUsers_;
}

const DisplayObject* DisplayObject::root() const {
    const DisplayObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o;
}

DisplayObject* DisplayObject::root() {
    DisplayObject* o = this;
    while (o->parent_)
        o = o->parent_;
    return o;
}

Matrix DisplayObject::localMatrix() const {
    double s = 0, c = 1;
    sinCos(rotation, s, c);
    // With rotation 90, scaleX 2 and scaleY 3 the sine is 1 and the cosine 0, which gives {0, 2,
    // -3, 0, x, y}.
    return {c * scaleX, s * scaleX, -s * scaleY, c * scaleY, x, y};
}

// The scales are the lengths of the two transformed axes and the rotation is the angle of the
// first. The fields cannot express skew, so a skewed matrix does not come back unchanged from
// localMatrix().
void DisplayObject::setLocalMatrix(const Matrix& m) {
    x = m.tx;
    y = m.ty;
    scaleX = std::hypot(m.a, m.b);
    scaleY = std::hypot(m.c, m.d);
    // Lengths lose the sign, so a mirrored matrix is recorded as a negative scaleY. A horizontal
    // flip {-1, 0, 0, 1} becomes scaleX 1, scaleY -1 and rotation 180, which localMatrix() turns
    // back into the same flip.
    if (m.determinant() < 0) scaleY = -scaleY;
    // An x axis of length 0 has no direction to measure, so the angle is set to 0.
    rotation = scaleX != 0 ? std::atan2(m.b, m.a) * kDegrees : 0;
    // -0.0 compares equal to 0 but has other bits, and mix(double) would take it for a change.
    if (rotation == 0) rotation = 0; // no negative zero
}

double DisplayObject::width() const {
    return localMatrix().apply(localBounds()).width;
}
double DisplayObject::height() const {
    return localMatrix().apply(localBounds()).height;
}

void DisplayObject::setWidth(double w) {
    const Rect own = localBounds();
    // Empty content has no width to scale, so the call leaves scaleX as it is.
    if (own.empty()) return;
    // At scale 0 the present width gives no ratio to work from, so the scale restarts at 1. This
    // lets an object set to width 0 be widened again.
    if (scaleX == 0) scaleX = 1;
    const double now = width();
    // The scale is corrected by the ratio of wanted to present width, which keeps its sign. An
    // unrotated object 50 wide at scaleX 2 measures 100; asking for 150 makes scaleX 3.
    if (now > 0) scaleX *= w / now;
}

void DisplayObject::setHeight(double h) {
    const Rect own = localBounds();
    if (own.empty()) return;
    if (scaleY == 0) scaleY = 1;
    const double now = height();
    if (now > 0) scaleY *= h / now;
}

void DisplayObject::setMask(DisplayObjectPtr m) {
    if (m.get() == this) {
        logWarning("an object cannot mask itself");
        return;
    }
    // Setting the same mask again returns early. Past this point the old mask loses one user and
    // the new one gains one, so the counts match the number of objects holding each mask. Null
    // removes the mask.
    if (m == mask_) return;
    if (mask_) --mask_->maskUsers_;
    mask_ = std::move(m);
    if (mask_) ++mask_->maskUsers_;
}

// Each ancestor's matrix is multiplied on the left, so the object's own transform is applied first
// and the root's last.
Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_)
        m = p->localMatrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point p) const {
    return concatenatedMatrix().apply(p);
}
Point DisplayObject::globalToLocal(Point p) const {
    return concatenatedMatrix().inverted().apply(p);
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    const Rect own = localBounds();
    if (!space || space == this) return own;
    const Matrix m = space->concatenatedMatrix().inverted() * concatenatedMatrix();
    // Empty content still has a place: its corner is mapped and returned with zero size, so a
    // caller can learn where an empty object sits.
    if (own.empty()) {
        const Point o = m.apply(Point{own.x, own.y});
        return {o.x, o.y, 0, 0};
    }
    return m.apply(own);
}

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    const Point g{stageX, stageY};
    if (!shapeFlag) {
        const Rect own = localBounds();
        // The box is mapped to the stage and then tested, so for a rotated object the area is the
        // upright box around it. Masks are not consulted in this mode.
        return !own.empty() && concatenatedMatrix().apply(own).contains(g);
    }
    const Matrix m = concatenatedMatrix();
    if (m.determinant() == 0) return false;
    // hitsLocal() covers the content and the masks of descendants, but not this object's own mask;
    // the loop below adds that one and those of the ancestors.
    if (!hitsLocal(m.inverted().apply(g))) return false;
    // The masks of this object and of its ancestors cut what can be hit.
    for (const DisplayObject* o = this; o; o = o->parent_) {
        if (!o->mask()) continue;
        const Matrix om = o->concatenatedMatrix();
        // maskAllows() expects a point in the masked object's own coordinates, so the stage point
        // is mapped back afresh for each object on the way up.
        if (om.determinant() == 0 || !maskAllows(*o, om.inverted().apply(g))) return false;
    }
    return true;
}

void DisplayObject::dispatchEvent(Event& event) {
    // Hold every object on the path, so that a listener may remove or drop
    // any of them while the event travels.
    std::vector<DisplayObjectPtr> held;
    // The path is fixed before any listener runs. Moving an object during the dispatch therefore
    // does not change who hears the event.
    std::vector<DisplayObject*> path;
    for (DisplayObject* o = this; o; o = o->parent_) {
        path.push_back(o);
        // An object that no shared_ptr owns gives an empty lock; it stays on the path but cannot
        // be held alive by it.
        if (auto sp = o->weak_from_this().lock()) held.push_back(std::move(sp));
        if (!event.bubbles) break;
    }
    event.target = weak_from_this();
    // Cleared at the start so that an event stopped in an earlier dispatch can be sent again.
    event.propagationStopped = false;
    for (DisplayObject* o : path) {
        event.currentTarget = o->weak_from_this();
        o->dispatchHere(event);
        // The flag is checked between objects: it keeps the event from the ancestors still to
        // come.
        if (event.propagationStopped) break;
    }
    event.currentTarget.reset();
}

Rect DisplayObject::localBounds() const {
    return {};
}
bool DisplayObject::hitsLocal(Point) const {
    return false;
}
void DisplayObject::onStageChanged(Stage*) {}
void DisplayObject::mixOwnDrawState(StateHash& hash) const {
    // invalidate() raises this counter, and mixing it in here is how such a call reaches
    // drawSignature().
    hash.mix(std::uint64_t{contentVersion_});
}

void DisplayObject::mixDrawState(StateHash& h) const {
    // The object's address goes in so that swapping one child for another with equal fields, or
    // reordering children, still changes the hash.
    h.mix(static_cast<const void*>(this));
    h.mix(static_cast<std::uint64_t>(visible));
    // A hidden object adds nothing more, so changes inside a hidden subtree do not alter the
    // signature.
    if (!visible) return;
    for (double v : {x, y, scaleX, scaleY, rotation, alpha})
        h.mix(v);
    if (!colorTransform.isIdentity()) {
        const ColorTransform& c = colorTransform;
        for (double v : {c.redMultiplier, c.greenMultiplier, c.blueMultiplier, c.alphaMultiplier, c.redOffset,
                         c.greenOffset, c.blueOffset, c.alphaOffset})
            h.mix(v);
    }
    if (mask_) {
        h.mix(static_cast<const void*>(mask_.get()));
        // The mask draws nothing itself, but its shape and place cut this one.
        for (const DisplayObject* o = mask_.get(); o; o = o->parent_)
            for (double v : {o->x, o->y, o->scaleX, o->scaleY, o->rotation})
                h.mix(v);
        // The mask's content is added through mixOwnDrawState(), which leaves out the mask's own
        // alpha and visible flag.
        mask_->mixOwnDrawState(h);
    }
    mixOwnDrawState(h);
}

std::uint64_t DisplayObject::drawSignature() const {
    StateHash h;
    mixDrawState(h);
    return h.value;
}

// ---------------------------------------------------------------------------
// DisplayObjectContainer

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children that live on elsewhere forget this parent and its stage.
    for (auto& c : children_) {
        c->parent_ = nullptr;
        // A subtree shares one stage pointer, so a child without a stage needs no walk. The walk
        // only clears pointers: neither onStageChanged() nor any event is called from here.
        if (c->stage_) {
            std::vector<DisplayObject*> stack{c.get()};
            while (!stack.empty()) {
                DisplayObject* o = stack.back();
                stack.pop_back();
                o->stage_ = nullptr;
                if (auto* k = dynamic_cast<DisplayObjectContainer*>(o))
                    for (auto& g : k->children_)
                        stack.push_back(g.get());
            }
        }
    }
}

// Changes only the list and the parent link. Stage pointers and events are left to addChildAt(),
// which must first have taken the child from any former parent.
void DisplayObjectContainer::attach(const DisplayObjectPtr& child, std::size_t index) {
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->parent_ = this;
}

DisplayObjectPtr DisplayObjectContainer::detach(std::size_t index) {
    // The copy keeps the child alive across the erase, which may drop the last other reference.
    // The index must be in range; removeChildAt() checks it.
    DisplayObjectPtr child = children_[index];
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
    child->parent_ = nullptr;
    return child;
}

DisplayObjectPtr DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    const std::size_t end = children_.size();
    return addChildAt(std::move(child), end);
}

DisplayObjectPtr DisplayObjectContainer::addChildAt(DisplayObjectPtr child, std::size_t index) {
    if (!child) {
        logWarning("addChild: no object");
        return child;
    }
    // Adding an ancestor here would close the parent chain into a loop, and the walks up parent_
    // would never end. contains() counts the container itself, so adding it to itself is refused
    // too.
    if (auto* asContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
        asContainer && asContainer->contains(this)) {
        logError("addChild: an object cannot be added inside itself");
        return child;
    }
    if (child->parent_ == this) {
        // Moving within this container keeps it on the display: no events.
        const std::size_t from = *getChildIndex(*child);
        children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(from));
        // The index applies to the list after the child is taken out. For [A, B, C], addChild(A)
        // asks for index 3; two children remain, so it is limited to 2 and the order becomes [B,
        // C, A].
        index = std::min(index, children_.size());
        children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
        return child;
    }
    // Removal from the old parent sends that side's events first. Their listeners may change this
    // container too, so the index is limited again afterwards.
    if (child->parent_) child->parent_->removeChild(child);
    index = std::min(index, children_.size());
    attach(child, index);

    Event added(EventType::Added);
    child->dispatchEvent(added);
    // A listener of Added may already have moved the child elsewhere, so its parent is checked
    // again before the stage is passed on.
    if (child->parent_ == this && child->stage_ != stage_) {
        std::vector<DisplayObjectPtr> changed;
        collectStageChange(*child, stage_, changed);
        for (const auto& o : changed) {
            // An earlier listener in this loop may have taken the object or this container off the
            // display; such an object is told nothing.
            if (o->stage_ != stage_ || !stage_) continue;
            Event e(EventType::AddedToStage);
            o->dispatchEvent(e);
        }
    }
    return child;
}

DisplayObjectPtr DisplayObjectContainer::removeChild(const DisplayObjectPtr& child) {
    // The parent check also guarantees that getChildIndex() finds the child, so its result can be
    // dereferenced.
    if (!child || child->parent_ != this) return nullptr;
    return removeChildAt(*getChildIndex(*child));
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(std::size_t index) {
    if (index >= children_.size()) {
        logWarning("removeChildAt: index out of range");
        return nullptr;
    }
    // The child is detached before Removed goes out, so the event does not bubble to the former
    // parent. Its stage pointer is still set while those listeners run.
    DisplayObjectPtr child = detach(index);
    Event removed(EventType::Removed);
    child->dispatchEvent(removed);
    // If a listener put the child into a container again, its parent is set and the stage is left
    // to that addition.
    if (child->stage_ && !child->parent_) {
        std::vector<DisplayObjectPtr> changed;
        collectStageChange(*child, nullptr, changed);
        for (const auto& o : changed) {
            if (o->stage_) continue;
            Event e(EventType::RemovedFromStage);
            o->dispatchEvent(e);
        }
    }
    return child;
}

void DisplayObjectContainer::removeChildren() {
    // The size is read afresh on each round, since listeners run by each removal may change the
    // list.
    while (!children_.empty())
        removeChildAt(children_.size() - 1);
}

const DisplayObjectPtr& DisplayObjectContainer::getChildAt(std::size_t index) const {
    // The function returns a reference, so the null result needs an object that outlives the call.
    static const DisplayObjectPtr none;
    if (index >= children_.size()) {
        logWarning("getChildAt: index out of range");
        return none;
    }
    return children_[index];
}

// Looks at direct children only; among children of the same name the lowest index wins.
DisplayObjectPtr DisplayObjectContainer::getChildByName(const std::string& childName) const {
    for (const auto& c : children_)
        if (c->name == childName) return c;
    return nullptr;
}

std::optional<std::size_t> DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return i;
    return std::nullopt;
}

void DisplayObjectContainer::setChildIndex(const DisplayObjectPtr& child, std::size_t index) {
    if (!child || child->parent_ != this) {
        logWarning("setChildIndex: not a child");
        return;
    }
    const std::size_t from = *getChildIndex(*child);
    // `child` may refer to an element of children_ itself, as getChildAt() returns such
    // references. Without this copy the erase would change what it refers to.
    DisplayObjectPtr keep = child;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(from));
    // The index is a position in the list without the child: moving A to 1 in [A, B, C] gives [B,
    // A, C].
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
}

bool DisplayObjectContainer::contains(const DisplayObject* descendant) const {
    for (const DisplayObject* o = descendant; o; o = o->parent_)
        if (o == this) return true;
    return false;
}

DisplayObject* DisplayObjectContainer::pointerTarget(Point stagePoint) {
    // The search starts in this container's parent space.
    const Point inParent = parent_ ? parent_->globalToLocal(stagePoint) : stagePoint;
    // pick() undoes this container's own matrix itself, so the point must not be taken further
    // than the parent's coordinates.
    return pick(*this, inParent);
}

// Hidden children count towards the bounds, whereas hitsLocal() passes over them.
Rect DisplayObjectContainer::localBounds() const {
    Rect r;
    for (const auto& c : children_)
        r = r.united(c->localMatrix().apply(c->localBounds()));
    return r;
}

bool DisplayObjectContainer::hitsLocal(Point p) const {
    for (const auto& c : children_)
        if (c->visible && childHits(*c, p)) return true;
    return false;
}

void DisplayObjectContainer::onStageChanged(Stage*) {}

void DisplayObjectContainer::mixOwnDrawState(StateHash& h) const {
    DisplayObject::mixOwnDrawState(h);
    h.mix(static_cast<std::uint64_t>(children_.size()));
    for (const auto& c : children_)
        c->mixDrawState(h);
}

void DisplayObjectContainer::collectStageChange(DisplayObject& top, Stage* s,
                                                std::vector<DisplayObjectPtr>& changed) {
    std::vector<DisplayObject*> stack{&top};
    while (!stack.empty()) {
        DisplayObject* o = stack.back();
        stack.pop_back();
        // An object that already has the right stage is skipped together with everything below it,
        // relying on a subtree sharing one stage.
        if (o->stage_ == s) continue;
        o->stage_ = s;
        if (auto sp = o->weak_from_this().lock()) changed.push_back(std::move(sp));
        if (auto* k = dynamic_cast<DisplayObjectContainer*>(o))
            for (auto it = k->children_.rbegin(); it != k->children_.rend(); ++it)
                stack.push_back(it->get());
    }
    // The hooks run after every stage pointer in the subtree is set, and before the callers send
    // their events.
    for (const auto& o : changed)
        o->onStageChanged(s);
}

// ---------------------------------------------------------------------------
// Graphics

void Graphics::beginFill(std::uint32_t rgb, double a) {
    // Only the low 24 bits are colour. Colour and alpha are copied into each fill, so a later
    // beginFill() does not recolour shapes already drawn.
    rgb_ = rgb & 0xFFFFFF;
    alpha_ = std::clamp(a, 0.0, 1.0);
    filling_ = true;
}

void Graphics::add(Fill::Kind kind, Rect rect, double cornerRadius) {
    if (!filling_) return; // without a fill there is nothing to draw
    // Negative sizes are turned round so that stored rectangles have none: x 100 with width -30
    // becomes x 70 with width 30.
    if (rect.width < 0) {
        rect.x += rect.width;
        rect.width = -rect.width;
    }
    if (rect.height < 0) {
        rect.y += rect.height;
        rect.height = -rect.height;
    }
    Fill f;
    f.kind = kind;
    f.rect = rect;
    f.cornerRadius = std::max(0.0, cornerRadius);
    f.rgb = rgb_;
    f.alpha = alpha_;
    fills_.push_back(f);
    ++version_;
}

void Graphics::drawRect(double x, double y, double w, double h) {
    add(Fill::Kind::Rect, {x, y, w, h}, 0);
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ellipseSize) {
    // The caller gives the full width of the corner ellipse and the fill stores the radius, so 20
    // becomes 10.
    add(Fill::Kind::RoundRect, {x, y, w, h}, ellipseSize / 2);
}

void Graphics::drawCircle(double cx, double cy, double r) {
    // A circle is stored as the box around it: centre (50, 50) with radius 10 becomes (40, 40, 20,
    // 20).
    add(Fill::Kind::Ellipse, {cx - r, cy - r, 2 * r, 2 * r}, 0);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    add(Fill::Kind::Ellipse, {x, y, w, h}, 0);
}

void Graphics::endFill() {
    // The fills already stored stay as they are, so the version does not change.
    filling_ = false;
}

void Graphics::clear() {
    fills_.clear();
    filling_ = false;
    ++version_;
}

Rect Graphics::bounds() const {
    Rect r;
    for (const Fill& f : fills_)
        r = r.united(f.rect);
    return r;
}

namespace {

bool inEllipse(Point p, double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return false;
    // The point is scaled so that the ellipse becomes a circle of radius 1, whose edge counts as
    // inside. Zero radii are turned away first because they would divide by zero.
    const double dx = (p.x - cx) / rx, dy = (p.y - cy) / ry;
    return dx * dx + dy * dy <= 1;
}

bool fillHits(const Graphics::Fill& f, Point p) {
    const Rect& r = f.rect;
    if (!r.contains(p)) return false;
    switch (f.kind) {
    case Graphics::Fill::Kind::Rect:
        return true;
    case Graphics::Fill::Kind::Ellipse:
        return inEllipse(p, r.x + r.width / 2, r.y + r.height / 2, r.width / 2, r.height / 2);
    case Graphics::Fill::Kind::RoundRect: {
        // The radius is limited to half of each side, so opposite corners never overlap: radius 15
        // on a 100 by 20 rectangle gives rx 15 and ry 10.
        const double rx = std::min(f.cornerRadius, r.width / 2), ry = std::min(f.cornerRadius, r.height / 2);
        if (rx <= 0 || ry <= 0) return true;
        // Only the four corner squares are cut round.
        const double cx = p.x < r.x + rx ? r.x + rx : p.x > r.right() - rx ? r.right() - rx : p.x;
        const double cy = p.y < r.y + ry ? r.y + ry : p.y > r.bottom() - ry ? r.bottom() - ry : p.y;
        // cx or cy equals the point's own coordinate when the point lies outside the corner
        // squares, where the box test was enough.
        if (cx == p.x || cy == p.y) return true;
        // With a 100 by 50 box at the origin and radius 10, the corner centre is (10, 10). Point
        // (2, 3) gives 0.64 + 0.49 = 1.13, a miss; (3, 3) gives 0.98, a hit.
        return inEllipse(p, cx, cy, rx, ry);
    }
    }
    return false;
}

} // namespace

bool Graphics::hits(Point p) const {
    for (const Fill& f : fills_)
        if (fillHits(f, p)) return true;
    return false;
}

// ---------------------------------------------------------------------------
// Shape and Sprite

Rect Shape::localBounds() const {
    return graphics.bounds();
}
bool Shape::hitsLocal(Point p) const {
    return graphics.hits(p);
}

void Shape::mixOwnDrawState(StateHash& h) const {
    DisplayObject::mixOwnDrawState(h);
    h.mix(std::uint64_t{graphics.version()});
}

void Sprite::setHitArea(std::shared_ptr<Sprite> area) {
    if (area.get() == this) {
        logWarning("a sprite cannot be its own hit area");
        return;
    }
    hitArea_ = std::move(area);
}

Rect Sprite::localBounds() const {
    return graphics.bounds().united(DisplayObjectContainer::localBounds());
}

bool Sprite::hitsLocal(Point p) const {
    if (hitArea_) {
        // The hit area's shape counts wherever it is and whether shown or not.
        const auto toArea = mapping(*this, *hitArea_);
        // A hit area scaled to nothing gives no mapping, so the sprite cannot be hit at all; its
        // own content is not used instead.
        return toArea && hitArea_->hitsLocal(toArea->apply(p));
    }
    return graphics.hits(p) || DisplayObjectContainer::hitsLocal(p);
}

void Sprite::mixOwnDrawState(StateHash& h) const {
    h.mix(std::uint64_t{graphics.version()});
    DisplayObjectContainer::mixOwnDrawState(h);
}

// ---------------------------------------------------------------------------
// BitmapData and Bitmap

namespace {

std::uint32_t premultipliedFromArgb(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24, r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    // Adding 127 before dividing rounds to the nearest value. Opaque red at alpha 128, 0x80FF0000,
    // gives (255 * 128 + 127) / 255 = 128 and is packed as 0x80000080, with red in the lowest
    // byte.
    const auto pm = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (pm(b) << 16) | (pm(g) << 8) | pm(r);
}

int pixelsFor(double units, double density) {
    // Rounds to the nearest whole pixel: 33.3 units at density 1.5 make 49.95, hence 50.
    return std::max(0, static_cast<int>(std::lround(units * density)));
}

} // namespace

BitmapData::BitmapData(double unitWidth, double unitHeight, double density, std::uint32_t argbFill)
    : unitWidth_(std::max(0.0, unitWidth))
    , unitHeight_(std::max(0.0, unitHeight))
    , density_(density > 0 ? density : 1) {
    Pixels p;
    p.width = pixelsFor(unitWidth_, density_);
    p.height = pixelsFor(unitHeight_, density_);
    p.rgba.assign(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height),
                  premultipliedFromArgb(argbFill));
    pixels_ = std::move(p);
}

// Nothing is loaded here; the first call of pixels() or mutablePixels() runs the loader.
BitmapData::BitmapData(double unitWidth, double unitHeight, double density, Loader loader)
    : unitWidth_(std::max(0.0, unitWidth))
    , unitHeight_(std::max(0.0, unitHeight))
    , density_(density > 0 ? density : 1)
    , loader_(std::move(loader)) {}

int BitmapData::pixelWidth() const {
    // Once pixels are present their real size is reported, which for a loader may differ from the
    // size computed from the units.
    return pixels_ ? pixels_->width : pixelsFor(unitWidth_, density_);
}
int BitmapData::pixelHeight() const {
    return pixels_ ? pixels_->height : pixelsFor(unitHeight_, density_);
}

const BitmapData::Pixels* BitmapData::pixels() const {
    // Loading happens on demand inside a const method, hence the mutable members. A failure is
    // remembered, so the loader does not run again at every call.
    if (!pixels_ && loader_ && !loadFailed_) {
        std::optional<Pixels> loaded = loader_();
        // The word count must equal width times height, so that code indexing by row and column
        // stays within the vector.
        const bool sane = loaded && loaded->width > 0 && loaded->height > 0 &&
                          loaded->rgba.size() == static_cast<std::size_t>(loaded->width) *
                                                     static_cast<std::size_t>(loaded->height);
        if (sane) {
            pixels_ = std::move(loaded);
            ++version_;
        } else {
            // A loader that returns nothing fails without a message here; only a wrong size is
            // logged.
            if (loaded) logError("bitmap: decoded pixels do not match their size");
            loadFailed_ = true;
        }
    }
    return pixels_ ? &*pixels_ : nullptr;
}

BitmapData::Pixels* BitmapData::mutablePixels() {
    if (!pixels()) return nullptr;
    // The version rises when the pointer is handed out, not when pixels are written. A caller that
    // keeps the pointer and writes later must ask again for the change to be noticed.
    ++version_;
    return &*pixels_;
}

BitmapData::~BitmapData() {
    forgetCachedCopies(*this);
}

// The renderer's resampled copies go with the pixels, so that a dropped
// stage's art frees its memory at once rather than when the copies age out.
void BitmapData::dropPixels() {
    if (!loader_) return;
    // Pointers returned earlier by pixels() or mutablePixels() are no longer valid after this. The
    // version rises when the pixels are next loaded.
    pixels_.reset();
    loadFailed_ = false;
    forgetCachedCopies(*this);
}

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smooth)
    : bitmapData(std::move(data))
    , smoothing(smooth) {}

Rect Bitmap::localBounds() const {
    if (!bitmapData) return {};
    // The size is in units, not pixels, so it does not depend on the density and is known without
    // loading: 200 pixels at density 2 made from 100 units measure 100.
    return {0, 0, bitmapData->width(), bitmapData->height()};
}

void Bitmap::mixOwnDrawState(StateHash& h) const {
    DisplayObject::mixOwnDrawState(h);
    // The address shows a switch to other data and the version a change within the same data.
    // Neither makes the pixels load.
    h.mix(static_cast<const void*>(bitmapData.get()));
    if (bitmapData) h.mix(std::uint64_t{bitmapData->version()});
    h.mix(static_cast<std::uint64_t>(smoothing));
}

} // namespace rt
