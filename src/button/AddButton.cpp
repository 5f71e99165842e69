/*
 * Sets up the button from its editor children and overrides PlayOffSound(), since the base's
 * version would use the base's own CLICK_SOUND.
 */
#include "button/AddButton.hpp"

namespace tovemarsh {

AddButton::AddButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    AddButton::SetButtonData();
}

void AddButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

void AddButton::PlayOffSound() {
    playEffect(CLICK_SOUND);
}

} // namespace tovemarsh
