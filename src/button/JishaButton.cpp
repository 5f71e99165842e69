/*
 * Builds on the base button and adds only the lookup of editor children ahead of its setup.
 */
#include "button/JishaButton.hpp"

namespace tovemarsh {

JishaButton::JishaButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    JishaButton::SetButtonData();
}

void JishaButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
