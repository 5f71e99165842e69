/*
 * Is ready once constructed, as the constructor looks up the editor's children and then runs the
 * base's setup.
 */
#include "button/StageSelButton.hpp"

namespace tovemarsh {

StageSelButton::StageSelButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    StageSelButton::SetButtonData();
}

void StageSelButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
