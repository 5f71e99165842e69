// The friend-page invitation's add button: a button of the editor's art with
// the usual press feedback, and a click sound of its own.
#pragma once

#include "button/ButtonBase.hpp"

namespace tovemarsh {

class AddButton : public ButtonBase {
public:
    static constexpr const char* CLASS_NAME = "AddButton";
    static constexpr const char* CLICK_SOUND = "SE_CLS";

    AddButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

    void PlayOffSound() override;

protected:
    void SetButtonData() override;
};

} // namespace tovemarsh
