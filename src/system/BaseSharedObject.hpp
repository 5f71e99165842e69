// The save store's interface: the bag `data` that every subsystem reads and
// writes by key, and `flush`, which writes what changed. The base does
// nothing; MySqlLite is the store.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "system/OneSQL.hpp"
#include "system/SaveValue.hpp"

namespace tovemarsh {

class BaseSharedObject {
public:
    using SendResult = std::function<void(int ok, const std::string& savekey, const std::string& rand_id)>;
    using Result = std::function<void(int ok)>;

    virtual ~BaseSharedObject() = default;

    SaveBag data;
    // Set once a save imported by the transfer is in place: the app must be
    // restarted, and nothing may be written over the new file until then.
    bool torikomiSaikidou = false;

    virtual bool flush() { return false; }
    virtual void sendSaveCan(const std::string&, const std::string&, Result) {}
    virtual void sendSaveData(SendResult) {}
    virtual void getSaveData(const std::string&, const std::string&, Result) {}
    virtual bool backupEXE() { return false; }
    virtual bool selectActionMaster(const std::string&, const db::Params& = {}) { return false; }
    virtual bool selectAction(const std::string&, const db::Params& = {}) { return false; }
    virtual bool execute(const std::string&, const db::Params& = {}) { return false; }
    virtual int getResultLength() const { return 0; }
    virtual std::optional<db::Row> fetchRow() { return std::nullopt; }
    virtual SqlExpr getNow() const { return OneSQL::getNow(); }
    virtual SqlExpr getTime() const { return OneSQL::getTime(); }
    virtual bool deleteAction(const std::string&, const std::string&, const db::Params& = {}) {
        return false;
    }
    virtual bool updateAction(const std::string&, const SqlColumns&, const std::string&,
                              const db::Params& = {}) {
        return false;
    }
    virtual bool insertAction(const std::string&, const SqlColumns&) { return false; }
    virtual bool isDebug() const { return false; }
};

} // namespace tovemarsh
