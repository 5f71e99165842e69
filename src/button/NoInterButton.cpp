/*
 * Has its setup run by its constructor: the lookup of the editor's children, then the base's
 * button setup.
 */
#include "button/NoInterButton.hpp"

namespace tovemarsh {

NoInterButton::NoInterButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    NoInterButton::SetButtonData();
}

void NoInterButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
