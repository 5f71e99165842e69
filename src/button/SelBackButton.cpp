/*
 * Sets itself up in the constructor's body, because a virtual call from the base's constructor
 * would miss this override.
 */
#include "button/SelBackButton.hpp"

namespace tovemarsh {

SelBackButton::SelBackButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    SelBackButton::SetButtonData();
}

void SelBackButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
