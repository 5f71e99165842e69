// Clip sources: readable TOML that describes timeline clips (layers,
// keyframes with easing, labels, frame actions, shapes and text fields), and
// the shared motions that clips use by name. Compiling a source checks
// everything that the file alone can tell and writes a fragment, in which
// every key holds its whole state; the link step resolves the symbols.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>

namespace assetc {

// Throws BuildError with the file, line and column of the fault.
nlohmann::json compileClipSource(const std::filesystem::path& source, const std::filesystem::path& motions);

} // namespace assetc
