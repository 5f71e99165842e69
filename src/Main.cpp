#include "Main.hpp"

#include "quillkit/core/Log.hpp"
#include "quillkit/utility/Random.hpp"
#include "system/DataIkouPop.hpp"
#include "system/DbErrorOverlay.hpp"
#include "system/Hosts.hpp"
#include "system/MyDB.hpp"
#include "system/MySqlLite.hpp"
#include "system/TextManager.hpp"

namespace tovemarsh {

namespace {

Main*& theInstance() {
    static Main* main = nullptr;
    return main;
}

} // namespace

Main* Main::getInstance() {
    return theInstance();
}

Main::Main(rt::Player& player, rt::Library& library)
    : domain(hosts::kApiHost)
    , push_domain(hosts::kPushHost)
    , myDB(std::make_unique<MyDB>())
    , player_(player)
    , library_(library) {
    if (theInstance()) return;
    theInstance() = this;
    registered_ = true;

    const rt::Ports& ports = player.ports();
    quillkit::Random::setSource(ports.random);
    if (!ports.files) {
        quillkit::Log::logError("Main", "Main() @ ファイルを扱えないため、セーブデータを開けません。");
        return;
    }

    // The save store.
    dbErrorOverlay_ = std::make_shared<DbErrorOverlay>(*this);
    SaveEnvironment save;
    save.files = ports.files;
    save.errorView = dbErrorOverlay_.get();
    save.isWindows = ports.device.os.starts_with("Windows");
    TransferEnvironment transfer{ports.http, &player, domain, appID};
    MySqlLite::setEnvironment(save, transfer);
    so = &MySqlLite::getLocal(appPrefix);

    // The text tables are read before anything writes the save, so that a
    // missing table ends the start with the saved progress as it was.
    textManager = std::make_unique<TextManager>(ports.files);
    textManager->addFile("scenarioData.txt");
    textManager->addFile("hintData.txt");
    if (auto bad = textManager->failedFile()) {
        quillkit::Log::logError("Main", "テキストファイルを読み込めません: " + *bad);
        if (ports.system) ports.system->exit(1);
        return;
    }

    // The install or daily-activity report.
    myDB->_install(so);
}

Main::~Main() {
    if (!registered_) return;
    myDB.reset();
    DataIkouPop::dispose();
    MySqlLite::resetAll();
    quillkit::Random::setSource(nullptr);
    theInstance() = nullptr;
}

} // namespace tovemarsh
