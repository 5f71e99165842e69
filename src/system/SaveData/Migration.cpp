/*
 * Brings a save bag up to date by running the batches whose index is not below the number stored
 * in the bag. Each batch works on the bag through a shared pointer that migrate sets first, and
 * stores the new number itself as its last step.
 */
#include "system/SaveData/Migration.hpp"

namespace tovemarsh {

namespace {

constexpr const char* kMigrationNo = "System.MigrationNo";

// One renamed key of a batch.
struct Rename {
    const char* oldKey;
    const char* newKey;
    enum class Take { Value, IsOne } take;
    SaveValue fallback;
};

} // namespace

Migration::Migration()
    : BaseClass("Migration") {
    // A batch's place in this list is its number, so new ones go at the end.
    batchList = {&Migration::doBatch000};
}

SaveBag& Migration::migrate(SaveBag& data) {
    data_ = &data;
    auto no = data.find(kMigrationNo);
    applied_ = no == data.end() ? 0 : toInt(no->second);
    for (std::size_t i = 0; i < batchList.size(); ++i) {
        // A bag without a number counts as 0 and runs batch 0; with 1 stored, batch 0 is skipped.
        if (static_cast<int>(i) >= applied_) (this->*batchList[i])();
    }
    return data;
}

void Migration::doBatch000() {
    SaveBag& data = *data_;
    // The time of the last launch had two older names; the newer one wins,
    // and both go.
    if (data.count("System.LastAppData")) {
        data["System.LastLaunch"] = data["System.LastAppData"];
        data["System.LastAppData"] = nullptr;
        if (data.count("lastAppData")) data["lastAppData"] = nullptr;
    } else if (data.count("lastAppData")) {
        data["System.LastLaunch"] = data["lastAppData"];
        data["lastAppData"] = nullptr;
    } else {
        data["System.LastLaunch"] = 0;
    }

    const Rename renames[] = {
        {"event_user_kubun", "System.EventUserKubun", Rename::Take::Value, 0},
        {"pushFlg", "System.KvPushFlg", Rename::Take::IsOne, false},
        {"noad", "System.NoAds", Rename::Take::IsOne, false},
        {"system_qb_user_id", "System.QBUserId", Rename::Take::Value, ""},
        {"system_refund_count", "System.RefundCount", Rename::Take::Value, 0},
    };
    for (const auto& r : renames) {
        auto it = data.find(r.oldKey);
        if (it == data.end()) {
            data[r.newKey] = r.fallback;
            continue;
        }
        SaveValue old = it->second;
        // IsOne turns 1, "1" and true into true and any other value into false.
        data[r.newKey] = r.take == Rename::Take::IsOne ? SaveValue(looselyEqual(old, 1)) : old;
        // The old key stays in the bag with a null value; it is not erased.
        data[r.oldKey] = nullptr;
    }
    data[kMigrationNo] = 1;
}

} // namespace tovemarsh
