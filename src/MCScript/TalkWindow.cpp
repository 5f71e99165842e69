/*
 * Types out one speech at a time and reports through flags when it is finished. SetTexts loads the
 * speaker and the speech, starts the writer and the typing sound, and lowers nextFlag. Each
 * play_loop then advances the writer and copies its state to nextFlag and the next marker,
 * stopping the sound once at the end. Taps are collected in onButtonFlag, which this class sets
 * but doesn't clear, so the reader has to reset it.
 */
#include "MCScript/TalkWindow.hpp"

#include "Main.hpp"
#include "SoundDG.hpp"
#include "common/TextWrite.hpp"
#include "quillkit/utility/Str.hpp"
#include "system/MyClickManager.hpp"

namespace tovemarsh {

namespace {

// Where the art places the window's parts, in the window's coordinates (its
// origin is the design area's top-left corner).
constexpr rt::Rect kSpeechBox{46, 868, 556, 124};
// Encloses both the speech box and the next marker, so a tap on either lands in it.
constexpr rt::Rect kTapBox{16, 802, 608, 206};
constexpr rt::Rect kNameBox{36, 800, 170, 44};
constexpr rt::Rect kNextBox{578, 968, 22, 15};
constexpr std::uint32_t kInk = 0x211d33;
constexpr std::uint32_t kNameInk = 0xfff6dc;

// A null parent gives null, the same result as a missing child.
template <class T>
std::shared_ptr<T> childOf(const std::shared_ptr<rt::MovieClip>& parent, const char* name) {
    return parent ? parent->child<T>(name) : nullptr;
}

std::shared_ptr<rt::TextField> makeField(const rt::Rect& box, double size, std::uint32_t colour) {
    auto field = std::make_shared<rt::TextField>();
    field->x = box.x;
    field->y = box.y;
    field->setFieldSize(box.width, box.height);
    field->defaultTextFormat.size = size;
    field->defaultTextFormat.color = colour;
    return field;
}

std::shared_ptr<rt::Sprite> makeBox(const rt::Rect& box, std::uint32_t colour, double alpha) {
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->graphics.beginFill(colour, alpha);
    sprite->graphics.drawRect(box.x, box.y, box.width, box.height);
    sprite->graphics.endFill();
    return sprite;
}

} // namespace

TalkWindow::TalkWindow(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : rt::MovieClip(library, std::move(symbol)) {
    // Has to come first: the lines below and the other methods use the parts without null checks.
    findOrMakeParts();
    talkText_->mouseEnabled = false;
    // Keeps the plate's own format before any name is fitted, so that SetTexts can start each
    // speaker from it and a shrunken size doesn't carry over.
    nameFormat_ = nameText_->defaultTextFormat;
    nameText_->setText("");
    textWrite_ = std::make_unique<TextWrite>(talkText_);
    textWrite_->setOwariMachi(END_WAIT_SECONDS);
    textWrite_->clearText();
    textWrite_->setFontSize(speechSize_);
    touchUI_->visible = false;
    if (Main* main = Main::getInstance(); main && main->myClickManager)
        main->myClickManager->addEventListener(hitBox_, [this](rt::MouseEvent&) { onButtonFlag |= BIT_TAP; });
}

TalkWindow::~TalkWindow() {
    if (textWrite_) textWrite_->_remove();
}

void TalkWindow::findOrMakeParts() {
    talkFrame_ = child<rt::MovieClip>("_talkFrame");
    if (!talkFrame_) {
        talkFrame_ = std::make_shared<rt::MovieClip>();
        talkFrame_->name = "_talkFrame";
        addChild(talkFrame_);
    }
    talkText_ = childOf<rt::TextField>(talkFrame_, "_talkText");
    if (!talkText_) {
        talkText_ = makeField(kSpeechBox, sizeDefault, kInk);
        talkText_->multiline = true;
        talkText_->name = "_talkText";
        talkFrame_->addChild(talkText_);
    }
    touchUI_ = talkFrame_->getChildByName("_touchUI");
    if (!touchUI_) {
        touchUI_ = makeBox(kNextBox, 0xa8463f, 1);
        touchUI_->name = "_touchUI";
        talkFrame_->addChild(touchUI_);
    }
    hitBox_ = talkFrame_->getChildByName("_hitBox");
    if (!hitBox_) {
        // Filled with zero alpha: the box has an area for taps but doesn't show. It is added after
        // the text and the marker, so it lies above them.
        hitBox_ = makeBox(kTapBox, 0xffffff, 0);
        hitBox_->name = "_hitBox";
        talkFrame_->addChild(hitBox_);
    }
    nameFrame_ = child<rt::MovieClip>("_nameFrame");
    if (!nameFrame_) {
        nameFrame_ = std::make_shared<rt::MovieClip>();
        nameFrame_->name = "_nameFrame";
        addChild(nameFrame_);
    }
    nameText_ = childOf<rt::TextField>(nameFrame_, "_nameText");
    if (!nameText_) {
        nameText_ = makeField(kNameBox, sizeNameDef, kNameInk);
        nameText_->defaultTextFormat.align = rt::TextFormat::Align::Center;
        nameText_->name = "_nameText";
        nameFrame_->addChild(nameText_);
    }
}

// Replaces whatever is being typed. An empty speaker hides the name plate, and the speech is typed
// all the same.
void TalkWindow::SetTexts(const std::string& speaker, const std::string& talk) {
    nameFrame_->visible = !speaker.empty();
    textWrite_->clearText();
    textWrite_->addText(talk);
    textWrite_->writeStart();
    rt::TextFormat format = nameFormat_;
    // A name of length 6 starts at size 33, one of length 7 at 29.
    const bool longName = quillkit::Str::length(speaker) > static_cast<std::size_t>(NAME_MAX_CHARS);
    format.size = longName ? sizeNameSmall : sizeNameDef;
    nameText_->defaultTextFormat = format;
    nameText_->setText(speaker);
    // A name still too wide for its plate is set a little smaller, until it fits.
    for (int size = format.size.value_or(sizeNameDef);
         nameText_->textWidth() > nameText_->fieldWidth() - 6 && size > sizeNameFloor;) {
        format.size = --size;
        nameText_->defaultTextFormat = format;
        nameText_->setText(speaker);
    }
    nextFlag = false;
    touchUI_->visible = false;
    // Marks the typing sound as running; play_loop clears it when it stops the sound.
    stopFlag = true;
    ++textsShown_;
    SoundDG::playSE(SE_TYPING);
}

void TalkWindow::play_loop() {
    textWrite_->writeLoop();
    // The writer is the one source of this state, so a value set from outside lasts until the next
    // frame.
    nextFlag = !textWrite_->isStart();
    touchUI_->visible = nextFlag;
    if (nextFlag && stopFlag) {
        SoundDG::stopSE(SE_TYPING);
        stopFlag = false;
    }
}

// Completes the text in the writer alone; nextFlag, the marker and the typing sound follow at the
// next play_loop.
void TalkWindow::FastTextMove() {
    textWrite_->textAllWrite();
}

// Remembers the size and hands it to the writer at once. With a default of 27 and a step of 5,
// small is 22 and big is 32.
void TalkWindow::setSpeechSize(int size) {
    speechSize_ = size;
    textWrite_->setFontSize(size);
}

void TalkWindow::SetSizeDefault() {
    setSpeechSize(sizeDefault);
}

void TalkWindow::SetSizeSmall() {
    setSpeechSize(sizeDefault - SIZE_STEP);
}

void TalkWindow::SetSizeBig() {
    setSpeechSize(sizeDefault + SIZE_STEP);
}

// Empties the speech but leaves the name, the flags and the typing sound as they are.
void TalkWindow::ClearText() {
    textWrite_->clearText();
}

} // namespace tovemarsh
