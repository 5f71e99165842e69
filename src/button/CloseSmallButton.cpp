/*
 * Fills `hit` and `frame` from the art, then lets the base attach its handlers, which it does only
 * with `hit` set.
 */
#include "button/CloseSmallButton.hpp"

namespace tovemarsh {

CloseSmallButton::CloseSmallButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    CloseSmallButton::SetButtonData();
}

void CloseSmallButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
