// The arrows that move to the stage before or after: a button of the editor's
// art with the usual press feedback.
#pragma once

#include "button/ButtonBase.hpp"

namespace tovemarsh {

class StageMoveButton : public ButtonBase {
public:
    static constexpr const char* CLASS_NAME = "StageMoveButton";

    StageMoveButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

protected:
    void SetButtonData() override;
};

} // namespace tovemarsh
