// The application object posing as a phone or a desktop, with the scripted
// phone halves of the extensions and an HTTP port that the test answers by
// hand, for the services that report to the maker and open the phone's own
// sheets: the analytics queue and SDK, local notifications, the share sheet.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app_fixture.hpp"
#include "platform/doubles/phone_extensions.hpp"
#include "platform/standin/standin.hpp"
#include "quillkit/core/Log.hpp"
#include "quillkit/utility/Device.hpp"
#include "system/MainShori.hpp"
#include "system/MyAnalytics.hpp"

namespace servicetest {

enum class Os { Ios, Android, Desktop };

class ServiceTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        quillkit::Log::setOutput([this](const std::string& line) { logLines.push_back(line); });
        poseAs(Os::Android);
    }
    void TearDown() override {
        AppTest::TearDown();
        quillkit::Log::setOutput({});
        quillkit::Device::setPlatformTexts("", "");
    }

    // Poses as a device; phones get the scripted extensions. Call before
    // `start`.
    void poseAs(Os os) {
        rt::Ports ports = player->ports();
        switch (os) {
        case Os::Ios:
            ports.device.os = "iPhone OS 17.2 iPhone15,2";
            ports.device.manufacturer = "iOS";
            break;
        case Os::Android:
            ports.device.os = "Android 14";
            ports.device.manufacturer = "Android Linux";
            break;
        case Os::Desktop:
            ports.device.os = "Linux 6.1";
            ports.device.manufacturer = "Linux";
            break;
        }
        ports.extensions = os == Os::Desktop ? nullptr : &phones;
        quillkit::Device::setPlatformTexts(ports.device.os, ports.device.manufacturer);
        player.reset();
        player = std::make_unique<rt::Player>(ports);
    }

    // The app's version in its descriptor.
    void setAppVersion(const std::string& version) {
        savetest::SaveTest::writeFile(install / "descriptor.xml",
                                      "<application xmlns=\"http://ns.example/app/50.1\">"
                                      "<versionNumber>" +
                                          version + "</versionNumber></application>");
    }

    // Runs `n` frames of the stage, with the timers between them, and
    // delivers the extensions' events after each, as the platform's loop does.
    // While the app is paused (no frames), the clock moves on by as many
    // frames of the nominal rate.
    void frames(int n) {
        constexpr double kFrameMs = 1000.0 / 24;
        const int target = player->framesRun() + n;
        for (int turn = 0; turn < n && player->framesRun() < target;) {
            const double due = player->nextDueMs();
            const bool frameDue = due <= clock.nowMs() + kFrameMs;
            clock.set(frameDue ? std::max(clock.nowMs(), due) : clock.nowMs() + kFrameMs);
            if (!frameDue) ++turn;
            player->advance();
            phones.poll();
        }
    }
    // Moves the clock on, running the frames and timers on the way.
    void passMs(double ms) {
        waitMs(ms);
        phones.poll();
    }

    tovemarsh::MainShori& shori() { return *tovemarsh::MainShori::instance(); }
    tovemarsh::MyAnalytics& analytics() { return *shori().analytics; }

    // The indices of the requests sent to a path, in order.
    std::vector<std::size_t> requestsTo(const std::string& path) const {
        std::vector<std::size_t> out;
        for (std::size_t i = 0; i < http.sent.size(); ++i)
            if (platform::standin::toRequest(http.sent[i].request).path == path) out.push_back(i);
        return out;
    }
    std::vector<std::size_t> eventRequests() const { return requestsTo(tovemarsh::MyAnalytics::PATH); }
    // The "prefix" of an event request.
    std::string prefixOf(std::size_t i) const {
        return platform::standin::toRequest(http.sent[i].request).field("prefix");
    }
    // The prefixes of every event request sent so far.
    std::vector<std::string> sentPrefixes() const {
        std::vector<std::string> out;
        for (std::size_t i : eventRequests())
            out.push_back(prefixOf(i));
        return out;
    }

    bool logged(const std::string& text) const {
        return std::any_of(logLines.begin(), logLines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    platform::PhoneExtensions phones;
    std::vector<std::string> logLines;
};

} // namespace servicetest
