// The save-transfer dialog: a first page to send or receive a save, the send
// page, the pending page with the two codes of an upload, the receive page
// where the codes are typed, and the done page after an import. It lies on
// top of the application object's display; in this game the scene
// controller shows it only while an upload made from it is pending, or after
// an import.
#pragma once

#include <memory>
#include <string>

#include "quillkit/core/BaseMovieClipClass.hpp"
#include "runtime/movieclip.hpp"
#include "runtime/text.hpp"

namespace tovemarsh {

class Main;

class DataIkouPop : public quillkit::BaseMovieClipClass {
public:
    static constexpr const char* CLASS_NAME = "DataIkouPop";
    static constexpr const char* SYMBOL = "DataIkouPopMc";

    DataIkouPop();
    ~DataIkouPop() override;

    // Builds the dialog at the first call, puts it on top and shows the page
    // that is due.
    static void show();
    static void close();
    static bool isShown();
    // Forgets the dialog.
    static void dispose();
    // The dialog, once built (for the drive tool and tests).
    static DataIkouPop* instance();

    // The pages, by their instance names: "top_in", "sousin_in", ...
    std::shared_ptr<rt::MovieClip> page(const std::string& pageName) const;
    // A named descendant, by a path of instance names ("jusin_in/input_mc/savekey_txt").
    std::shared_ptr<rt::DisplayObject> part(const std::string& path) const;

private:
    void build(Main& main);
    void showNow();
    void closeNow();
    void registerButtons();
    void hideAll();
    void showPage(const std::string& pageName);

    void onOpenSend();
    void onOpenReceive();
    void onSend();
    void onSendResult(int ok, const std::string& savekey, const std::string& rand_id);
    void onCancel();
    void onCancelResult(int ok);
    void onCopy(const char* key, const char* mark);
    void onCopyKey();
    void onCopyId();
    void onContact();
    void onPaste(const char* field);
    void onPasteKey();
    void onPasteId();
    void onReceive();
    void onReceiveResult(int ok);
    void showPending(const std::string& savekey, const std::string& rand_id);

    void setVisible(const std::string& path, bool shown);
    std::shared_ptr<rt::TextField> field(const std::string& path) const;
    std::string saved(const char* key) const;

    Main* main_ = nullptr;
    std::shared_ptr<rt::MovieClip> clip_;
    bool shown_ = false;
};

} // namespace tovemarsh
