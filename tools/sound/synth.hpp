// The effect synthesiser: renders a recipe's layers into one stereo buffer.
//
// Keys every layer takes: at (start, s), dur (s; to the end by default),
// amp (curve), tau (exponential decay time, s; 0 for none), pan (curve, -1 left
// .. 1 right), gain (the layer's peak level in the mix).
//
//   noise  color=white|pink|brown filter=none|lp|bp|hp freq=curve q=n poles=2|4
//          width=0..1 (independent noise per side) amrate= amdepth= (a steady
//          tremolo) wander= wdepth= fwander= (slow random swells of level, and
//          of the filter frequency in octaves)
//   tone   freq=curve partials=ratio:amp:decay,... (decay multiplies the decay
//          rate of that partial) vibrate= vibdepth= (semitones) spread= (cents
//          of detuning between the sides)
//   hits   rate=curve | times=t,t,... jitter=0..1 kind=ping|burst freq=range
//          decay=range level=range pan=range partials= (ping) q= (burst)
//          attack= glide= (pitch ratio reached by the end of a ping)
//   voice  freq=curve f1= f2= f3= (formant curves) bw= breath=0..1 bright= (Hz)
//          vibrate= vibdepth=
//
// In a loop, noise, tone and voice layers are rendered past the period and
// folded back over the loop fade; hit layers wrap around exactly.
#pragma once

#include "recipe.hpp"
#include "wav.hpp"

namespace snd {

// Renders the recipe: `length` seconds (one period for a loop) followed by
// `tail` seconds of silence. Throws std::runtime_error on an unknown layer
// kind or a misspelt key.
Stereo render(const Recipe& recipe);

} // namespace snd
