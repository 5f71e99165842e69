/*
 * Draws the message from plain display objects and keeps them as the last child of the application
 * object. The first show() builds the objects, and later calls refill the same ones. The tap
 * subscription and the stored handler belong to one message and are dropped at the next show(),
 * while the frame subscription carries on across messages and puts the container back on top.
 */
#include "system/DbErrorOverlay.hpp"

#include <utility>

#include "Main.hpp"

namespace tovemarsh {

namespace {

constexpr std::uint32_t kPanelColor = 0xFAFAD2;
constexpr std::uint32_t kButtonColor = 0x66CCFF;
constexpr double kMessageX = 50;
constexpr double kMessageY = 50;
constexpr double kMessageWidth = 540;
constexpr double kButtonX = 100;
constexpr double kPadding = 20;
// The system's Japanese gothic face.
constexpr const char* kGothic = "_sans";

std::string sized(const std::string& html) {
    return "<font size='24'>" + html + "</font>";
}

std::shared_ptr<rt::TextField> makeField() {
    auto field = std::make_shared<rt::TextField>();
    field->defaultTextFormat.font = kGothic;
    field->defaultTextFormat.color = 0x000000;
    field->mouseEnabled = false;
    return field;
}

} // namespace

DbErrorOverlay::DbErrorOverlay(Main& main)
    : main_(main) {}

// Both subscriptions hold lambdas that capture this object, so they are dropped first. The parent
// shares ownership of the container, which would stay on the display if it were not removed here.
DbErrorOverlay::~DbErrorOverlay() {
    frame_.reset();
    tap_.reset();
    if (container_ && container_->parent()) container_->parent()->removeChild(container_);
}

void DbErrorOverlay::build() {
    container_ = std::make_shared<rt::Sprite>();
    container_->name = "dbErrorPop";
    panel_ = std::make_shared<rt::Shape>();
    message_ = makeField();
    message_->multiline = true;
    message_->wordWrap = true;
    button_ = std::make_shared<rt::Sprite>();
    buttonBack_ = std::make_shared<rt::Shape>();
    buttonLabel_ = makeField();
    button_->addChild(buttonBack_);
    button_->addChild(buttonLabel_);
    button_->mouseChildren = false;
    container_->addChild(panel_);
    container_->addChild(message_);
    container_->addChild(button_);
}

void DbErrorOverlay::show(const std::string& messageHtml, const std::string& buttonHtml,
                          std::function<void()> onTap) {
    if (!container_) build();
    // A handler of an earlier message goes.
    tap_.reset();
    errLastFunc_ = nullptr;

    // The width has to stand before the text is set, because the field wraps to it and
    // textHeight() depends on the wrapping. The height of 100 is provisional: a text 60 high ends
    // in a field of 80, which puts the button at y 130.
    message_->setFieldSize(kMessageWidth, 100);
    message_->setHtmlText(sized(messageHtml));
    message_->x = kMessageX;
    message_->y = kMessageY;
    message_->setFieldSize(kMessageWidth, message_->textHeight() + kPadding);

    double w = main_.displayWidth;
    double h = main_.displayHeight;
    panel_->graphics.clear();
    panel_->graphics.beginFill(kPanelColor, 1);
    panel_->graphics.drawRect(0, 0, w, h);
    panel_->graphics.endFill();
    // Centres the display-sized panel on the stage. A display 100 wider than the stage gives x
    // -50, and the message and button offsets count from that corner.
    container_->x = (Main::stageWidth - w) / 2;
    container_->y = (Main::stageHeight - h) / 2;

    if (!buttonHtml.empty()) {
        buttonLabel_->setHtmlText(sized(buttonHtml));
        buttonLabel_->setFieldSize(buttonLabel_->textWidth() + kPadding,
                                   buttonLabel_->textHeight() + kPadding);
        buttonBack_->graphics.clear();
        buttonBack_->graphics.beginFill(kButtonColor, 1);
        buttonBack_->graphics.drawRect(0, 0, buttonLabel_->fieldWidth(), buttonLabel_->fieldHeight());
        buttonBack_->graphics.endFill();
        button_->x = kButtonX;
        button_->y = kMessageY + message_->fieldHeight();
        button_->visible = true;
        errLastFunc_ = std::move(onTap);
        tap_ = button_->on(rt::EventType::Click, [this](rt::Event&) {
            // The handler is copied before the call, so it stays alive while it runs even if it
            // calls show(), which clears errLastFunc_.
            if (auto handler = errLastFunc_) handler();
        });
    } else {
        button_->visible = false;
    }

    keepOnTop();
    if (!frame_.active()) {
        frame_ = main_.on(rt::EventType::EnterFrame, [this](rt::Event&) {
            // While chudanFlg is 1 the child order is left as it is.
            if (main_.chudanFlg != 1) keepOnTop();
        });
    }
}

void DbErrorOverlay::keepOnTop() {
    if (container_->parent() == &main_) {
        main_.setChildIndex(container_, main_.numChildren() - 1);
    } else {
        main_.addChild(container_);
    }
}

} // namespace tovemarsh
