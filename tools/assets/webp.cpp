/*
 * Encodes pixels with libwebp in one pass: settings are filled in and validated, the pixels are
 * imported into a picture, and the encoder writes into a growing memory buffer that is copied into
 * the result. A failing step ends in an empty string.
 */
#include "webp.hpp"

#include <webp/encode.h>

namespace assetc {

std::string encodeWebp(const std::vector<std::uint8_t>& rgba, int width, int height,
                       const WebpOptions& options) {
    WebPConfig config;
    if (!WebPConfigInit(&config)) return {};
    if (options.lossless) {
        WebPConfigLosslessPreset(&config, 5);
    } else {
        config.quality = options.quality;
        config.method = 4;
        config.alpha_compression = 1;
        config.alpha_quality = options.alphaQuality; // at 100 outlines keep their exact edge
        config.use_sharp_yuv = 1;                    // no colour bleeding along ink lines
    }
    if (!WebPValidateConfig(&config)) return {};

    WebPPicture picture;
    if (!WebPPictureInit(&picture)) return {};
    // The import reads this flag and the size, so they are set before it.
    picture.use_argb = options.lossless ? 1 : 0;
    picture.width = width;
    picture.height = height;
    // Rows are taken as width * 4 bytes with no padding, so rgba must hold width * height * 4
    // bytes.
    if (!WebPPictureImportRGBA(&picture, rgba.data(), width * 4)) {
        WebPPictureFree(&picture);
        return {};
    }
    WebPMemoryWriter writer;
    WebPMemoryWriterInit(&writer);
    picture.writer = WebPMemoryWrite;
    picture.custom_ptr = &writer;
    const bool ok = WebPEncode(&config, &picture) != 0;
    WebPPictureFree(&picture);
    std::string out;
    // The buffer belongs to the writer, so it is copied before the clear. After a failed encode
    // the partial bytes are dropped but still freed.
    if (ok) out.assign(reinterpret_cast<const char*>(writer.mem), writer.size);
    WebPMemoryWriterClear(&writer);
    return out;
}

} // namespace assetc
