// The save database's message on the screen: a damaged save offers the
// backup, the message stays on top of everything but while the app is
// paused, and its button restores the backup.
#include <fcntl.h>
#include <sys/stat.h>

#include "headless_app.hpp"
#include "system/BaseSharedObject.hpp"

namespace {

namespace fs = std::filesystem;

class DbMessageTest : public headlessapp::HeadlessAppTest {
protected:
    tovemarsh::Main& main() { return *tovemarsh::Main::getInstance(); }
    std::shared_ptr<rt::Sprite> overlay() { return main().child<rt::Sprite>("dbErrorPop"); }
    template <class T> std::shared_ptr<T> partOf(int index) {
        return std::dynamic_pointer_cast<T>(overlay()->getChildAt(static_cast<std::size_t>(index)));
    }
    std::string who() {
        auto& data = main().so->data;
        auto it = data.find("who");
        return it == data.end() ? "(none)" : tovemarsh::toText(it->second);
    }
};

void setMtime(const fs::path& file, std::int64_t seconds) {
    struct timespec times[2] = {{static_cast<time_t>(seconds), 0}, {static_cast<time_t>(seconds), 0}};
    utimensat(AT_FDCWD, file.c_str(), times, 0);
}

} // namespace

TEST_F(DbMessageTest, ADamagedSaveOffersTheBackup) {
    main().so->data["who"] = "kept in the backup";
    ASSERT_TRUE(main().so->flush());
    ASSERT_TRUE(main().so->backupEXE());
    main().so->data["who"] = "newer";
    ASSERT_TRUE(main().so->flush());
    stopApp();
    savetest::SaveTest::writeFile(storage / "tovDB.db", std::string(5000, 'x'));
    setMtime(storage / "tovDB_BACKUP.db", 1700000000);
    setMtime(storage / "tovDB.db", 1700000100);
    restart();

    ASSERT_TRUE(overlay());
    EXPECT_EQ(main().getChildAt(main().numChildren() - 1), overlay());
    auto message = partOf<rt::TextField>(1);
    auto button = partOf<rt::Sprite>(2);
    ASSERT_TRUE(message && button);
    EXPECT_NE(message->text().find("セーブデータの読み込みに失敗しました。"), std::string::npos);
    EXPECT_TRUE(button->visible);
    EXPECT_EQ(who(), "(none)");
    shot("db_message_backup.png");

    // It comes back on top at every frame, but not while the app is paused.
    auto cover = std::make_shared<rt::Sprite>();
    main().addChild(cover);
    headless->runFrames(1);
    EXPECT_EQ(main().getChildAt(main().numChildren() - 1), overlay());
    main().chudanFlg = 1;
    main().addChild(cover);
    headless->runFrames(1);
    EXPECT_EQ(main().getChildAt(main().numChildren() - 1), cover);
    main().chudanFlg = 0;
    headless->runFrames(1);
    EXPECT_EQ(main().getChildAt(main().numChildren() - 1), overlay());

    tapOn(button);
    EXPECT_NE(message->text().find("バックアップデータからの復旧に成功しました。"), std::string::npos);
    EXPECT_FALSE(button->visible);
    shot("db_message_restored.png");
    tapOn(button); // hidden and without a handler: nothing

    restart();
    EXPECT_FALSE(overlay());
    EXPECT_EQ(who(), "kept in the backup");
}
