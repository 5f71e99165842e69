/*
 * Adds one step to the base button: the editor's children are looked up before the base's setup
 * runs.
 */
#include "button/StageMoveButton.hpp"

namespace tovemarsh {

StageMoveButton::StageMoveButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    StageMoveButton::SetButtonData();
}

void StageMoveButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
