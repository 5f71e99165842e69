/*
 * Gathers a background tap and a button click into one bit, BIT_CLOSE, for the owner to act on;
 * neither closes the pop-up here.
 */
#include "Pop/NoAdPop.hpp"

#include "Main.hpp"
#include "button/ButtonBase.hpp"
#include "system/MyClickManager.hpp"

namespace tovemarsh {

NoAdPop::NoAdPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : BasePop(library, std::move(symbol)) {
    findFrame();
    closeButton_ = addButton("_closeButton");
    if (auto bg = addClip("_bg"); bg && main && main->myClickManager)
        main->myClickManager->addEventListener(bg,
                                               [this, alive = std::weak_ptr<bool>(alive_)](rt::MouseEvent&) {
                                                   // alive_ goes with the pop-up, so a handler run
                                                   // later gets null from lock() and leaves the object
                                                   // alone.
                                                   if (alive.lock()) onButtonFlag |= BIT_CLOSE;
                                               });
}

NoAdPop::~NoAdPop() {
    *alive_ = false;
}

void NoAdPop::play_loop() {
    BasePop::play_loop();
    if (!closeButton_) return;
    closeButton_->play_loop();
    if (closeButton_->onButtonFlag & ButtonBase::BIT_CLICK) onButtonFlag |= BIT_CLOSE;
    // Cleared each step, so one click is not reported again.
    closeButton_->onButtonFlag = 0;
}

} // namespace tovemarsh
