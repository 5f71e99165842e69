// The text field's content model, UTF-8, and its markup reader and writer.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "text_model.hpp"

namespace rt::text {

// Each set field of f replaces the one in base and an unset field leaves it alone. An empty
// family, a size that is not finite and above zero, or a non-finite spacing counts as unset, so
// layout never gets such a value from here. Colour keeps its low 24 bits, the six digits hexColor
// writes.
CharFormat overlay(CharFormat base, const TextFormat& f) {
    if (f.font && !f.font->empty()) base.font = *f.font;
    if (f.size && std::isfinite(*f.size) && *f.size > 0) base.size = *f.size;
    if (f.color) base.color = *f.color & 0xFFFFFFu;
    if (f.bold) base.bold = *f.bold;
    if (f.letterSpacing && std::isfinite(*f.letterSpacing)) base.letterSpacing = *f.letterSpacing;
    return base;
}

// The paragraph half of a TextFormat, by the same rule. A negative leading passes, since just
// non-finite values are refused.
ParaFormat overlay(ParaFormat base, const TextFormat& f) {
    if (f.align) base.align = *f.align;
    if (f.leading && std::isfinite(*f.leading)) base.leading = *f.leading;
    return base;
}

// Characters refer to a format by its index in formats, so entries may be appended but not moved
// or removed while text uses them. An equal format gives back its existing index.
std::uint32_t Document::intern(const CharFormat& f) {
    const auto it = std::find(formats.begin(), formats.end(), f);
    if (it != formats.end()) return static_cast<std::uint32_t>(it - formats.begin());
    formats.push_back(f);
    return static_cast<std::uint32_t>(formats.size() - 1);
}

// Adds to the end of the last paragraph, and each break opens a further one. A paragraph that was
// there already keeps its own format; pf applies to the paragraphs made here, and to the first one
// when the document holds nothing yet.
void Document::appendPlain(const std::u32string& text, const CharFormat& cf, const ParaFormat& pf) {
    const std::uint32_t f = intern(cf);
    if (empty()) {
        paragraphs.front().format = pf;
        paragraphs.front().emptyFormat = f;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'\r' || c == U'\n') {
            // Steps over the LF of a CR LF pair, so "a\r\nb" makes two paragraphs, not three with
            // an empty one between.
            if (c == U'\r' && i + 1 < text.size() && text[i + 1] == U'\n') ++i;
            // The new paragraph carries f as its empty format, so a blank line still has a height
            // and a format to write back.
            paragraphs.push_back(Paragraph{pf, {}, f});
        } else {
            paragraphs.back().chars.push_back({c, f});
        }
    }
}

// Breaks are not stored as characters: they are the joints between paragraphs, so n paragraphs
// give n - 1 newlines, and an empty last paragraph shows as a trailing newline.
std::u32string Document::plain() const {
    std::u32string out;
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
        if (p > 0) out += U'\n';
        for (const Char& ch : paragraphs[p].chars)
            out += ch.c;
    }
    return out;
}

// The format at the very end of the document. It needs at least one paragraph, because back() on
// an empty vector is undefined.
std::uint32_t Document::lastFormat() const {
    const Paragraph& last = paragraphs.back();
    return last.chars.empty() ? last.emptyFormat : last.chars.back().format;
}

// ---- UTF-8 -----------------------------------------------------------------

constexpr char32_t kReplacement = kReplacementCharacter;

// ---- reading markup --------------------------------------------------------

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Accepts a value only if the whole trimmed string is a finite number: "12px" and "" give none, so
// the caller keeps what it had.
std::optional<double> parseNumber(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    // from_chars takes a leading minus but no plus, so the plus is dropped here.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Takes "#RRGGBB", "#RGB", the same digits after "0x", or the bare digits; any other length or a
// non-hex character gives none.
std::optional<std::uint32_t> parseColor(std::string_view s) {
    if (!s.empty() && s.front() == '#')
        s.remove_prefix(1);
    else if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X'))
        s.remove_prefix(2);
    if (s.size() != 6 && s.size() != 3) return std::nullopt;
    std::uint32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    if (s.size() == 3) {
        const std::uint32_t r = (v >> 8) & 0xF, g = (v >> 4) & 0xF, b = v & 0xF;
        // Multiplying by 0x11 doubles a hex digit: "#3AF" reads as 0x3AF, splits into 3, A and F,
        // and becomes 0x33AAFF.
        v = (r * 0x11) << 16 | (g * 0x11) << 8 | (b * 0x11);
    }
    return v;
}

// The character an entity stands for, and its length; none for a lone "&".
std::optional<std::pair<char32_t, std::size_t>> readEntity(std::string_view s) {
    // The semicolon must lie within reach of the "&", so an ampersand in ordinary prose does not
    // pair with a semicolon far along the text. The returned length counts both the "&" and the
    // ";".
    const std::size_t semi = s.find(';');
    constexpr std::size_t kLongestEntity = 10;
    if (semi == std::string_view::npos || semi > kLongestEntity) return std::nullopt;
    const std::string_view name = s.substr(1, semi - 1);
    static constexpr std::pair<std::string_view, char32_t> kNamed[] = {
        {"lt", U'<'}, {"gt", U'>'}, {"amp", U'&'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", 0xA0}};
    // Names match in lower case only, so "&LT;" stays as text.
    for (const auto& [n, c] : kNamed)
        if (name == n) return std::pair{c, semi + 1};
    if (name.size() >= 2 && name[0] == '#') {
        std::string_view digits = name.substr(1);
        int base = 10;
        if (digits[0] == 'x' || digits[0] == 'X') {
            base = 16;
            digits.remove_prefix(1);
        }
        std::uint32_t v = 0;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v, base);
        if (digits.empty() || ec != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
        // Zero, surrogates and values past U+10FFFF are no valid characters, so they turn into the
        // replacement character instead of entering the text.
        if (v == 0 || v > 0x10FFFF || (v >= 0xD800 && v < 0xE000)) v = kReplacement;
        return std::pair{static_cast<char32_t>(v), semi + 1};
    }
    return std::nullopt;
}

// One parsed tag. length is the count of bytes from "<" through ">", by which parseMarkup moves
// on.
struct Tag {
    std::string name; // lower case
    bool closing = false;
    bool selfClosing = false;
    std::vector<std::pair<std::string, std::string>> attributes; // names in lower case, values decoded
    std::size_t length = 0;

    // Gives null when the attribute is missing and an empty string when it has no value. If a name
    // is repeated, the first one counts. The pointer lives as long as the Tag.
    const std::string* attribute(std::string_view n) const {
        for (const auto& [k, v] : attributes)
            if (k == n) return &v;
        return nullptr;
    }
};

std::string decodeAttribute(std::string_view v) {
    std::string out;
    for (std::size_t i = 0; i < v.size();) {
        if (v[i] == '&')
            if (const auto e = readEntity(v.substr(i))) {
                appendUtf8(out, e->first);
                i += e->second;
                continue;
            }
        out += v[i++];
    }
    return out;
}

// A tag at the start of `s` (which begins with "<"), or none when it is not
// one and the "<" is text.
std::optional<Tag> readTag(std::string_view s) {
    Tag tag;
    std::size_t i = 1;
    if (i < s.size() && s[i] == '/') {
        tag.closing = true;
        ++i;
    }
    const std::size_t nameStart = i;
    while (i < s.size() && std::isalnum(static_cast<unsigned char>(s[i])))
        ++i;
    // The name must start with a letter right after "<" or "</", so "a < b" and "<3" remain text.
    if (i == nameStart || !std::isalpha(static_cast<unsigned char>(s[nameStart]))) return std::nullopt;
    tag.name = lower(s.substr(nameStart, i - nameStart));
    auto skipSpace = [&] {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
    };
    for (;;) {
        skipSpace();
        // The markup ended before ">", so the caller keeps the "<" as a character and reads on
        // from the next byte.
        if (i >= s.size()) return std::nullopt;
        if (s[i] == '>') {
            tag.length = i + 1;
            return tag;
        }
        if (s[i] == '/') {
            tag.selfClosing = true;
            ++i;
            continue;
        }
        const std::size_t attrStart = i;
        while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])) && s[i] != '=' &&
               s[i] != '>' && s[i] != '/' && s[i] != '<')
            ++i;
        // This also stops on a stray "=" with no name before it. Without the exit the loop would
        // not advance and would never end.
        if (i == attrStart) return std::nullopt; // a "<" inside: this was text
        std::string attrName = lower(s.substr(attrStart, i - attrStart));
        skipSpace();
        std::string value;
        if (i < s.size() && s[i] == '=') {
            ++i;
            skipSpace();
            if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
                const char quote = s[i++];
                // The search goes straight to the matching quote, so a quoted value may hold ">",
                // "/" or the other kind of quote.
                const std::size_t close = s.find(quote, i);
                if (close == std::string_view::npos) return std::nullopt;
                value = decodeAttribute(s.substr(i, close - i));
                i = close + 1;
            } else {
                const std::size_t valueStart = i;
                while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])) && s[i] != '>')
                    ++i;
                value = decodeAttribute(s.substr(valueStart, i - valueStart));
            }
        }
        tag.attributes.emplace_back(std::move(attrName), std::move(value));
    }
}

std::optional<TextFormat::Align> parseAlign(const std::string& v) {
    const std::string a = lower(v);
    if (a == "left") return TextFormat::Align::Left;
    if (a == "center" || a == "centre") return TextFormat::Align::Center;
    if (a == "right") return TextFormat::Align::Right;
    return std::nullopt;
}

// Builds the document while the markup is read: the open elements each keep
// the format in force outside them.
class Reader {
public:
    Reader(const CharFormat& baseChar, const ParaFormat& baseParagraph)
        : format_(baseChar)
        , para_(baseParagraph) {
        // Relies on a fresh Document already holding one paragraph. Giving it the base formats
        // means empty markup still yields one well-formed empty paragraph.
        doc_.paragraphs.front() = Paragraph{para_, {}, doc_.intern(format_)};
    }

    // Moves the document out, so the reader must not be used afterwards.
    Document finish() { return std::move(doc_); }

    void text(char32_t c) {
        if (c == U'\r' || c == U'\n') {
            // A raw break between paragraph elements only lays out the markup.
            if (!paragraphClosed_) lineBreak();
            return;
        }
        startPendingParagraph();
        doc_.paragraphs.back().chars.push_back({c, doc_.intern(format_)});
    }

    void lineBreak() {
        startPendingParagraph();
        doc_.paragraphs.push_back(Paragraph{para_, {}, doc_.intern(format_)});
    }

    void tag(const Tag& t) {
        // Handled before the closing test, so "</br>" breaks the line as well.
        if (t.name == "br") return lineBreak();
        if (t.closing) return close(t.name);
        if (t.name == "p") return openParagraph(t);
        // Attributes change a copy, and format_ stays as it was until the outer format has been
        // saved on open_. A value that does not parse leaves the inherited one.
        CharFormat inner = format_;
        if (t.name == "font") {
            if (const auto* face = t.attribute("face"); face && !face->empty()) inner.font = *face;
            if (const auto* size = t.attribute("size")) inner.size = sizeOf(*size, inner.size);
            if (const auto* color = t.attribute("color"))
                if (const auto c = parseColor(*color)) inner.color = *c;
            if (const auto* ls = t.attribute("letterspacing"))
                if (const auto v = parseNumber(*ls)) inner.letterSpacing = *v;
        } else if (t.name == "b") {
            inner.bold = true;
        } else {
            return; // not ours: its content is kept as text
        }
        // A self-closing element has no content, so it neither changes the format nor waits for an
        // end tag.
        if (t.selfClosing) return;
        open_.push_back({t.name, format_, para_});
        format_ = inner;
        noteEmptyFormat();
    }

private:
    // What close() puts back: the formats as they stood just before the element opened.
    struct Open {
        std::string name;
        CharFormat format;
        ParaFormat para;
    };

    // With 28 in force, "+2" gives 30 and "20" gives 20. A result of zero or less, such as "-40"
    // giving -12, keeps 28.
    static double sizeOf(const std::string& v, double current) {
        const auto n = parseNumber(v);
        if (!n) return current;
        // "+2" and "-2" are relative to the size in force.
        const bool relative = !v.empty() && (v.front() == '+' || v.front() == '-');
        const double size = relative ? current + *n : *n;
        return size > 0 ? size : current;
    }

    // Reuses the current paragraph while it is still empty, so a leading <P> adds no blank line
    // before it. After a closed paragraph it starts the pending one, and after loose text it
    // breaks the line first.
    void openParagraph(const Tag& t) {
        if (paragraphClosed_)
            startPendingParagraph();
        else if (!doc_.paragraphs.back().chars.empty())
            lineBreak();
        if (!t.selfClosing) open_.push_back({t.name, format_, para_});
        if (const auto* align = t.attribute("align"))
            if (const auto a = parseAlign(*align)) para_.align = *a;
        if (const auto* leading = t.attribute("leading"))
            if (const auto v = parseNumber(*leading)) para_.leading = *v;
        // The paragraph was made with the outer format, so it is set again once the attributes
        // have been read.
        doc_.paragraphs.back().format = para_;
        noteEmptyFormat();
    }

    // Searches from the innermost element outwards and drops whatever was opened inside the match:
    // in "<font><b>x</font>" the bold ends with the font. An end tag that matches nothing is
    // ignored.
    void close(const std::string& name) {
        const auto it =
            std::find_if(open_.rbegin(), open_.rend(), [&](const Open& o) { return o.name == name; });
        if (it == open_.rend()) return;
        const Open& o = *it;
        format_ = o.format;
        para_ = o.para;
        if (name == "p") paragraphClosed_ = true;
        // next(it).base() is the forward iterator to the matched element itself, so it goes too. o
        // refers into open_, hence both formats are copied out before this.
        open_.erase(std::next(it).base(), open_.end());
    }

    // After a closed paragraph, the next content starts a new one.
    void startPendingParagraph() {
        if (!paragraphClosed_) return;
        paragraphClosed_ = false;
        doc_.paragraphs.push_back(Paragraph{para_, {}, doc_.intern(format_)});
    }

    // An empty paragraph takes the innermost format opened in it.
    void noteEmptyFormat() {
        if (paragraphClosed_) return;
        Paragraph& p = doc_.paragraphs.back();
        if (p.chars.empty()) p.emptyFormat = doc_.intern(format_);
    }

    Document doc_;
    CharFormat format_;
    ParaFormat para_;
    // Open elements, outermost first.
    std::vector<Open> open_;
    // Set by </P> and cleared when the next paragraph starts. While it is set, the last paragraph
    // in doc_ is finished and must get no more characters.
    bool paragraphClosed_ = false;
};

} // namespace

Document parseMarkup(const std::string& markup, const CharFormat& baseChar, const ParaFormat& baseParagraph) {
    Reader reader(baseChar, baseParagraph);
    const std::string_view s = markup;
    std::size_t i = 0;
    // Bytes are gathered and decoded together because one character may span several of them.
    std::string pending; // plain bytes waiting to be decoded
    auto flush = [&] {
        if (pending.empty()) return;
        for (char32_t c : decodeUtf8(pending))
            reader.text(c);
        pending.clear();
    };
    while (i < s.size()) {
        const char c = s[i];
        if (c == '<') {
            if (const auto tag = readTag(s.substr(i))) {
                // Text read before the tag must reach the reader first, or it would take the
                // format the tag sets.
                flush();
                reader.tag(*tag);
                i += tag->length;
                continue;
            }
        } else if (c == '&') {
            if (const auto e = readEntity(s.substr(i))) {
                flush();
                reader.text(e->first);
                i += e->second;
                continue;
            }
        } else if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            // Drops just the CR; the LF is handled on the next pass as a plain byte.
            ++i; // CR LF is one break
            continue;
        }
        pending += c;
        ++i;
    }
    flush();
    return reader.finish();
}

// ---- writing markup --------------------------------------------------------

namespace {

// to_chars without a precision writes the shortest digits that read back as the same double, so
// 1.5 gives "1.5" and repeated round trips do not drift.
std::string number(double v) {
    if (v == 0) return "0"; // no "-0"
    char buf[32];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc{} ? std::string(buf, end) : "0";
}

std::string hexColor(std::uint32_t rgb) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out = "#";
    // Goes from the highest four bits to the lowest and always writes six digits, so 0x00000F
    // becomes "#00000F".
    for (int shift = 20; shift >= 0; shift -= 4)
        out += kDigits[(rgb >> shift) & 0xF];
    return out;
}

void escapeInto(std::string& out, char32_t c, bool attribute) {
    switch (c) {
    case U'<':
        out += "&lt;";
        return;
    case U'>':
        out += "&gt;";
        return;
    case U'&':
        out += "&amp;";
        return;
    // A quote needs escaping only inside FACE, where it would end the value.
    case U'"':
        if (attribute) {
            out += "&quot;";
            return;
        }
        break;
    default:
        break;
    }
    appendUtf8(out, c);
}

const char* alignName(TextFormat::Align a) {
    switch (a) {
    case TextFormat::Align::Center:
        return "CENTER";
    case TextFormat::Align::Right:
        return "RIGHT";
    case TextFormat::Align::Left:
        break;
    }
    return "LEFT";
}

// Every attribute is written out, even one equal to the default, so the markup reads back the same
// whatever base format it is parsed with. closeRun must get the same format, or <B> would be left
// unbalanced.
void openRun(std::string& out, const CharFormat& f) {
    out += "<FONT FACE=\"";
    for (char32_t c : decodeUtf8(f.font))
        escapeInto(out, c, true);
    out += "\" SIZE=\"" + number(f.size) + "\" COLOR=\"" + hexColor(f.color) + "\" LETTERSPACING=\"" +
           number(f.letterSpacing) + "\">";
    if (f.bold) out += "<B>";
}

void closeRun(std::string& out, const CharFormat& f) {
    if (f.bold) out += "</B>";
    out += "</FONT>";
}

} // namespace

std::string writeMarkup(const Document& doc) {
    std::string out;
    for (const Paragraph& p : doc.paragraphs) {
        out += "<P ALIGN=\"";
        out += alignName(p.format.align);
        out += "\" LEADING=\"" + number(p.format.leading) + "\">";
        // An empty paragraph has no run to carry its format, so an empty FONT does it;
        // noteEmptyFormat picks it up on reading.
        if (p.chars.empty()) {
            const CharFormat& f = doc.formats[p.emptyFormat];
            openRun(out, f);
            closeRun(out, f);
        }
        for (std::size_t i = 0; i < p.chars.size();) {
            const std::uint32_t fi = p.chars[i].format;
            const CharFormat& f = doc.formats[fi];
            openRun(out, f);
            // Compares formats by value, not by index, so neighbours with equal formats share one
            // FONT even if they are stored under two indices. The first test always passes, so
            // each run takes at least one character.
            for (; i < p.chars.size() && doc.formats[p.chars[i].format] == f; ++i)
                escapeInto(out, p.chars[i].c, false);
            closeRun(out, f);
        }
        out += "</P>";
    }
    return out;
}

} // namespace rt::text
