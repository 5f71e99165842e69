// Tracking authorisation and the advertising identifier: the desktop's
// dummy, decided statuses, fetch errors of every shape, and which
// identifiers count as valid.
#include "optin_fixture.hpp"

namespace optintest {
namespace {

using Tracking = OptInApp;

const std::string kFetch = std::string(kTracking) + ".getIDFA";

TEST_F(Tracking, TheDesktopGivesTheDummyIdentifierAfterOneSecond) {
    start(Device::Desktop);
    tovemarsh::MyIDFA idfa;
    EXPECT_TRUE(idfa.hasAuthorisation());
    EXPECT_FALSE(idfa.isAuthorisationRequired());
    int ends = 0;
    idfa.getIDFA([&ends] { ++ends; });
    EXPECT_FALSE(idfa.idfa().has_value());
    waitMs(960);
    EXPECT_EQ(ends, 0);
    waitMs(40);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(idfa.idfa().value_or(""), "dummy-idfa");
}

TEST_F(Tracking, ADecidedStatusCallsBackAtOnceWithoutAPrompt) {
    for (const char* status : {"authorised", "denied", "restricted"}) {
        SCOPED_TRACE(status);
        start(Device::Ios, [status](platform::PhoneExtensions& p) {
            p.extension(kTracking).answerValue(std::string(kTracking) + ".authorisationStatus",
                                               std::string(status));
        });
        int ends = 0;
        shori().idfa->requestAuthorisation([&ends] { ++ends; });
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(calls(kTracking, "requestAuthorisation"), 0);
    }
}

// Whatever the fetch ends with, the callback comes once; only a real
// identifier is kept, and only one that is not empty or all zeros is valid.
TEST_F(Tracking, EveryFetchEndsOnceAndOnlyARealIdentifierIsValid) {
    struct Case {
        const char* code;
        const char* level;
        std::optional<std::string> idfa;
        bool valid;
    };
    const Case cases[] = {
        {"idfa_complete", R"({"identifier":"6D92078A-8246","limitAdTracking":true})", "6D92078A-8246", true},
        {"idfa_complete", R"({"identifier":"00000000-0000-0000-0000-000000000000"})",
         "00000000-0000-0000-0000-000000000000", false},
        {"idfa_complete", R"({"identifier":""})", "", false},
        {"idfa_complete", "garbled", std::nullopt, false},
        {"idfa_error", "no permission", std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        start(Device::Android, [&c](platform::PhoneExtensions& p) {
            p.extension(kTracking).answer(kFetch, [&c](platform::ScriptedExtension& e, const rt::ExtArgs&) {
                e.emit(c.code, c.level);
                e.emit(c.code, c.level); // a second answer is not heard
                return rt::ExtValue{};
            });
        });
        poll(); // the opt-in chain's own fetch is over
        int ends = 0;
        tovemarsh::MyIDFA idfa;
        idfa.getIDFA([&ends] { ++ends; });
        waitMs(100);
        EXPECT_EQ(ends, 1);
        EXPECT_EQ(idfa.idfa(), c.idfa);
        EXPECT_EQ(idfa.hasValidIDFA(), c.valid);
    }

    // A phone without the extension ends the fetch at once, without one.
    start(Device::Android, {}, false);
    int ends = 0;
    shori().idfa->getIDFA([&ends] { ++ends; });
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(shori().idfa->hasIDFA());
}

} // namespace
} // namespace optintest
