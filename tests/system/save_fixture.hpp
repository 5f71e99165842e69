// Shared set-up of the save tests: a storage and an install folder of their
// own, the real file port with a free space that a test may set, a recorder
// of the database's messages, and restarts of the store.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/files/local_files.hpp"
#include "system/MySqlLite.hpp"
#include "system/OneSQL.hpp"

namespace savetest {

namespace fs = std::filesystem;

// The real file port, with a free space that can be set.
class TestFiles : public rt::Files {
public:
    TestFiles(fs::path install, fs::path storage)
        : real_(platform::makeLocalFiles(install, storage)) {}
    Path storageDir() const override { return real_->storageDir(); }
    Path installDir() const override { return real_->installDir(); }
    std::optional<std::uint64_t> freeSpace(const Path& dir) override {
        return free ? free : real_->freeSpace(dir);
    }
    bool exists(const Path& f) override { return real_->exists(f); }
    std::optional<std::uint64_t> size(const Path& f) override { return real_->size(f); }
    std::optional<std::int64_t> modificationTime(const Path& f) override {
        return real_->modificationTime(f);
    }
    bool copy(const Path& from, const Path& to) override { return to != refuse && real_->copy(from, to); }
    bool writeBytes(const Path& to, const Bytes& b) override {
        return to != refuse && real_->writeBytes(to, b);
    }
    bool remove(const Path& f) override { return real_->remove(f); }
    std::optional<Bytes> readBytes(const Path& f) override { return real_->readBytes(f); }
    std::optional<std::string> readText(const Path& f) override { return real_->readText(f); }

    std::optional<std::uint64_t> free;
    // A file that copies and writes to fail, as on a broken storage.
    Path refuse;

private:
    std::unique_ptr<rt::Files> real_;
};

struct Message {
    std::string html;
    std::string button;
    std::function<void()> onTap;
};

class RecordingView : public tovemarsh::DbErrorView {
public:
    void show(const std::string& html, const std::string& button, std::function<void()> onTap) override {
        messages.push_back({html, button, std::move(onTap)});
    }
    std::vector<Message> messages;
};

// A folder that is removed with the fixture.
inline fs::path makeTempDir(const std::string& tag) {
    std::string pattern = (fs::temp_directory_path() / ("tovemarsh-" + tag + "-XXXXXX")).string();
    char* made = mkdtemp(pattern.data());
    return made ? fs::path(made) : fs::path();
}

class SaveTest : public ::testing::Test {
public:
    static constexpr const char* kPrefix = "tov";

protected:
    void SetUp() override {
        root = makeTempDir("save");
        install = root / "install";
        storage = root / "storage";
        fs::create_directories(install);
        fs::create_directories(storage);
        writeFile(install / "tovDB_Master.db", "");
        files = std::make_unique<TestFiles>(install, storage);
    }

    void TearDown() override {
        tovemarsh::MySqlLite::resetAll();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Builds the store afresh, as a new start of the app does.
    tovemarsh::MySqlLite& open(tovemarsh::TransferEnvironment transfer = {}) {
        tovemarsh::MySqlLite::resetAll();
        tovemarsh::SaveEnvironment env;
        env.files = files.get();
        env.errorView = &view;
        tovemarsh::MySqlLite::setEnvironment(env, transfer);
        return tovemarsh::MySqlLite::getLocal(kPrefix);
    }

public:
    fs::path dbFile() const { return storage / "tovDB.db"; }
    fs::path backupFile() const { return storage / "tovDB_BACKUP.db"; }

    static void writeFile(const fs::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string readFile(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

protected:
    fs::path root, install, storage;
    std::unique_ptr<TestFiles> files;
    RecordingView view;
};

} // namespace savetest
