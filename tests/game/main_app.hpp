// The application of a game test: the real application object on the stage,
// with the game's own scenes or with scenes of the test.
#pragma once

#include <memory>

#include "Main.hpp"
#include "app.hpp"

namespace apptest {

class MainApp : public tovemarsh::Application {
public:
    MainApp(rt::Player& player, rt::Library& library,
            tovemarsh::GameScenes scenes = tovemarsh::Main::gameScenes())
        : main(std::make_shared<tovemarsh::Main>(player, library, scenes)) {
        player.stage().addChild(main);
    }
    ~MainApp() override {
        if (main->parent()) main->parent()->removeChild(main);
    }
    std::shared_ptr<tovemarsh::Main> main;
};

} // namespace apptest
