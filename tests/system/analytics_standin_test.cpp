// The whole road on a phone of the headless platform: events leave the queue
// through the platform's HTTP port, reach the stand-in's route for them and
// are recorded as sent; a share opens the phone's sheet and the app comes
// back when it closes.
#include "headless_app.hpp"
#include "platform/doubles/phone_extensions.hpp"
#include "platform/headless/headless.hpp"
#include "quillkit/utility/Device.hpp"
#include "system/BaseSharedObject.hpp"
#include "system/MainShori.hpp"
#include "system/MyAnalytics.hpp"
#include "system/Utils/SysUtil.hpp"

namespace {

using tovemarsh::MyAnalytics;
using tovemarsh::SysUtil;

class AnalyticsStandinTest : public headlessapp::HeadlessAppTest {
protected:
    tovemarsh::Main& main() { return *static_cast<headlessapp::PopApp*>(headless->application())->main; }
    std::string saved(const std::string& key) {
        const auto& data = main().so->data;
        auto it = data.find(key);
        return it == data.end() ? std::string("(none)") : tovemarsh::toText(it->second);
    }
};

TEST_F(AnalyticsStandinTest, EventsReachTheStandinAndAShareComesBack) {
    ASSERT_TRUE(quillkit::Device::isAndroid());
    SysUtil::sendEventUnique("hint-001-001");
    SysUtil::sendStageStartEvent(11, true);
    headless->runFrames(6);
    EXPECT_EQ(saved(MyAnalytics::KEY_SENT_UNIQUE), "hint-001-001");
    EXPECT_EQ(saved(MyAnalytics::KEY_SENT_UNIQUE_STAGE), "F011B");
    EXPECT_TRUE(tovemarsh::MainShori::instance()->analytics->waitingQueue().empty());

    SysUtil::openShare("なぞ");
    EXPECT_EQ(main().chudanFlg, 1);
    headless->runFrames(2);
    EXPECT_EQ(main().chudanFlg, 0);
    EXPECT_EQ(headless->phoneExtensions()->extension("system.share").count("system.share.share"), 1);
}

} // namespace
