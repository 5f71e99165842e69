// Cuts a drawing into pieces: every group marked with the class "piece" is
// rasterised on its own, where the drawing has it, and trimmed to the pixels
// it covers. A drawing without marked groups is one piece, named after the
// file. Pieces nested in a piece are left out of it, and a piece hidden in the
// editor (so that it does not cover another pose) is still drawn.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace assetc {

// How a piece is stored, from the data-density, data-quality ("lossless" or
// 1-100) and data-alpha-quality (1-100) attributes of the piece, else of the
// <svg> root, else the build's defaults.
struct PieceFormat {
    double density = 2;
    bool lossless = false;
    float quality = 92;
    int alphaQuality = 100;
};

struct DrawnPiece {
    std::string name;
    PieceFormat format;
    int line = 0;
    double x = 0, y = 0; // top-left corner in the drawing's units
    int pixelWidth = 0, pixelHeight = 0;
    std::vector<std::uint8_t> rgba; // straight alpha, row by row
};

struct DrawingOptions {
    PieceFormat format; // the defaults
    unsigned threads = 4;
};

// Throws BuildError naming the file, the place and the reason for a drawing
// that cannot be read, a piece without a usable name, a reference to
// something the drawing lacks, or a piece that draws nothing.
std::vector<DrawnPiece> rasteriseDrawing(const std::filesystem::path& svg, const DrawingOptions& options);

// Whether a name may be a symbol: a letter or "_", then letters, digits and "_".
bool validSymbolName(const std::string& name);

} // namespace assetc
