// The phone halves of the native extensions, as scripted doubles: under the
// ios and android profiles of the headless platform this port answers for
// every extension that a double is registered for, so that the wrappers'
// phone paths run without a phone. A double is a table of call names with
// their answers; it records every call, and a test or the double itself
// queues status events, which `poll` delivers once per tick.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/extension.hpp"

namespace platform {

class ScriptedExtension;

// What the double answers to one call; it may queue status events on `ext`.
using ExtAnswer = std::function<rt::ExtValue(ScriptedExtension& ext, const rt::ExtArgs& args)>;

// One scripted extension. It outlives the contexts opened on it, so that a
// test can read its calls after the wrapper has closed.
class ScriptedExtension {
public:
    struct Call {
        std::string name;
        rt::ExtArgs args;
    };

    // Sets the answer to `name`; a call with no answer answers monostate.
    void answer(const std::string& name, ExtAnswer fn) { answers_[name] = std::move(fn); }
    // Answers `name` with a fixed value.
    void answerValue(const std::string& name, rt::ExtValue value);
    // Queues a status event for the next poll.
    void emit(std::string code, std::string level);
    // Delivers a status event now, as a native half may do inside a call.
    void emitNow(const std::string& code, const std::string& level);

    const std::vector<Call>& calls() const { return calls_; }
    // How many calls of `name` came.
    int count(const std::string& name) const;
    // The arguments of the last call of `name`, empty when none came.
    rt::ExtArgs lastArgs(const std::string& name) const;

    // Used by the context and the port.
    rt::ExtValue call(const std::string& name, const rt::ExtArgs& args);
    void setHandler(std::function<void(const rt::ExtStatus&)> handler) { handler_ = std::move(handler); }
    void deliverQueued();

private:
    std::map<std::string, ExtAnswer> answers_;
    std::vector<Call> calls_;
    std::deque<rt::ExtStatus> queued_;
    std::function<void(const rt::ExtStatus&)> handler_;
};

class PhoneExtensions : public rt::ExtensionPort {
public:
    // Registers every extension's default phone behaviour (doubles.cpp).
    PhoneExtensions();

    std::unique_ptr<rt::ExtensionContext> open(std::string_view id) override;
    void poll() override;

    // The double of `id`, made empty when none is registered, so that a test
    // can script an extension before the game opens it.
    ScriptedExtension& extension(const std::string& id);
    bool has(const std::string& id) const { return extensions_.count(id) != 0; }

private:
    std::map<std::string, std::shared_ptr<ScriptedExtension>, std::less<>> extensions_;
};

// The default phone behaviour of each extension: each double's file defines
// its function, and doubles.cpp calls them all.
using DoubleSetup = void (*)(PhoneExtensions& port);
const std::vector<DoubleSetup>& phoneDoubles();

} // namespace platform
