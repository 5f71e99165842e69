// The reader of the scenario table ("scenarioData.txt"): four columns a stage
// (title, tag, speaker, speech), looked up by stage and row or by tag, the
// question count of each stage, and the conversation log of the game scene.
// The table is parsed at the first query and stays as it is for the run.
#pragma once

#include <string>
#include <vector>

#include "MasterData/TableText.hpp"

namespace tovemarsh {

class ScenarioData {
public:
    static constexpr const char* FILE_NAME = "scenarioData.txt";
    static constexpr int COLUMNS_PER_STAGE = 4;
    // Columns of a stage's group.
    static constexpr int COL_TITLE = 0;
    static constexpr int COL_TAG = 1;
    static constexpr int COL_CHAR = 2;
    static constexpr int COL_SPEECH = 3;
    static constexpr int LOG_RULE_LENGTH = 38;

    // Reads the table from the application object's text loader.
    ScenarioData();
    // Reads the table from `source` (a text given directly, in tests).
    explicit ScenarioData(TableSource source);

    // Cell queries: stages from 1, rows from 0 (row 0 is the header). A row
    // or cell outside the table throws std::out_of_range.
    std::string GetTitle(int stageNum);
    std::string GetTag(int stageNum, int num);
    std::string GetChar(int stageNum, int num);
    std::string GetSpeech(int stageNum, int num);
    // The topmost row whose tag is `tag`; -1 when none is.
    int GetNumberFromTag(const std::string& tag, int stageNum);
    // The speech of the row tagged "question_" + questNum without its first
    // "Q."; "" when the stage has no such row.
    std::string GetQuestText(int stageNum, int questNum);
    // The length of the unbroken run of question_1, question_2, ... tags met
    // in row order. Throws std::out_of_range for a stage the table lacks.
    int GetQuestCount(int stageNum);

    void ResetLogText();
    void SetLogText(const std::string& _name, const std::string& _talk);
    void SetLogString();
    const std::string& GetLogText() const { return logText_; }

    void LoadScenarioData();

private:
    const std::string& cell(int stageNum, int num, int column);
    const TableGrid& grid();

    TableSource source_;
    TableGrid grid_;
    std::vector<int> questCounts_;
    bool loaded_ = false;
    std::string logText_;
};

} // namespace tovemarsh
