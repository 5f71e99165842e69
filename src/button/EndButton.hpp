// The result card's end button: a button of the editor's art with the usual
// press feedback.
#pragma once

#include "button/ButtonBase.hpp"

namespace tovemarsh {

class EndButton : public ButtonBase {
public:
    static constexpr const char* CLASS_NAME = "EndButton";

    EndButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

protected:
    void SetButtonData() override;
};

} // namespace tovemarsh
