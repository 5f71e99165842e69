// The save store: the bag `data` kept in one SQLite table ("etc_data_" +
// prefix, columns key, value, type). At start every row is read into the bag;
// `flush` writes the keys whose values changed since they were last read or
// written, in one transaction. The save transfer's operations live here too.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "system/BaseSharedObject.hpp"
#include "system/OneSQL.hpp"

namespace rt {
class HttpClient;
class Player;
} // namespace rt

namespace tovemarsh {

class MyHTTP;

// What the save transfer needs: the network, the player's timers and the
// maker's API host with the app's number there.
struct TransferEnvironment {
    rt::HttpClient* http = nullptr;
    rt::Player* player = nullptr;
    std::string domain;
    int appID = 0;
};

class MySqlLite : public BaseSharedObject {
public:
    // The environment that `getLocal(prefix)` uses; set by the application
    // object before it builds the store.
    static void setEnvironment(const SaveEnvironment& save, const TransferEnvironment& transfer);
    // The store of a prefix, built at the first call.
    static MySqlLite& getLocal(const std::string& appPrefix);
    // The first store built, or none.
    static MySqlLite* getInstance();
    // Forgets every store and the file manager (a restart of the app).
    static void resetAll();

    ~MySqlLite() override;

    bool flush() override;
    void sendSaveCan(const std::string& savekey, const std::string& rand_id, Result res_func) override;
    void sendSaveData(SendResult res_func) override;
    void getSaveData(const std::string& savekey, const std::string& rand_id, Result res_func) override;
    bool backupEXE() override;
    bool selectActionMaster(const std::string& sql, const db::Params& params = {}) override;
    bool selectAction(const std::string& sql, const db::Params& params = {}) override;
    bool execute(const std::string& sql, const db::Params& params = {}) override;
    int getResultLength() const override;
    std::optional<db::Row> fetchRow() override;
    bool deleteAction(const std::string& table, const std::string& condition,
                      const db::Params& conditionParameters = {}) override;
    bool updateAction(const std::string& table, const SqlColumns& values, const std::string& condition,
                      const db::Params& conditionParameters = {}) override;
    bool insertAction(const std::string& table, const SqlColumns& values) override;

    const std::string& appPrefix() const { return appPrefix_; }
    const std::string& tableName() const { return table_; }
    OneSQL& oneSQL() { return *oneSQL_; }
    // The value of each key as last read from or written to the table.
    const SaveBag& lastWritten() const { return dataLast_; }
    // The transfer's client, once the first transfer call has made it.
    MyHTTP* transferClient() { return http_.get(); }

private:
    MySqlLite(std::string appPrefix, OneSQL& oneSQL, TransferEnvironment transfer);
    void load();
    bool runKeyStatement(const std::string& sql, const db::Params& params);
    MyHTTP& http();

    // Transfer steps.
    void afterIssueCodes(const std::map<std::string, std::string>& reply);
    void afterUpload(const std::map<std::string, std::string>& reply);
    void afterDownload(const std::map<std::string, std::string>& reply);
    void afterConfirm(const std::map<std::string, std::string>& reply);
    void failImport(bool reopen);

    std::string appPrefix_;
    std::string table_;
    OneSQL* oneSQL_;
    TransferEnvironment transfer_;
    SaveBag dataLast_;
    // Keys whose rows could not be read (an unknown tag): left in the file,
    // and updated rather than inserted if the game sets them.
    std::set<std::string> keptRows_;
    std::string sqlInsert_, sqlUpdate_, sqlDelete_;

    std::unique_ptr<MyHTTP> http_;
    std::string savekey_, rand_id_;
    SendResult sendResult_;
    Result canResult_, getResult_;
};

} // namespace tovemarsh
