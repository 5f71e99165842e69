/*
 * Makes a hidden sprite the hit area of its parent and undoes that again; the parent link is the
 * only record of the user.
 */
#include "system/DummySprite.hpp"

#include <algorithm>

namespace tovemarsh {

void DummySprite::_start(rt::Sprite& user, double positionX, double positionY, double _width, double _height,
                         std::size_t layerIndex) {
    auto self = std::static_pointer_cast<DummySprite>(shared_from_this());
    // An index past the end is cut to the child count: 5 with two children becomes 2.
    user.addChildAt(self, std::min(layerIndex, user.numChildren()));
    graphics.clear();
    graphics.beginFill(FILL);
    graphics.drawRect(positionX, positionY, _width, _height);
    graphics.endFill();
    visible = false;
    user.setHitArea(self);
}

void DummySprite::_remove() {
    auto* user = dynamic_cast<rt::Sprite*>(parent());
    if (!user) return;
    auto self = std::static_pointer_cast<DummySprite>(shared_from_this());
    user->removeChild(self);
    graphics.clear();
    // A different hit area set in the meantime is left in place.
    if (user->hitArea() == self) user->setHitArea(nullptr);
}

} // namespace tovemarsh
