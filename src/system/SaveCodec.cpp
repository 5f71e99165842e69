/*
 * Turns a save value into a type tag plus a text or a number to bind, and builds the value back
 * from tag and text. Encoding first blanks unusable elements in the value itself, then chooses the
 * tag and writes each element as a line, rows of containers as tab-ended cells. Decoding picks its
 * branch by the tag and cuts the text at the same marks. Both directions share one tag table for
 * vectors, so that they cannot drift apart.
 */
#include "system/SaveCodec.hpp"

#include <cmath>
#include <vector>

namespace tovemarsh {

namespace {

struct VectorTag {
    const char* tag;
    VecType type;
    bool nested;
};

// Searched by type and nesting when writing and by tag when reading. Changing a tag here makes
// rows already stored under the old one undecodable.
constexpr VectorTag kVectorTags[] = {
    {"VI", VecType::Int, false},    {"VS", VecType::Text, false},  {"VB", VecType::Bool, false},
    {"VN", VecType::Number, false}, {"VUI", VecType::UInt, false}, {"VVI", VecType::Int, true},
    {"VVS", VecType::Text, true},   {"VVB", VecType::Bool, true},  {"VVN", VecType::Number, true},
    {"VVUI", VecType::UInt, true},
};

// Null is not blanked: it stays in the value and is written as "null".
bool needsBlanking(const SaveValue& v) {
    return v.isUndefined() || (v.isNumber() && std::isnan(v.asNumber())) ||
           (v.isText() && v.asText() == "undefined");
}

void blankArray(SaveArray& items) {
    for (auto& item : items) {
        if (needsBlanking(item)) item = "";
    }
}

void blankVector(SaveVector& vec) {
    if (vec.nested) {
        for (auto& row : vec.items)
            if (row.isVector()) blankVector(row.vector());
        return;
    }
    for (auto& item : vec.items) {
        // The empty text takes the element type on the way in: 0 for the number kinds, false for
        // Bool, "" for Text. An undefined item in a Bool vector thus becomes false.
        if (needsBlanking(item)) item = coerceTo(vec.type, "");
    }
}

// The text of one element or cell.
std::string cellText(const SaveValue& v) {
    if (v.isNull()) return "null";
    return toText(v);
}

// Every cell is followed by a tab, the last one too: 1 and 2 give "1\t2\t\n". This keeps a row
// without cells ("\n") apart from a row with one empty cell ("\t\n").
void appendLine(std::string& out, const std::vector<SaveValue>& items) {
    for (const auto& item : items) {
        out += cellText(item);
        out += '\t';
    }
    out += '\n';
}

// Steps shared by the array and vector decoders: the first CR LF pair alone
// becomes LF, the text is split at LF, and the piece after the last LF is
// dropped.
std::vector<std::string> splitLines(std::string text) {
    std::vector<std::string> out;
    // An empty text means no elements, so an empty array survives the round trip.
    if (text.empty()) return out;
    if (auto crlf = text.find("\r\n"); crlf != std::string::npos) text.erase(crlf, 1);
    std::size_t start = 0;
    while (true) {
        std::size_t lf = text.find('\n', start);
        if (lf == std::string::npos) break;
        out.push_back(text.substr(start, lf - start));
        start = lf + 1;
    }
    return out;
}

// The piece after the last tab is dropped, matching appendLine: "1\t2\t" gives two cells, an empty
// line none.
std::vector<std::string> splitCells(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        std::size_t tab = line.find('\t', start);
        if (tab == std::string::npos) break;
        out.push_back(line.substr(start, tab - start));
        start = tab + 1;
    }
    return out;
}

// Only booleans get their kind back. A number 5 written to an "A" array returns as the text "5",
// and null as the text "null", so readers must convert.
SaveValue plainElement(const std::string& text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return text;
}

SaveValue typedElement(VecType type, const std::string& text) {
    switch (type) {
    case VecType::Int:
        // A text that is no number gives 0 here, while a Number vector gets not-a-number for it.
        return toInt(SaveValue(text));
    case VecType::UInt:
        return toUInt(SaveValue(text));
    case VecType::Number:
        return parseNumber(text);
    case VecType::Bool:
        if (text == "true") return true;
        if (text == "false" || text == "null" || text == "undefined") return false;
        // Any other non-empty text counts as true, "0" included, as in toBool.
        return !text.empty();
    case VecType::Text:
        if (text == "null" || text == "undefined") return nullptr;
        return text;
    }
    return text;
}

} // namespace

std::string vectorTag(const SaveVector& vector) {
    for (const auto& t : kVectorTags)
        if (t.type == vector.type && t.nested == vector.nested) return t.tag;
    // The table covers each element type both flat and nested, so this is reached only with a type
    // outside the enum.
    return "VI";
}

EncodedValue encodeValue(SaveValue& value) {
    EncodedValue out;
    if (value.isArray()) {
        auto& items = value.array();
        blankArray(items);
        // A single container among the items makes the whole array "AA"; the tag must be known
        // before the first item is written.
        bool rows = false;
        for (const auto& item : items)
            rows = rows || item.isContainer();
        out.tag = rows ? "AA" : "A";
        for (auto& item : items) {
            if (!rows) {
                out.text += cellText(item);
                out.text += '\n';
            } else if (item.isArray()) {
                // blankArray looks at the items of one level only, so each row needs its own pass.
                blankArray(item.array());
                appendLine(out.text, item.array());
            } else if (item.isVector()) {
                blankVector(item.vector());
                appendLine(out.text, item.vector().items);
            } else {
                out.text += cellText(item);
                out.text += '\n';
            }
        }
        return out;
    }
    if (value.isVector()) {
        auto& vec = value.vector();
        blankVector(vec);
        out.tag = vectorTag(vec);
        for (const auto& item : vec.items) {
            if (vec.nested) {
                // An item that is no vector still takes a line, as an empty row, so that the later
                // rows keep their places.
                appendLine(out.text, item.isVector() ? item.vector().items : std::vector<SaveValue>{});
            } else {
                out.text += cellText(item);
                out.text += '\n';
            }
        }
        return out;
    }
    out.tag = "P";
    if (value.isNumber()) {
        double n = value.asNumber();
        // A whole number that fits goes in as an integer, any other as a
        // floating value (not-a-number is stored as null by the database).
        if (std::isfinite(n) && n == std::trunc(n) && std::fabs(n) < 9.2e18) {
            // 3.0 is bound as the integer 3, 0.5 as a floating value. The limit lies just below
            // the largest 64-bit integer, about 9.22e18, which keeps the cast defined. The text
            // stays empty in both cases, so the caller has to look at `bind`.
            out.bind = EncodedValue::Bind::Integer;
            out.integer = static_cast<std::int64_t>(n);
        } else {
            out.bind = EncodedValue::Bind::Real;
            out.real = n;
        }
        return out;
    }
    out.text = cellText(value);
    return out;
}

std::optional<SaveValue> decodeValue(std::string_view tag, const std::optional<std::string>& text) {
    if (tag == "P") {
        // A scalar without a text is a present null, unlike an array or vector, where it means
        // that nothing could be decoded.
        if (!text) return SaveValue(nullptr);
        return plainElement(*text);
    }
    if (tag == "A" || tag == "AA") {
        if (!text) return std::nullopt;
        SaveArray out;
        for (const auto& line : splitLines(*text)) {
            if (tag == "A") {
                out.push_back(plainElement(line));
            } else {
                SaveArray row;
                for (const auto& cell : splitCells(line))
                    row.push_back(plainElement(cell));
                out.push_back(std::move(row));
            }
        }
        return SaveValue(std::move(out));
    }
    for (const auto& t : kVectorTags) {
        if (tag != t.tag) continue;
        if (!text) return std::nullopt;
        SaveVector vec{t.type, t.nested, {}};
        for (const auto& line : splitLines(*text)) {
            if (!t.nested) {
                vec.items.push_back(typedElement(t.type, line));
                continue;
            }
            // Rows carry the outer type and are flat, as nestedOf builds them. "VVI" with
            // "1\t2\t\n3\t\n" gives the rows 1, 2 and 3.
            SaveVector row{t.type, false, {}};
            for (const auto& cell : splitCells(line))
                row.items.push_back(typedElement(t.type, cell));
            vec.items.push_back(std::move(row));
        }
        return SaveValue(std::move(vec));
    }
    return std::nullopt;
}

} // namespace tovemarsh
