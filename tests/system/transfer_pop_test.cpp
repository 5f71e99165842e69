// The save-transfer dialog, drawn from the asset folder and played through
// real taps, typing and the clipboard on the headless platform, against the
// in-process stand-in of the transfer service. Each page is written as a
// picture to look at.
#include <gtest/gtest.h>

#include "Main.hpp"
#include "app.hpp"
#include "headless_app.hpp"
#include "runtime/render.hpp"
#include "save_fixture.hpp"
#include "system/BaseSharedObject.hpp"
#include "system/DataIkouPop.hpp"
#include "system/MySqlLite.hpp"

using tovemarsh::DataIkouPop;
using tovemarsh::Main;
namespace fs = std::filesystem;
using headlessapp::PopApp;

namespace {

class TransferPopTest : public headlessapp::HeadlessAppTest {
protected:
    DataIkouPop& pop() { return *DataIkouPop::instance(); }
    bool visible(const std::string& path) {
        auto p = pop().part(path);
        return p && p->visible;
    }
    std::string text(const std::string& path) {
        auto f = std::dynamic_pointer_cast<rt::TextField>(pop().part(path));
        return f ? f->text() : "(no field)";
    }
    // The page that shows, or "".
    std::string shownPage() {
        std::string shown;
        for (const char* p : {"top_in", "sousin_in", "sousin2_in", "jusin_in", "jusin2_in"})
            if (visible(p)) shown += shown.empty() ? p : std::string("+") + p;
        return shown;
    }
    void tap(const std::string& path) {
        SCOPED_TRACE(path);
        tapOn(pop().part(path));
    }
    void type(const std::string& path, const std::string& typed) {
        tap(path);
        headless->player().textInput(typed);
        headless->runFrames(1);
    }
    // Runs frames until the busy card has gone.
    void settle() {
        for (int i = 0; i < 200 && visible("tushinchu"); ++i)
            headless->runFrames(1);
        EXPECT_FALSE(visible("tushinchu"));
    }
    std::string saved(const std::string& key) {
        auto& data = Main::getInstance()->so->data;
        auto it = data.find(key);
        return it == data.end() ? "(none)" : tovemarsh::toText(it->second);
    }
};

} // namespace

TEST_F(TransferPopTest, ASaveTravelsThroughTheDialog) {
    DataIkouPop::close(); // nothing shown: nothing happens
    DataIkouPop::show();
    DataIkouPop::show(); // twice: one dialog, on top
    Main& main = *Main::getInstance();
    EXPECT_EQ(main.getChildAt(main.numChildren() - 1).get(), &pop());
    int dialogs = 0;
    for (const auto& child : main.children())
        dialogs += dynamic_cast<DataIkouPop*>(child.get()) != nullptr;
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(shownPage(), "top_in");
    EXPECT_FALSE(visible("tushinchu"));
    EXPECT_FALSE(visible("embeddedFonts"));
    auto top = pop().page("top_in");
    EXPECT_EQ(top->x, std::trunc(main.displayWidth / 2.0 - top->width() / 2));
    headless->runFrames(1);
    shot("transfer_pop_top.png");

    // Send.
    tap("top_in/okuruBtn");
    EXPECT_EQ(shownPage(), "sousin_in");
    EXPECT_FALSE(visible("sousin_in/ng_mc"));
    shot("transfer_pop_send.png");
    main.so->data["who"] = "the sender";
    tap("sousin_in/sendBtn");
    settle();
    EXPECT_EQ(shownPage(), "sousin2_in");
    std::string savekey = text("sousin2_in/send_ok_mc/savekey_txt");
    std::string rand_id = text("sousin2_in/send_ok_mc/rand_id_txt");
    EXPECT_EQ(savekey.size(), 8u);
    EXPECT_EQ(rand_id.size(), 4u);
    EXPECT_EQ(saved("dataikou"), "1");
    EXPECT_EQ(saved("savekey"), savekey);

    // Copy the two codes.
    tap("sousin2_in/send_ok_mc/copyBtn");
    EXPECT_EQ(headless->clipboardText(), savekey);
    EXPECT_TRUE(visible("sousin2_in/send_ok_mc/copyMC"));
    headless->runFrames(3);
    shot("transfer_pop_pending.png");
    headless->runFrames(30);
    EXPECT_FALSE(visible("sousin2_in/send_ok_mc/copyMC"));
    tap("sousin2_in/send_ok_mc/copyBtn2");
    EXPECT_EQ(headless->clipboardText(), rand_id);

    // A restart shows the pending page again, with the same codes.
    restart();
    DataIkouPop::show();
    EXPECT_EQ(shownPage(), "sousin2_in");
    EXPECT_EQ(text("sousin2_in/send_ok_mc/savekey_txt"), savekey);

    // The other device: a fresh save in the same place, the sender's kept aside.
    fs::path sender = root / "sender";
    headless->startApplication(
        [](rt::Player&, rt::Library&) { return std::make_unique<tovemarsh::Application>(); });
    fs::rename(storage, sender);
    fs::create_directories(storage);
    restart();
    Main::getInstance()->so->data["who"] = "the receiver";
    Main::getInstance()->so->flush();
    DataIkouPop::show();
    EXPECT_EQ(shownPage(), "top_in");
    tap("top_in/torikomuBtn");
    EXPECT_EQ(shownPage(), "jusin_in");
    for (const char* mark : {"jusin_in/ng_mc", "jusin_in/ng_mc2", "jusin_in/ng_mc3"})
        EXPECT_FALSE(visible(mark));

    // Wrong input shows its marks and sends nothing.
    tap("jusin_in/jusinBtn");
    EXPECT_TRUE(visible("jusin_in/ng_mc2"));
    EXPECT_TRUE(visible("jusin_in/ng_mc3"));
    type("jusin_in/input_mc/savekey_txt", savekey.substr(0, 7));
    type("jusin_in/input_mc/rand_id_txt", rand_id);
    tap("jusin_in/jusinBtn");
    EXPECT_TRUE(visible("jusin_in/ng_mc2"));
    EXPECT_FALSE(visible("jusin_in/ng_mc3"));
    EXPECT_FALSE(visible("tushinchu"));
    shot("transfer_pop_receive.png");

    // A paste from an empty clipboard leaves the field empty; one with the
    // key, blanks around it, fills it.
    headless->player().ports().clipboard->setText("");
    tap("jusin_in/input_mc/haritukeBtn");
    EXPECT_EQ(text("jusin_in/input_mc/savekey_txt"), "");
    headless->player().ports().clipboard->setText(" " + savekey + " ");
    tap("jusin_in/input_mc/haritukeBtn");
    EXPECT_EQ(text("jusin_in/input_mc/savekey_txt"), " " + savekey + " ");
    tap("jusin_in/jusinBtn");
    EXPECT_FALSE(visible("jusin_in/ng_mc2"));
    settle();
    EXPECT_EQ(shownPage(), "jusin2_in");
    EXPECT_TRUE(Main::getInstance()->so->torikomiSaikidou);
    shot("transfer_pop_done.png");
    // The done page stays when shown again.
    DataIkouPop::show();
    EXPECT_EQ(shownPage(), "jusin2_in");

    // After a restart the receiver plays the sender's save.
    restart();
    EXPECT_EQ(saved("who"), "the sender");
}

TEST_F(TransferPopTest, AWithdrawalEndsThePendingPage) {
    DataIkouPop::show();
    tap("top_in/okuruBtn");
    tap("sousin_in/sendBtn");
    settle();
    ASSERT_EQ(shownPage(), "sousin2_in");
    tap("sousin2_in/canBtn");
    settle();
    EXPECT_EQ(shownPage(), "sousin_in");
    EXPECT_EQ(saved("dataikou"), "0");
    EXPECT_EQ(saved("savekey"), "");
    tap("sousin_in/closeBtn");
    EXPECT_FALSE(DataIkouPop::isShown());
    EXPECT_EQ(pop().parent(), nullptr);
}

TEST_F(TransferPopTest, TheBusyCardShowsWhileARequestIsOut) {
    DataIkouPop::show();
    tap("top_in/okuruBtn");
    auto button = pop().part("sousin_in/sendBtn");
    rt::Rect r = button->getBounds(nullptr);
    rt::Point centre = button->localToGlobal({r.x + r.width / 2, r.y + r.height / 2});
    headless->tap(centre);
    // The stand-in answers at the next tick: until then the busy card shows.
    EXPECT_TRUE(visible("tushinchu"));
    shot("transfer_pop_busy.png");
    settle();
}
