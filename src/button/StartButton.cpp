/*
 * Wraps the base's setup so that the editor's children are looked up first, during construction.
 */
#include "button/StartButton.hpp"

namespace tovemarsh {

StartButton::StartButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    StartButton::SetButtonData();
}

void StartButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
