// The notice that a rewarded video could not be had (it failed or timed
// out), over the stage map or the game scene. It closes by its button or a
// tap on its background, and leaves whatever lay beneath it as it was.
#pragma once

#include <memory>

#include "Pop/BasePop.hpp"

namespace tovemarsh {

class NoAdPop : public BasePop {
public:
    static constexpr const char* CLASS_NAME = "NoAdPop";
    static constexpr const char* SYMBOL = "NoAdPop";
    static constexpr int BIT_CLOSE = 1; // close button or background tap

    NoAdPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);
    ~NoAdPop() override;

    void play_loop() override;

    ButtonBase* closeButton() const { return closeButton_.get(); }

private:
    std::shared_ptr<ButtonBase> closeButton_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tovemarsh
