/*
 * Turns a table's text into a grid of strings and reads its cells with bounds checks. loadedTextOf
 * only builds a function; the application object is looked up when a reader calls it. parseTable
 * cuts the text into lines and each line into cells, so rows may differ in length.
 */
#include "MasterData/TableText.hpp"

#include <stdexcept>

#include "Main.hpp"
#include "quillkit/utility/Str.hpp"
#include "system/TextManager.hpp"

namespace tovemarsh {

TableSource loadedTextOf(std::string fileName) {
    return [fileName = std::move(fileName)] {
        Main* main = Main::getInstance();
        if (!main || !main->textManager) return std::string();
        return main->textManager->getLoadText(fileName);
    };
}

namespace {

// The pieces are views into the text, which must outlive them. Two separators in a row give an
// empty piece: "a,,b" split at the comma gives "a", "" and "b".
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return pieces;
}

} // namespace

TableGrid parseTable(std::string_view text) {
    TableGrid grid;
    const std::string trimmed = quillkit::Str::trim(text);
    if (trimmed.empty()) return grid;
    for (std::string_view line : splitAt(trimmed, '\n')) {
        const std::string cleanLine = quillkit::Str::trim(line);
        // A blank line ends the whole table; rows below it are not read.
        if (cleanLine.empty()) break;
        TableRow row;
        for (std::string_view cell : splitAt(cleanLine, '\t')) {
            // Cells after an empty one are dropped, so a blank cell has to be written as "+" to
            // keep the later columns in place.
            if (cell.empty()) break;
            row.push_back(quillkit::Str::replaceAll(cell, "##", "\n"));
        }
        grid.push_back(std::move(row));
    }
    return grid;
}

const std::string& tableCell(const TableGrid& grid, int row, int column, std::string_view table) {
    // The row is tested first because the column test indexes the grid with it.
    if (row < 0 || static_cast<std::size_t>(row) >= grid.size() || column < 0 ||
        static_cast<std::size_t>(column) >= grid[static_cast<std::size_t>(row)].size()) {
        throw std::out_of_range(std::string(table) + ": no cell at row " + std::to_string(row) + ", column " +
                                std::to_string(column));
    }
    return grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

} // namespace tovemarsh
