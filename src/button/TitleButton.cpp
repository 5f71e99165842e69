/*
 * Takes up the editor's children and then the base's setup as soon as the base is constructed.
 */
#include "button/TitleButton.hpp"

namespace tovemarsh {

TitleButton::TitleButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    TitleButton::SetButtonData();
}

void TitleButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
