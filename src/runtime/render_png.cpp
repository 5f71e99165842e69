// PNG files of premultiplied pixels: written with straight alpha, as PNG
// has it, and premultiplied again when read.
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "render.hpp"
#include "render_raster.hpp"

namespace rt {

namespace {

// Converts between premultiplied pixel buffers and PNG files through libpng. Both writePng
// functions end in writeFile, which has encode fill a temporary file row by row and renames it
// over the target once that has succeeded. readPng decodes a whole image into a new buffer and
// premultiplies it in place. Pixels keep red in the low byte and alpha in the high one, which in
// little-endian memory is the RGBA byte order libpng is asked for.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Divides each channel by alpha, rounding to nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128
// = 128. Alpha 0 has no colour to recover and would divide by zero, so it becomes 0.
std::uint32_t straight(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 0 || a == 255) return a == 0 ? 0 : p;
    auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return un(p & 0xFF) | (un((p >> 8) & 0xFF) << 8) | (un((p >> 16) & 0xFF) << 16) | (a << 24);
}

bool encode(std::FILE* f, const std::uint32_t* pixels, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    // Built before setjmp, because a libpng error jumps back to the branch below without running
    // destructors of objects made after it. Anything that owns memory belongs above that line.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* in = pixels + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width; ++x)
            row[static_cast<std::size_t>(x)] = straight(in[x]);
        png_write_row(png, reinterpret_cast<png_const_bytep>(row.data()));
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool writeFile(const std::uint32_t* pixels, int width, int height, const std::string& file) {
    if (width <= 0 || height <= 0 || !pixels) return false;
    const std::string temp = file + ".part";
    bool ok = false;
    {
        // The inner scope closes the file before it is renamed or removed, which some platforms
        // require.
        File f(std::fopen(temp.c_str(), "wb"));
        if (!f) return false;
        ok = encode(f.get(), pixels, width, height);
        // Flushing here brings out write errors still hidden in the buffer, such as a full disk,
        // before the rename.
        ok = std::fflush(f.get()) == 0 && ok;
    }
    std::error_code ec;
    if (ok) std::filesystem::rename(temp, file, ec);
    if (!ok || ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

} // namespace

bool Canvas::writePng(const std::string& file) const {
    return writeFile(pixels_.data(), width_, height_, file);
}

bool writePng(const BitmapData::Pixels& pixels, const std::string& file) {
    if (pixels.rgba.size() <
        static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height)) {
        return false;
    }
    return writeFile(pixels.rgba.data(), pixels.width, pixels.height, file);
}

std::optional<BitmapData::Pixels> readPng(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
    // Checked before allocating: 16384 by 16384 pixels of 4 bytes cap the buffer at 1 GiB.
    constexpr png_uint_32 kMaxSide = 1 << 14;
    if (image.width == 0 || image.height == 0 || image.width > kMaxSide || image.height > kMaxSide) {
        png_image_free(&image);
        return std::nullopt;
    }
    // Has libpng convert palette, grey and 16-bit files to 8-bit RGBA, so one loop can premultiply
    // them all.
    image.format = PNG_FORMAT_RGBA;
    BitmapData::Pixels px;
    px.width = static_cast<int>(image.width);
    px.height = static_cast<int>(image.height);
    px.rgba.resize(static_cast<std::size_t>(px.width) * static_cast<std::size_t>(px.height));
    if (!png_image_finish_read(&image, nullptr, px.rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    for (std::uint32_t& p : px.rgba) {
        p = raster::premultiplied(p & 0xFF, (p >> 8) & 0xFF, (p >> 16) & 0xFF, p >> 24);
    }
    return px;
}

} // namespace rt
