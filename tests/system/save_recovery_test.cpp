// Opening the save database in every state a phone may leave it in:
// damaged, truncated, read-only, on a full disk, without room or master
// file; the automatic restore, the restore button and the backup copy.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <sstream>

#include "save_fixture.hpp"
#include "system/db/Database.hpp"

using namespace tovemarsh;
using savetest::SaveTest;
namespace fs = std::filesystem;

namespace {

// Set as the backup's modification time, which the restore message spells out without leading
// zeros.
constexpr std::int64_t kBackupTime = 1709647629; // 2024-03-05 14:07:09 UTC
// The damaged-master message uses the first two steps. The third concerns the backup and appears
// only in the save data message.
constexpr const char* kStep1 = "<br> 【手順その１】<br>アプリを再起動してください。<br>";
constexpr const char* kStep2 = "<br> 【手順その２】<br>アプリを再起動してもこのエラーが発生する場合は、<br>"
                               "端末の電源を再起動し、アプリを起動してください。<br>";
constexpr const char* kStep3 = "<br> 【手順その3】<br>端末を再起動してもこのエラーが発生する場合は、<br>"
                               "バックアップデータを使用します。<br>";

// Builds the full text expected for a save that cannot be read; in the cases below, code 1 stands
// for a damaged file and 2 for read-only storage. The date in it is fixed, so it matches only
// while the backup's time is kBackupTime and the time zone is UTC.
std::string saveDataMessage(int code) {
    return "<br> エラーコード：" + std::to_string(code) +
           "\u3000\tセーブデータの読み込みに失敗しました。<br>" + "下記の手順を実施して下さい。<br>" +
           kStep1 + kStep2 + kStep3 +
           "バックアップデータを使用するボタンを押してください。<br>バックアップは  【2024年3月5日 "
           "14時7分9秒】 "
           "までのデータになります。以降のデータは消失します。<br><br>※ボタンを押した後は、<br>"
           "画面が切り替わるまでしばらくお待ちください。";
}

enum class State { Sound, Missing, Garbage, Truncated, Scrambled };

// Sets access and modification time alike, with no fraction of a second, so that comparisons with
// whole seconds are exact.
void setMtime(const fs::path& file, std::int64_t seconds) {
    struct timespec times[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
    utimensat(AT_FDCWD, file.c_str(), times, 0);
}

// Brings a file into the given state in place. Truncated and Scrambled need an existing database
// to work on. Each change also touches the modification time, so setMtime has to come after it.
void damage(const fs::path& file, State state) {
    switch (state) {
    case State::Sound:
        return;
    case State::Missing:
        fs::remove(file);
        return;
    case State::Garbage: {
        // 300 times 15 characters make 4500 bytes that do not begin with a database header.
        std::string junk;
        for (int i = 0; i < 300; ++i)
            junk += "not a database ";
        savetest::SaveTest::writeFile(file, junk);
        return;
    }
    case State::Truncated:
        // The header survives in the first half, but the pages it counts on are partly gone.
        fs::resize_file(file, fs::file_size(file) / 2);
        return;
    case State::Scrambled: {
        // Opening for both reading and writing keeps the existing content; output alone would
        // empty the file first.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        // With SQLite's default page size of 4096 this skips the first page, so the header stays
        // readable and the harm lies in a later page. The 2000 bytes written are a fixed pattern,
        // the same in each run.
        f.seekp(4096 + 8);
        for (int i = 0; i < 2000; ++i)
            f.put(static_cast<char>((i * 37) & 0xFF));
        return;
    }
    }
}

// The value of "who" in a file, or "" when it cannot be read.
std::string whoIn(const fs::path& file) {
    // Opens the file read-only, so that looking does not change what is being checked. A missing
    // file, a damaged one and a sound one without the row all give "".
    db::Connection c;
    if (!c.open(file, db::OpenMode::ReadOnly)) return "";
    std::vector<db::Row> rows;
    if (!c.run("SELECT value FROM etc_data_tov WHERE key = 'who'", {}, &rows) || rows.empty()) return "";
    return rows[0].text("value").value_or("");
}

// What a start showed and left behind.
struct Outcome {
    std::string message;
    std::string button;
    std::string afterTap;
    // bagWho is what the running store holds in memory, and fileWho what the file holds after the
    // store is closed. They differ when a start is refused: the bag is empty while the file may
    // still say "db".
    std::string bagWho;
    std::string fileWho;
    bool masterExists = false;
    bool backupSound = false;

    // The result has to cross a pipe as one string. The fields are joined with the control
    // character 0x1F, which the messages do not contain.
    std::string encode() const {
        const char sep = '\x1f';
        return message + sep + button + sep + afterTap + sep + bagWho + sep + fileWho + sep +
               (masterExists ? "1" : "0") + sep + (backupSound ? "1" : "0");
    }
    static Outcome decode(const std::string& s) {
        std::vector<std::string> parts;
        std::string part;
        std::istringstream in(s);
        while (std::getline(in, part, '\x1f'))
            parts.push_back(part);
        // A child that died early sends nothing, which leaves no parts at all. Filling up to seven
        // turns that into empty texts and false flags, so the expectations can fail normally
        // instead of reading past the end.
        parts.resize(7);
        return {parts[0], parts[1], parts[2], parts[3], parts[4], parts[5] == "1", parts[6] == "1"};
    }
};

// Runs `body` in a child process (as an unprivileged user when asked and
// running as root), so that limits and identity stay there.
std::string inChild(bool unprivileged, const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) return "pipe failed";
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        // Root ignores permission bits, so read-only storage would have no effect on it. The group
        // is changed first, because after setuid the process may no longer do so.
        if (unprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(2);
        std::string out = body();
        std::size_t done = 0;
        // write may take only part of the text, so the rest is sent until nothing is left or the
        // pipe fails.
        while (done < out.size()) {
            ssize_t n = write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        close(fds[1]);
        // _exit leaves at once, without running the test program's exit handlers a second time in
        // the child.
        _exit(0);
    }
    // The parent must give up its own writing end, or the read loop below would never see the end
    // of the data.
    close(fds[1]);
    std::string out;
    char buf[4096];
    ssize_t n;
    // Reading comes before waitpid: a child with more output than the pipe holds would otherwise
    // block in write while the parent waits for it.
    while ((n = read(fds[0], buf, sizeof buf)) > 0)
        out.append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return out;
}

class RecoveryTest : public SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        // The restore message shows a local time, so the zone is pinned to keep the expected text
        // the same on each machine.
        setenv("TZ", "UTC", 1);
        tzset();
    }

    // A sound save holding "who" = `who`, written through the store.
    void makeSave(const fs::path& file, const std::string& who) {
        // The store writes to dbFile() whatever `file` is, and the result is then moved. A backup
        // must therefore be made before the database, or the finished database would be opened,
        // changed and moved away.
        MySqlLite& so = open();
        so.data["who"] = who;
        // 40 values of 100 letters add some 4000 bytes, which gives the truncated and scrambled
        // states real content to hit.
        for (int i = 0; i < 40; ++i)
            so.data["k" + std::to_string(i)] = std::string(100, 'a' + i % 26);
        ASSERT_TRUE(so.flush());
        // Closes the store before its file is moved.
        MySqlLite::resetAll();
        if (file != dbFile()) {
            fs::remove(file);
            fs::rename(dbFile(), file);
        }
        view.messages.clear();
    }
};

} // namespace

TEST_F(RecoveryTest, EachStateOpensWithItsMessage) {
    // The defaults describe a sound start with a newer database, so a row names just what departs
    // from that. An empty text means that nothing is expected there, such as no message or no
    // button.
    struct Case {
        const char* name;
        State db = State::Sound;
        State backup = State::Sound;
        bool dbNewer = true;
        std::optional<std::uint64_t> free{};
        bool master = true;
        State masterState = State::Sound;
        bool windows = false;
        bool fullDisk = false;
        bool readOnly = false;
        std::string message{};
        std::string button{};
        std::string afterTap{};
        std::string bagWho{};
        std::string fileWho{};
    };
    const std::string restoreButton = "バックアップデータを使う";
    const std::string restored =
        "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。";
    const std::string notRestored = "バックアップデータから復旧できませんでした。";
    // Two pairs of rows mark a limit. 49,999,999 free bytes are refused and 50,000,000 are enough.
    // A damaged database older than the backup is replaced without a word, while a newer one
    // brings up the button, because restoring would lose later data.
    const Case cases[] = {
        {.name = "first start", .db = State::Missing, .backup = State::Missing},
        {.name = "one byte short of room",
         .free = 49'999'999,
         .message = "空き容量が不足しています。<br>50MB 以上の空き容量が必要です<br>残容量：49,999,999 byte",
         .fileWho = "db"},
        {.name = "just enough room", .free = 50'000'000, .bagWho = "db", .fileWho = "db"},
        {.name = "no master on a phone",
         .master = false,
         .message = "マスターデータが存在しません",
         .fileWho = "db"},
        {.name = "no master on Windows", .master = false, .windows = true, .bagWho = "db", .fileWho = "db"},
        {.name = "damaged master",
         .masterState = State::Garbage,
         .message = std::string("<br> "
                                "エラーコード：3\u3000マスターデータの読み込みに失敗しました。<br>"
                                "下記の手順を実施して下さい。<br>") +
                    kStep1 + kStep2,
         .fileWho = "db"},
        {.name = "garbage, backup as new",
         .db = State::Garbage,
         .dbNewer = false,
         .bagWho = "backup",
         .fileWho = "backup"},
        {.name = "garbage, newer than the backup",
         .db = State::Garbage,
         .message = saveDataMessage(1),
         .button = restoreButton,
         .afterTap = restored,
         .fileWho = "backup"},
        {.name = "truncated, backup damaged too",
         .db = State::Truncated,
         .backup = State::Garbage,
         .message = saveDataMessage(1),
         .button = restoreButton,
         .afterTap = notRestored},
        {.name = "scrambled page, damaged backup as new",
         .db = State::Scrambled,
         .backup = State::Scrambled,
         .dbNewer = false,
         .message = saveDataMessage(1),
         .button = restoreButton,
         .afterTap = notRestored},
        {.name = "read-only storage",
         .readOnly = true,
         .message = saveDataMessage(2),
         .button = restoreButton,
         .afterTap = notRestored,
         .fileWho = "db"},
        {.name = "full disk at the first start",
         .db = State::Missing,
         .backup = State::Missing,
         .fullDisk = true,
         .message = "データの書き込みに失敗しました。<br>"
                    "ストレージの空き容量が不足している可能性があります。<br>残容量：",
         .fileWho = ""},
    };

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(storage);
        fs::create_directories(storage);
        fs::path master = install / "tovDB_Master.db";
        // Making the two saves needs a start that succeeds, so a good master and the real free
        // space are put back first. The case's own master and free space follow once the saves
        // exist.
        writeFile(master, "");
        files->free.reset();
        makeSave(backupFile(), "backup");
        makeSave(dbFile(), "db");
        damage(dbFile(), c.db);
        damage(backupFile(), c.backup);
        if (fs::exists(backupFile())) setMtime(backupFile(), kBackupTime);
        // 100 seconds to either side of the backup's time decide which file counts as newer.
        if (fs::exists(dbFile())) setMtime(dbFile(), kBackupTime + (c.dbNewer ? 100 : -100));
        fs::remove(master);
        if (c.master) writeFile(master, "");
        damage(master, c.masterState);
        files->free = c.free;
        if (c.readOnly) {
            chmod(storage.c_str(), 0555);
            chmod(dbFile().c_str(), 0444);
            // mkdtemp creates the root for its owner alone, so the unprivileged child needs this
            // to reach the storage below it.
            chmod(root.c_str(), 0755);
            chmod(backupFile().c_str(), 0444);
        }

        // The child works on copies of files and view made by fork. Messages recorded there do not
        // reach the parent's view, which is why the outcome comes back as text.
        std::string raw = inChild(c.readOnly, [&] {
            if (c.fullDisk) {
                // Passing the size limit raises SIGXFSZ, which would end the process. Ignored, it
                // lets the write fail with an error that the store can report.
                signal(SIGXFSZ, SIG_IGN);
                struct rlimit none {
                    0, RLIM_INFINITY
                };
                getrlimit(RLIMIT_FSIZE, &none);
                // Only the soft limit drops to 0, so regular files cannot grow. Pipes are not
                // subject to it, and the outcome still gets through.
                none.rlim_cur = 0;
                setrlimit(RLIMIT_FSIZE, &none);
            }
            MySqlLite::resetAll();
            // Set up by hand instead of through open(), which has no way to set isWindows.
            SaveEnvironment env;
            env.files = files.get();
            env.errorView = &view;
            env.isWindows = c.windows;
            MySqlLite::setEnvironment(env, {});
            MySqlLite& so = MySqlLite::getLocal(kPrefix);
            Outcome o;
            if (!view.messages.empty()) {
                o.message = view.messages.back().html;
                o.button = view.messages.back().button;
                // The callback is copied out first, because tapping adds a message and the vector
                // may then move its elements while the callback runs.
                if (auto tap = view.messages.back().onTap) {
                    tap();
                    tap(); // a second tap does nothing
                    // Two messages mean the original and one answer. More would show that the
                    // second tap acted as well, and the text stored then matches no expectation.
                    if (view.messages.size() == 2) o.afterTap = view.messages.back().html;
                    if (view.messages.size() > 2) o.afterTap = "more than one answer to two taps";
                }
            }
            auto who = so.data.find("who");
            o.bagWho = who == so.data.end() ? "" : toText(who->second);
            // Closes the store, so that the lines below judge the files as they are left on disk.
            MySqlLite::resetAll();
            o.fileWho = whoIn(dbFile());
            o.masterExists = fs::exists(master);
            // checkFile returns something only when it finds a fault, so the negation means sound.
            o.backupSound = !db::checkFile(backupFile());
            return o.encode();
        });
        // Without write permission on the folder, the next case could not clear it away.
        chmod(storage.c_str(), 0755);
        Outcome o = Outcome::decode(raw);

        // This message ends in the number of bytes left, which depends on the machine, so only its
        // beginning is compared.
        if (c.fullDisk) {
            EXPECT_EQ(o.message.rfind(c.message, 0), 0u) << o.message;
        } else {
            EXPECT_EQ(o.message, c.message);
        }
        EXPECT_EQ(o.button, c.button);
        EXPECT_EQ(o.afterTap, c.afterTap);
        EXPECT_EQ(o.bagWho, c.bagWho);
        EXPECT_EQ(o.fileWho, c.fileWho);
        // The master was removed before this start, so finding it afterwards shows that the start
        // created it.
        if (c.windows) {
            EXPECT_TRUE(o.masterExists);
        }
        if (c.db == State::Missing && c.backup == State::Missing && !c.fullDisk) {
            EXPECT_TRUE(o.backupSound);
        }
    }
}

TEST_F(RecoveryTest, TheBackupFollowsWritesOnly) {
    MySqlLite& so = open();
    // The first start copied the new, empty database.
    ASSERT_TRUE(fs::exists(backupFile()));
    so.data["who"] = "one";
    ASSERT_TRUE(so.flush());
    // A flush alone leaves the backup untouched: it is still the empty copy from the first start,
    // without a "who" row.
    EXPECT_EQ(whoIn(backupFile()), "");
    EXPECT_TRUE(so.backupEXE());
    EXPECT_EQ(whoIn(backupFile()), "one");

    // Nothing written since: the backup file is left as it is.
    setMtime(backupFile(), kBackupTime);
    EXPECT_TRUE(so.backupEXE());
    EXPECT_EQ(files->modificationTime(backupFile()), kBackupTime);

    // An unchanged flush writes nothing either.
    ASSERT_TRUE(so.flush());
    EXPECT_TRUE(so.backupEXE());
    EXPECT_EQ(files->modificationTime(backupFile()), kBackupTime);

    so.data["who"] = "two";
    ASSERT_TRUE(so.flush());
    EXPECT_TRUE(so.backupEXE());
    EXPECT_EQ(whoIn(backupFile()), "two");
    EXPECT_TRUE(view.messages.empty());
    EXPECT_FALSE(fs::exists(dbFile().string() + "-journal"));
}

TEST_F(RecoveryTest, ADamagedDatabaseIsNeverCopiedOverTheBackup) {
    MySqlLite& so = open();
    so.data["who"] = "good";
    ASSERT_TRUE(so.flush());
    ASSERT_TRUE(so.backupEXE());
    // This write has not been backed up yet. Without it backupEXE would have nothing to copy and
    // would leave the backup alone for that reason, not because of the damage.
    so.data["who"] = "newer";
    ASSERT_TRUE(so.flush());
    std::string backupBefore = readFile(backupFile());

    // The file is harmed while the store has it open, so backupEXE itself has to notice before
    // copying.
    damage(dbFile(), State::Scrambled);
    EXPECT_FALSE(so.backupEXE());
    EXPECT_EQ(readFile(backupFile()), backupBefore);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_EQ(view.messages[0].button, "バックアップデータを使う");

    view.messages[0].onTap();
    EXPECT_EQ(view.messages.back().html,
              "バックアップデータからの復旧に成功しました。<br>アプリを再起動してください。");
    EXPECT_TRUE(view.messages.back().button.empty());
    // Restarts the store from the restored file. It holds "good", the state of the last backup,
    // and the later "newer" is lost.
    MySqlLite& again = open();
    EXPECT_EQ(toText(again.data["who"]), "good");
}
