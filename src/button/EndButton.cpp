/*
 * Resolves the art's children ahead of the base's registration, which returns early when `hit` is
 * still null.
 */
#include "button/EndButton.hpp"

namespace tovemarsh {

EndButton::EndButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    EndButton::SetButtonData();
}

void EndButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
