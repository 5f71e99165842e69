/*
 * Bobs the plate by adding a small step to its y on each play_loop call and returning it to a
 * stored rest height, posY. SetStageName or the first play_loop stores that height. While the
 * clip's own timeline plays, as after PopOpen, the bob's clock stands still.
 */
#include "MCScript/StageName.hpp"

#include <cmath>
#include <cstdio>

#include "Main.hpp"
#include "lib/SoundMaster.hpp"

namespace tovemarsh {

StageName::StageName(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : rt::MovieClip(library, std::move(symbol)) {
    if (auto frame = child<rt::MovieClip>("_frame")) text_ = frame->child<rt::TextField>("stageNum");
    stop();
}

// Call it with the plate at rest, because the current y becomes the height that the bob returns
// to.
void StageName::SetStageName(int n) {
    num = n;
    posY = y;
    placed_ = true;
    char text[16];
    std::snprintf(text, sizeof text, "STAGE %02d", n);
    if (text_) text_->setText(text);
}

void StageName::play_loop() {
    // The editor's position is known once the map's timeline has placed the
    // plate, which happens after construction.
    if (!placed_) {
        posY = y;
        placed_ = true;
    }
    if (isPlaying()) return;
    currentTime = std::fmod(currentTime + 1, TIME_TOTAL);
    const int t = static_cast<int>(currentTime);
    if (t >= 1 && t <= TIME_UP) {
        const double f = currentTime / TIME_UP;
        // The steps grow with the square of time: frame 12 moves 2 * 0.5 * 0.5 = 0.5, frame 24
        // moves 2, and the whole rise is about 17.
        y -= MOVE_VALUE * f * f;
    } else if (t > TIME_UP && t <= TIME_UP + TIME_DOWN) {
        const double f = (currentTime - TIME_UP) / TIME_DOWN;
        y += MOVE_VALUE * f * f;
    } else if (t > TIME_UP + TIME_DOWN) {
        // Sets the rest height outright, so rounding in the summed steps can't build up over the
        // cycles.
        y = posY;
    }
}

void StageName::PopOpen() {
    alpha = 1;
    gotoAndPlay(LABEL_POP);
    if (Main* main = Main::getInstance(); main && main->soundMaster) main->soundMaster->playSE(SE_POP);
}

} // namespace tovemarsh
