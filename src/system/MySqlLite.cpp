/*
 * Keeps the bag in memory and its SQLite table in step. A registry holds one store per prefix;
 * `getLocal` builds the store, registers it, and then `load` fills both `data` and `dataLast_`
 * from the rows. Callers change `data` directly, and `flush` finds the changes by comparing it
 * with `dataLast_`, which moves forward only after a commit. The general SQL calls at the end go
 * straight to the `OneSQL` object that the store borrows.
 */
#include "system/MySqlLite.hpp"

#include <utility>
#include <vector>

#include "quillkit/core/Log.hpp"
#include "system/MyHTTP.hpp"
#include "system/SaveCodec.hpp"

namespace tovemarsh {

namespace {

constexpr const char* kLogName = "MySqlLite";

// `stores` owns the objects and `first` only points into it, so the two are cleared together. The
// map is ordered by prefix and cannot tell which store was built first.
struct Registry {
    SaveEnvironment save;
    TransferEnvironment transfer;
    std::map<std::string, std::unique_ptr<MySqlLite>> stores;
    MySqlLite* first = nullptr;
};

Registry& registry() {
    static Registry r;
    return r;
}

db::Cell valueCell(const EncodedValue& e) {
    switch (e.bind) {
    case EncodedValue::Bind::Integer:
        return e.integer;
    case EncodedValue::Bind::Real:
        return e.real;
    case EncodedValue::Bind::Text:
        break;
    }
    return e.text;
}

} // namespace

// A store copies the transfer settings when it is built, so a later call here does not reach
// stores that already exist.
void MySqlLite::setEnvironment(const SaveEnvironment& save, const TransferEnvironment& transfer) {
    registry().save = save;
    registry().transfer = transfer;
}

MySqlLite& MySqlLite::getLocal(const std::string& appPrefix) {
    Registry& r = registry();
    auto it = r.stores.find(appPrefix);
    if (it != r.stores.end()) return *it->second;
    OneSQL& files = OneSQL::getInstance(appPrefix, r.save);
    std::unique_ptr<MySqlLite> store(new MySqlLite(appPrefix, files, r.transfer));
    MySqlLite& ref = *store;
    // The map holds a pointer, so `ref` stays valid after the move. If `load` then fails, the
    // store stays registered with the bag as far as it was filled.
    r.stores.emplace(appPrefix, std::move(store));
    if (!r.first) r.first = &ref;
    ref.load();
    return ref;
}

MySqlLite* MySqlLite::getInstance() {
    return registry().first;
}

void MySqlLite::resetAll() {
    Registry& r = registry();
    // The stores go before the file manager because each holds a raw pointer to it. References
    // from `getLocal` are invalid afterwards.
    r.stores.clear();
    r.first = nullptr;
    OneSQL::resetInstance();
}

// The parameter is moved into `appPrefix_` first, so the later initialisers read the member. SQL
// cannot bind a table name, so the prefix is joined into the text and must fit an unquoted
// identifier: "abc" gives etc_data_abc.
MySqlLite::MySqlLite(std::string appPrefix, OneSQL& oneSQL, TransferEnvironment transfer)
    : appPrefix_(std::move(appPrefix))
    , table_("etc_data_" + appPrefix_)
    , oneSQL_(&oneSQL)
    , transfer_(std::move(transfer))
    , sqlInsert_("INSERT INTO etc_data_" + appPrefix_ + " (key,value,type) VALUES (:key,:value,:type)")
    , sqlUpdate_("UPDATE etc_data_" + appPrefix_ + " SET value = :value, type = :type WHERE key = :key")
    , sqlDelete_("DELETE FROM etc_data_" + appPrefix_ + " WHERE key = :key") {}

// Defined here because `unique_ptr` needs the complete `MyHTTP` type to delete it, and the header
// only declares it.
MySqlLite::~MySqlLite() = default;

void MySqlLite::load() {
    if (oneSQL_->inErrorState()) return;
    if (!oneSQL_->execute("CREATE TABLE IF NOT EXISTS etc_data_" + appPrefix_ +
                          " (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC))"))
        return;
    if (!oneSQL_->selectAction("select * from etc_data_" + appPrefix_)) return;
    while (auto row = oneSQL_->fetchRow()) {
        auto key = row->text("key");
        if (!key) continue;
        auto decoded = decodeValue(row->text("type").value_or(""), row->text("value"));
        if (!decoded) {
            quillkit::Log::logWarning(kLogName, "load() @ 読み込めない行を残します。key: " + *key);
            keptRows_.insert(*key);
            continue;
        }
        // The copy comes first, since the next statement moves the decoded value away.
        dataLast_[*key] = *decoded;
        data[*key] = std::move(*decoded);
    }
}

// Uses the connection on which `flush` began its transaction, so the statement is committed or
// rolled back with it.
bool MySqlLite::runKeyStatement(const std::string& sql, const db::Params& params) {
    return oneSQL_->writeConnection().run(sql, params);
}

bool MySqlLite::flush() {
    // After an import the bag still holds the replaced save, and writing it would overwrite the
    // imported one.
    if (torikomiSaikidou || !oneSQL_->writeConnection().isOpen()) return false;
    if (oneSQL_->inErrorState()) return true;
    db::Connection& conn = oneSQL_->writeConnection();

    oneSQL_->flushFlg = 1;
    bool ok = conn.begin();
    std::vector<std::pair<std::string, SaveValue>> written;
    // Walks the keys present in `data`, so a row is deleted by setting its key to null; a key
    // erased from the bag keeps its row.
    for (auto it = data.begin(); ok && it != data.end(); ++it) {
        const std::string& key = it->first;
        SaveValue& value = it->second;
        auto lastIt = dataLast_.find(key);
        // A deleted key is remembered as null, which counts as having no row. A key going from 5
        // to null to 7, with a flush after each change, is therefore deleted and then inserted.
        bool hasLast = lastIt != dataLast_.end() && !lastIt->second.isNullish();

        if (!hasLast && !value.isNullish()) {
            EncodedValue e = encodeValue(value);
            // An unreadable row still occupies its primary key, so an insert would break the
            // constraint.
            const std::string& sql = keptRows_.count(key) ? sqlUpdate_ : sqlInsert_;
            ok = runKeyStatement(sql, {{":key", key}, {":value", valueCell(e)}, {":type", e.tag}});
            written.emplace_back(key, value);
        } else if (value.isNullish()) {
            // A delete that matches no row still succeeds, so a null key that was never stored
            // does no harm.
            ok = runKeyStatement(sqlDelete_, {{":key", key}});
            written.emplace_back(key, SaveValue(nullptr));
        } else {
            EncodedValue e = encodeValue(value);
            const SaveValue& last = lastIt->second;
            bool changed = last.isContainer() != value.isContainer() ||
                           (value.isContainer() ? !sameContent(last, value) : !looselyEqual(last, value));
            if (!changed) continue;
            ok = runKeyStatement(sqlUpdate_, {{":key", key}, {":value", valueCell(e)}, {":type", e.tag}});
            written.emplace_back(key, value);
        }
    }
    if (ok) ok = conn.commit();
    if (!ok) {
        // Nothing of a failed flush stays: the transaction is rolled back and
        // the changed keys stay pending, behind the database's message.
        db::Error error = conn.lastError();
        // The error is copied before this call, as the rollback also runs on the connection and
        // may replace it.
        conn.rollback();
        oneSQL_->flushFlg = 0;
        oneSQL_->reportStatementError(error);
        return false;
    }
    oneSQL_->flushFlg = 0;
    if (!written.empty()) oneSQL_->markWritten();
    for (auto& [key, value] : written) {
        dataLast_[key] = std::move(value);
        // The row is now either readable or deleted, so the next flush can judge the key by
        // `dataLast_` alone.
        keptRows_.erase(key);
    }
    return true;
}

bool MySqlLite::backupEXE() {
    return oneSQL_->backupEXE();
}

bool MySqlLite::selectActionMaster(const std::string& sql, const db::Params& params) {
    return oneSQL_->selectActionMaster(sql, params);
}
bool MySqlLite::selectAction(const std::string& sql, const db::Params& params) {
    return oneSQL_->selectAction(sql, params);
}
bool MySqlLite::execute(const std::string& sql, const db::Params& params) {
    return oneSQL_->execute(sql, params);
}
int MySqlLite::getResultLength() const {
    return oneSQL_->getResultLength();
}
std::optional<db::Row> MySqlLite::fetchRow() {
    return oneSQL_->fetchRow();
}

bool MySqlLite::deleteAction(const std::string& table, const std::string& condition,
                             const db::Params& conditionParameters) {
    return oneSQL_->deleteAction(table, condition, conditionParameters);
}
bool MySqlLite::updateAction(const std::string& table, const SqlColumns& values, const std::string& condition,
                             const db::Params& conditionParameters) {
    return oneSQL_->updateAction(table, values, condition, conditionParameters);
}
bool MySqlLite::insertAction(const std::string& table, const SqlColumns& values) {
    return oneSQL_->insertAction(table, values);
}

} // namespace tovemarsh
