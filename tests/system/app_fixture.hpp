// The application object on a virtual clock with an HTTP port that the test
// answers by hand, for the parts of the save and server code that run inside
// the app: the install report, the request helper, the text tables.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Main.hpp"
#include "platform/common/clock.hpp"
#include "platform/common/random.hpp"
#include "runtime/http.hpp"
#include "runtime/library.hpp"
#include "runtime/player.hpp"
#include "save_fixture.hpp"
#include "system/BaseSharedObject.hpp"

namespace apptest {

namespace fs = std::filesystem;

// An HTTP port whose requests wait until the test answers them.
class ManualHttp : public rt::HttpClient {
public:
    struct Sent {
        rt::HttpRequest request;
        rt::HttpHandlers handlers;
        std::shared_ptr<bool> open = std::make_shared<bool>(true);
    };

    std::unique_ptr<rt::HttpCall> send(rt::HttpRequest request, rt::HttpHandlers handlers) override {
        auto& list = !keep || keep(request) ? sent : others;
        list.push_back({std::move(request), std::move(handlers)});
        return std::make_unique<Call>(list.back().open);
    }
    void poll() override {}
    bool busy() const override {
        for (const auto& s : sent)
            if (*s.open) return true;
        return false;
    }

    // Answers request `i`; false when its owner had aborted it.
    bool answer(std::size_t i, int status, const std::string& body) {
        rt::HttpResponse r;
        r.status = status;
        if (status >= 400) {
            r.error = "HTTP status " + std::to_string(status);
        } else {
            r.outcome = rt::HttpOutcome::Complete;
            r.body = body;
        }
        return deliver(i, r);
    }
    bool fail(std::size_t i, rt::HttpOutcome outcome, const std::string& error) {
        rt::HttpResponse r;
        r.outcome = outcome;
        r.error = error;
        return deliver(i, r);
    }
    bool isOpen(std::size_t i) const { return i < sent.size() && *sent[i].open; }
    std::size_t openCount() const {
        std::size_t n = 0;
        for (const auto& s : sent)
            n += *s.open;
        return n;
    }

    std::vector<Sent> sent;
    // When set, the requests it refuses (those of services that a test does
    // not look at) wait unanswered in `others`, out of `sent` and its counts.
    std::function<bool(const rt::HttpRequest&)> keep;
    std::vector<Sent> others;

private:
    class Call : public rt::HttpCall {
    public:
        explicit Call(std::shared_ptr<bool> open)
            : open_(std::move(open)) {}
        ~Call() override { abort(); }
        void abort() override { *open_ = false; }
        bool running() const override { return *open_; }

    private:
        std::shared_ptr<bool> open_;
    };

    bool deliver(std::size_t i, const rt::HttpResponse& r) {
        if (!isOpen(i)) return false;
        *sent[i].open = false;
        auto handlers = sent[i].handlers;
        if (handlers.onStatus && r.status >= 0) handlers.onStatus(r.status);
        if (handlers.onDone) handlers.onDone(r);
        return true;
    }
};

class RecordingSystem : public rt::System {
public:
    void openUrl(const std::string&) override {}
    void keepAwake(bool) override {}
    void exit(int code) override { exitCode = code; }
    std::optional<int> exitCode;
};

class NoDecoders : public rt::Decoders {
public:
    std::optional<rt::BitmapData::Pixels> decodeImage(const std::filesystem::path&) override {
        return std::nullopt;
    }
    std::shared_ptr<rt::Sound> openSound(const std::filesystem::path&, bool) override { return nullptr; }
};

class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = savetest::makeTempDir("app");
        install = root / "install";
        storage = root / "storage";
        fs::create_directories(install / "textfile");
        fs::create_directories(storage);
        savetest::SaveTest::writeFile(install / "textfile" / "scenarioData.txt", "タイトル\t+\t+\t+\n");
        savetest::SaveTest::writeFile(install / "textfile" / "hintData.txt", "ヒント\n");
        savetest::SaveTest::writeFile(install / "tovDB_Master.db", "");
        files = std::make_unique<savetest::TestFiles>(install, storage);
        rt::Ports ports;
        ports.clock = &clock;
        ports.random = &random;
        ports.files = files.get();
        ports.http = &http;
        ports.system = &system;
        ports.device.os = "Android 14";
        ports.device.manufacturer = "Android Linux";
        ports.installDir = install;
        ports.storageDir = storage;
        player = std::make_unique<rt::Player>(ports);
        library = std::make_unique<rt::Library>(decoders, install / "assets", 1.0);
    }

    void TearDown() override {
        stop();
        player.reset();
        std::error_code ec;
        fs::remove_all(root, ec);
    }

    // Starts the application object, as a launch of the app does.
    tovemarsh::Main& start() {
        stop();
        main = std::make_shared<tovemarsh::Main>(*player, *library, tovemarsh::GameScenes{});
        player->stage().addChild(main);
        return *main;
    }
    void stop() {
        if (!main) return;
        if (main->parent()) main->parent()->removeChild(main);
        main.reset();
    }

    // Moves the virtual clock on a frame at most at a time, running what
    // became due, as the platform's loop does.
    void waitMs(double ms) {
        constexpr double kStep = 40;
        while (ms > 0) {
            double step = std::min(ms, kStep);
            clock.advance(step);
            player->advance();
            ms -= step;
        }
    }

    tovemarsh::BaseSharedObject& save() { return *main->so; }
    std::string saved(const std::string& key) {
        auto it = save().data.find(key);
        return it == save().data.end() ? std::string("(none)") : tovemarsh::toText(it->second);
    }

    fs::path root, install, storage;
    std::unique_ptr<savetest::TestFiles> files;
    platform::VirtualClock clock;
    platform::SeededRandom random{11};
    ManualHttp http;
    RecordingSystem system;
    NoDecoders decoders;
    std::unique_ptr<rt::Player> player;
    std::unique_ptr<rt::Library> library;
    std::shared_ptr<tovemarsh::Main> main;
};

} // namespace apptest
