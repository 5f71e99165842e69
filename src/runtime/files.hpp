// The file port: the app's storage and install folders, free space, whole
// file copies and writes, delete, size, modification time and reading text.
// Every replacement of a file is atomic: the new content goes to a temporary
// file beside the target, is synced to the disk and then renamed over the
// target, so that a crash at any moment leaves either the old file or the new
// one, never a part of either.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace rt {

class Files {
public:
    using Path = std::filesystem::path;
    using Bytes = std::vector<std::uint8_t>;

    virtual ~Files() = default;

    // Where the app keeps its data, and where it was installed (read-only).
    virtual Path storageDir() const = 0;
    virtual Path installDir() const = 0;

    // Bytes free for the app in the folder; none when it cannot be asked.
    virtual std::optional<std::uint64_t> freeSpace(const Path& dir) = 0;
    virtual bool exists(const Path& file) = 0;
    virtual std::optional<std::uint64_t> size(const Path& file) = 0;
    // Seconds since the Unix epoch.
    virtual std::optional<std::int64_t> modificationTime(const Path& file) = 0;

    // Replaces `to` with a copy of `from` (temporary file, sync, rename).
    virtual bool copy(const Path& from, const Path& to) = 0;
    // Replaces `to` with the bytes in the same way.
    virtual bool writeBytes(const Path& to, const Bytes& bytes) = 0;
    // True when the file is gone afterwards (also when it never existed).
    virtual bool remove(const Path& file) = 0;

    virtual std::optional<Bytes> readBytes(const Path& file) = 0;
    // The file's content as UTF-8 text; none when it cannot be read.
    virtual std::optional<std::string> readText(const Path& file) = 0;
};

} // namespace rt
