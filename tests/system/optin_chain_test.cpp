// The start-up opt-in chain on each device: which prompts it holds, their
// order, the consent form's condition, the completion's runs, pause and
// resume, and an identifier fetch that ends while a prompt is open.
#include "optin_fixture.hpp"
#include "system/IFScene.hpp"
#include "system/SceneController.hpp"

namespace optintest {
namespace {

using Chain = OptInApp;

// The order of the chain's events on each device, from a new install with
// push and tracking undecided and consent required, the player allowing
// everything: the prompts, the identifier, the completion, and only then the
// analytics and attribution SDKs and the ads.
TEST_F(Chain, TheOrderOfEventsOnEachDevice) {
    struct Event {
        const char* marker; // a log line that holds this
        const char* name;
    };
    static const Event kEvents[] = {
        {"optInPush() @", "push prompt"},
        {"optInIDFA() @", "tracking prompt"},
        {"getIDFA() @ IDFA:", "identifier"},
        {"optInUMP() @", "consent step"},
        {"initAfterOptIn() @", "completion"},
        {"[MyFirebase] initialize() @ 初期化開始", "analytics SDK"},
        {"[MyTenjin] initialize() @ 初期化開始", "attribution SDK"},
        {"[AppLovinMax] initSDK()", "ads"},
    };
    struct Case {
        Device device;
        double consentRequired; // the platform's own number for "required"
        std::vector<std::string> order;
        int forms;
    };
    // The completion starts the services that wait for the player's answers.
    const std::vector<std::string> completion = {"completion", "analytics SDK", "attribution SDK", "ads"};
    auto after = [&completion](std::vector<std::string> first) {
        first.insert(first.end(), completion.begin(), completion.end());
        return first;
    };
    const Case cases[] = {
        // Nothing to ask: inside the constructor, and again with the dummy
        // identifier a second later.
        {Device::Desktop, 0, after(completion), 0},
        {Device::Ios, 1, after({"push prompt", "tracking prompt", "identifier", "consent step"}), 1},
        // No tracking prompt: the identifier is fetched at the consent answer.
        {Device::Android, 2, after({"identifier", "push prompt", "consent step"}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(deviceName(c.device));
        lines.clear();
        wipeSave();
        start(c.device, [&c](platform::PhoneExtensions& p) {
            p.extension(kUmp).answerValue(std::string(kUmp) + ".GetConsentStatus", c.consentRequired);
        });
        poll();
        optIn().call();
        waitMs(2000);
        std::vector<std::string> seen;
        for (const std::string& line : lines)
            for (const Event& e : kEvents)
                if (line.find(e.marker) != std::string::npos) seen.push_back(e.name);
        EXPECT_EQ(seen, c.order);
        if (c.device != Device::Desktop) {
            EXPECT_EQ(calls(kUmp, "Show"), c.forms);
        }
        EXPECT_TRUE(optIn().optInCompleted());
    }
}

TEST_F(Chain, DesktopCompletesInsideTheConstructorAndAgainWithTheDummyIdentifier) {
    start(Device::Desktop);
    EXPECT_EQ(completions(), 1);
    EXPECT_TRUE(optIn().optInCompleted());
    EXPECT_FALSE(shori().idfa->idfa().has_value());

    waitMs(999);
    EXPECT_EQ(completions(), 1);
    waitMs(40);
    EXPECT_EQ(completions(), 2);
    EXPECT_EQ(shori().idfa->idfa().value_or(""), tovemarsh::MyIDFA::DUMMY_IDFA);

    // Leaving the title later only logs the skip.
    optIn().call();
    EXPECT_EQ(completions(), 2);
    EXPECT_EQ(linesWith("call() @ オプトイン開始"), 0);
}

TEST_F(Chain, IphoneAsksPushThenTrackingAtTheFirstCallAndCompletesWithTheIdentifier) {
    start(Device::Ios);
    poll(); // the consent answer
    EXPECT_EQ(optIn().stepsLeft(), 2u);
    EXPECT_EQ(calls(kPush, "requestAuthorisation"), 0);
    EXPECT_EQ(completions(), 0);

    optIn().call();
    EXPECT_EQ(calls(kPush, "requestAuthorisation"), 1);
    EXPECT_EQ(calls(kTracking, "requestAuthorisation"), 0);

    // Push answered: the tracking prompt follows (answered in the same
    // turn), the identifier is asked for, and the own push road starts.
    poll();
    EXPECT_EQ(calls(kTracking, "requestAuthorisation"), 1);
    EXPECT_EQ(calls(kTracking, "getIDFA"), 1);
    EXPECT_TRUE(tovemarsh::toBool(save().data["System.KvPushFlg"]));
    EXPECT_EQ(calls(kRemote, "subscribe"), 1);
    EXPECT_EQ(completions(), 0);

    poll(); // the identifier
    EXPECT_EQ(completions(), 1);
    EXPECT_TRUE(optIn().optInCompleted());
    EXPECT_TRUE(shori().idfa->hasValidIDFA());
    EXPECT_EQ(calls(kUmp, "LoadConsentForm"), 0); // consent not required

    // The next run asks nothing: push counts as done on this install and
    // tracking is decided.
    start(Device::Ios, [](platform::PhoneExtensions& p) {
        p.extension(kTracking).answerValue(std::string(kTracking) + ".authorisationStatus",
                                           std::string("authorised"));
    });
    poll();
    // At the answer, with an empty chain, and again when the identifier
    // fetched then arrives.
    EXPECT_EQ(completions(), 3);
    EXPECT_TRUE(optIn().optInCompleted());
    EXPECT_EQ(calls(kPush, "requestAuthorisation"), 0);
}

// The consent form shows only when tracking was allowed and consent is
// required; the attribution gate hears whether consent was obtained.
TEST_F(Chain, ConsentFormNeedsTrackingAllowedAndConsentRequired) {
    struct Case {
        const char* tracking; // the player's answer to the prompt
        bool consentRequired;
        bool formShown;
        bool consentObtained;
    };
    for (const Case& c : {Case{"authorised", true, true, true}, Case{"denied", true, false, false},
                          Case{"authorised", false, false, true}}) {
        SCOPED_TRACE(std::string(c.tracking) + (c.consentRequired ? " required" : " not required"));
        lines.clear();
        wipeSave();
        start(Device::Ios, [&c](platform::PhoneExtensions& p) {
            auto& ump = p.extension(kUmp);
            auto status = std::make_shared<double>(c.consentRequired ? 1 : 2); // iOS numbers
            ump.answer(
                std::string(kUmp) + ".GetConsentStatus",
                [status](platform::ScriptedExtension&, const rt::ExtArgs&) { return rt::ExtValue(*status); });
            ump.answer(std::string(kUmp) + ".Show",
                       [status](platform::ScriptedExtension& e, const rt::ExtArgs&) {
                           *status = 3;
                           e.emit("consent_form_dismissed", "");
                           return rt::ExtValue{};
                       });
            auto tracking = std::make_shared<std::string>("not_determined");
            auto& t = p.extension(kTracking);
            t.answer(std::string(kTracking) + ".authorisationStatus",
                     [tracking](platform::ScriptedExtension&, const rt::ExtArgs&) {
                         return rt::ExtValue(*tracking);
                     });
            t.answer(std::string(kTracking) + ".requestAuthorisation",
                     [tracking, answer = std::string(c.tracking)](platform::ScriptedExtension& e,
                                                                  const rt::ExtArgs&) {
                         *tracking = answer;
                         e.emit("authorisation", answer);
                         return rt::ExtValue{};
                     });
        });
        poll();
        EXPECT_EQ(optIn().stepsLeft(), c.consentRequired ? 3u : 2u);
        optIn().call();
        waitMs(400);
        EXPECT_EQ(calls(kUmp, "Show"), c.formShown ? 1 : 0);
        EXPECT_EQ(completions(), 1);
        EXPECT_TRUE(optIn().optInCompleted());
        EXPECT_EQ(shori().tenjin->isOptIn, c.consentObtained);
    }
}

// Android: tracking needs no prompt, so the identifier is fetched at the
// consent answer. When it arrives while the push prompt is still open, the
// chain waits for that prompt: the consent form never opens over it, and
// the completion comes at the chain's end, with the identifier.
TEST_F(Chain, AnIdentifierArrivingDuringAPromptWaitsForThePromptsEnd) {
    start(Device::Android, [](platform::PhoneExtensions& p) {
        p.extension(kUmp).answerValue(std::string(kUmp) + ".GetConsentStatus", 2.0); // required on Android
        silence(p, kTracking, "getIDFA");
        silence(p, kPush, "requestAuthorisation");
    });
    poll();
    EXPECT_EQ(calls(kTracking, "getIDFA"), 1);
    optIn().call();
    ASSERT_EQ(calls(kPush, "requestAuthorisation"), 1);

    ext(kTracking).emitNow("idfa_complete", R"({"identifier":"A-1","limitAdTracking":false})");
    EXPECT_EQ(calls(kUmp, "LoadConsentForm"), 0);
    EXPECT_EQ(completions(), 0);

    ext(kPush).answerValue(std::string(kPush) + ".authorisationStatus", std::string("authorised"));
    ext(kPush).emitNow("authorisation_changed", "authorised");
    EXPECT_EQ(calls(kUmp, "LoadConsentForm"), 1);
    waitMs(200); // the form loads, shows and closes
    EXPECT_EQ(calls(kUmp, "Show"), 1);
    EXPECT_EQ(completions(), 1);
    EXPECT_TRUE(optIn().optInCompleted());
    EXPECT_EQ(shori().idfa->idfa().value_or(""), "A-1");
}

TEST_F(Chain, AStepDueWhileThePhoneIsAwayWaitsForTheReturn) {
    start(Device::Ios, [](platform::PhoneExtensions& p) { silence(p, kPush, "requestAuthorisation"); });
    poll();
    optIn().call();
    shori().deactivate(false);
    ext(kPush).emitNow("authorisation_changed", "denied");
    EXPECT_EQ(calls(kTracking, "requestAuthorisation"), 0);

    shori().activate(false);
    EXPECT_EQ(calls(kTracking, "requestAuthorisation"), 1);
    waitMs(200);
    EXPECT_EQ(completions(), 1);
    EXPECT_TRUE(optIn().optInCompleted());
}

// Leaving the title before the consent answer: the chain is made from what
// the services say then; the late answer runs the completion at once, while
// the push prompt is still open, and the chain's end runs it again.
TEST_F(Chain, ACallBeforeTheConsentAnswerRunsTheCompletionAtTheAnswerAndAtTheEnd) {
    start(Device::Ios, [](platform::PhoneExtensions& p) {
        silence(p, kUmp, "RequestConsentInfoUpdate");
        silence(p, kPush, "requestAuthorisation");
    });
    poll();
    optIn().call();
    EXPECT_EQ(optIn().stepsLeft(), 1u); // tracking; push is open; no consent step while unknown
    ext(kUmp).emitNow("consent_info_update_success", "");
    EXPECT_EQ(completions(), 1);
    EXPECT_FALSE(optIn().optInCompleted());

    ext(kPush).emitNow("authorisation_changed", "authorised");
    waitMs(200);
    EXPECT_EQ(completions(), 2);
    EXPECT_TRUE(optIn().optInCompleted());
}

// Two plain scenes: the title and one more.
template <int N> struct PlainScene : rt::Sprite, tovemarsh::IFScene {
    static constexpr const char* kSceneName = N == 1 ? "Title" : N == 2 ? "Map" : "Play";
    void _start() override {}
    void play_loop(rt::Event&) override {}
    void _remove() override {}
    void _delete() override {}
    void _taiki() override {}
    void _fukki() override {}
    void _chudan() override {}
    void _active() override {}
};

TEST_F(Chain, LeavingTheTitleRunsTheChainBehindTheCover) {
    const tovemarsh::GameScenes scenes{tovemarsh::sceneClass<PlainScene<1>>(),
                                       tovemarsh::sceneClass<PlainScene<2>>(),
                                       tovemarsh::sceneClass<PlainScene<3>>()};
    start(Device::Ios, {}, true, scenes);
    waitMs(2000); // the title is up; the consent answer has come
    EXPECT_EQ(calls(kPush, "requestAuthorisation"), 0);

    main->sceneController->toScene(scenes.select);
    waitMs(2000);
    EXPECT_EQ(calls(kPush, "requestAuthorisation"), 1);
    EXPECT_TRUE(optIn().optInCompleted());

    // Back to the title and out again: nothing more is asked.
    main->sceneController->toScene(scenes.title);
    waitMs(2000);
    main->sceneController->toScene(scenes.select);
    waitMs(2000);
    EXPECT_EQ(calls(kPush, "requestAuthorisation"), 1);
    EXPECT_EQ(linesWith("call() @ オプトイン開始"), 1);
}

} // namespace
} // namespace optintest
