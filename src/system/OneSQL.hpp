// The save database's files and connections: names the files after the app
// prefix, refuses to work on a nearly full storage or, on phones, without the
// master file, opens a write, a read and a master connection, restores the
// backup by itself once when the database cannot be opened and the backup is
// not older, refreshes the backup copy after writes, and runs statements.
// Any failure raises a full-screen message and stops all database work until
// the app is started again.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "system/db/Database.hpp"

namespace rt {
class Files;
}

namespace tovemarsh {

// Where the database's message goes: a full-screen panel with the message
// (HTML) and, when a button label is given, one button that runs `onTap`.
class DbErrorView {
public:
    virtual ~DbErrorView() = default;
    virtual void show(const std::string& messageHtml, const std::string& buttonHtml,
                      std::function<void()> onTap) = 0;
};

// What the save database needs from around it.
struct SaveEnvironment {
    rt::Files* files = nullptr;
    DbErrorView* errorView = nullptr;
    // On Windows the master file may be missing and is then created.
    bool isWindows = false;
};

// An SQL expression that a statement builder puts into its statement as it
// stands. Only the builders' own helpers make one; every other value is bound.
class SqlExpr {
public:
    const std::string& sql() const { return sql_; }

private:
    friend class OneSQL;
    explicit SqlExpr(std::string sql)
        : sql_(std::move(sql)) {}
    std::string sql_;
};

// A column value of the statement builders: bound, or an expression.
struct SqlValue {
    SqlValue(SqlExpr e)
        : expr(std::move(e)) {}
    SqlValue(db::Cell c)
        : cell(std::move(c)) {}
    SqlValue(const char* s)
        : cell(std::string(s)) {}
    SqlValue(std::string s)
        : cell(std::move(s)) {}
    SqlValue(int n)
        : cell(static_cast<std::int64_t>(n)) {}
    SqlValue(std::int64_t n)
        : cell(n) {}
    SqlValue(double n)
        : cell(n) {}
    std::optional<SqlExpr> expr;
    db::Cell cell;
};
using SqlColumns = std::vector<std::pair<std::string, SqlValue>>;

class OneSQL {
public:
    static constexpr std::uint64_t kMinFreeBytes = 50'000'000;

    // openErrFlg values.
    static constexpr int kWorking = 0;
    static constexpr int kReadFailed = 1;
    static constexpr int kWriteFailed = 2;
    static constexpr int kMasterFailed = 3;
    static constexpr int kErrorState = 4;

    // The file manager, built at the first call; the same one afterwards,
    // whatever the prefix.
    static OneSQL& getInstance(const std::string& appPrefix, const SaveEnvironment& env);
    static OneSQL* instance();
    // Forgets the file manager, closing its connections (a restart of the app).
    static void resetInstance();

    ~OneSQL();
    OneSQL(const OneSQL&) = delete;
    OneSQL& operator=(const OneSQL&) = delete;

    void _open();
    void _close();
    // Copies the database over the backup when anything was written since
    // the last copy; true when the backup is now current.
    bool backupEXE();

    // Statement runner: on the read, write or master connection. Rows become
    // the current result. A failure raises the message and gives false.
    enum class Target { Read, Write, Master };
    bool execute_in(Target target, const std::string& sql, const db::Params& params = {});
    bool selectAction(const std::string& sql, const db::Params& params = {});
    bool execute(const std::string& sql, const db::Params& params = {});
    bool selectActionMaster(const std::string& sql, const db::Params& params = {});
    std::optional<db::Row> fetchRow();
    int getResultLength() const;

    // Statement builders for other tables.
    bool insertAction(const std::string& table, const SqlColumns& values);
    bool updateAction(const std::string& table, const SqlColumns& values, const std::string& condition,
                      const db::Params& conditionParameters = {});
    bool deleteAction(const std::string& table, const std::string& condition,
                      const db::Params& conditionParameters = {});
    static SqlExpr getNow();
    static SqlExpr getTime();

    // Files.
    const std::filesystem::path& dbFile() const { return dbFile_; }
    const std::filesystem::path& dbFileBackup() const { return dbFileBackup_; }
    const std::filesystem::path& dbMaster() const { return dbMaster_; }
    const std::filesystem::path& importFile() const { return importFile_; }
    std::uint64_t dbFileSize() const;
    std::uint64_t freeSpace() const;
    rt::Files& files() const { return *env_.files; }

    // Replaces the database file with a copy of `from`: the database's
    // connections are closed first and any journal beside it removed, so that
    // nothing of the old file stays in use. The connections stay closed.
    bool replaceDatabase(const std::filesystem::path& from);

    // For the save store.
    bool inErrorState() const { return openErrFlg == kErrorState; }
    db::Connection& writeConnection() { return connIns_; }
    void markWritten() { backUpupdFlg = 1; }
    // Raises the message for a failed statement.
    void reportStatementError(const db::Error& error);
    void disp_err_pop(const std::string& message, const std::string& buttonLabel = {},
                      std::function<void()> handler = nullptr);

    // The restore button's handler.
    void restoreFromBackup();

    int openErrFlg = kWorking;
    int backUpupdFlg = 0;
    int firstFLg = 0;
    int autoRekabari = 0;
    int backFlg = 0;
    int flushFlg = 0;

private:
    OneSQL(const std::string& appPrefix, const SaveEnvironment& env);
    void start();
    db::Connection& connection(Target target);
    bool runOwnTransaction(const std::string& sql, const db::Params& params);
    std::string saveDataFailureMessage(int code) const;
    std::string modificationTimeText(const std::filesystem::path& file) const;

    SaveEnvironment env_;
    std::string appPrefix_;
    std::filesystem::path dbFile_, dbFileBackup_, dbMaster_, importFile_;
    db::Connection connIns_, conn_, connMaster_;
    bool firstCopyPending_ = true;
    std::vector<db::Row> result_;
    std::size_t fetchCnt_ = 0;
};

} // namespace tovemarsh
