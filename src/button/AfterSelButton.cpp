/*
 * Looks up the editor children before the base registers its handlers, because the base skips
 * registration while `hit` is null.
 */
#include "button/AfterSelButton.hpp"

namespace tovemarsh {

AfterSelButton::AfterSelButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    AfterSelButton::SetButtonData();
}

void AfterSelButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
