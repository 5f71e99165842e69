/*
 * Calls its own setup on construction, which takes the editor's children before the base's setup
 * runs.
 */
#include "button/NextButton.hpp"

namespace tovemarsh {

NextButton::NextButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    NextButton::SetButtonData();
}

void NextButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
