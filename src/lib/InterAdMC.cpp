#include "lib/InterAdMC.hpp"

#include <utility>

#include "quillkit/core/Log.hpp"
#include "system/AdManager.hpp"

namespace tovemarsh {

InterAdMC::InterAdMC(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : BaseInterAdMC(library, std::move(symbol)) {
    addFrameScript(FRAME_DEFAULT, [this] { stop(); });
}

std::shared_ptr<InterAdMC> InterAdMC::create(const rt::Library& library) {
    std::shared_ptr<const rt::ClipSymbol> symbol = library.clipSymbol(SYMBOL);
    if (!symbol) {
        quillkit::Log::logWarning(CLASS_NAME,
                                  "create() @ 静止インステのクリップがないため、空のカードを使います。");
        auto blank = std::make_shared<rt::ClipSymbol>();
        blank->name = SYMBOL;
        // Two frames, so that the jump to FRAME_HOUCHI in changeDispType() has a target.
        blank->frameCount = FRAME_HOUCHI;
        symbol = std::move(blank);
    }
    // The card puts itself into the display tree, so its set-up runs once
    // it is owned.
    auto card = std::make_shared<InterAdMC>(library, std::move(symbol));
    card->setup(card->getChildByName("adDummy"), card->getChildByName("closeButton"));
    return card;
}

// A type other than HOUCHI, even an unknown one, shows frame 1.
void InterAdMC::changeDispType(const std::string& interAdType) {
    gotoAndStop(interAdType == InterAdType::HOUCHI ? FRAME_HOUCHI : FRAME_DEFAULT);
}

} // namespace tovemarsh
