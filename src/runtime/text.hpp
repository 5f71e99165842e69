// Text fields: plain or markup text (a small HTML subset: <font color size>,
// <b>, <br>), formats, measuring, growing with the text, word wrap by Japanese
// line-breaking rules, and input fields. Glyphs are rasterised at the
// screen's resolution, not scaled from a design-size picture.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display.hpp"
#include "ports.hpp"

namespace rt {

struct TextFormat {
    std::optional<std::string> font; // a family the platform knows; default: the game's typeface
    std::optional<double> size;      // in units
    std::optional<std::uint32_t> color;
    std::optional<bool> bold;
    std::optional<double> letterSpacing;
    std::optional<double> leading; // extra space between lines, in units
    enum class Align { Left, Center, Right };
    std::optional<Align> align;
};

class TextField : public DisplayObject {
public:
    enum class AutoSize { None, Left, Center, Right };
    enum class Type { Dynamic, Input };

    TextField();
    ~TextField() override;

    // Plain text: "\n" and "\r" break lines.
    void setText(const std::string& utf8);
    std::string text() const;
    // Markup; reading it back gives the field's full markup, with the format
    // of each run spelled out, as an editor's text field does.
    //
    // Reading takes tags and attribute names in any case, attribute values in
    // double, single or no quotes, and starts from defaultTextFormat:
    //   <P ALIGN="LEFT|CENTER|RIGHT" LEADING="n">   a paragraph
    //   <FONT FACE="family" SIZE="n|+n|-n" COLOR="#RRGGBB|#RGB" LETTERSPACING="n">
    //   <B>   bold;   <BR>, "\n", "\r", "\r\n"   a line break
    //   &lt; &gt; &amp; &quot; &apos; &nbsp; &#n; &#xh;   characters
    // Other tags are skipped and their content kept; a "<" or "&" that starts
    // no tag or entity is text.
    //
    // Written back, the markup has one exact form, and setting it again gives
    // the same field and the same markup. Every paragraph (a line break ends
    // one) is written as
    //   <P ALIGN="LEFT" LEADING="0"><FONT FACE="Klee One" SIZE="28"
    //   COLOR="#3A2E2A" LETTERSPACING="0">text</FONT></P>
    // with one FONT element for each run of characters of the same format,
    // <B>...</B> just inside the FONT of a bold run, numbers in their shortest
    // exact decimal form ("28", "1.5", "-2"), colours as "#" and six upper-case
    // hex digits, and "<", ">" and "&" in text as &lt; &gt; &amp; ("\"" as
    // &quot; in FACE). An empty paragraph is written with an empty FONT element
    // that keeps its format. Paragraphs follow each other with nothing between.
    void setHtmlText(const std::string& markup);
    std::string htmlText() const;
    void appendText(const std::string& utf8);

    // The format used for text set from now on.
    TextFormat defaultTextFormat;
    // Applies a format to all of the text already in the field.
    void setTextFormat(const TextFormat& format);

    // The field's box in units; with auto-size it follows the text.
    double fieldWidth() const;
    double fieldHeight() const;
    void setFieldSize(double w, double h);
    AutoSize autoSize = AutoSize::None;
    bool wordWrap = false;
    bool multiline = false;
    bool selectable = false;
    Type type = Type::Dynamic;
    int maxChars = 0;     // input fields; 0 = no limit
    std::string restrict; // input fields: allowed characters, "" = all

    // Measured size of the laid-out text in units.
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    // The text of each laid-out line, after wrapping.
    std::vector<std::string> lineTexts() const;
    // Whether the typeface has a glyph for every character of the text.
    bool allGlyphsAvailable() const;

    void render(Canvas& canvas, const RenderState& state) const override;
    Rect localBounds() const override;
    bool hitsLocal(Point p) const override;

    // Keyboard focus and typed input for input fields (fed by the platform).
    void focus();
    void blur();
    bool focused() const;
    // Typed text goes to the end of the field, in defaultTextFormat, after
    // dropping what restrict and maxChars keep out; a change sends Change.
    void insertTyped(const std::string& utf8);
    void backspace();

protected:
    void onStageChanged(Stage* stage) override;
    void mixOwnDrawState(StateHash& hash) const override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    void refresh() const;
};

// The font engine that text fields measure and draw with: the one set here
// (a tool without a player, or a test), else the current player's. With none
// at all, fields lay out with plain fixed advances and draw nothing.
void setFontEngine(FontEngine* engine);
FontEngine* fontEngine();

// The input field that has keyboard focus, if any; the platform sends it typed
// text. Focus moves with a press on an input field and leaves with a press
// elsewhere on the stage, or when the field leaves the stage.
std::shared_ptr<TextField> focusedTextField();
void clearTextFocus();

// The game's typeface, used for unknown families too.
inline constexpr const char* kDefaultFontFamily = "Klee One";

// Whether a line may not begin with this character (closing brackets, small
// kana, the long-vowel mark, punctuation) or may not end with it (opening
// brackets), by Japanese line-breaking rules.
bool forbiddenAtLineStart(char32_t c);
bool forbiddenAtLineEnd(char32_t c);

} // namespace rt
