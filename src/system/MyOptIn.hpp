// The start-up opt-in chain. Once per run it decides which of three prompts
// the player is shown before the ads start (push permission, tracking
// authorisation, the consent form), shows them one after the other in that
// order, and then runs the completion, which starts the services that
// depend on the answers. The completion can run more than once: each run
// reads the latest identifier and consent answer.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "system/SystemBaseClass.hpp"

namespace tovemarsh {

class MyIDFA;
class MyPushNotifications;
class MyUMP;

class MyOptIn : public SystemBaseClass {
public:
    static constexpr const char* CLASS_NAME = "MyOptIn";
    using Step = void (MyOptIn::*)();

    explicit MyOptIn(std::function<void()> completionCallback, bool enableDebugLog = false,
                     std::shared_ptr<quillkit::IFLogger> logger = nullptr);

    // Starts the chain; only the first call that finds it not yet completed
    // has an effect.
    void call();
    bool optInCompleted() const { return _optInCompleted; }
    void onActivate() override;

    // Fresh questions to the services at every read.
    bool hasAuthorisationPush();
    bool isRequiredOptInPush();
    bool hasAuthorisationIDFA();
    bool isRequiredOptInIDFA();
    bool isRequiredOptInUMP();

    // The steps, run only by the chain.
    void optInPush();
    void optInIDFA();
    void optInUMP();

    // The steps still to run, for the log and the tests.
    std::size_t stepsLeft() const { return _optInChain.size(); }
    bool stepOpen() const { return _stepOpen; }

private:
    MyPushNotifications* push() const;
    MyIDFA* idfa() const;
    MyUMP* ump() const;

    void setupUMP();
    void setupUMPCompletionCallback(bool success);
    void setupRequiredOptIn();
    void callNextOptIn();
    // The end of the step that was taken off the chain.
    void stepEnded();
    void registerPush();
    void getIDFARequest(std::function<void()> then);
    void getIDFARequestCompletionCallback();
    void runCompletion();

    bool _isAlreadyCalledOptInFlow = false;
    bool _isAlreadySetupRequiredOptIn = false;
    bool _optInCompleted = false;
    Step _waitingOptIn = nullptr;
    bool _blockNextOptIn = false;
    bool _canCallNextOptIn = false;
    bool _isUmpSetupCompleted = false;
    std::function<void()> _completionCallback;
    std::deque<Step> _optInChain;
    // A step has been taken off the chain (shown, or parked while the app is
    // in the background) and has not ended yet. An identifier fetch that
    // ends meanwhile does not advance the chain, so that two prompts are
    // never open together; the chain's end runs the completion with the
    // identifier then known.
    bool _stepOpen = false;
};

} // namespace tovemarsh
