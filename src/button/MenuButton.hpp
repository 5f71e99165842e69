// The menu button of the game scene and the stage map: a button of the
// editor's art with the usual press feedback.
#pragma once

#include "button/ButtonBase.hpp"

namespace tovemarsh {

class MenuButton : public ButtonBase {
public:
    static constexpr const char* CLASS_NAME = "MenuButton";

    MenuButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

protected:
    void SetButtonData() override;
};

} // namespace tovemarsh
