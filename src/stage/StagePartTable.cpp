// The ordinary stage parts, stage by stage in play order (each stage's rows
// are in rows/). A row names the part's class and clip, its speakers, and
// what its set-up and its frame labels do (StagePartData.hpp); a part with
// none of these only lights its speakers and judges taps by its target areas.
#include <algorithm>
#include <utility>

#include "stage/StagePartData.hpp"
#include "stage/rows/StageRows.hpp"

namespace tovemarsh {

namespace {

std::vector<StagePartData> makeTable() {
    std::vector<StagePartData> table;
    for (auto stageRows :
         {rows::opening, rows::mother,    rows::deer,     rows::gargoyle,  rows::cats,     rows::violinist,
          rows::twins,   rows::garden,    rows::hospital, rows::frog,      rows::women,    rows::museum,
          rows::whale,   rows::pierrot,   rows::mimic,    rows::mirror,    rows::hornworm, rows::cage,
          rows::octopus, rows::pinocchio, rows::leaf,     rows::girl,      rows::owl,      rows::cleaner,
          rows::diary,   rows::headless,  rows::forest,   rows::astronaut, rows::book,     rows::psyche})
        for (StagePartData& row : stageRows())
            table.push_back(std::move(row));
    return table;
}

} // namespace

const std::vector<StagePartData>& stagePartTable() {
    static const std::vector<StagePartData> table = makeTable();
    return table;
}

const StagePartData* findStagePartData(std::string_view className) {
    const auto& table = stagePartTable();
    const auto it = std::find_if(table.begin(), table.end(), [className](const StagePartData& row) {
        return row.className == className;
    });
    return it == table.end() ? nullptr : &*it;
}

} // namespace tovemarsh
