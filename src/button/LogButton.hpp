// The game scene's conversation-log button: a button of the editor's art with
// the usual press feedback.
#pragma once

#include "button/ButtonBase.hpp"

namespace tovemarsh {

class LogButton : public ButtonBase {
public:
    static constexpr const char* CLASS_NAME = "LogButton";

    LogButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

protected:
    void SetButtonData() override;
};

} // namespace tovemarsh
