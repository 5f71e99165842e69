/*
 * Styles three answer buttons and turns a click into an answer the owner can read. The constructor
 * fills answers_ in ANSWERS order, Open restyles the labels before the base opens, and play_loop,
 * run each frame, sets selNum and BIT_ANSWER.
 */
#include "Pop/SurveyPop.hpp"

#include "button/ButtonBase.hpp"
#include "runtime/text.hpp"

namespace tovemarsh {

namespace {

// Null if the button, its container frame or the "_text" field is missing; Open then skips that
// label.
std::shared_ptr<rt::TextField> labelOf(const ButtonBase* button) {
    auto inner = button ? std::dynamic_pointer_cast<rt::DisplayObjectContainer>(button->frame) : nullptr;
    return inner ? std::dynamic_pointer_cast<rt::TextField>(inner->getChildByName("_text")) : nullptr;
}

} // namespace

SurveyPop::SurveyPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol)
    : BasePop(library, std::move(symbol)) {
    findFrame();
    for (std::size_t i = 0; i < ANSWERS.size(); ++i)
        answers_[i] = addButton(ANSWERS[i].instance);
}

void SurveyPop::Open() {
    // The three labels share the first one's format; only the colour differs.
    std::optional<rt::TextFormat> format;
    for (std::size_t i = 0; i < ANSWERS.size(); ++i) {
        auto field = labelOf(answers_[i].get());
        if (!field) continue;
        if (!format) format = field->defaultTextFormat;
        format->color = ANSWERS[i].color;
        field->defaultTextFormat = *format;
        field->setTextFormat(*format);
        field->setText(ANSWERS[i].text);
    }
    BasePop::Open();
}

void SurveyPop::play_loop() {
    BasePop::play_loop();
    for (std::size_t i = 0; i < answers_.size(); ++i) {
        ButtonBase* button = answers_[i].get();
        if (!button) continue;
        button->play_loop();
        if (button->onButtonFlag & ButtonBase::BIT_CLICK) {
            // Zero-based, so "_sel2" gives 1; if two buttons click in one frame, the later index
            // wins.
            selNum = static_cast<int>(i);
            onButtonFlag |= BIT_ANSWER;
        }
        // Cleared so one click is not counted again next frame; BIT_ANSWER stays until the owner
        // clears it.
        button->onButtonFlag = 0;
    }
}

} // namespace tovemarsh
