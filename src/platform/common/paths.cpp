/*
 * Gets both folders from SDL as C strings, which are copied into paths and then freed.
 */
#include "platform/common/paths.hpp"

#include <SDL.h>

#include <memory>

namespace platform {
namespace {

constexpr const char* kOrganisation = "quillbrook";
constexpr const char* kAppFolder = "tovemarsh";

// SDL allocated these strings, so they must go back through SDL_free, not delete.
struct SdlFree {
    void operator()(char* p) const { SDL_free(p); }
};

} // namespace

std::filesystem::path installDir() {
    std::unique_ptr<char, SdlFree> base(SDL_GetBasePath());
    if (base) return std::filesystem::path(base.get());
    // The error code keeps a failed lookup from throwing; if the working folder fails too, the
    // path is empty.
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return self.parent_path();
    return std::filesystem::current_path(ec);
}

std::optional<std::filesystem::path> userDataDir() {
    std::unique_ptr<char, SdlFree> pref(SDL_GetPrefPath(kOrganisation, kAppFolder));
    if (!pref) return std::nullopt;
    return std::filesystem::path(pref.get());
}

} // namespace platform
