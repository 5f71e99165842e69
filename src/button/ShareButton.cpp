/*
 * Runs two setup steps at construction, the lookup of editor children and then the base's own.
 */
#include "button/ShareButton.hpp"

namespace tovemarsh {

ShareButton::ShareButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    ShareButton::SetButtonData();
}

void ShareButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
