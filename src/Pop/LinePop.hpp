// The friend-page pop-up, from the result card's info button: it invites
// the player to the maker's account on a messaging service, and its add
// button (or the picture of the account beside it) opens the friend page.
#pragma once

#include <memory>

#include "Pop/BasePop.hpp"

namespace tovemarsh {

class LinePop : public BasePop {
public:
    static constexpr const char* CLASS_NAME = "LinePop";
    // Bits for the owner.
    static constexpr int BIT_CLOSE = 1; // close button or background tap
    static constexpr int BIT_ADD = 2;   // add button or the add area
    static constexpr int FRAME_OPENED = 13;
    static constexpr int FRAME_HIDDEN = 26;

    LinePop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);
    ~LinePop() override;

    void Open() override;
    void play_loop() override;
    // The friend page in the browser.
    void OpenLine();

    // Raised when the pop-up has gone; the owner clears it.
    bool isClosed = false;

    const std::shared_ptr<ButtonBase>& closeButton() const { return close_; }
    const std::shared_ptr<ButtonBase>& addButton() const { return add_; }
    const rt::DisplayObjectPtr& background() const { return bg_; }
    const rt::DisplayObjectPtr& addArea() const { return addArea_; }

protected:
    void Closed() override;

private:
    std::shared_ptr<ButtonBase> close_;
    std::shared_ptr<ButtonBase> add_;
    rt::DisplayObjectPtr bg_;
    rt::DisplayObjectPtr addArea_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tovemarsh
