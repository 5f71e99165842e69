/*
 * Turns clicks and taps into bits for the owner: the close button and the background share
 * BIT_CLOSE, the add button and the add area share BIT_ADD. The bits gather in onButtonFlag until
 * play_loop's caller acts on them. Setting BIT_ADD opens no page by itself; that takes a call to
 * OpenLine.
 */
#include "Pop/LinePop.hpp"

#include "Main.hpp"
#include "Pop/CardParts.hpp"
#include "button/ButtonBase.hpp"
#include "system/AdManager.hpp"
#include "system/MyClickManager.hpp"
#include "system/Utils/SysUtil.hpp"

namespace tovemarsh {

LinePop::LinePop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : BasePop(library, std::move(symbol)) {
    findFrame();
    // This class's getter addButton() hides the inherited method of that name, so the base has to
    // be named.
    close_ = BasePop::addButton("_closeButton");
    add_ = BasePop::addButton("_addButton");
    bg_ = addClip("_bg");
    addArea_ = addClip("_addArea");
    const auto tapSets = [this](const rt::DisplayObjectPtr& target, int bit) {
        if (!target || !main || !main->myClickManager) return;
        main->myClickManager->addEventListener(
            target, [this, bit, alive = std::weak_ptr<bool>(alive_)](rt::MouseEvent&) {
                if (alive.lock()) onButtonFlag |= bit;
            });
    };
    tapSets(bg_, BIT_CLOSE);
    tapSets(addArea_, BIT_ADD);
    addFrameScript(FRAME_OPENED, [this] { stop(); });
    addFrameScript(FRAME_HIDDEN, [this] {
        stop();
        visible = false;
    });
}

LinePop::~LinePop() {
    *alive_ = false;
}

void LinePop::Open() {
    // Nothing in this class shows the rectangle ad again after closing.
    if (main && main->adManager) main->adManager->closeRectan();
    BasePop::Open();
}

void LinePop::OpenLine() {
    SysUtil::openLineFriend();
}

void LinePop::Closed() {
    isClosed = true;
    BasePop::Closed();
}

void LinePop::play_loop() {
    BasePop::play_loop();
    if (cardClicked(close_.get())) onButtonFlag |= BIT_CLOSE;
    if (cardClicked(add_.get())) onButtonFlag |= BIT_ADD;
}

} // namespace tovemarsh
