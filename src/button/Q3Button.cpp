/*
 * Looks up the editor's children ahead of the base's setup, both started by the constructor's
 * body.
 */
#include "button/Q3Button.hpp"

namespace tovemarsh {

Q3Button::Q3Button(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    Q3Button::SetButtonData();
}

void Q3Button::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
