/*
 * Gives scenes the library to take their clips from, and looks up single clips in a library,
 * logging those that are not found.
 */
#include "system/SceneArt.hpp"

#include "Main.hpp"
#include "quillkit/core/Log.hpp"

namespace tovemarsh {

namespace {

// Decodes nothing: the empty library holds no symbols to decode.
struct NoDecoders : rt::Decoders {
    std::optional<rt::BitmapData::Pixels> decodeImage(const std::filesystem::path&) override { return {}; }
    std::shared_ptr<rt::Sound> openSound(const std::filesystem::path&, bool) override { return nullptr; }
};

} // namespace

rt::Library& sceneLibrary() {
    // Main is asked at each call, so a caller that got the empty library before Main existed gets
    // the real one when it asks again.
    if (Main* main = Main::getInstance()) return main->library();
    static NoDecoders none;
    static rt::Library empty(none, "no-assets", 1);
    return empty;
}

// Returns null after logging `missing` when the symbol is not there, so callers must check the
// result.
std::shared_ptr<const rt::ClipSymbol> sceneSymbol(const rt::Library& library, const std::string& symbol,
                                                  const std::string& className, const std::string& missing) {
    auto clip = library.clipSymbol(symbol);
    if (!clip) quillkit::Log::logError(className, missing);
    return clip;
}

} // namespace tovemarsh
