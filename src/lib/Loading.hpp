// The game's transition cover: the library clip "Loading", whose inner clip
// `_in` holds the two faces. Without the clip in the library the cover still
// keeps its frame plan, with nothing drawn, so that scene changes go on.
#pragma once

#include <memory>

#include "system/BaseLoading.hpp"

namespace tovemarsh {

class Loading : public BaseLoading {
public:
    static constexpr const char* SYMBOL = "Loading";
    static constexpr const char* INNER = "_in";

    Loading(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

    // The cover of a library: its "Loading" clip, or a blank one of the same
    // frame plan when the library has none.
    static std::shared_ptr<Loading> create(const rt::Library& library);
};

} // namespace tovemarsh
