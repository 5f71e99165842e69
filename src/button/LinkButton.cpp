/*
 * Extends the base's setup with a lookup of the editor's children, made first and during
 * construction.
 */
#include "button/LinkButton.hpp"

namespace tovemarsh {

LinkButton::LinkButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    LinkButton::SetButtonData();
}

void LinkButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
