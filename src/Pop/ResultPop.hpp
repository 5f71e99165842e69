// The result card: closes a stage with its closing picture and line, and
// offers sharing, the friend page and the way on. Like the clear card it
// keeps a place of its own for the rectangle ad.
#pragma once

#include <memory>

#include "Pop/BasePop.hpp"
#include "Pop/CardParts.hpp"
#include "runtime/text.hpp"

namespace tovemarsh {

class ResultPop : public BasePop {
public:
    static constexpr const char* CLASS_NAME = "ResultPop";
    static constexpr int BIT_SHARE = 1;
    static constexpr int BIT_INFO = 2;
    static constexpr int BIT_END = 4;
    static constexpr int FRAME_WAIT = 1;
    static constexpr int FRAME_OPENED = 13;
    static constexpr int FRAME_HIDDEN = 25;

    ResultPop();
    ResultPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

    void Open() override;
    void play_loop() override;
    void Close() override;
    // The rectangle ad again, after a pop-up over the card closed it.
    void ShowRec();

    const std::shared_ptr<rt::TextField>& stageName() const { return stageName_; }
    const std::shared_ptr<rt::TextField>& scenarioText() const { return scenarioText_; }
    const CardPicture& picture() const { return picture_; }
    const std::shared_ptr<ButtonBase>& shareButton() const { return share_; }
    const std::shared_ptr<ButtonBase>& infoButton() const { return info_; }
    const std::shared_ptr<ButtonBase>& endButton() const { return end_; }
    const rt::DisplayObjectPtr& rect() const { return rect_; }

private:
    void build();

    std::shared_ptr<rt::TextField> stageName_;
    std::shared_ptr<rt::TextField> scenarioText_;
    CardPicture picture_;
    std::shared_ptr<ButtonBase> share_;
    std::shared_ptr<ButtonBase> info_;
    std::shared_ptr<ButtonBase> end_;
    rt::DisplayObjectPtr rect_;
};

} // namespace tovemarsh
