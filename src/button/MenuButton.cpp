/*
 * Constructs the base first, then looks up the editor's children and runs the base's button setup.
 */
#include "button/MenuButton.hpp"

namespace tovemarsh {

MenuButton::MenuButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    MenuButton::SetButtonData();
}

void MenuButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
