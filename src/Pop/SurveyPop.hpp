// The satisfaction survey of the stage map: three answers and nothing else,
// so that it closes only by an answer. The map reads the answer and goes on
// to the review request or to the thanks card.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "Pop/BasePop.hpp"

namespace tovemarsh {

class SurveyPop : public BasePop {
public:
    static constexpr const char* CLASS_NAME = "SurveyPop";
    static constexpr const char* SYMBOL = "SurveyPop";
    static constexpr int BIT_ANSWER = 1; // an answer was given
    static constexpr int NO_ANSWER = -1;

    // The answers in order: colour of the label, and its text.
    struct Answer {
        const char* instance;
        std::uint32_t color;
        const char* text;
    };
    static constexpr std::array<Answer, 3> ANSWERS{{
        {"_sel1", 0xFCD25E, "おもしろい"},
        {"_sel2", 0x9BCA7E, "わからない"},
        {"_sel3", 0x3EBFF0, "つまらない"},
    }};

    SurveyPop(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);

    void Open() override;
    void play_loop() override;
    int GetSelNum() const { return selNum; }

    int selNum = NO_ANSWER;

    ButtonBase* answer(std::size_t index) const { return answers_.at(index).get(); }

private:
    std::array<std::shared_ptr<ButtonBase>, ANSWERS.size()> answers_{};
};

} // namespace tovemarsh
