/*
 * Looks up the editor's children and then runs the base's setup, once, from the constructor's
 * body.
 */
#include "button/HintButton.hpp"

namespace tovemarsh {

HintButton::HintButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    HintButton::SetButtonData();
}

void HintButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
