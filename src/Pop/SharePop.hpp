// The share pop-up, from the result card and the ending card: a preview of
// the share text with the stage's result picture, and the button that hands
// both to the system share sheet. Its buttons and background answer even
// while it comes up or goes away, so a player is never kept waiting on it.
#pragma once

#include <memory>
#include <string>

#include "Pop/BasePop.hpp"
#include "runtime/display.hpp"
#include "runtime/text.hpp"

namespace tovemarsh {

class SharePop : public BasePop {
public:
    static constexpr const char* CLASS_NAME = "SharePop";
    // Bits for the owner.
    static constexpr int BIT_CLOSE = 1; // close button or background tap
    static constexpr int BIT_SHARE = 2; // the share sheet with text and picture
    static constexpr int FRAME_OPENED = 13;
    static constexpr int FRAME_HIDDEN = 26;
    static constexpr const char* SHARE_LEAD = "ステージ型なぞ解きストーリー";
    static constexpr const char* LINK_LEAD = "アプリ→";

    SharePop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);
    ~SharePop() override;

    void Open() override;
    void play_loop() override;

    const std::string& GetString() const { return shareStr; }
    const std::shared_ptr<rt::BitmapData>& GetImage() const { return bmp; }

    int stNum = 0;
    std::string shareStr;
    std::shared_ptr<rt::BitmapData> bmp;
    // Raised when the pop-up has gone; the owner clears it.
    bool isClosed = false;

    const std::shared_ptr<rt::TextField>& shareText() const { return shareText_; }
    const std::shared_ptr<rt::MovieClip>& shareImage() const { return shareImage_; }
    const std::shared_ptr<ButtonBase>& closeButton() const { return close_; }
    const std::shared_ptr<ButtonBase>& linkButton() const { return link_; }
    const rt::DisplayObjectPtr& background() const { return bg_; }

protected:
    void Closed() override;

private:
    void makeShareData();

    std::shared_ptr<rt::TextField> shareText_;
    std::shared_ptr<rt::MovieClip> shareImage_;
    std::shared_ptr<ButtonBase> close_;
    std::shared_ptr<ButtonBase> link_;
    rt::DisplayObjectPtr bg_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace tovemarsh
