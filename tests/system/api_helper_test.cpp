// The request helper of the services: the cache-busting value, time-outs,
// retries one delay apart, aborts and disposal, on the virtual clock.
#include "app_fixture.hpp"
#include "quillkit/core/Log.hpp"
#include "system/Utils/ApiHelper.hpp"

using apptest::AppTest;
using tovemarsh::ApiHelper;

namespace {

// One call of the helper's error handler. The fields stand in the order of the handler's
// arguments, because the fixture fills them from a braced list. `retryCount` is 0 for the first
// failure of a series.
struct Failure {
    std::string description;
    int status;
    int retryCount;
};

// Runs one helper against the hand-answered HTTP port. Its calls back and the log are collected in
// vectors, so a test checks both what happened and how often.
class ApiHelperTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // The install report and this helper's requests; the other services
        // of the app poll the API host on their own.
        http.keep = [](const rt::HttpRequest& r) {
            return r.url.find("/install/") != std::string::npos ||
                   r.url.find("tovemarsh.example") == std::string::npos;
        };
        start();
        // From here on the helper's request `i` is `http.sent[first + i]`.
        first = http.sent.size(); // the install report went first
        quillkit::Log::setOutput([this](const std::string& line) { lines.push_back(line); });
        helper = std::make_unique<ApiHelper>("Test", true);
        helper->successHandler = [this](const std::string& text) { successes.push_back(text); };
        helper->errorHandler = [this](const std::string& d, int s, int n) { failures.push_back({d, s, n}); };
    }
    void TearDown() override {
        // The log sink captures this fixture, so it is taken out before the vector it writes to is
        // gone. The helper goes next, while the player and the HTTP port still exist.
        quillkit::Log::setOutput(nullptr);
        helper.reset();
        AppTest::TearDown();
    }

    // The URL sent with request `i` of this helper, and that request's index.
    std::string url(std::size_t i) { return http.sent.at(first + i).request.url; }
    // Unlike the argument of `url()`, this index counts from the start of `http.sent`, as `fail()`
    // and `answer()` expect. Before the helper's first send it points at the install report.
    std::size_t last() { return http.sent.size() - 1; }
    std::size_t count() { return http.sent.size() - first; }
    // Searches every line since the helper was made or `lines` was last cleared, so a match may
    // come from an earlier step of the test.
    bool logged(const std::string& text) {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    std::size_t first = 0;
    std::unique_ptr<ApiHelper> helper;
    std::vector<std::string> successes;
    std::vector<Failure> failures;
    std::vector<std::string> lines;
};

// Reads the number after the last "rnd=", for example 57 from "x.php?rnd=57". The URL must carry
// the value, so the first test calls this only for cases with `addRnd`.
int rndOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind("rnd=") + 4));
}

} // namespace

TEST_F(ApiHelperTest, TheUrlCarriesACacheBustingValue) {
    struct Case {
        std::string url;
        bool addRnd;
        std::string expectedStart;
    };
    // The value is joined with "&" when the URL already has a query and with "?" when it has none;
    // with the switch off the URL goes out unchanged.
    const Case cases[] = {
        {"https://a.example/x.php?v=1", true, "https://a.example/x.php?v=1&rnd="},
        {"https://a.example/x.php", true, "https://a.example/x.php?rnd="},
        {"https://a.example/x.php", false, "https://a.example/x.php"},
    };
    for (const auto& c : cases) {
        helper->setUrl(c.url, true, 10, 10, c.addRnd);
        helper->sendRequest();
        std::string sent = url(count() - 1);
        // `rfind` from position 0 can only match at the very start, which makes this a test for
        // the prefix.
        EXPECT_EQ(sent.rfind(c.expectedStart, 0), 0u) << sent;
        if (c.addRnd) {
            int rnd = rndOf(sent);
            EXPECT_GE(rnd, 0);
            EXPECT_LE(rnd, 999);
        } else {
            EXPECT_EQ(sent, c.url);
        }
    }
    // A new send closed the one before.
    EXPECT_EQ(http.openCount(), 2u); // the install report and the last send
}

TEST_F(ApiHelperTest, RetriesGoOnOneDelayApartUntilAnswered) {
    helper->setUrl("https://a.example/down.php", true, 10, 10);
    helper->setMethod(rt::HttpMethod::Post);
    helper->setData({{"k", "v"}});
    helper->sendRequest();
    EXPECT_EQ(http.sent[last()].request.method, rt::HttpMethod::Post);
    EXPECT_EQ(http.sent[last()].request.fields.size(), 1u);
    std::set<int> rnds;
    // The handler gets the number of retries made before the failure, 0, 1 and 2, while the log
    // line numbers the retry that follows, 1, 2 and 3.
    for (int n = 0; n < 3; ++n) {
        http.fail(last(), rt::HttpOutcome::IoError, "connection refused");
        ASSERT_EQ(failures.size(), static_cast<std::size_t>(n + 1));
        EXPECT_EQ(failures[n].description, "IOError: connection refused");
        EXPECT_EQ(failures[n].retryCount, n);
        EXPECT_EQ(failures[n].status, -1);
        std::size_t before = count();
        // The delay is 10 s, so nothing may go out after 9999 ms and the retry must go out with
        // the last millisecond.
        waitMs(9999);
        EXPECT_EQ(count(), before);
        waitMs(1);
        ASSERT_EQ(count(), before + 1);
        rnds.insert(rndOf(url(count() - 1)));
        EXPECT_TRUE(logged("retryHandler() @ Retrying... (" + std::to_string(n + 1) + ")"));
    }
    // The method set before the first send still holds for the third retry.
    EXPECT_EQ(http.sent[last()].request.method, rt::HttpMethod::Post);
    // An error page is a failure with its status, never an answer.
    http.answer(last(), 500, "<html>error</html>");
    EXPECT_EQ(failures.back().description, "IOError: HTTP status 500");
    EXPECT_EQ(failures.back().status, 500);
    EXPECT_TRUE(successes.empty());
    // The error page has started one more delay; only the answer to this fourth retry ends the
    // series.
    waitMs(10000);
    http.answer(last(), 200, "sinsei_v_no=1.0.0");
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_EQ(successes[0], "sinsei_v_no=1.0.0");
    EXPECT_FALSE(helper->retryPending());
    // Each retry draws its value anew. Two draws of 1000 possible values may coincide, so two
    // different ones among three are enough.
    EXPECT_GE(rnds.size(), 2u);
}

TEST_F(ApiHelperTest, AnErrorHandlerThatAbortsStopsTheRetries) {
    // Replaces the fixture's handler. The abort comes from inside the third failure, so it must
    // also stop the retry which that failure would lead to.
    helper->errorHandler = [this](const std::string& d, int s, int n) {
        failures.push_back({d, s, n});
        if (n == 2) helper->abortRequest();
    };
    helper->setUrl("https://a.example/x.php", true, 10, 5);
    helper->sendRequest();
    for (int n = 0; n < 3; ++n) {
        http.fail(last(), rt::HttpOutcome::SecurityError, "bad certificate");
        // Exactly the retry delay of 5 s, so the next pass finds a new open request to fail. The
        // first send and two retries make three requests.
        waitMs(5000);
    }
    std::size_t sends = count();
    waitMs(60000);
    EXPECT_EQ(count(), sends);
    ASSERT_EQ(failures.size(), 3u);
    EXPECT_EQ(failures[0].description, "SecurityError: bad certificate");
    EXPECT_TRUE(logged("error() @ Request finished."));
}

TEST_F(ApiHelperTest, WithoutRetriesOneFailureEndsIt) {
    helper->setUrl("https://a.example/x.php", false);
    helper->sendRequest();
    http.fail(last(), rt::HttpOutcome::IoError, "down");
    // With retries on, a delay of 10 s or less would have sent again well within this minute.
    waitMs(60000);
    EXPECT_EQ(count(), 1u);
    EXPECT_EQ(failures.size(), 1u);
}

TEST_F(ApiHelperTest, ATimeOutClosesTheRequestAndItsLateAnswer) {
    // The time-out is 3 s and the retry delay 10 s, so the two can't be confused: at 3 s the
    // request is closed and the retry is still waiting.
    helper->setUrl("https://a.example/slow.php", true, 3, 10);
    helper->sendRequest();
    waitMs(2999);
    EXPECT_TRUE(failures.empty());
    waitMs(1);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].description, "Timeout.");
    EXPECT_EQ(failures[0].status, -1);
    // The port returns false for a request that is no longer open, so the late body never reaches
    // a handler.
    EXPECT_FALSE(http.answer(first, 200, "late"));
    EXPECT_TRUE(successes.empty());
    EXPECT_TRUE(helper->retryPending());
}

TEST_F(ApiHelperTest, ASendCancelsAPendingRetry) {
    helper->setUrl("https://a.example/x.php");
    helper->sendRequest();
    http.fail(last(), rt::HttpOutcome::IoError, "down");
    http.fail(last(), rt::HttpOutcome::IoError, "again"); // a closed request is not failed twice
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_TRUE(helper->retryPending());
    // A direct send takes the place of the waiting retry. If the old timer lived on, the last
    // count would be four instead of three.
    helper->sendRequest();
    EXPECT_FALSE(helper->retryPending());
    EXPECT_EQ(count(), 2u);
    http.fail(last(), rt::HttpOutcome::IoError, "down");
    EXPECT_EQ(failures.back().retryCount, 0);
    waitMs(10000);
    EXPECT_EQ(count(), 3u); // one retry, not two
}

TEST_F(ApiHelperTest, AForcedRetryGoesAtOnceOnlyWhenOneIsPending) {
    helper->setUrl("https://a.example/x.php");
    // Walks through the states in turn: nothing sent yet, a request under way, and a retry
    // waiting. Only the last one sends, and it uses up the timer.
    helper->forceRetryRequest();
    EXPECT_TRUE(logged("forceRetry() @ Skip. Retry timer not running."));
    helper->sendRequest();
    helper->forceRetryRequest();
    EXPECT_TRUE(logged("forceRetry() @ Skip. Request already processing."));
    http.fail(last(), rt::HttpOutcome::IoError, "down");
    helper->forceRetryRequest();
    EXPECT_EQ(count(), 2u);
    EXPECT_FALSE(helper->retryPending());
    // With retries switched off this reason is logged, although a missing timer or a running
    // request would also explain the skip, so the retry switch is looked at first.
    helper->setUrl("https://a.example/x.php", false);
    helper->forceRetryRequest();
    EXPECT_TRUE(logged("forceRetry() @ Skip. Request is not requires a retry."));
}

TEST_F(ApiHelperTest, NothingIsSentWithoutAUrlOrAfterDispose) {
    helper->sendRequest();
    EXPECT_EQ(count(), 0u);
    EXPECT_TRUE(logged("[Test] <ERROR> sendRequest() @ URL が指定されていません。"));

    helper->setUrl("https://a.example/x.php");
    helper->sendRequest();
    // The info holds the URL as sent, with its cache-busting value, and GET as the method when
    // none was set.
    auto info = helper->getLastRequestInfo();
    EXPECT_EQ(info.method, "GET");
    EXPECT_EQ(info.url, url(0));
    EXPECT_TRUE(info.date.has_value());
    // Disposing twice and aborting afterwards must do no harm. The first call closes the open
    // request, and later sends are ignored.
    helper->dispose();
    helper->dispose();
    helper->abortRequest();
    EXPECT_FALSE(http.isOpen(last()));
    helper->sendRequest();
    waitMs(60000);
    EXPECT_EQ(count(), 1u);
    EXPECT_TRUE(helper->isDisposed);
    // Disposal also clears the info of the last request: the code is back at -1 and the URL is
    // empty.
    EXPECT_EQ(helper->getLastRequestInfo().responseCode, -1);
    EXPECT_FALSE(helper->getLastRequestInfo().url.has_value());
}

TEST_F(ApiHelperTest, DebugLinesFollowTheSwitch) {
    helper->setUrl("https://a.example/x.php", true, 10, 2.5);
    EXPECT_TRUE(logged(
        "[Test] setUrl() @ url: https://a.example/x.php, retry: true, timeoutSec: 10, retryDelaySec: 2.5"));
    // The switch acts on later lines only, so the earlier ones are dropped before looking.
    lines.clear();
    helper->setDebugLogDisabled();
    helper->sendRequest();
    EXPECT_FALSE(logged("request() @ url:"));
}
