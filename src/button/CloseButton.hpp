// The close button of the hint, invitation, log, menu, quest-select and share
// pop-ups: a button of the editor's art with the usual press feedback, and a
// click sound of its own.
#pragma once

#include "button/ButtonBase.hpp"

namespace tovemarsh {

class CloseButton : public ButtonBase {
public:
    static constexpr const char* CLASS_NAME = "CloseButton";
    static constexpr const char* CLICK_SOUND = "SE_CLS";

    CloseButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

    void PlayOffSound() override;

protected:
    void SetButtonData() override;
};

} // namespace tovemarsh
