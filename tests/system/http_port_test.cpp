// The HTTP port on libcurl against a loopback server, over HTTP and TLS, and
// the in-process stand-in of the maker's servers.
#include <gtest/gtest.h>

#include <optional>

#include "loopback.hpp"
#include "platform/net/net.hpp"
#include "save_fixture.hpp"

namespace {

using loopback::pollUntil;

// A table that answers what it was sent, and some faults.
std::shared_ptr<platform::standin::Server> echoTable() {
    // Replies repeat the request as one string, with query fields before form fields and each
    // group in order: a GET of /echo?a=1 with the field b=2 gives "GET|q:a=1|q:b=2".
    auto table = std::make_shared<platform::standin::Server>();
    table->add("/echo", [](const platform::standin::Request& r) {
        std::string out = r.method == rt::HttpMethod::Post ? "POST" : "GET";
        for (const auto& f : r.query)
            out += "|q:" + f.name + "=" + f.value;
        for (const auto& f : r.form)
            out += "|f:" + f.name + "=" + f.value;
        return platform::standin::Reply{200, out};
    });
    // The body looks like a good answer on purpose: a client that read it without heeding the
    // status would take the failure for a success.
    table->add("/missing", [](const platform::standin::Request&) {
        return platform::standin::Reply{404, "res_stat=ok"};
    });
    table->add("/broken", [](const platform::standin::Request&) {
        return platform::standin::Reply{500, "res_stat=ok"};
    });
    // Five times the limit of 1000 bytes that the failure test gives its client.
    table->add("/big", [](const platform::standin::Request&) {
        return platform::standin::Reply{200, std::string(5000, 'x')};
    });
    return table;
}

// The optionals tell "never reported" from a reported value, and `calls` shows whether onDone ran
// once, twice or not at all.
struct Result {
    std::optional<rt::HttpResponse> response;
    std::optional<int> status;
    int calls = 0;
};

// Sends one request; the handlers fill `out`.
std::unique_ptr<rt::HttpCall> start(rt::HttpClient& client, Result& out, rt::HttpRequest request) {
    rt::HttpHandlers h;
    // Both handlers keep a reference to `out`, so the caller's Result must stay in place for as
    // long as they can run.
    h.onStatus = [&out](int s) { out.status = s; };
    h.onDone = [&out](const rt::HttpResponse& r) {
        out.response = r;
        ++out.calls;
    };
    return client.send(std::move(request), std::move(h));
}

// Two servers, one plain and one with TLS, serve equal tables, so that the same expectations can
// be run against both.
class HttpPortTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = savetest::makeTempDir("http");
        cert = loopback::Certificate::make(dir);
        plain = std::make_unique<loopback::Server>(echoTable());
        tls = std::make_unique<loopback::Server>(echoTable(), &cert);
    }
    // The servers stop before the directory goes, because the certificate files of the TLS server
    // lie in it.
    void TearDown() override {
        plain.reset();
        tls.reset();
        std::filesystem::remove_all(dir);
    }

    // The test certificate is self-signed, so the client has to be given its file; without it the
    // TLS server is refused.
    std::unique_ptr<rt::HttpClient> trusting(std::size_t maxBytes = rt::HttpClient::kMaxReplyBytes) {
        return platform::makeCurlHttpClient({cert.certFile.string(), maxBytes});
    }

    // Returns once onDone has run. On a time-out it only notes a failure and `response` stays
    // empty, which is why callers assert on `response` before they read it.
    Result run(rt::HttpClient& client, rt::HttpRequest request) {
        Result out;
        auto call = start(client, out, std::move(request));
        EXPECT_TRUE(pollUntil(client, [&] { return out.calls > 0; }));
        EXPECT_FALSE(call->running());
        return out;
    }

    std::filesystem::path dir;
    loopback::Certificate cert;
    std::unique_ptr<loopback::Server> plain, tls;
};

} // namespace

TEST_F(HttpPortTest, GetAndPostReachTheServerOverHttpAndTls) {
    auto client = trusting();
    for (auto [scheme, server] : {std::pair{"http", plain.get()}, std::pair{"https", tls.get()}}) {
        SCOPED_TRACE(scheme);
        // The field joins the query already in the URL. Unless its "&" were escaped on the way,
        // the server would cut "x y&z" in two and report another field.
        Result get = run(*client, {rt::HttpMethod::Get, server->url(scheme, "/echo?a=1"), {{"b", "x y&z"}}});
        ASSERT_TRUE(get.response);
        EXPECT_EQ(get.response->outcome, rt::HttpOutcome::Complete) << get.response->error;
        EXPECT_EQ(get.response->status, 200);
        EXPECT_EQ(get.status, 200);
        EXPECT_EQ(get.response->body, "GET|q:a=1|q:b=x y&z");

        // With Post the field travels in the body while "c=3" stays in the query. An unescaped "+"
        // would come back as a space.
        Result post = run(*client, {rt::HttpMethod::Post, server->url(scheme, "/echo?c=3"), {{"d", "é+="}}});
        ASSERT_TRUE(post.response);
        EXPECT_EQ(post.response->outcome, rt::HttpOutcome::Complete);
        EXPECT_EQ(post.response->body, "POST|q:c=3|f:d=é+=");
        EXPECT_EQ(post.calls, 1);
    }
}

TEST_F(HttpPortTest, FailuresAreErrorsNeverAnswers) {
    // The small limit holds for each case, but only the reply of /big is long enough to reach it.
    auto client = trusting(1000);
    struct Case {
        const char* name;
        std::string url;
        rt::HttpOutcome outcome;
        int status;
    };
    // The expected status is the server's own wherever a reply began, even the 200 of the
    // oversized one, and -1 where no server answered.
    const Case cases[] = {
        {"not found", plain->url("http", "/missing"), rt::HttpOutcome::IoError, 404},
        {"server error", tls->url("https", "/broken"), rt::HttpOutcome::IoError, 500},
        {"too large", plain->url("http", "/big"), rt::HttpOutcome::IoError, 200},
        {"nobody listening", "http://127.0.0.1:1/echo", rt::HttpOutcome::IoError, -1},
        {"another scheme", "file:///etc/passwd", rt::HttpOutcome::IoError, -1},
        {"no scheme", "ftp://127.0.0.1/x", rt::HttpOutcome::IoError, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Result r = run(*client, {rt::HttpMethod::Get, c.url, {}});
        ASSERT_TRUE(r.response);
        EXPECT_EQ(r.response->outcome, c.outcome);
        EXPECT_EQ(r.response->status, c.status);
        // The text of an error page is withheld too, so a caller can't mistake "res_stat=ok" for
        // an answer.
        EXPECT_TRUE(r.response->body.empty());
        EXPECT_FALSE(r.response->error.empty());
    }
}

TEST_F(HttpPortTest, AnUntrustedCertificateIsRefused) {
    // Made without the certificate file, so nothing vouches for the test server.
    auto client = platform::makeCurlHttpClient();
    Result r = run(*client, {rt::HttpMethod::Get, tls->url("https", "/echo"), {}});
    ASSERT_TRUE(r.response);
    EXPECT_EQ(r.response->outcome, rt::HttpOutcome::SecurityError) << r.response->error;
    // The handshake fails before the request is sent, so no handler of the table ran.
    EXPECT_EQ(tls->served(), 0);
}

TEST_F(HttpPortTest, NothingArrivesBeforeAPollOrAfterAnAbort) {
    auto client = trusting();
    Result early;
    auto refused = start(*client, early, {rt::HttpMethod::Get, "gopher://x/", {}});
    EXPECT_EQ(early.calls, 0); // not even a refusal is answered inside send

    Result held;
    auto call = start(*client, held, {rt::HttpMethod::Get, plain->url("http", "/hold"), {}});
    // Waits until the server has the request in hand, so that the abort hits a call that is truly
    // under way.
    ASSERT_TRUE(pollUntil(*client, [&] { return plain->held() == 1; }));
    call->abort();
    EXPECT_FALSE(call->running());
    // The late reply is let go only after the abort; the request that follows keeps the client
    // polling, which gives a wrong delivery the chance to show.
    plain->release();
    Result after = run(*client, {rt::HttpMethod::Get, plain->url("http", "/echo"), {}});
    EXPECT_EQ(held.calls, 0);
    // The refusal of the unknown scheme came during those polls, and once only.
    EXPECT_EQ(early.calls, 1);
    EXPECT_FALSE(client->busy());
}

TEST_F(HttpPortTest, ThePortsOwnTimeLimitEndsAHeldRequest) {
    auto client = trusting();
    // The last value is the request's own time limit. The server would hold the reply for 30 s and
    // pollUntil() gives up after 20 s, so only that limit can end the request in time.
    Result r = run(*client, {rt::HttpMethod::Get, plain->url("http", "/hold"), {}, 200});
    ASSERT_TRUE(r.response);
    EXPECT_EQ(r.response->outcome, rt::HttpOutcome::IoError);
}

TEST_F(HttpPortTest, DroppingTheCallInItsOwnHandlerIsSafe) {
    auto client = trusting();
    std::unique_ptr<rt::HttpCall> call;
    int calls = 0;
    rt::HttpHandlers h;
    h.onDone = [&](const rt::HttpResponse&) {
        ++calls;
        // Destroys the call while the client is still inside the call's handler, so the client
        // must not touch the call object once onDone returns.
        call.reset();
    };
    call = client->send({rt::HttpMethod::Get, plain->url("http", "/echo"), {}}, h);
    ASSERT_TRUE(pollUntil(*client, [&] { return calls > 0; }));
    EXPECT_EQ(calls, 1);
}

TEST(Standin, AnswersReservedNamesInProcessAndLater) {
    auto client = platform::makeHttpClient();
    Result report, unknown;
    auto a = start(
        *client, report,
        {rt::HttpMethod::Get, "https://api.tovemarsh.example/install/tov_install.php", {{"mode", "ini"}}});
    auto b =
        start(*client, unknown, {rt::HttpMethod::Post, "http://api.tovemarsh.example/nothing/here.php", {}});
    // Even answers made in the process wait for a poll; the single poll below then delivers both.
    EXPECT_EQ(report.calls + unknown.calls, 0);
    client->poll();
    ASSERT_TRUE(report.response && unknown.response);
    EXPECT_EQ(report.response->outcome, rt::HttpOutcome::Complete);
    EXPECT_EQ(unknown.response->outcome, rt::HttpOutcome::IoError);
    EXPECT_EQ(unknown.response->status, 404);

    // A port doesn't hide the name. The refusals that follow show that "example" needs a label
    // before it, must end the host name, and doesn't count inside a query.
    EXPECT_TRUE(platform::standin::isStandinHost("http://api.tovemarsh.example:80/x"));
    EXPECT_FALSE(platform::standin::isStandinHost("http://example/x"));
    EXPECT_FALSE(platform::standin::isStandinHost("http://api.tovemarsh.example.com/x"));
    EXPECT_FALSE(platform::standin::isStandinHost("http://evil.com/?h=a.example"));
}
