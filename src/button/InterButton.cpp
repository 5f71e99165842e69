/*
 * Sets the button up at construction: first the children placed in the editor, then the base's
 * part.
 */
#include "button/InterButton.hpp"

namespace tovemarsh {

InterButton::InterButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    InterButton::SetButtonData();
}

void InterButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
