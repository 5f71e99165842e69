// The fade cover of the game scene: darkens the screen before a card
// (type 0, from "fadeInStart" to "fadeInEnd", where it stays dark) and
// reveals a new part (type 1, from "fadeOutStart" to "fadeOutEnd", where it
// hides itself). Opens and closes at once; its timeline does the fading.
#pragma once

#include "Pop/BasePop.hpp"

namespace tovemarsh {

class FadePop : public BasePop {
public:
    static constexpr const char* CLASS_NAME = "FadePop";
    static constexpr int TYPE_DARKEN = 0;
    static constexpr int TYPE_REVEAL = 1;
    // The timeline stops clear, dark, and clear again.
    static constexpr int FRAME_CLEAR = 1;
    static constexpr int FRAME_DARK = 48;
    static constexpr int FRAME_REVEALED = 96;

    FadePop();
    FadePop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

    void SetFadeType(int type) { fadeType = type; }
    void Open() override;
    void play_loop() override;
    // Held dark on "fadeOutStart" and shown; whether it animates stays.
    void SetReadyFadeOut();

    int fadeType = TYPE_DARKEN;

private:
    const char* startLabel() const;
    const char* endLabel() const;
    void reachEnd();
};

} // namespace tovemarsh
