// The application object: the root display object of the app, once per run.
// It holds the app's identity and screen constants and every manager as a
// public field, and its constructor starts the system in a fixed order.
// Everything else reaches it through `getInstance`.
#pragma once

#include <memory>
#include <string>

#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"
#include "runtime/player.hpp"

namespace tovemarsh {

class BaseSharedObject;
class DbErrorOverlay;
class MyDB;
class TextManager;

class Main : public rt::MovieClip {
public:
    Main(rt::Player& player, rt::Library& library);
    ~Main() override;

    // The application object, null until its constructor has registered it.
    static Main* getInstance();

    rt::Player& player() const { return player_; }
    rt::Library& library() const { return library_; }

    int appID = 198;
    std::string appName = "Tovemarsh";
    std::string appPrefix = "tov";
    std::string domain;
    std::string push_client_id = "1";
    std::string push_domain;
    BaseSharedObject* so = nullptr;
    int chudanFlg = 0;
    int fps = 24;
    unsigned rebootMinutes = 15;
    static constexpr int stageHeight = 1120;
    static constexpr int stageWidth = 640;
    int displayHeight = 1120;
    int displayWidth = 640;
    int displayHeightMax = 1270;
    int adjY = 0;
    std::unique_ptr<TextManager> textManager;
    std::string scheme = "qb-" + appPrefix;
    std::string push_app_id = scheme;
    std::unique_ptr<MyDB> myDB;

private:
    rt::Player& player_;
    rt::Library& library_;
    std::shared_ptr<DbErrorOverlay> dbErrorOverlay_;
    bool registered_ = false;
};

} // namespace tovemarsh
