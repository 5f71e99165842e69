// The desktop stand-in of the consent extension: it answers as if consent
// were not required, and sends its status events (with an empty level)
// inside the call that causes them.
#pragma once

#include <functional>
#include <string>

#include "runtime/extension.hpp"

namespace ump {

class UMPStub {
public:
    void setStatusHandler(std::function<void(const rt::ExtStatus&)> handler) {
        handler_ = std::move(handler);
    }
    void dispose() {}
    // Sends one status event now.
    void send(const std::string& code) const {
        if (handler_) handler_({code, ""});
    }

private:
    std::function<void(const rt::ExtStatus&)> handler_;
};

} // namespace ump
