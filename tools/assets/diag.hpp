// What a failed build step tells the artist: the file, the place in it and
// the reason, in the "file:line:column: reason" form that editors jump to.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace assetc {

struct Place {
    std::string file;
    int line = 0;   // 0 when the whole file is meant
    int column = 0; // 0 when the whole line is meant
};

class BuildError : public std::runtime_error {
public:
    BuildError(Place place, const std::string& reason);
    const Place& place() const { return place_; }
    const std::string& reason() const { return reason_; }

private:
    Place place_;
    std::string reason_;
};

std::string describe(const Place& place, const std::string& reason);

// Writes a file through a temporary beside it, so that a reader never sees
// half of it; leaves an existing file with the same content untouched, so
// that what depends on it is not rebuilt.
void writeFileIfChanged(const std::filesystem::path& path, const std::string& content);
std::string readFile(const std::filesystem::path& path);

} // namespace assetc
