// The install and daily-activity report, through launches of the app on a
// virtual clock, with the reply given by hand.
#include <cstdlib>
#include <ctime>

#include "app_fixture.hpp"
#include "system/MyDB.hpp"

using apptest::AppTest;

namespace {

constexpr double kDayMs = 24.0 * 3600 * 1000;

// Launches the app with start() and ends its report by hand through `http`, then reads what the
// save holds.
class InstallReportTest : public AppTest {
protected:
    void SetUp() override {
        // The zone is fixed before the app starts, so that the day labels come out the same on
        // every machine.
        setenv("TZ", "UTC", 1);
        tzset();
        AppTest::SetUp();
        // Keeps only the reports, so that sizes and indexes of http.sent count reports and no
        // other request of the app.
        http.keep = [](const rt::HttpRequest& r) { return r.url.find("/install/") != std::string::npos; };
    }
    // The query fields of request `i`, in order.
    std::vector<std::string> fieldNames(std::size_t i) {
        std::vector<std::string> names;
        for (const auto& f : http.sent.at(i).request.fields)
            names.push_back(f.name);
        return names;
    }
    // "(none)" tells a missing field from one sent with an empty value.
    std::string field(std::size_t i, const std::string& name) {
        for (const auto& f : http.sent.at(i).request.fields)
            if (f.name == name) return f.value;
        return "(none)";
    }
};

} // namespace

TEST_F(InstallReportTest, TheFirstLaunchReportsTheInstall) {
    start();
    ASSERT_EQ(http.sent.size(), 1u);
    const auto& r = http.sent[0].request;
    EXPECT_EQ(r.method, rt::HttpMethod::Get);
    EXPECT_EQ(r.url, "https://" + main->domain + "/install/tov_install.php");
    EXPECT_EQ(fieldNames(0), (std::vector<std::string>{"ram", "os", "mode", "app_id"}));
    // Only the range is checked; a missing field would make stoi throw and fail the test.
    int ram = std::stoi(field(0, "ram"));
    EXPECT_GE(ram, 1);
    EXPECT_LE(ram, 99999);
    EXPECT_EQ(field(0, "os"), "2");
    EXPECT_EQ(field(0, "mode"), "ini");
    EXPECT_EQ(field(0, "app_id"), "198");

    // The body doesn't matter: the status 200 alone makes the app save the three values.
    http.answer(0, 200, "whatever");
    EXPECT_EQ(saved("install"), "1");
    EXPECT_EQ(saved("install_date_label"), "2024-04-01");
    EXPECT_EQ(saved("active_label"), "2024-04-01");

    // It was flushed: the next launch reads it and, on the same day, sends nothing.
    start();
    EXPECT_EQ(saved("install"), "1");
    EXPECT_EQ(http.sent.size(), 1u);

    // The first launch of the next day reports the activity.
    clock.advance(kDayMs);
    start();
    ASSERT_EQ(http.sent.size(), 2u);
    EXPECT_EQ(fieldNames(1), (std::vector<std::string>{"ram", "os", "mode", "app_id", "install_date"}));
    EXPECT_EQ(field(1, "mode"), "act");
    EXPECT_EQ(field(1, "install_date"), "2024-04-01");
    http.answer(1, 200, "");
    // Only the activity label moves on to the new day; the install date stays.
    EXPECT_EQ(saved("active_label"), "2024-04-02");
    EXPECT_EQ(saved("install_date_label"), "2024-04-01");
}

TEST_F(InstallReportTest, AFailedReportSavesNothingAndIsSentAgain) {
    struct Case {
        const char* name;
        std::function<void()> end;
    };
    // The index is worked out when a case runs, after start(), so it names the report just sent.
    const Case cases[] = {
        {"no network", [this] { http.fail(http.sent.size() - 1, rt::HttpOutcome::IoError, "down"); }},
        {"bad certificate",
         [this] { http.fail(http.sent.size() - 1, rt::HttpOutcome::SecurityError, "cert"); }},
        {"error page", [this] { http.answer(http.sent.size() - 1, 503, "busy"); }},
        {"no answer in 30 s",
         [this] {
             // The two waits enclose the limit: still open at 29999 ms, closed at 30000.
             waitMs(29999);
             EXPECT_TRUE(http.isOpen(http.sent.size() - 1));
             waitMs(1);
             EXPECT_FALSE(http.isOpen(http.sent.size() - 1));
             // The late answer is not delivered.
             EXPECT_FALSE(http.answer(http.sent.size() - 1, 200, ""));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Serves as the count and as the index of the next report: with two sent so far, the new
        // one is sent[2].
        std::size_t before = http.sent.size();
        start();
        ASSERT_EQ(http.sent.size(), before + 1);
        EXPECT_EQ(field(before, "mode"), "ini");
        c.end();
        // As nothing was saved, each later case still starts as a first launch and sends "ini"
        // again.
        EXPECT_EQ(saved("install"), "(none)");
        EXPECT_FALSE(main->myDB->busy());
    }
}

TEST_F(InstallReportTest, ASaveWithoutAnInstallDateSendsNoActivity) {
    start();
    // The first report is left unanswered, so the save gets the install mark but no date to send
    // as install_date.
    save().data["install"] = 1;
    save().flush();
    clock.advance(kDayMs);
    start();
    EXPECT_EQ(http.sent.size(), 1u); // the first launch's report only
}

TEST_F(InstallReportTest, OneReportAtATime) {
    start();
    // The report of the launch is still open, so this direct call must send nothing.
    main->myDB->_install(main->so);
    EXPECT_EQ(http.sent.size(), 1u);
}
