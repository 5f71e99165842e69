// The save store: values across restarts, what a flush writes, refused and
// failing flushes, files made by other tools, the statement builders and the
// migration of old keys.
#include <signal.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdlib>

#include "save_fixture.hpp"
#include "system/SaveData/Migration.hpp"
#include "system/db/Database.hpp"

using namespace tovemarsh;
using savetest::SaveTest;

namespace {

// The rows of the save table as the database holds them: key -> (value, type).
std::map<std::string, std::pair<std::optional<std::string>, std::string>>
rowsOf(const std::filesystem::path& file) {
    // The store may have the same file open. A connection of its own sees only what has been
    // committed, so the map shows the state of the file and not that of the save bag.
    db::Connection c;
    EXPECT_TRUE(c.open(file, db::OpenMode::ReadOnly)) << c.lastError().fullText();
    std::vector<db::Row> rows;
    c.run("SELECT key, value, type FROM etc_data_tov", {}, &rows);
    std::map<std::string, std::pair<std::optional<std::string>, std::string>> out;
    // A NULL value stays nullopt and can so be told from an empty text, while a NULL type turns
    // into an empty string.
    for (const auto& r : rows)
        out[*r.text("key")] = {r.text("value"), r.text("type").value_or("")};
    return out;
}

// Looks a key up without adding it, which operator[] would do. A missing key and a key holding
// null give the same null here, so tests that need the difference ask count() instead.
const SaveValue& at(const SaveBag& bag, const std::string& key) {
    static const SaveValue none;
    auto it = bag.find(key);
    return it == bag.end() ? none : it->second;
}

} // namespace

TEST_F(SaveTest, EveryValueKindSurvivesARestart) {
    {
        MySqlLite& so = open();
        EXPECT_TRUE(so.data.empty());
        so.data["int"] = 100;
        so.data["real"] = 0.35;
        so.data["bool"] = true;
        // The text "true" does not come back as a text: the loader reads the stored word as a
        // boolean.
        so.data["textTrue"] = "true";
        so.data["text"] = "こんにちは";
        so.data["empty"] = "";
        so.data["array"] = SaveArray{1, 2};
        so.data["emptyArray"] = SaveArray{};
        // A typed vector inside a plain array loses its type on the way: the Int vector {3}
        // returns as the array {"3"}.
        so.data["rows"] = SaveArray{SaveArray{1, "a"}, SaveVector::of(VecType::Int, {3})};
        so.data["vi"] = SaveVector::of(VecType::Int, {1, -2});
        so.data["vs"] = SaveVector::of(VecType::Text, {"x", nullptr});
        so.data["vb"] = SaveVector::of(VecType::Bool, {true, false});
        so.data["vn"] = SaveVector::of(VecType::Number, {0.5, 2});
        // 4000000000 is above 2147483647, the largest signed 32-bit integer, so it survives only
        // if no step narrows it to one.
        so.data["vui"] = SaveVector::of(VecType::UInt, {4000000000u});
        so.data["vvi"] = SaveVector::nestedOf(VecType::Int, {{1, 2}, {3}});
        so.data["vvs"] = SaveVector::nestedOf(VecType::Text, {{"p", "q"}});
        so.data["vvb"] = SaveVector::nestedOf(VecType::Bool, {{true}});
        so.data["vvn"] = SaveVector::nestedOf(VecType::Number, {{1.25}});
        so.data["vvui"] = SaveVector::nestedOf(VecType::UInt, {{7, 8}});
        so.data["gone"] = nullptr;
        EXPECT_TRUE(so.flush());
    }
    MySqlLite& so = open();
    const SaveBag& d = so.data;
    EXPECT_EQ(at(d, "int").asText(), "100");
    EXPECT_EQ(at(d, "real").asText(), "0.35");
    EXPECT_TRUE(at(d, "bool").asBool());
    EXPECT_TRUE(at(d, "textTrue").isBool());
    EXPECT_EQ(at(d, "text").asText(), "こんにちは");
    EXPECT_EQ(at(d, "empty").asText(), "");
    // Plain arrays give their numbers back as texts, 1 as "1", because the tag A names no element
    // type. The typed vectors below return with their element types.
    EXPECT_TRUE(sameContent(at(d, "array"), SaveArray{"1", "2"}));
    EXPECT_TRUE(sameContent(at(d, "emptyArray"), SaveArray{}));
    EXPECT_TRUE(sameContent(at(d, "rows"), SaveArray{SaveArray{"1", "a"}, SaveArray{"3"}}));
    EXPECT_TRUE(sameContent(at(d, "vi"), SaveVector::of(VecType::Int, {1, -2})));
    EXPECT_TRUE(sameContent(at(d, "vs"), SaveVector::of(VecType::Text, {"x", nullptr})));
    EXPECT_TRUE(sameContent(at(d, "vb"), SaveVector::of(VecType::Bool, {true, false})));
    EXPECT_TRUE(sameContent(at(d, "vn"), SaveVector::of(VecType::Number, {0.5, 2})));
    EXPECT_TRUE(sameContent(at(d, "vui"), SaveVector::of(VecType::UInt, {4000000000u})));
    EXPECT_TRUE(sameContent(at(d, "vvi"), SaveVector::nestedOf(VecType::Int, {{1, 2}, {3}})));
    EXPECT_TRUE(sameContent(at(d, "vvs"), SaveVector::nestedOf(VecType::Text, {{"p", "q"}})));
    EXPECT_TRUE(sameContent(at(d, "vvb"), SaveVector::nestedOf(VecType::Bool, {{true}})));
    EXPECT_TRUE(sameContent(at(d, "vvn"), SaveVector::nestedOf(VecType::Number, {{1.25}})));
    EXPECT_TRUE(sameContent(at(d, "vvui"), SaveVector::nestedOf(VecType::UInt, {{7, 8}})));
    EXPECT_FALSE(d.count("gone"));
    EXPECT_TRUE(view.messages.empty());

    auto rows = rowsOf(dbFile());
    // A line feed ends each element, the last one too, so {1, 2} is stored as "1\n2\n". The tag in
    // the type column tells the loader how to split the text again.
    EXPECT_EQ(rows["array"], std::make_pair(std::optional<std::string>("1\n2\n"), std::string("A")));
    EXPECT_EQ(rows["rows"].second, "AA");
    EXPECT_EQ(rows["vvui"].second, "VVUI");
}

TEST_F(SaveTest, AFileWrittenByTheShellIsRead) {
    if (std::system("command -v sqlite3 >/dev/null 2>&1") != 0) GTEST_SKIP() << "no sqlite3 shell";
    std::string script =
        "CREATE TABLE etc_data_tov (key  TEXT NOT NULL, value  TEXT, type  TEXT, PRIMARY KEY (key ASC));"
        "INSERT INTO etc_data_tov VALUES ('n', 42, 'P');"
        "INSERT INTO etc_data_tov VALUES ('t', 'true', 'P');"
        "INSERT INTO etc_data_tov VALUES ('nothing', NULL, 'P');"
        "INSERT INTO etc_data_tov VALUES ('list', 'a' || char(10) || 'false' || char(10), 'A');"
        "INSERT INTO etc_data_tov VALUES ('grid', '1' || char(9) || '2' || char(9) || char(10), 'VVI');"
        "INSERT INTO etc_data_tov VALUES ('odd', 'kept', 'Q');"
        "INSERT INTO etc_data_tov VALUES ('nullList', NULL, 'A');";
    // The script stands between double quotes on the shell's command line, so its SQL may use
    // single quotes only. A double quote, dollar sign or backquote in it would be taken by the
    // shell.
    std::string cmd = "sqlite3 '" + dbFile().string() + "' \"" + script + "\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0);

    MySqlLite& so = open();
    // The shell inserts the number 42, but the column is declared TEXT, so SQLite keeps it as the
    // text "42".
    EXPECT_EQ(at(so.data, "n").asText(), "42");
    EXPECT_TRUE(at(so.data, "t").asBool());
    EXPECT_TRUE(at(so.data, "nothing").isNull());
    // Words inside a list are read like single values: "false" becomes the boolean, while "a"
    // stays a text.
    EXPECT_TRUE(sameContent(at(so.data, "list"), SaveArray{"a", false}));
    // In a nested vector a tab ends each inner element and a line feed each row: "1\t2\t\n" is one
    // row of two, {{1, 2}}.
    EXPECT_TRUE(sameContent(at(so.data, "grid"), SaveVector::nestedOf(VecType::Int, {{1, 2}})));
    // Rows the store cannot read are skipped and left in the file...
    EXPECT_FALSE(so.data.count("odd"));
    // NULL is a valid value under the tag P, as the key "nothing" shows, but not under a list tag.
    EXPECT_FALSE(so.data.count("nullList"));
    so.data["other"] = 1;
    EXPECT_TRUE(so.flush());
    EXPECT_EQ(rowsOf(dbFile())["odd"].first, "kept");
    // ...until the game sets such a key: then it is updated in place.
    so.data["odd"] = "mine";
    // The key is the table's primary key, so a plain insert would clash with the row that is
    // already there. The update has to replace the tag Q as well as the value.
    EXPECT_TRUE(so.flush());
    EXPECT_EQ(rowsOf(dbFile())["odd"], std::make_pair(std::optional<std::string>("mine"), std::string("P")));
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(SaveTest, AFlushWritesOnlyWhatChanged) {
    {
        MySqlLite& so = open();
        so.data["emptyText"] = "";
        so.data["zero"] = 0;
        so.data["list"] = SaveArray{1, 2};
        so.data["shape"] = 5;
        ASSERT_TRUE(so.flush());
    }
    MySqlLite& so = open();
    OneSQL& one = so.oneSQL();
    auto wrote = [&] {
        // Clearing the flag first makes a 1 afterwards the work of this flush alone. The flush has
        // to succeed in either case; the result only tells whether it wrote.
        one.backUpupdFlg = 0;
        EXPECT_TRUE(so.flush());
        return one.backUpupdFlg == 1;
    };
    // Values just loaded count as already written, even though the numbers 0 and 5 have come back
    // as texts.
    EXPECT_FALSE(wrote());

    so.data["emptyText"] = 0; // "" loosely equals 0
    so.data["zero"] = "0";    // read back as the text 0
    so.data["shape"] = true;  // "5" against true (1): changed
    EXPECT_TRUE(wrote());
    EXPECT_EQ(rowsOf(dbFile())["shape"].first, "true");
    // A successful flush remembers its values as the last written ones, so the same bag flushed
    // again has nothing to write.
    EXPECT_FALSE(wrote());

    // Numbers put into an array read back as texts rewrite it once.
    so.data["list"] = SaveArray{1, 2};
    // Elements of arrays are compared more strictly than single values: 1 against the loaded "1"
    // counts as a change, although the stored text "1\n2\n" stays the same.
    EXPECT_TRUE(wrote());
    EXPECT_FALSE(wrote());

    // In-place changes are noticed.
    so.data["list"].array().push_back(3);
    // This works only if the remembered state has its own copy of the array. If it shared the
    // elements, the push would change both sides and they would compare equal.
    EXPECT_TRUE(wrote());
    EXPECT_EQ(rowsOf(dbFile())["list"].first, "1\n2\n3\n");

    // A scalar becoming an array takes the new tag.
    so.data["shape"] = SaveArray{"x"};
    EXPECT_TRUE(wrote());
    EXPECT_EQ(rowsOf(dbFile())["shape"].second, "A");

    // A key set to null is deleted, and every later flush deletes it again.
    so.data["zero"] = nullptr;
    EXPECT_TRUE(wrote());
    EXPECT_FALSE(rowsOf(dbFile()).count("zero"));
    // The row is already gone, yet the flush still counts as a write, because the key is still in
    // the bag with null.
    EXPECT_TRUE(wrote());

    // Not-a-number is stored as null: it reads back null and is deleted.
    so.data["nan"] = std::nan("");
    EXPECT_TRUE(wrote());
    EXPECT_TRUE(wrote());
    MySqlLite& again = open();
    EXPECT_TRUE(at(again.data, "nan").isNull());
    EXPECT_TRUE(again.flush());
    EXPECT_FALSE(rowsOf(dbFile()).count("nan"));
}

TEST_F(SaveTest, RefusedFlushesKeepTheirKeysPending) {
    MySqlLite& so = open();
    so.data["a"] = 1;
    // While this flag is set, a flush returns false and writes nothing.
    so.torikomiSaikidou = true;
    EXPECT_FALSE(so.flush());
    EXPECT_FALSE(rowsOf(dbFile()).count("a"));
    so.torikomiSaikidou = false;

    so.oneSQL()._close();
    EXPECT_FALSE(so.flush());
    so.oneSQL()._open();
    // The key was set once, before both refusals. It is written now because a refused flush does
    // not record its keys as written.
    EXPECT_TRUE(so.flush());
    EXPECT_EQ(rowsOf(dbFile())["a"].first, "1");
}

TEST_F(SaveTest, AFailingFlushRollsBackAndRaisesTheMessage) {
    MySqlLite& so = open();
    so.data["kept"] = "old";
    ASSERT_TRUE(so.flush());

    // A full disk: no file may grow or be written past its present size.
    struct rlimit before {};
    getrlimit(RLIMIT_FSIZE, &before);
    // By default SIGXFSZ ends the process. With the signal ignored, the write beyond the limit
    // fails with an error that the store can handle.
    auto oldHandler = signal(SIGXFSZ, SIG_IGN);
    struct rlimit tight = before;
    // Only the soft limit is lowered. The hard limit stays as it was, so the process may raise the
    // soft one again afterwards.
    tight.rlim_cur = 512;
    setrlimit(RLIMIT_FSIZE, &tight);
    // 20000 characters cannot fit below the limit of 512 bytes, so the flush is bound to fail
    // while writing.
    so.data["kept"] = std::string(20000, 'x');
    so.data["fresh"] = 1;
    bool result = so.flush();
    // Limit and signal handler are restored before the first check, because a failed ASSERT leaves
    // the test at once and the limit would then hold for the whole process.
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(result);
    ASSERT_EQ(view.messages.size(), 1u);
    EXPECT_NE(view.messages[0].html.find("データの書き込みに失敗しました。"), std::string::npos);
    EXPECT_TRUE(view.messages[0].button.empty());
    // The failed flush must also clear its own running state and leave no transaction open, not
    // just return false.
    EXPECT_EQ(so.oneSQL().flushFlg, 0);
    EXPECT_FALSE(so.oneSQL().writeConnection().inTransaction());
    // The keys stay pending, the file keeps its old state.
    EXPECT_EQ(so.lastWritten().at("kept").asText(), "old");
    EXPECT_FALSE(so.lastWritten().count("fresh"));
    EXPECT_FALSE(db::checkFile(dbFile()));
    auto rows = rowsOf(dbFile());
    EXPECT_EQ(rows["kept"].first, "old");
    EXPECT_FALSE(rows.count("fresh"));
}

TEST_F(SaveTest, StatementBuildersBindEveryTextValue) {
    MySqlLite& so = open();
    ASSERT_TRUE(so.execute("CREATE TABLE notes (id INTEGER PRIMARY KEY, note TEXT, at TEXT)"));
    const std::string hostile = "x'); DROP TABLE notes; --";
    // The hash marks have no special meaning: the text is stored as it stands and not run as an
    // expression. The update to "#1#" below is read back with its marks.
    EXPECT_TRUE(so.insertAction("notes", {{"note", "#datetime('now')#"}, {"at", so.getNow()}}));
    EXPECT_TRUE(so.insertAction("notes", {{"note", hostile}, {"at", so.getTime()}}));
    // A parameter with an empty name fills the question mark in the condition.
    EXPECT_TRUE(so.updateAction("notes", {{"note", "#1#"}}, "id = ?", {{"", std::int64_t{1}}}));
    ASSERT_TRUE(so.selectAction("SELECT id, note, at FROM notes ORDER BY id"));
    ASSERT_EQ(so.getResultLength(), 2);
    auto first = so.fetchRow();
    auto second = so.fetchRow();
    // Once both rows have been fetched, a further call gives an empty result, which is how a
    // reading loop finds its end.
    EXPECT_FALSE(so.fetchRow());
    EXPECT_EQ(first->text("note"), "#1#");
    EXPECT_EQ(first->text("at")->size(), 19u); // YYYY-MM-DD HH:MM:SS
    EXPECT_EQ(second->text("note"), hostile);
    EXPECT_GT(std::stoll(*second->text("at")), 1600000000);
    EXPECT_TRUE(so.deleteAction("notes", "note = ?", {{"", hostile}}));
    ASSERT_TRUE(so.selectAction("SELECT count(*) AS n FROM notes"));
    // One row is left: the delete matched only the row with the quoted text, and that text did not
    // drop the table when it was inserted.
    EXPECT_EQ(so.fetchRow()->text("n"), "1");
    // Statements run through the builders raise the same flag as a flush that writes.
    EXPECT_EQ(so.oneSQL().backUpupdFlg, 1);
    EXPECT_TRUE(view.messages.empty());
}

TEST_F(SaveTest, AnSqlErrorRaisesItsMessage) {
    MySqlLite& so = open();
    EXPECT_FALSE(so.execute("SELECT * FROM no_such_table"));
    ASSERT_EQ(view.messages.size(), 1u);
    // rfind with position 0 can match only at the start, so this checks that the message begins
    // with the heading.
    EXPECT_EQ(view.messages[0].html.rfind("SQLエラー<br>-------------------<br><br>", 0), 0u);
    EXPECT_NE(view.messages[0].html.find("no such table"), std::string::npos);
    // All database work stops until the next start.
    so.data["x"] = 1;
    // Unlike a refused flush, this one returns true although nothing reaches the file, so its
    // result does not show that "x" was saved.
    EXPECT_TRUE(so.flush());
    EXPECT_FALSE(rowsOf(dbFile()).count("x"));
}

// Migration -----------------------------------------------------------------

TEST(Migration, ANewSaveGetsEveryKeyOnce) {
    SaveBag bag;
    Migration m;
    EXPECT_EQ(&m.migrate(bag), &bag);
    EXPECT_EQ(toInt(bag["System.LastLaunch"]), 0);
    EXPECT_EQ(toInt(bag["System.EventUserKubun"]), 0);
    EXPECT_FALSE(bag["System.KvPushFlg"].asBool());
    EXPECT_FALSE(bag["System.NoAds"].asBool());
    EXPECT_EQ(bag["System.QBUserId"].asText(), "");
    EXPECT_EQ(toInt(bag["System.RefundCount"]), 0);
    EXPECT_EQ(toInt(bag["System.MigrationNo"]), 1);
    // The seven keys read above are all there are: old names that the save never held are not
    // added as nulls.
    EXPECT_EQ(bag.size(), 7u);
}

TEST(Migration, OldKeysMoveAndAreDeleted) {
    // A null in expected means that the key is in the bag holding null, which makes the next flush
    // delete its row. A key in absent must not be in the bag at all.
    struct Case {
        SaveBag before;
        std::vector<std::pair<std::string, SaveValue>> expected; // null: deleted at the next flush
        std::vector<std::string> absent;
    };
    // With both old launch keys present, System.LastAppData wins: "111" is kept, "222" is dropped
    // and both old keys become null. The flags turn from "1" and "0" into real booleans. An old
    // key that holds null hands on the null instead of a default.
    const Case cases[] = {
        {{{"System.LastAppData", "111"}, {"lastAppData", "222"}},
         {{"System.LastLaunch", "111"}, {"System.LastAppData", nullptr}, {"lastAppData", nullptr}},
         {}},
        {{{"lastAppData", "222"}},
         {{"System.LastLaunch", "222"}, {"lastAppData", nullptr}},
         {"System.LastAppData"}},
        {{{"pushFlg", "1"}, {"noad", "0"}},
         {{"System.KvPushFlg", true}, {"System.NoAds", false}, {"pushFlg", nullptr}},
         {}},
        {{{"noad", true}}, {{"System.NoAds", true}}, {}},
        {{{"event_user_kubun", "1"}, {"system_qb_user_id", "abc"}, {"system_refund_count", "3"}},
         {{"System.EventUserKubun", "1"}, {"System.QBUserId", "abc"}, {"System.RefundCount", "3"}},
         {}},
        {{{"event_user_kubun", nullptr}},
         {{"System.EventUserKubun", nullptr}, {"event_user_kubun", nullptr}},
         {}},
    };
    for (const auto& c : cases) {
        SaveBag bag = c.before;
        Migration().migrate(bag);
        for (const auto& [key, value] : c.expected) {
            // This check has to come first, because bag[key] below adds a missing key as null and
            // would then match an expected null.
            ASSERT_TRUE(bag.count(key)) << key;
            EXPECT_TRUE(sameContent(bag[key], value)) << key << " = " << toText(bag[key]);
        }
        for (const auto& key : c.absent)
            EXPECT_FALSE(bag.count(key)) << key;
    }
}

TEST(Migration, AMigratedSaveIsLeftAlone) {
    // The number is a text here, as it is after loading from a file. It alone stops the migration,
    // so the old pushFlg stays and no defaults are added.
    SaveBag bag{{"System.MigrationNo", "1"}, {"pushFlg", "1"}};
    SaveBag before = bag;
    Migration().migrate(bag);
    EXPECT_EQ(bag.size(), before.size());
    EXPECT_TRUE(sameContent(bag["pushFlg"], "1"));
}

TEST_F(SaveTest, AMigrationFlushDeletesTheOldRows) {
    {
        MySqlLite& so = open();
        so.data["pushFlg"] = 1;
        so.data["lastAppData"] = 99;
        ASSERT_TRUE(so.flush());
    }
    // Opening again lets the migration work on loaded values, where 1 and 99 have become texts.
    MySqlLite& so = open();
    Migration().migrate(so.data);
    ASSERT_TRUE(so.flush());
    auto rows = rowsOf(dbFile());
    EXPECT_FALSE(rows.count("pushFlg"));
    EXPECT_FALSE(rows.count("lastAppData"));
    EXPECT_EQ(rows["System.KvPushFlg"].first, "true");
    EXPECT_EQ(rows["System.LastLaunch"].first, "99");
    // One flush deletes the two old rows and writes the seven new keys, including those that only
    // got a default.
    EXPECT_EQ(rows.size(), 7u);
}
