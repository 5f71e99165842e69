/*
 * Prepares the button in its own constructor, since the base's constructor cannot reach this
 * class's override.
 */
#include "button/InfoButton.hpp"

namespace tovemarsh {

InfoButton::InfoButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    InfoButton::SetButtonData();
}

void InfoButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
