// The stage map's button of the own-company app wall: a button of the editor's
// art with the usual press feedback.
#pragma once

#include "button/ButtonBase.hpp"

namespace tovemarsh {

class JishaButton : public ButtonBase {
public:
    static constexpr const char* CLASS_NAME = "JishaButton";

    JishaButton(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

protected:
    void SetButtonData() override;
};

} // namespace tovemarsh
