// tovemarsh-sound-levels: a report of every registered sound as the game's
// mixer plays it at its registered volume: peak, loudness, the peak with the
// title waltz and the typing loop underneath, the step at a loop's restart,
// and how long starting each piece of music holds up the game thread.
//
//   tovemarsh-sound-levels [assets/sound/sounds.json]
#include <chrono>
#include <cstdio>
#include <iostream>

#include "mix_check.hpp"

namespace {

namespace check = snd::check;
using snd::Stereo;
constexpr std::size_t kRate = rt::Mixer::kSampleRate;
constexpr double kFrameBudgetMs = 1000.0 / 24;

// Opening a piece, starting it and the first event delivery (which decodes
// its first stretch) all happen within one game frame.
double startMusicMs(const check::Asset& a) {
    rt::Mixer mixer;
    const auto t0 = std::chrono::steady_clock::now();
    auto sound = check::open(a);
    auto channel = mixer.play(sound, 0, {0.2, 0});
    mixer.deliverEvents();
    const auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count();
}

void report(const check::Table& table) {
    const auto& music = table.find("BGM5", "BGM");
    const auto& typing = table.find("SE_MES", "SE");
    std::printf("%-10s %-4s %5s %8s %9s %9s %10s %8s\n", "name", "tbl", "vol", "peak dB", "loud dB",
                "over dB", "clipped", "seam");
    for (const auto& r : table.registrations) {
        const check::Asset& a = table.assets.at(r.asset);
        auto sound = check::open(a);
        const std::size_t length = check::lengthFrames(*sound);
        const std::size_t frames = std::min(length, 20 * kRate);

        check::Mixdown solo;
        solo.play(sound, r.volume);
        const Stereo out = solo.run(frames);
        const double loud = a.loop ? snd::integratedDb(out) : snd::momentaryDb(out);

        // An effect over the title waltz and the typing; a piece of music
        // under the typing.
        check::Mixdown busy;
        if (r.table == "SE") busy.play(check::open(table.assets.at(music.asset)), music.volume, true);
        if (r.name != "SE_MES") busy.play(check::open(table.assets.at(typing.asset)), typing.volume, true);
        busy.play(check::open(a), r.volume, r.table == "BGM");
        const Stereo mixed = busy.run(std::min(frames, 3 * kRate));

        std::string seam = "-";
        if (r.loops > 1) {
            check::Mixdown loop;
            loop.play(check::open(a), r.volume, true, double(length - kRate) * 1000.0 / kRate);
            seam = std::to_string(check::stepAt(loop.run(2 * kRate), kRate)).substr(0, 5);
        }
        std::printf("%-10s %-4s %5.2f %8.1f %9.1f %9.1f %10zu %8s\n", r.name.c_str(), r.table.c_str(),
                    r.volume, snd::toDb(snd::peakOf(out)), loud, snd::toDb(snd::peakOf(mixed)),
                    check::countClipped(mixed), seam.c_str());
    }
    std::printf(
        "\nloud: integrated for loops, loudest 400 ms otherwise; over: peak of an effect over BGM5 and "
        "the typing, of music under the typing;\nseam: step at a restart from the completion handler against "
        "the sound's own "
        "typical step\n\n");
    for (const auto& [name, a] : table.assets) {
        if (!a.stream) continue;
        double worst = 0;
        for (int i = 0; i < 5; ++i)
            worst = std::max(worst, startMusicMs(a));
        std::printf("starting %-5s takes %5.2f ms of the game thread (a frame is %.1f ms)\n", name.c_str(),
                    worst, kFrameBudgetMs);
    }
}

} // namespace

int main(int argc, char** argv) {
    try {
        report(check::readTable(argc > 1 ? argv[1] : "assets/sound/sounds.json"));
    } catch (const std::exception& e) {
        std::cerr << "tovemarsh-sound-levels: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
