// The font engine of the real platforms: TrueType faces rasterised with
// SDL_ttf, one opened face per family, pixel size and weight, and a cache of
// rendered glyphs per face. The game's typeface is looked for beside the
// executable first (assets/fonts/), then in the system's font folder.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/ports.hpp"
#include "runtime/text.hpp"

namespace platform {

class TtfFontEngine : public rt::FontEngine {
public:
    // `installDir` is the folder of the executable and its assets.
    explicit TtfFontEngine(const std::filesystem::path& installDir);
    ~TtfFontEngine() override;
    TtfFontEngine(const TtfFontEngine&) = delete;
    TtfFontEngine& operator=(const TtfFontEngine&) = delete;

    // Whether the game's typeface was found and opens.
    bool ok() const;
    // The file the default family is read from (empty when none was found).
    std::filesystem::path defaultFontFile() const;

    Metrics metrics(const std::string& family, double pixelSize, bool bold) override;
    bool hasGlyph(const std::string& family, char32_t c) override;
    // Glyphs are cached per family, whole pixel size and weight.
    const Glyph* glyph(const std::string& family, double pixelSize, bool bold, char32_t c) override;
    double advance(const std::string& family, double pixelSize, bool bold, char32_t c) override;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform
