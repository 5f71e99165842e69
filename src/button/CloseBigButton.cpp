/*
 * Binds the editor children first and the pointer handlers second; the base needs `hit` in place
 * to register anything.
 */
#include "button/CloseBigButton.hpp"

namespace tovemarsh {

CloseBigButton::CloseBigButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    CloseBigButton::SetButtonData();
}

void CloseBigButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
