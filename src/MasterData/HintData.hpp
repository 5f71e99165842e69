// The reader of the hint table ("hintData.txt"): one row a stage (a label,
// then the hints of questions 1 to 3). Parsed at the first query.
#pragma once

#include <string>

#include "MasterData/TableText.hpp"

namespace tovemarsh {

class HintData {
public:
    static constexpr const char* FILE_NAME = "hintData.txt";

    // Reads the table from the application object's text loader.
    HintData();
    // Reads the table from `source` (a text given directly, in tests).
    explicit HintData(TableSource source);

    // Cell questNum of row stageNum - 1; outside the table std::out_of_range.
    std::string GetHintText(int stageNum, int questNum);

    void LoadHintData();

private:
    TableSource source_;
    TableGrid grid_;
    bool loaded_ = false;
};

} // namespace tovemarsh
