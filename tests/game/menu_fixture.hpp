// Shared steps of the menu and review tests on the real stage map: opening
// the menu by its button, and pressing, dragging and releasing on a volume
// slider's bar with real pointer events.
#pragma once

#include "MCScript/SoundScroller.hpp"
#include "Pop/MenuPop.hpp"
#include "button/ButtonBase.hpp"
#include "lib/SoundMaster.hpp"
#include "map_fixture.hpp"

namespace menutest {

using tovemarsh::MenuPop;
using tovemarsh::SoundScroller;

class MenuTest : public maptest::MapTest {
protected:
    // A map with nothing of its own to show: no unlock, no survey.
    void enterQuietMap() {
        enterMap([](tovemarsh::Pro& p) {
            p.SetNextFlag(false);
            p.SetopenStageFlag(false);
        });
    }

    MenuPop& menu() { return *map().menuPop(); }
    SoundScroller& bgm() { return *menu().bgmScroll(); }
    SoundScroller& se() { return *menu().seScroll(); }
    tovemarsh::SoundMaster& sound() { return *main().soundMaster; }

    rt::Point centreOf(const rt::DisplayObject& object) {
        const rt::Rect box = object.getBounds(&platform->player().stage());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    void openMenu() {
        platform->tap(centreOf(*map().menuButton()));
        frames(16);
        ASSERT_TRUE(menu().visible);
        ASSERT_FALSE(menu().IsAnim());
    }

    // A point of a slider's bar at a share of its length, on the stage.
    rt::Point onBar(const SoundScroller& slider, double share) {
        return slider.localToGlobal({slider.max * share, 0});
    }
    // The click manager hands a move on at its next poll, and the menu
    // reads it at the frame after: two frames see any event through.
    void pointer(void (rt::Player::*event)(rt::Point), rt::Point at) {
        rt::Player& player = platform->player();
        (player.*event)(player.stageToPixels(at));
        frames(2);
    }
    void press(const SoundScroller& slider, double share) {
        pointer(&rt::Player::pointerDown, onBar(slider, share));
    }
    void moveTo(rt::Point at) { pointer(&rt::Player::pointerMove, at); }
    void release(rt::Point at) { pointer(&rt::Player::pointerUp, at); }
};

} // namespace menutest
