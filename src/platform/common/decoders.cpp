/*
 * Turns picture files into premultiplied 32-bit pixels and hands sound files to the Vorbis reader.
 * A picture is loaded by SDL_image, converted to one fixed byte order, then packed row by row into
 * the result. Both surfaces sit in owning pointers, so the early returns free them too.
 */
#include "platform/common/decoders.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <memory>

#include "platform/audio/vorbis.hpp"
#include "runtime/log.hpp"

namespace platform {
namespace {

constexpr int kImageFormats = IMG_INIT_PNG | IMG_INIT_WEBP;

struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// a * c / 255, rounded.
std::uint32_t premultiply(std::uint32_t c, std::uint32_t a) {
    // Rounds without a division: c = 200 and a = 128 give t = 25728, then (25728 + 100) >> 8 =
    // 100, where the exact value is 100.39.
    std::uint32_t t = c * a + 128;
    return (t + (t >> 8)) >> 8;
}

} // namespace

SdlDecoders::SdlDecoders() {
    IMG_Init(kImageFormats);
}

SdlDecoders::~SdlDecoders() {
    IMG_Quit();
}

std::optional<rt::BitmapData::Pixels> SdlDecoders::decodeImage(const std::filesystem::path& file) {
    SurfacePtr loaded(IMG_Load(file.string().c_str()));
    if (!loaded) {
        rt::logError("cannot decode " + file.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    // RGBA32 keeps the bytes in R, G, B, A order on every machine.
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) {
        rt::logError("cannot convert " + file.string() + ": " + SDL_GetError());
        return std::nullopt;
    }
    rt::BitmapData::Pixels out;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    SDL_LockSurface(rgba.get());
    const auto* base = static_cast<const std::uint8_t*>(rgba->pixels);
    for (int y = 0; y < out.height; ++y) {
        // The pitch is the row length in bytes and may include padding, so source rows are stepped
        // by it, while the output rows lie close together.
        const std::uint8_t* row = base + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::uint32_t* dst =
            out.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(out.width);
        for (int x = 0; x < out.width; ++x) {
            const std::uint8_t* p = row + 4 * x;
            std::uint32_t a = p[3];
            // Red goes into the lowest byte and alpha, itself unscaled, into the highest: white at
            // alpha 128 becomes 0x80808080.
            dst[x] = premultiply(p[0], a) | premultiply(p[1], a) << 8 | premultiply(p[2], a) << 16 | a << 24;
        }
    }
    SDL_UnlockSurface(rgba.get());
    return out;
}

std::shared_ptr<rt::Sound> SdlDecoders::openSound(const std::filesystem::path& file, bool stream) {
    return openVorbis(file, stream);
}

} // namespace platform
