// The consent service and its extension wrapper: retries of the request,
// failures of every shape answered once, the code tables, the request's
// JSON text, the form's ends, and the desktop stub.
#include "optin_fixture.hpp"
#include "ump/UMP.hpp"
#include "ump/UMPEvents.hpp"
#include "ump/consent/ConsentCodes.hpp"
#include "ump/form/FormCodes.hpp"
#include "ump/request/ConsentRequest.hpp"

namespace optintest {
namespace {

using Consent = OptInApp;

// The scripted extension records calls under this full name, so its count is the number of
// requests made.
const std::string kRequest = std::string(kUmp) + ".RequestConsentInfoUpdate";

// The request answers with this failure level every time, inside the call.
auto failingWith(std::shared_ptr<std::string> level) {
    // The pointer is captured, not the text, so a test can change `*level` after the start and the
    // next request fails with the new error.
    return [level](platform::PhoneExtensions& p) {
        p.extension(kUmp).answer(kRequest, [level](platform::ScriptedExtension& e, const rt::ExtArgs&) {
            // The event arrives before the native call returns, so the wrapper must be listening
            // before it makes the call.
            e.emitNow("consent_info_update_failure", *level);
            return rt::ExtValue{};
        });
    };
}

// The opt-in chain is prepared when the request has been answered; on both
// phones the undecided push permission gives it a step.
bool answered(tovemarsh::MainShori& shori) {
    // A chain without steps would read as unanswered, so this needs a phone whose push permission
    // is still undecided.
    return shori.optIn->stepsLeft() > 0;
}

// The caller is not told of a network failure; it hears only of the final one. The count is one
// first request, seven retries in the loop and one more that meets the other error, nine in all.
TEST_F(Consent, NetworkFailuresAreRetriedWithGrowingDelaysUntilAnotherKindOfFailure) {
    struct Case {
        Device device;
        int networkCode; // "network" on iOS, "internet_error" elsewhere
        int otherCode;
    };
    for (const Case& c : {Case{Device::Android, 2, 1}, Case{Device::Ios, 3, 1}}) {
        SCOPED_TRACE(deviceName(c.device));
        // Each case starts from an empty save, so the second phone inherits nothing from the
        // first.
        wipeSave();
        auto level = std::make_shared<std::string>(R"({"error_code":)" + std::to_string(c.networkCode) +
                                                   R"(,"message":"offline"})");
        start(c.device, failingWith(level));
        EXPECT_EQ(ext(kUmp).count(kRequest), 1);
        // Sent again after 1, 2, 4, 8, 16, 32 and 32 s.
        for (double delay : {1000, 2000, 4000, 8000, 16000, 32000, 32000}) {
            const int before = ext(kUmp).count(kRequest);
            // The retry must still be missing 40 ms before it is due, for example at 960 ms of the
            // first second, and be there after the last 40 ms. The delay doubles up to 32 s and
            // then stays there.
            waitMs(delay - 40);
            EXPECT_EQ(ext(kUmp).count(kRequest), before) << delay;
            waitMs(40);
            EXPECT_EQ(ext(kUmp).count(kRequest), before + 1) << delay;
        }
        EXPECT_FALSE(answered(shori()));

        *level = R"({"error_code":)" + std::to_string(c.otherCode) + R"(,"message":"broken"})";
        // The text changes while the eighth retry is waiting. That retry goes out after the capped
        // 32 s, meets the new code and ends the series.
        waitMs(32000);
        EXPECT_TRUE(answered(shori()));
        EXPECT_EQ(shori().ump->retryCount(), 8); // never reset
        // Longer than two full delays of 32 s, so a retry that was still planned would show in the
        // count.
        waitMs(70000);
        EXPECT_EQ(ext(kUmp).count(kRequest), 9);
    }
}

// A failure whose level is not the JSON error still ends the request, with
// no retry.
TEST_F(Consent, AFailureWithoutAReadableErrorIsAnsweredOnce) {
    // The four shapes are an empty text, a text that is not JSON, an object without its code, and
    // an array in place of an object.
    for (const char* level : {"", "not json", R"({"message":"no code"})", R"([1,2])"}) {
        SCOPED_TRACE(level);
        wipeSave();
        start(Device::Android, failingWith(std::make_shared<std::string>(level)));
        EXPECT_TRUE(answered(shori()));
        // Retries after 1 s and 2 s more would both fall within this time.
        waitMs(5000);
        EXPECT_EQ(ext(kUmp).count(kRequest), 1);
        EXPECT_EQ(linesWith("requestConsentInfoUpdate() @ 同意情報の更新に失敗。"), 1);
        lines.clear();
    }
}

TEST_F(Consent, StatusAndErrorNumbersReadByEachPlatformsTables) {
    using ump::ConsentStatus;
    // The tables are picked at each conversion from the current platform texts, so this test
    // switches phones without starting the app. Numbers 1 and 2 swap their meaning between the
    // two.
    quillkit::Device::setPlatformTexts("Android 14", "Android Linux");
    EXPECT_EQ(ConsentStatus::convert(1), "not_required");
    EXPECT_EQ(ConsentStatus::convert(2), "required");
    EXPECT_EQ(ump::FormErrorCode::convert(2), "internet_error");
    quillkit::Device::setPlatformTexts("iPhone OS 17.2 iPhone15,2", "iOS");
    EXPECT_EQ(ConsentStatus::convert(1), "required");
    EXPECT_EQ(ConsentStatus::convert(2), "not_required");
    EXPECT_EQ(ConsentStatus::convert(3), "obtained");
    EXPECT_EQ(ConsentStatus::convert(9), "unknown");

    using ump::PrivacyOptionsRequirementStatus;
    // Names and numbers are both accepted, but a number written as text is neither: "2" gives
    // "unknown" and one warning.
    EXPECT_EQ(PrivacyOptionsRequirementStatus::convert(std::string("REQUIRED")), "required");
    EXPECT_EQ(PrivacyOptionsRequirementStatus::convert(2.0), "required");
    lines.clear();
    EXPECT_EQ(PrivacyOptionsRequirementStatus::convert(std::string("2")), "unknown");
    EXPECT_EQ(linesWith("<WARNING> PrivacyOptionsRequirementStatus.convert() @ Unsupported value => 2"), 1);

    // An iOS load failure reads its number with the form-status table.
    lines.clear();
    auto load = ump::ConsentFormLoadEvent::convertFromStatusEvent(
        {"consent_form_load_failure", R"({"error_code":7,"message":"gone"})"});
    // A number the table doesn't know becomes its own digits as the error code, and the original
    // number is kept beside it.
    ASSERT_TRUE(load && load->error);
    EXPECT_EQ(load->error->getErrorCode(), "7");
    EXPECT_EQ(load->error->getOriginalErrorCode(), 7);
    EXPECT_EQ(linesWith("FormStatus.convert() @ Unsupported value => 7"), 1);

    // The same event code reports a plain close and a failed show; only the level tells them
    // apart. An empty level means no error.
    auto closed = ump::ConsentFormEvent::convertFromStatusEvent({"consent_form_dismissed", ""});
    EXPECT_FALSE(closed.error);
    auto failed = ump::ConsentFormEvent::convertFromStatusEvent(
        {"consent_form_dismissed", R"({"error_code":9,"message":"no view"})"});
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->getErrorCode(), "invalid_view_controller");
    EXPECT_EQ(failed.error->getMessage(), "no view");
}

TEST_F(Consent, TheRequestsJsonHoldsOnlyWhatIsSet) {
    // The age tag is written even when it was never set, while debug settings appear only once
    // given.
    EXPECT_EQ(ump::ConsentRequestParametersBuilder().build()->toJson(),
              R"({"tagForUnderAgeOfConsent":false})");
    ump::ConsentDebugSettingsBuilder debug;
    // The unknown name "mars" is ignored and leaves the earlier "eea" in force, which is written
    // as 1.
    debug.setDebugGeography("eea").setDebugGeography("mars");
    EXPECT_EQ(ump::ConsentRequestParametersBuilder().setConsentDebugSettings(debug.build()).build()->toJson(),
              R"({"tagForUnderAgeOfConsent":false,"consentDebugSettings":{"debugGeography":1}})");
    // The builder keeps its geography between builds. The texts are compared exactly, so the order
    // of the keys counts too.
    debug.addTestDeviceHashedId("H1");
    EXPECT_EQ(ump::ConsentRequestParametersBuilder().setConsentDebugSettings(debug.build()).build()->toJson(),
              R"({"tagForUnderAgeOfConsent":false,"consentDebugSettings":{"testDeviceHashedIds":["H1"],)"
              R"("debugGeography":1}})");
}

// Every end of a form calls back exactly once; only an available, loaded
// form is shown.
TEST_F(Consent, TheFormCallsBackOnceWhateverHappens) {
    const std::string load = std::string(kUmp) + ".LoadConsentForm";
    const std::string show = std::string(kUmp) + ".Show";
    struct Case {
        const char* name;
        const char* loadCode;
        double formStatus; // iOS: 1 available, 2 unavailable
        const char* dismissLevel;
        bool shown;
    };
    // A successful load is not enough: in "unavailable" the load succeeds, but status 2 keeps the
    // form from being shown.
    for (const Case& c :
         {Case{"closed", "consent_form_load_success", 1, "", true},
          Case{"show failed", "consent_form_load_success", 1, R"({"error_code":6,"message":"x"})", true},
          Case{"unavailable", "consent_form_load_success", 2, "", false},
          Case{"load failed", "consent_form_load_failure", 1, "", false}}) {
        SCOPED_TRACE(c.name);
        start(Device::Ios, [&](platform::PhoneExtensions& p) {
            auto& u = p.extension(kUmp);
            u.answerValue(std::string(kUmp) + ".GetFormStatus", c.formStatus);
            u.answer(load, [&c](platform::ScriptedExtension& e, const rt::ExtArgs&) {
                // Only a load event whose code ends in "failure" carries an error; a success has
                // an empty level.
                e.emit(c.loadCode, std::string(c.loadCode).ends_with("failure") ? R"({"error_code":8})" : "");
                return rt::ExtValue{};
            });
            u.answer(show, [&c](platform::ScriptedExtension& e, const rt::ExtArgs&) {
                e.emit("consent_form_dismissed", c.dismissLevel);
                return rt::ExtValue{};
            });
        });
        int ends = 0;
        shori().ump->showConsentForm([&ends] { ++ends; });
        // Gives the load and dismissal events time to arrive. The counter belongs to this pass, so
        // the form has to end before the pass does.
        waitMs(200);
        EXPECT_EQ(ends, 1);
        // "show failed" counts as shown, because the native call was made and its error came back
        // with the dismissal.
        EXPECT_EQ(ext(kUmp).count(show), c.shown ? 1 : 0);
    }

    // A phone without the extension: the request is never answered, the
    // questions answer "no", and the form ends at once.
    start(Device::Android, {}, false);
    lines.clear();
    EXPECT_FALSE(shori().ump->isConsentObtained());
    EXPECT_FALSE(shori().ump->isConsentRequired());
    EXPECT_FALSE(shori().ump->canRequestAds());
    // Three questions were asked, but the unknown status is logged just twice.
    EXPECT_EQ(linesWith("同意ステータスが Unknown でした。"), 2);
    int ends = 0;
    shori().ump->showConsentForm([&ends] { ++ends; });
    // Checked without any wait, so the callback has to run inside the call.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(linesWith("Context is null."), 1);
}

TEST_F(Consent, TheDesktopStubAnswersInsideTheCall) {
    start(Device::Desktop);
    int answers = 0;
    bool success = false;
    // The callback writes to locals by reference, and they are read straight after the call, with
    // no time passing in between.
    shori().ump->requestConsentInfoUpdate([&](bool ok) {
        ++answers;
        success = ok;
    });
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(success);
    EXPECT_TRUE(shori().ump->isConsentObtained());
    EXPECT_FALSE(shori().ump->isConsentRequired());
    EXPECT_TRUE(shori().ump->canRequestAds());
    int ends = 0;
    // The stub has no form to show, yet the caller still gets its one callback.
    shori().ump->showConsentForm([&ends] { ++ends; });
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace optintest
