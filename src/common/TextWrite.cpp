/*
 * Types a queue of characters into a text field frame by frame, doing its own line breaking and
 * scrolling. addText cuts text into visible characters and stores them with their word colour, and
 * writeStart arms the counters. Each writeLoop call then uses up a waiting frame or moves mojiCnt_
 * on through the queue, growing the last entry of lineArray_ and rewriting the field's whole
 * markup. The queue keeps typed entries until clearText, so text added later continues where
 * typing stopped, after another writeStart if the run has ended.
 */
#include "common/TextWrite.hpp"

#include "runtime/utf8.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "Main.hpp"
#include "quillkit/utility/Str.hpp"
#include "runtime/text.hpp"

namespace tovemarsh {
namespace {

// The probe's character: a full-width kana, as tall as any line gets.
constexpr const char* kProbeChar = "\xE3\x81\x82"; // あ
// A line may reach this close to the field's right edge.
constexpr double kRightMargin = 3;
// The end wait's default length in seconds.
constexpr double kEndWaitSeconds = 0.2;
// The line probe gives up here, so that a field of unbounded height cannot
// keep it counting.
constexpr int kMaxProbedLines = 200;
// The frame rate when no application object runs (tools and tests).
constexpr int kDefaultFps = 24;

int appFps() {
    const Main* main = Main::getInstance();
    return main ? main->fps : kDefaultFps;
}

// ---- characters ------------------------------------------------------------

// Code points that belong to the character before them.
bool extendsPrevious(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x1DC0 && c <= 0x1DFF) ||
           (c >= 0x20D0 && c <= 0x20FF) || (c >= 0xFE20 && c <= 0xFE2F) || c == 0x3099 || c == 0x309A ||
           (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xE0100 && c <= 0xE01EF) || (c >= 0x1F3FB && c <= 0x1F3FF) ||
           (c >= 0xE0020 && c <= 0xE007F);
}
constexpr char32_t kZeroWidthJoiner = 0x200D;
bool isRegionalIndicator(char32_t c) {
    return c >= 0x1F1E6 && c <= 0x1F1FF;
}

// The text as the characters a reader sees, each as UTF-8; every line break
// (CR LF, CR, LF) becomes the line marker.
std::vector<std::string> splitCharacters(std::string_view text) {
    std::vector<std::string> out;
    bool joinNext = false;   // the last character ended in a joiner
    bool pairedFlag = false; // the last character is a complete pair of regional indicators
    for (std::size_t p = 0; p < text.size();) {
        const char32_t c = rt::nextCodePoint(text, p);
        if (c == U'\r' || c == U'\n') {
            // CR LF is taken as one break, so a, CR, LF, b gives three entries: "a", the marker
            // and "b".
            if (c == U'\r' && p < text.size() && text[p] == '\n') ++p;
            out.emplace_back(TextWrite::LINE_MARK);
            joinNext = false;
            continue;
        }
        std::string utf8;
        rt::appendUtf8(utf8, c);
        const bool isMark = utf8 == TextWrite::LINE_MARK;
        // An indicator joins the one before it only while that one stands alone, which its length
        // of exactly 4 UTF-8 bytes shows. Four indicators in a row thus become two flags.
        const bool lastIsFlagHalf =
            !out.empty() && !pairedFlag && isRegionalIndicator(c) && out.back().size() == 4 && [&] {
                std::size_t q = 0;
                return isRegionalIndicator(rt::nextCodePoint(out.back(), q));
            }();
        // A marker stays an entry of its own and nothing attaches to it, since writeLoop compares
        // whole entries with LINE_MARK.
        const bool attach = !out.empty() && out.back() != TextWrite::LINE_MARK && !isMark &&
                            (joinNext || extendsPrevious(c) || c == kZeroWidthJoiner || lastIsFlagHalf);
        if (attach) {
            out.back() += utf8;
            pairedFlag = lastIsFlagHalf;
        } else {
            out.push_back(std::move(utf8));
            pairedFlag = false;
        }
        joinNext = c == kZeroWidthJoiner;
    }
    return out;
}

// Text for the inside of an element or a double-quoted attribute value.
std::string escapeMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// ---- the SIZE attributes of the opening markup --------------------------

struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

// The value of every SIZE attribute inside the tags of `markup`, quotes
// excluded.
std::vector<Span> sizeValues(const std::string& markup) {
    std::vector<Span> out;
    bool inTag = false;
    char quote = 0;
    for (std::size_t i = 0; i < markup.size(); ++i) {
        const char c = markup[i];
        if (!inTag) {
            inTag = c == '<';
            continue;
        }
        if (quote) {
            if (c == quote) quote = 0;
            continue;
        }
        if (c == '>') {
            inTag = false;
            continue;
        }
        if (c == '"' || c == '\'') {
            quote = c;
            continue;
        }
        // A name counts only after whitespace, so "FONTSIZE" is passed over. i is at least 1 here,
        // because the bracket that opened the tag stands before it.
        const bool nameStart = std::isspace(static_cast<unsigned char>(markup[i - 1])) != 0;
        if (!nameStart || markup.size() - i < 4) continue;
        std::string name = markup.substr(i, 4);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        std::size_t j = i + 4;
        if (name != "size") continue;
        while (j < markup.size() && markup[j] == ' ')
            ++j;
        if (j >= markup.size() || markup[j] != '=') continue;
        ++j;
        while (j < markup.size() && markup[j] == ' ')
            ++j;
        if (j >= markup.size()) break;
        // The span is half-open: for SIZE="24" begin is at the 2 and end at the closing quote, so
        // the length is 2.
        Span value;
        if (markup[j] == '"' || markup[j] == '\'') {
            const char q = markup[j];
            value.begin = j + 1;
            value.end = markup.find(q, value.begin);
            if (value.end == std::string::npos) break;
            i = value.end;
        } else {
            value.begin = j;
            value.end = j;
            while (value.end < markup.size() && markup[value.end] != '>' &&
                   !std::isspace(static_cast<unsigned char>(markup[value.end])))
                ++value.end;
            // One step back, so that the loop's ++i lands on the character that ended the value; a
            // closing bracket there must still clear inTag.
            i = value.end - 1;
        }
        out.push_back(value);
    }
    return out;
}

// Signs and empty values fail, so a relative size such as "+2" is neither read as the default size
// nor overwritten by setFontSize.
bool allDigits(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// ---- building --------------------------------------------------------------

TextWrite::TextWrite(std::shared_ptr<rt::TextField> field)
    : field_(std::move(field))
    , duumyTextField_(std::make_shared<rt::TextField>()) {
    delayMax_ = static_cast<int>(std::lround(appFps() * kEndWaitSeconds));
    if (field_) probe();
}

TextWrite::~TextWrite() = default;

// Learns the field's markup by writing one character and cutting what htmlText gives back around
// it: the part before becomes tagStart_, the part after tagEnd_. If the character is not found,
// both stay empty. The old content is put back before the twin is set up.
void TextWrite::probe() {
    rt::TextField& field = *field_;
    const std::string kept = field.htmlText();
    field.setHtmlText(kProbeChar);
    const std::string full = field.htmlText();
    const std::string plain = quillkit::Str::trim(field.text());
    if (const std::size_t at = plain.empty() ? std::string::npos : full.rfind(plain);
        at != std::string::npos) {
        tagStart_ = full.substr(0, at);
        tagEnd_ = full.substr(at + plain.size());
    }
    for (const Span& s : sizeValues(tagStart_)) {
        const std::string value = tagStart_.substr(s.begin, s.end - s.begin);
        // Only the first SIZE value is looked at, and the limit of five digits keeps std::stoi
        // within int.
        if (allDigits(value) && value.size() < 6) defFontSize_ = std::stoi(value);
        break;
    }
    // writeLoop breaks the lines, so the field must not wrap them as well; the scrolling by
    // lineMax_ relies on one entry of lineArray_ being one visible line.
    field.wordWrap = false;
    field.setHtmlText(kept);

    rt::TextField& twin = *duumyTextField_;
    twin.setFieldSize(field.fieldWidth(), field.fieldHeight());
    twin.defaultTextFormat = field.defaultTextFormat;
    twin.multiline = field.multiline;
    twin.wordWrap = false;
    twin.type = field.type;
    twin.autoSize = field.autoSize;
    twin.selectable = field.selectable;

    const double height = field.fieldHeight();
    twin.setText(kProbeChar);
    int lines = 1;
    // Adds lines until the twin's text is taller than the field. With a height of 100 and 30 per
    // line, the fourth line reaches 120 and lineMax_ becomes 3.
    while (twin.textHeight() <= height && lines < kMaxProbedLines) {
        twin.appendText(std::string("\r") + kProbeChar);
        ++lines;
    }
    // At least 1, because addLine drops the top line above this count and writeLoop then appends
    // to the last line, which must exist.
    lineMax_ = std::max(1, twin.textHeight() > height ? lines - 1 : lines);
    twin.setText("");
}

// ---- set-up ----------------------------------------------------------------

void TextWrite::clearText() {
    if (field_) field_->setText("");
    if (duumyTextField_) duumyTextField_->setText("");
    // Queue, position and lines are reset together: mojiCnt_ indexes retArray_, and a kaiCnt_
    // above 0 tells writeLoop that lineArray_ has a last line to extend.
    retArray_.clear();
    lineArray_.clear();
    mojiCnt_ = 0;
    kaiCnt_ = 0;
    startFlg_ = 0;
    delayFlg_ = 0;
    delayCnt_ = 0;
}

void TextWrite::setFontSize(int size) {
    if (size == now_size_) return;
    now_size_ = size;
    const std::string value = std::to_string(size);
    const std::vector<Span> spans = sizeValues(tagStart_);
    // From the back, so that earlier positions stay valid.
    for (auto it = spans.rbegin(); it != spans.rend(); ++it)
        if (allDigits(std::string_view(tagStart_).substr(it->begin, it->end - it->begin)))
            tagStart_.replace(it->begin, it->end - it->begin, value);
}

void TextWrite::setDefaultFontSize() {
    setFontSize(defFontSize_);
}

void TextWrite::clearColor() {
    words_.clear();
}

void TextWrite::setColor(const std::string& word, const std::string& colour, int size) {
    // Split the same way as queued text, so that markWords can compare entry by entry and a flag
    // or joined emoji counts as one character.
    std::vector<std::string> chars = splitCharacters(word);
    if (chars.empty()) return;
    for (const Word& w : words_)
        if (w.chars == chars) return;
    words_.push_back({std::move(chars), colour, size});
}

void TextWrite::addText(const std::string& text, bool kaigyo) {
    std::vector<std::string> chars = splitCharacters(text);
    // The queue also holds what has already been typed, so a later text gets its break even when
    // typing has caught up.
    if (kaigyo && !retArray_.empty()) retArray_.push_back({std::string(LINE_MARK), "", 0});
    // Taken after the inserted marker: a word is matched only within the text of one call, never
    // across two.
    const std::size_t from = retArray_.size();
    for (std::string& c : chars)
        retArray_.push_back({std::move(c), "", 0});
    markWords(from);
}

// Colours the registered words in the queue from `from` on. Characters that
// only wait are stepped over inside a word; a word must fit in what was added.
void TextWrite::markWords(std::size_t from) {
    const std::size_t end = retArray_.size();
    for (const Word& w : words_) {
        const std::size_t length = w.chars.size();
        for (std::size_t start = from; start < end; ++start) {
            if (retArray_[start].ch != w.chars.front() || start + length > end) continue;
            std::vector<std::size_t> matched{start};
            std::size_t p = start + 1;
            for (std::size_t k = 1; k < length; ++k) {
                // With "|" as a never-shown character, the word "AB" matches the queue A, |, B; A
                // and B take the colour, | does not.
                while (p < end && machiDummyArray_.count(retArray_[p].ch))
                    ++p;
                if (p >= end || retArray_[p].ch != w.chars[k]) break;
                matched.push_back(p++);
            }
            if (matched.size() != length) continue;
            for (std::size_t m : matched) {
                // Words are applied in the order of registration, so where two overlap, the later
                // one's colour and size remain.
                retArray_[m].colour = w.colour;
                retArray_[m].size = w.size;
            }
        }
    }
}

void TextWrite::writeStart() {
    if (startFlg_) return;
    machiMax_ = defMachi_;
    // A full counter makes the first entry due on the next writeLoop. mojiCnt_ is left alone, so
    // typing goes on from where it stopped.
    machiCnt_ = machiMax_;
    startFlg_ = 1;
}

void TextWrite::writePause() {
    pauseFlg_ = 1;
}

void TextWrite::writeResume() {
    pauseFlg_ = 0;
}

void TextWrite::setWriteSpeed(int frames) {
    // Used when the next wait is worked out; a wait already running keeps its machiMax_.
    defMachi_ = std::max(1, frames);
}

void TextWrite::setMachiKai(int frames) {
    kaiMachiCnt_ = std::max(0, frames);
}

void TextWrite::setMachi(const std::string& character, int frames) {
    machiArray_[character] = frames > 0 ? frames : NO_EXTRA_WAIT;
}

void TextWrite::setMachiNoDisp(const std::string& character, int frames) {
    machiDummyArray_[character] = frames > 0 ? frames : NO_EXTRA_WAIT;
}

void TextWrite::setOwariMachi(double seconds) {
    const double frames = appFps() * seconds;
    // NaN and infinity give 0, and the clamp keeps the cast within int. With 0 or less, the end
    // wait is over on the writeLoop call after the one that began it.
    delayMax_ = std::isfinite(frames) ? static_cast<int>(std::lround(std::clamp(frames, -1e9, 1e9))) : 0;
}

// ---- typing ----------------------------------------------------------------

int TextWrite::waitAfter(int stored) const {
    // With defMachi_ 2, a stored 10 gives 12 frames and NO_EXTRA_WAIT gives 2.
    return stored == NO_EXTRA_WAIT ? defMachi_ : stored + defMachi_;
}

bool TextWrite::isMark(std::size_t index) const {
    return index < retArray_.size() && retArray_[index].ch == LINE_MARK;
}

std::string TextWrite::shownForm(const Entry& e) const {
    const std::string ch = escapeMarkup(e.ch);
    if (e.colour.empty()) return ch;
    std::string out = "<FONT COLOR=\"" + escapeMarkup(e.colour) + "\"";
    if (e.size > 0) out += " SIZE=\"" + std::to_string(e.size) + "\"";
    return out + ">" + ch + "</FONT>";
}

bool TextWrite::overflows(const std::string& line) const {
    // The line is measured inside the same opening markup as the display, so a changed font size
    // counts. In a field 200 wide, a line may reach 197.
    duumyTextField_->setHtmlText(tagStart_ + line + tagEnd_);
    return duumyTextField_->textWidth() > field_->fieldWidth() - kRightMargin;
}

void TextWrite::addLine() {
    lineArray_.emplace_back();
    if (static_cast<int>(lineArray_.size()) > lineMax_) lineArray_.erase(lineArray_.begin());
}

void TextWrite::refresh() {
    std::string markup = tagStart_;
    for (std::size_t i = 0; i < lineArray_.size(); ++i) {
        if (i > 0) markup += "<br>";
        markup += lineArray_[i];
    }
    markup += tagEnd_;
    // During textAllWrite only the latest markup is kept, so the field is set once at the end
    // instead of once per character.
    if (allWriteFlg_) {
        allWriteStr_ = std::move(markup);
        allWriteShown_ = true;
    } else {
        field_->setHtmlText(markup);
    }
}

int TextWrite::writeLoop() {
    if (!field_ || pauseFlg_ || !startFlg_) return PROCESS_NOT_STARTED;
    if (delayFlg_) {
        // With delayMax_ 5, the call that reaches the queue's end and the four after it answer
        // PROCESS_WAIT_AFTER_OUTPUT; the next one answers PROCESS_OUTPUT_END and returns to idle.
        if (++delayCnt_ >= delayMax_) {
            delayFlg_ = 0;
            startFlg_ = 0;
            return PROCESS_OUTPUT_END;
        }
        return PROCESS_WAIT_AFTER_OUTPUT;
    }
    for (;;) {
        if (mojiCnt_ >= retArray_.size()) {
            // Every end wait is a full one, also for a text started again
            // without clearing.
            delayFlg_ = 1;
            delayCnt_ = 0;
            return PROCESS_WAIT_AFTER_OUTPUT;
        }
        ++machiCnt_;
        if (!allWriteFlg_ && machiCnt_ < machiMax_) return PROCESS_OUTPUTTING;
        machiCnt_ = 0;
        const Entry& e = retArray_[mojiCnt_];

        if (e.ch == LINE_MARK) {
            machiMax_ = kaiMachiCnt_;
            // Of n markers in a row, all but the last leave an empty line.
            if (isMark(mojiCnt_ + 1)) addLine();
            refresh();
            ++mojiCnt_;
            // Makes the next shown character open its own line. Opening it here instead would
            // scroll the text even for a break at its very end.
            kaiCnt_ = 0;
            return PROCESS_OUTPUTTING;
        }
        if (const auto it = machiDummyArray_.find(e.ch); it != machiDummyArray_.end()) {
            machiMax_ = waitAfter(it->second);
            ++mojiCnt_;
            // Goes on within the same call, where the count then becomes 1: after a wait of 1 the
            // next character still comes in this frame, after a longer one the call returns.
            continue;
        }

        if (kaiCnt_ == 0) {
            addLine();
            duumyTextField_->setText("");
        }
        const std::string form = shownForm(e);
        std::string& line = lineArray_.back();
        if (overflows(line + form)) {
            // Only a line that already holds something is worth a retry; on an empty line the same
            // character would overflow again without end.
            if (kaiCnt_ > 0) {
                // The same character again, on a line of its own.
                kaiCnt_ = 0;
                // The retry counts the current wait again: with machiMax_ 1 the character still
                // comes in this call, with 3 it comes two calls later. textAllWrite skips the
                // wait.
                continue;
            }
            // Too wide for any line: it stands alone, and the text goes on
            // below it.
            line += form;
            kaiCnt_ = 0;
        } else {
            line += form;
            ++kaiCnt_;
        }
        refresh();
        const auto wait = machiArray_.find(e.ch);
        machiMax_ = wait == machiArray_.end() ? defMachi_ : waitAfter(wait->second);
        ++mojiCnt_;
        return PROCESS_OUTPUTTING;
    }
}

void TextWrite::textAllWrite() {
    // In each of these states writeLoop would not advance the queue; while paused, for example,
    // the loop below would never end.
    if (!field_ || !startFlg_ || delayFlg_ || pauseFlg_) return;
    allWriteFlg_ = 1;
    allWriteShown_ = false;
    while (startFlg_ && !delayFlg_)
        writeLoop();
    allWriteFlg_ = 0;
    // The field is left untouched when only never-shown characters remained.
    if (allWriteShown_) field_->setHtmlText(allWriteStr_);
    allWriteStr_.clear();
}

void TextWrite::mati_kesi() {
    // The queue and its position stay, so a later writeStart resumes with the next entry.
    startFlg_ = 0;
    delayFlg_ = 0;
}

void TextWrite::_remove() {
    // Comes first, as it needs both fields to empty them. Once field_ is null, writeLoop answers
    // PROCESS_NOT_STARTED and textAllWrite returns at once.
    clearText();
    words_.clear();
    machiArray_.clear();
    machiDummyArray_.clear();
    field_.reset();
    duumyTextField_.reset();
}

std::string TextWrite::getLastChar() const {
    if (!startFlg_ || delayFlg_ || mojiCnt_ >= retArray_.size()) return "";
    const std::string& c = retArray_[mojiCnt_].ch;
    if (c == LINE_MARK) return "";
    // writeLoop raises the counter before it compares, so an entry is due at machiMax_ - 1, or at
    // machiMax_ right after writeStart. With a wait of 3, counts 0 and 1 give "" and 2 gives the
    // character.
    if (machiCnt_ != machiMax_ - 1 && machiCnt_ != machiMax_) return "";
    return c;
}

} // namespace tovemarsh
