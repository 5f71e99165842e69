// The version of a native extension, as its own descriptor file in the
// extension's folder states it ("extensions/<identifier>/extension.xml"
// under the install folder, the text of its `versionNumber` element).
#pragma once

#include <string>
#include <variant>

namespace tovemarsh {

struct ExtensionVersionError {
    std::string name;    // what kind of failure
    std::string message; // what went wrong
};

// The version text, or what kept it from being read.
std::variant<std::string, ExtensionVersionError> readExtensionVersion(const std::string& extensionId);

} // namespace tovemarsh
