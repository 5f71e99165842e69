// tovemarsh-script: the stage scripts to the game's two text tables.
//
//   tovemarsh-script stage FOLDER OUT      checks FOLDER/script.txt and writes its rows to OUT
//   tovemarsh-script tables DIR ROWS...    joins the rows of every stage, in stage order, into
//                                          DIR/scenarioData.txt and DIR/hintData.txt
//
// Complaints go to the error stream as "file:line: error: reason"; nothing is
// written then, and the exit code is 1.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "script.hpp"

namespace fs = std::filesystem;

namespace {

constexpr const char* kScriptFile = "script.txt";

// An empty file gives an empty string; nullopt means that the file could not be opened. Binary
// mode keeps the bytes as they are, so a carriage return before a line end is still there for the
// parser to strip.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Written beside the target and renamed over it, so that a reader never
// sees half a file.
bool writeFile(const fs::path& path, const std::string& text) {
    // A failure to create the folders is not checked here: the open below then fails, and flush
    // reports it. The rename sets ec afresh, so the value returned speaks for the rename alone.
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    const fs::path temporary = path.string() + ".tmp";
    {
        // The inner scope closes the stream before the rename. The flush comes first because a
        // write error may only show once the buffer goes out.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        if (!out.flush()) return false;
    }
    fs::rename(temporary, path, ec);
    return !ec;
}

// Exit code 2 tells a wrong command line from a complaint about the input, which is 1.
int usage() {
    std::cerr << "usage: tovemarsh-script stage FOLDER OUT\n"
                 "       tovemarsh-script tables DIR ROWS...\n";
    return 2;
}

int stage(const fs::path& folder, const fs::path& out) {
    const fs::path file = folder / kScriptFile;
    // A trailing slash leaves the normal path without a file name: stages/07-twins/ would give an
    // empty one, so its parent path, stages/07-twins, is taken and the name is 07-twins.
    fs::path normal = folder.lexically_normal();
    if (normal.filename().empty()) normal = normal.parent_path();
    const auto named = script::stageOfFolder(normal.filename().string());
    if (!named) {
        std::cerr << folder.string() << ": error: a stage folder is named NN-title, such as 07-twins\n";
        return 1;
    }
    const auto text = readFile(file);
    if (!text) {
        std::cerr << file.string() << ": error: cannot be read\n";
        return 1;
    }
    std::vector<script::Problem> problems;
    const script::Stage compiled = script::compile(*named, *text, file.string(), problems);
    for (const script::Problem& problem : problems)
        std::cerr << problem.text() << "\n";
    // Rows from an earlier run are removed, so that a later tables run cannot join stale rows of a
    // script that no longer compiles.
    if (!problems.empty()) {
        std::error_code ec;
        fs::remove(out, ec);
        return 1;
    }
    if (!writeFile(out, script::writeCompiled(compiled))) {
        std::cerr << out.string() << ": error: cannot be written\n";
        return 1;
    }
    return 0;
}

int tables(const fs::path& dir, const std::vector<fs::path>& inputs) {
    std::vector<script::Stage> stages;
    for (const fs::path& input : inputs) {
        const auto text = readFile(input);
        // An unreadable file and one that does not parse both end as nullopt and share one
        // complaint.
        const auto stage = text ? script::readCompiled(*text) : std::nullopt;
        if (!stage) {
            std::cerr << input.string() << ": error: not the rows of a stage\n";
            return 1;
        }
        stages.push_back(*stage);
    }
    // The inputs may come in any order. Once sorted, the stage at index i must have number i + 1,
    // which finds gaps and repeats alike: 1, 2, 4 stops at expected 3, found 4, and 1, 2, 2 stops
    // at expected 3, found 2.
    std::sort(stages.begin(), stages.end(),
              [](const script::Stage& a, const script::Stage& b) { return a.number < b.number; });
    for (std::size_t i = 0; i < stages.size(); ++i) {
        const int expected = static_cast<int>(i) + 1;
        if (stages[i].number != expected) {
            std::cerr << "error: stage " << expected << " is missing or given twice (found "
                      << stages[i].number << " " << stages[i].title << ")\n";
            return 1;
        }
    }
    if (stages.empty()) {
        std::cerr << "error: no stages\n";
        return 1;
    }
    if (!writeFile(dir / "scenarioData.txt", script::scenarioTable(stages)) ||
        !writeFile(dir / "hintData.txt", script::hintTable(stages))) {
        std::cerr << dir.string() << ": error: the tables cannot be written\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 3 && args[0] == "stage") return stage(args[1], args[2]);
    // With a folder but no row files this still matches, and tables then answers with its own
    // complaint about having no stages.
    if (args.size() >= 2 && args[0] == "tables")
        return tables(args[1], std::vector<fs::path>(args.begin() + 2, args.end()));
    return usage();
}
