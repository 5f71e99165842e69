// The inside of a text field: its content as paragraphs of formatted
// characters, the markup reader and writer, and the line layout. Only the
// text field's own sources include this.
#pragma once

#include "utf8.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "text.hpp"

namespace rt::text {

// The format of one character, with every attribute resolved.
struct CharFormat {
    std::string font = kDefaultFontFamily;
    double size = 12;
    std::uint32_t color = 0x000000;
    bool bold = false;
    double letterSpacing = 0;
    friend bool operator==(const CharFormat&, const CharFormat&) = default;
};

struct ParaFormat {
    TextFormat::Align align = TextFormat::Align::Left;
    double leading = 0;
    friend bool operator==(const ParaFormat&, const ParaFormat&) = default;
};

// The built-in formats, overlaid with the fields a format sets.
CharFormat overlay(CharFormat base, const TextFormat& f);
ParaFormat overlay(ParaFormat base, const TextFormat& f);

struct Char {
    char32_t c;
    std::uint32_t format; // index into Document::formats
};

// A paragraph ends at a hard break. An empty one still has a format, which
// gives its line's height and is written back in its markup.
struct Paragraph {
    ParaFormat format;
    std::vector<Char> chars;
    std::uint32_t emptyFormat = 0;
};

struct Document {
    std::vector<CharFormat> formats; // shared by the characters, no duplicates
    std::vector<Paragraph> paragraphs{Paragraph{}};

    std::uint32_t intern(const CharFormat& f);
    bool empty() const { return paragraphs.size() == 1 && paragraphs.front().chars.empty(); }
    // Appends plain text in one format; "\n", "\r" and "\r\n" break paragraphs.
    void appendPlain(const std::u32string& text, const CharFormat& cf, const ParaFormat& pf);
    std::u32string plain() const; // paragraphs joined by "\n"
    // The format of the last character, or of the empty last paragraph.
    std::uint32_t lastFormat() const;
};

using rt::appendUtf8;
using rt::decodeUtf8;
using rt::encodeUtf8;

// Reads markup over base formats into a fresh document. Never fails: unknown
// tags are skipped with their content kept, stray "<" and "&" are text.
Document parseMarkup(const std::string& markup, const CharFormat& baseChar, const ParaFormat& baseParagraph);
// The canonical markup of a document (described in text.hpp).
std::string writeMarkup(const Document& doc);

// What the layout needs to know of the glyphs, in units.
struct Measure {
    std::function<double(const CharFormat&, char32_t)> advance;
    std::function<void(const CharFormat&, double& ascent, double& descent)> metrics;
};

struct Line {
    std::size_t paragraph = 0;
    std::size_t begin = 0, stop = 0; // characters of the paragraph
    std::vector<double> x;           // pen position of each character from the line's start
    double width = 0;                // trailing spaces and letter spacing not counted
    double end = 0;                  // pen position after the last character, its spacing not counted
    double ascent = 0, descent = 0;
    double top = 0;    // from the top of the text
    double offset = 0; // alignment shift within the available width
};

struct Layout {
    std::vector<Line> lines;
    double width = 0;
    double height = 0;
};

// Lays out the document; `wrapWidth` is the width lines may take, or
// negative for no wrapping. Alignment uses `alignWidth` (the text area).
Layout layOut(const Document& doc, const Measure& measure, double wrapWidth, double alignWidth);

// Whether a line may break between two characters of a paragraph.
bool breakAllowed(char32_t before, char32_t after);

} // namespace rt::text
