/*
 * Leaves button behaviour to the base and puts the lookup of editor children before its setup.
 */
#include "button/Q2Button.hpp"

namespace tovemarsh {

Q2Button::Q2Button(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    Q2Button::SetButtonData();
}

void Q2Button::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
