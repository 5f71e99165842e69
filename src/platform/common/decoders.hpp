// The asset decoders of both platforms: pictures (WebP, PNG) through
// SDL_image into premultiplied RGBA, sounds through the Vorbis reader.
#pragma once

#include "runtime/ports.hpp"

namespace platform {

class SdlDecoders : public rt::Decoders {
public:
    SdlDecoders();
    ~SdlDecoders() override;
    SdlDecoders(const SdlDecoders&) = delete;
    SdlDecoders& operator=(const SdlDecoders&) = delete;

    std::optional<rt::BitmapData::Pixels> decodeImage(const std::filesystem::path& file) override;
    std::shared_ptr<rt::Sound> openSound(const std::filesystem::path& file, bool stream) override;
};

} // namespace platform
