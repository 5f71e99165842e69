/*
 * Keeps the base's button setup but looks up the editor's children before it, from the
 * constructor.
 */
#include "button/WatchButton.hpp"

namespace tovemarsh {

WatchButton::WatchButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    WatchButton::SetButtonData();
}

void WatchButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
