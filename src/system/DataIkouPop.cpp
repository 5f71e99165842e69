/*
 * Runs the save transfer dialog: one shared instance that shows one page of its clip at a time for
 * sending a save, waiting with its codes, or receiving one. Buttons lead to handlers that raise
 * the busy mark, call the save store and hand the answer to a matching result method, which either
 * shows an error mark on the same page or moves on to the next. The flag dataikou in the save bag
 * remembers a pending transfer, so that reopening the dialog returns to the waiting page. Clip
 * parts are looked up by path, and a missing part is skipped.
 */
#include "system/DataIkouPop.hpp"

#include <cmath>
#include <utility>

#include "Main.hpp"
#include "quillkit/utility/Str.hpp"
#include "system/BaseSharedObject.hpp"
#include "system/MyClickManager.hpp"
#include "system/Utils/SysUtil.hpp"

namespace tovemarsh {

namespace {

// Empty until the first show and again after dispose. Closing keeps the instance, so its clip is
// built once and used again.
std::shared_ptr<DataIkouPop>& theInstance() {
    static std::shared_ptr<DataIkouPop> pop;
    return pop;
}

// Child names of the clip. A page missing from this list would not be hidden by hideAll and would
// stay visible under the next one.
constexpr const char* kPages[] = {"top_in", "sousin_in", "sousin2_in", "jusin_in", "jusin2_in"};
constexpr const char* kBusy = "tushinchu";
constexpr int kKeyLength = 8;
constexpr int kIdLength = 4;
// Room for a code typed with blanks around it; they are trimmed away.
constexpr int kFieldMaxChars = 16;

// The number of characters of a UTF-8 text.
std::size_t characters(const std::string& s) {
    // Counts the bytes that do not continue a character, those whose top two bits are not 10. The
    // bytes C3 A9 form one character: C3 counts, A9 does not.
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// The copied bubble stops and hides itself on its first frame, shows from
// its second, and so hides again once it has played round.
void prepareCopiedMark(const std::shared_ptr<rt::MovieClip>& mark) {
    if (!mark) return;
    // The scripts are stored in the clip itself, so a shared pointer captured there would keep the
    // clip alive for ever.
    rt::MovieClip* raw = mark.get();
    mark->addFrameScript(1, [raw] {
        raw->stop();
        raw->visible = false;
    });
    mark->addFrameScript(2, [raw] { raw->visible = true; });
    raw->stop();
    raw->visible = false;
}

} // namespace

DataIkouPop::DataIkouPop()
    : BaseMovieClipClass(CLASS_NAME) {}

DataIkouPop::~DataIkouPop() = default;

DataIkouPop* DataIkouPop::instance() {
    return theInstance().get();
}

void DataIkouPop::show() {
    Main* main = Main::getInstance();
    if (!main) return;
    auto& pop = theInstance();
    if (!pop) {
        pop = std::make_shared<DataIkouPop>();
        pop->build(*main);
    }
    pop->showNow();
}

void DataIkouPop::close() {
    if (auto& pop = theInstance()) pop->closeNow();
}

bool DataIkouPop::isShown() {
    return theInstance() && theInstance()->shown_;
}

void DataIkouPop::dispose() {
    auto& pop = theInstance();
    if (!pop) return;
    // Closing first takes the dialog off the display and removes its listeners; dropping the
    // instance alone would leave the display list holding it.
    pop->closeNow();
    pop.reset();
}

void DataIkouPop::build(Main& main) {
    main_ = &main;
    clip_ = main.library().createClip(SYMBOL);
    if (!clip_) {
        logError("build() @ " + std::string(SYMBOL) + " がありません。");
        // An empty clip stands in, so that later part lookups find nothing and do nothing instead
        // of meeting a null clip.
        clip_ = std::make_shared<rt::MovieClip>();
    }
    clip_->stop();
    addChild(clip_);
    setVisible("embeddedFonts", false);
    if (auto busy = part(kBusy)) {
        busy->x = main.displayWidth / 2.0;
        busy->y = main.displayHeight / 2.0;
    }
    for (const char* path : {"jusin_in/input_mc/savekey_txt", "jusin_in/input_mc/rand_id_txt"}) {
        if (auto f = field(path)) {
            f->type = rt::TextField::Type::Input;
            f->maxChars = kFieldMaxChars;
            f->mouseEnabled = true;
        }
    }
    for (const char* mark : {"sousin2_in/send_ok_mc/copyMC", "sousin2_in/send_ok_mc/copyMC2"})
        prepareCopiedMark(std::dynamic_pointer_cast<rt::MovieClip>(part(mark)));
}

// Walks the clip one child name per step: jusin_in/ng_mc finds jusin_in first, then ng_mc inside
// it. The result is null when a name is missing or when a step before the last is no container.
std::shared_ptr<rt::DisplayObject> DataIkouPop::part(const std::string& path) const {
    std::shared_ptr<rt::DisplayObject> node = clip_;
    std::size_t start = 0;
    while (node && start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string step = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        auto container = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(node);
        node = container ? container->getChildByName(step) : nullptr;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}

std::shared_ptr<rt::MovieClip> DataIkouPop::page(const std::string& pageName) const {
    return std::dynamic_pointer_cast<rt::MovieClip>(part(pageName));
}

std::shared_ptr<rt::TextField> DataIkouPop::field(const std::string& path) const {
    return std::dynamic_pointer_cast<rt::TextField>(part(path));
}

void DataIkouPop::setVisible(const std::string& path, bool shown) {
    if (auto p = part(path)) p->visible = shown;
}

std::string DataIkouPop::saved(const char* key) const {
    if (!main_ || !main_->so) return {};
    // Looked up with find, because the index operator would add an empty entry to the bag. A
    // missing or null value reads as empty text.
    auto it = main_->so->data.find(key);
    return it == main_->so->data.end() || it->second.isNullish() ? std::string() : toText(it->second);
}

void DataIkouPop::showNow() {
    // A dialog already on display is only taken off and added again, which brings it to the front.
    // Its buttons are still registered then; registering them again would add a second set of
    // handlers. In the other case closeNow has removed them, or they were never there.
    if (parent() == main_) {
        main_->removeChild(shared_from_this());
    } else {
        registerButtons();
    }
    shown_ = true;
    main_->addChild(shared_from_this());
    // With an imported save waiting for the restart, the page stays as it was left, so the user
    // cannot go back to the first page and start another transfer.
    if (main_->so && main_->so->torikomiSaikidou) return;
    hideAll();
    if (main_->so && toInt(main_->so->data["dataikou"]) == 1) {
        showPending(saved("savekey"), saved("rand_id"));
    } else {
        showPage("top_in");
    }
}

void DataIkouPop::closeNow() {
    if (!shown_) return;
    if (parent()) parent()->removeChild(shared_from_this());
    shown_ = false;
    // The counterpart of registerButtons, which the next showNow calls again because the dialog
    // then has no parent.
    if (main_ && main_->myClickManager) main_->myClickManager->removeEventListenerAll(this);
}

void DataIkouPop::hideAll() {
    for (const char* pageName : kPages)
        setVisible(pageName, false);
    setVisible(kBusy, false);
}

void DataIkouPop::showPage(const std::string& pageName) {
    auto p = page(pageName);
    if (!p) return;
    p->visible = true;
    // Centres the page by its own size and cuts the result to whole units: on a display 640 wide,
    // a page 501 wide gets 320 - 250.5 = 69.5, so x is 69.
    p->x = std::trunc(main_->displayWidth / 2.0 - p->width() / 2);
    p->y = std::trunc(main_->displayHeight / 2.0 - p->height() / 2);
}

// Used both right after a successful send and when the dialog is reopened with a transfer pending,
// so the codes come in as arguments. The cancel button and its error mark are put back to their
// starting state each time.
void DataIkouPop::showPending(const std::string& savekey, const std::string& rand_id) {
    if (auto f = field("sousin2_in/send_ok_mc/savekey_txt")) f->setText(savekey);
    if (auto f = field("sousin2_in/send_ok_mc/rand_id_txt")) f->setText(rand_id);
    setVisible("sousin2_in/canBtn", true);
    setVisible("sousin2_in/ng_mc", false);
    showPage("sousin2_in");
    logInfo("引き継ぎ待ちの画面を表示します。");
}

void DataIkouPop::registerButtons() {
    MyClickManager* clicks = main_ ? main_->myClickManager.get() : nullptr;
    if (!clicks) return;
    // Handlers hold the dialog weakly: a request that ends after the dialog
    // was disposed of finds nothing to update.
    std::weak_ptr<DataIkouPop> weak = std::static_pointer_cast<DataIkouPop>(shared_from_this());
    // Binds a button path to a member function. A button missing from the clip is passed over, so
    // the other buttons still work.
    auto on = [&](const std::string& path, void (DataIkouPop::*method)()) {
        if (auto button = part(path))
            clicks->addEventListener(button, [weak, method](rt::MouseEvent&) {
                if (auto self = weak.lock()) ((*self).*method)();
            });
    };
    auto closeIt = [](rt::MouseEvent&) { DataIkouPop::close(); };
    for (const char* path : {"top_in/closeBtn", "sousin_in/closeBtn", "jusin_in/closeBtn"})
        if (auto button = part(path)) clicks->addEventListener(button, closeIt);
    on("top_in/okuruBtn", &DataIkouPop::onOpenSend);
    on("top_in/torikomuBtn", &DataIkouPop::onOpenReceive);
    on("sousin_in/sendBtn", &DataIkouPop::onSend);
    on("sousin2_in/canBtn", &DataIkouPop::onCancel);
    on("sousin2_in/send_ok_mc/copyBtn", &DataIkouPop::onCopyKey);
    on("sousin2_in/send_ok_mc/copyBtn2", &DataIkouPop::onCopyId);
    on("sousin2_in/contactButton", &DataIkouPop::onContact);
    on("jusin_in/input_mc/haritukeBtn", &DataIkouPop::onPasteKey);
    on("jusin_in/input_mc/haritukeBtn2", &DataIkouPop::onPasteId);
    on("jusin_in/jusinBtn", &DataIkouPop::onReceive);
}

void DataIkouPop::onOpenSend() {
    hideAll();
    setVisible("sousin_in/sendBtn", true);
    setVisible("sousin_in/ng_mc", false);
    showPage("sousin_in");
}

void DataIkouPop::onOpenReceive() {
    hideAll();
    for (const char* mark : {"jusin_in/ng_mc", "jusin_in/ng_mc2", "jusin_in/ng_mc3"})
        setVisible(mark, false);
    for (const char* path : {"jusin_in/input_mc/savekey_txt", "jusin_in/input_mc/rand_id_txt"})
        if (auto f = field(path)) f->setText("");
    showPage("jusin_in");
}

void DataIkouPop::onSend() {
    BaseSharedObject* so = main_->so;
    if (!so) return;
    setVisible(kBusy, true);
    setVisible("sousin_in/ng_mc", false);
    logInfo("データ送信します");
    // The former codes are wiped and written out before the request starts. If the app ends before
    // the answer comes, the next showNow finds 0 and opens the first page, not a waiting page with
    // old codes.
    so->data["dataikou"] = 0;
    so->data["savekey"] = "";
    so->data["rand_id"] = "";
    so->flush();
    std::weak_ptr<DataIkouPop> weak = std::static_pointer_cast<DataIkouPop>(shared_from_this());
    so->sendSaveData([weak](int ok, const std::string& savekey, const std::string& rand_id) {
        if (auto self = weak.lock()) self->onSendResult(ok, savekey, rand_id);
    });
}

void DataIkouPop::onSendResult(int ok, const std::string& savekey, const std::string& rand_id) {
    logInfo("データ送信結果: " + std::to_string(ok));
    // Any answer but 1 is a failure: the busy mark goes, the send page stays up with its error
    // mark, and the user can try again. The flag is still 0 from onSend.
    if (ok != 1) {
        setVisible(kBusy, false);
        setVisible("sousin_in/ng_mc", true);
        return;
    }
    hideAll();
    showPending(savekey, rand_id);
    // From here on the transfer counts as pending, and showNow opens the waiting page until a
    // cancel succeeds.
    main_->so->data["dataikou"] = 1;
    main_->so->flush();
}

void DataIkouPop::onCancel() {
    BaseSharedObject* so = main_->so;
    if (!so) return;
    setVisible(kBusy, true);
    std::weak_ptr<DataIkouPop> weak = std::static_pointer_cast<DataIkouPop>(shared_from_this());
    // The store gets the codes from the save bag, not from the text fields on the page.
    so->sendSaveCan(saved("savekey"), saved("rand_id"), [weak](int ok) {
        if (auto self = weak.lock()) self->onCancelResult(ok);
    });
}

void DataIkouPop::onCancelResult(int ok) {
    // A failed cancel leaves the flag and the codes untouched, so the transfer stays pending and
    // its codes remain on the page.
    if (ok != 1) {
        setVisible(kBusy, false);
        setVisible("sousin2_in/ng_mc", true);
        return;
    }
    logInfo("データ送信キャンセル");
    main_->so->data["dataikou"] = 0;
    main_->so->data["savekey"] = "";
    main_->so->flush();
    // Hides the busy mark as well as the waiting page, then returns to the send page, from which a
    // new transfer can be started.
    hideAll();
    setVisible("sousin_in/ng_mc", false);
    showPage("sousin_in");
}

void DataIkouPop::onCopy(const char* key, const char* mark) {
    // Copies the saved value, whatever the page displays. Without a clipboard port nothing is
    // copied, but the bubble still plays from its second frame.
    if (rt::Clipboard* clipboard = main_->player().ports().clipboard) clipboard->setText(saved(key));
    if (auto m = std::dynamic_pointer_cast<rt::MovieClip>(part(mark))) m->gotoAndPlay(2);
}

void DataIkouPop::onCopyKey() {
    onCopy("savekey", "sousin2_in/send_ok_mc/copyMC");
}
void DataIkouPop::onCopyId() {
    onCopy("rand_id", "sousin2_in/send_ok_mc/copyMC2");
}

void DataIkouPop::onContact() {
    SysUtil::openContact();
}

void DataIkouPop::onPaste(const char* path) {
    rt::Clipboard* clipboard = main_->player().ports().clipboard;
    // Replaces the whole field; without a clipboard port the field is emptied. Blanks that come
    // along are left in and trimmed by onReceive.
    if (auto f = field(path)) f->setText(clipboard ? clipboard->text() : std::string());
}

void DataIkouPop::onPasteKey() {
    onPaste("jusin_in/input_mc/savekey_txt");
}
void DataIkouPop::onPasteId() {
    onPaste("jusin_in/input_mc/rand_id_txt");
}

void DataIkouPop::onReceive() {
    setVisible("jusin_in/ng_mc2", false);
    setVisible("jusin_in/ng_mc3", false);
    auto keyField = field("jusin_in/input_mc/savekey_txt");
    auto idField = field("jusin_in/input_mc/rand_id_txt");
    std::string key = keyField ? keyField->text() : std::string();
    std::string id = idField ? idField->text() : std::string();
    // Both fields are tested before returning, so that one press can mark both. The same holds for
    // the length test further down.
    bool missing = false;
    if (key.empty()) {
        setVisible("jusin_in/ng_mc2", true);
        missing = true;
    }
    if (id.empty()) {
        setVisible("jusin_in/ng_mc3", true);
        missing = true;
    }
    if (missing) return;
    // Trimming comes before the length test, so a key of eight characters with a blank on either
    // side passes. A field of blanks alone gets past the empty test but has length 0 here and is
    // marked as wrong.
    key = quillkit::Str::trim(key);
    id = quillkit::Str::trim(id);
    bool wrong = false;
    if (characters(key) != kKeyLength) {
        setVisible("jusin_in/ng_mc2", true);
        wrong = true;
    }
    if (characters(id) != kIdLength) {
        setVisible("jusin_in/ng_mc3", true);
        wrong = true;
    }
    if (wrong || !main_->so) return;
    // The mark of a failed request is cleared only when a new request really starts; input refused
    // above leaves it as it was.
    setVisible("jusin_in/ng_mc", false);
    setVisible(kBusy, true);
    std::weak_ptr<DataIkouPop> weak = std::static_pointer_cast<DataIkouPop>(shared_from_this());
    main_->so->getSaveData(key, id, [weak](int ok) {
        if (auto self = weak.lock()) self->onReceiveResult(ok);
    });
}

void DataIkouPop::onReceiveResult(int ok) {
    setVisible(kBusy, false);
    // On failure the receive page stays with the typed codes, so that they can be corrected and
    // sent again.
    if (ok != 1) {
        setVisible("jusin_in/ng_mc", true);
        return;
    }
    hideAll();
    showPage("jusin2_in");
}

} // namespace tovemarsh
