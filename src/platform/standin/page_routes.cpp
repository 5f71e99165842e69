// The maker's two own-ad pages, as the stand-in serves them: the app wall
// and the 480 x 400 full-screen ad. Both are plain notices drawn in the
// game's colours (paper, brass, red and ink), with a link that leaves for
// the maker's web host, so that the wall's and the ad's link handling runs.
#include <string>

#include "platform/standin/standin.hpp"
#include "system/Hosts.hpp"

namespace platform::standin {

namespace {

// The card fills the ad's 400 pixels exactly: 342 of content, 28 of padding, 6 of border and 24 of
// margin. Whoever changes one of these must change the height to match.
constexpr const char* kStyle = R"(
html { background-color: #f3e9d2; }
body { margin: 0; padding: 0; color: #211d33; font-size: 22px; line-height: 1.5; }
.sheet { margin: 12px; padding: 14px 18px; background-color: #fbf4e4; border: 3px solid #b98a4a; border-radius: 14px; }
h1 { font-size: 30px; margin: 0 0 10px 0; color: #a8463f; text-align: center; }
h2 { font-size: 24px; margin: 0 0 6px 0; color: #211d33; }
p { margin: 0 0 12px 0; }
.note { font-size: 18px; color: #6b4a38; }
.item { margin: 0 0 14px 0; padding: 10px 14px; background-color: #f3e9d2; border: 3px solid #211d33; border-radius: 12px; }
a { color: #a8463f; }
.card { height: 342px; }
.more { display: block; margin: 8px 0 0 0; padding: 8px; text-align: center; background-color: #a8463f; color: #f3e9d2;
        border: 3px solid #211d33; border-radius: 12px; text-decoration: none; }
)";

// Title and body go in unescaped, so callers must pass finished markup. The refusals use the same
// frame and style as the real pages.
std::string page(const std::string& title, const std::string& body) {
    return std::string("<!DOCTYPE html><html lang=\"ja\"><head><meta charset=\"utf-8\"><title>") + title +
           "</title><style>" + kStyle + "</style></head><body>" + body + "</body></html>";
}

// The path must begin with a slash, since nothing is put between it and the host.
std::string webLink(const std::string& path) {
    return std::string("https://") + tovemarsh::hosts::kWebHost + path;
}

// Needs a non-empty app_id but does not show it. A refusal has status 400, which the in-process
// client reports as an error without passing this body on.
Reply wall(const Request& r) {
    if (r.field("app_id").empty()) return {400, page("400 Bad Request", "<p>app_id がありません。</p>")};
    std::string body = "<div class=\"sheet\"><h1>トーヴェ沼だより</h1>"
                       "<p>いつも あそんでくださって ありがとうございます。</p>";
    const char* items[][2] = {
        {"あたらしい おはなし", "沼のほとりの ちいさな事件を ただいま 描いています。"},
        {"ロボたちの てがみ", "ロボたちから とどいた てがみを ときどき のせます。"},
        {"おうちの あかり", "夜の おはなしを あかるい画面で たのしむ こつです。"},
    };
    // Each entry is a heading and its text, in that order, joined unescaped.
    for (const auto& item : items)
        body += std::string("<div class=\"item\"><h2>") + item[0] + "</h2><p class=\"note\">" + item[1] +
                "</p></div>";
    body += "<a class=\"more\" href=\"" + webLink("/news/") + "\">もっと よむ</a></div>";
    return {200, page("ほかのおしらせ", body)};
}

// Checks app_id as the wall does. The text has to fit the fixed height of .card, which does not
// grow with it.
Reply fullScreenAd(const Request& r) {
    if (r.field("app_id").empty()) return {400, page("400 Bad Request", "<p>app_id がありません。</p>")};
    std::string body = "<div class=\"sheet card\"><h1>てがみが とどきました</h1>"
                       "<p>沼の 郵便局に あたらしい 手紙が ひとつ。 あて名は あなたです。</p>"
                       "<p class=\"note\">つぎの おはなしも どうぞ おたのしみに。</p>"
                       "<a class=\"more\" href=\"" +
                       webLink("/news/letter.html") + "\">てがみを よむ</a></div>";
    return {200, page("おしらせ", body)};
}

} // namespace

// Neither pattern holds a "*", so each fits just its exact path. The server takes the first match,
// so a wider pattern added earlier would hide them.
void addPageRoutes(Server& server) {
    server.add("/prof/index_ver3.php", wall);
    server.add("/app_cm/300x250_disp_ver2.php", fullScreenAd);
}

} // namespace platform::standin
