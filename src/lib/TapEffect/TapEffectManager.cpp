/*
 * Turns clicks on a host container into ripples taken from a pool built once at construction.
 * `onClick` only stores a flag and a stage position; `frameStep` uses them up on the next frame,
 * after parking the ripples that have ended. Enabling and disabling add and drop the two
 * subscriptions, while the pool itself stays.
 */
#include "lib/TapEffect/TapEffectManager.hpp"

#include "Main.hpp"
#include "quillkit/core/Log.hpp"

namespace tovemarsh {

TapEffectManager::TapEffectManager(bool enable, CoverCheck covered)
    : covered_(std::move(covered)) {
    Main* main = Main::getInstance();
    if (!main)
        quillkit::Log::logWarning("TapEffectManager",
                                  "TapEffectManager() @ アプリ本体がないため、波紋を出せません。");
    build(main, main ? &main->library() : nullptr);
    if (enable) effectEnable();
}

TapEffectManager::TapEffectManager(rt::DisplayObjectContainer& host, const rt::Library& library, bool enable,
                                   CoverCheck covered)
    : covered_(std::move(covered)) {
    build(&host, &library);
    if (enable) effectEnable();
}

TapEffectManager::~TapEffectManager() = default;

void TapEffectManager::build(rt::DisplayObjectContainer* host, const rt::Library* library) {
    if (!host || !library) return;
    // Held weakly, so the manager never keeps its host alive; the host must already be owned by a
    // `shared_ptr` for this to lock later.
    host_ = host->weak_from_this();
    for (int i = 1; i <= TAP_EFFECT_MAX; ++i) {
        auto effect = EffectMC::create(*library);
        effect->stopAnim();
        host->addChild(effect);
        effects_[static_cast<std::size_t>(i)] = std::move(effect);
    }
}

// The `active` tests make a repeated call harmless: no handler is added twice.
void TapEffectManager::effectEnable() {
    _isEffectEnabled = true;
    if (!frame_.active())
        frame_ = frameSource_->on(rt::EventType::EnterFrame, [this](rt::Event&) { frameStep(); });
    if (!click_.active())
        if (auto host = host_.lock())
            click_ = host->on(rt::EventType::Click, [this](rt::Event& e) { onClick(e); });
}

void TapEffectManager::effectDisable() {
    _isEffectEnabled = false;
    frame_.reset();
    click_.reset();
    // A click still waiting is forgotten, so that it cannot start a ripple after the next enable.
    _tapFlg = 0;
    effectAllStop();
}

void TapEffectManager::effectAllStop() {
    for (const auto& effect : effects_)
        if (effect) effect->stopAnim();
}

void TapEffectManager::onClick(rt::Event& e) {
    const auto* me = dynamic_cast<const rt::MouseEvent*>(&e);
    if (!me) return;
    // A later click in the same frame takes the place of an earlier one.
    _tapFlg = TAP_CLICK;
    tapPos = {me->stageX(), me->stageY()};
}

void TapEffectManager::frameStep() {
    // The flag is cleared before the cover test, so a tap made under a cover is dropped, not kept
    // until the cover goes.
    const int flag = _tapFlg;
    _tapFlg = 0;
    for (const auto& effect : effects_)
        if (effect) effect->playLoop();
    if (flag != TAP_CLICK || (covered_ && covered_())) return;
    // Ripples that `playLoop` has just parked are already free here. With all 30 showing, the tap
    // gets no ripple.
    for (const auto& effect : effects_) {
        if (effect && !effect->isDisp()) {
            // The ripple lives in the host's coordinates.
            rt::Point at = tapPos;
            if (auto host = host_.lock()) at = host->globalToLocal(tapPos);
            effect->startAnim(at.x, at.y);
            return;
        }
    }
}

} // namespace tovemarsh
