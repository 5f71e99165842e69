// The analytics SDK: started once, at the end of the opt-in chain; a failed
// start is tried again at the next end; paid impressions are recorded only
// once it has started.
#include "analytics_fixture.hpp"
#include "system/MyFirebase.hpp"

namespace {

using servicetest::Os;
using tovemarsh::MyFirebase;

// Each helper reaches the app or the extension anew, so a test calls start() before it uses them.
class FirebaseTest : public servicetest::ServiceTest {
protected:
    MyFirebase& firebase() { return *shori().firebase; }
    platform::ScriptedExtension& ext() { return phones.extension(MyFirebase::EXTENSION_ID); }
    static std::string call(const char* op) { return std::string(MyFirebase::EXTENSION_ID) + "." + op; }
    // Counts each logged event whatever its name, so a second kind of event would shift the
    // numbers the tests expect.
    int impressions() { return ext().count(call(MyFirebase::CALL_LOG_EVENT)); }
    void impression() { firebase().logAdImpression("unit-7", "INTER", "network-a", 0.0125); }
};

TEST_F(FirebaseTest, AFailedStartIsTriedAgainAndImpressionsCountOnlyOnceStarted) {
    start();
    impression();
    EXPECT_EQ(impressions(), 0) << "before the opt-in chain has ended";

    ext().answerValue(call(MyFirebase::CALL_INITIALIZE_APP), false);
    shori().initAfterOptIn();
    EXPECT_FALSE(firebase().isInitialized());
    EXPECT_TRUE(logged("initialize @ 初期化エラー"));
    impression();
    EXPECT_EQ(impressions(), 0);

    ext().answerValue(call(MyFirebase::CALL_INITIALIZE_APP), true);
    shori().initAfterOptIn();
    EXPECT_TRUE(firebase().isInitialized());
    impression();
    // Exactly one: the two impressions before a successful start were dropped, not kept and sent
    // later.
    ASSERT_EQ(impressions(), 1);
    const rt::ExtArgs args = ext().lastArgs(call(MyFirebase::CALL_LOG_EVENT));
    ASSERT_EQ(args.size(), 2u);
    EXPECT_EQ(rt::extText(args[0]), "ad_impression");
    // The text is compared as a whole, so the order of the keys and the form of the number
    // (0.0125) count too.
    EXPECT_EQ(rt::extText(args[1]),
              R"({"ad_platform":"AppLovin","ad_source":"network-a","ad_format":"INTER",)"
              R"("ad_unit_name":"unit-7","value":0.0125,"currency":"USD"})");

    // A later end of the chain starts nothing again.
    shori().initAfterOptIn();
    // Two is the failed start plus the good one; the third end of the chain adds none.
    EXPECT_EQ(ext().count(call(MyFirebase::CALL_INITIALIZE_APP)), 2);
}

TEST_F(FirebaseTest, ParameterTextsStayValidJson) {
    start();
    shori().initAfterOptIn();
    firebase().logAdImpression("u\"1\\", "BANNER", "net\nb", std::nan(""));
    EXPECT_EQ(rt::extText(ext().lastArgs(call(MyFirebase::CALL_LOG_EVENT)).at(1)),
              R"({"ad_platform":"AppLovin","ad_source":"net\u000ab","ad_format":"BANNER",)"
              R"("ad_unit_name":"u\"1\\","value":0,"currency":"USD"})");
}

TEST_F(FirebaseTest, ADesktopHasNoSdk) {
    // Set before start(), so that the whole launch runs as a desktop.
    poseAs(Os::Desktop);
    start();
    shori().initAfterOptIn();
    EXPECT_FALSE(firebase().isInitialized());
    EXPECT_TRUE(logged("initialize() @ この端末はサポートされていません。"));
    impression(); // dropped without a fault
}

} // namespace
