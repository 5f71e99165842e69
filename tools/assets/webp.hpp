// WebP encoding of drawn pieces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assetc {

struct WebpOptions {
    bool lossless = false;
    float quality = 92;     // lossy colour quality
    int alphaQuality = 100; // 100 keeps the alpha exactly
};

// Straight-alpha RGBA in, a WebP file's bytes out; empty on failure.
std::string encodeWebp(const std::vector<std::uint8_t>& rgba, int width, int height,
                       const WebpOptions& options);

} // namespace assetc
