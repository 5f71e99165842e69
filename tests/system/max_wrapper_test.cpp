// The mediation wrapper: how it reads the status texts of the extension
// (malformed ones included), and the exact call names and arguments it
// sends through the bridge on a phone.
#include <cmath>

#include "max_fixture.hpp"

namespace {

using namespace tovemarsh;
using maxtest::MaxTest;
using maxtest::Profile;
namespace fs = std::filesystem;

// Text copies of one event's values, so a test can check them by name. The order of the members
// matters, because fieldsOf() fills them by position.
struct Fields {
    std::string adUnitID, adNetworkName, placement, creativeId, dspName, adFormat, revenue, errorCode,
        errorMessage;
};

// All nine members are strings, so two swapped entries here would still compile and put a value
// under the wrong name. The revenue is taken as its raw text, not as the parsed number.
Fields fieldsOf(const MaxEvent& e) {
    return {e.adUnitID(), e.adNetworkName(), e.placement(), e.creativeId(),  e.dspName(),
            e.adFormat(), e.revenueText(),   e.errorCode(), e.errorMessage()};
}

// The rows pin down the reading rule: the text is cut at commas, blanks touching a comma are
// dropped, and each part is searched for every key. The value is the whole part with the first
// occurrence of that key taken out, so text in front of the key stays in the value.
TEST(MaxStatusText, PartsKeysAndBlanks) {
    struct Case {
        const char* what;
        std::string text;
        std::string unit, network, errorMessage, revenue;
    };
    // Columns after the text are unit, network, error message and revenue. In the two-key row
    // there is no comma, so one part serves both keys: without "AdUnitID:" it reads
    // "ErrorMessage:bad abc", and without "ErrorMessage:" it reads "bad AdUnitID:abc". In the "no
    // fill, try later" row the second part holds no key and is lost.
    const Case cases[] = {
        {"blanks next to a comma go, a blank after the colon stays", "AdUnitID:abc , AdNetworkName: Net",
         "abc", " Net", "", ""},
        {"empty parts around one part are ignored", ",,AdUnitID:abc,,", "abc", "", "", ""},
        {"a blank at the very start stays", " AdUnitID:abc", " abc", "", "", ""},
        {"a part with two keys fills both", "ErrorMessage:bad AdUnitID:abc", "ErrorMessage:bad abc", "",
         "bad AdUnitID:abc", ""},
        {"the later of two unit parts wins", "AdUnitID:one,AdUnitID:two", "two", "", "", ""},
        {"a comma cuts a value", "AdUnitID:u,ErrorMessage:no fill, try later", "u", "", "no fill", ""},
        {"tabs and line breaks round a comma go", "AdUnitID:u\t,\n\r Revenue:0.5", "u", "", "", "0.5"},
        {"keys are case-sensitive", "adunitid:u,ADNETWORKNAME:n", "", "", "", ""},
        {"empty text", "", "", "", "", ""},
        {"commas only", ",,,", "", "", "", ""},
        {"no key at all", "garbage without keys", "", "", "", ""},
        {"a key with no value", "AdUnitID:", "", "", "", ""},
        {"a key inside a longer part", "xAdUnitID:u", "xu", "", "", ""},
        {"only the first occurrence of a key goes", "AdUnitID:AdUnitID:u", "AdUnitID:u", "", "", ""},
        {"bytes that are not UTF-8", std::string("AdUnitID:\xff\xfe,AdNetworkName:\x80"), "\xff\xfe", "\x80",
         "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MaxEvent e = MaxEvent::parse("didLoad", c.text);
        EXPECT_EQ(e.type(), "didLoad");
        // All four values are checked in every row, so an empty column also demands that nothing
        // leaked into that field.
        EXPECT_EQ(e.adUnitID(), c.unit);
        EXPECT_EQ(e.adNetworkName(), c.network);
        EXPECT_EQ(e.errorMessage(), c.errorMessage);
        EXPECT_EQ(e.revenueText(), c.revenue);
    }
}

// Each key gets a different value, so a key read into another key's field shows up as a mismatch.
TEST(MaxStatusText, EveryKeyHasItsField) {
    const MaxEvent e = MaxEvent::parse(
        "didPayRevenue",
        "AdUnitID:u,AdNetworkName:n,Placement:p,CreativeId:c,DspName:d,AdFormat:f,Revenue:1.5,"
        "ErrorCode:-5,ErrorMessage:m");
    const Fields f = fieldsOf(e);
    EXPECT_EQ(f.adUnitID, "u");
    EXPECT_EQ(f.adNetworkName, "n");
    EXPECT_EQ(f.placement, "p");
    EXPECT_EQ(f.creativeId, "c");
    EXPECT_EQ(f.dspName, "d");
    EXPECT_EQ(f.adFormat, "f");
    EXPECT_EQ(f.errorCode, "-5");
    EXPECT_EQ(f.errorMessage, "m");
    // Exact in binary, and read through revenue(), which turns the text into a number on request.
    EXPECT_DOUBLE_EQ(e.revenue(), 1.5);
}

// The whole value has to be a decimal number: trailing letters or a hex prefix make it NaN, while
// an empty or blank value counts as 0.
TEST(MaxStatusText, RevenueAsANumber) {
    struct Case {
        const char* text;
        double value; // NaN: not a number
    };
    const double nan = std::nan("");
    // "1,5" gives 1 because the comma ends the part before the number is read, leaving "Revenue:1"
    // and a keyless "5". A value too large for a double becomes HUGE_VAL, and one too small
    // becomes 0.
    const Case cases[] = {{"", 0},           {"   ", 0},    {" 0.0125 ", 0.0125}, {"+2", 2},
                          {"-1e-3", -0.001}, {"abc", nan},  {"1.5x", nan},        {"1,5", 1},
                          {"+", nan},        {"0x10", nan}, {"1e400", HUGE_VAL},  {"1e-400", 0},
                          {"- 1", nan}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const double got = MaxEvent::parse("didPayRevenue", std::string("Revenue:") + c.text).revenue();
        // NaN is unequal even to itself, so those rows need their own check; EXPECT_DOUBLE_EQ
        // would fail on them.
        if (std::isnan(c.value))
            EXPECT_TRUE(std::isnan(got)) << got;
        else
            EXPECT_DOUBLE_EQ(got, c.value);
    }
}

// No time limit is asserted. A parser whose work grows with the square of the length would show
// itself by stalling here.
TEST(MaxStatusText, LongAndHostileTextsEndQuickly) {
    // Many commas and blanks, a huge value, and every key many times over.
    std::string text(200000, ',');
    // These blanks follow the last of the commas, so they must all go, and the comma opening the
    // loop's first round ends the run of x. Exactly 100000 characters may remain as the unit.
    text += std::string(200000, ' ') + "AdUnitID:" + std::string(100000, 'x');
    // The 2000 network names compete and the last one wins, without the blank before its comma:
    // "n1999". The error messages are 0 to 6 blanks long; the last has 1999 % 7 = 4, which end the
    // text with no comma after them.
    for (int i = 0; i < 2000; ++i)
        text += ",AdNetworkName:n" + std::to_string(i) + " , ErrorMessage:" + std::string(i % 7, ' ');
    const MaxEvent e = MaxEvent::parse("didLoad", text);
    EXPECT_EQ(e.adUnitID().size(), 100000u);
    EXPECT_EQ(e.adNetworkName(), "n1999");
}

TEST(MaxAdViewPosition, NineTexts) {
    // Pointers to the shared constants, so the loop can tell by address which one it is holding.
    const std::pair<const MaxAdViewPosition*, const char*> all[] = {
        {&MaxAdViewPosition::TOP_LEFT, "top_left"},
        {&MaxAdViewPosition::TOP_CENTER, "top_center"},
        {&MaxAdViewPosition::TOP_RIGHT, "top_right"},
        {&MaxAdViewPosition::CENTER_LEFT, "center_left"},
        {&MaxAdViewPosition::CENTERED, "centered"},
        {&MaxAdViewPosition::CENTER_RIGHT, "center_right"},
        {&MaxAdViewPosition::BOTTOM_LEFT, "bottom_left"},
        {&MaxAdViewPosition::BOTTOM_CENTER, "bottom_center"},
        {&MaxAdViewPosition::BOTTOM_RIGHT, "bottom_right"},
    };
    for (const auto& [pos, text] : all) {
        EXPECT_EQ(pos->getPosition(), text);
        EXPECT_TRUE(*pos == *pos);
        // Fails if a constant other than BOTTOM_CENTER compares equal to it. The address test
        // exempts BOTTOM_CENTER itself, which has to be equal.
        EXPECT_FALSE(*pos == MaxAdViewPosition::BOTTOM_CENTER && pos != &MaxAdViewPosition::BOTTOM_CENTER);
    }
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class MaxWrapperTest : public MaxTest {};

TEST_F(MaxWrapperTest, EveryOperationSendsItsNamedCall) {
    start(Profile::Android);
    auto max = Max::service();
    max->setup(player->stage());
    // With the dummy in use the calls would not arrive at the scripted extension, so going on
    // would be pointless.
    ASSERT_FALSE(max->isUseStub());
    using Args = rt::ExtArgs;
    // op is both the trace label and the last part of the expected call name; args must match in
    // number, order and type.
    struct Case {
        const char* op;
        std::function<void()> run;
        Args args;
    };
    const std::string u = "unit-7";
    // The answers are thrown away here, as only the outgoing call counts. SetConsentFlowSettings
    // is given two arguments but sends three, and the whole-number coordinates of
    // UpdateMRecPosition go out as doubles.
    const Case cases[] = {
        {"InitializeSdk", [&] { max->initializeSdk(true); }, {true}},
        {"IsInitializedSdk", [&] { (void)max->isInitializedSdk(); }, {}},
        {"SetHasUserConsent", [&] { max->setHasUserConsent(true); }, {true}},
        {"SetIsAgeRestrictedUser", [&] { max->setIsAgeRestrictedUser(false); }, {false}},
        {"SetDoNotSell", [&] { max->setDoNotSell(true); }, {true}},
        {"SetConsentFlowSettings",
         [&] { max->setConsentFlowSettings(false, "https://p"); },
         {false, std::string("https://p"), std::string("")}},
        {"SetDebugUserGeographyGDPR", [&] { max->setDebugUserGeographyGDPR(); }, {}},
        {"IsMuted", [&] { (void)max->isMuted(); }, {}},
        {"SetMute", [&] { max->setMute(true); }, {true}},
        {"ShowMediationDebugger", [&] { max->showMediationDebugger(); }, {}},
        {"SetCreativeDebuggerEnabled", [&] { max->setCreativeDebuggerEnabled(true); }, {true}},
        {"InitInterstitialAd", [&] { max->initInterstitialAd(u); }, {u}},
        {"IsReadyInterstitialAd", [&] { (void)max->isReadyInterstitialAd(); }, {}},
        {"LoadInterstitialAd", [&] { max->loadInterstitialAd(); }, {}},
        {"ShowInterstitialAd", [&] { (void)max->showInterstitialAd(); }, {}},
        {"InitRewardedAd", [&] { max->initRewardedAd(u); }, {u}},
        {"IsReadyRewardedAd", [&] { (void)max->isReadyRewardedAd(); }, {}},
        {"LoadRewardedAd", [&] { max->loadRewardedAd(); }, {}},
        {"ShowRewardedAd", [&] { (void)max->showRewardedAd(); }, {}},
        {"CreateBanner",
         [&] { max->createBanner(u, MaxAdViewPosition::TOP_RIGHT); },
         {u, std::string("top_right")}},
        {"ShowBanner", [&] { max->showBanner(u); }, {u}},
        {"HideBanner", [&] { max->hideBanner(u); }, {u}},
        {"DestroyBanner", [&] { max->destroyBanner(u); }, {u}},
        {"CreateMRec", [&] { max->createMRec(u); }, {u}},
        {"UpdateMRecPosition",
         [&] { max->updateMRecPosition(u, 0.75, -12, 2400); },
         {u, 0.75, -12.0, 2400.0}},
        {"ShowMRec", [&] { max->showMRec(u); }, {u}},
        {"HideMRec", [&] { max->hideMRec(u); }, {u}},
        {"DestroyMRec", [&] { max->destroyMRec(u); }, {u}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.op);
        // Counted afresh for each row, so calls made by setup() or earlier rows do not matter.
        // Exactly one more call must follow, which also guarantees that back() below is the call
        // of this row.
        const std::size_t before = ext().calls().size();
        c.run();
        ASSERT_EQ(ext().calls().size(), before + 1);
        EXPECT_EQ(ext().calls().back().name, std::string("jp.quillbrook.Max.") + c.op);
        EXPECT_EQ(ext().calls().back().args, c.args);
    }
}

// Only a real boolean true counts as yes, so an odd answer from the phone half can never be taken
// for a ready or shown ad.
TEST_F(MaxWrapperTest, AnswersAreReadAsBooleans) {
    start(Profile::Ios);
    auto max = Max::service();
    max->setup(player->stage());
    // A missing answer, a number and a text all read as false.
    for (const rt::ExtValue& answer :
         {rt::ExtValue{}, rt::ExtValue{1.0}, rt::ExtValue{std::string("true")}}) {
        ext().answerValue(call("IsReadyRewardedAd"), answer);
        ext().answerValue(call("ShowRewardedAd"), answer);
        EXPECT_FALSE(max->isReadyRewardedAd());
        EXPECT_FALSE(max->showRewardedAd());
    }
    // The counterpart: shows that the false results above come from the answers and not from a
    // wrapper that refuses everything.
    ext().answerValue(call("IsReadyRewardedAd"), true);
    EXPECT_TRUE(max->isReadyRewardedAd());
}

TEST_F(MaxWrapperTest, StatusEventsReachTheListenersOfTheirCode) {
    start(Profile::Android);
    auto max = Max::service();
    max->setup(player->stage());
    std::vector<std::string> heard;
    // The returned handle keeps the subscription alive, so it has to be held. Both handles are
    // declared after heard, which the listeners write to, and so are destroyed before it.
    auto a = max->addEventListener(MaxEvent::DID_LOAD,
                                   [&](const MaxEvent& e) { heard.push_back("load " + e.adUnitID()); });
    auto b = max->addEventListener(MaxEvent::DID_HIDE,
                                   [&](const MaxEvent& e) { heard.push_back("hide " + e.adUnitID()); });
    emit("didLoad", "AdUnitID:x");
    emit("", "AdUnitID:dropped");     // no code: dropped
    emit("didUnknown", "AdUnitID:y"); // nobody listens
    // An empty status text is still delivered, with an empty unit, and is heard as "hide ". Only
    // an empty code stops an event.
    emit("didHide", "");
    b.reset();
    emit("didHide", "AdUnitID:z"); // its listener is gone
    EXPECT_EQ(heard, (std::vector<std::string>{"load x", "hide "}));
}

// Without setup() questions and shows answer false, a load does nothing, and no call reaches the
// extension. Adding a listener is already allowed.
TEST_F(MaxWrapperTest, CallsBeforeSetupAreIgnored) {
    start(Profile::Android);
    auto max = Max::service();
    int events = 0;
    auto sub = max->addEventListener(MaxEvent::DID_DISPLAY, [&](const MaxEvent&) { ++events; });
    EXPECT_FALSE(max->isReadyRewardedAd());
    EXPECT_FALSE(max->showRewardedAd());
    EXPECT_FALSE(max->showInterstitialAd());
    max->loadRewardedAd();
    EXPECT_TRUE(ext().calls().empty());
    EXPECT_EQ(events, 0);
}

TEST_F(MaxWrapperTest, FirstSetupWinsAndAMissingExtensionThrows) {
    // The last argument leaves the extension out, so that setup() finds nothing to open.
    start(Profile::Android, std::nullopt, false);
    auto max = Max::service();
    EXPECT_THROW(max->setup(player->stage()), std::runtime_error);
    // A later setup tries again; with the extension there it opens it.
    adapter.reset();
    // The old scene is taken down before the second start() builds a new one, while max stays the
    // same object. The setup() that follows is therefore a true retry after the failure.
    main->parent()->removeChild(main);
    main.reset();
    player.reset();
    start(Profile::Android);
    max->setup(player->stage());
    max->initializeSdk();
    EXPECT_EQ(count("InitializeSdk"), 1);
    max->setup(player->stage(), 1, 4); // changes nothing
    EXPECT_FALSE(max->isUseStub());
    EXPECT_EQ(max->stub(), nullptr);
}

TEST_F(MaxWrapperTest, DesktopUsesTheDummyAndShowAnswersTrue) {
    start(Profile::Desktop);
    auto max = Max::service();
    // Before setup, even on the desktop, a show answers false.
    EXPECT_FALSE(max->showInterstitialAd());
    max->setup(player->stage());
    ASSERT_TRUE(max->isUseStub());
    ASSERT_NE(max->stub(), nullptr);
    // The dummy shows nothing before its init calls, yet the wrapper answers true.
    int displays = 0;
    auto sub = max->addEventListener(MaxEvent::DID_DISPLAY, [&](const MaxEvent&) { ++displays; });
    // True means here that the request was passed on, not that an ad appeared: displays stays 0.
    // Whoever needs to know that an ad is showing has to wait for the event.
    EXPECT_TRUE(max->showInterstitialAd());
    EXPECT_TRUE(max->showRewardedAd());
    EXPECT_EQ(displays, 0);
    EXPECT_FALSE(max->isMuted());
}

// Needs no setup(). The descriptor is looked up again at each call, as the answer changes with the
// files on disk; a missing folder, file or version element gives the text "ERROR" instead of an
// exception.
TEST_F(MaxWrapperTest, ExtensionVersionFromItsDescriptor) {
    start(Profile::Ios);
    EXPECT_EQ(Max::extensionVersion(), "ERROR");
    EXPECT_TRUE(logged("[Max] <ERROR> getExtensionVersion() @ "));
    const fs::path dir = install / "extensions" / "jp.quillbrook.Max";
    fs::create_directories(dir);
    EXPECT_EQ(Max::extensionVersion(), "ERROR"); // no file
    savetest::SaveTest::writeFile(dir / "extension.xml", "<extension><id>x</id></extension>");
    EXPECT_EQ(Max::extensionVersion(), "ERROR"); // no version in it
    savetest::SaveTest::writeFile(dir / "extension.xml",
                                  "<extension><versionNumber>3.1.4</versionNumber></extension>");
    EXPECT_EQ(Max::extensionVersion(), "3.1.4");
}

} // namespace
