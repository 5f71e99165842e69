/*
 * Joins the lookup of the editor's children to the base's setup, in that order, when it is
 * constructed.
 */
#include "button/ReviewButton.hpp"

namespace tovemarsh {

ReviewButton::ReviewButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    ReviewButton::SetButtonData();
}

void ReviewButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
