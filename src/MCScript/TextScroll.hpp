// The scrolling text view of the conversation log: a text field in a masked
// container on the drag scroller, with a scroll bar. The newest entries are
// brought into view each time the text is filled in.
#pragma once

#include <memory>

#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"
#include "runtime/text.hpp"

namespace tovemarsh {

class MyScroll;
class ScenarioData;

class TextScroll : public rt::MovieClip {
public:
    static constexpr const char* SYMBOL = "TextScroll";

    // Parts that the symbol lacks are made plain, in the log sheet's layout.
    TextScroll(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);
    ~TextScroll() override;

    void InitScroll();
    // Fills in the log text of `log` (the application's scenario reader
    // when null) and shows its end.
    void AddText(const ScenarioData* log = nullptr);
    void play_loop();

    const std::shared_ptr<rt::MovieClip>& container() const { return container_; }
    const std::shared_ptr<rt::TextField>& logText() const { return logText_; }
    const rt::DisplayObjectPtr& scrollMask() const { return scrollMask_; }
    const rt::DisplayObjectPtr& scrollPos() const { return scrollPos_; }
    MyScroll* scroller() const { return scroll_.get(); }
    double startY() const { return startY_; }

private:
    void findOrMakeParts();

    std::shared_ptr<rt::MovieClip> container_;
    std::shared_ptr<rt::TextField> logText_;
    rt::DisplayObjectPtr scrollMask_;
    rt::DisplayObjectPtr scrollBar_;
    rt::DisplayObjectPtr scrollPos_;
    std::unique_ptr<MyScroll> scroll_;
    double startY_ = 0;
};

} // namespace tovemarsh
