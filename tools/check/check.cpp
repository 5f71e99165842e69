/*
 * Checks the stages' texts, art and sounds against what the game will do with them, using the
 * game's own classes instead of a copy of their rules. A first pass reads each stage's table rows,
 * compares them with its script, splits them into parts and checks each part with one headless
 * game. A second pass starts a game per screen size, visits the question parts and measures text
 * fields and target areas. Both passes add findings to one Report; a failure to start sets its
 * error and ends the run. The second pass needs the titles that the first one fills in.
 */
#include "check.hpp"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include "GameScene.hpp"
#include "MCScript/TalkWindow.hpp"
#include "Main.hpp"
#include "MasterData/HintData.hpp"
#include "MasterData/ScenarioData.hpp"
#include "Pop/AfterPop.hpp"
#include "Pop/CardParts.hpp"
#include "Pop/ClearPop.hpp"
#include "Pop/HintPop.hpp"
#include "Pop/ResultPop.hpp"
#include "button/ButtonBase.hpp"
#include "common/TextWrite.hpp"
#include "headless_game.hpp"
#include "lib/Pro.hpp"
#include "lib/SoundMaster.hpp"
#include "runtime/text.hpp"
#include "runtime/utf8.hpp"
#include "script.hpp"
#include "stage/STAGE_BASE.hpp"
#include "stage/StagePartData.hpp"
#include "stage/StageRuleParts.hpp"

namespace check {

namespace fs = std::filesystem;
using tovemarsh::GameScene;
using tovemarsh::STAGE_BASE;
using tovemarsh::StageOp;
using tovemarsh::StagePartData;

namespace {

// The table's mark for an empty cell. Code here compares with it before treating a cell as text.
constexpr const char* kEmpty = "+";
// Stops typed() from looping forever should the writer never report that it has finished.
constexpr int kMaxTypingFrames = 100000;
constexpr int kAreaMax = STAGE_BASE::AREA_MAX;
// Result numbers of a question: 1 and the numbered ones after it.
constexpr int kMaxResults = 9;
// Units by which laid-out text may pass its field's height: the descent of
// the last line, which the field draws whole.
constexpr double kFieldSlack = 4;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Splits at a character. Empty pieces in the middle are kept but a trailing one is not: "a\n\nb"
// gives three pieces and "a\n" gives one. Empty text gives a single empty piece, so the result has
// at least one element.
std::vector<std::string> split(const std::string& text, char at) {
    std::vector<std::string> pieces;
    std::string piece;
    std::istringstream in(text);
    while (std::getline(in, piece, at))
        pieces.push_back(piece);
    if (pieces.empty()) pieces.emplace_back();
    return pieces;
}

// Replaces from left to right and steps over what it has just inserted, so a replacement that
// contains the searched text is not replaced again. The searched text must not be empty, or the
// loop would not end.
std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

std::string sizeName(const platform::ScreenSize& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

// The ending of a part's class name: question 2 gives "_2". Callers put "STAGE_" and the stage's
// title before it.
std::string partSuffix(int part) {
    if (part == tovemarsh::Pro::QUEST_END) return "_END";
    if (part == tovemarsh::Pro::QUEST_AFTER) return "_AFTER";
    return "_" + std::to_string(part);
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// One row of a stage's group, as the table holds it.
struct Row {
    std::string tag, speaker, speech;
};

// The rows of one part within its stage's group.
struct PartRows {
    // A question's number, or Pro::QUEST_END or Pro::QUEST_AFTER. The code tells questions apart
    // by part <= 3, so those two constants have to stay above 3.
    int part = 0;
    int first = 0; // the start row
    int last = 0;  // one past the part's last row
};

// One stage as it is gathered. Reading the table fills the title and rows; a title left empty
// marks a stage the table does not have, and later steps skip it. The compiled script is set only
// when a script exists and its folder name can be read. linesFromScript becomes true only when
// that script gives exactly the table's rows, since only then do its line numbers fit them.
struct Stage {
    int number = 0;
    std::string title;
    fs::path folder;
    fs::path script;
    std::vector<Row> rows; // rows[0] is table row 1
    std::optional<script::Stage> compiled;
    bool linesFromScript = false;
};

bool isWindowTag(const std::string& tag) {
    return tag == kEmpty || tag == "small" || tag == "big";
}

// Whether a tag ends the part before it. The card tags begin no part themselves but close the one
// that is open, which is why they are listed here.
bool isPartStart(const std::string& tag) {
    static const std::set<std::string> cards{"stage_end", "after_end", "after_text", "after_lead", "robo"};
    if (cards.count(tag)) return true;
    // The length test admits one character after the underscore, so "question_1" passes while
    // "question_1_result" and "question_1_2_1" do not.
    return tag.size() == std::string("question_1").size() && startsWith(tag, "question_");
}

// Carries the state shared by the checks. Options and report are held by reference and must
// outlive the object. The checks add findings and carry on, so one run shows as many problems as
// possible; only report_.error stands for a run that could not be completed.
class Checker {
public:
    Checker(const Options& options, Report& report)
        : options_(options)
        , report_(report) {}

    void run();

private:
    void add(const std::string& file, int line, std::string message) {
        report_.findings.push_back({file, line, std::move(message)});
    }
    // Where a row of the stage stands: the script's line when the table was
    // made from the script as it is now, else the table's own line.
    // Row 0 stands for the stage as a whole: the script's first line.
    void addAt(const Stage& s, int row, std::string message) {
        if (row == 0)
            return add(fs::exists(s.script) ? s.script.string() : tableFile_.string(), 1, std::move(message));
        // lines runs parallel to the compiled rows and counts from 0, while row counts from 1.
        if (s.linesFromScript && row >= 1 && static_cast<std::size_t>(row) <= s.compiled->lines.size())
            add(s.script.string(), s.compiled->lines[static_cast<std::size_t>(row - 1)], std::move(message));
        else
            add(tableFile_.string(), row + 1, std::move(message));
    }

    bool loadTables();
    void readStage(Stage& s);
    std::vector<PartRows> partsOf(const Stage& s);
    int rowOf(const Stage& s, const std::string& tag) const;
    void checkStage(Stage& s);
    void checkCards(const Stage& s, const std::vector<PartRows>& parts);
    void checkPart(const Stage& s, const PartRows& p);
    void checkTexts(const Stage& s, const PartRows& p);
    void checkWindow(const Stage& s, int row, const std::string& speech, bool small);
    void checkGlyphs(const Stage& s, int row, const std::string& text, const std::string& what);
    void checkPicture(const Stage& s, int row, const std::string& name, const std::string& what);
    void checkTargets(const std::vector<Stage>& stages);
    void checkFields(const Stage& s, const PartRows& p, tovemarsh::GameScene& game);
    void checkField(const Stage& s, int row, rt::TextField& field, const std::string& text, bool card,
                    const std::string& what);

    std::vector<std::string> typed(const std::string& text, bool small);
    // Returns a reference, so the answer for a stage without a script or a part without a
    // declaration is one lasting empty list.
    const std::vector<std::string>& offstage(const Stage& s, int part) const {
        static const std::vector<std::string> none;
        if (!s.compiled) return none;
        const auto it = s.compiled->offstage.find(part);
        return it == s.compiled->offstage.end() ? none : it->second;
    }

    const Options& options_;
    Report& report_;
    fs::path tableFile_;
    std::optional<tovemarsh::ScenarioData> scenario_;
    std::optional<tovemarsh::HintData> hints_;
    // Declared before talk_, which is built from this game's library, so that destruction lets go
    // of the talk window first.
    std::unique_ptr<drive::HeadlessGame> game_;
    std::shared_ptr<tovemarsh::TalkWindow> talk_;
};

// Finds and reads both text tables, and sets the report's error when either is absent. Nothing
// else can be checked without them, so run() stops on false.
bool Checker::loadTables() {
    tableFile_ = options_.installDir / "textfile" / tovemarsh::ScenarioData::FILE_NAME;
    const fs::path hintFile = options_.installDir / "textfile" / tovemarsh::HintData::FILE_NAME;
    if (!fs::exists(tableFile_) || !fs::exists(hintFile)) {
        report_.error = "the text tables are not built (" + tableFile_.parent_path().string() + ")";
        return false;
    }
    const std::string table = readFile(tableFile_);
    const std::string hints = readFile(hintFile);
    // Each function holds its own copy of the text, so it stays valid however late the table
    // object calls it.
    scenario_.emplace([table] { return table; });
    hints_.emplace([hints] { return hints; });
    return true;
}

// Fills in the title and rows from the table, then compiles the script beside them and compares
// the two. The table is what the later checks read; the script adds line numbers and the off-stage
// declarations.
void Checker::readStage(Stage& s) {
    try {
        s.title = scenario_->GetTitle(s.number);
    } catch (const std::out_of_range&) {
        add(tableFile_.string(), 1, "the scenario table has no stage " + std::to_string(s.number));
        return;
    }
    // The table gives no row count here, so rows are read until it throws out_of_range or a row is
    // empty in all three cells. A row with even one cell filled still counts.
    for (int r = 1;; ++r) {
        Row row;
        try {
            row = {scenario_->GetTag(s.number, r), scenario_->GetChar(s.number, r),
                   scenario_->GetSpeech(s.number, r)};
        } catch (const std::out_of_range&) {
            break;
        }
        if (row.tag == kEmpty && row.speaker == kEmpty && row.speech == kEmpty) break; // the group's padding
        s.rows.push_back(std::move(row));
    }

    // A stage without a script is still checked from the table, with findings placed on the
    // table's lines.
    if (!fs::exists(s.script)) return;
    auto named = script::stageOfFolder(s.folder.filename().string());
    if (!named) return;
    if (named->title != s.title)
        add(s.script.string(), 1,
            "the folder names the stage " + named->title + ", the scenario table " + s.title);
    std::vector<script::Problem> problems;
    s.compiled = script::compile(*named, readFile(s.script), s.script.string(), problems);
    for (const script::Problem& p : problems)
        add(p.file, p.line, p.reason);
    // The sizes are compared first, so the loop can index both lists. The compiled speech writes a
    // line break as "##" where the table has a newline, so "a##b" equals "a\nb".
    bool same = problems.empty() && s.compiled->rows.size() == s.rows.size();
    for (std::size_t i = 0; same && i < s.rows.size(); ++i) {
        const script::Row& c = s.compiled->rows[i];
        same = c.tag == s.rows[i].tag && c.speaker == s.rows[i].speaker &&
               replaceAll(c.speech, "##", "\n") == s.rows[i].speech;
    }
    s.linesFromScript = same;
    // Problems in the script have been added one by one already; a mismatch on top of them would
    // say nothing new.
    if (!same && problems.empty())
        add(s.script.string(), 1,
            "the scenario table does not hold this script as it is; build the tables again");
}

// The first row with exactly this tag, counted from 1 as addAt() expects, or -1. Callers must test
// the result before they index rows with row - 1.
int Checker::rowOf(const Stage& s, const std::string& tag) const {
    for (std::size_t i = 0; i < s.rows.size(); ++i)
        if (s.rows[i].tag == tag) return static_cast<int>(i) + 1;
    return -1;
}

// Cuts the stage's rows into parts by their tags. With question_1 at row 1, stage_end at row 10
// and robo at row 14, question 1 covers rows 1 to 9 and the end part 10 to 13.
std::vector<PartRows> Checker::partsOf(const Stage& s) {
    std::vector<PartRows> parts;
    const auto rowCount = static_cast<int>(s.rows.size());
    // Starts a part and ends the previous one at the same row. A last of 0 means still open; a
    // card row may have closed the part earlier, and that end is kept.
    const auto open = [&](int part, int row) {
        if (!parts.empty() && parts.back().last == 0) parts.back().last = row;
        parts.push_back({part, row, 0});
    };
    for (int r = 1; r <= rowCount; ++r) {
        const std::string& tag = s.rows[static_cast<std::size_t>(r - 1)].tag;
        if (!isPartStart(tag)) continue;
        if (tag == "stage_end")
            open(tovemarsh::Pro::QUEST_END, r);
        else if (tag == "after_end")
            open(tovemarsh::Pro::QUEST_AFTER, r);
        else if (startsWith(tag, "question_"))
            open(tag.back() - '0', r);
        else if (!parts.empty() && parts.back().last == 0)
            parts.back().last = r; // the card rows follow the parts
    }
    // The last part runs to the end of the table when no card row follows it.
    if (!parts.empty() && parts.back().last == 0) parts.back().last = rowCount + 1;
    // Only the questions the game counts are played.
    int count = 0;
    // When the table cannot give a count it stays 0, which drops questions 1 to 3 below and keeps
    // the end and after parts.
    try {
        count = scenario_->GetQuestCount(s.number);
    } catch (const std::out_of_range&) {
    }
    std::erase_if(parts, [count](const PartRows& p) { return p.part <= 3 && p.part > count; });
    return parts;
}

// A name may be known to the library and still give no bitmap; both cases are reported as a
// missing picture.
void Checker::checkPicture(const Stage& s, int row, const std::string& name, const std::string& what) {
    tovemarsh::Main& m = game_->main();
    if (!m.library().hasSymbol(name) || !m.library().bitmap(name))
        addAt(s, row, "no picture " + name + " (" + what + ")");
}

// Checks what belongs to the stage as a whole: the result card, the map picture and the optional
// after card. The parts are passed in only to see whether there is an after part.
void Checker::checkCards(const Stage& s, const std::vector<PartRows>& parts) {
    const int card = rowOf(s, "robo");
    // A missing row is placed at 0, so the finding lands on the stage's first line. The number
    // test comes first because -1 must not be used as an index.
    if (card < 0 || s.rows[static_cast<std::size_t>(card - 1)].speech == kEmpty)
        addAt(s, card > 0 ? card : 0, "no text of the result card (result card: in [cards])");
    checkPicture(s, card > 0 ? card : 0, "RESULT_" + s.title, "the result card");
    checkPicture(s, 0, "SELECT_BMP_" + std::to_string(s.number), "the stage's picture on the map");
    const int after = rowOf(s, "after_text");
    const bool hasAfterPart = std::any_of(
        parts.begin(), parts.end(), [](const PartRows& p) { return p.part == tovemarsh::Pro::QUEST_AFTER; });
    // The after card may be absent, but once its text is there it needs a picture, a lead line and
    // an after part.
    if (after > 0) {
        checkPicture(s, after, "AFTER_" + s.title, "the after card");
        if (rowOf(s, "after_lead") < 0) addAt(s, after, "the after card has no lead line");
        if (!hasAfterPart) addAt(s, after, "an after card without an after part");
    }
    for (const char* tag : {"robo", "after_text", "after_lead"})
        if (const int r = rowOf(s, tag); r > 0)
            checkGlyphs(s, r, s.rows[static_cast<std::size_t>(r - 1)].speech, "the card");
}

// Runs text through the game's own talk writer and returns the lines it made, so line breaks
// follow the game's rules. The talk window is shared between calls: old text is cleared first, and
// the size set here stays, which lets checkWindow() name it afterwards.
std::vector<std::string> Checker::typed(const std::string& text, bool small) {
    if (small)
        talk_->SetSizeSmall();
    else
        talk_->SetSizeDefault();
    tovemarsh::TextWrite& w = talk_->writer();
    w.clearText();
    w.addText(text);
    w.writeStart();
    w.textAllWrite();
    // The writer finishes over a number of frames, so it is driven until it stops or the bound is
    // reached.
    for (int i = 0; i < kMaxTypingFrames && w.isStart(); ++i)
        w.writeLoop();
    return split(talk_->talkText()->text(), '\n');
}

// Lists the characters the typeface cannot draw in one finding, each of them once. Newlines and
// spaces need no glyph and are skipped. Without a font engine nothing can be said, so nothing is
// reported.
void Checker::checkGlyphs(const Stage& s, int row, const std::string& text, const std::string& what) {
    rt::FontEngine* fonts = rt::fontEngine();
    if (!fonts) return;
    std::string missing;
    for (const char32_t c : rt::decodeUtf8(text)) {
        if (c == U'\n' || c == U' ') continue;
        if (!fonts->hasGlyph(rt::kDefaultFontFamily, c)) {
            const std::string ch = rt::encodeUtf8(std::u32string(1, c));
            // Searching bytes is enough here, because one whole UTF-8 character cannot be found
            // inside another.
            if (missing.find(ch) == std::string::npos) missing += ch;
        }
    }
    if (!missing.empty()) addAt(s, row, what + " has characters the typeface lacks: " + missing);
}

// Checks one talk window: the number of lines written by hand, the first character of each, the
// width of each, and the glyphs. Needs talk_ to be set up, since both the line limit and the
// layout come from it.
void Checker::checkWindow(const Stage& s, int row, const std::string& speech, bool small) {
    const std::vector<std::string> hand = split(speech, '\n');
    const int lineMax = talk_->writer().lineMax();
    if (static_cast<int>(hand.size()) > lineMax)
        addAt(s, row,
              "a window of " + std::to_string(hand.size()) + " lines; the talk window shows " +
                  std::to_string(lineMax));
    for (std::size_t i = 0; i < hand.size(); ++i) {
        const std::string& line = hand[i];
        const std::u32string chars = rt::decodeUtf8(line);
        if (!chars.empty() && rt::forbiddenAtLineStart(chars.front()))
            addAt(s, row,
                  "line " + std::to_string(i + 1) + " begins with " +
                      rt::encodeUtf8(std::u32string(1, chars.front())));
        // Each hand-written line is laid out alone, so more than one resulting line can only mean
        // that it was too wide.
        const std::vector<std::string> laid = typed(line, small);
        if (laid.size() > 1) {
            std::string where = "「" + laid[0] + "」";
            // The forced breaks may also push a character to a line start where it is not allowed,
            // so the lines after the first are tested too.
            for (std::size_t k = 1; k < laid.size(); ++k) {
                const std::u32string next = rt::decodeUtf8(laid[k]);
                if (!next.empty() && rt::forbiddenAtLineStart(next.front()))
                    where +=
                        ", and the next line begins with " + rt::encodeUtf8(std::u32string(1, next.front()));
            }
            addAt(s, row,
                  "line " + std::to_string(i + 1) + " is wider than the talk window at size " +
                      std::to_string(talk_->speechSize()) + "; it breaks after " + where);
        }
    }
    checkGlyphs(s, row, speech, "the window");
}

// Walks a part's rows and checks the speech of those that show text. The size carries over from
// row to row: "small" turns it on, "big" or an untagged row turns it off, and other tags, such as
// an animation row, leave it as it was.
void Checker::checkTexts(const Stage& s, const PartRows& p) {
    bool small = false;
    for (int r = p.first; r < p.last; ++r) {
        const Row& row = s.rows[static_cast<std::size_t>(r - 1)];
        if (row.tag == "small") small = true;
        if (row.tag == kEmpty || row.tag == "big") small = false;
        // Rows count from 1, so index r - 2 is the row before this one. The test against the first
        // row keeps it from reaching into another part.
        const bool prevAnim = r > p.first && startsWith(s.rows[static_cast<std::size_t>(r - 2)].tag, "anim_");
        // A header is told by its three underscores: question_1_2_1 has them, as has
        // question_1_result_2, while question_1_result has two.
        const bool prevHeader = r > p.first &&
                                startsWith(s.rows[static_cast<std::size_t>(r - 2)].tag, "question_") &&
                                std::count(s.rows[static_cast<std::size_t>(r - 2)].tag.begin(),
                                           s.rows[static_cast<std::size_t>(r - 2)].tag.end(), '_') == 3;
        const bool shown = isWindowTag(row.tag) || r == p.first || prevAnim || prevHeader;
        if (!shown || row.speech == kEmpty) continue;
        // The opening row of a question is not talk window text, so only its glyphs are checked
        // here; checkFields() measures its width in the real field.
        if (r == p.first && p.part <= 3) {
            checkGlyphs(s, r, row.speech, "the question");
            continue; // the question's text stands on its tab
        }
        checkWindow(s, r, row.speech, small);
        if (row.speaker != kEmpty) checkGlyphs(s, r, row.speaker, "the speaker's name");
    }
}

// The sounds a row's steps play.
void stepSounds(const std::vector<tovemarsh::StageStep>& steps, std::set<std::string>& sounds) {
    // Steps with other operations name no sound to look for. The set merges repeats, so a sound
    // used by several steps is looked up once.
    for (const tovemarsh::StageStep& st : steps) {
        switch (st.op) {
        case StageOp::PlaySE:
        case StageOp::StopSE:
        case StageOp::PlayBGM:
        case StageOp::FadeBGM:
        case StageOp::RepeatSE:
        case StageOp::StopRepeatSE:
            sounds.insert(std::string(st.clip));
            break;
        default:
            break;
        }
    }
}

// Checks one part in full: its texts, its hint and results, then the class and art behind it, with
// the sounds, animations, speakers and areas they involve. Two early returns divide the work:
// without a class or a clip the art cannot be examined, and only questions have target and talk
// areas.
void Checker::checkPart(const Stage& s, const PartRows& p) {
    const std::string className = "STAGE_" + s.title + partSuffix(p.part);
    const bool question = p.part <= 3;
    const int q = p.part;
    tovemarsh::Main& m = game_->main();
    rt::Library& library = m.library();
    // Null for a part that has no data entry, which is fine when the library has the class. The
    // checks on sounds, watched labels and slot names then have little or nothing to go on.
    const StagePartData* data = tovemarsh::findStagePartData(className);

    // The texts are checked whether or not the part can be made.
    checkTexts(s, p);
    if (question) {
        // Stays empty when the table throws, so a missing hint and an empty cell lead to the same
        // finding.
        std::string hint;
        try {
            hint = hints_->GetHintText(s.number, q);
        } catch (const std::out_of_range&) {
        }
        if (hint.empty() || hint == kEmpty)
            addAt(s, p.first, "question " + std::to_string(q) + " has no hint");
        else
            checkGlyphs(s, p.first, hint, "the hint");
        if (rowOf(s, "question_" + std::to_string(q) + "_result") < 0)
            addAt(s, p.first, "question " + std::to_string(q) + " has no result (result: ...)");
        checkPicture(s, p.first, className, "the clear card of question " + std::to_string(q));
    }

    if (!data && !library.hasClass(className)) {
        addAt(s, p.first, "no part class " + className);
        return;
    }
    const auto part = STAGE_BASE::createPart(library, className);
    if (!part) {
        addAt(s, p.first,
              className + " cannot be made: the asset folder has no clip " +
                  (data ? std::string(data->clip) : className));
        return;
    }
    const auto placed = [&](const std::string& name) { return part->getChildByName(name); };

    // What the part's code looks for in its art.
    std::set<std::string> sounds;
    std::map<int, std::set<std::string>> labels; // animation clip -> labels watched
    std::set<std::string> names;                 // the slots' speaker names
    if (data) {
        stepSounds(data->slotSteps, sounds);
        stepSounds(data->setUp, sounds);
        for (const tovemarsh::StageWatch& w : data->watches) {
            labels[w.anim].insert(std::string(w.label));
            stepSounds(w.steps, sounds);
        }
        for (const tovemarsh::StageSlotName& n : data->names)
            names.insert(std::string(n.name));
        if (data->namesForAll) names.insert("");
    }
    // The instance names and labels the part's class needs of its art; a
    // path "a.b" is the child b of a.
    std::set<std::string> reportedLabels;
    // Walks down one name at a time and gives null as soon as a step is missing or the object
    // reached is no container.
    const auto find = [&](const std::string& path) -> rt::DisplayObjectPtr {
        rt::DisplayObjectPtr at = part;
        for (const std::string& name : split(path, '.')) {
            const auto* container = dynamic_cast<const rt::DisplayObjectContainer*>(at.get());
            at = container ? container->getChildByName(name) : nullptr;
            if (!at) return nullptr;
        }
        return at;
    };
    const auto needLabel = [&](int row, const std::string& path, const std::string& label) {
        const auto clip = std::dynamic_pointer_cast<rt::MovieClip>(find(path));
        // An absent clip is passed over here, since this reports labels only. The insert stands
        // last so that only labels really lacking are remembered; the same label can be asked for
        // by the class's needs and again by an animation row.
        if (!clip || clip->frameOfLabel(label) || !reportedLabels.insert(path + "/" + label).second) return;
        addAt(s, row, path + " of " + className + " has no frame label \"" + label + "\"");
    };
    // Where a class has a list of needs, that list decides. Without one, a question must at least
    // place the answer layer.
    if (const std::optional<tovemarsh::StagePartNeeds> needs = tovemarsh::stagePartNeeds(className)) {
        for (const std::string& instance : needs->instances)
            if (!find(instance)) addAt(s, p.first, className + " places no " + instance);
        for (const auto& [instance, label] : needs->labels)
            needLabel(p.first, instance, label);
    } else if (question && !placed(STAGE_BASE::NAME_OTHER_AREA)) {
        addAt(s, p.first, className + " places no answer layer " + STAGE_BASE::NAME_OTHER_AREA);
    }
    // Looks for the asset that will really be played; a name absent from the sound table is taken
    // as its own asset name.
    for (const std::string& sound : sounds) {
        // A registered sound may play the asset of another name ("SE_FALL" plays "SE_MIMIC").
        std::string asset = sound;
        for (const tovemarsh::SoundMaster::Entry& e : tovemarsh::SoundMaster::table())
            if (e.name == sound) asset = e.asset;
        if (!library.sound(asset))
            addAt(s, p.first, className + " plays the sound " + sound + ", which is not built");
    }

    // Animation rows: in order, each a clip that the part follows to its end.
    std::set<int> played;
    int expected = 1;
    for (int r = p.first; r < p.last; ++r) {
        const std::string& tag = s.rows[static_cast<std::size_t>(r - 1)].tag;
        if (!startsWith(tag, "anim_")) continue;
        // Skips the five characters of "anim_" and reads the number behind them.
        const int n = std::atoi(tag.c_str() + 5);
        if (n != expected)
            addAt(s, r,
                  "animation " + std::to_string(n) + " comes where animation " + std::to_string(expected) +
                      " is due; the part plays its animations in order");
        // Goes on from the highest number seen, so one gap makes one finding: for 1, 3, 4 only the
        // 3 is reported. A later 2 would be reported as out of order and would not lower the
        // count.
        expected = std::max(expected, n + 1);
        played.insert(n);
        const std::string clip = STAGE_BASE::NAME_ANIM + std::to_string(n);
        auto anim = std::dynamic_pointer_cast<rt::MovieClip>(placed(clip));
        if (!anim) {
            addAt(s, r, className + " places no animation clip " + clip);
            continue;
        }
        if (!part->IsPlayableAnim(n)) addAt(s, r, className + " does not watch " + clip + " to its end");
        for (const char* label : {STAGE_BASE::LABEL_ANIM_START, STAGE_BASE::LABEL_ANIM_END})
            needLabel(r, clip, label);
    }
    // The opposite direction: the class waits for the end of a clip that no row plays.
    for (const auto& [n, watched] : labels) {
        if (watched.count(STAGE_BASE::LABEL_ANIM_END) && !played.count(n))
            addAt(s, p.first,
                  className + " watches " + STAGE_BASE::NAME_ANIM + std::to_string(n) + ", but no <anim " +
                      std::to_string(n) + "> row plays it");
    }

    // Speakers: in the part's slots, or declared off stage.
    const std::vector<std::string>& away = offstage(s, p.part);
    std::set<std::string> reported;
    for (int r = p.first; r < p.last; ++r) {
        const Row& row = s.rows[static_cast<std::size_t>(r - 1)];
        // Looks only at rows whose speaker is shown: the talk window's rows and the part's first
        // row.
        if (row.speaker == kEmpty || (!isWindowTag(row.tag) && r != p.first)) continue;
        if (names.count(row.speaker) || std::find(away.begin(), away.end(), row.speaker) != away.end())
            continue;
        // A speaker who talks many times is reported once per part, at the first such row.
        if (!reported.insert(row.speaker).second) continue;
        std::string slots;
        for (const std::string& n : names)
            slots += (slots.empty() ? "" : ", ") + (n.empty() ? std::string("\"\"") : n);
        addAt(s, r,
              "the speaker " + row.speaker + " is neither in the part's slots (" +
                  (slots.empty() ? "none" : slots) + ") nor declared off stage (offstage: " + row.speaker +
                  ")");
    }

    if (!question) return;
    // Targets, and a reaction for every key the part can report.
    std::vector<int> targets;
    for (int n = 1; n <= kAreaMax; ++n)
        if (placed(STAGE_BASE::NAME_TARGET_AREA + std::to_string(n))) targets.push_back(n);
    if (targets.empty() && !data) addAt(s, p.first, className + " places no target area (_targetArea1 ...)");
    if (data && data->perArea) {
        for (const int n : targets) {
            // Area 1 uses the plain result, checked above with the hint. The areas from 2 up need
            // a result and a clear card of their own: area 3 of question 2 needs the tag
            // question_2_result_3.
            if (n < 2) continue;
            const std::string tag = "question_" + std::to_string(q) + "_result_" + std::to_string(n);
            if (rowOf(s, tag) < 0)
                addAt(s, p.first,
                      "target area " + std::to_string(n) + " of " + className + " has no result " +
                          std::to_string(n) + " (result " + std::to_string(n) + ": ...)");
            checkPicture(s, p.first, className + "_" + std::to_string(n),
                         "the clear card of result " + std::to_string(n));
        }
    }
    // The keys are the one for a miss on nothing, plus n + 1 for each talk area n that is placed.
    // Talk area 3 gives key 4, so question 2 then needs a row tagged question_2_4_1.
    std::vector<int> keys{STAGE_BASE::MISS_KEY_NONE};
    for (int n = 1; n <= kAreaMax; ++n)
        if (placed(STAGE_BASE::NAME_TALK_AREA + std::to_string(n))) keys.push_back(n + 1);
    for (const int key : keys) {
        if (rowOf(s, "question_" + std::to_string(q) + "_" + std::to_string(key) + "_1") < 0)
            addAt(s, p.first,
                  className + " can report the speaker key " + std::to_string(key) +
                      ", which has no [wrong " + std::to_string(key) + "] block");
    }
}

// Runs the first pass for one stage. readStage() has to come first, as it fills in the rows and
// the title; with no title there is nothing to check and the absence has been reported.
void Checker::checkStage(Stage& s) {
    readStage(s);
    if (s.title.empty()) return;
    const std::vector<PartRows> parts = partsOf(s);
    // The parts keep the table's order, so question 1 must not only exist but come first.
    if (parts.empty() || parts.front().part != 1) addAt(s, 0, "the stage has no question 1");
    if (std::none_of(parts.begin(), parts.end(),
                     [](const PartRows& p) { return p.part == tovemarsh::Pro::QUEST_END; }))
        addAt(s, 0, "the stage has no end part");
    for (const PartRows& p : parts)
        checkPart(s, p);
    checkCards(s, parts);
}

// Whether a rectangle of the interface covers part of a target area.
struct UiPiece {
    std::string what;
    rt::Rect bounds;
};

// A text set into its field as the game sets it: a hand line that the field
// must break again is wider than the field, and where the field breaks it is
// chance, not the writer's.
void Checker::checkField(const Stage& s, int row, rt::TextField& field, const std::string& text, bool card,
                         const std::string& what) {
    // An absent text is reported where its row is checked, not here.
    if (text.empty() || text == kEmpty) return;
    if (card)
        tovemarsh::setCardText(field, text);
    else
        field.setText(text);
    const std::vector<std::string> laid = field.lineTexts();
    // A field of a fixed size shows only the lines that fit in its height;
    // the rest is cut off.
    if (field.autoSize == rt::TextField::AutoSize::None &&
        field.textHeight() > field.fieldHeight() + kFieldSlack) {
        addAt(s, row,
              what + " has " + std::to_string(laid.size()) + " lines, more than its field shows: shorten it");
        return;
    }
    std::size_t at = 0;
    for (const std::string& hand : split(text, '\n')) {
        std::string joined;
        const std::size_t first = at;
        // Takes laid-out lines until they hold as many bytes as the hand-written one. "abcdef"
        // laid out as "abcd" and "ef" uses two lines, so the field broke it. Only the first such
        // break in a text is reported.
        while (at < laid.size() && joined.size() < hand.size())
            joined += laid[at++];
        if (at - first > 1) {
            addAt(s, row,
                  what + " is wider than its field; it breaks after 「" + laid[first] +
                      "」: break the line by hand (／)");
            return;
        }
    }
}

// Measures one question's texts in the fields of a running game, which has the real widths and
// fonts. The game must already stand at this part. Pop-ups or fields that do not exist are passed
// over.
void Checker::checkFields(const Stage& s, const PartRows& p, tovemarsh::GameScene& game) {
    const int q = p.part;
    std::string hint;
    std::string question;
    // Whatever the tables cannot give stays empty and is left out of the checks below.
    try {
        hint = hints_->GetHintText(s.number, q);
        question = scenario_->GetQuestText(s.number, q);
    } catch (const std::out_of_range&) {
    }
    if (auto& pop = game.hintPop(); pop && pop->hintText())
        checkField(s, p.first, *pop->hintText(), hint, false, "the hint");
    // The emptiness test is made here because the "Q2." put in front would hide it from
    // checkField().
    if (game.questText && !question.empty())
        checkField(s, p.first, *game.questText, "Q" + std::to_string(q) + "." + question, false,
                   "the question on its tab");
    if (auto& pop = game.clearPop(); pop && pop->nameText() && pop->resultText()) {
        // The tag of result 1 has no number and the others do: question_2_result, then
        // question_2_result_2. The numbers may have gaps, so a missing one does not end the loop.
        for (int n = 1; n <= kMaxResults; ++n) {
            const std::string tag =
                "question_" + std::to_string(q) + "_result" + (n == 1 ? "" : "_" + std::to_string(n));
            const int r = rowOf(s, tag);
            if (r < 0) continue;
            const Row& result = s.rows[static_cast<std::size_t>(r - 1)];
            checkField(s, r, *pop->nameText(), result.speaker, true, "the result's name");
            checkField(s, r, *pop->resultText(), result.speech, true, "the result's text");
        }
    }
    // These cards are the same for all questions of a stage, so they are measured along with
    // question 1 alone.
    if (q != 1) return;
    // The stage's own cards, once.
    const auto cardText = [&](const char* tag, rt::TextField* field, const char* what) {
        const int r = rowOf(s, tag);
        if (r > 0 && field)
            checkField(s, r, *field, s.rows[static_cast<std::size_t>(r - 1)].speech, true, what);
    };
    if (auto& pop = game.afterPop()) {
        cardText("after_text", pop->afterText().get(), "the after card's text");
        cardText("after_lead", pop->afterLead().get(), "the after card's lead");
    }
    if (auto& pop = game.resultPop()) cardText("robo", pop->scenarioText().get(), "the result card's text");
}

// Visits each question at each screen size and looks for target areas that are too small or lie
// under the interface. Hits are collected by message, so an overlap found on three screens becomes
// one finding that names all three. The hits point into the list of stages, which therefore must
// not change while this runs.
void Checker::checkTargets(const std::vector<Stage>& stages) {
    struct Hit {
        std::vector<std::string> screens;
        const Stage* stage = nullptr;
        int row = 0;
    };
    std::map<std::string, Hit> hits; // message -> where
    for (std::size_t si = 0; si < options_.screens.size(); ++si) {
        const platform::ScreenSize screen = options_.screens[si];
        drive::HeadlessGame run({options_.installDir, screen});
        if (!run.ok()) {
            report_.error = run.error();
            return;
        }
        for (const Stage& s : stages) {
            for (const PartRows& p : partsOf(s)) {
                if (p.part > 3) continue;
                const std::string className = "STAGE_" + s.title + partSuffix(p.part);
                // A part without a class was reported in the first pass and cannot be opened here.
                if (!tovemarsh::findStagePartData(className) && !run.main().library().hasClass(className))
                    continue;
                if (!run.gotoPart(s.number, p.part)) continue;
                GameScene& game = *run.game();
                run.frames(2);
                // On the first screen only, because checkField() adds its findings directly and
                // would repeat them for each further size.
                if (si == 0) checkFields(s, p, game);
                // All bounds are taken relative to the stage, so they can be compared although the
                // pieces have different parents.
                const rt::DisplayObject* stage = &run.platform().player().stage();
                const double adjY = run.main().adjY;
                std::vector<UiPiece> ui{
                    {"the talk window", game.talkWindow()->talkFrame()->getBounds(stage)},
                    {"the name plate", game.talkWindow()->nameFrame()->getBounds(stage)},
                    {"the menu button", game.menuButton()->getBounds(stage)},
                    {"the log button", game.logButton()->getBounds(stage)},
                    {"the hint button", game.hintButton()->getBounds(stage)},
                    {"the question tab", game.questTab ? game.questTab->getBounds(stage) : rt::Rect{}},
                    {"the stage panel", game.stageWindow()->getBounds(stage)},
                    {"the banner strip",
                     rt::Rect{-2000, kBannerTop + adjY, 4640, kBannerBottom - kBannerTop}},
                };
                // Areas are tried by number up to the maximum, so a gap in the numbering does not
                // hide those after it.
                for (int n = 1; n <= kAreaMax; ++n) {
                    const std::string name = STAGE_BASE::NAME_TARGET_AREA + std::to_string(n);
                    auto area = game.stageBase->getChildByName(name);
                    if (!area) continue;
                    const rt::Rect r = area->getBounds(stage);
                    if (si == 0 && (r.width < kMinTargetSize || r.height < kMinTargetSize)) {
                        std::ostringstream m;
                        m << "target area " << n << " of " << className << " is " << r.width << " x "
                          << r.height << " units; a tap target is " << kMinTargetSize << " x "
                          << kMinTargetSize << " or more";
                        // No screen is added to this hit, so its message ends without a list of
                        // sizes.
                        Hit& h = hits[m.str()];
                        h.stage = &s;
                        h.row = p.first;
                    }
                    for (const UiPiece& piece : ui) {
                        // A question tab that does not exist stands in the list as an empty
                        // rectangle and is passed over here.
                        if (piece.bounds.empty() || r.intersected(piece.bounds).empty()) continue;
                        Hit& h = hits["target area " + std::to_string(n) + " of " + className +
                                      " lies under " + piece.what];
                        h.stage = &s;
                        h.row = p.first;
                        h.screens.push_back(sizeName(screen));
                    }
                }
            }
        }
    }
    // The map is sorted by message, so the findings come out in the same order each time.
    for (const auto& [message, h] : hits) {
        std::string text = message;
        if (!h.screens.empty()) {
            text += " at";
            for (const std::string& sz : h.screens)
                text += " " + sz;
        }
        addAt(*h.stage, h.row, text);
    }
}

// Sets up the tables, the headless game and the talk window, chooses the stages and makes both
// passes. A failed step sets the report's error and returns. Findings and stage names already
// collected stay in the report.
void Checker::run() {
    if (!loadTables()) return;
    game_ =
        std::make_unique<drive::HeadlessGame>(drive::HeadlessGame::Setup{options_.installDir, std::nullopt});
    if (!game_->ok()) {
        report_.error = game_->error();
        return;
    }
    // A talk window of the checker's own, used to lay out text in typed() without opening a stage.
    talk_ = std::make_shared<tovemarsh::TalkWindow>(
        game_->main().library(), game_->main().library().clipSymbol(tovemarsh::TalkWindow::SYMBOL));

    std::vector<fs::path> folders;
    std::error_code ec;
    // With an error code a folder that cannot be opened does not throw here; the loop has nothing
    // to visit and the code is tested below. Folders whose names do not read as a stage are
    // ignored.
    for (const fs::directory_entry& e : fs::directory_iterator(options_.stagesDir, ec))
        if (e.is_directory() && script::stageOfFolder(e.path().filename().string()))
            folders.push_back(e.path());
    if (ec) {
        report_.error = "cannot read the stage folders in " + options_.stagesDir.string();
        return;
    }
    // Directory order is unspecified, so the folders are sorted to keep the report's order steady.
    std::sort(folders.begin(), folders.end());
    std::vector<Stage> stages;
    for (const fs::path& folder : folders) {
        const auto named = script::stageOfFolder(folder.filename().string());
        const std::string label = std::to_string(named->number) + " " + named->title;
        // A stage whose art has not arrived is listed as pending and not checked, so it causes no
        // findings.
        if (!landed(folder)) {
            report_.pending.push_back(label);
            continue;
        }
        Stage s;
        s.number = named->number;
        s.folder = folder;
        s.script = folder / "script.txt";
        report_.checked.push_back(label);
        stages.push_back(std::move(s));
    }
    for (Stage& s : stages)
        checkStage(s);
    // The talk window goes before the game whose library it was made from, and both go before
    // checkTargets() starts games of its own.
    talk_.reset();
    game_.reset();
    // Stages the table does not have were reported already, and without a title their class names
    // cannot be formed.
    std::erase_if(stages, [](const Stage& s) { return s.title.empty(); });
    checkTargets(stages);
}

} // namespace

std::string Finding::text() const {
    return file + ":" + std::to_string(line) + ": " + message;
}

const std::vector<platform::ScreenSize>& screenSizes() {
    static const std::vector<platform::ScreenSize> sizes{
        {640, 1120}, {750, 1334}, {1170, 2532}, {1536, 2048}};
    return sizes;
}

// A stage counts as landed once an .svg file lies directly in its folder; subfolders are not
// searched. A folder that cannot be read gives false instead of an exception, so the stage is
// shown as pending.
bool landed(const fs::path& stageFolder) {
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(stageFolder, ec))
        if (e.is_regular_file() && e.path().extension() == ".svg") return true;
    return false;
}

// The checker fills in the report by reference and is gone before the report is returned. Callers
// should look at the error as well as the findings, since a run that stopped early may hold either
// or both.
Report run(const Options& options) {
    Report report;
    Checker(options, report).run();
    return report;
}

} // namespace check
