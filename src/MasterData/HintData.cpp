/*
 * Looks up hint texts in a table parsed at the first query; stage 2, question 3 reads row 1,
 * column 3, as column 0 holds the label.
 */
#include "MasterData/HintData.hpp"

namespace tovemarsh {

HintData::HintData()
    : HintData(loadedTextOf(FILE_NAME)) {}

HintData::HintData(TableSource source)
    : source_(std::move(source)) {}

void HintData::LoadHintData() {
    if (loaded_) return;
    loaded_ = true;
    grid_ = parseTable(source_ ? source_() : std::string());
}

std::string HintData::GetHintText(int stageNum, int questNum) {
    LoadHintData();
    return tableCell(grid_, stageNum - 1, questNum, "hintData");
}

} // namespace tovemarsh
