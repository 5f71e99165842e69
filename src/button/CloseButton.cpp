/*
 * Sets up the button from its editor children and plays this class's CLICK_SOUND, which hides the
 * base constant but does not replace it there.
 */
#include "button/CloseButton.hpp"

namespace tovemarsh {

CloseButton::CloseButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    CloseButton::SetButtonData();
}

void CloseButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

void CloseButton::PlayOffSound() {
    playEffect(CLICK_SOUND);
}

} // namespace tovemarsh
