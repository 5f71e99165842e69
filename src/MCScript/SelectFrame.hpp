// A panel of the quest select: the stage's number and title and its entries
// QUESTION.01 to QUESTION.03, EPILOGUE and AFTER, each locked and darkened
// until the part before it is cleared and checked once it is done. Its
// timeline slides it in and out when the player moves to another stage.
#pragma once

#include <array>
#include <memory>

#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"
#include "runtime/text.hpp"

namespace tovemarsh {

class ButtonBase;

class SelectFrame : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "SelectFrame";
    static constexpr int ENTRIES = 5;
    // Bits for the owner: the clicks of quest1 to quest5.
    static constexpr std::array<int, ENTRIES> ENTRY_BITS{2, 4, 8, 16, 32};
    // A darkened entry keeps a fifth of its colour.
    static constexpr double DARK_MULTIPLIER = 0.2;

    SelectFrame(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

    void play_loop();
    // Fills the panel for the progress model's current stage.
    void SetFrameData();
    void MeidoChange(rt::DisplayObject* obj, bool flag);

    // The entries quest1 to quest5; an entry the art lacks is null.
    const std::array<std::shared_ptr<ButtonBase>, ENTRIES>& entries() const { return entries_; }

    int onButtonFlag = 0;
    int stageNum = -1;
    int questNum = -1;

private:
    void setEntry(ButtonBase* entry, const std::string& label, bool checked);
    void packEntries();

    std::array<std::shared_ptr<ButtonBase>, ENTRIES> entries_{};
    std::shared_ptr<rt::DisplayObject> afterText_;
    std::shared_ptr<rt::TextField> stageName_;
    // The entries' places as the art sets them, top to bottom.
    std::array<double, ENTRIES> slotY_{};
    double afterTextDy_ = 0;
};

} // namespace tovemarsh
