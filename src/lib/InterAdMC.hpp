// The game's still interstitial card: the library clip "InterAdMC" with the
// rectangle ad's placeholder `adDummy` (drawn from its top-left corner), the
// close button `closeButton`, and two frames: frame 1 for every kind but
// the idle one, frame 2 for the idle card.
#pragma once

#include <memory>
#include <string>

#include "system/BaseInterAdMC.hpp"

namespace tovemarsh {

class InterAdMC final : public BaseInterAdMC {
public:
    static constexpr const char* SYMBOL = "InterAdMC";
    static constexpr int FRAME_DEFAULT = 1;
    static constexpr int FRAME_HOUCHI = 2;

    InterAdMC(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

    // The card of a library: its clip, or a blank card of two frames with
    // an empty placeholder and button when the library has none.
    static std::shared_ptr<InterAdMC> create(const rt::Library& library);

    void changeDispType(const std::string& interAdType) override;
};

} // namespace tovemarsh
