// The attribution gate: the server's switch, the start under the consent's
// answer with its native calls, the Android connect at each resume, and the
// iOS launch counter with its value handed over once the SDK is set up.
#include "optin_fixture.hpp"

namespace optintest {
namespace {

using Attribution = OptInApp;

using Names = std::vector<std::string>;

Names namesOf(const platform::ScriptedExtension& ext) {
    Names names;
    for (const auto& c : ext.calls())
        names.push_back(c.name);
    return names;
}

TEST_F(Attribution, TheSwitchIsOnlyOffForAnEmptyReplyOrExactlyZero) {
    struct Case {
        std::string reply;
        bool on;
    };
    for (const Case& c :
         {Case{"0", false}, Case{"", false}, Case{"1", true}, Case{"0\n", true}, Case{" 0", true}}) {
        SCOPED_TRACE("reply [" + c.reply + "]");
        start(Device::Android);
        // The switch request went to the API host with the app and os.
        auto it = std::find_if(http.sent.begin(), http.sent.end(), [](const auto& s) {
            return s.request.url.find("/tenjin/get_tenjin_stat.php?app_id=198&os=android&rnd=") !=
                   std::string::npos;
        });
        ASSERT_NE(it, http.sent.end());
        ASSERT_TRUE(http.answer(static_cast<std::size_t>(it - http.sent.begin()), 200, c.reply));
        tovemarsh::MyTenjin& gate = *shori().tenjin;
        EXPECT_TRUE(gate.isCompletedServerCheck);
        EXPECT_EQ(gate.isEnabled, c.on);
        gate.setOptInOut(true);
        EXPECT_EQ(namesOf(ext(kTenjin)), c.on ? (Names{"QBKTenjinSetup", "QBKTenjinConnect"}) : Names{});
        http.sent.clear();
    }
}

TEST_F(Attribution, ConsentNotObtainedOptsOutAtEveryPass) {
    start(Device::Android);
    tovemarsh::MyTenjin& gate = *shori().tenjin;
    gate.setOptInOut(false); // before the switch: the start waits for it
    EXPECT_TRUE(namesOf(ext(kTenjin)).empty());
    gate.apiSuccessHandler("1");
    EXPECT_EQ(namesOf(ext(kTenjin)), (Names{"QBKTenjinSetup", "QBKTenjinOptOut", "QBKTenjinConnect"}));
    gate.setOptInOut(false);
    EXPECT_EQ(namesOf(ext(kTenjin)), (Names{"QBKTenjinSetup", "QBKTenjinOptOut", "QBKTenjinConnect",
                                            "QBKTenjinOptOut", "QBKTenjinConnect"}));
}

TEST_F(Attribution, AndroidConnectsAtEachResumeOnceStarted) {
    start(Device::Android);
    tovemarsh::MyTenjin& gate = *shori().tenjin;
    shori().deactivate(false);
    lines.clear();
    shori().activate(false);
    EXPECT_EQ(linesWith("connect() @ スキップ: 初期化が未完了。"), 1);
    gate.apiSuccessHandler("on");
    gate.setOptInOut(true);
    const int connects = ext(kTenjin).count("QBKTenjinConnect");
    shori().deactivate(false);
    shori().activate(false);
    EXPECT_EQ(ext(kTenjin).count("QBKTenjinConnect"), connects + 1);
}

// The counter runs before the SDK is set up, so the extension drops the
// value given then; the gate hands it over again right after the set-up.
TEST_F(Attribution, TheIosLaunchCounterHandsItsValueOverOnceTheSdkIsSetUp) {
    struct Case {
        std::optional<int> stored;
        std::optional<int> handed;
        int storedAfter;
    };
    for (const Case& c :
         {Case{std::nullopt, 0, 1}, Case{0, 0, 1}, Case{62, 62, 63}, Case{63, std::nullopt, 63}}) {
        SCOPED_TRACE(c.stored.value_or(-1));
        start(Device::Ios);
        if (c.stored)
            save().data["conversionValue"] = *c.stored;
        else
            save().data["conversionValue"] = nullptr; // deleted at the flush
        save().flush();
        start(Device::Ios); // the launch counts
        tovemarsh::MyTenjin& gate = *shori().tenjin;
        EXPECT_EQ(tovemarsh::toInt(save().data["conversionValue"]), c.storedAfter);
        EXPECT_EQ(ext(kTenjin).count("QBKTenjinUpdatePostbackConversionValue"), 0);

        gate.apiSuccessHandler("1");
        gate.setOptInOut(true);
        const int handed = ext(kTenjin).count("QBKTenjinUpdatePostbackConversionValue");
        if (!c.handed) {
            EXPECT_EQ(handed, 0);
            continue;
        }
        ASSERT_EQ(handed, 1);
        const rt::ExtArgs args = ext(kTenjin).lastArgs("QBKTenjinUpdatePostbackConversionValue");
        ASSERT_EQ(args.size(), 3u);
        EXPECT_EQ(rt::extNumber(args[0]), *c.handed);
        EXPECT_EQ(rt::extText(args[1]), "medium");
        gate.setOptInOut(true); // handed over once
        EXPECT_EQ(ext(kTenjin).count("QBKTenjinUpdatePostbackConversionValue"), 1);
    }
}

} // namespace
} // namespace optintest
