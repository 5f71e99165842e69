// The invisible filled rectangle that a scroller installs as its
// container's hit area, so that the whole content rectangle, gaps between
// the content included, takes the finger.
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/display.hpp"

namespace tovemarsh {

class DummySprite : public rt::Sprite {
public:
    static constexpr std::uint32_t FILL = 0xFFFFFF;

    // Joins `user` at `layerIndex`, fills the rectangle in `user`'s
    // coordinates, hides itself and becomes `user`'s hit area.
    void _start(rt::Sprite& user, double positionX = -100, double positionY = -100, double _width = 840,
                double _height = 1160, std::size_t layerIndex = 0);
    // Leaves its user and stops being its hit area.
    void _remove();
};

} // namespace tovemarsh
