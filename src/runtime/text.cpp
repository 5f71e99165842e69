// Text fields: content, measuring, auto-size, drawing and input.
#include "text.hpp"

#include <cmath>

#include "player.hpp"
#include "render.hpp"
#include "text_model.hpp"

namespace rt {
namespace {

// Space between the field's edge and its text, in units, on every side.
constexpr double kGutter = 2;
// Text is laid out with advances taken at this many pixels a unit, so that
// positions in units do not depend on the screen's scale and stay exact to
// a fraction of a unit although the engine gives whole-pixel advances.
constexpr double kLayoutScale = 4;

// Not owned. When set, it wins over the current player's fonts; null hands the choice back to the
// player (see fontEngine).
FontEngine* g_engine = nullptr;
// At most one field holds the text focus. This is a plain pointer, so blur and the destructor have
// to clear it before the field goes away.
TextField* g_focused = nullptr;

bool isControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
}
bool isBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000 || c == 0xA0 || isControl(c);
}
// Characters that are drawn; blanks and controls only take room.
bool isInk(char32_t c) {
    return !isBlank(c);
}

// Without any font engine: wide characters take a square, others half of it.
bool isWide(char32_t c) {
    // Everything from 0x1100 up counts as wide except the half-width range 0xFF61 to 0xFF9F. At
    // size 12, 0x3042 advances 12 units and 0xFF71 only 6.
    return c >= 0x1100 && !(c >= 0xFF61 && c <= 0xFF9F);
}

text::Measure measureWith(FontEngine* engine) {
    text::Measure m;
    m.advance = [engine](const text::CharFormat& f, char32_t c) -> double {
        // Must come before the control test: a tab is itself a control and would otherwise advance
        // by 0 instead of by a space.
        if (c == U'\t') c = U' ';
        if (isControl(c)) return 0;
        if (!engine) return isWide(c) ? f.size : f.size / 2;
        // For size 12 the engine is asked at 48 pixels; an answer of 25 whole pixels becomes 6.25
        // units, where asking at 12 pixels could only give whole units.
        return engine->advance(f.font, f.size * kLayoutScale, f.bold, c) / kLayoutScale;
    };
    m.metrics = [engine](const text::CharFormat& f, double& ascent, double& descent) {
        if (!engine) {
            ascent = f.size * 0.8;
            descent = f.size * 0.2;
            return;
        }
        const FontEngine::Metrics fm = engine->metrics(f.font, f.size * kLayoutScale, f.bold);
        ascent = fm.ascent / kLayoutScale;
        descent = fm.descent / kLayoutScale;
    };
    return m;
}

// The characters that an input field's restrict string lets in: ranges
// ("A-Z"), "^" to exclude what follows, "\" to take the next character as
// it is. An empty string lets in everything.
bool restrictAllows(const std::u32string& rule, char32_t c) {
    // Also guards front() below, which needs a non-empty string.
    if (rule.empty()) return true;
    // A rule that opens with "^" starts from everything allowed, any other from nothing. With
    // "^0-9", '5' falls in the excluded range and is refused, while 'a' matches nothing and stays
    // allowed. Later matches override earlier ones, so "A-Z^Q" lets in every capital but Q.
    bool allowed = rule.front() == U'^';
    bool excluding = false;
    for (std::size_t i = 0; i < rule.size(); ++i) {
        char32_t lo = rule[i];
        if (lo == U'^') {
            excluding = !excluding;
            continue;
        }
        // Runs after the "^" test, so an escaped "^" is an ordinary character. A lone backslash at
        // the end of the rule stands for itself.
        if (lo == U'\\' && i + 1 < rule.size()) lo = rule[++i];
        char32_t hi = lo;
        // A "-" makes a range only with a character on both sides; first or last in the rule it is
        // matched literally.
        if (i + 2 < rule.size() && rule[i + 1] == U'-') {
            hi = rule[i + 2];
            if (hi == U'\\' && i + 3 < rule.size()) {
                hi = rule[i + 3];
                ++i;
            }
            // Leaves i on the range's upper end, and the loop's own step moves past it. An escaped
            // upper end took one extra step above.
            i += 2;
        }
        if (c >= lo && c <= hi) allowed = !excluding;
    }
    return allowed;
}

} // namespace

struct TextField::Impl {
    text::Document doc;
    // Starts above the key's revision of 0, so the first refresh cannot match the empty key and
    // does lay out.
    std::uint64_t revision = 1;

    // The box in own coordinates; auto-size moves its left edge.
    mutable double boxX = 0;
    // Both input and result: setFieldSize writes it, and refresh, though const, overwrites it when
    // the box fits its text. Hence mutable.
    mutable double width = 100;
    mutable double height = 100;

    // The layout, and what it was made from.
    struct Key {
        std::uint64_t revision = 0;
        FontEngine* engine = nullptr;
        AutoSize autoSize = AutoSize::None;
        bool wordWrap = false;
        double width = 0;
        // Compares every field, so a new setting that affects the layout has to be added to the
        // key or refresh will keep the old lines.
        bool operator==(const Key&) const = default;
    };
    mutable Key key;
    mutable text::Layout layout;

    Subscription press;
    // Held while the field has the focus on a stage; blur resets it.
    Subscription pressElsewhere;

    text::CharFormat charFormat(const TextFormat& f) const { return text::overlay(text::CharFormat{}, f); }
    text::ParaFormat paraFormat(const TextFormat& f) const { return text::overlay(text::ParaFormat{}, f); }
    // Must follow every edit of `doc`. The lines of the layout index into its paragraphs and
    // characters, so a layout kept past an edit could point at characters that are gone.
    void changed() { ++revision; }
};

TextField::TextField()
    : impl_(std::make_unique<Impl>()) {
    setText("");
    // The type is read at each press, so a field switched to Input later needs no new
    // subscription.
    impl_->press = on(EventType::MouseDown, [this](Event&) {
        if (type == Type::Input) focus();
    });
}

TextField::~TextField() {
    // Only the pointer is dropped; blur would call the player and invalidate a field that is
    // already being destroyed.
    if (g_focused == this) g_focused = nullptr;
}

// ---- content ---------------------------------------------------------------

void TextField::setText(const std::string& utf8) {
    impl_->doc = text::Document{};
    // The text takes defaultTextFormat as it is at this moment; changing that setting later does
    // not restyle text already here.
    impl_->doc.appendPlain(text::decodeUtf8(utf8), impl_->charFormat(defaultTextFormat),
                           impl_->paraFormat(defaultTextFormat));
    impl_->changed();
    invalidate();
}

std::string TextField::text() const {
    return text::encodeUtf8(impl_->doc.plain());
}

void TextField::setHtmlText(const std::string& markup) {
    impl_->doc =
        text::parseMarkup(markup, impl_->charFormat(defaultTextFormat), impl_->paraFormat(defaultTextFormat));
    impl_->changed();
    invalidate();
}

std::string TextField::htmlText() const {
    return text::writeMarkup(impl_->doc);
}

void TextField::appendText(const std::string& utf8) {
    impl_->doc.appendPlain(text::decodeUtf8(utf8), impl_->charFormat(defaultTextFormat),
                           impl_->paraFormat(defaultTextFormat));
    impl_->changed();
    invalidate();
}

void TextField::setTextFormat(const TextFormat& format) {
    text::Document& doc = impl_->doc;
    // The format table is rebuilt, which makes every stored index stale. `remap` takes an old
    // index to its new one, so a character that used format 2 ends up with remap[2]. Any other
    // place that stores such an index has to be rewritten in the loop below too.
    std::vector<text::CharFormat> old = std::move(doc.formats);
    doc.formats.clear();
    std::vector<std::uint32_t> remap(old.size());
    for (std::size_t i = 0; i < old.size(); ++i)
        remap[i] = doc.intern(text::overlay(old[i], format));
    for (text::Paragraph& p : doc.paragraphs) {
        p.format = text::overlay(p.format, format);
        p.emptyFormat = remap[p.emptyFormat];
        for (text::Char& ch : p.chars)
            ch.format = remap[ch.format];
    }
    impl_->changed();
    invalidate();
}

// ---- box and measuring -----------------------------------------------------

double TextField::fieldWidth() const {
    refresh();
    return impl_->width;
}

double TextField::fieldHeight() const {
    refresh();
    return impl_->height;
}

void TextField::setFieldSize(double w, double h) {
    // Negative, infinite and NaN sizes become 0. The new width reaches the layout through
    // refresh's key, so the revision need not change.
    impl_->width = std::isfinite(w) ? std::max(0.0, w) : 0;
    impl_->height = std::isfinite(h) ? std::max(0.0, h) : 0;
    invalidate();
}

double TextField::textWidth() const {
    refresh();
    return impl_->layout.width;
}

double TextField::textHeight() const {
    refresh();
    return impl_->layout.height;
}

int TextField::numLines() const {
    refresh();
    return static_cast<int>(impl_->layout.lines.size());
}

std::vector<std::string> TextField::lineTexts() const {
    refresh();
    std::vector<std::string> out;
    for (const text::Line& line : impl_->layout.lines) {
        std::string s;
        const auto& chars = impl_->doc.paragraphs[line.paragraph].chars;
        for (std::size_t i = line.begin; i < line.stop; ++i)
            text::appendUtf8(s, chars[i].c);
        out.push_back(std::move(s));
    }
    return out;
}

bool TextField::allGlyphsAvailable() const {
    FontEngine* engine = fontEngine();
    // Reads the document and not the layout, so no refresh is needed. Without an engine any drawn
    // character makes this false, while empty or blank text still gives true.
    for (const text::Paragraph& p : impl_->doc.paragraphs)
        for (const text::Char& ch : p.chars)
            if (isInk(ch.c) && (!engine || !engine->hasGlyph(impl_->doc.formats[ch.format].font, ch.c)))
                return false;
    return true;
}

// Lays the text out again when it or what it depends on changed, and lets an
// auto-sized box follow it.
void TextField::refresh() const {
    Impl& impl = *impl_;
    const Impl::Key key{impl.revision, fontEngine(), autoSize, wordWrap, impl.width};
    if (key == impl.key) return;
    // The box takes its width from the text only when lines do not wrap; with word wrap the width
    // is given and only the height follows.
    const bool fitWidth = autoSize != AutoSize::None && !wordWrap;
    const double area = impl.width - 2 * kGutter;
    // A negative width stands for "no wrapping" here, so a wrapped field narrower than its two
    // gutters passes 0 instead of its negative area.
    impl.layout = text::layOut(impl.doc, measureWith(key.engine), wordWrap ? std::max(0.0, area) : -1,
                               fitWidth ? -1 : area);
    if (autoSize != AutoSize::None) {
        if (fitWidth) {
            // Text 56 wide needs a box of 60. Coming from a width of 100, Center moves the left
            // edge by 20 and Right by 40, which keeps the box's middle or right edge where it was;
            // otherwise the left edge stays.
            const double w = impl.layout.width + 2 * kGutter;
            if (autoSize == AutoSize::Center) impl.boxX += (impl.width - w) / 2;
            if (autoSize == AutoSize::Right) impl.boxX += impl.width - w;
            impl.width = w;
        }
        impl.height = impl.layout.height + 2 * kGutter;
    }
    // Stores the width as just fitted, not the one compared above; with the old width the next
    // call would find a difference and lay out again.
    impl.key = {impl.revision, key.engine, autoSize, wordWrap, impl.width};
}

// ---- drawing ---------------------------------------------------------------

Rect TextField::localBounds() const {
    refresh();
    return {impl_->boxX, 0, impl_->width, impl_->height};
}

bool TextField::hitsLocal(Point p) const {
    return localBounds().contains(p);
}

void TextField::render(Canvas& canvas, const RenderState& state) const {
    refresh();
    const Impl& impl = *impl_;
    const Matrix& m = state.matrix;
    RenderState clipped = state;
    const Rect box = localBounds();
    // Under a rotation or skew the box is no upright rectangle on the canvas, so the clip then
    // stays the caller's.
    if (m.isAxisAligned()) clipped.clip = state.clip.intersected(m.apply(box));
    if (clipped.clip.empty()) return;

    // Glyphs are rasterised at the size they are shown at, and placed at the
    // pen positions of the layout, which does not depend on the scale.
    const double pixelsPerUnitY = std::hypot(m.c, m.d);
    const double left = impl.boxX + kGutter;
    FontEngine* engine = fontEngine();
    for (const text::Line& line : impl.layout.lines) {
        const double baseline = kGutter + line.top + line.ascent;
        const auto& chars = impl.doc.paragraphs[line.paragraph].chars;
        // Without an engine no glyph is drawn, but the caret below still is.
        for (std::size_t i = line.begin; engine && i < line.stop; ++i) {
            if (!isInk(chars[i].c)) continue;
            const text::CharFormat& f = impl.doc.formats[chars[i].format];
            const FontEngine::Glyph* g = engine->glyph(f.font, f.size * pixelsPerUnitY, f.bold, chars[i].c);
            if (!g || g->width <= 0 || g->height <= 0) continue;
            // `line.x` counts from the start of the line, whereas i counts from the start of the
            // paragraph.
            const Point pen = m.apply(Point{left + line.offset + line.x[i - line.begin], baseline});
            canvas.drawCoverage(g->coverage.data(), g->width, g->height, g->width,
                                static_cast<int>(std::lround(pen.x)) + g->bearingX,
                                static_cast<int>(std::lround(pen.y)) + g->bearingY, f.color, clipped);
        }
    }

    // Typing appends and backspace removes at the end, so the caret has no position of its own: it
    // sits after the last line.
    if (focused() && !impl.layout.lines.empty()) {
        const text::Line& line = impl.layout.lines.back();
        // Makes the caret one canvas pixel wide: at a horizontal scale of 4 it is 0.25 units. A
        // scale of 0 falls back to 1 unit and avoids the division.
        const double pixelsPerUnitX = std::hypot(m.a, m.b);
        Graphics::Fill caret;
        caret.rect = {left + line.offset + line.end, kGutter + line.top,
                      pixelsPerUnitX > 0 ? 1 / pixelsPerUnitX : 1, line.ascent + line.descent};
        caret.rgb = impl.doc.formats[impl.doc.lastFormat()].color;
        canvas.fillShape(caret, clipped);
    }
}

void TextField::mixOwnDrawState(StateHash& hash) const {
    DisplayObject::mixOwnDrawState(hash);
    // The layout follows these public settings without being told.
    hash.mix(static_cast<std::uint64_t>(autoSize) << 1 | (wordWrap ? 1u : 0u));
    // Stands in for the text and its formats, which are not hashed themselves. Setting the same
    // text again therefore also changes the hash.
    hash.mix(impl_->revision);
}

// ---- input -----------------------------------------------------------------

namespace {
// The player that sends typed text: the stage's, or the current one off stage.
Player* playerOf(const DisplayObject& o) {
    // May return null off stage, so callers test the result.
    if (Stage* s = o.stage()) return &s->player();
    return currentPlayer();
}
} // namespace

void TextField::focus() {
    if (type != Type::Input || g_focused == this) return;
    // Has to run before g_focused is set: it blurs whichever field the pointer names, and the
    // previous one must drop its stage subscription and the player's focus first.
    clearTextFocus();
    g_focused = this;
    if (Player* p = playerOf(*this)) p->setFocus(weak_from_this().lock());
    // A press anywhere else on the stage takes the focus away.
    if (Stage* s = stage())
        impl_->pressElsewhere = s->on(EventType::MouseDown, [this](Event& e) {
            // A press on this field has it as the target and keeps the focus.
            if (e.target.lock().get() != this) blur();
        });
    invalidate();
}

void TextField::blur() {
    if (g_focused != this) return;
    // Cleared before the player is told, so a nested call to blur returns at the test above.
    g_focused = nullptr;
    impl_->pressElsewhere.reset();
    // The player's focus is cleared only while it is still this field, so a focus that has already
    // moved elsewhere is left alone.
    if (Player* p = playerOf(*this); p && p->focus().get() == this) p->setFocus(nullptr);
    invalidate();
}

bool TextField::focused() const {
    return g_focused == this;
}

void TextField::onStageChanged(Stage* s) {
    DisplayObject::onStageChanged(s);
    if (!s) blur();
}

void TextField::insertTyped(const std::string& utf8) {
    if (type != Type::Input) return;
    // Two paragraphs of 3 and 4 characters count as 1 + 7 = 8 towards maxChars.
    std::size_t count = impl_->doc.paragraphs.size() - 1; // each break is a character
    for (const text::Paragraph& p : impl_->doc.paragraphs)
        count += p.chars.size();
    const std::u32string rule = text::decodeUtf8(restrict);
    std::u32string accepted;
    for (char32_t c : text::decodeUtf8(utf8)) {
        if (c == U'\r') c = U'\n';
        // A line break passes only in a multiline field, and skips the restrict rule below; other
        // controls, tabs included, are dropped.
        if (c == U'\n' ? !multiline : isControl(c)) continue;
        if (c != U'\n' && !restrictAllows(rule, c)) continue;
        // Stops at the limit and keeps what fitted: with maxChars 5 and 3 characters present,
        // typing "abcd" adds "ab". Zero or less means no limit.
        if (maxChars > 0 && count >= static_cast<std::size_t>(maxChars)) break;
        accepted += c;
        ++count;
    }
    // Input that was refused entirely causes no edit and no Change event.
    if (accepted.empty()) return;
    appendText(text::encodeUtf8(accepted));
    Event change(EventType::Change, true);
    dispatchEvent(change);
}

void TextField::backspace() {
    if (type != Type::Input || impl_->doc.empty()) return;
    auto& paragraphs = impl_->doc.paragraphs;
    // An empty last paragraph means the text ends in a break, and removing the paragraph removes
    // that break. From "ab" plus a break, the first backspace leaves "ab" and the second "a".
    if (paragraphs.back().chars.empty())
        paragraphs.pop_back();
    else
        paragraphs.back().chars.pop_back();
    impl_->changed();
    invalidate();
    Event change(EventType::Change, true);
    dispatchEvent(change);
}

// ---- engine and focus ------------------------------------------------------

void setFontEngine(FontEngine* engine) {
    // Fields need no notice: the engine is part of refresh's key, so each lays out again when next
    // asked.
    g_engine = engine;
}

FontEngine* fontEngine() {
    if (g_engine) return g_engine;
    const Player* player = currentPlayer();
    return player ? player->ports().fonts : nullptr;
}

std::shared_ptr<TextField> focusedTextField() {
    if (!g_focused) return nullptr;
    // Gives null for a field that is not owned by a shared_ptr.
    return std::dynamic_pointer_cast<TextField>(g_focused->weak_from_this().lock());
}

void clearTextFocus() {
    if (g_focused) g_focused->blur();
}

} // namespace rt
