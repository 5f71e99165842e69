// The clear card's button to the next question: a button of the editor's art
// with the usual press feedback.
#pragma once

#include "button/ButtonBase.hpp"

namespace tovemarsh {

class NextButton : public ButtonBase {
public:
    static constexpr const char* CLASS_NAME = "NextButton";

    NextButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

protected:
    void SetButtonData() override;
};

} // namespace tovemarsh
