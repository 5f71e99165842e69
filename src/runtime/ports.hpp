// What the runtime needs from the machine, declared here and supplied by the
// platform layer (a real window and sound card, or the headless drive).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display.hpp"

namespace rt {

class Sound;
class Files;
class HttpClient;
class ExtensionPort;
class WebViewPort;

// Milliseconds since start. Virtual under the headless platform.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() const = 0;
    // Local wall-clock time, seconds since the Unix epoch.
    virtual std::int64_t unixTime() const = 0;
};

// A uniform real in [0, 1). Seeded under the headless platform.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
};

// Decodes the asset files that the library names.
class Decoders {
public:
    virtual ~Decoders() = default;
    virtual std::optional<BitmapData::Pixels> decodeImage(const std::filesystem::path& file) = 0;
    // Streamed when `stream`, else decoded whole into memory.
    virtual std::shared_ptr<Sound> openSound(const std::filesystem::path& file, bool stream) = 0;
};

// Glyph rasterising for text fields, at a pixel size.
class FontEngine {
public:
    struct Glyph {
        int width = 0, height = 0;      // pixels of the coverage bitmap
        int bearingX = 0, bearingY = 0; // from the pen position to the bitmap's top-left
        double advance = 0;             // pixels
        std::vector<std::uint8_t> coverage;
    };
    struct Metrics {
        double ascent = 0, descent = 0, lineHeight = 0; // pixels
    };
    virtual ~FontEngine() = default;
    virtual Metrics metrics(const std::string& family, double pixelSize, bool bold) = 0;
    virtual bool hasGlyph(const std::string& family, char32_t c) = 0;
    // The glyph stays valid until the next call to `glyph`.
    virtual const Glyph* glyph(const std::string& family, double pixelSize, bool bold, char32_t c) = 0;
    // The advance alone, for laying out text without rendering it.
    virtual double advance(const std::string& family, double pixelSize, bool bold, char32_t c) {
        const Glyph* g = glyph(family, pixelSize, bold, c);
        return g ? g->advance : 0;
    }
};

// Facts about the device that the game asks for.
struct DeviceInfo {
    std::string os;           // "Windows 10", "iPhone OS 17.2", "Android 14"
    std::string manufacturer; // "Windows", "iOS", "Android"-like runtime texts
    std::string model;        // device identifier, e.g. "iPhone15,2"
    std::string language = "ja";
    int screenWidthPx = 640;
    int screenHeightPx = 1120;
    double dpi = 72;
};

class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string text() = 0;
    virtual void setText(const std::string& text) = 0;
};

// Opening a URL in the system browser, keeping the screen awake, leaving.
class System {
public:
    virtual ~System() = default;
    virtual void openUrl(const std::string& url) = 0;
    virtual void keepAwake(bool on) = 0;
    virtual void exit(int code) = 0;
};

struct Ports {
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
    Decoders* decoders = nullptr;
    FontEngine* fonts = nullptr;
    Clipboard* clipboard = nullptr;
    System* system = nullptr;
    Files* files = nullptr;              // files.hpp
    HttpClient* http = nullptr;          // http.hpp; the platform polls it once per tick
    ExtensionPort* extensions = nullptr; // extension.hpp; null or empty on the desktop
    WebViewPort* webViews = nullptr;     // webview.hpp; null where no web view can be shown
    DeviceInfo device;
    std::filesystem::path installDir; // the folder of the executable and its assets
    std::filesystem::path storageDir; // the user's data folder for this app
};

} // namespace rt
