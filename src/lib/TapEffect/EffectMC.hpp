// One tap ripple: the library clip "EffectMC", 24 frames that stop on the
// last. A parked ripple is hidden, stopped on its last frame and moved out
// of the scene; it takes no pointer input, so a tap goes through it.
#pragma once

#include <memory>

#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"

namespace tovemarsh {

class EffectMC : public rt::MovieClip {
public:
    static constexpr const char* SYMBOL = "EffectMC";
    static constexpr int FRAME_COUNT = 24;
    // Where a parked ripple waits: beyond the right edge of the scene.
    static constexpr double PARK_X = 2000;

    EffectMC(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

    // The ripple of a library: its "EffectMC" clip, or a blank one of the
    // same length when the library has none.
    static std::shared_ptr<EffectMC> create(const rt::Library& library);

    bool isDisp() const { return _isDisp; }
    // Plays from the first frame at a point of the parent, above the scene.
    void startAnim(double x, double y);
    void stopAnim();
    // Parks the ripple once it has played to its end.
    void playLoop();

private:
    bool _isDisp = false;
};

} // namespace tovemarsh
