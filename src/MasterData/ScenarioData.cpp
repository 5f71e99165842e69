/*
 * Answers queries by stage, row and tag on a grid that is parsed once, and separately gathers a
 * conversation log. Each table query first goes through LoadScenarioData, directly or by way of
 * grid(), so callers need not load anything themselves. GetQuestText finds its row by tag and then
 * reads that row's speech, while the question counts are worked out once, at load.
 */
#include "MasterData/ScenarioData.hpp"

#include <stdexcept>

namespace tovemarsh {

namespace {
constexpr const char* kTableName = "scenarioData";
constexpr const char* kQuestionTag = "question_";
constexpr const char* kQuestionMark = "Q.";
} // namespace

ScenarioData::ScenarioData()
    : ScenarioData(loadedTextOf(FILE_NAME)) {}

ScenarioData::ScenarioData(TableSource source)
    : source_(std::move(source)) {}

void ScenarioData::LoadScenarioData() {
    if (loaded_) return;
    // Set before the source is read, so a source that gave no text is not asked again: cell
    // queries then throw and tag searches give -1.
    loaded_ = true;
    grid_ = parseTable(source_ ? source_() : std::string());
    questCounts_.clear();
    if (grid_.empty()) return;

    // Rounds up, so a last stage with trailing header cells missing still counts: 10 header cells
    // give (10 + 3) / 4 = 3 stages.
    const std::size_t groups = (grid_.front().size() + COLUMNS_PER_STAGE - 1) / COLUMNS_PER_STAGE;
    for (std::size_t group = 0; group < groups; ++group) {
        const std::size_t tagColumn = group * COLUMNS_PER_STAGE + COL_TAG;
        int next = 1;
        for (const TableRow& row : grid_) {
            // Only the tag expected next advances the count: question_1, question_3, question_2 in
            // row order give 2, as question_3 is passed over while question_2 is awaited.
            if (tagColumn < row.size() && row[tagColumn] == kQuestionTag + std::to_string(next)) ++next;
        }
        questCounts_.push_back(next - 1);
    }
}

const TableGrid& ScenarioData::grid() {
    LoadScenarioData();
    return grid_;
}

const std::string& ScenarioData::cell(int stageNum, int num, int column) {
    // Stage 2's speech is column (2 - 1) * 4 + 3 = 7. Stage 0 gives a negative column, which
    // tableCell refuses.
    return tableCell(grid(), num, (stageNum - 1) * COLUMNS_PER_STAGE + column, kTableName);
}

std::string ScenarioData::GetTitle(int stageNum) {
    return cell(stageNum, 0, COL_TITLE);
}
std::string ScenarioData::GetTag(int stageNum, int num) {
    return cell(stageNum, num, COL_TAG);
}
std::string ScenarioData::GetChar(int stageNum, int num) {
    return cell(stageNum, num, COL_CHAR);
}
std::string ScenarioData::GetSpeech(int stageNum, int num) {
    return cell(stageNum, num, COL_SPEECH);
}

int ScenarioData::GetNumberFromTag(const std::string& tag, int stageNum) {
    const TableGrid& rows = grid();
    // Keeps the unsigned arithmetic below from wrapping round for stage 0 or less.
    if (stageNum < 1) return -1;
    const std::size_t column = static_cast<std::size_t>(stageNum - 1) * COLUMNS_PER_STAGE + COL_TAG;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Rows can be shorter than the header, so the width is tested for each one.
        if (column < rows[r].size() && rows[r][column] == tag) return static_cast<int>(r);
    }
    return -1;
}

std::string ScenarioData::GetQuestText(int stageNum, int questNum) {
    const int row = GetNumberFromTag(kQuestionTag + std::to_string(questNum), stageNum);
    if (row < 0) return "";
    std::string text = GetSpeech(stageNum, row);
    if (const std::size_t at = text.find(kQuestionMark); at != std::string::npos)
        text.erase(at, std::char_traits<char>::length(kQuestionMark));
    return text;
}

int ScenarioData::GetQuestCount(int stageNum) {
    LoadScenarioData();
    if (stageNum < 1 || static_cast<std::size_t>(stageNum) > questCounts_.size())
        throw std::out_of_range(std::string(kTableName) + ": no stage " + std::to_string(stageNum));
    return questCounts_[static_cast<std::size_t>(stageNum - 1)];
}

void ScenarioData::ResetLogText() {
    logText_.clear();
}

void ScenarioData::SetLogText(const std::string& _name, const std::string& _talk) {
    logText_ += "[" + _name + "]\n" + _talk + "\n\n";
}

void ScenarioData::SetLogString() {
    logText_ += "\n" + std::string(LOG_RULE_LENGTH, '-') + "\n\n";
}

} // namespace tovemarsh
