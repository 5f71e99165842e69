// The clear card's button to question 3: a button of the editor's art with the
// usual press feedback.
#pragma once

#include "button/ButtonBase.hpp"

namespace tovemarsh {

class Q3Button : public ButtonBase {
public:
    static constexpr const char* CLASS_NAME = "Q3Button";

    Q3Button(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

protected:
    void SetButtonData() override;
};

} // namespace tovemarsh
