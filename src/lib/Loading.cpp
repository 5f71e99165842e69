/*
 * Builds the transition cover from its library clip or from a blank clip with the same number of
 * frames, and gives the inner clip to the base class on construction.
 */
#include "lib/Loading.hpp"

#include <utility>

#include "quillkit/core/Log.hpp"

namespace tovemarsh {

Loading::Loading(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : BaseLoading(library, std::move(symbol)) {
    setup(child<rt::MovieClip>(INNER));
}

std::shared_ptr<Loading> Loading::create(const rt::Library& library) {
    std::shared_ptr<const rt::ClipSymbol> symbol = library.clipSymbol(SYMBOL);
    // A clip with too few frames counts as missing.
    if (!symbol || symbol->frameCount < FRAME_COUNT) {
        quillkit::Log::logWarning("Loading",
                                  "create() @ 画面切り替えのクリップがないため、空の幕を使います。");
        auto blank = std::make_shared<rt::ClipSymbol>();
        blank->name = SYMBOL;
        blank->frameCount = FRAME_COUNT;
        symbol = std::move(blank);
    }
    return std::make_shared<Loading>(library, std::move(symbol));
}

} // namespace tovemarsh
