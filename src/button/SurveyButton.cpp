/*
 * Does its setup at the end of construction, going from the editor's children to the base's button
 * setup.
 */
#include "button/SurveyButton.hpp"

namespace tovemarsh {

SurveyButton::SurveyButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : ButtonBase(library, std::move(symbol)) {
    SurveyButton::SetButtonData();
}

void SurveyButton::SetButtonData() {
    findEditorChildren();
    ButtonBase::SetButtonData();
}

} // namespace tovemarsh
