// The game scene's button back to the stage map: a button of the editor's art
// with the usual press feedback.
#pragma once

#include "button/ButtonBase.hpp"

namespace tovemarsh {

class SelBackButton : public ButtonBase {
public:
    static constexpr const char* CLASS_NAME = "SelBackButton";

    SelBackButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

protected:
    void SetButtonData() override;
};

} // namespace tovemarsh
