/*
 * Shows the conversation log by moving a container that holds one tall text field behind a fixed
 * mask. The constructor finds or makes the parts, InitScroll attaches a fresh scroller to them,
 * and AddText then fills in the text and scrolls to its end. After that, play_loop passes each
 * frame to the scroller. InitScroll empties the text, so AddText has to come after it.
 */
#include "MCScript/TextScroll.hpp"

#include "Main.hpp"
#include "MasterData/ScenarioData.hpp"
#include "system/MyScroll.hpp"

namespace tovemarsh {

namespace {

// The log sheet's layout, where the art has it, in the view's coordinates.
constexpr rt::Rect kView{72, 196, 470, 744};
constexpr rt::Rect kTrack{566, 196, 10, 744};
// Centred on the track, both at x = 571, and level with its top.
constexpr rt::Rect kKnob{562, 196, 18, 72};
constexpr double kLogSize = 24;
constexpr double kLogLeading = 6;
constexpr std::uint32_t kInk = 0x211d33;

std::shared_ptr<rt::Sprite> makeBox(const rt::Rect& box, std::uint32_t colour, double alpha,
                                    const char* name) {
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->graphics.beginFill(colour, alpha);
    sprite->graphics.drawRoundRect(box.x, box.y, box.width, box.height, std::min(box.width, box.height));
    sprite->graphics.endFill();
    sprite->name = name;
    return sprite;
}

} // namespace

TextScroll::TextScroll(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : rt::MovieClip(library, std::move(symbol)) {
    findOrMakeParts();
    logText_->autoSize = rt::TextField::AutoSize::Left;
    logText_->multiline = true;
    // Wrapping at a fixed width with automatic sizing makes the field grow downwards as the log
    // gets longer, which gives the container its scrolling height.
    logText_->wordWrap = true;
    // Noted before any scrolling moves the container; InitScroll goes back to this height.
    startY_ = container_->y;
}

TextScroll::~TextScroll() {
    if (scroll_) scroll_->_remove();
}

void TextScroll::findOrMakeParts() {
    container_ = child<rt::MovieClip>("_container");
    if (!container_) {
        container_ = std::make_shared<rt::MovieClip>();
        container_->name = "_container";
        // The container carries the view's offset, so a log field made here stays at 0, 0 and its
        // corner meets that of the view.
        container_->x = kView.x;
        container_->y = kView.y;
        addChild(container_);
    }
    logText_ = container_->child<rt::TextField>("_logText");
    if (!logText_) {
        logText_ = std::make_shared<rt::TextField>();
        logText_->name = "_logText";
        logText_->setFieldSize(kView.width, kLogSize * 2);
        logText_->defaultTextFormat.size = kLogSize;
        logText_->defaultTextFormat.leading = kLogLeading;
        logText_->defaultTextFormat.color = kInk;
        container_->addChild(logText_);
    }
    scrollMask_ = getChildByName("_scrollMask");
    if (!scrollMask_) scrollMask_ = addChild(makeBox(kView, 0xffffff, 1, "_scrollMask"));
    scrollBar_ = getChildByName("_scrollBar");
    if (!scrollBar_) scrollBar_ = addChild(makeBox(kTrack, 0xb98a4a, 0.35, "_scrollBar"));
    scrollPos_ = getChildByName("_scrollPos");
    if (!scrollPos_) scrollPos_ = addChild(makeBox(kKnob, 0xb98a4a, 1, "_scrollPos"));
}

void TextScroll::InitScroll() {
    // May be called again: the old scroller is detached before a new one takes the same container,
    // and the container returns to its start so that the last scroll position isn't inherited.
    if (scroll_) {
        scroll_->_remove();
        scroll_.reset();
    }
    container_->y = startY_;
    container_->setMask(scrollMask_);
    scroll_ = std::make_unique<MyScroll>(container_);
    scroll_->_start();
    container_->visible = true;
    scroll_->toUseDepthMeter(scrollPos_, scrollBar_);
    logText_->setText("");
}

void TextScroll::AddText(const ScenarioData* log) {
    if (!log) {
        Main* main = Main::getInstance();
        log = main ? main->scenarioData.get() : nullptr;
    }
    // With neither a given log nor an application reader, the field is emptied.
    logText_->setText(log ? log->GetLogText() : std::string());
    // Before InitScroll the text is still filled in, but there is no scroller to move it.
    if (!scroll_) return;
    // The new text has changed the height, so the scroller measures again before it is sent to the
    // end.
    scroll_->checkMySize();
    scroll_->OrderDepth(0);
}

void TextScroll::play_loop() {
    if (scroll_) scroll_->play_loop();
}

} // namespace tovemarsh
