/*
 * Carries calls from an opened context to scripted answers, and queued events back to the
 * context's handler. The constructor fills the map from phoneDoubles, open wraps a registered
 * double, and poll delivers what the answers have emitted. The map and the contexts share
 * ownership of a double, which holds one handler at a time.
 */
#include "platform/doubles/phone_extensions.hpp"

#include <utility>

namespace platform {
namespace {

// A context: forwards to its double, and stops delivering when closed.
class ScriptedContext : public rt::ExtensionContext {
public:
    explicit ScriptedContext(std::shared_ptr<ScriptedExtension> ext)
        : ext_(std::move(ext)) {}
    // The double lives on in the map, so its handler must be cleared or events would still reach
    // the closed context's owner.
    ~ScriptedContext() override { ext_->setHandler({}); }
    ScriptedContext(const ScriptedContext&) = delete;
    ScriptedContext& operator=(const ScriptedContext&) = delete;

    rt::ExtValue call(const std::string& name, const rt::ExtArgs& args) override {
        return ext_->call(name, args);
    }
    void setStatusHandler(std::function<void(const rt::ExtStatus&)> handler) override {
        ext_->setHandler(std::move(handler));
    }

private:
    std::shared_ptr<ScriptedExtension> ext_;
};

} // namespace

void ScriptedExtension::answerValue(const std::string& name, rt::ExtValue value) {
    // The value is kept in the answer itself and returned on each call, whatever the arguments.
    answers_[name] = [value = std::move(value)](ScriptedExtension&, const rt::ExtArgs&) { return value; };
}

void ScriptedExtension::emit(std::string code, std::string level) {
    queued_.push_back({std::move(code), std::move(level)});
}

// With no handler set the event is lost; it is not queued for later.
void ScriptedExtension::emitNow(const std::string& code, const std::string& level) {
    if (handler_) handler_({code, level});
}

int ScriptedExtension::count(const std::string& name) const {
    int n = 0;
    for (const Call& c : calls_)
        if (c.name == name) ++n;
    return n;
}

rt::ExtArgs ScriptedExtension::lastArgs(const std::string& name) const {
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->name == name) return it->args;
    return {};
}

rt::ExtValue ScriptedExtension::call(const std::string& name, const rt::ExtArgs& args) {
    // Recorded before the lookup, so calls without an answer are counted too, and an answer that
    // asks for the count finds its own call included.
    calls_.push_back({name, args});
    const auto it = answers_.find(name);
    if (it == answers_.end()) return {};
    // A copy: the answer may replace itself.
    const ExtAnswer fn = it->second;
    return fn(*this, args);
}

void ScriptedExtension::deliverQueued() {
    // Events queued while delivering wait for the next poll, so that a double
    // answering its own events cannot spin.
    std::deque<rt::ExtStatus> due;
    due.swap(queued_);
    // Events that find no handler are dropped, as they have already left the queue.
    for (const rt::ExtStatus& s : due)
        if (handler_) handler_(s);
}

PhoneExtensions::PhoneExtensions() {
    for (DoubleSetup setup : phoneDoubles())
        setup(*this);
}

std::unique_ptr<rt::ExtensionContext> PhoneExtensions::open(std::string_view id) {
    const auto it = extensions_.find(id);
    // Unlike extension(), opening an unknown id gives null and adds no entry.
    if (it == extensions_.end()) return nullptr;
    return std::make_unique<ScriptedContext>(it->second);
}

void PhoneExtensions::poll() {
    // A copy of the list: a handler may open another extension.
    std::vector<std::shared_ptr<ScriptedExtension>> all;
    for (const auto& [id, ext] : extensions_)
        all.push_back(ext);
    // A double added by a handler meanwhile is not in this list and has its turn at the next poll.
    for (const auto& ext : all)
        ext->deliverQueued();
}

ScriptedExtension& PhoneExtensions::extension(const std::string& id) {
    // A new id yields a null slot, filled at once; a known id returns the same double, so later
    // scripting adds to or replaces its answers.
    auto& slot = extensions_[id];
    if (!slot) slot = std::make_shared<ScriptedExtension>();
    return *slot;
}

} // namespace platform
