// The large close button of the no-video notice and the review thanks: a
// button of the editor's art with the usual press feedback.
#pragma once

#include "button/ButtonBase.hpp"

namespace tovemarsh {

class CloseBigButton : public ButtonBase {
public:
    static constexpr const char* CLASS_NAME = "CloseBigButton";

    CloseBigButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

protected:
    void SetButtonData() override;
};

} // namespace tovemarsh
