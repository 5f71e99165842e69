// The link step: gathers the fragments of every drawing and clip source,
// checks that each name is defined once and that every symbol a clip places
// exists, places drawn pieces where their drawing had them, and writes the
// clip files and index.json of the asset folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace assetc {

struct LinkInput {
    std::vector<std::filesystem::path> fragments;
    std::vector<std::string> sounds; // paths relative to the output folder
    std::filesystem::path outDir;
};

// Throws BuildError at the clip source's line for a name that is missing or
// defined twice, or for clips that contain themselves.
void link(const LinkInput& input);

} // namespace assetc
