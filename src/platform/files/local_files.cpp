/*
 * Reads, writes and queries files through POSIX calls and the standard library, behind the
 * runtime's file interface. Both ways of producing a file, copy() and writeBytes(), go through
 * Replacement: the bytes land in a temporary file, which is renamed over the target once it is
 * complete and synced. A reader of the target thus sees the old content or the new, not a mix.
 * Failures come back as false or an empty optional. The two folders given at construction are
 * handed out, but not applied to the paths passed in.
 */
#include "platform/files/local_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>

namespace platform {

namespace {

namespace fs = std::filesystem;

// Writes all of `size` bytes, going on after interruptions.
bool writeAll(int fd, const std::uint8_t* data, std::size_t size) {
    // write() may take fewer bytes than asked, so pointer and count move on by what it took: of
    // 100 bytes with 60 accepted, 40 are left for the next round.
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Syncs a folder, so that a rename in it survives a crash of the machine.
void syncFolder(const fs::path& dir) {
    int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened is passed over: the rename has already happened, so commit()
    // still reports success.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Owns the temporary file and its descriptor for one replacement. Callers check ok(), write, then
// commit(); leaving the scope without a successful commit removes the temporary file.
class Replacement {
public:
    // The temporary file sits beside the target because rename() cannot move a file to another
    // file system.
    explicit Replacement(const fs::path& target)
        : target_(target)
        , temp_(target.string() + ".partial") {
        fd_ = ::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    }
    ~Replacement() {
        if (fd_ >= 0) ::close(fd_);
        if (!done_) ::unlink(temp_.c_str());
    }
    bool ok() const { return fd_ >= 0; }
    bool write(const std::uint8_t* data, std::size_t size) { return writeAll(fd_, data, size); }
    // Sync, close and rename over the target.
    bool commit() {
        // The data must reach the disk before the rename, or a crash could leave the target's name
        // on incomplete content.
        if (::fsync(fd_) != 0) return false;
        // The member is cleared first, so that the destructor does not close the same descriptor
        // again when close() reports an error.
        int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) return false;
        if (::rename(temp_.c_str(), target_.c_str()) != 0) return false;
        done_ = true;
        syncFolder(target_.parent_path());
        return true;
    }

private:
    fs::path target_;
    fs::path temp_;
    int fd_ = -1;
    bool done_ = false;
};

class LocalFiles : public rt::Files {
public:
    LocalFiles(fs::path install, fs::path storage)
        : install_(std::move(install))
        , storage_(std::move(storage)) {}

    Path storageDir() const override { return storage_; }
    Path installDir() const override { return install_; }

    std::optional<std::uint64_t> freeSpace(const Path& dir) override {
        struct statvfs st {};
        if (::statvfs(dir.c_str(), &st) != 0) return std::nullopt;
        // Blocks open to ordinary users, times the fragment size: 1000 blocks of 4096 bytes give
        // 4096000.
        return static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
    }

    bool exists(const Path& file) override {
        std::error_code ec;
        return fs::exists(file, ec);
    }

    std::optional<std::uint64_t> size(const Path& file) override {
        std::error_code ec;
        auto n = fs::file_size(file, ec);
        if (ec) return std::nullopt;
        return n;
    }

    std::optional<std::int64_t> modificationTime(const Path& file) override {
        struct stat st {};
        if (::stat(file.c_str(), &st) != 0) return std::nullopt;
        return static_cast<std::int64_t>(st.st_mtime);
    }

    bool copy(const Path& from, const Path& to) override {
        int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
        if (in < 0) return false;
        Replacement out(to);
        bool ok = out.ok();
        std::uint8_t buf[1 << 16];
        while (ok) {
            ssize_t n = ::read(in, buf, sizeof buf);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) ok = false;
            // End of input leaves the loop with ok still true; a read error leaves it with ok
            // false, and commit() is then not reached.
            if (n <= 0) break;
            ok = out.write(buf, static_cast<std::size_t>(n));
        }
        ::close(in);
        return ok && out.commit();
    }

    bool writeBytes(const Path& to, const Bytes& bytes) override {
        Replacement out(to);
        return out.ok() && out.write(bytes.data(), bytes.size()) && out.commit();
    }

    bool remove(const Path& file) override {
        std::error_code ec;
        fs::remove(file, ec);
        return !fs::exists(file, ec);
    }

    std::optional<Bytes> readBytes(const Path& file) override {
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return bytes;
    }

    std::optional<std::string> readText(const Path& file) override {
        std::error_code ec;
        if (fs::is_directory(file, ec)) return std::nullopt;
        std::ifstream in(file, std::ios::binary);
        if (!in) return std::nullopt;
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (in.bad()) return std::nullopt;
        return text;
    }

private:
    fs::path install_;
    fs::path storage_;
};

} // namespace

std::unique_ptr<rt::Files> makeLocalFiles(std::filesystem::path installDir,
                                          std::filesystem::path storageDir) {
    return std::make_unique<LocalFiles>(std::move(installDir), std::move(storageDir));
}

} // namespace platform
