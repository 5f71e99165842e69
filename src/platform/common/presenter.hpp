// Shows the player's screen in a picture of another size. The game is told
// of one screen (on the desktop the design size, whatever the window), while
// the picture is drawn at the window's real pixels so that it stays sharp:
// the player's screen is fitted whole into the picture and centred. As under
// show-all scaling, the stage goes on beyond the screen's edges: the bands
// show the stage's colour and whatever the scene draws there (the bleed of
// the drawings made for taller screens). On a phone the two are the same.
#pragma once

#include <cstdint>
#include <functional>

#include "runtime/geom.hpp"
#include "runtime/player.hpp"
#include "runtime/render.hpp"

namespace platform {

class Presenter {
public:
    Presenter(int screenW, int screenH, int pictureW, int pictureH);

    void setPicture(int w, int h);
    int pictureWidth() const { return pictureW_; }
    int pictureHeight() const { return pictureH_; }

    // Picture pixels per pixel of the player's screen.
    double fit() const { return fit_; }
    // A point of the picture in the player's screen pixels, for pointer input.
    rt::Point pictureToScreen(rt::Point p) const;

    // Whether the picture is out of date: the display changed since the last
    // draw, or the picture itself did.
    bool needsDraw(rt::Player& player) const;
    void invalidate() { dirty_ = true; }
    // What is laid over the drawn display (the web views), given the scale
    // and offset of the player's screen pixels in the picture, and a number
    // that changes whenever it looks different.
    using Overlay = std::function<void(rt::Canvas&, double scale, double offsetX, double offsetY)>;
    void setOverlay(Overlay draw, std::function<std::uint64_t()> revision);
    // Draws the display into a canvas of the picture's size.
    void draw(rt::Player& player, rt::Canvas& canvas);

private:
    int screenW_, screenH_;
    int pictureW_ = 1, pictureH_ = 1;
    double fit_ = 1, offsetX_ = 0, offsetY_ = 0;
    bool dirty_ = true;
    std::uint64_t drawnSignature_ = 0;
    Overlay overlay_;
    std::function<std::uint64_t()> overlayRevision_;
    std::uint64_t drawnOverlay_ = 0;
};

} // namespace platform
