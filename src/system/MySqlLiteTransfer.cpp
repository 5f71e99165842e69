// The save store's side of the save transfer: upload of the whole database
// file for a pair of codes, withdrawal, and download, check and swap.
#include <utility>

#include "quillkit/core/Log.hpp"
#include "quillkit/utility/Random.hpp"
#include "runtime/files.hpp"
#include "system/Base64.hpp"
#include "system/MyHTTP.hpp"
#include "system/MySqlLite.hpp"
#include "system/db/Database.hpp"

namespace tovemarsh {

namespace {

constexpr const char* kLogName = "MySqlLite";
// Paths on the API host: an upload uses the first two in order, a withdrawal the third, and a
// download the last three in order.
constexpr const char* kIssueCodes = "ikou_ver2/get_savekey.php";
constexpr const char* kUpload = "ikou_ver2/save_json.php";
constexpr const char* kWithdraw = "ikou_ver2/save_can.php";
constexpr const char* kDownload = "ikou_ver2/save_get.php";
constexpr const char* kConfirm = "ikou_ver2/save_check.php";
constexpr const char* kDone = "ikou_ver2/save_comp.php";

// A missing field reads as an empty string, so callers can compare the result without a separate
// check.
std::string field(const MyHTTP::Reply& reply, const std::string& name) {
    auto it = reply.find(name);
    return it == reply.end() ? std::string() : it->second;
}

// Both fields must match, so an empty reply counts as a failure.
bool succeeded(const MyHTTP::Reply& reply) {
    return field(reply, "as_stat") == "1" && field(reply, "res_stat") == "ok";
}

std::string makeUserId() {
    // The 52 letters have indexes 0 to 51; index 52 would be the terminating zero.
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    std::string id;
    for (int i = 0; i < 16; ++i)
        id += kLetters[quillkit::Random::range(0, 51)];
    return id;
}

// Whether a file is a sound save database whose "savekey" row holds `savekey`.
bool holdsSavekey(const std::filesystem::path& file, const std::string& table, const std::string& savekey) {
    db::Connection c;
    // Read-only, so the check neither creates nor alters the file.
    if (!c.open(file, db::OpenMode::ReadOnly)) return false;
    std::vector<db::Row> rows;
    // SQLite may open a file that is not a database and report it only at the first query, so a
    // failed query also means the file is rejected.
    if (!c.run("SELECT value FROM " + table + " WHERE key = :key", {{":key", std::string("savekey")}}, &rows))
        return false;
    // `text` gives an optional, so a null value matches no code, not even an empty one.
    return !rows.empty() && rows.front().text("value") == savekey;
}

} // namespace

MyHTTP& MySqlLite::http() {
    // Both pointers are dereferenced here, which is why the public transfer calls test them first.
    // The one client serves all three operations.
    if (!http_) http_ = std::make_unique<MyHTTP>(transfer_.domain, *transfer_.http, *transfer_.player);
    return *http_;
}

// Upload -------------------------------------------------------------------

void MySqlLite::sendSaveData(SendResult res_func) {
    if (!transfer_.http || !transfer_.player) {
        if (res_func) res_func(0, "", "");
        return;
    }
    // This test comes before the callback is stored, so a call turned away here gets no answer and
    // does not displace the callback already waiting.
    if (http().is_setuzokuchu()) return;
    sendResult_ = std::move(res_func);
    savekey_.clear();
    rand_id_.clear();
    // The old codes are cleared and flushed before the request, so a failed upload does not leave
    // them in the save as if still current.
    data["savekey"] = "";
    data["rand_id"] = "";
    flush();
    auto id = data.find("qb_user_id");
    // The id is made once and stored in the save, so later uploads from it send the same id.
    if (id == data.end() || id->second.isNullish() || toText(id->second).empty()) {
        data["qb_user_id"] = makeUserId();
        flush();
    }
    http()._request(kIssueCodes,
                    {{"app_id", std::to_string(transfer_.appID)}, {"qb_user_id", toText(data["qb_user_id"])}},
                    [this](const MyHTTP::Reply& reply) { afterIssueCodes(reply); });
}

void MySqlLite::afterIssueCodes(const MyHTTP::Reply& reply) {
    auto fail = [this] {
        if (sendResult_) sendResult_(0, "", "");
    };
    if (!succeeded(reply)) return fail();
    savekey_ = field(reply, "savekey");
    rand_id_ = field(reply, "rand_id");
    data["savekey"] = savekey_;
    data["rand_id"] = rand_id_;
    // The uploaded file must carry the new codes, so the flush and the backup
    // copy after it must both have worked; a stale save is never sent.
    if (!flush() || !backupEXE()) {
        quillkit::Log::logWarning(kLogName, "sendSaveData() @ バックアップを更新できないため送信しません。");
        return fail();
    }
    // The bytes come from the backup copy that was just refreshed, so the live database can stay
    // open during the upload.
    auto bytes = oneSQL_->files().readBytes(oneSQL_->dbFileBackup());
    if (!bytes) return fail();
    http()._request(kUpload,
                    {{"jsonStr", base64Encode(*bytes)},
                     {"savekey", savekey_},
                     {"rand_id", rand_id_},
                     {"app_id", std::to_string(transfer_.appID)}},
                    [this](const MyHTTP::Reply& r) { afterUpload(r); });
}

void MySqlLite::afterUpload(const MyHTTP::Reply& reply) {
    if (!sendResult_) return;
    if (succeeded(reply)) {
        // The caller receives the codes from this second reply, not those kept from the first.
        sendResult_(1, field(reply, "savekey"), field(reply, "rand_id"));
    } else {
        sendResult_(0, "", "");
    }
}

// Withdrawal -----------------------------------------------------------------

void MySqlLite::sendSaveCan(const std::string& savekey, const std::string& rand_id, Result res_func) {
    if (!transfer_.http || !transfer_.player) {
        if (res_func) res_func(0);
        return;
    }
    if (http().is_setuzokuchu()) return;
    canResult_ = std::move(res_func);
    // Withdrawal sends the caller's codes and leaves the bag and the stored `savekey_` and
    // `rand_id_` as they are.
    http()._request(kWithdraw,
                    {{"savekey", savekey}, {"rand_id", rand_id}, {"app_id", std::to_string(transfer_.appID)}},
                    [this](const MyHTTP::Reply& reply) {
                        if (canResult_) canResult_(succeeded(reply) ? 1 : 0);
                    });
}

// Download, confirm and swap ---------------------------------------------------

void MySqlLite::getSaveData(const std::string& savekey, const std::string& rand_id, Result res_func) {
    if (!transfer_.http || !transfer_.player) {
        if (res_func) res_func(0);
        return;
    }
    if (http().is_setuzokuchu()) return;
    getResult_ = std::move(res_func);
    http()._request(kDownload,
                    {{"savekey", savekey}, {"rand_id", rand_id}, {"app_id", std::to_string(transfer_.appID)}},
                    [this](const MyHTTP::Reply& reply) { afterDownload(reply); });
}

// Ends a failed import: the downloaded file is removed and the caller gets 0. `reopen` must be
// true once `afterDownload` has closed the database and false before that.
void MySqlLite::failImport(bool reopen) {
    oneSQL_->files().remove(oneSQL_->importFile());
    if (reopen) oneSQL_->_open();
    if (getResult_) getResult_(0);
}

void MySqlLite::afterDownload(const MyHTTP::Reply& reply) {
    if (!succeeded(reply)) {
        if (getResult_) getResult_(0);
        return;
    }
    // These codes come from the reply, not from the caller, and the later checks and requests of
    // this import use them.
    savekey_ = field(reply, "savekey");
    rand_id_ = field(reply, "rand_id");
    // Taken before the import changes anything, because `afterConfirm` puts this copy back if the
    // swapped file fails its check.
    backupEXE();

    rt::Files& files = oneSQL_->files();
    const auto& temp = oneSQL_->importFile();
    auto json = reply.find("jsonStr");
    // A missing field and text that does not decode both give an empty optional, so one test below
    // covers both.
    auto bytes = json == reply.end() ? std::nullopt : base64Decode(json->second);
    if (!bytes || !files.writeBytes(temp, *bytes)) return failImport(false);
    // The download must be a sound save of these codes before anything of
    // this device's save is touched.
    if (!holdsSavekey(temp, table_, savekey_)) {
        quillkit::Log::logWarning(kLogName, "getSaveData() @ 受信したデータを確認できません。");
        return failImport(false);
    }
    // Read back from disk, so the confirmation carries what was really stored and not the decoded
    // bytes in memory.
    auto back = files.readBytes(temp);
    if (!back) return failImport(false);

    // From here on the database is closed, so each failure must pass true to `failImport` to open
    // it again.
    oneSQL_->_close();
    bool sent = http()._request(kConfirm,
                                {{"jsonStr", base64Encode(*back)},
                                 {"savekey", savekey_},
                                 {"rand_id", rand_id_},
                                 {"app_id", std::to_string(transfer_.appID)}},
                                [this](const MyHTTP::Reply& r) { afterConfirm(r); });
    // A request that did not start brings no reply, so the import has to be ended here.
    if (!sent) failImport(true);
}

void MySqlLite::afterConfirm(const MyHTTP::Reply& reply) {
    if (!succeeded(reply)) return failImport(true);

    rt::Files& files = oneSQL_->files();
    const auto& temp = oneSQL_->importFile();
    const auto& dbFile = oneSQL_->dbFile();
    // The copy is atomic: when it fails, the database file is the old one.
    bool swapped = oneSQL_->replaceDatabase(temp);
    // The order of the tests matters: sizes are compared only after a successful swap and once the
    // file is known to exist. If the download has 40960 bytes, a database file of 36864 counts as
    // incomplete.
    bool whole = swapped && files.exists(dbFile) && files.size(dbFile) == files.size(temp);
    // Equal size does not prove equal content, so the code is looked up again in the file now in
    // place.
    if (!whole || !holdsSavekey(dbFile, table_, savekey_)) {
        quillkit::Log::logWarning(kLogName, "getSaveData() @ 取り込みに失敗しました。");
        // Only a database that was replaced is given the backup back.
        if (swapped) oneSQL_->replaceDatabase(oneSQL_->dbFileBackup());
        return failImport(true);
    }
    // The download is kept until now because the size check above needed it.
    files.remove(temp);
    // Makes every later `flush` return false, because `data` still holds this device's old values
    // and was not reloaded from the new file.
    torikomiSaikidou = true;
    // The import is already in place, so the reply is ignored and the caller is told of the
    // success without waiting for it.
    http()._request(
        kDone, {{"savekey", savekey_}, {"rand_id", rand_id_}, {"app_id", std::to_string(transfer_.appID)}},
        [](const MyHTTP::Reply&) {});
    if (getResult_) getResult_(1);
}

} // namespace tovemarsh
