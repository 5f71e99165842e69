// Every row of the part table whose art is drawn, against that art and the
// built scenario table: the class name is a stage's part name and makes the
// row's part; everything the row says its art gives is placed; the
// clips its steps name are placed in its clip; each clip it follows to an
// end can play from "animStart" to "animEnd"; its speaker names are
// speakers of its stage; a question part has its answer layer and target
// areas a finger can hit, clear of the top buttons and the talk window.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "runtime/fakes.hpp"
#include "runtime/library.hpp"
#include "stage/StagePart.hpp"
#include "stage/StageRuleParts.hpp"

namespace {

namespace fs = std::filesystem;
using tovemarsh::STAGE_BASE;
using tovemarsh::StageOp;
using tovemarsh::StagePart;
using tovemarsh::StagePartData;

// Target areas: a finger's size at least, between the top band and the talk window.
constexpr double kAreaMinSize = 88;
constexpr double kTopBand = 130;
constexpr double kTalkTop = 800;

std::vector<std::vector<std::string>> readTable(const fs::path& file) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::stringstream cellsIn(line);
        for (std::string cell; std::getline(cellsIn, cell, '\t');)
            cells.push_back(cell);
        rows.push_back(cells);
    }
    return rows;
}

class StagePartTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists("assets/index.json") || !fs::exists("textfile/scenarioData.txt"))
            GTEST_SKIP() << "the assets and the text tables are not built";
        ASSERT_TRUE(library.load());
        scenario = readTable("textfile/scenarioData.txt");
        ASSERT_FALSE(scenario.empty());
    }

    // The speakers of a stage's column, or none when the title has no column.
    std::set<std::string> speakersOf(const std::string& title) const {
        std::set<std::string> speakers;
        const auto& header = scenario.front();
        for (std::size_t col = 0; col + 2 < header.size(); ++col) {
            if (header[col] != title) continue;
            for (std::size_t r = 1; r < scenario.size(); ++r)
                if (col + 2 < scenario[r].size()) speakers.insert(scenario[r][col + 2]);
        }
        return speakers;
    }

    rt::fakes::FakeDecoders decoders;
    rt::Library library{decoders, fs::absolute("assets"), 1};
    std::vector<std::vector<std::string>> scenario;
};

TEST_F(StagePartTableTest, EveryRowMakesItsPartFromItsArt) {
    const std::regex partName("STAGE_([A-Z]+)_(1|2|3|END|AFTER)");
    for (const StagePartData& row : tovemarsh::stagePartTable()) {
        const std::string className(row.className);
        SCOPED_TRACE(className);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(className, m, partName));
        const std::string title = m[1];
        const bool question = m[2].str().size() == 1;
        // A stage still to be drawn is listed by the content check instead.
        if (!library.hasSymbol(std::string(row.clip))) continue;
        const auto speakers = speakersOf(title);
        ASSERT_FALSE(speakers.empty()) << "no stage is titled " << title;

        auto part =
            std::dynamic_pointer_cast<StagePart>(STAGE_BASE::createPart(library, "stage." + className));
        ASSERT_TRUE(part) << "no part from the clip " << row.clip;
        EXPECT_EQ(&part->data(), &row);
        const auto needs = tovemarsh::stagePartNeeds(row);
        for (const std::string& instance : needs.instances) {
            if (instance.find('.') != std::string::npos) continue; // a child of an animation
            EXPECT_TRUE(part->getChildByName(instance)) << instance;
        }
        for (const auto& [instance, frames] : needs.minFrames) {
            const auto clip = part->child<rt::MovieClip>(instance);
            const auto start = clip ? clip->frameOfLabel(STAGE_BASE::LABEL_ANIM_START) : std::nullopt;
            const auto end = clip ? clip->frameOfLabel(STAGE_BASE::LABEL_ANIM_END) : std::nullopt;
            EXPECT_TRUE(start && end && *end - *start >= frames) << instance << " plays too briefly";
        }

        for (const auto& n : row.names) {
            EXPECT_TRUE(n.slot >= 1 && n.slot <= STAGE_BASE::CHARA_MAX) << n.name;
            if (!n.name.empty()) {
                EXPECT_TRUE(speakers.count(std::string(n.name))) << n.name << " never speaks";
            }
        }

        std::vector<const tovemarsh::StageStep*> steps;
        for (const auto* list : {&row.slotSteps, &row.setUp})
            for (const auto& s : *list)
                steps.push_back(&s);
        for (const auto& w : row.watches) {
            for (const auto& s : w.steps)
                steps.push_back(&s);
            if (w.label == STAGE_BASE::LABEL_ANIM_END) {
                EXPECT_TRUE(part->IsPlayableAnim(w.anim)) << "animation " << w.anim;
            }
        }
        for (const auto* s : steps) {
            const bool namesClip = s->op == StageOp::Hide || s->op == StageOp::Show ||
                                   s->op == StageOp::ToSlot || s->op == StageOp::ToSlotShown;
            if (namesClip) {
                EXPECT_TRUE(part->getChildByName(std::string(s->clip))) << s->clip;
            }
        }

        if (!question) continue;
        EXPECT_TRUE(part->getChildByName(STAGE_BASE::NAME_OTHER_AREA));
        int areas = 0;
        for (int n = 1; n <= STAGE_BASE::AREA_MAX; ++n) {
            const auto area = part->getChildByName(STAGE_BASE::NAME_TARGET_AREA + std::to_string(n));
            if (!area) continue;
            ++areas;
            const rt::Rect r = area->getBounds(part.get());
            SCOPED_TRACE("target area " + std::to_string(n));
            EXPECT_GE(r.width, kAreaMinSize);
            EXPECT_GE(r.height, kAreaMinSize);
            EXPECT_GE(r.y, kTopBand);
            EXPECT_LE(r.y + r.height, kTalkTop);
        }
        // Counted presses, talk to all and two of the forest games judge no target.
        const bool byTarget =
            row.rule == tovemarsh::StageRule::Plain || row.rule == tovemarsh::StageRule::TapThenReaction ||
            row.rule == tovemarsh::StageRule::Slide || row.rule == tovemarsh::StageRule::ForestHits;
        if (byTarget) {
            EXPECT_GT(areas, 0) << "a question that nothing answers";
        }
    }
}

// Names the table has are bound on first use and on `bindAll`, but never
// over a class bound before; names it lacks are left to other classes.
TEST_F(StagePartTableTest, TheTableBindsOnlyTheNamesNothingElseHas) {
    EXPECT_FALSE(StagePart::bind(library, "STAGE_NOTHING_1"));
    EXPECT_FALSE(library.hasClass("STAGE_NOTHING_1"));

    library.bindClass("STAGE_OPENING_END", [](const rt::Library& lib, std::shared_ptr<const rt::ClipSymbol>) {
        return STAGE_BASE::makePart<STAGE_BASE>(lib, lib.clipSymbol("opening_part_end"));
    });
    StagePart::bindAll(library);
    EXPECT_TRUE(library.hasClass("STAGE_OPENING_1"));
    const auto own = STAGE_BASE::createPart(library, "STAGE_OPENING_END");
    ASSERT_TRUE(own);
    EXPECT_EQ(std::dynamic_pointer_cast<StagePart>(own), nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<StagePart>(STAGE_BASE::createPart(library, "STAGE_OPENING_1")));
}

} // namespace
