// The save transfer between two storage folders through the stand-in's
// transfer service on a loopback server, and replies that are refused, slow
// or garbage: each leaves the old save as it was.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "loopback.hpp"
#include "platform/common/clock.hpp"
#include "platform/common/random.hpp"
#include "platform/net/net.hpp"
#include "runtime/player.hpp"
#include "save_fixture.hpp"
#include "system/Base64.hpp"
#include "system/MyHTTP.hpp"
#include "system/db/Database.hpp"

using namespace tovemarsh;
namespace fs = std::filesystem;
using platform::standin::Reply;
using platform::standin::Request;

namespace {

std::optional<std::string> rowIn(const fs::path& file, const std::string& key) {
    db::Connection c;
    if (!c.open(file, db::OpenMode::ReadOnly)) return std::nullopt;
    std::vector<db::Row> rows;
    if (!c.run("SELECT value FROM etc_data_tov WHERE key = :k", {{":k", key}}, &rows) || rows.empty())
        return std::nullopt;
    return rows[0].text("value");
}

// A reply held back at the server until the gate opens. The gate opens at the
// latest when it goes out of scope, so every way out of a test (a failed
// assertion too) lets the server's threads end; the handlers share the flag,
// so one still waiting after the test has returned reads nothing freed.
class Gate {
public:
    Gate() = default;
    Gate(const Gate&) = delete;
    Gate& operator=(const Gate&) = delete;
    ~Gate() { open(); }

    void open() { state_->open = true; }
    // Held requests that have been answered.
    int answered() const { return state_->answered; }

    std::function<Reply(const Request&)> handler(Reply reply) const {
        return [state = state_, reply](const Request&) {
            while (!state->open)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            ++state->answered;
            return reply;
        };
    }

private:
    struct State {
        std::atomic<bool> open{false};
        std::atomic<int> answered{0};
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

class TransferTest : public savetest::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        maker = platform::standin::makeMakerServer();
        // Faults first: the first matching handler answers.
        table = std::make_shared<platform::standin::Server>();
        table->add("*", [this](const Request& r) -> Reply {
            calls.add(r.path);
            if (auto fault = faults.find(r.path)) return fault(r);
            // The service is made for one thread; the server has one per connection.
            std::lock_guard lock(makerMutex);
            return maker->handle(r);
        });
        server = std::make_unique<loopback::RawServer>(table);
        http = platform::makeCurlHttpClient();
        rt::Ports ports;
        ports.clock = &clock;
        ports.random = &random;
        ports.http = http.get();
        player = std::make_unique<rt::Player>(ports);
        otherStorage = root / "other";
        fs::create_directories(otherStorage);
    }

    void TearDown() override {
        MySqlLite::resetAll();
        player.reset();
        server.reset();
        SaveTest::TearDown();
    }

    TransferEnvironment transfer() { return {http.get(), player.get(), server->host(), 198}; }

    // The store of one device: its own storage folder.
    MySqlLite& device(const fs::path& folder) {
        files = std::make_unique<savetest::TestFiles>(install, folder);
        storage = folder;
        return open(transfer());
    }

    // Runs the network and the virtual clock's timers until `done`.
    bool pump(const std::function<bool()>& done) {
        return loopback::pollUntil(*http, [&] {
            player->advance();
            return done();
        });
    }

    // Moves the virtual clock on, serving the network meanwhile.
    void waitMs(double ms) {
        constexpr double kStep = 40;
        while (ms > 0) {
            double step = std::min(ms, kStep);
            clock.advance(step);
            http->poll();
            player->advance();
            ms -= step;
        }
    }

    std::shared_ptr<platform::standin::Server> maker, table;
    std::mutex makerMutex;
    // Replies that stand in for the service's on some paths, read on the
    // server's threads: a handler is copied out, so that a change of the table
    // never pulls one away while it runs.
    struct Faults {
        using Handler = std::function<Reply(const Request&)>;
        std::mutex mutex;
        std::map<std::string, Handler> byPath;
        void set(const std::string& path, Handler handler) {
            std::lock_guard lock(mutex);
            byPath[path] = std::move(handler);
        }
        void clear() {
            std::lock_guard lock(mutex);
            byPath.clear();
        }
        Handler find(const std::string& path) {
            std::lock_guard lock(mutex);
            auto it = byPath.find(path);
            return it == byPath.end() ? nullptr : it->second;
        }
    } faults;
    // Requests per path, counted on the server's thread.
    struct Counter {
        std::mutex mutex;
        std::map<std::string, int> counts;
        void add(const std::string& path) {
            std::lock_guard lock(mutex);
            ++counts[path];
        }
        int get(const std::string& path) {
            std::lock_guard lock(mutex);
            return counts[path];
        }
    } calls;
    std::unique_ptr<loopback::RawServer> server;
    std::unique_ptr<rt::HttpClient> http;
    platform::VirtualClock clock;
    platform::SeededRandom random{7};
    std::unique_ptr<rt::Player> player;
    fs::path otherStorage;
};

struct Upload {
    int calls = 0;
    int ok = -1;
    std::string savekey, rand_id;
};

} // namespace

TEST_F(TransferTest, ASaveMovesBetweenTwoStorageFolders) {
    fs::path sender = storage;
    MySqlLite& a = device(sender);
    a.data["who"] = "sender";
    a.data["stageClearArr"] = SaveArray{1, 1, 0};
    ASSERT_TRUE(a.flush());
    Upload up;
    a.sendSaveData([&](int ok, const std::string& key, const std::string& id) {
        ++up.calls;
        up = {up.calls, ok, key, id};
    });
    ASSERT_TRUE(pump([&] { return up.calls > 0; }));
    ASSERT_EQ(up.ok, 1);
    EXPECT_EQ(up.savekey.size(), 8u);
    EXPECT_EQ(up.rand_id.size(), 4u);
    EXPECT_EQ(toText(a.data["qb_user_id"]).size(), 16u);
    // The uploaded file carries the codes the receiver will check.
    EXPECT_EQ(rowIn(sender / "tovDB_BACKUP.db", "savekey"), up.savekey);
    EXPECT_EQ(rowIn(sender / "tovDB_BACKUP.db", "rand_id"), up.rand_id);

    MySqlLite& b = device(otherStorage);
    b.data["who"] = "receiver";
    ASSERT_TRUE(b.flush());
    int got = -1;
    b.getSaveData(up.savekey, up.rand_id, [&](int ok) { got = ok; });
    ASSERT_TRUE(pump([&] { return got >= 0; }));
    EXPECT_EQ(got, 1);
    EXPECT_TRUE(b.torikomiSaikidou);
    b.data["who"] = "written over";
    EXPECT_FALSE(b.flush());
    EXPECT_FALSE(fs::exists(otherStorage / "tovDB.dbtmp"));
    ASSERT_TRUE(pump([&] { return calls.get("/ikou_ver2/save_comp.php") == 1; }));

    // After a restart the receiver plays the sender's save.
    MySqlLite& again = device(otherStorage);
    EXPECT_EQ(toText(again.data["who"]), "sender");
    EXPECT_TRUE(sameContent(again.data["stageClearArr"], SaveArray{"1", "1", "0"}));
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(TransferTest, AWithdrawnUploadCannotBeFetched) {
    MySqlLite& a = device(storage);
    Upload up;
    a.sendSaveData([&](int ok, const std::string& key, const std::string& id) { up = {1, ok, key, id}; });
    ASSERT_TRUE(pump([&] { return up.calls > 0; }));
    ASSERT_EQ(up.ok, 1);
    int withdrawn = -1;
    a.sendSaveCan(up.savekey, up.rand_id, [&](int ok) { withdrawn = ok; });
    ASSERT_TRUE(pump([&] { return withdrawn >= 0; }));
    EXPECT_EQ(withdrawn, 1);

    MySqlLite& b = device(otherStorage);
    int got = -1;
    b.getSaveData(up.savekey, up.rand_id, [&](int ok) { got = ok; });
    ASSERT_TRUE(pump([&] { return got >= 0; }));
    EXPECT_EQ(got, 0);
}

TEST_F(TransferTest, BadRepliesLeaveTheOldSaveIntact) {
    // A sound save of other codes, for the garbage that looks right.
    std::string strangerDb;
    {
        fs::create_directories(root / "stranger");
        MySqlLite& s = device(root / "stranger");
        s.data["savekey"] = "ZZZZZZZZ";
        ASSERT_TRUE(s.flush());
        MySqlLite::resetAll();
        auto bytes = files->readBytes(root / "stranger" / "tovDB.db");
        strangerDb = base64Encode(*bytes);
    }
    auto download = [](std::string json) {
        return [json](const Request& r) {
            return Reply{200, rt::formEncode({{"res_stat", "ok"},
                                              {"savekey", r.field("savekey")},
                                              {"rand_id", r.field("rand_id")},
                                              {"jsonStr", json}})};
        };
    };
    struct Case {
        const char* name;
        std::string path;
        std::function<Reply(const Request&)> reply;
        bool slow = false;
    };
    const Case cases[] = {
        {"wrong codes", "", nullptr},
        {"refused confirm", "/ikou_ver2/save_check.php",
         [](const Request&) {
             return Reply{200, "res_stat=ng"};
         }},
        {"error page", "/ikou_ver2/save_get.php",
         [](const Request&) {
             return Reply{500, "res_stat=ok"};
         }},
        {"empty reply", "/ikou_ver2/save_get.php",
         [](const Request&) {
             return Reply{200, ""};
         }},
        {"no Base64", "/ikou_ver2/save_get.php", download("<html>not&a=save")},
        {"not a database", "/ikou_ver2/save_get.php", download(base64Encode({'n', 'o', 'p', 'e'}))},
        {"another save's codes", "/ikou_ver2/save_get.php", download(strangerDb)},
        {"slow download", "/ikou_ver2/save_get.php", nullptr, true},
        {"slow confirm", "/ikou_ver2/save_check.php", nullptr, true},
    };

    // A real upload to fetch.
    MySqlLite& a = device(storage);
    a.data["who"] = "sender";
    Upload up;
    a.sendSaveData([&](int ok, const std::string& key, const std::string& id) { up = {1, ok, key, id}; });
    ASSERT_TRUE(pump([&] { return up.calls > 0; }));
    ASSERT_EQ(up.ok, 1);

    fs::path receiver = otherStorage;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A gate of its own for each case: a request held in one case is let
        // go with it and never caught by the next.
        Gate gate;
        faults.clear();
        if (c.slow) {
            faults.set(c.path, gate.handler({200, "res_stat=ok"}));
        } else if (c.reply) {
            faults.set(c.path, c.reply);
        }
        MySqlLite& b = device(receiver);
        b.data["who"] = "receiver";
        ASSERT_TRUE(b.flush());
        std::string before = readFile(receiver / "tovDB.db");

        int got = -1, answers = 0;
        std::string key = c.path.empty() ? "WRONGKEY" : up.savekey;
        // Earlier cases reached the same paths.
        int callsBefore = calls.get(c.path);
        b.getSaveData(key, up.rand_id, [&](int ok) {
            got = ok;
            ++answers;
        });
        if (c.slow) {
            // The request is at the server, which does not answer in time.
            ASSERT_TRUE(pump([&] { return calls.get(c.path) > callsBefore; }));
            waitMs(MyHTTP::kTimeoutMs);
        }
        ASSERT_TRUE(pump([&] { return got >= 0; }));
        gate.open();
        if (c.slow) {
            ASSERT_TRUE(pump([&] { return gate.answered() == 1; }));
        }
        EXPECT_EQ(got, 0);
        EXPECT_EQ(answers, 1);
        EXPECT_FALSE(b.torikomiSaikidou);
        EXPECT_EQ(readFile(receiver / "tovDB.db"), before);
        EXPECT_FALSE(fs::exists(receiver / "tovDB.dbtmp"));
        // Saving goes on.
        b.data["who"] = "receiver, later";
        EXPECT_TRUE(b.flush());
        EXPECT_EQ(rowIn(receiver / "tovDB.db", "who"), "receiver, later");
        EXPECT_TRUE(view.messages.empty());
        // A late reply to a request that timed out is not delivered.
        waitMs(6000);
        EXPECT_EQ(answers, 1);
    }
}

TEST_F(TransferTest, AnUploadWithAStaleBackupIsNotSent) {
    MySqlLite& a = device(storage);
    a.data["who"] = "sender";
    ASSERT_TRUE(a.flush());
    files->refuse = storage / "tovDB_BACKUP.db";
    Upload up;
    a.sendSaveData([&](int ok, const std::string& key, const std::string& id) { up = {1, ok, key, id}; });
    ASSERT_TRUE(pump([&] { return up.calls > 0; }));
    EXPECT_EQ(up.ok, 0);
    EXPECT_EQ(up.savekey, "");
    EXPECT_EQ(calls.get("/ikou_ver2/get_savekey.php"), 1);
    EXPECT_EQ(calls.get("/ikou_ver2/save_json.php"), 0);
}

TEST_F(TransferTest, TheClientTakesOneRequestAtATimeAndTimesOutEach) {
    Gate gate;
    faults.set("/slow", gate.handler({200, "late=1"}));
    MyHTTP client(server->host(), *http, *player);
    std::vector<MyHTTP::Reply> replies;
    EXPECT_TRUE(client._request("slow", {{"a", "1"}}, [&](const MyHTTP::Reply& r) { replies.push_back(r); }));
    EXPECT_TRUE(client.is_setuzokuchu());
    EXPECT_FALSE(client._request("other", {}, [&](const MyHTTP::Reply& r) { replies.push_back(r); }));
    EXPECT_EQ(client.url.rfind("http://" + server->host() + "/slow?xram=", 0), 0u);
    EXPECT_NE(client.url.find("&xtime="), std::string::npos);
    ASSERT_TRUE(pump([&] { return calls.get("/slow") > 0; }));
    waitMs(4999);
    EXPECT_TRUE(replies.empty());
    waitMs(1);
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_EQ(replies[0].at("as_stat"), "8");
    EXPECT_EQ(replies[0].at("http_stat"), "timeout");
    gate.open();

    // A reply's own fields are copied over the record, percent escapes read.
    faults.set("/fields", [](const Request&) {
        return Reply{200, " res_stat=ok&as_stat=x&jsonStr=a%2Bb+c \n"};
    });
    EXPECT_TRUE(client._request("fields", {}, [&](const MyHTTP::Reply& r) { replies.push_back(r); }));
    ASSERT_TRUE(pump([&] { return replies.size() == 2; }));
    EXPECT_EQ(replies[1].at("as_stat"), "x");
    EXPECT_EQ(replies[1].at("http_stat"), "complete");
    EXPECT_EQ(replies[1].at("jsonStr"), "a+b+c");
    EXPECT_FALSE(client.is_setuzokuchu());
}
