// The base of every stage part. A stage part is one scene of one stage (a
// question, the end part or the after part): a clip drawn in the editor whose
// placed children (background, characters, answer areas, animation clips) are
// found by instance name. The base
//   - collects those children into numbered slots (from 1; a name the part
//     does not place leaves its slot empty, and every use skips it);
//   - turns presses and releases on the answer layer `_otherArea` into taps
//     (bit 1 of `onButtonFlag`) and swipes (bit 2), and judges a tap against
//     the target areas (the right answer) and the talk areas (the speaker key);
//   - lights the speaker of the row shown and dims the others;
//   - starts the animation clips in number order and reports each end through
//     `animEndFlag`, watching the clips' frame labels;
//   - offers the slide hooks of the sliding stages, which do nothing here.
//
// A part is built in two phases: the clip tree with every placed child first
// (the constructor), then `setUp`, whose overridable steps already dispatch to
// the part's class. Parts are made by `makePart` or by a class bound with
// `bindPart`, which run both phases.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/events.hpp"
#include "runtime/library.hpp"
#include "runtime/movieclip.hpp"

namespace tovemarsh {

class Main;
class MyClickManager;
class Pro;
class SoundMaster;

class STAGE_BASE : public rt::MovieClip {
public:
    static constexpr const char* CLASS_NAME = "STAGE_BASE";

    // Slot limits; each slot vector has limit + 1 entries, entry 0 unused.
    // Character slots (the name CHAR_MAX is taken by the C library).
    static constexpr int CHARA_MAX = 5;
    static constexpr int AREA_MAX = 10;
    static constexpr int ANIM_MAX = 30;
    static constexpr int SCREEN_MIN = 1;
    static constexpr int SLIDE_FRAME = 6;

    // Input bits of `onButtonFlag`.
    static constexpr int BUTTON_TAP = 1;
    static constexpr int BUTTON_SWIPE = 2;
    // A move longer than this from press to release is a swipe.
    static constexpr double SWIPE_DISTANCE = 15;
    // A release this long or longer after its press counts as neither.
    static constexpr double TAP_LIMIT_MS = 500;
    // The speaker key of a tap that hit no talk area.
    static constexpr int MISS_KEY_NONE = 1;

    // Lightness of a lit and of a dimmed character.
    static constexpr double MEIDO_LIT = 0.1;
    static constexpr double MEIDO_DIM = -0.1;

    // Frame labels of the editor's clips.
    static constexpr const char* LABEL_ANIM_START = "animStart";
    static constexpr const char* LABEL_ANIM_MID = "animMid";
    static constexpr const char* LABEL_ANIM_END = "animEnd";
    static constexpr const char* LABEL_SE_START = "seStart";
    static constexpr const char* LABEL_SE_END = "seEnd";

    // Instance names the base collects.
    static constexpr const char* NAME_OTHER_AREA = "_otherArea";
    static constexpr const char* NAME_TARGET_AREA = "_targetArea";
    static constexpr const char* NAME_TALK_AREA = "_talkArea";
    static constexpr const char* NAME_CHAR = "robo_";
    static constexpr const char* NAME_ANIM = "_anim";

    // The prefix the game scene may put before a part's class name.
    static constexpr const char* PACKAGE_PREFIX = "stage.";

    // The sound calls of a part. The game's sound object takes them unless
    // a host hands in another receiver (a test that listens to them).
    class PartSounds {
    public:
        virtual ~PartSounds() = default;
        virtual void playSE(const std::string& name) = 0;
        virtual void stopSE(const std::string& name) = 0;
        virtual void playBGM(const std::string& name) = 0;
        virtual void playFadeBGM(const std::string& name, double ms) = 0;
        virtual void stopFadeBGM(double ms) = 0;
    };

    // What a part uses of the rest of the game. Taken from the application
    // object at set-up; a host without one (a test, a tool) hands them in
    // with `useLinks`. A missing link is skipped where it is used.
    struct Links {
        Pro* pro = nullptr;
        MyClickManager* clicks = nullptr;
        SoundMaster* sound = nullptr;
        PartSounds* sounds = nullptr;   // when set, takes the sound calls in place of `sound`
        std::function<double()> clock;  // the runtime's millisecond clock
        std::function<double()> random; // uniform in [0, 1); the runtime's when empty
        int fps = 24;                   // frames a second, for waits counted in seconds
        int displayHeight = 1120;
        int displayHeightMax = 1270;
    };
    // Replaces the links of the parts set up from now on; none goes back to
    // the application object's.
    static void useLinks(std::optional<Links> links);
    static Links currentLinks();

    // The first phase: the clip tree, every first-frame child in place.
    STAGE_BASE(const rt::Library& library, std::shared_ptr<const rt::ClipSymbol> symbol);
    ~STAGE_BASE() override;

    // The second phase, once; the part must already be held by a shared_ptr.
    void setUp();

    // Builds a part of class T (both phases). Null, and logged, without art.
    template <class T, class... Args>
    static std::shared_ptr<T> makePart(const rt::Library& library,
                                       std::shared_ptr<const rt::ClipSymbol> symbol, Args&&... args) {
        if (!symbol) {
            logMissingArt("");
            return nullptr;
        }
        auto part = std::make_shared<T>(library, std::move(symbol), std::forward<Args>(args)...);
        part->setUp();
        return part;
    }
    // Registers class T under a part's class name ("STAGE_" + title + "_1",
    // "_END", "_AFTER", ...), so that `createPart` and the library make it.
    template <class T, class... Args>
    static void bindPart(rt::Library& library, const std::string& className, Args... args) {
        library.bindClass(
            className,
            [className, args...](const rt::Library& lib,
                                 std::shared_ptr<const rt::ClipSymbol> s) -> std::shared_ptr<rt::MovieClip> {
                if (!s) {
                    logMissingArt(className);
                    return nullptr;
                }
                return makePart<T>(lib, std::move(s), args...);
            });
    }
    // The part registered under a class name, with or without "stage." in
    // front; null (and logged) when no part class has that name.
    static std::shared_ptr<STAGE_BASE> createPart(const rt::Library& library, const std::string& className);
    // As above; a name that no class is bound to yet is first looked up in
    // the table of ordinary parts (StagePart) and bound when a row has it.
    static std::shared_ptr<STAGE_BASE> createPart(rt::Library& library, const std::string& className);

    // What the game scene calls.
    virtual void play_loop();
    rt::Point GetTouchPosition() const;
    virtual bool GetClearFlag();
    int GetMissCharNum() const { return missCharNum; }
    // Starts the next animation clip; a row whose clip cannot play to a
    // watched end is logged and passed over at once (`animEndFlag` is set).
    void StartAnimation();
    int GetAnimNum() const { return onAnimNum; }
    // Whether clip `animNum` can be started and will be seen to end.
    bool IsPlayableAnim(int animNum) const;
    void SetCharName(const std::string& charName);
    void SetAllMeido();
    virtual void ScrollStage(int dir);
    virtual void SetScroll(int num);
    void SetActinoMode(bool flag = true) { isAction = flag; }
    int GetSlideNum() const { return SCREEN_MAX; }
    int GetCurrentScreenNum() const { return screenNum; }

    // Input bits since the game scene last zeroed them.
    int onButtonFlag = 0;
    // An animation clip has ended; the game scene reads and clears it.
    bool animEndFlag = false;

protected:
    // Set-up steps, run in this order by `setUp`.
    virtual void SetCharMCs();
    virtual void SetStageAreaData();
    virtual void SetStageAnims();
    // The part's own set-up: names, hidden and swapped clips, counters,
    // `resImageChangeFlag`, music. Runs last.
    virtual void SetPartData() {}

    void SetNames(const std::string& name1 = "", const std::string& name2 = "", const std::string& name3 = "",
                  const std::string& name4 = "", const std::string& name5 = "");

    // The answer layer's press and release handlers.
    virtual void OnOtherArea(rt::MouseEvent& event);
    virtual void OffOtherArea(rt::MouseEvent& event);
    // The steps every release handler shares: ignored while a slide runs;
    // the choice cleared; the release point kept; too late or without a press
    // nothing more; a swipe sets its bit. True when the release is a tap,
    // which the caller judges and then marks with `BUTTON_TAP`.
    bool TakeRelease(rt::MouseEvent& event);
    // The finger moved left from press to release.
    bool GetDirection() const;
    // The millisecond clock and a uniform random number in [0, 1).
    double Now() const;
    double Random() const;

    void MeidoChange(double lightness, int num);
    void ChangeCharMC(int num, std::shared_ptr<rt::DisplayObject> afterMC);
    void OnEndFrame();

    // The label watch: `action` runs in every frame step in which animation
    // clip `animNum` shows `label`, and "animStart" once in the step after
    // `StartAnimation`, however far the clip has played since. The base
    // `play_loop` runs the watches in the order they were added; a part that
    // overrides `play_loop` calls the base's to keep them.
    void WatchLabel(int animNum, std::string label, std::function<void()> action);
    // Whether the part follows clip `animNum` to its end. With watches added,
    // a clip counts when an "animEnd" watch names it; a part that watches by
    // its own `play_loop` alone is taken at its word.
    virtual bool WatchesAnim(int animNum) const;

    // Direct children by instance name; null when the part does not place one.
    std::shared_ptr<rt::DisplayObject> FindChild(const std::string& instanceName) const;
    std::shared_ptr<rt::MovieClip> FindClip(const std::string& instanceName) const;
    // A slot's clip, null for an empty or out-of-range slot.
    std::shared_ptr<rt::DisplayObject> CharAt(int num) const;
    std::shared_ptr<rt::MovieClip> AnimAt(int num) const;

    // Sounds of the labels, skipped without a sound manager.
    void PlaySE(const std::string& sound) const;
    void StopSE(const std::string& sound) const;
    void PlayBGM(const std::string& music) const;
    void PlayFadeBGM(const std::string& music, double ms) const;
    void StopFadeBGM(double ms) const;

    Main* main = nullptr;
    Links links;

    // Slots, filled at set-up.
    std::vector<std::shared_ptr<rt::DisplayObject>> charArray;
    // A slot never named matches no speaker, not even the narrator's "".
    std::vector<std::optional<std::string>> nameArray;
    std::vector<std::shared_ptr<rt::DisplayObject>> targetArea;
    std::vector<std::shared_ptr<rt::DisplayObject>> talkArea;
    std::vector<std::shared_ptr<rt::MovieClip>> animArray;
    std::shared_ptr<rt::DisplayObject> otherArea;

    // The last press on the answer layer and the last release over it, in
    // scene coordinates; the clock at the press.
    std::optional<rt::Point> onTouchPos;
    std::optional<rt::Point> offTouchPos;
    double time = 0;
    bool clearFlag = false;
    int missCharNum = MISS_KEY_NONE;
    bool resImageChangeFlag = false;

    int onAnimNum = 1;
    std::string activeName;
    int charTalkStreak = 0;
    bool isAction = false;

    // The sliding stages' state; the base reads only `isScroll`.
    int SCREEN_MAX = 3;
    int screenNum = 2;
    bool moveFlag = false;
    double targetPos = 0;
    double moveDistance = 0;
    bool isScroll = false;

private:
    struct Watch {
        int animNum;
        std::string label;
        std::function<void()> action;
    };
    static void logMissingArt(const std::string& className);
    // The speaker key of a talk area, and the result number of a target hit.
    void judgeTap(rt::Point at);
    static void playLabel(const std::shared_ptr<rt::DisplayObject>& clip, const char* label);

    std::vector<Watch> watches_;
    // The clip `StartAnimation` sent to "animStart" since the last label
    // watch, 0 for none. Started between two frame steps, the clip has
    // already played on past that frame when the watch looks at it.
    int startedAnim_ = 0;
    bool setUpDone_ = false;
    // Puzzle mode shows every character lit: set by `SetAllMeido`, kept
    // through rows without a speaker, ended by a speaker or an animation.
    bool allLit_ = false;
};

} // namespace tovemarsh
