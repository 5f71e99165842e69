// The base of the framework's services: the application object at hand,
// dispose, and access to the save bag with a default value.
#pragma once

#include <memory>
#include <string>

#include "quillkit/core/BaseClass.hpp"
#include "quillkit/core/IFDisposable.hpp"
#include "system/SaveValue.hpp"

namespace tovemarsh {

class Main;

class SystemBaseClass : public quillkit::BaseClass, public quillkit::IFDisposable {
public:
    explicit SystemBaseClass(std::string name, bool enableDebugLog = false,
                             std::shared_ptr<quillkit::IFLogger> logger = nullptr);

    void dispose() override;
    void exit() override;
    void onActivate() override;
    void onDeactivate() override;

    Main* main = nullptr;
    bool isDisposed = false;
    bool isSupportedPlatform = true;

protected:
    // The value under `key`, or `defaultValue` when there is none or it is
    // null; a stored 0, false or empty text is returned as it is.
    SaveValue getFromDB(const std::string& key, const SaveValue& defaultValue) const;
    void setForDB(const std::string& key, const SaveValue& value, bool flush = false);
    void flushDB();
};

} // namespace tovemarsh
