// The share button of the result card and the ending card: a button of the
// editor's art with the usual press feedback.
#pragma once

#include "button/ButtonBase.hpp"

namespace tovemarsh {

class ShareButton : public ButtonBase {
public:
    static constexpr const char* CLASS_NAME = "ShareButton";

    ShareButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

protected:
    void SetButtonData() override;
};

} // namespace tovemarsh
