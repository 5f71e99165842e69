#include "font_engine.hpp"

namespace platform {

struct TtfFontEngine::Impl {};

TtfFontEngine::TtfFontEngine(const std::filesystem::path&)
    : impl_(std::make_unique<Impl>()) {}
TtfFontEngine::~TtfFontEngine() = default;
bool TtfFontEngine::ok() const {
    return false;
}
std::filesystem::path TtfFontEngine::defaultFontFile() const {
    return {};
}
rt::FontEngine::Metrics TtfFontEngine::metrics(const std::string&, double, bool) {
    return {};
}
bool TtfFontEngine::hasGlyph(const std::string&, char32_t) {
    return false;
}
const rt::FontEngine::Glyph* TtfFontEngine::glyph(const std::string&, double, bool, char32_t) {
    return nullptr;
}

} // namespace platform
