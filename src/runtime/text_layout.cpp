// Line layout of text fields, with Japanese line-breaking rules: where a line
// may break, which characters may not begin or end a line, and how Latin
// words and digit runs stay whole.
#include <algorithm>
#include <array>

#include "text_model.hpp"

namespace rt {
namespace {

// Closing brackets and quotes, punctuation, iteration marks, the long-vowel
// mark, hyphens, small kana and postfix signs, full and half width.
constexpr std::u32string_view kNoLineStart = U")]}）］｝〕〉》」』】〙〗〟’”｠»"
                                             U"、。，．・：；？！‼⁇⁈⁉,.:;?!"
                                             U"ヽヾゝゞ々〻ー‐゠–〜゛゜"
                                             U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
                                             U"ㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿ"
                                             U"％%‰℃°′″"
                                             U"｡｣､･ｰｧｨｩｪｫｬｭｮｯﾞﾟ";

// Opening brackets and quotes, and prefix signs.
constexpr std::u32string_view kNoLineEnd = U"([{（［｛〔〈《「『【〘〖〝‘“｟«｢＄￥＃$£";

// Marks written in pairs that are not split: "……", "‥‥", "——".
constexpr std::u32string_view kInseparable = U"…‥—―";

bool isSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Letters, digits and signs of Latin text, and full-width letters and digits:
// runs of these are kept on one line where they fit.
bool joinsWord(char32_t c) {
    if (isSpace(c) || c == 0xA0) return c == 0xA0; // a no-break space joins
    if (c < 0x2000) return kNoLineEnd.find(c) == std::u32string_view::npos;
    return (c >= 0xFF10 && c <= 0xFF19) || (c >= 0xFF21 && c <= 0xFF3A) || (c >= 0xFF41 && c <= 0xFF5A);
}

} // namespace

bool forbiddenAtLineStart(char32_t c) {
    return kNoLineStart.find(c) != std::u32string_view::npos;
}
bool forbiddenAtLineEnd(char32_t c) {
    return kNoLineEnd.find(c) != std::u32string_view::npos;
}

namespace text {

bool breakAllowed(char32_t before, char32_t after) {
    // Spaces stay at the end of the line they follow, where they take no room.
    if (isSpace(after)) return false;
    if (forbiddenAtLineStart(after) || forbiddenAtLineEnd(before)) return false;
    if (isSpace(before)) return true;
    if (before == after && kInseparable.find(before) != std::u32string_view::npos) return false;
    return !(joinsWord(before) && joinsWord(after));
}

namespace {

constexpr double kFitSlack = 1e-9; // rounding in sums of advances is not overflow

void measureLine(const Document& doc, const Paragraph& p, Line& line, const std::vector<double>& advances,
                 const Measure& measure) {
    double pen = 0;
    line.x.clear();
    line.width = 0;
    for (std::size_t i = line.begin; i < line.stop; ++i) {
        line.x.push_back(pen);
        if (!isSpace(p.chars[i].c)) line.width = pen + advances[i];
        line.end = pen + advances[i];
        pen += advances[i] + doc.formats[p.chars[i].format].letterSpacing;
    }
    auto grow = [&](std::uint32_t format) {
        double a = 0, d = 0;
        measure.metrics(doc.formats[format], a, d);
        line.ascent = std::max(line.ascent, a);
        line.descent = std::max(line.descent, d);
    };
    if (line.begin == line.stop) grow(p.emptyFormat);
    for (std::size_t i = line.begin; i < line.stop; ++i)
        grow(p.chars[i].format);
}

// Where the line that starts at `start` ends: greedy, breaking at the last
// allowed place before the first character that overflows. A line holds at
// least one character, so one too wide for any line stands alone.
std::size_t lineEnd(const Document& doc, const Paragraph& p, std::size_t start,
                    const std::vector<double>& advances, double wrapWidth) {
    const std::size_t n = p.chars.size();
    if (wrapWidth < 0) return n;
    double pen = 0;
    std::size_t lastBreak = 0; // 0: none yet on this line
    for (std::size_t i = start; i < n; ++i) {
        const char32_t c = p.chars[i].c;
        if (i > start && breakAllowed(p.chars[i - 1].c, c)) lastBreak = i;
        if (i > start && !isSpace(c) && pen + advances[i] > wrapWidth + kFitSlack)
            return lastBreak > start ? lastBreak : i;
        pen += advances[i] + doc.formats[p.chars[i].format].letterSpacing;
    }
    return n;
}

} // namespace

Layout layOut(const Document& doc, const Measure& measure, double wrapWidth, double alignWidth) {
    Layout layout;
    for (std::size_t pi = 0; pi < doc.paragraphs.size(); ++pi) {
        const Paragraph& p = doc.paragraphs[pi];
        std::vector<double> advances(p.chars.size());
        for (std::size_t i = 0; i < p.chars.size(); ++i)
            advances[i] = measure.advance(doc.formats[p.chars[i].format], p.chars[i].c);
        std::size_t start = 0;
        do {
            Line line;
            line.paragraph = pi;
            line.begin = start;
            line.stop = lineEnd(doc, p, start, advances, wrapWidth);
            measureLine(doc, p, line, advances, measure);
            layout.lines.push_back(std::move(line));
            start = layout.lines.back().stop;
        } while (start < p.chars.size());
    }
    double top = 0;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        Line& line = layout.lines[i];
        if (i > 0) top += doc.paragraphs[layout.lines[i - 1].paragraph].format.leading;
        line.top = top;
        top += line.ascent + line.descent;
        layout.width = std::max(layout.width, line.width);
    }
    layout.height = top;
    const double area = alignWidth < 0 ? layout.width : alignWidth;
    for (Line& line : layout.lines) {
        const double room = std::max(0.0, area - line.width);
        switch (doc.paragraphs[line.paragraph].format.align) {
        case TextFormat::Align::Center:
            line.offset = room / 2;
            break;
        case TextFormat::Align::Right:
            line.offset = room;
            break;
        case TextFormat::Align::Left:
            line.offset = 0;
            break;
        }
    }
    return layout;
}

} // namespace text
} // namespace rt
