/*
 * Raises BIT_CLOSE from either of two sources: the background's tap handler, run by the click
 * manager, and the close button, which play_loop polls each step.
 */
#include "Pop/ReviewEndPop.hpp"

#include "Main.hpp"
#include "button/ButtonBase.hpp"
#include "system/MyClickManager.hpp"

namespace tovemarsh {

ReviewEndPop::ReviewEndPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : BasePop(library, std::move(symbol)) {
    findFrame();
    if (auto bg = addClip("_bg"); bg && main && main->myClickManager)
        main->myClickManager->addEventListener(bg,
                                               [this, alive = std::weak_ptr<bool>(alive_)](rt::MouseEvent&) {
                                                   // The handler may outlast the pop-up; lock() fails
                                                   // once alive_ is destroyed with it.
                                                   if (alive.lock()) onButtonFlag |= BIT_CLOSE;
                                               });
    closeButton_ = addButton("_closeButton");
}

ReviewEndPop::~ReviewEndPop() {
    *alive_ = false;
}

void ReviewEndPop::Open() {
    BasePop::Open();
}

void ReviewEndPop::play_loop() {
    BasePop::play_loop();
    if (!closeButton_) return;
    closeButton_->play_loop();
    if (closeButton_->onButtonFlag & ButtonBase::BIT_CLICK) onButtonFlag |= BIT_CLOSE;
    // The click has been passed on; left set, it could raise BIT_CLOSE again next step.
    closeButton_->onButtonFlag = 0;
}

} // namespace tovemarsh
