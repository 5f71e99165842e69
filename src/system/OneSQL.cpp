/*
 * Keeps the player's save in one SQLite file, reached through a writing and a read-only
 * connection, beside a master database and a backup copy of the save. getInstance() creates the
 * single object and start() sets the paths and opens the files. Statements run through
 * execute_in() and leave their rows in one shared result, read by fetchRow(); inserts, updates and
 * deletes go through runOwnTransaction() first. Failures end in disp_err_pop(), which records the
 * error state that the other methods check on entry. A save that cannot be opened is replaced from
 * the backup, silently if nothing newer is lost, otherwise at the player's request.
 */
#include "system/OneSQL.hpp"

#include <ctime>
#include <utility>

#include "quillkit/core/Log.hpp"
#include "quillkit/utility/Str.hpp"
#include "runtime/files.hpp"

namespace tovemarsh {

namespace {

constexpr const char* kLogName = "OneSQL";

std::unique_ptr<OneSQL>& slot() {
    static std::unique_ptr<OneSQL> one;
    return one;
}

// The message texts, exactly as the player reads them.
namespace msg {
constexpr const char* kFreeSpace = "空き容量が不足しています。<br>50MB 以上の空き容量が必要です<br>残容量：";
constexpr const char* kByte = " byte";
constexpr const char* kMasterMissing = "マスターデータが存在しません";
constexpr const char* kErrorCode = "<br> エラーコード：";
constexpr const char* kIdeographicSpace = "\xE3\x80\x80";
constexpr const char* kMasterFailed =
    "マスターデータの読み込みに失敗しました。<br>下記の手順を実施して下さい。<br>";
constexpr const char* kSaveFailed =
    "セーブデータの読み込みに失敗しました。<br>下記の手順を実施して下さい。<br>";
constexpr const char* kStep1 = "<br> 【手順その１】<br>アプリを再起動してください。<br>";
constexpr const char* kStep2 = "<br> 【手順その２】<br>アプリを再起動してもこのエラーが発生する場合は、<br>"
                               "端末の電源を再起動し、アプリを起動してください。<br>";
constexpr const char* kStep3 = "<br> 【手順その3】<br>端末を再起動してもこのエラーが発生する場合は、<br>"
                               "バックアップデータを使用します。<br>";
// The backup's date goes between this text and kBackupUntil, which closes the bracket.
constexpr const char* kUseBackup =
    "バックアップデータを使用するボタンを押してください。<br>バックアップは  【";
constexpr const char* kBackupUntil = "】 までのデータになります。以降のデータは消失します。<br>";
constexpr const char* kPleaseWait =
    "<br>※ボタンを押した後は、<br>画面が切り替わるまでしばらくお待ちください。";
constexpr const char* kRestoreButton = "バックアップデータを使う";
constexpr const char* kRestored =
    "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。";
constexpr const char* kRestoreFailed = "バックアップデータから復旧できませんでした。";
constexpr const char* kWriteFailed =
    "データの書き込みに失敗しました。<br>ストレージの空き容量が不足している可能性があります。<br>残容量：";
constexpr const char* kSqlError = "SQLエラー<br>-------------------<br>";
constexpr const char* kNoBackup = "バックアップなし";
} // namespace msg

} // namespace

// The arguments count only for the call that creates the object; later calls ignore them until
// resetInstance(). The slot is filled before start() runs, so code called during start(), such as
// the error view, already finds the object through instance().
OneSQL& OneSQL::getInstance(const std::string& appPrefix, const SaveEnvironment& env) {
    auto& one = slot();
    if (!one) {
        one.reset(new OneSQL(appPrefix, env));
        one->start();
    }
    return *one;
}

// Null before the first getInstance() and after resetInstance().
OneSQL* OneSQL::instance() {
    return slot().get();
}

// Destroys the object and closes its connections, so references taken from getInstance() must not
// be used afterwards.
void OneSQL::resetInstance() {
    slot().reset();
}

OneSQL::OneSQL(const std::string& appPrefix, const SaveEnvironment& env)
    : env_(env)
    , appPrefix_(appPrefix) {}

OneSQL::~OneSQL() {
    connIns_.close();
    conn_.close();
    connMaster_.close();
}

void OneSQL::start() {
    rt::Files& f = files();
    dbFile_ = f.storageDir() / (appPrefix_ + "DB.db");
    importFile_ = dbFile_.string() + "tmp";
    dbFileBackup_ = f.storageDir() / (appPrefix_ + "DB_BACKUP.db");
    // Noted before anything is opened; _open() makes the first backup only if none was there at
    // this point.
    if (!f.exists(dbFileBackup_)) firstFLg = 1;

    if (freeSpace() < kMinFreeBytes) {
        disp_err_pop(std::string(msg::kFreeSpace) +
                     quillkit::Str::numberFormat(static_cast<double>(freeSpace())) + msg::kByte);
        // Leaves before _open(), so that no database is created on a nearly full disk.
        return;
    }
    dbMaster_ = f.installDir() / (appPrefix_ + "DB_Master.db");
    // On Windows a missing master file is no error, because _open() creates it there. Elsewhere
    // the message sets the error state, and the _open() below returns at once.
    if (!f.exists(dbMaster_) && !env_.isWindows) disp_err_pop(msg::kMasterMissing);
    _open();
}

std::uint64_t OneSQL::freeSpace() const {
    // A folder whose free space cannot be asked is taken as roomy enough:
    // the writes themselves report a full disk.
    return files().freeSpace(dbFile_.parent_path()).value_or(UINT64_MAX);
}

// Gives 0 for a file whose size cannot be read, so 0 does not prove that the file is empty.
std::uint64_t OneSQL::dbFileSize() const {
    return files().size(dbFile_).value_or(0);
}

// Opens only what is not open yet, so it can be called again at any time. The writing connection
// comes first because it creates the save file, which a read-only open cannot do. A later failure
// overwrites an earlier code: if both the save and the master fail, the master's message is shown.
void OneSQL::_open() {
    if (inErrorState()) return;
    int code = kWorking;
    if (!connIns_.isOpen()) {
        if (!connIns_.open(dbFile_, db::OpenMode::ReadWriteCreate)) {
            code = kWriteFailed;
            quillkit::Log::logWarning(kLogName, "_open() @ " + connIns_.lastError().fullText());
        } else if (firstCopyPending_) {
            // The first start's backup: the new file as it is now.
            firstCopyPending_ = false;
            if (firstFLg == 1) files().copy(dbFile_, dbFileBackup_);
        }
    }
    if (!conn_.isOpen() && !conn_.open(dbFile_, db::OpenMode::ReadOnly)) {
        code = kReadFailed;
        quillkit::Log::logWarning(kLogName, "_open() @ " + conn_.lastError().fullText());
    }
    if (!connMaster_.isOpen() && !connMaster_.open(dbMaster_, env_.isWindows ? db::OpenMode::ReadWriteCreate
                                                                             : db::OpenMode::ReadOnly)) {
        code = kMasterFailed;
        quillkit::Log::logWarning(kLogName, "_open() @ " + connMaster_.lastError().fullText());
    }
    if (code == kWorking) return;

    // The silent restore is tried at most once. The flag is set before _open() calls itself, which
    // keeps a backup that fails as well from causing endless recursion.
    if ((code == kReadFailed || code == kWriteFailed) && autoRekabari == 0) {
        autoRekabari = 1;
        rt::Files& f = files();
        auto dbTime = f.modificationTime(dbFile_);
        auto backupTime = f.modificationTime(dbFileBackup_);
        // Restores without asking only if the backup is at least as new as the save. With both at
        // time 1000 the backup is taken; with the save at 1001 the player is asked, as also when
        // either time cannot be read.
        if (dbTime && backupTime && *dbTime <= *backupTime) {
            quillkit::Log::logWarning(kLogName, "_open() @ バックアップから自動復旧します。");
            replaceDatabase(dbFileBackup_);
            _open();
            return;
        }
    }
    // No restore button here, since the backup holds the save and not the master data.
    if (code == kMasterFailed) {
        disp_err_pop(std::string(msg::kErrorCode) + std::to_string(code) + msg::kIdeographicSpace +
                     msg::kMasterFailed + msg::kStep1 + msg::kStep2);
        return;
    }
    disp_err_pop(saveDataFailureMessage(code), msg::kRestoreButton, [this] { restoreFromBackup(); });
}

std::string OneSQL::saveDataFailureMessage(int code) const {
    return std::string(msg::kErrorCode) + std::to_string(code) + msg::kIdeographicSpace + "\t" +
           msg::kSaveFailed + msg::kStep1 + msg::kStep2 + msg::kStep3 + msg::kUseBackup +
           modificationTimeText(dbFileBackup_) + msg::kBackupUntil + msg::kPleaseWait;
}

std::string OneSQL::modificationTimeText(const std::filesystem::path& file) const {
    auto t = files().modificationTime(file);
    if (!t) return msg::kNoBackup;
    std::time_t tt = static_cast<std::time_t>(*t);
    // The fields of tm count years from 1900 and months from 0: 125 and 0 become 2025年1月. Numbers
    // are not padded, so five past nine reads 9時5分.
    std::tm local{};
    localtime_r(&tt, &local);
    return std::to_string(local.tm_year + 1900) + "年" + std::to_string(local.tm_mon + 1) + "月" +
           std::to_string(local.tm_mday) + "日 " + std::to_string(local.tm_hour) + "時" +
           std::to_string(local.tm_min) + "分" + std::to_string(local.tm_sec) + "秒";
}

void OneSQL::_close() {
    if (inErrorState()) return;
    conn_.close();
    connIns_.close();
    connMaster_.close();
}

// Closes both save connections and leaves them closed; reopening is up to the caller. The side
// files belong to the old database and have to go before the copy, as SQLite could otherwise apply
// their contents to the new file.
bool OneSQL::replaceDatabase(const std::filesystem::path& from) {
    connIns_.close();
    conn_.close();
    rt::Files& f = files();
    for (const auto& side : db::sideFiles(dbFile_))
        f.remove(side);
    return f.copy(from, dbFile_);
}

bool OneSQL::backupEXE() {
    if (inErrorState()) return false;
    // Nothing was written since the last backup, so the existing copy counts as a success.
    if (backUpupdFlg == 0) return true;
    bool wasOpen = connIns_.isOpen();
    connIns_.close();
    // Opening checks the file: a damaged database is never copied over the
    // backup, and leads to the restore instead.
    bool opened = connIns_.open(dbFile_, db::OpenMode::ReadWriteCreate);
    if (!opened) {
        quillkit::Log::logWarning(kLogName, "backupEXE() @ " + connIns_.lastError().fullText());
        // The running game holds a newer save than any backup: the player
        // is asked before the backup replaces it, never silently.
        autoRekabari = 1;
        _open();
        return false;
    }
    bool copied = files().copy(dbFile_, dbFileBackup_);
    // Puts the connection back as it was found. The flag below is cleared only after a successful
    // copy, so a failed backup is tried again at the next call.
    if (!wasOpen) connIns_.close();
    if (copied) backUpupdFlg = 0;
    return copied;
}

void OneSQL::restoreFromBackup() {
    // Lets the restore run once only, so a second press of the button does nothing.
    if (backFlg == 1) return;
    backFlg = 1;
    // checkFile() returns an error or nothing, so no value means that the backup passed. The check
    // comes before replaceDatabase(), because that removes the old save's side files and
    // overwrites the save.
    bool tested = !db::checkFile(dbFileBackup_).has_value();
    bool copied = tested && replaceDatabase(dbFileBackup_);
    if (tested && copied) {
        backUpupdFlg = 0;
        // Success is also shown through disp_err_pop(): the error state stays and the text asks
        // for a restart, which opens the restored file afresh.
        disp_err_pop(msg::kRestored);
    } else {
        disp_err_pop(msg::kRestoreFailed);
    }
}

db::Connection& OneSQL::connection(Target target) {
    switch (target) {
    case Target::Read:
        return conn_;
    case Target::Write:
        return connIns_;
    case Target::Master:
        return connMaster_;
    }
    return connIns_;
}

// All three targets share one result and one read position. Each statement, an insert included,
// discards the rows of the one before, so rows have to be fetched before the next call.
bool OneSQL::execute_in(Target target, const std::string& sql, const db::Params& params) {
    if (inErrorState()) return false;
    result_.clear();
    fetchCnt_ = 0;
    db::Connection& c = connection(target);
    if (c.run(sql, params, &result_)) return true;
    // Drops rows that were collected before the failure, so that a caller never reads half a
    // result.
    result_.clear();
    reportStatementError(c.lastError());
    return false;
}

bool OneSQL::selectAction(const std::string& sql, const db::Params& params) {
    return execute_in(Target::Read, sql, params);
}
bool OneSQL::execute(const std::string& sql, const db::Params& params) {
    return execute_in(Target::Write, sql, params);
}
bool OneSQL::selectActionMaster(const std::string& sql, const db::Params& params) {
    return execute_in(Target::Master, sql, params);
}

// Hands out a copy of the next row and moves on: with two rows the third call gives nullopt, and
// so does each one after it. A caller that needs the rows again has to run the query again.
std::optional<db::Row> OneSQL::fetchRow() {
    if (inErrorState() || fetchCnt_ >= result_.size()) return std::nullopt;
    return result_[fetchCnt_++];
}

// The full number of rows, not what is left to fetch.
int OneSQL::getResultLength() const {
    return inErrorState() ? 0 : static_cast<int>(result_.size());
}

void OneSQL::reportStatementError(const db::Error& error) {
    quillkit::Log::logError(kLogName, "execute_in() @ " + error.fullText());
    if (error.storageFailure()) {
        // A storage failure gets a text about free space instead of the SQL details. UINT64_MAX
        // stands for an unknown amount and is shown as 0.
        disp_err_pop(
            std::string(msg::kWriteFailed) +
            quillkit::Str::numberFormat(static_cast<double>(freeSpace() == UINT64_MAX ? 0 : freeSpace())) +
            msg::kByte);
        return;
    }
    disp_err_pop(std::string(msg::kSqlError) + "<br>" + std::to_string(error.extended) + "<br>" +
                 error.message + "<br>" + error.fullText());
}

void OneSQL::disp_err_pop(const std::string& message, const std::string& buttonLabel,
                          std::function<void()> handler) {
    // Set before the view is called, and also when there is no view, so that database work stops
    // either way.
    openErrFlg = kErrorState;
    quillkit::Log::logError(kLogName, "disp_err_pop() @ " + message);
    if (env_.errorView) env_.errorView->show(message, buttonLabel, std::move(handler));
}

// Returned as an expression, not as text, so that placeholder() writes it into the statement and
// SQLite works out the time when the statement runs. A bound string would be stored literally.
SqlExpr OneSQL::getNow() {
    return SqlExpr("datetime('now', 'localtime')");
}
SqlExpr OneSQL::getTime() {
    return SqlExpr("strftime('%s', 'now')");
}

bool OneSQL::runOwnTransaction(const std::string& sql, const db::Params& params) {
    if (inErrorState()) return false;
    // Inside a flush the statement joins the flush's transaction.
    if (flushFlg == 1) {
        bool ok = execute(sql, params);
        if (ok) markWritten();
        return ok;
    }
    if (!connIns_.begin()) {
        reportStatementError(connIns_.lastError());
        return false;
    }
    if (!execute(sql, params)) {
        // execute() has already reported the error, but the open transaction must still be ended.
        // The rollback goes straight to the connection, past the error state check.
        connIns_.rollback();
        return false;
    }
    if (!connIns_.commit()) {
        // Copied before the rollback, which may replace the connection's last error.
        db::Error e = connIns_.lastError();
        connIns_.rollback();
        reportStatementError(e);
        return false;
    }
    markWritten();
    return true;
}

namespace {

// "a = ?, b = datetime(...)" style pieces; the bound values are collected.
std::string placeholder(const SqlValue& v, db::Params& params) {
    // An expression becomes part of the SQL text and adds no parameter. A plain value adds one "?"
    // and one parameter in the same step, which keeps the two in the same order.
    if (v.expr) return v.expr->sql();
    params.push_back({"", v.cell});
    return "?";
}

} // namespace

// Table and column names go into the text as they are; only values are bound. With name = "A" and
// made = getTime() the result is "(name, made) VALUES (?, strftime('%s', 'now'))" and a single
// parameter.
bool OneSQL::insertAction(const std::string& table, const SqlColumns& values) {
    std::string columns, slots;
    db::Params params;
    for (const auto& [column, value] : values) {
        if (!columns.empty()) {
            columns += ", ";
            slots += ", ";
        }
        columns += column;
        slots += placeholder(value, params);
    }
    return runOwnTransaction("INSERT INTO " + table + " (" + columns + ") VALUES (" + slots + ")", params);
}

bool OneSQL::updateAction(const std::string& table, const SqlColumns& values, const std::string& condition,
                          const db::Params& conditionParameters) {
    std::string sets;
    db::Params params;
    for (const auto& [column, value] : values) {
        if (!sets.empty()) sets += ", ";
        sets += column + " = " + placeholder(value, params);
    }
    // The condition's values follow those of the SET part, as its "?" marks come later in the
    // text. Setting a = 1 and b = 2 where "id = ?" with 7 binds 1, 2, 7. Names are dropped, so the
    // condition has to use plain "?" marks.
    for (const auto& p : conditionParameters)
        params.push_back({"", p.value});
    return runOwnTransaction("UPDATE " + table + " SET " + sets + " WHERE " + condition, params);
}

// The condition cannot be left out: an empty one leaves a bare WHERE, which is an SQL error and
// would set the error state. Its parameters are bound by position here too.
bool OneSQL::deleteAction(const std::string& table, const std::string& condition,
                          const db::Params& conditionParameters) {
    db::Params params;
    for (const auto& p : conditionParameters)
        params.push_back({"", p.value});
    return runOwnTransaction("DELETE FROM " + table + " WHERE " + condition, params);
}

} // namespace tovemarsh
