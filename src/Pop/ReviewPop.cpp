/*
 * Offers a choice between leaving and going to the store review, and reports it in bits without
 * acting on it. The background handler and the close button share BIT_CLOSE, the review button has
 * BIT_REVIEW, and the last function registers this pop-up with its two companions.
 */
#include "Pop/ReviewPop.hpp"

#include "Main.hpp"
#include "Pop/ReviewEndPop.hpp"
#include "Pop/SurveyPop.hpp"
#include "button/ButtonBase.hpp"
#include "system/MyClickManager.hpp"

namespace tovemarsh {

ReviewPop::ReviewPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : BasePop(library, std::move(symbol)) {
    findFrame();
    if (auto bg = addClip("_bg"); bg && main && main->myClickManager)
        main->myClickManager->addEventListener(bg,
                                               [this, alive = std::weak_ptr<bool>(alive_)](rt::MouseEvent&) {
                                                   // The weak pointer expires with the pop-up, while
                                                   // the handler may stay registered.
                                                   if (alive.lock()) onButtonFlag |= BIT_CLOSE;
                                               });
    closeButton_ = addButton("_closeButton");
    reviewButton_ = addButton("_reviewButton");
}

ReviewPop::~ReviewPop() {
    *alive_ = false;
}

void ReviewPop::Open() {
    BasePop::Open();
}

void ReviewPop::play_loop() {
    BasePop::play_loop();
    if (closeButton_) {
        closeButton_->play_loop();
        if (closeButton_->onButtonFlag & ButtonBase::BIT_CLICK) onButtonFlag |= BIT_CLOSE;
        closeButton_->onButtonFlag = 0;
    }
    if (reviewButton_) {
        reviewButton_->play_loop();
        // Independent of the close button: both clicked in one step give 1 | 2 = 3, and the owner
        // picks.
        if (reviewButton_->onButtonFlag & ButtonBase::BIT_CLICK) onButtonFlag |= BIT_REVIEW;
        reviewButton_->onButtonFlag = 0;
    }
}

void bindReviewPopClasses(rt::Library& library) {
    // Bound by CLASS_NAME, not SYMBOL, though ReviewPop and ReviewEndPop hold the same text in
    // both.
    library.bind<SurveyPop>(SurveyPop::CLASS_NAME);
    library.bind<ReviewPop>(ReviewPop::CLASS_NAME);
    library.bind<ReviewEndPop>(ReviewEndPop::CLASS_NAME);
}

} // namespace tovemarsh
