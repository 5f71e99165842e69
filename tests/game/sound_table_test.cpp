// The game's sound object over a symbol library: the registrations are those
// of the sound data, shared assets stay separate sounds, the start-up volume
// switch and volumes, the default fades, and the static facade.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

#include "SoundDG.hpp"
#include "lib/SoundMaster.hpp"
#include "sound_fixture.hpp"
#include "system/save_fixture.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using soundtest::plateaus;
using tovemarsh::MySound;
using tovemarsh::SoundMaster;

// Parsed on the first call and kept for the whole run, so references into it stay valid. The path
// starts from __FILE__, which ties the test to the source tree it was compiled in; without a
// readable file json::parse throws.
const json& soundData() {
    static const json data = [] {
        std::ifstream in(fs::path(__FILE__).parent_path() / ".." / ".." / "assets" / "sound" / "sounds.json");
        return json::parse(in);
    }();
    return data;
}

// Every file decodes to a long constant level; opens are counted per file.
class LevelDecoders : public rt::Decoders {
public:
    std::optional<rt::BitmapData::Pixels> decodeImage(const fs::path&) override { return std::nullopt; }
    // Counts by bare file name, so a test looks up "se_mimic.ogg" without the "sound/" folder.
    // Because the level is constant, one mixed sample is enough to tell the gain.
    std::shared_ptr<rt::Sound> openSound(const fs::path& file, bool) override {
        ++opens[file.filename().string()];
        return soundtest::dcSound(4000);
    }
    std::map<std::string, int> opens;
};

class Table : public ::testing::Test {
protected:
    Table() {
        dir = savetest::makeTempDir("sounds");
        json index = {{"version", 1}, {"sounds", json::object()}};
        for (const auto& [name, asset] : soundData()["assets"].items())
            index["sounds"][name] = {{"file", "sound/" + asset["file"].get<std::string>()},
                                     {"stream", false}};
        // The temporary stream closes at the end of this statement, so the whole index is on disk
        // before load() reads it.
        std::ofstream(dir / "index.json") << index.dump();
        library = std::make_unique<rt::Library>(decoders, dir, 1);
        library->load();
        main = std::make_shared<tovemarsh::Main>(*rig.player, *library);
        main->so = &store;
    }
    // The static facade outlives a test, so it lets go of the sound object first. main holds a raw
    // pointer to `store`, which is declared after it and would otherwise be destroyed before it;
    // hence the reset by hand.
    ~Table() override {
        tovemarsh::SoundDG::unregist();
        master.reset();
        main.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Saved values must be in `store` before this call. The new object is made before the old one
    // is dropped, so a test that builds repeatedly resets `master` itself.
    SoundMaster& build() {
        master = std::make_unique<SoundMaster>(main.get());
        master->muteSet();
        master->initMasterVolume();
        return *master;
    }
    // Each step moves the clock by one frame and mixes the same span of stereo samples, keeping
    // the last one. Mixing comes before advance(), so a volume changed inside advance() is heard
    // only in the next step.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            rig.clock.now += 1000.0 / main->fps;
            std::vector<float> buf(2 * soundtest::framesOf(1000.0 / main->fps));
            rig.player->mixer().mix(buf.data(), buf.size() / 2);
            last = buf.back();
            rig.player->advance();
        }
    }
    // The gain of everything sounding together: two sounds at 0.2 and 0.8 would read 1.0, so a
    // test of one level plays one sound.
    double gainNow() const { return last / soundtest::kDc; }

    rt::fakes::TestRig rig;
    LevelDecoders decoders;
    fs::path dir;
    std::unique_ptr<rt::Library> library;
    std::shared_ptr<tovemarsh::Main> main;
    soundtest::CountingStore store;
    std::unique_ptr<SoundMaster> master;
    float last = 0;
};

TEST_F(Table, RegistersEverySoundOfTheSoundData) {
    auto& sm = *build().sm;
    // Two sets, because a name such as SE_WIND can stand in both tables.
    std::set<std::string> se, bgm;
    for (const auto& r : soundData()["registrations"]) {
        const auto name = r["name"].get<std::string>();
        SCOPED_TRACE(name);
        const bool music = r["table"] == "BGM";
        (music ? bgm : se).insert(name);
        const MySound* s = music ? sm.bgm(name) : sm.se(name);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->soundClass().name, r["asset"].get<std::string>());
        EXPECT_EQ(s->loops(), r["loops"].get<int>());
        EXPECT_EQ(s->defVol(), r["volume"].get<double>());
        EXPECT_EQ(s->startTime(), 0);
        EXPECT_TRUE(soundData()["assets"].contains(r["asset"].get<std::string>()));
    }
    // The lookups above show that each row of the data is registered. The counts cover the other
    // direction: an extra or repeated row in the table makes them differ.
    std::size_t seCount = 0, bgmCount = 0;
    for (const auto& e : SoundMaster::table())
        ++(e.group == SoundMaster::Group::BGM ? bgmCount : seCount);
    EXPECT_EQ(seCount, se.size());
    EXPECT_EQ(bgmCount, bgm.size());
    EXPECT_TRUE(sm.isTraceEnabled());
}

TEST_F(Table, SharedAssetsAreSeparateSounds) {
    auto& m = build();
    m.playSE("SE_FALL");
    m.playSE("SE_MIMIC");
    frames(1);
    EXPECT_EQ(decoders.opens["se_mimic.ogg"], 1);
    EXPECT_EQ(m.sm->cachedSE(), (std::vector<std::string>{"SE_FALL", "SE_MIMIC"}));
    m.stopSE("SE_MIMIC");
    EXPECT_TRUE(m.sm->se("SE_FALL")->isPlay());

    // The same name now exists as music and as an effect; starting or stopping one must leave the
    // other's state alone.
    m.playBGM("SE_WIND");
    EXPECT_FALSE(m.sm->se("SE_WIND")->isPlay());
    m.playSE("SE_WIND");
    m.stopBGM();
    EXPECT_TRUE(m.sm->se("SE_WIND")->isPlay());
    EXPECT_FALSE(m.sm->bgm("SE_WIND")->isPlay());
}

TEST_F(Table, TheStartUpSwitchTurnsTheVolumeOffOnlyForOne) {
    struct Case {
        tovemarsh::SaveValue stored;
        bool off;
    };
    // An undefined value stands for a missing key. The text "1" counts like the number 1, while 2
    // leaves the volume on, so the switch is not a plain test for non-zero.
    const Case cases[] = {{{}, false}, {0, false}, {1, true}, {"1", true}, {2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(tovemarsh::toText(c.stored));
        master.reset();
        if (c.stored.isUndefined())
            store.data.erase("soundNg");
        else
            store.data["soundNg"] = c.stored;
        auto& m = build();
        m.playSE("SE_UI1");
        m.playBGM("BGM5");
        frames(2);
        EXPECT_EQ(m.sm->se("SE_UI1")->isVolumeOff(), c.off);
        EXPECT_EQ(m.sm->bgm("BGM5")->isVolumeOff(), c.off);
        // Both sounds are in this sample, so it is zero only when neither is heard.
        EXPECT_EQ(gainNow() == 0, c.off);
    }
}

TEST_F(Table, SavedVolumesReachTheSoundsAndLoudOnesPassAboveOne) {
    store.data["masterVolIni"] = 1;
    store.data["bgmVol"] = "0.5";
    store.data["seVol"] = 1;
    // build() would hand the saved volumes down at once, and the registered level could not be
    // seen first.
    master = std::make_unique<SoundMaster>(main.get());
    EXPECT_EQ(master->getBgmCurrentVolPer("BGM5"), 0.2)
        << "the registered level until the saved one is handed down";
    master->initMasterVolume();
    // The saved text "0.5" halves the registered 0.2. Halving is exact in binary floating point,
    // so an exact comparison holds.
    EXPECT_EQ(master->getBgmCurrentVolPer("BGM5"), 0.1);

    struct Case {
        const char* name;
        double gain;
    };
    for (const Case c : {Case{"SE_WALK", 2.0}, Case{"SE_STAGE2", 1.5}}) {
        master->playSE(c.name);
        frames(2);
        EXPECT_NEAR(gainNow(), c.gain, 1e-6) << c.name;
        // Stopped and mixed once more, so that this sound does not add to the next one's reading.
        master->stopSE(c.name);
        frames(1);
    }
}

TEST_F(Table, FadesLastASecondByDefault) {
    auto& m = build();
    std::vector<double> g;
    m.playFadeBGM("SE_STORM");
    // At 24 frames a second 40 frames are about 1.67 s, enough to pass the end of the fade and
    // settle on the target.
    for (int i = 0; i < 40; ++i) {
        frames(1);
        g.push_back(gainNow());
    }
    EXPECT_EQ(plateaus(g).size(), 11u) << "silence, nine steps, the target";
    EXPECT_NEAR(g.back(), 0.6, 1e-6);

    m.stopFadeBGM();
    frames(21); // 0.875 s
    EXPECT_TRUE(m.sm->bgm("SE_STORM")->isPlay());
    // 27 frames in all, or 1.125 s, so the end of the fade lies between the two checks.
    frames(6);
    EXPECT_FALSE(m.sm->bgm("SE_STORM")->isPlay());
    EXPECT_EQ(m.sm->currentBGM(), "");
}

TEST_F(Table, TheStaticFacadeWorksOnceRegistered) {
    using tovemarsh::SoundDG;
    // Placed in main and not in the fixture's `master`, since regist() takes the sound object from
    // the application object.
    main->soundMaster = std::make_unique<SoundMaster>(main.get());
    SoundMaster& m = *main->soundMaster;
    SoundDG::playSE("SE_UI1");
    EXPECT_FALSE(m.sm->se("SE_UI1")->isPlay()) << "not registered yet";

    SoundDG::regist(); // the application object's sound object
    SoundDG::playSE("SE_UI1");
    EXPECT_TRUE(m.sm->se("SE_UI1")->isPlay());
    SoundDG::stopSE("SE_UI1");
    EXPECT_FALSE(m.sm->se("SE_UI1")->isPlay());
    SoundDG::playFadeBGM("BGM5");
    EXPECT_TRUE(m.sm->bgm("BGM5")->isFade());
    SoundDG::stopFadeBGM();
    // 30 frames are 1.25 s, longer than the default fade, and the current music is cleared only
    // once that has ended.
    frames(30);
    EXPECT_EQ(m.sm->currentBGM(), "");
    SoundDG::playBGM("BGM1");
    EXPECT_EQ(m.sm->currentBGM(), "BGM1");
    SoundDG::stopBGM();
    EXPECT_EQ(m.sm->currentBGM(), "");
    SoundDG::setLoopFade("BGM2");
    EXPECT_TRUE(m.sm->bgm("BGM2")->isLoop());

    SoundDG::addSE("SE_NEW", SoundMaster::assetClass("SE_UI1"), 0, 1);
    SoundDG::addBGM("BGM_NEW", SoundMaster::assetClass("BGM1"), 0, 1);
    // Neither call above names a volume, so 0.8 and 0.3 are what the sound object fills in.
    EXPECT_EQ(m.getSeDefaultVolPer("SE_NEW"), 0.8);
    EXPECT_EQ(m.getBgmDefaultVolPer("BGM_NEW"), 0.3);
}

} // namespace
