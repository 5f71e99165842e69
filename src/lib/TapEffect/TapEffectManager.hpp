// The tap ripples: a fixed pool of 30 ripple clips on the application
// object. Every click that reaches the application object is marked, and the
// next frame starts the free ripple with the lowest number at the last
// click's position, unless something covers the whole screen. Clicks are
// only marked in their dispatch; all work happens in the frame step.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "lib/TapEffect/EffectMC.hpp"
#include "runtime/display.hpp"
#include "runtime/events.hpp"
#include "runtime/library.hpp"

namespace tovemarsh {

class TapEffectManager {
public:
    static constexpr int TAP_CLICK = 1;
    static constexpr int TAP_EFFECT_MAX = 30;
    // Whether a full-screen cover or ad is up, so that no ripple may show.
    using CoverCheck = std::function<bool()>;

    // On the application object, with its library.
    explicit TapEffectManager(bool enable = true, CoverCheck covered = nullptr);
    // On any host container, for a host other than the application object.
    TapEffectManager(rt::DisplayObjectContainer& host, const rt::Library& library, bool enable = true,
                     CoverCheck covered = nullptr);
    ~TapEffectManager();
    TapEffectManager(const TapEffectManager&) = delete;
    TapEffectManager& operator=(const TapEffectManager&) = delete;

    void effectEnable();
    void effectDisable();
    bool isEffectEnabled() const { return _isEffectEnabled; }
    void effectAllStop();
    void setCoverCheck(CoverCheck covered) { covered_ = std::move(covered); }

    // The pool: entries 1 to 30 hold the ripples, entry 0 stays empty.
    const std::array<std::shared_ptr<EffectMC>, TAP_EFFECT_MAX + 1>& effects() const { return effects_; }

private:
    void build(rt::DisplayObjectContainer* host, const rt::Library* library);
    void onClick(rt::Event& e);
    void frameStep();

    std::weak_ptr<rt::DisplayObject> host_;
    std::shared_ptr<rt::Sprite> frameSource_ = std::make_shared<rt::Sprite>();
    std::array<std::shared_ptr<EffectMC>, TAP_EFFECT_MAX + 1> effects_;
    CoverCheck covered_;
    int _tapFlg = 0;
    rt::Point tapPos;
    bool _isEffectEnabled = false;
    rt::Subscription frame_;
    rt::Subscription click_;
};

} // namespace tovemarsh
