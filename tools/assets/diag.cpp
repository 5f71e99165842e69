/*
 * Formats build errors and does file reading and writing for the asset tools. Failures to read or
 * to write the temporary file come out as BuildError, whose message describe() composes.
 */
#include "diag.hpp"

#include <fstream>
#include <sstream>
#include <system_error>

namespace assetc {

// The base class is initialised first, so describe() still sees the place before it is moved into
// the member.
BuildError::BuildError(Place place, const std::string& reason)
    : std::runtime_error(describe(place, reason))
    , place_(std::move(place))
    , reason_(reason) {}

std::string describe(const Place& place, const std::string& reason) {
    std::ostringstream out;
    out << place.file;
    // A line of 0 means the fault concerns the whole file; a column is shown only with a line.
    if (place.line > 0) {
        out << ':' << place.line;
        if (place.column > 0) out << ':' << place.column;
    }
    out << ": error: " << reason;
    return out.str();
}

std::string readFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    std::ifstream in(path, std::ios::binary);
    if (ec || !in) throw BuildError({path.string()}, "cannot be read");
    std::string text(static_cast<std::size_t>(size), '\0');
    if (!in.read(text.data(), static_cast<std::streamsize>(text.size())))
        throw BuildError({path.string()}, "cannot be read");
    return text;
}

void writeFileIfChanged(const std::filesystem::path& path, const std::string& content) {
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        // Sizes are compared first, so the old file is read only when they match.
        if (std::filesystem::file_size(path, ec) == content.size() && !ec && readFile(path) == content)
            return;
    }
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    // Written beside the target and then renamed, so a failed write leaves the old file intact.
    auto temp = path;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
        if (!out.flush()) throw BuildError({path.string()}, "cannot be written");
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) throw BuildError({path.string()}, "cannot be written: " + ec.message());
}

} // namespace assetc
