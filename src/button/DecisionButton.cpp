/*
 * Prepares the button while it is constructed, finding its art before the base registers the
 * press, release and roll-out handlers.
 */
#include "button/DecisionButton.hpp"

namespace tovemarsh {

DecisionButton::DecisionButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    DecisionButton::SetButtonData();
}

void DecisionButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
