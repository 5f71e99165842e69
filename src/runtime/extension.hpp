// The native-extension bridge: the phone halves of the maker's extensions
// (ad mediation, consent, attribution) and of the system services (tracking,
// push, local notifications, share sheet, analytics SDK) are reached through
// a context opened by the extension's identifier. A context takes named,
// synchronous calls with a few plain values and answers with one value; what
// happens later comes back as status events, each a code and a level text.
//
// The desktop has none of these halves: `open` gives no context there, and
// each wrapper answers as its own desktop rules say. Under the phone
// profiles of the headless platform, scripted doubles stand behind this
// port, so that the phone paths of the wrappers run in the tests.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace rt {

// A value passed to or answered by a native call. Extensions that answer
// objects (a dictionary of consent values, say) answer a JSON text.
using ExtValue = std::variant<std::monostate, bool, double, std::string>;
using ExtArgs = std::vector<ExtValue>;

// The text of a value, "" for any value that is not a text.
inline std::string extText(const ExtValue& v) {
    const auto* s = std::get_if<std::string>(&v);
    return s ? *s : std::string{};
}
inline bool extBool(const ExtValue& v) {
    const auto* b = std::get_if<bool>(&v);
    return b && *b;
}
inline double extNumber(const ExtValue& v, double otherwise = 0) {
    const auto* d = std::get_if<double>(&v);
    return d ? *d : otherwise;
}

// One status event of an extension: the code names what happened, the level
// carries its data (often a text of key:value parts or a JSON text).
struct ExtStatus {
    std::string code;
    std::string level;
};

// One open extension. Status events are delivered on the game thread, either
// inside a call (as the native halves sometimes do) or later from `poll` of
// the port; they stop when the context is destroyed.
class ExtensionContext {
public:
    virtual ~ExtensionContext() = default;
    // `name` is the whole call name, e.g. the identifier, a point and the
    // operation. A call that the extension does not know answers monostate.
    virtual ExtValue call(const std::string& name, const ExtArgs& args = {}) = 0;
    // Replaces the status handler; an empty function drops it.
    virtual void setStatusHandler(std::function<void(const ExtStatus&)> handler) = 0;
};

class ExtensionPort {
public:
    virtual ~ExtensionPort() = default;
    // The context of the extension `id`, or null when this device has no such
    // extension (every desktop, for every identifier).
    virtual std::unique_ptr<ExtensionContext> open(std::string_view id) = 0;
    // Delivers the status events that are due; the platform calls it once per
    // tick, before the frame step.
    virtual void poll() {}
};

} // namespace rt
