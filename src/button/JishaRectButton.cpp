/*
 * Runs its setup from the constructor, where the editor's children are looked up before the base's
 * setup follows.
 */
#include "button/JishaRectButton.hpp"

namespace tovemarsh {

JishaRectButton::JishaRectButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    JishaRectButton::SetButtonData();
}

void JishaRectButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
