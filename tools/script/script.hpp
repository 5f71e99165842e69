// A stage's script, as a writer writes it, turned into the rows of the
// stage's group of the scenario table and its row of the hint table. The
// format is described in docs/authoring.md.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace script {

// One complaint about a script: where, and why.
struct Problem {
    std::string file;
    int line = 0;
    std::string reason;
    std::string text() const;
};

// One row of a stage's group: tag, speaker and speech, as the table holds
// them ("+" for an empty cell, "##" for a line break).
struct Row {
    std::string tag;
    std::string speaker;
    std::string speech;
    bool operator==(const Row&) const = default;
};

struct Stage {
    int number = 0;
    std::string title;
    std::vector<Row> rows;
    // The hints of questions 1 to 3 ("+" where the stage has no such question).
    std::vector<std::string> hints;
    // The script's line of each row (as many as `rows`), for the complaints
    // of later checks; not part of the compiled form.
    std::vector<int> lines;
    // The speakers that each part declares as off stage (`offstage:`): heard
    // but not drawn in the part. Parts 1 to 3 are the questions (with their
    // reactions), kEndPart the end and kAfterPart the after part. The tables
    // do not carry them.
    std::map<int, std::vector<std::string>> offstage;
};

inline constexpr int kEndPart = 4;
inline constexpr int kAfterPart = 5;

// The number and title that a stage folder's name ("07-twins") gives.
std::optional<Stage> stageOfFolder(const std::string& folderName);

// Reads the script text of a stage. `file` names it in the problems.
// Problems are collected rather than stopping at the first.
Stage compile(Stage stage, const std::string& text, const std::string& file, std::vector<Problem>& problems);

// The stage's rows and hints in the form that `readCompiled` reads back.
std::string writeCompiled(const Stage& stage);
std::optional<Stage> readCompiled(const std::string& text);

// The two tables of the stages, in stage order: every stage's group of four
// columns side by side under a header row, every row as long as the longest
// group, and one hint row a stage.
std::string scenarioTable(const std::vector<Stage>& stages);
std::string hintTable(const std::vector<Stage>& stages);

} // namespace script
