/*
 * Starts its setup once the base is constructed, with the editor's children looked up before the
 * base's step.
 */
#include "button/QuestSelButton.hpp"

namespace tovemarsh {

QuestSelButton::QuestSelButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    QuestSelButton::SetButtonData();
}

void QuestSelButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
