// The review request of the stage map, after a satisfied answer to the
// survey: a button to the store review and a close button (or a tap on the
// background) for later.
#pragma once

#include <memory>

#include "Pop/BasePop.hpp"

namespace tovemarsh {

class ReviewPop : public BasePop {
public:
    static constexpr const char* CLASS_NAME = "ReviewPop";
    static constexpr const char* SYMBOL = "ReviewPop";
    static constexpr int BIT_CLOSE = 1;  // close button or background tap
    static constexpr int BIT_REVIEW = 2; // to the store review

    ReviewPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);
    ~ReviewPop() override;

    void Open() override;
    void play_loop() override;

    ButtonBase* closeButton() const { return closeButton_.get(); }
    ButtonBase* reviewButton() const { return reviewButton_.get(); }

private:
    std::shared_ptr<ButtonBase> closeButton_;
    std::shared_ptr<ButtonBase> reviewButton_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Binds the classes of the survey, the review request and its thanks.
void bindReviewPopClasses(rt::Library& library);

} // namespace tovemarsh
