// The grid form shared by the scenario and hint tables: rows of tab-separated
// cells, "+" for an empty cell and "##" for a line break inside one. The
// readers parse their text once, at their first query.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tovemarsh {

using TableRow = std::vector<std::string>;
using TableGrid = std::vector<TableRow>;

// Where a reader takes its text from: by default the text loader of the
// application object, under the table's file name.
using TableSource = std::function<std::string()>;
TableSource loadedTextOf(std::string fileName);

// Splits a table's text into rows and cells. Each line is trimmed of its
// blanks; a row ends at its first empty cell; "##" becomes a line feed.
TableGrid parseTable(std::string_view text);

// A cell of the grid; a row or column outside it throws std::out_of_range,
// naming the table and the place.
const std::string& tableCell(const TableGrid& grid, int row, int column, std::string_view table);

} // namespace tovemarsh
