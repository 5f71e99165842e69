/*
 * Gives services a guarded way to the save data through main->so: without either pointer, reads
 * return the default and writes do nothing. That is also the state after dispose.
 */
#include "system/SystemBaseClass.hpp"

#include <utility>

#include "Main.hpp"
#include "system/BaseSharedObject.hpp"

namespace tovemarsh {

SystemBaseClass::SystemBaseClass(std::string n, bool enableDebugLog, std::shared_ptr<quillkit::IFLogger> sink)
    : BaseClass(std::move(n), enableDebugLog, std::move(sink))
    , main(Main::getInstance()) {}

void SystemBaseClass::dispose() {
    main = nullptr;
    isDisposed = true;
}

// dispose is virtual, so a derived service releases its own things first, and main is already null
// when BaseClass::exit runs.
void SystemBaseClass::exit() {
    dispose();
    BaseClass::exit();
}

void SystemBaseClass::onActivate() {
    BaseClass::onActivate();
    isActive = true;
}

void SystemBaseClass::onDeactivate() {
    BaseClass::onDeactivate();
    isActive = false;
}

SaveValue SystemBaseClass::getFromDB(const std::string& key, const SaveValue& defaultValue) const {
    if (!main || !main->so) return defaultValue;
    const auto& bag = main->so->data;
    auto it = bag.find(key);
    if (it == bag.end() || it->second.isNullish()) return defaultValue;
    return it->second;
}

// Without flush the value is only in the in-memory bag until a later flush.
void SystemBaseClass::setForDB(const std::string& key, const SaveValue& value, bool flush) {
    if (!main || !main->so) return;
    main->so->data[key] = value;
    if (flush) main->so->flush();
}

void SystemBaseClass::flushDB() {
    if (main && main->so) main->so->flush();
}

} // namespace tovemarsh
