// The after card's button that declines the video: a button of the editor's
// art with the usual press feedback.
#pragma once

#include "button/ButtonBase.hpp"

namespace tovemarsh {

class NoInterButton : public ButtonBase {
public:
    static constexpr const char* CLASS_NAME = "NoInterButton";

    NoInterButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

protected:
    void SetButtonData() override;
};

} // namespace tovemarsh
