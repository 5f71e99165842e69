// A writer killed at random moments of its flushes and backup copies: the
// database and the backup always reopen whole, to the old state or the new.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <exception>
#include <random>
#include <thread>

#include "save_fixture.hpp"
#include "system/db/Database.hpp"

using namespace tovemarsh;
using savetest::SaveTest;
namespace fs = std::filesystem;

namespace {

constexpr int kKills = 200;
constexpr int kKeys = 8;

// Every key of one flush carries the same round number, so a state is whole
// exactly when they all agree.
std::optional<int> roundOf(const fs::path& file) {
    // The backup as the first start leaves it, before any copy: an empty
    // database, the oldest state of all. A writer killed before its first
    // copy leaves it so.
    std::error_code ec;
    if (fs::file_size(file, ec) == 0 && !ec) return 0;
    db::Connection c;
    if (!c.open(file, db::OpenMode::ReadWrite)) return std::nullopt;
    std::vector<db::Row> rows;
    if (!c.run("PRAGMA integrity_check", {}, &rows) || rows.empty() || rows[0].cells.empty() ||
        std::get<std::string>(rows[0].cells[0]) != "ok")
        return std::nullopt;
    rows.clear();
    if (!c.run("SELECT key, value FROM etc_data_tov WHERE key LIKE 'k%'", {}, &rows)) return std::nullopt;
    if (rows.empty()) return 0;
    std::optional<int> round;
    for (const auto& r : rows) {
        std::string v = r.text("value").value_or("");
        int n = std::stoi(v.substr(0, v.find(':')));
        if (round && *round != n) return std::nullopt;
        round = n;
    }
    return rows.size() == kKeys ? round : std::nullopt;
}

// The writer, in a child of the test: flushes and backs up whole rounds of
// every key, `rounds` of them or (-1) until it is killed, then exits.
[[noreturn]] void writeRounds(MySqlLite& so, int rounds) {
    std::set_terminate([] { _exit(3); });
    auto it = so.data.find("k0");
    int round = it == so.data.end() ? 0 : std::atoi(toText(it->second).c_str());
    const std::string filler(30000, 'x');
    for (int done = 0; rounds < 0 || done < rounds; ++done) {
        ++round;
        for (int k = 0; k < kKeys; ++k)
            so.data["k" + std::to_string(k)] = std::to_string(round) + ":" + filler;
        so.flush();
        so.backupEXE();
    }
    _exit(0);
}

} // namespace

TEST_F(SaveTest, AKilledWriterLeavesTheOldStateOrTheNew) {
    open();
    MySqlLite::resetAll();
    // The kills fall anywhere within about three rounds of the writer, as
    // long as one round takes on this machine now: a loaded machine writes
    // slower, and kills at fixed times would then all land before the first
    // flush.
    const auto started = std::chrono::steady_clock::now();
    pid_t once = fork();
    ASSERT_GE(once, 0);
    if (once == 0) writeRounds(open(), 1);
    int onceStatus = 0;
    waitpid(once, &onceStatus, 0);
    ASSERT_TRUE(WIFEXITED(onceStatus) && WEXITSTATUS(onceStatus) == 0);
    const auto roundUs =
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - started)
            .count();
    std::mt19937 random(20240305);
    std::uniform_int_distribution<int> delayUs(0, static_cast<int>(std::max<long long>(25000, 3 * roundUs)));
    int lastDb = roundOf(dbFile()).value_or(-1);
    ASSERT_EQ(lastDb, 1);
    int lastBackup = 0;
    int movedOn = 0;
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);

    int attempts = 0;
    for (; attempts < kKills && std::chrono::steady_clock::now() < deadline; ++attempts) {
        const int attempt = attempts;
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) writeRounds(open(), -1);
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
        ::kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);

        SCOPED_TRACE("kill " + std::to_string(attempt));
        auto db = roundOf(dbFile());
        ASSERT_TRUE(db) << "the database is not whole";
        EXPECT_GE(*db, lastDb);
        if (*db > lastDb) ++movedOn;
        lastDb = *db;
        if (fs::exists(backupFile())) {
            auto backup = roundOf(backupFile());
            ASSERT_TRUE(backup) << "the backup is not whole";
            EXPECT_GE(*backup, lastBackup);
            EXPECT_LE(*backup, *db);
            lastBackup = *backup;
        }
        // The game itself opens it without a word.
        MySqlLite& so = open();
        EXPECT_TRUE(view.messages.empty());
        auto k0 = so.data.find("k0");
        EXPECT_EQ(k0 == so.data.end() ? 0 : std::atoi(toText(k0->second).c_str()), *db);
        MySqlLite::resetAll();
    }
    // The writer got somewhere in a good share of the runs.
    EXPECT_GT(movedOn, attempts / 4);
}
