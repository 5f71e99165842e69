// The scene interface: what every whole-screen scene of the game offers the
// scene controller, and the scene classes that the controller registers and
// builds. A scene is a display object that the controller adds to the
// application object; it is built without arguments.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/display.hpp"
#include "runtime/events.hpp"

namespace tovemarsh {

class IFScene {
public:
    virtual ~IFScene() = default;

    // The scene starts, on the frame its reveal begins; it attaches its own
    // frame handler here.
    virtual void _start() = 0;
    // The scene's own per-frame step; the controller never calls it.
    virtual void play_loop(rt::Event& event) = 0;
    // The scene is being left, while the cover comes up over it: it detaches
    // its frame handler and drops its pointer handlers.
    virtual void _remove() = 0;
    // Final release, behind the cover, before it leaves the display.
    virtual void _delete() = 0;
    // Put on hold as a waiting scene.
    virtual void _taiki() = 0;
    // A waiting scene is shown again, in place of `_start`.
    virtual void _fukki() = 0;
    // The app was paused while this scene was the started one.
    virtual void _chudan() = 0;
    // The app resumed and this is still the scene that was paused.
    virtual void _active() = 0;
};

// A scene class: a printable name and a way to build a scene of it. Classes
// are compared by identity; `sceneClass<T>()` gives the one class object of a
// scene type, which names itself with `T::kSceneName`.
class SceneClass {
public:
    using Factory = std::function<std::shared_ptr<IFScene>()>;

    SceneClass(std::string name, Factory factory)
        : name_(std::move(name))
        , factory_(std::move(factory)) {}
    SceneClass(const SceneClass&) = delete;
    SceneClass& operator=(const SceneClass&) = delete;

    const std::string& name() const { return name_; }
    std::shared_ptr<IFScene> create() const { return factory_(); }

private:
    std::string name_;
    Factory factory_;
};

template <class T> const SceneClass* sceneClass() {
    static const SceneClass theClass(T::kSceneName, [] { return std::make_shared<T>(); });
    return &theClass;
}

} // namespace tovemarsh
