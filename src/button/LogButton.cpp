/*
 * Completes its setup while being constructed, looking up the editor's children before handing
 * over to the base.
 */
#include "button/LogButton.hpp"

namespace tovemarsh {

LogButton::LogButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    LogButton::SetButtonData();
}

void LogButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
