// Push registration: when a token is sent and with what query, the three
// tries of a send, the development marker, the iOS own registration once
// per install with its environment, and log lines that never hold a whole
// token.
#include <ctime>

#include "optin_fixture.hpp"
#include "system/KvPushIOS.hpp"

namespace optintest {
namespace {

using Push = OptInApp;

// It ends with the question mark, so whatever follows this prefix in a URL is the bare query.
const std::string kTokenUrl = "https://token.tovemarsh.example/api/v1/firebase_token?";

// The phone allows push and its registration delivers `token`.
auto allowedWithToken(std::string token) {
    // Both lambdas hold the token by value: the outer one runs inside start() and the inner one
    // later still, when the app registers, long after this function's parameter is gone.
    return [token](platform::PhoneExtensions& p) {
        auto& ext = p.extension(kPush);
        ext.answerValue(std::string(kPush) + ".authorisationStatus", std::string("authorised"));
        ext.answer(std::string(kPush) + ".register",
                   [token](platform::ScriptedExtension& e, const rt::ExtArgs&) {
                       // The token comes as an event and not as the call's result, so the app
                       // receives it only at a later poll.
                       e.emit("registering", "");
                       e.emit("registered", token);
                       return rt::ExtValue{};
                   });
    };
}

// Formats in UTC, in the form the save uses for the send time: 86400 gives "1970-01-02 00:00:00".
// Local time would make the comparisons depend on the machine's zone. The 19 characters and the
// terminator fit the buffer.
std::string dateText(std::int64_t unix) {
    const std::time_t t = static_cast<std::time_t>(unix);
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

// The token sends made so far: their URLs without the "rnd" value.
std::vector<std::string> tokenSends(const apptest::ManualHttp& http) {
    std::vector<std::string> urls;
    for (const auto& s : http.sent) {
        const std::string& url = s.request.url;
        // A search limited to position 0 is a prefix test; requests to other services are passed
        // over.
        if (url.rfind(kTokenUrl, 0) != 0) continue;
        EXPECT_EQ(s.request.method, rt::HttpMethod::Post);
        EXPECT_TRUE(s.request.fields.empty());
        const auto rnd = url.rfind("&rnd=");
        // Cuts at the last "&rnd=", whose value changes with each request. For "app_id=198&rnd=5"
        // after the prefix, "app_id=198" remains. Without the marker the count is npos and the
        // whole rest is kept.
        urls.push_back(url.substr(kTokenUrl.size(), rnd == std::string::npos ? rnd : rnd - kTokenUrl.size()));
    }
    return urls;
}

TEST_F(Push, ATokenIsSentWhenNewOrAWeekAfterTheLastSend) {
    const std::string q = "app_id=198&os=android&env=production&token=";
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        // None leaves the send time out of the save, as on an install that has never completed a
        // send.
        std::optional<int> sentDaysAgo;
        std::string delivered;
        std::optional<std::string> query; // none: nothing is sent
    };
    // The limit is a full week: 6 days (518400 s) sends nothing, 7 days (604800 s) sends again. A
    // changed token goes out whatever the age and carries the stored one as old_token. In the last
    // row both values are percent-encoded, a space as %20 and a plus as %2B, while the row before
    // shows that colon, hyphen, underscore, dot and tilde stay as they are.
    const Case cases[] = {
        {"first run", std::nullopt, std::nullopt, "tokA", q + "tokA"},
        {"same token, 6 days", "tokA", 6, "tokA", std::nullopt},
        {"same token, 7 days", "tokA", 7, "tokA", q + "tokA"},
        {"new token", "tokA", 1, "tokB", q + "tokB&old_token=tokA"},
        {"a token as the phone gives it", std::nullopt, std::nullopt, "fK3:APA91b-x_y.z~",
         q + "fK3:APA91b-x_y.z~"},
        {"what would change the query", "old&x=1", 1, "a&b=c d#e+f%",
         q + "a%26b%3Dc%20d%23e%2Bf%25&old_token=old%26x%3D1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stops the app and drops the token saved by the row before; clearing the requests next
        // lets the row count its own sends from zero.
        wipeSave();
        http.sent.clear();
        start(Device::Android, allowedWithToken(c.delivered));
        // The save is changed after the start but before the first poll. The registration waits
        // for the consent answer, so it still finds these values when the token arrives.
        if (c.stored) save().data["System.FCMToken"] = *c.stored;
        if (c.sentDaysAgo)
            save().data["System.FCMTokenSentAt"] = dateText(clock.unixTime() - *c.sentDaysAgo * 86400);
        waitMs(100); // the consent answer starts the registration; then the token
        EXPECT_TRUE(shori().pushNotification->serviceRegistered());
        // The delivered token is stored even though the request has not been answered yet; only
        // the send time waits for a successful answer.
        EXPECT_EQ(tovemarsh::toText(save().data["System.FCMToken"]), c.delivered);
        const auto sends = tokenSends(http);
        if (!c.query) {
            EXPECT_TRUE(sends.empty());
            continue;
        }
        ASSERT_EQ(sends.size(), 1u);
        EXPECT_EQ(sends[0], *c.query);
    }

    // A completed send records its time; the next run with the same token
    // sends nothing.
    ASSERT_TRUE(http.answer(http.sent.size() - 1, 200, "ok"));
    // The virtual clock stands still between the answer and this check, so the times match to the
    // second.
    EXPECT_EQ(tovemarsh::toText(save().data["System.FCMTokenSentAt"]), dateText(clock.unixTime()));
}

TEST_F(Push, AFailingSendIsTriedThreeTimesInAll) {
    start(Device::Android, allowedWithToken("tokA"));
    waitMs(100);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        ASSERT_EQ(tokenSends(http).size(), static_cast<std::size_t>(attempt));
        // Answers the newest request, which has to be the latest try.
        ASSERT_TRUE(http.answer(http.sent.size() - 1, 503, ""));
        // Gives the retry ten seconds and one frame of 40 ms, in 251 steps of the virtual clock.
        waitMs(10040);
    }
    // After the third failure another minute brings no fourth try, and no send time is recorded,
    // so the token is not taken for sent.
    waitMs(60000);
    EXPECT_EQ(tokenSends(http).size(), 3u);
    EXPECT_TRUE(save().data["System.FCMTokenSentAt"].isNullish());
}

TEST_F(Push, TheDevelopmentMarkerSelectsTheEnvironment) {
    start(Device::Android);
    EXPECT_EQ(shori().pushNotification->env(), "production");
    // The file is empty: its presence decides, not its content. It is read at a start, hence the
    // restart.
    savetest::SaveTest::writeFile(install / "dev.env", "");
    start(Device::Android);
    EXPECT_EQ(shori().pushNotification->env(), "development");
    // A desktop has no push: nothing to ask, nothing to register.
    start(Device::Desktop);
    EXPECT_FALSE(shori().pushNotification->isSupported());
    EXPECT_FALSE(shori().pushNotification->hasAuthorisation());
    EXPECT_FALSE(shori().pushNotification->isAuthorisationRequired());
    EXPECT_EQ(shori().pushNotification->authorisationStatus(), "unsupported");
}

TEST_F(Push, TheIphoneRegistersWithTheMakersPushHostOncePerInstall) {
    start(Device::Ios);
    poll();
    optIn().call();
    waitMs(200);
    EXPECT_TRUE(tovemarsh::toBool(save().data["System.KvPushFlg"]));
    std::vector<rt::HttpRequest> regist;
    for (const auto& s : http.sent)
        if (s.request.url == "https://push.tovemarsh.example/APN/regist.php") regist.push_back(s.request);
    ASSERT_EQ(regist.size(), 1u);
    EXPECT_EQ(regist[0].method, rt::HttpMethod::Get);
    rt::HttpFields want{
        {"registration_id", "9f2c4a1be07d3c58a6f1e2d4b3c5a79801d2e3f4a5b6c7d8e9f0a1b2c3d4e5f6"},
        {"app_id", "qb-tov"},
        {"client_id", "1"},
        {"apn_div", "production"}};
    // Fields are compared by position, so their order is part of the expectation; the size is
    // asserted first to keep the indexing in range.
    ASSERT_EQ(regist[0].fields.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(regist[0].fields[i].name, want[i].name);
        EXPECT_EQ(regist[0].fields[i].value, want[i].value);
    }

    // The next run counts push as allowed and registered at once.
    start(Device::Ios);
    // Taken after the restart, since start() destroys the earlier app. The save stays on disk, and
    // nothing has been polled yet, so these answers come from the stored state.
    tovemarsh::MyPushNotifications& push = *shori().pushNotification;
    EXPECT_TRUE(push.hasAuthorisation());
    EXPECT_FALSE(push.isAuthorisationRequired());
    int ends = 0;
    push.register_([&ends] { ++ends; });
    // The callback has run inside register_() itself, without a poll. The doubles are new for this
    // run, so the zero below covers this run alone.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(calls(kRemote, "subscribe"), 0);
}

TEST_F(Push, ThePushEnvironmentComesFromTheDescriptorsMarkers) {
    using tovemarsh::KvPushIOS;
    struct Case {
        const char* descriptor;
        std::optional<std::string> env;
    };
    // Markers inside XML comments are ignored, blanks within the tags and around the value are
    // allowed, even a full-width one after the tag, and production wins when both environments
    // appear. With no marker left there is no environment.
    const Case cases[] = {
        {"<a><string>production</string></a>", "production"},
        {"<a><!--<string>production</string>--><string>development</string></a>", "development"},
        {"<a>< string >\n production\t</string >　</a>", "production"},
        {"<a><string>development</string><string>production</string></a>", "production"},
        {"<a><!--<string>production</string>--></a>", std::nullopt},
        {"<string>production</string>", std::nullopt}, // a marker at the very start does not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.descriptor);
        EXPECT_EQ(KvPushIOS::environmentOf(c.descriptor), c.env);
    }
}

// Neither road writes a token whole into the log.
TEST_F(Push, NoLogLineHoldsAWholeToken) {
    const std::string androidToken = "fKd3xQ2cT0e:APA91bH-double_token_0123456789abcdefghijklmnopqrstuvwxyz";
    const std::string iosToken = "9f2c4a1be07d3c58a6f1e2d4b3c5a79801d2e3f4a5b6c7d8e9f0a1b2c3d4e5f6";
    start(Device::Android);
    poll();
    optIn().call();
    waitMs(200);
    ASSERT_FALSE(tokenSends(http).empty());
    // The failed answer and the wait bring the retry into play, so its log lines are searched too.
    http.answer(http.sent.size() - 1, 500, "");
    waitMs(10040);
    // Clears the save but not the collected lines, so the final loop covers both phones.
    wipeSave();
    start(Device::Ios);
    poll();
    optIn().call();
    waitMs(200);
    ASSERT_TRUE(tovemarsh::toBool(save().data["System.KvPushFlg"]));
    // Makes sure tokens were mentioned at all; otherwise the loop below could pass on a log that
    // says nothing about them.
    EXPECT_GT(linesWith("token"), 0);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find(androidToken), std::string::npos) << line;
        EXPECT_EQ(line.find(iosToken), std::string::npos) << line;
    }
}

} // namespace
} // namespace optintest
