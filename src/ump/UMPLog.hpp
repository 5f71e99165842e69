// The consent wrapper's own log: "[" + class name + "] " + message on the
// debug output, with "<WARNING> " or "<ERROR> " after the bracket. The class
// name is "unknown" until the facade is first built.
#pragma once

#include <string>

namespace ump {

class UMPLog {
public:
    static void i(const std::string& message);
    static void w(const std::string& message);
    static void e(const std::string& message);
    static void setClassName(std::string name);
    static const std::string& className();
};

} // namespace ump
