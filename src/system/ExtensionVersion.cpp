/*
 * Reads a descriptor through the player's file port and cuts out the text between two fixed tags
 * by plain search, without parsing XML. Each failure comes back as an error value.
 */
#include "system/ExtensionVersion.hpp"

#include "runtime/files.hpp"
#include "runtime/player.hpp"

namespace tovemarsh {

namespace {
constexpr const char* kOpen = "<versionNumber>";
constexpr const char* kClose = "</versionNumber>";
} // namespace

std::variant<std::string, ExtensionVersionError> readExtensionVersion(const std::string& extensionId) {
    const rt::Player* player = rt::currentPlayer();
    rt::Files* files = player ? player->ports().files : nullptr;
    if (!files) return ExtensionVersionError{"IOError", "no file system"};
    const auto file = files->installDir() / "extensions" / extensionId / "extension.xml";
    const auto text = files->readText(file);
    if (!text) return ExtensionVersionError{"IOError", "cannot read " + file.string()};
    const auto start = text->find(kOpen);
    // A missing opening tag passes npos on, so one check covers both tags.
    const auto end = start == std::string::npos ? start : text->find(kClose, start);
    if (end == std::string::npos)
        return ExtensionVersionError{"Error", "no versionNumber in " + file.string()};
    const auto from = start + std::char_traits<char>::length(kOpen);
    // For "<versionNumber>1.2</versionNumber>" at position 0, from is 15 and end is 18, which
    // yields "1.2".
    return text->substr(from, end - from);
}

} // namespace tovemarsh
