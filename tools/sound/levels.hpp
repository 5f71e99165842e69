// Level measurements shared by the asset finisher and the mixer check:
// peak, loudness (weighted RMS in dB relative to full scale) and the size of
// the step where a loop joins itself.
#pragma once

#include <cstddef>

#include "wav.hpp"

namespace snd {

double peakOf(const Stereo& s);

// Loudness of the whole sound: RMS of both sides after a 100 Hz high-pass,
// which leaves out rumble the ear barely weighs. In dBFS.
double integratedDb(const Stereo& s);

// Loudness of the loudest 400 ms: what a listener hears of a short effect.
double momentaryDb(const Stereo& s);

// The step from the last frame into the first, as a multiple of the
// sound's own typical step between neighbouring frames (the 99th percentile).
// About 1 or less means the join is as smooth as the sound itself.
double seamStep(const Stereo& s);

double toDb(double linear);
double fromDb(double db);

} // namespace snd
