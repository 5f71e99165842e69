// Every card text of the game's own scenario table fits the box the card's
// art gives it: the title card's stage line for each stage, the clear card's
// speaker and explanation for each result, and the after and result cards'
// lines, laid out as the card lays them out. A line that runs past a box's
// foot or side is cut off on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

#include "Pop/AfterPop.hpp"
#include "Pop/CardParts.hpp"
#include "Pop/ClearPop.hpp"
#include "Pop/OpeningPop.hpp"
#include "Pop/ResultPop.hpp"
#include "card_fixture.hpp"

namespace {

using namespace tovemarsh;
using cardtest::CardTest;
namespace fs = std::filesystem;

constexpr int kCellsPerStage = 4;
constexpr int kTagCell = 1;

// The tags of one stage's rows in the table.
std::vector<std::vector<std::string>> tagsByStage(const fs::path& file) {
    std::ifstream in(file);
    std::vector<std::vector<std::string>> stages(Pro::STAGE_MAX);
    std::string line;
    std::getline(in, line); // the titles
    while (std::getline(in, line)) {
        std::stringstream cells(line);
        std::string cell;
        for (int n = 0; std::getline(cells, cell, '\t'); ++n) {
            const auto stage = static_cast<std::size_t>(n / kCellsPerStage);
            if (n % kCellsPerStage == kTagCell && cell != "+" && stage < stages.size())
                stages[stage].push_back(cell);
        }
    }
    return stages;
}

// "question_2_result_3" gives {2, 3}; "question_1_result" {1, 1}.
std::optional<std::pair<int, int>> resultOf(const std::string& tag) {
    static const std::regex pattern("question_([0-9]+)_result(?:_([0-9]+))?");
    std::smatch m;
    if (!std::regex_match(tag, m, pattern)) return std::nullopt;
    return {{std::stoi(m[1]), m[2].matched ? std::stoi(m[2]) : 1}};
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& l : lines)
        out += (out.empty() ? "" : " / ") + l;
    return out;
}

// The smallest size the field's text is set at, read from its markup.
double smallestSize(const rt::TextField& field) {
    const std::string markup = field.htmlText();
    const std::string key = "SIZE=\"";
    double smallest = 1e9;
    for (auto at = markup.find(key); at != std::string::npos; at = markup.find(key, at + 1))
        smallest = std::min(smallest, std::stod(markup.substr(at + key.size())));
    return smallest;
}

// The laid-out text inside the field's box, within the field's inner margin,
// at no less than the smallest size a card sets.
void expectFits(const rt::TextField& field, const std::string& where) {
    const std::string said = where + " " + field.name + ": " + std::to_string(field.numLines()) +
                             " lines, \"" + joined(field.lineTexts()) + "\"";
    EXPECT_LE(field.textHeight() + 2 * CARD_FIELD_GUTTER, field.fieldHeight()) << said;
    EXPECT_LE(field.textWidth() + 2 * CARD_FIELD_GUTTER, field.fieldWidth()) << said;
    EXPECT_GE(smallestSize(field), CARD_TEXT_MIN_SIZE) << said;
}

TEST_F(CardTest, EveryTextOfTheGamesTableFitsItsBox) {
    ASSERT_TRUE(useBuiltTable()) << "the text tables are not built";
    const auto tags = tagsByStage(install / "textfile" / "scenarioData.txt");
    launch();
    auto opening = card<OpeningPop>();
    auto clear = card<ClearPop>();
    auto after = card<AfterPop>();
    auto result = card<ResultPop>();
    int results = 0;
    for (int stage = 1; stage <= Pro::STAGE_MAX; ++stage) {
        const std::string at_ = "stage " + std::to_string(stage);
        const auto& own = tags[static_cast<std::size_t>(stage - 1)];
        const auto has = [&](const char* tag) { return std::find(own.begin(), own.end(), tag) != own.end(); };
        at(stage, 1);
        opening->Open();
        expectFits(*opening->title(), at_);
        for (const std::string& tag : own) {
            const auto which = resultOf(tag);
            if (!which) continue;
            ++results;
            at(stage, which->first, which->second);
            clear->Open();
            ASSERT_FALSE(clear->resultText()->text().empty()) << at_ << " " << tag;
            expectFits(*clear->nameText(), at_ + " " + tag);
            expectFits(*clear->resultText(), at_ + " " + tag);
        }
        at(stage, Pro::QUEST_END);
        if (has("after_text") || has("after_lead")) {
            after->Open();
            for (const auto* field : {&after->stageText(), &after->afterText(), &after->afterLead()})
                expectFits(**field, at_);
        }
        result->Open();
        expectFits(*result->stageName(), at_);
        if (has("robo")) {
            ASSERT_FALSE(result->scenarioText()->text().empty()) << at_;
            expectFits(*result->scenarioText(), at_);
        }
    }
    EXPECT_GE(results, 2) << "the table has stage 1's result and stage 2's at the least";
}

// A text that fits keeps its size even after a long one was made smaller; a
// text too long for any size stops at the smallest readable one.
TEST(CardTextFit, SmallerOnlyWhereNeededAndNeverBelowTheLimit) {
    rt::TextField field;
    field.setFieldSize(300, 48);
    field.defaultTextFormat.size = 26;
    struct Case {
        const char* text;
        double size;
        bool fits;
    };
    for (const Case& c :
         {Case{"あいうえお", 26, true}, Case{"あいうえおかきくけこさし", 0, true},
          Case{"あいうえおかきくけこさしすせそたちつてとなにぬねのはひふへほ", CARD_TEXT_MIN_SIZE, false},
          Case{"かきくけこ", 26, true}}) {
        SCOPED_TRACE(c.text);
        setCardText(field, c.text);
        EXPECT_EQ(cardTextFits(field), c.fits);
        if (c.size > 0)
            EXPECT_EQ(smallestSize(field), c.size);
        else
            EXPECT_LT(smallestSize(field), 26);
        EXPECT_GE(smallestSize(field), CARD_TEXT_MIN_SIZE);
    }
}

} // namespace
