/*
 * Compiles the script of one stage into table rows, and joins the rows of many stages into the two
 * tables. A Parser first reads all lines into questions, parts and cards, then walks these to emit
 * the rows in a fixed order, whatever the order of the sections. Problems are collected while the
 * work goes on, so one run can report several; the caller must find that list empty before it uses
 * the Stage. Between the two steps a Stage travels as tab-separated text, which carries its
 * number, title, hints and rows but neither the script lines nor the offstage names.
 */
#include "script.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <regex>
#include <sstream>
#include <string_view>

namespace script {

namespace {

// Also the number of hint cells in a compiled stage: the writer fills that many and the reader
// demands them. The messages spell this limit and the next one out as "three", so they change
// together.
constexpr int kMaxQuestions = 3;
constexpr std::size_t kMaxLinesInWindow = 3;
// Counted in code points, not bytes, since a kana takes three bytes in UTF-8.
constexpr std::size_t kMaxNameLength = 12;
// A cell without content holds this mark, and a line break inside a cell is the one below. Script
// text may therefore contain neither.
constexpr std::string_view kEmptyCell = "+";
constexpr std::string_view kCellBreak = "##";
// The writer breaks a line by hand with a full-width slash.
constexpr std::string_view kLineBreak = "／";
// Each of these quotes is several bytes long, so the code that cuts them off counts with size()
// and never with 1.
constexpr std::string_view kOpenQuote = "「";
constexpr std::string_view kCloseQuote = "」";
// The complaint in readItem names both values and has to follow a change here.
constexpr std::array<int, 2> kDelays{24, 48};

// What no line of text may begin with: closing punctuation, the long-vowel
// mark and the small kana.
constexpr std::array<std::string_view, 32> kNoLineStart{
    "。", "、", "」", "ー", "ぁ", "ぃ", "ぅ", "ぇ", "ぉ", "っ", "ゃ", "ゅ", "ょ", "ゎ", "ゕ", "ゖ",
    "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ", "ヮ", "ヵ", "ヶ", "ｧ",  "ｯ",  "ｬ",  "ｮ"};
// Blanks that the table's reader trims from the ends of a line.
constexpr std::array<std::string_view, 4> kEdgeBlanks{" ", "\u3000", "|", "\t"};

enum class Size { Default, Small, Big };

// One step of a block. A window uses size, speaker and speech; an animation or a delay uses only
// number and leaves the others at their defaults.
struct Item {
    enum class Kind { Window, Anim, Delay } kind = Kind::Window;
    int line = 0;
    Size size = Size::Default;
    std::string speaker; // "+" for none
    std::string speech;  // with "##" for line breaks
    int number = 0;      // the animation number or the delay in frames
};

// Here line is that of the section header, used for problems with the block as a whole and for the
// closing row of a block without items.
struct Block {
    int line = 0;
    std::vector<Item> items;
};

// What follows one wrong answer. The key and the try go into the row's tag: key 2, try 1 of
// question 1 becomes question_1_2_1.
struct Reaction {
    int key = 0;
    int tryNumber = 0;
    Block block;
};

// Number 1 is what a plain "result:" line gets, and its tag has no number at the end.
struct Result {
    int number = 1;
    int line = 0;
    std::string name;
    std::string text;
};

// The text and the hint are optional so that a line never written differs from one written empty.
// An empty one is reported where it stands, is stored as "+", and so is not reported again as
// absent.
struct Question {
    int number = 0;
    int line = 0;
    std::optional<std::string> text;
    std::optional<std::string> hint;
    Block talk;
    std::vector<Reaction> reactions;
    std::vector<Result> results;
    // How many blocks each key has so far, which is also the number of its latest try.
    std::map<int, int> triesOfKey;
};

struct Card {
    int line = 0;
    std::string text;
};

// A prefix longer than the text is no problem, as substr stops at the end. A suffix needs the size
// check first, or the subtraction would wrap around.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}
bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

// Strips only plain spaces and carriage returns. Tabs and full-width spaces stay, so that readLine
// and checkedText can complain about them.
std::string_view stripSpaces(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\r'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

// Counts the bytes that do not continue a UTF-8 character, which are those not of the form
// 10xxxxxx: "あい" is six bytes and counts as 2.
std::size_t codePoints(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// There is at least one piece, even for an empty text, and neighbouring separators give an empty
// piece: "a,,b" splits into "a", "" and "b". The separator must not be empty, or the loop would
// never advance. The pieces are views, so the text must outlive them.
std::vector<std::string_view> splitBy(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const std::size_t at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + separator.size());
    }
    return pieces;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    const std::vector<std::string_view> pieces = splitBy(text, from);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) out += to;
        out += pieces[i];
    }
    return out;
}

// Call read once, then rows. While reading, section_ decides what a line means and where its items
// go. The problem list belongs to the caller and must outlive the parser.
class Parser {
public:
    Parser(const std::string& file, std::vector<Problem>& problems)
        : file_(file)
        , problems_(problems) {}

    void read(const std::string& text) {
        std::istringstream in(text);
        std::string raw;
        int number = 0;
        while (std::getline(in, raw)) {
            ++number;
            line_ = number;
            readLine(stripSpaces(raw));
        }
        // No header follows the last section, so its closing checks have to be run here.
        finishSection();
    }

    // Gives out one script line in lines for each row returned, at the same index. It appends to
    // lines without clearing it, but replaces hints. A question whose hint was not given keeps "+"
    // in its cell.
    std::vector<Row> rows(std::vector<std::string>& hints, std::vector<int>& lines) {
        std::vector<Row> out;
        lines_ = &lines;
        if (questions_.empty()) fail(1, "the script has no [question 1]");
        for (const Question& q : questions_)
            emitQuestion(q, out);
        if (end_) emitPart(*end_, "stage_end", "[end]", out);
        if (after_) emitPart(*after_, "after_end", "[after]", out);
        checkCards();
        if (afterText_)
            push(out, {"after_text", std::string(kEmptyCell), afterText_->text}, afterText_->line);
        if (afterLead_)
            push(out, {"after_lead", std::string(kEmptyCell), afterLead_->text}, afterLead_->line);
        if (resultCard_) push(out, {"robo", std::string(kEmptyCell), resultCard_->text}, resultCard_->line);
        // The pointer refers to the caller's vector and must not outlive this call.
        lines_ = nullptr;

        hints.assign(kMaxQuestions, std::string(kEmptyCell));
        for (const Question& q : questions_) {
            // The index stays in range because openQuestion accepts only the numbers 1 to
            // kMaxQuestions, in order.
            if (q.hint) hints[static_cast<std::size_t>(q.number - 1)] = *q.hint;
        }
        return out;
    }

    // The keys are question numbers, or kEndPart and kAfterPart for the two closing parts.
    const std::map<int, std::vector<std::string>>& offstage() const { return offstage_; }

private:
    // None holds before the first header and also after a refused one. Lines below a refused
    // header are thus reported rather than added to the block before it.
    enum class Section { None, Question, Wrong, End, After, Cards };

    // Every row goes through here, which is what keeps rows and their script lines in step.
    void push(std::vector<Row>& out, Row row, int line) {
        out.push_back(std::move(row));
        if (lines_) lines_->push_back(line);
    }

    // The form with a line is for checks made after the fact, when line_ has already moved on; the
    // short form reports the line being read.
    void fail(int line, std::string reason) { problems_.push_back({file_, line, std::move(reason)}); }
    void fail(std::string reason) { fail(line_, std::move(reason)); }

    void readLine(std::string_view line) {
        if (line.empty() || line.front() == '#') return;
        if (line.find('\t') != std::string_view::npos) return fail("a tab in the line; use spaces");
        if (line.front() == '[') return readSection(line);
        // This must come before the items: "offstage: name" also fits the "name: text" form and
        // would become a window spoken by "offstage".
        if (section_ != Section::None && section_ != Section::Cards && readOffstage(line)) return;
        switch (section_) {
        case Section::None:
            return fail("text before the first section; begin with [question 1]");
        case Section::Cards:
            return readCard(line);
        case Section::Question:
            // Directives count only in the question's own section. In a [wrong] block or a closing
            // part, a line such as "Q: text" is read as a window with the speaker Q.
            if (readDirective(line)) return;
            [[fallthrough]];
        default:
            readItem(line);
        }
    }

    void readSection(std::string_view line) {
        // The old section is closed before the header is looked at, because the checks need
        // section_ and the current question as they were.
        finishSection();
        static const std::regex question(R"(\[question (\d+)\])");
        static const std::regex wrong(R"(\[wrong (\d+)(?:, try (\d+))?\])");
        // The match results point into this string, so it needs a name and must live as long as
        // they do.
        const std::string header(line);
        std::smatch m;
        if (std::regex_match(header, m, question)) return openQuestion(std::stoi(m[1]));
        if (std::regex_match(header, m, wrong))
            return openWrong(std::stoi(m[1]),
                             m[2].matched ? std::optional<int>(std::stoi(m[2])) : std::nullopt);
        if (header == "[end]") return openPart(end_, Section::End, "[end]");
        if (header == "[after]") return openPart(after_, Section::After, "[after]");
        if (header == "[cards]") {
            // A second [cards] header is reported but still opens the section, so its lines are
            // checked as cards and not as stray text.
            if (cardsSeen_) fail("a second [cards] section");
            cardsSeen_ = true;
            section_ = Section::Cards;
            return;
        }
        section_ = Section::None;
        fail("unknown section " + header +
             "; the sections are [question N], [wrong K], [end], [after] and [cards]");
    }

    void openQuestion(int number) {
        const int expected = static_cast<int>(questions_.size()) + 1;
        // Set first, so that each early return below leaves no section open. With one question
        // read, only [question 2] is accepted.
        section_ = Section::None;
        if (number > kMaxQuestions) return fail("a stage has at most three questions");
        if (number != expected) return fail("expected [question " + std::to_string(expected) + "]");
        questions_.push_back({});
        questions_.back().number = number;
        questions_.back().line = line_;
        questions_.back().talk.line = line_;
        section_ = Section::Question;
    }

    void openWrong(int key, std::optional<int> tryNumber) {
        section_ = Section::None;
        if (questions_.empty())
            return fail("a [wrong] block belongs to a question; put it after its [question N]");
        if (key < 1) return fail("wrong-answer keys count from 1");
        Question& q = questions_.back();
        // Without a try number the block is simply the next one: two plain [wrong 2] headers are
        // tries 1 and 2, and a third may say try 3 but not try 4. The count is stored only once
        // the header is accepted, so a refused one uses up no number.
        const int next = q.triesOfKey[key] + 1;
        if (tryNumber && *tryNumber != next)
            return fail("tries of key " + std::to_string(key) + " come in order: expected try " +
                        std::to_string(next));
        q.triesOfKey[key] = next;
        // The block goes to the latest question, even when an [end] or [after] section stands in
        // between.
        q.reactions.push_back({key, next, Block{line_, {}}});
        section_ = Section::Wrong;
    }

    // The part passed in is end_ or after_. It is filled as soon as the header is accepted, so a
    // part without a single window still counts as the first one.
    void openPart(std::optional<Block>& part, Section section, const char* name) {
        section_ = Section::None;
        if (part) return fail(std::string("a second ") + name + " section");
        part = Block{line_, {}};
        section_ = section;
    }

    // The block that windows and markers go to.
    Block& block() {
        // Called only from readItem, which readLine reaches only with a section open that takes
        // items. A question therefore exists in the first and last cases. Use the reference at
        // once: a later header may move the vectors it points into.
        switch (section_) {
        case Section::Wrong:
            return questions_.back().reactions.back().block;
        case Section::End:
            return *end_;
        case Section::After:
            return *after_;
        default:
            return questions_.back().talk;
        }
    }

    void finishSection() {
        // The question's section ends at the next header of any kind, so its text and its hint
        // must stand before its first [wrong] block.
        if (section_ == Section::Question) {
            const Question& q = questions_.back();
            if (!q.text)
                fail(q.line, "question " + std::to_string(q.number) + " has no question text (Q: ...)");
            if (!q.hint) fail(q.line, "question " + std::to_string(q.number) + " has no hint (hint: ...)");
        }
        section_ = Section::None;
    }

    // "offstage: name、name": speakers of the part who are heard but not
    // drawn in it. A question's declaration covers its reactions too.
    bool readOffstage(std::string_view line) {
        // The full-width colon is an alternative of its own, not part of a bracket set: the regex
        // works on bytes, and a set would match single bytes of it.
        static const std::regex directive(R"(^offstage *(?::|：) *(.*)$)");
        const std::string text(line);
        std::smatch m;
        if (!std::regex_match(text, m, directive)) return false;
        const int part = section_ == Section::End     ? kEndPart
                         : section_ == Section::After ? kAfterPart
                                                      : questions_.back().number;
        // Several offstage lines for the same part add to one list.
        std::vector<std::string>& names = offstage_[part];
        // Both separators become a comma, so "A、B, C" gives A, B and C. The list is a named string
        // because the pieces point into it.
        const std::string list = replaceAll(m[1].str(), "、", ",");
        for (std::string_view name : splitBy(list, ",")) {
            name = stripSpaces(name);
            if (name.empty()) {
                fail("an empty name in offstage:");
                continue;
            }
            names.push_back(checkedName(name));
        }
        return true;
    }

    // Q:, hint: and result: lines of a question.
    bool readDirective(std::string_view line) {
        // Group 1 is the whole word, group 2 the number of a result if there is one, and group 3
        // the value. For "result 2: ..." the first group is "result 2", which is why results are
        // handled by the final else and not by comparing the word.
        static const std::regex directive(R"(^(Q|hint|result(?: (\d+))?) *(?::|：) *(.*)$)");
        const std::string text(line);
        std::smatch m;
        if (!std::regex_match(text, m, directive)) return false;
        Question& q = questions_.back();
        const std::string word = m[1];
        const std::string value = m[3];
        if (word == "Q") {
            if (q.text) fail("a second question text");
            q.text = checkedText(value, "the question");
        } else if (word == "hint") {
            if (q.hint) fail("a second hint");
            q.hint = checkedText(value, "the hint");
        } else {
            readResult(q, m[2].matched ? std::stoi(m[2]) : 1, value);
        }
        return true;
    }

    // Numbers must be unique within the question but may come in any order; emitQuestion sorts
    // them.
    void readResult(Question& q, int number, std::string_view value) {
        if (number < 1) return fail("result numbers count from 1");
        if (std::any_of(q.results.begin(), q.results.end(),
                        [&](const Result& r) { return r.number == number; }))
            return fail("a second result " + std::to_string(number));
        const std::size_t open = value.find(kOpenQuote);
        // A quote at position 0 would mean a result without a name.
        if (open == std::string_view::npos || open == 0 || !endsWith(value, kCloseQuote))
            return fail("a result is written as its name and its text in 「」");
        const std::string_view name = stripSpaces(value.substr(0, open));
        // The body is what remains without the name and both quotes. For "Name「text」" that is 14
        // bytes with the quote at 4, so it starts at 7 and has 14 - 4 - 3 - 3 = 4 bytes.
        const std::string_view body = value.substr(
            open + kOpenQuote.size(), value.size() - open - kOpenQuote.size() - kCloseQuote.size());
        q.results.push_back(
            {number, line_, checkedText(name, "the result's name"), checkedText(body, "the result")});
    }

    void readCard(std::string_view line) {
        static const std::regex card(R"(^(after|lead|result card) *(?::|：) *(.*)$)");
        const std::string text(line);
        std::smatch m;
        if (!std::regex_match(text, m, card)) return fail("in [cards] write after:, lead: or result card:");
        const std::string word = m[1];
        // The regex lets only three words through, so the last choice can only be "result card".
        std::optional<Card>& slot = word == "after" ? afterText_ : word == "lead" ? afterLead_ : resultCard_;
        if (slot) return fail("a second " + word + ": line");
        slot = Card{line_, checkedText(m[2].str(), "the card")};
    }

    // A window, or a marker line.
    void readItem(std::string_view line) {
        Size size = Size::Default;
        if (line.front() == '<') {
            // Everything after the closing > is the rest of the line: <small> and <big> need a
            // window there, while <anim N> and <delay N> must have nothing.
            const std::size_t close = line.find('>');
            if (close == std::string_view::npos) return fail("a marker ends with >");
            const std::string marker(line.substr(1, close - 1));
            const std::string_view rest = stripSpaces(line.substr(close + 1));
            static const std::regex anim(R"(anim (\d+))");
            static const std::regex delay(R"(delay (\d+))");
            std::smatch m;
            if (marker == "small" || marker == "big") {
                if (rest.empty()) return fail("<" + marker + "> stands before a window on the same line");
                size = marker == "small" ? Size::Small : Size::Big;
                // With the marker cut off, the line goes on to the window code below like any
                // other.
                line = rest;
            } else if (std::regex_match(marker, m, anim) || std::regex_match(marker, m, delay)) {
                if (!rest.empty()) return fail("<" + marker + "> stands on a line of its own");
                const int number = std::stoi(m[1]);
                const bool isAnim = marker.starts_with("anim");
                if (isAnim && number < 1) return fail("animations count from 1");
                if (!isAnim && std::find(kDelays.begin(), kDelays.end(), number) == kDelays.end())
                    return fail("a delay is 24 or 48 frames");
                Item item;
                item.kind = isAnim ? Item::Kind::Anim : Item::Kind::Delay;
                item.line = line_;
                item.number = number;
                // A marker becomes an item of its own, in its place between the windows. Whether
                // that place is allowed is checked only when the rows are emitted.
                block().items.push_back(item);
                return;
            } else {
                return fail("unknown marker <" + marker + ">");
            }
        }
        Item item;
        item.line = line_;
        item.size = size;
        readWindow(line, item);
        block().items.push_back(std::move(item));
    }

    // 名前「text」, name: text, or a line of narration.
    void readWindow(std::string_view line, Item& item) {
        // Narration keeps "+" as its speaker, and so does a quoted line with no name before the
        // quote.
        item.speaker = std::string(kEmptyCell);
        std::string_view speech = line;
        const std::size_t open = line.find(kOpenQuote);
        // The quoted form is tried before the colon, so a colon inside the quotes does not split
        // the line. A quote that closes before the end of the line does not count, and the whole
        // line may then be narration.
        if (open != std::string_view::npos && endsWith(line, kCloseQuote) &&
            line.size() > open + kOpenQuote.size()) {
            const std::string_view name = stripSpaces(line.substr(0, open));
            if (!name.empty()) item.speaker = checkedName(name);
            speech = line.substr(open + kOpenQuote.size(),
                                 line.size() - open - kOpenQuote.size() - kCloseQuote.size());
        } else if (const auto named = nameBeforeColon(line)) {
            item.speaker = checkedName(named->first);
            speech = named->second;
        }
        // Only windows have a limit on lines; the other callers leave it at 0, which means none.
        item.speech = checkedText(speech, "the window", kMaxLinesInWindow);
    }

    // "name: text" when what stands before the colon is short and looks like
    // a name; narration may hold a colon too.
    static std::optional<std::pair<std::string_view, std::string_view>>
    nameBeforeColon(std::string_view line) {
        // A candidate that fails for one kind of colon still leaves the other to be tried. "Mira:
        // Hello" gives Mira and "Hello", while "At the gate: nobody" stays narration because of
        // the spaces before its colon.
        for (std::string_view colon : {std::string_view(":"), std::string_view("：")}) {
            const std::size_t at = line.find(colon);
            if (at == std::string_view::npos || at == 0) continue;
            const std::string_view name = line.substr(0, at);
            // A name of exactly 12 characters still passes.
            if (codePoints(name) > kMaxNameLength) continue;
            if (name.find(' ') != std::string_view::npos || name.find("、") != std::string_view::npos ||
                name.find("。") != std::string_view::npos)
                continue;
            return std::pair{name, stripSpaces(line.substr(at + colon.size()))};
        }
        return std::nullopt;
    }

    // A bad name is reported and returned all the same, so that reading can continue.
    std::string checkedName(std::string_view name) {
        if (name == kEmptyCell || name.find(kCellBreak) != std::string_view::npos)
            fail("a speaker's name may not hold \"+\" or \"##\"");
        return std::string(name);
    }

    // The text as a cell: checked, with its line breaks as "##".
    std::string checkedText(std::string_view text, const std::string& what, std::size_t maxLines = 0) {
        // The mark is returned in place of the empty text, so the row keeps its full set of cells.
        if (text.empty()) {
            fail(what + " is empty");
            return std::string(kEmptyCell);
        }
        // Both marks are looked for in the text as written, before the slashes are replaced. Any
        // "##" in the returned cell thus comes from a hand-made break.
        if (text.find('+') != std::string_view::npos) fail("a \"+\" in the text (it marks an empty cell)");
        if (text.find(kCellBreak) != std::string_view::npos)
            fail("a \"##\" in the text (it marks a line break)");
        for (std::string_view blank : kEdgeBlanks) {
            if (startsWith(text, blank) || endsWith(text, blank)) {
                fail(what + " begins or ends with a blank");
                // One complaint is enough for a text with blanks at both ends.
                break;
            }
        }
        // "a／b" is two lines and becomes "a##b". A slash at either end, or two in a row, leaves an
        // empty piece, which is reported below.
        const std::vector<std::string_view> lines = splitBy(text, kLineBreak);
        if (maxLines > 0 && lines.size() > maxLines)
            fail("a window of " + std::to_string(lines.size()) + " lines; three at most");
        for (std::string_view piece : lines) {
            if (piece.empty()) {
                fail("an empty line in " + what);
                continue;
            }
            // This holds for the first line of a text as well as for those after a break.
            for (std::string_view mark : kNoLineStart) {
                if (startsWith(piece, mark)) {
                    fail("a line begins with " + std::string(mark) + "; break it elsewhere");
                    break;
                }
            }
        }
        return replaceAll(text, kLineBreak, kCellBreak);
    }

    static std::string sizeTag(Size size) {
        switch (size) {
        case Size::Small:
            return "small";
        case Size::Big:
            return "big";
        default:
            return std::string(kEmptyCell);
        }
    }

    // The rows of a block's items and its closing "end" row.
    void emitItems(const Block& block, std::size_t from, std::vector<Row>& out) {
        // A question's talk comes here without the check for a window at its start, so it may be
        // empty or begin with a marker; an empty one gives just the "end" row.
        const std::string empty(kEmptyCell);
        for (std::size_t i = from; i < block.items.size(); ++i) {
            const Item& item = block.items[i];
            switch (item.kind) {
            case Item::Kind::Window:
                push(out, {sizeTag(item.size), item.speaker, item.speech}, item.line);
                break;
            case Item::Kind::Delay:
                push(out, {"delay_" + std::to_string(item.number), empty, empty}, item.line);
                break;
            case Item::Kind::Anim:
                // The game shows the row after an animation as speech, whatever it is.
                if (i + 1 < block.items.size() && block.items[i + 1].kind != Item::Kind::Window)
                    fail(block.items[i + 1].line, "after <anim " + std::to_string(item.number) +
                                                      "> comes a window or the end of the block");
                push(out, {"anim_" + std::to_string(item.number), empty, empty}, item.line);
                break;
            }
        }
        // The closing row has no script line of its own, so it takes that of the last item, or the
        // header's when there is none.
        push(out, {"end", empty, empty}, block.items.empty() ? block.line : block.items.back().line);
    }

    // A block whose first row is shown as a window: it must begin with one.
    bool beginsWithWindow(const Block& block, const std::string& what) {
        if (block.items.empty()) {
            fail(block.line, what + " has no windows");
            return false;
        }
        if (block.items.front().kind != Item::Kind::Window) {
            fail(block.items.front().line, what + " must begin with a window, not a marker");
            return false;
        }
        return true;
    }

    // The rows of a question are its text, its talk up to "end", each wrong-answer block in script
    // order, and then its results. For question 1 the tags run question_1, question_1_2_1,
    // question_1_result, question_1_result_2.
    void emitQuestion(const Question& q, std::vector<Row>& out) {
        const std::string number = std::to_string(q.number);
        const std::string empty(kEmptyCell);
        // A question without text was reported when its section closed; the "+" only lets the walk
        // go on.
        push(out, {"question_" + number, empty, "Q." + q.text.value_or(empty)}, q.line);
        emitItems(q.talk, 0, out);
        for (const Reaction& r : q.reactions) {
            push(out,
                 {"question_" + number + "_" + std::to_string(r.key) + "_" + std::to_string(r.tryNumber),
                  empty, empty},
                 r.block.line);
            if (beginsWithWindow(r.block, "a wrong-answer block")) emitItems(r.block, 0, out);
        }
        // Sorted as a copy because the question is const. The numbers are unique, so the order is
        // fully determined.
        std::vector<Result> results = q.results;
        std::sort(results.begin(), results.end(),
                  [](const Result& a, const Result& b) { return a.number < b.number; });
        for (const Result& r : results) {
            std::string tag = "question_" + number + "_result";
            if (r.number > 1) tag += "_" + std::to_string(r.number);
            push(out, {tag, r.name, r.text}, r.line);
        }
    }

    // The end or after part: its start row, which the game never shows (it
    // begins at the row after it), then its windows.
    void emitPart(const Block& part, const std::string& startTag, const std::string& what,
                  std::vector<Row>& out) {
        // Nothing is emitted for a refused part, not even its start row.
        if (!beginsWithWindow(part, what)) return;
        const std::string empty(kEmptyCell);
        push(out, {startTag, empty, empty}, part.line);
        emitItems(part, 0, out);
    }

    // The [after] part, its card and its lead come all together or not at all, while the result
    // card stands alone. This can only be checked once everything is read, as [cards] may come
    // before [after].
    void checkCards() {
        if (afterText_ && !after_) fail(afterText_->line, "an after card needs an [after] part");
        if (after_ && !afterText_) fail(after_->line, "the [after] part needs its card: after: in [cards]");
        if (afterText_ && !afterLead_)
            fail(afterText_->line, "the after card needs its lead: lead: in [cards]");
        if (afterLead_ && !afterText_) fail(afterLead_->line, "a lead without an after card (after:)");
    }

    std::string file_;
    std::vector<Problem>& problems_;
    // The number of the line being read, counted from 1 with blank and comment lines included.
    int line_ = 0;
    Section section_ = Section::None;
    std::vector<Question> questions_;
    std::optional<Block> end_, after_;
    // A flag is needed because an empty [cards] section leaves no other trace.
    bool cardsSeen_ = false;
    std::optional<Card> afterText_, afterLead_, resultCard_;
    std::map<int, std::vector<std::string>> offstage_;
    // Set only while rows() runs, and null otherwise.
    std::vector<int>* lines_ = nullptr;
};

} // namespace

std::string Problem::text() const {
    return file + ":" + std::to_string(line) + ": error: " + reason;
}

// The whole name must match: "07-twins" gives number 7 and title TWINS, while "7-twins",
// "07-Twins" and "00-twins" give nullopt.
std::optional<Stage> stageOfFolder(const std::string& folderName) {
    static const std::regex name(R"((\d\d)-([a-z]+))");
    std::smatch m;
    if (!std::regex_match(folderName, m, name)) return std::nullopt;
    Stage stage;
    stage.number = std::stoi(m[1]);
    stage.title = m[2];
    std::transform(stage.title.begin(), stage.title.end(), stage.title.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (stage.number < 1) return std::nullopt;
    return stage;
}

// The stage comes in with its number and title, which are kept. Its lines are cleared because
// rows() appends to them, while hints, rows and offstage are replaced.
Stage compile(Stage stage, const std::string& text, const std::string& file, std::vector<Problem>& problems) {
    Parser parser(file, problems);
    parser.read(text);
    stage.lines.clear();
    stage.rows = parser.rows(stage.hints, stage.lines);
    stage.offstage = parser.offstage();
    return stage;
}

// Nothing is escaped. That works because readLine refuses tabs and the script is split at line
// ends, so no cell can hold either separator.
std::string writeCompiled(const Stage& stage) {
    std::string out = "stage\t" + std::to_string(stage.number) + "\t" + stage.title + "\n";
    out += "hint";
    for (const std::string& hint : stage.hints)
        out += "\t" + hint;
    out += "\n";
    for (const Row& row : stage.rows)
        out += "row\t" + row.tag + "\t" + row.speaker + "\t" + row.speech + "\n";
    return out;
}

std::optional<Stage> readCompiled(const std::string& text) {
    Stage stage;
    bool named = false;
    for (std::string_view line : splitBy(text, "\n")) {
        // The newline at the end of the text leaves an empty last piece, which is skipped here.
        if (line.empty()) continue;
        const std::vector<std::string_view> cells = splitBy(line, "\t");
        if (cells[0] == "stage" && cells.size() == 3) {
            // A cell that does not begin with a number gives 0, and the stage then does not count
            // as named.
            stage.number = std::atoi(std::string(cells[1]).c_str());
            stage.title = cells[2];
            named = stage.number > 0 && !stage.title.empty();
        } else if (cells[0] == "hint" && cells.size() == kMaxQuestions + 1) {
            stage.hints.assign(cells.begin() + 1, cells.end());
        } else if (cells[0] == "row" && cells.size() == 4) {
            stage.rows.push_back({std::string(cells[1]), std::string(cells[2]), std::string(cells[3])});
        } else {
            // One line of an unknown kind or with the wrong number of cells rejects the whole
            // text, so no stage is joined with some of its rows lost.
            return std::nullopt;
        }
    }
    if (!named || stage.hints.size() != kMaxQuestions) return std::nullopt;
    return stage;
}

// The stages stand side by side, four columns each, in the order given. With stages of 5 and 3
// rows there are 5 lines below the header, and in the last two the second stage's cells are all
// "+".
std::string scenarioTable(const std::vector<Stage>& stages) {
    std::size_t longest = 0;
    for (const Stage& stage : stages)
        longest = std::max(longest, stage.rows.size());
    const auto join = [](const std::vector<std::string>& cells) {
        std::string line;
        for (std::size_t i = 0; i < cells.size(); ++i)
            line += (i > 0 ? "\t" : "") + cells[i];
        return line + "\n";
    };
    const std::string empty(kEmptyCell);
    std::vector<std::string> cells;
    for (const Stage& stage : stages)
        cells.insert(cells.end(), {stage.title, "tag", "char", "speech"});
    std::string out = join(cells);
    for (std::size_t r = 0; r < longest; ++r) {
        cells.clear();
        for (const Stage& stage : stages) {
            if (r < stage.rows.size()) {
                const Row& row = stage.rows[r];
                // The column under the stage's title holds no data, so its cell is "+" in every
                // row.
                cells.insert(cells.end(), {empty, row.tag, row.speaker, row.speech});
            } else {
                // Shorter stages are padded, or the columns of the stages to their right would
                // shift to the left.
                cells.insert(cells.end(), {empty, empty, empty, empty});
            }
        }
        out += join(cells);
    }
    return out;
}

// One line a stage, its title and then its hints, with no header line. The order is that of the
// input, so the caller sorts first.
std::string hintTable(const std::vector<Stage>& stages) {
    std::string out;
    for (const Stage& stage : stages) {
        out += stage.title;
        for (const std::string& hint : stage.hints)
            out += "\t" + hint;
        out += "\n";
    }
    return out;
}

} // namespace script
