// The thanks card of the stage map, after the survey's second or third
// answer. It closes by its button or a tap on its background.
#pragma once

#include <memory>

#include "Pop/BasePop.hpp"

namespace tovemarsh {

class ReviewEndPop : public BasePop {
public:
    static constexpr const char* CLASS_NAME = "ReviewEndPop";
    static constexpr const char* SYMBOL = "ReviewEndPop";
    static constexpr int BIT_CLOSE = 1; // close button or background tap

    ReviewEndPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);
    ~ReviewEndPop() override;

    void Open() override;
    void play_loop() override;

    ButtonBase* closeButton() const { return closeButton_.get(); }

private:
    std::shared_ptr<ButtonBase> closeButton_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tovemarsh
