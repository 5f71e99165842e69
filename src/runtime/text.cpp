// Text fields: first definitions.
#include "text.hpp"

namespace rt {

struct TextField::Impl {
    std::string text;
    double width = 100;
    double height = 100;
    bool focused = false;
};

TextField::TextField()
    : impl_(std::make_unique<Impl>()) {}
TextField::~TextField() = default;

void TextField::setText(const std::string& utf8) {
    impl_->text = utf8;
}
std::string TextField::text() const {
    return impl_->text;
}
void TextField::setHtmlText(const std::string& markup) {
    impl_->text = markup;
}
std::string TextField::htmlText() const {
    return impl_->text;
}
void TextField::appendText(const std::string& utf8) {
    impl_->text += utf8;
}
void TextField::setTextFormat(const TextFormat&) {}
double TextField::fieldWidth() const {
    return impl_->width;
}
double TextField::fieldHeight() const {
    return impl_->height;
}
void TextField::setFieldSize(double w, double h) {
    impl_->width = w;
    impl_->height = h;
}
double TextField::textWidth() const {
    return 0;
}
double TextField::textHeight() const {
    return 0;
}
int TextField::numLines() const {
    return 1;
}
std::vector<std::string> TextField::lineTexts() const {
    return {impl_->text};
}
bool TextField::allGlyphsAvailable() const {
    return true;
}
void TextField::render(Canvas&, const RenderState&) const {}
Rect TextField::localBounds() const {
    return {0, 0, impl_->width, impl_->height};
}
bool TextField::hitsLocal(Point p) const {
    return localBounds().contains(p);
}
void TextField::focus() {
    impl_->focused = true;
}
bool TextField::focused() const {
    return impl_->focused;
}
void TextField::insertTyped(const std::string& utf8) {
    impl_->text += utf8;
}
void TextField::backspace() {}

namespace {
FontEngine* g_engine = nullptr;
}
void setFontEngine(FontEngine* engine) {
    g_engine = engine;
}
FontEngine* fontEngine() {
    return g_engine;
}
std::shared_ptr<TextField> focusedTextField() {
    return nullptr;
}
void clearTextFocus() {}

bool forbiddenAtLineStart(char32_t) {
    return false;
}
bool forbiddenAtLineEnd(char32_t) {
    return false;
}

} // namespace rt
