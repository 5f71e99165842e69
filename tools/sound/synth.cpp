/*
 * Turns a recipe into samples. Each layer is rendered alone into its own buffer, scaled to its
 * gain by peak and added to one mix. render drives this: spanOf works out the place and envelope,
 * then the renderer for the layer's kind adds its signal, using filters, noise and wobbles that
 * keep state and so must be stepped in sample order. Loops are folded or wrapped onto their
 * period, while single sounds get a softened end. The seeds come from the recipe, which makes a
 * render repeatable.
 */
#include "synth.hpp"

#include "levels.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

namespace snd {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * std::numbers::pi;
// 19845 Hz, kept short of half the sample rate, where the filter's tangent would blow up. Partials
// at or above it are left out because they would soon alias.
constexpr double kMaxFilterHz = 0.45 * kRate;
constexpr double kDryPeak = 0.25;
constexpr double kEndFadeSeconds = 0.03;

// Zero-delay state-variable filter; stays stable while its frequency moves.
class Svf {
public:
    enum class Mode { Low, Band, High };

    // Coefficients are worked out afresh on each call, so hz and q may change between samples.
    // ic1_ and ic2_ carry the signal's history, so one instance serves one signal: each side and
    // each stage needs its own.
    double step(double x, double hz, double q, Mode mode) {
        const double g = std::tan(kPi * std::clamp(hz, 10.0, kMaxFilterHz) / kRate);
        const double k = 1.0 / std::max(q, 0.05);
        const double a1 = 1.0 / (1.0 + g * (g + k));
        const double a2 = g * a1;
        const double a3 = g * a2;
        const double v3 = x - ic2_;
        const double v1 = a1 * ic1_ + a2 * v3;
        const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (mode) {
        case Mode::Low:
            return v2;
        case Mode::Band:
            return k * v1; // unity gain at the centre
        case Mode::High:
            return x - k * v1 - v2;
        }
        return v2;
    }

private:
    double ic1_ = 0;
    double ic2_ = 0;
};

// Noise of three colours, roughly unit level.
class NoiseSource {
public:
    NoiseSource(std::string color, unsigned seed)
        : color_(std::move(color))
        , rng_(seed) {
        if (color_ != "white" && color_ != "pink" && color_ != "brown")
            throw std::runtime_error("unknown noise colour '" + color_ + "'");
        for (double& r : rows_)
            r = white();
    }

    double next() {
        if (color_ == "white") return white();
        if (color_ == "brown") {
            // A leaky sum. The factor 0.996 forgets over about 250 samples, which keeps the low
            // rumble from drifting away.
            brown_ = 0.996 * brown_ + 0.06 * white();
            return brown_;
        }
        // Pink by summing rows that are refreshed at halving rates.
        ++counter_;
        // Counts 1, 2, 3, 4 refresh rows 0, 1, 0, 2, so each row below the last changes half as
        // often as the one before. The last row takes the multiples of 1024, and a counter that
        // has wrapped to zero.
        const int row = std::min(int(rows_.size()) - 1, std::countr_zero(counter_));
        rows_[std::size_t(row)] = white();
        double sum = white();
        for (double r : rows_)
            sum += r;
        // Twelve values in -1..1 sum to an rms of about 2, so 3.5 gives 0.57, close to white
        // noise. Single peaks can still pass 1.
        return sum / 3.5;
    }

private:
    double white() { return dist_(rng_); }

    std::string color_;
    std::mt19937 rng_;
    std::uniform_real_distribution<double> dist_{-1.0, 1.0};
    double brown_ = 0;
    unsigned counter_ = 0;
    std::array<double, 11> rows_{};
};

// A slow, smooth random wobble between -1 and 1.
class Wander {
public:
    Wander(double rateHz, unsigned seed)
        : rate_(rateHz)
        , rng_(seed) {
        a_ = dist_(rng_);
        b_ = dist_(rng_);
    }
    // Glides from a_ to b_ along half a cosine, then starts again from b_, so the value never
    // jumps. At 0.5 Hz a new target comes every 2 seconds; a rate of 0 gives 0, meaning no change.
    double next() {
        if (rate_ <= 0) return 0;
        phase_ += rate_ / kRate;
        if (phase_ >= 1) {
            phase_ -= 1;
            a_ = b_;
            b_ = dist_(rng_);
        }
        const double s = 0.5 - 0.5 * std::cos(kPi * phase_);
        return a_ + (b_ - a_) * s;
    }

private:
    double rate_;
    std::mt19937 rng_;
    std::uniform_real_distribution<double> dist_{-1.0, 1.0};
    double phase_ = 0, a_ = 0, b_ = 0;
};

std::pair<double, double> panGains(double pan) {
    const double p = (std::clamp(pan, -1.0, 1.0) + 1) * kPi / 4;
    return {std::cos(p) * std::numbers::sqrt2, std::sin(p) * std::numbers::sqrt2};
}

// Where a layer sits in time and how loud it is at each moment.
struct Span {
    std::size_t start;
    std::size_t frames;
    Curve amp;
    double tau;
    Curve pan;

    // t counts seconds from the layer's own start, not from the start of the sound.
    double level(double t) const { return amp(t) * (tau > 0 ? std::exp(-t / tau) : 1.0); }
};

// Hit layers give each hit its own place (a range under "pan") instead of a curve.
Span spanOf(const Layer& l, double available) {
    const double at = l.number("at", 0);
    const double dur = l.number("dur", std::max(0.0, available - at));
    return {std::size_t(std::max(0.0, at) * kRate), std::size_t(std::max(0.0, dur) * kRate),
            l.curve("amp", 1), l.number("tau", 0), l.kind() == "hits" ? Curve(0.0) : l.curve("pan", 0)};
}

void renderNoise(const Layer& l, const Span& span, unsigned seed, Stereo& out) {
    const std::string color = l.text("color", "white");
    const std::string filter = l.text("filter", "none");
    const Curve freq = l.curve("freq", 1000);
    const double q = l.number("q", 0.707);
    const int poles = int(l.number("poles", 2));
    const double width = std::clamp(l.number("width", 0), 0.0, 1.0);
    const double amRate = l.number("amrate", 0), amDepth = l.number("amdepth", 0);
    const double wanderRate = l.number("wander", 0), wanderDepth = l.number("wdepth", 0);
    const double fWander = l.number("fwander", 0);
    if (filter != "none" && filter != "lp" && filter != "bp" && filter != "hp")
        throw std::runtime_error("unknown filter '" + filter + "'");
    const auto mode = filter == "lp" ? Svf::Mode::Low : filter == "hp" ? Svf::Mode::High : Svf::Mode::Band;

    NoiseSource shared(color, seed), left(color, seed + 1), right(color, seed + 2);
    // The filter pitch wanders more slowly and from another seed, so it does not follow the level.
    // With wander at 0 both stand still, whatever their depths.
    Wander level(wanderRate, seed + 3), pitch(wanderRate * 0.7, seed + 4);
    std::array<Svf, 4> filters; // two stages per side
    for (std::size_t i = 0; i < span.frames && span.start + i < out.frames(); ++i) {
        const double t = double(i) / kRate;
        const double s = shared.next();
        double side[2] = {left.next(), right.next()};
        double hz = freq(t) * std::exp2(fWander * pitch.next());
        double gain = span.level(t) * (1 - amDepth * (0.5 - 0.5 * std::cos(kTwoPi * amRate * t)));
        // The floor turns a deep swell into silence; a negative gain would flip the signal
        // instead.
        gain *= std::max(0.0, 1 + wanderDepth * level.next());
        const auto [gl, gr] = panGains(span.pan(t));
        for (int c = 0; c < 2; ++c) {
            double x = (1 - width) * s + width * side[c];
            if (filter != "none") {
                x = filters[std::size_t(c * 2)].step(x, hz, q, mode);
                if (poles >= 4) x = filters[std::size_t(c * 2 + 1)].step(x, hz, q, mode);
            }
            (c == 0 ? out.left : out.right)[span.start + i] += float(x * gain * (c == 0 ? gl : gr));
        }
    }
}

void renderTone(const Layer& l, const Span& span, unsigned seed, Stereo& out) {
    const Curve freq = l.curve("freq", 440);
    const auto partials = l.rows("partials", "1:1:1");
    const double vibRate = l.number("vibrate", 0), vibDepth = l.number("vibdepth", 0);
    const double spread = l.number("spread", 0);
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> phase0(0, kTwoPi);
    for (int c = 0; c < 2; ++c) {
        // Half the spread goes to each side, hence 2400: 10 cents puts the left 5 down and the
        // right 5 up.
        const double detune = std::exp2((c == 0 ? -spread : spread) / 2400.0);
        std::vector<double> phases(partials.size());
        for (double& p : phases)
            p = phase0(rng);
        auto& side = c == 0 ? out.left : out.right;
        for (std::size_t i = 0; i < span.frames && span.start + i < out.frames(); ++i) {
            const double t = double(i) / kRate;
            const double f0 = freq(t) * detune * std::exp2(vibDepth / 12 * std::sin(kTwoPi * vibRate * t));
            double sum = 0;
            for (std::size_t k = 0; k < partials.size(); ++k) {
                const auto& p = partials[k];
                const double ratio = p[0], a = p.size() > 1 ? p[1] : 1, d = p.size() > 2 ? p[2] : 1;
                const double hz = f0 * ratio;
                // Phase is summed step by step, since computing it from t would make it jump when
                // the frequency moves. It advances even for a partial skipped below.
                phases[k] += kTwoPi * hz / kRate;
                if (hz >= kMaxFilterHz) continue;
                // span.level already holds exp(-t / tau), so only the remainder is added here.
                // With tau 0.6 and d 3, the partial's decay time is 0.2 s.
                const double decay = span.tau > 0 ? std::exp(-t * (d - 1) / span.tau) : 1.0;
                sum += a * decay * std::sin(phases[k]);
            }
            const auto [gl, gr] = panGains(span.pan(t));
            side[span.start + i] += float(sum * span.level(t) * (c == 0 ? gl : gr));
        }
    }
}

// Lists the onsets first, then adds the hits one by one. All draws share one generator, so adding
// or reordering a pick changes the hits after it. A wrap of 0 cuts hits at the buffer's end.
void renderHits(const Layer& l, const Span& span, unsigned seed, std::size_t wrap, Stereo& out) {
    const std::string kind = l.text("kind", "ping");
    if (kind != "ping" && kind != "burst") throw std::runtime_error("unknown hit kind '" + kind + "'");
    const Curve rate = l.curve("rate", 10);
    const auto times = l.rows("times", "");
    const double jitter = l.number("jitter", 0);
    const Range freq = l.range("freq", 1000, 1000), decay = l.range("decay", 0.02, 0.02);
    const Range level = l.range("level", 1, 1), pan = l.range("pan", 0, 0);
    const auto partials = l.rows("partials", "1:1:1");
    const double q = l.number("q", 2), attack = std::max(0.0002, l.number("attack", 0.0015));
    const double glide = l.number("glide", 1);

    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> u(0, 1);
    auto pick = [&](Range r) { return r.lo + (r.hi - r.lo) * u(rng); };
    const double length = double(span.frames) / kRate;

    std::vector<double> onsets;
    if (!times.empty() && !times.front().empty()) {
        for (const auto& row : times)
            onsets.push_back(row.at(0));
    } else {
        for (double t = 0; t < length;) {
            // The floor limits a step to 100 seconds, so the loop still ends where the rate curve
            // reaches zero.
            const double r = std::max(0.01, rate(t));
            // Jitter shifts the onset but not t, so shifts do not pile up. At rate 10 and jitter
            // 1, a hit lands up to 0.05 s either side of its grid point.
            onsets.push_back(t + jitter * (u(rng) - 0.5) / r);
            t += 1.0 / r;
        }
    }

    NoiseSource noise("white", seed + 7);
    for (double onset : onsets) {
        if (onset < 0) onset = 0;
        const double base = pick(freq), dec = std::max(0.001, pick(decay));
        // amp and tau are read once, at the onset: they shape the run of hits, not a single hit.
        const double a = pick(level) * span.level(onset);
        const auto [gl, gr] = panGains(pick(pan));
        // Seven decay times bring the envelope down to about 0.0009, roughly 61 dB, where stopping
        // is not heard as a cut.
        const std::size_t len = std::size_t((attack + dec * 7) * kRate);
        const std::size_t first = span.start + std::size_t(onset * kRate);
        Svf filter;
        std::vector<double> phases(partials.size(), 0.0);
        for (std::size_t i = 0; i < len; ++i) {
            std::size_t n = first + i;
            // With at 0 and a period of 44100 frames, frame 44110 lands on frame 10 and adds to
            // what is there. The remainder also handles a hit longer than the period.
            if (wrap > 0) n = span.start + (n - span.start) % wrap;
            if (n >= out.frames()) break;
            const double t = double(i) / kRate;
            const double env = std::min(1.0, t / attack) * std::exp(-std::max(0.0, t - attack) / dec);
            double x = 0;
            if (kind == "ping") {
                const double bend = std::pow(glide, std::min(1.0, t / (dec * 7)));
                for (std::size_t k = 0; k < partials.size(); ++k) {
                    const auto& p = partials[k];
                    const double pa = p.size() > 1 ? p[1] : 1, pd = p.size() > 2 ? p[2] : 1;
                    const double hz = base * p[0] * bend;
                    phases[k] += kTwoPi * hz / kRate;
                    if (hz < kMaxFilterHz) x += pa * std::exp(-t * (pd - 1) / dec) * std::sin(phases[k]);
                }
            } else {
                // The noise runs on from hit to hit while the filter starts empty, so bursts
                // differ and do not ring into each other.
                x = filter.step(noise.next(), base, q, Svf::Mode::Band);
            }
            out.left[n] += float(x * env * a * gl);
            out.right[n] += float(x * env * a * gr);
        }
    }
}

void renderVoice(const Layer& l, const Span& span, unsigned seed, Stereo& out) {
    const Curve freq = l.curve("freq", 600);
    const std::array<Curve, 3> formants = {l.curve("f1", 800), l.curve("f2", 1600), l.curve("f3", 3000)};
    const double bw = l.number("bw", 120), breath = l.number("breath", 0.1),
                 bright = l.number("bright", 6000);
    const double vibRate = l.number("vibrate", 0), vibDepth = l.number("vibdepth", 0);
    NoiseSource noise("white", seed);
    std::array<Svf, 3> filters;
    double phase = 0;
    for (std::size_t i = 0; i < span.frames && span.start + i < out.frames(); ++i) {
        const double t = double(i) / kRate;
        const double f0 = freq(t) * std::exp2(vibDepth / 12 * std::sin(kTwoPi * vibRate * t));
        // Only whole turns are taken off, and h is an integer, so sin(phase * h) does not jump
        // when the phase is cut back.
        phase = std::fmod(phase + kTwoPi * f0 / kRate, kTwoPi * 1024);
        // 600 Hz with a bright of 6000 gives 10 harmonics. Weighted by 1 / h, they form a sawtooth
        // without its aliasing top.
        const int harmonics = std::max(1, int(std::min(bright, kMaxFilterHz) / f0));
        double src = 0;
        for (int h = 1; h <= harmonics; ++h)
            src += std::sin(phase * h) / h;
        src = (1 - breath) * src + breath * noise.next();
        double x = 0;
        for (std::size_t k = 0; k < filters.size(); ++k) {
            const double hz = formants[k](t);
            // A q of hz / bw keeps the formant equally wide in Hz as it moves: 800 Hz at bw 120
            // gives 6.7.
            x += filters[k].step(src, hz, hz / bw, Svf::Mode::Band) / double(k + 1);
        }
        const auto [gl, gr] = panGains(span.pan(t));
        const double g = span.level(t);
        out.left[span.start + i] += float(x * g * gl);
        out.right[span.start + i] += float(x * g * gr);
    }
}

// Equal-power fold of the part past the period over the start, so that the
// last sample of the period runs on into the first.
void foldLoop(Stereo& s, std::size_t period, std::size_t fade) {
    // At i = 0 the result is purely frame `period`, the natural successor of frame period - 1.
    // Halfway through the fade both parts weigh 0.71.
    for (std::size_t i = 0; i < fade && period + i < s.frames(); ++i) {
        const double x = double(i) / double(fade);
        const double in = std::sin(kPi / 2 * x), out = std::cos(kPi / 2 * x);
        s.left[i] = float(s.left[i] * in + s.left[period + i] * out);
        s.right[i] = float(s.right[i] * in + s.right[period + i] * out);
    }
    s.resize(period);
}

// A layer that is still sounding where its span ends is faded out over
// kEndFadeSeconds instead of being cut off with a click.
void softenEnd(Stereo& s, const Span& span) {
    const std::size_t end = std::min(s.frames(), span.start + span.frames);
    // Short layers fade over their last quarter only, so 400 frames fade over 100 and keep their
    // body.
    const std::size_t n = std::min(std::size_t(kEndFadeSeconds * kRate), span.frames / 4);
    for (std::size_t i = 0; i < n && i < end; ++i) {
        const auto g = float(0.5 - 0.5 * std::cos(kPi * double(i) / double(n)));
        s.left[end - 1 - i] *= g;
        s.right[end - 1 - i] *= g;
    }
}

} // namespace

Stereo render(const Recipe& recipe) {
    const auto period = std::size_t(recipe.length * kRate);
    const std::size_t fade = recipe.loopFade ? std::size_t(*recipe.loopFade * kRate) : 0;
    const double available = recipe.length + (recipe.loopFade ? *recipe.loopFade : 0);
    // A single sound keeps what rings on past its length, into the tail.
    const std::size_t total = recipe.loopFade ? period : period + std::size_t(recipe.tail * kRate);

    Stereo mix;
    mix.resize(total);
    unsigned layerSeed = recipe.seed * 1000;
    for (const Layer& layer : recipe.layers) {
        // The renderers add at most 7 to their seed, so steps of 17 keep the layers' generators
        // apart. Inserting a layer reseeds those after it.
        layerSeed += 17;
        const bool wraps = recipe.loopFade && layer.kind() == "hits";
        Stereo part;
        // A 2 s loop with a 0.5 s fade gets 110250 frames, folded to 88200 below. Its hits get
        // 88200 at once.
        part.resize(wraps ? period : recipe.loopFade ? std::size_t(available * kRate) : total);
        const Span span = spanOf(layer, wraps || !recipe.loopFade ? recipe.length : available);
        const double gain = layer.number("gain", 1);
        if (layer.kind() == "noise")
            renderNoise(layer, span, layerSeed, part);
        else if (layer.kind() == "tone")
            renderTone(layer, span, layerSeed, part);
        else if (layer.kind() == "hits")
            renderHits(layer, span, layerSeed, wraps ? period - span.start : 0, part);
        else if (layer.kind() == "voice")
            renderVoice(layer, span, layerSeed, part);
        else
            throw std::runtime_error("line " + std::to_string(layer.line()) + ": unknown layer '" +
                                     layer.kind() + "'");
        // This has to follow the renderer: by then the keys this kind of layer understands have
        // been asked for, and a leftover is a misspelling.
        if (const auto unused = layer.unusedKeys(); !unused.empty())
            throw std::runtime_error("line " + std::to_string(layer.line()) + ": unknown key '" +
                                     unused.front() + "'");
        if (recipe.loopFade && !wraps) foldLoop(part, period, fade);
        if (!recipe.loopFade && layer.kind() != "hits") softenEnd(part, span);
        const double peak = peakOf(part);
        // Measured after the fold or fade, which can change the peak, so gain is the level the
        // layer really reaches. A silent layer gets 0 instead of a division by zero.
        const double scale = peak > 0 ? gain / peak : 0;
        for (std::size_t i = 0; i < total && i < part.frames(); ++i) {
            mix.left[i] += float(part.left[i] * scale);
            mix.right[i] += float(part.right[i] * scale);
        }
    }
    // Leave the post chain headroom; the finisher sets the final level.
    if (const double peak = peakOf(mix); peak > 0) {
        // The peak ends at 0.25, about 12 dB below full scale, so only the ratios between layer
        // gains matter.
        for (std::size_t i = 0; i < mix.frames(); ++i) {
            mix.left[i] = float(mix.left[i] * kDryPeak / peak);
            mix.right[i] = float(mix.right[i] * kDryPeak / peak);
        }
    }
    // A loop's reverb runs on into silence, to be folded back by the finisher.
    if (recipe.loopFade) mix.resize(period + std::size_t(recipe.tail * kRate));
    return mix;
}

} // namespace snd
