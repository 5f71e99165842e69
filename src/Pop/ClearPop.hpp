// The clear card: the picture and the explanation of the thing that solved
// the question, and the way on: to the next question (or into the end part
// after the last one), or back to the stage map. It keeps a place of its own
// for the rectangle ad that never covers a text or a button.
#pragma once

#include <memory>

#include "Pop/BasePop.hpp"
#include "Pop/CardParts.hpp"
#include "runtime/text.hpp"

namespace tovemarsh {

class ClearPop : public BasePop {
public:
    static constexpr const char* CLASS_NAME = "ClearPop";
    // Bits for the owner.
    static constexpr int BIT_SELECT = 1;
    static constexpr int BIT_NEXT = 2;
    static constexpr int FRAME_OPENED = 25;
    static constexpr int FRAME_HIDDEN = 49;

    ClearPop();
    ClearPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

    void Open() override;
    void play_loop() override;
    void Close() override;

    int stageNum = 0;
    int questNum = 0;

    const std::shared_ptr<rt::TextField>& nameText() const { return nameText_; }
    const std::shared_ptr<rt::TextField>& resultText() const { return resultText_; }
    const CardPicture& picture() const { return picture_; }
    const std::shared_ptr<ButtonBase>& nextButton() const { return next_; }
    const std::shared_ptr<ButtonBase>& nextButton2() const { return next2_; }
    const std::shared_ptr<ButtonBase>& nextButton3() const { return next3_; }
    const std::shared_ptr<ButtonBase>& selectButton() const { return select_; }
    const rt::DisplayObjectPtr& rectan() const { return rectan_; }

private:
    // Puts the rectangle ad on its placeholder once the card stands open.
    void placeRectangle();
    void build();

    std::shared_ptr<rt::TextField> nameText_;
    std::shared_ptr<rt::TextField> resultText_;
    CardPicture picture_;
    std::shared_ptr<ButtonBase> next_;
    std::shared_ptr<ButtonBase> next2_;
    std::shared_ptr<ButtonBase> next3_;
    std::shared_ptr<ButtonBase> select_;
    rt::DisplayObjectPtr rectan_;
};

} // namespace tovemarsh
