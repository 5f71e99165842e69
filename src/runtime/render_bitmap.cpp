// Bitmaps on the canvas. A bitmap shown on the axes is drawn from a copy
// resampled once for the size it is shown at (area-averaged when shrinking,
// interpolated when enlarging) and blitted 1:1 along per-row runs of clear,
// opaque and translucent pixels; rotated or skewed bitmaps, and bitmaps
// whose size is changing from frame to frame, are sampled directly.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <unordered_map>

#include "render_raster.hpp"

namespace rt {

using namespace raster;

namespace bitmapcache {
namespace {

constexpr std::size_t kDefaultBudget = 40u << 20;
// A copy unused for this many drawn frames is dropped.
constexpr std::uint64_t kIdleFrames = 120;
// Clear or opaque stretches shorter than this are blended with their
// neighbours: a run's bookkeeping costs more than it saves.
constexpr int kMinRun = 8;

enum class RunKind : std::uint8_t { Clear, Opaque, Mixed };
// Covers the half-open columns [x0, x1) of one row, counted in the copy's unmirrored pixels.
struct Run {
    int x0, x1;
    RunKind kind;
};

// One cached size of a bitmap. source is borrowed and lookup compares it with the current pixels
// before an entry is used. After classify only lastUsed changes, so bytes() gives the same figure
// when an entry is added and when it is removed.
struct Entry {
    const std::uint32_t* source = nullptr; // the pixels it was made from
    int sourceWidth = 0, sourceHeight = 0;
    std::uint64_t fingerprint = 0;
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels; // empty: the source itself, shown 1:1
    std::vector<Run> runs;
    // Row y owns runs[rowRuns[y]] up to but excluding runs[rowRuns[y + 1]], hence height + 1
    // elements.
    std::vector<std::uint32_t> rowRuns; // first run of each row, and one past the last
    std::uint64_t lastUsed = 0;

    std::size_t bytes() const {
        return pixels.size() * 4 + runs.size() * sizeof(Run) + rowRuns.size() * 4 + sizeof(Entry);
    }
};

// The copies of one bitmap, and the last size asked for that had none: a
// bitmap whose size changes from frame to frame is being scaled in motion,
// and is sampled directly until its size holds for a frame.
struct Owner {
    // Held by pointer so that an Entry keeps its address when the vector grows; lookup hands out
    // raw pointers to them.
    std::vector<std::unique_ptr<Entry>> entries;
    // Set by the first resampled copy. That one is made at once, and later sizes must first hold
    // for a frame.
    bool built = false;
    int askedWidth = 0, askedHeight = 0;
    std::uint64_t askedFrame = 0;
};

// bytes is a running sum of Entry::bytes() over all owners, so code that adds or erases entries
// must adjust it too.
struct Cache {
    std::unordered_map<const BitmapData*, Owner> owners;
    std::uint64_t frame = 1;
    std::size_t bytes = 0;
    std::size_t budget = kDefaultBudget;
    BitmapCacheStats stats;
};

Cache& cache() {
    static Cache c;
    return c;
}

// What tells a bitmap's pixels apart from what they were: its version, and
// a few samples in case the bitmap's place is taken by another one.
std::uint64_t fingerprintOf(const BitmapData& bitmap, const BitmapData::Pixels& px) {
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    mix(bitmap.version());
    mix(static_cast<std::uint64_t>(px.width));
    mix(static_cast<std::uint64_t>(px.height));
    constexpr std::size_t kSamples = 16;
    const std::size_t n = px.rgba.size();
    // The samples are spread evenly from the first pixel to the last: with 100 pixels the indices
    // run 0, 6, 13 and so on to 99. The n > 0 test keeps n - 1 from wrapping on an empty bitmap.
    for (std::size_t i = 0; i < kSamples && n > 0; ++i)
        mix(px.rgba[(n - 1) * i / (kSamples - 1)]);
    return h;
}

// Separable resampling weights: for each output pixel, its first input
// pixel and the weights of consecutive inputs, summing to 1 << kWeightBits.
constexpr int kWeightBits = 14;
// Output pixel j reads count[j] inputs starting at first[j]; its weights begin at offset[j] in the
// shared weight array.
struct Taps {
    std::vector<int> first, count, offset;
    std::vector<std::int32_t> weight;
};

Taps makeTaps(int src, int dst) {
    Taps t;
    const double s = double(src) / dst;
    std::vector<double> w;
    for (int j = 0; j < dst; ++j) {
        w.clear();
        int first = 0;
        if (dst < src) { // area average over the input span of this pixel
            // The weight of an input is the length of its overlap with [a, b). Shrinking 4 to 3,
            // output 1 spans 1.33 to 2.67 and takes 0.67 each of inputs 1 and 2, which is 8192
            // each once scaled. The min with src stops rounding in b from reaching past the last
            // input.
            const double a = j * s, b = (j + 1) * s;
            first = static_cast<int>(std::floor(a));
            const int last = std::min(src, static_cast<int>(std::ceil(b)));
            for (int i = first; i < last; ++i)
                w.push_back(std::min(b, i + 1.0) - std::max(a, double(i)));
        } else { // linear between the two nearest inputs, edges held
            // Pixel centres are matched, then clamped to the outer inputs. Enlarging 2 to 4 gives
            // positions 0, 0.25, 0.75 and 1. first stops at src - 2 so that its right neighbour
            // exists, and the last output then has weights 0 and 1.
            const double c = std::clamp((j + 0.5) * s - 0.5, 0.0, src - 1.0);
            first = std::min(static_cast<int>(c), std::max(0, src - 2));
            const double f = c - first;
            w.push_back(1 - f);
            if (src > 1) w.push_back(f);
        }
        double total = 0;
        for (double v : w)
            total += v;
        t.first.push_back(first);
        t.count.push_back(static_cast<int>(w.size()));
        t.offset.push_back(static_cast<int>(t.weight.size()));
        std::int32_t sum = 0;
        std::size_t biggest = 0;
        for (std::size_t k = 0; k < w.size(); ++k) {
            const auto q = static_cast<std::int32_t>(std::lround(w[k] / total * (1 << kWeightBits)));
            t.weight.push_back(q);
            sum += q;
            if (w[k] > w[biggest]) biggest = k;
        }
        // Rounding leaves the integer weights slightly off, so the largest absorbs the difference.
        // Averaging 1000 pixels into one gives each 16, or 16000 in total, and the first is raised
        // by 384. Without this an opaque area would come out with alpha 249 and lose its opaque
        // runs.
        t.weight[static_cast<std::size_t>(t.offset.back()) + biggest] += (1 << kWeightBits) - sum;
    }
    return t;
}

const std::int32_t* weightsOf(const Taps& t, int j) {
    return t.weight.data() + t.offset[static_cast<std::size_t>(j)];
}

std::uint32_t packRounded(const std::int32_t* acc) {
    std::uint32_t out = 0;
    for (int c = 0; c < 4; ++c) {
        // Adding half a unit before the shift rounds to nearest: a sum worth 100.5 becomes 101.
        const std::int32_t v = std::clamp((acc[c] + (1 << (kWeightBits - 1))) >> kWeightBits, 0, 255);
        out |= static_cast<std::uint32_t>(v) << (8 * c);
    }
    return out;
}

// Two passes, across and then down, cost far less than weighting a full block of inputs per output
// pixel. The channels can be averaged independently because the pixels are premultiplied, so clear
// pixels add no colour. A channel's sum peaks near 255 * 16384, well within 32 bits.
std::vector<std::uint32_t> resample(const BitmapData::Pixels& px, int w, int h) {
    const int sw = px.width, sh = px.height;
    const Taps tx = makeTaps(sw, w), ty = makeTaps(sh, h);
    // Across: every input row to the output width.
    std::vector<std::uint32_t> across(static_cast<std::size_t>(w) * static_cast<std::size_t>(sh));
    for (int y = 0; y < sh; ++y) {
        const std::uint32_t* in = px.rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(sw);
        std::uint32_t* out = across.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
        for (int j = 0; j < w; ++j) {
            std::int32_t acc[4] = {0, 0, 0, 0};
            const std::int32_t* wt = weightsOf(tx, j);
            const std::uint32_t* p = in + tx.first[static_cast<std::size_t>(j)];
            for (int k = 0; k < tx.count[static_cast<std::size_t>(j)]; ++k) {
                for (int c = 0; c < 4; ++c)
                    acc[c] += static_cast<std::int32_t>((p[k] >> (8 * c)) & 0xFF) * wt[k];
            }
            out[j] = packRounded(acc);
        }
    }
    // Down: output rows from the rows across.
    std::vector<std::uint32_t> out(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    // Accumulating a whole output row at a time lets the source rows be read in memory order
    // instead of column by column.
    std::vector<std::int32_t> acc(static_cast<std::size_t>(w) * 4);
    for (int i = 0; i < h; ++i) {
        std::fill(acc.begin(), acc.end(), 0);
        const std::int32_t* wt = weightsOf(ty, i);
        for (int k = 0; k < ty.count[static_cast<std::size_t>(i)]; ++k) {
            const std::uint32_t* row =
                across.data() + static_cast<std::size_t>(ty.first[static_cast<std::size_t>(i)] + k) * w;
            const std::int32_t q = wt[k];
            for (int j = 0; j < w; ++j) {
                const std::uint32_t p = row[j];
                std::int32_t* a = acc.data() + 4 * j;
                a[0] += static_cast<std::int32_t>(p & 0xFF) * q;
                a[1] += static_cast<std::int32_t>((p >> 8) & 0xFF) * q;
                a[2] += static_cast<std::int32_t>((p >> 16) & 0xFF) * q;
                a[3] += static_cast<std::int32_t>(p >> 24) * q;
            }
        }
        std::uint32_t* o = out.data() + static_cast<std::size_t>(i) * static_cast<std::size_t>(w);
        for (int j = 0; j < w; ++j)
            o[j] = packRounded(acc.data() + 4 * j);
    }
    return out;
}

RunKind kindOf(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    return a == 0 ? RunKind::Clear : a == 255 ? RunKind::Opaque : RunKind::Mixed;
}

// Splits each row into runs by alpha, then demotes short clear or opaque runs to Mixed and joins
// equal neighbours. A row of 3 clear, 2 translucent and 25 opaque pixels ends as Mixed [0, 5) and
// Opaque [5, 30). Demoting costs only speed, as Mixed promises nothing about the alpha.
void classify(Entry& e, const std::uint32_t* px) {
    e.rowRuns.assign(static_cast<std::size_t>(e.height) + 1, 0);
    std::vector<Run> raw;
    for (int y = 0; y < e.height; ++y) {
        e.rowRuns[static_cast<std::size_t>(y)] = static_cast<std::uint32_t>(e.runs.size());
        const std::uint32_t* row = px + static_cast<std::size_t>(y) * static_cast<std::size_t>(e.width);
        raw.clear();
        for (int x = 0; x < e.width;) {
            const RunKind k = kindOf(row[x]);
            int end = x + 1;
            while (end < e.width && kindOf(row[end]) == k)
                ++end;
            raw.push_back({x, end, k});
            x = end;
        }
        for (Run r : raw) {
            if (r.kind != RunKind::Mixed && r.x1 - r.x0 < kMinRun) r.kind = RunKind::Mixed;
            // The size check confines joining to runs of this row; without it the first run could
            // be merged into the last run of the row above.
            if (!e.runs.empty() && e.runs.size() > e.rowRuns[static_cast<std::size_t>(y)] &&
                e.runs.back().kind == r.kind) {
                e.runs.back().x1 = r.x1;
            } else {
                e.runs.push_back(r);
            }
        }
    }
    e.rowRuns[static_cast<std::size_t>(e.height)] = static_cast<std::uint32_t>(e.runs.size());
}

// Drops the copies last used before frame olderThan, except keep, which lookup is about to return.
void evict(Cache& c, std::uint64_t olderThan, const Entry* keep) {
    for (auto it = c.owners.begin(); it != c.owners.end();) {
        auto& list = it->second.entries;
        for (auto e = list.begin(); e != list.end();) {
            if ((*e)->lastUsed < olderThan && e->get() != keep) {
                c.bytes -= (*e)->bytes();
                e = list.erase(e);
            } else {
                ++e;
            }
        }
        // An owner without copies stays while its last request is recent. Erasing it would forget
        // built and the asked size, and a bitmap being scaled in motion would then be resampled
        // again at once.
        if (list.empty() && it->second.askedFrame < olderThan) {
            it = c.owners.erase(it);
        } else {
            ++it;
        }
    }
}

// Keeps the cache within its budget, oldest copies first.
void trim(Cache& c, const Entry* keep) {
    // The comparison guards the unsigned subtraction during the first frames. At frame 130, copies
    // last used before frame 10 go.
    evict(c, c.frame > kIdleFrames ? c.frame - kIdleFrames : 0, keep);
    while (c.bytes > c.budget) {
        // One past the current frame means that no copy but keep was found. The loop then stops,
        // even if keep alone exceeds the budget.
        std::uint64_t oldest = c.frame + 1;
        for (auto& [owner, o] : c.owners) {
            for (auto& e : o.entries) {
                if (e.get() != keep) oldest = std::min(oldest, e->lastUsed);
            }
        }
        if (oldest > c.frame) break;
        // This removes all copies last used in that oldest frame, not just one, so each round
        // frees something and the loop ends.
        evict(c, oldest + 1, keep);
    }
}

} // namespace

// The copy of a bitmap at a size, made if it may be; null when it is not to
// be made now (the bitmap's size is changing).
const Entry* lookup(const BitmapData& bitmap, const BitmapData::Pixels& px, int w, int h) {
    Cache& c = cache();
    // The owner is keyed by the bitmap's address and created on first sight. Since an address can
    // be reused, the entries are still checked against the current pixels below.
    Owner& o = c.owners[&bitmap];
    const std::uint64_t fp = fingerprintOf(bitmap, px);
    for (auto it = o.entries.begin(); it != o.entries.end();) {
        const Entry& e = **it;
        // A copy of replaced or changed pixels is dropped here on the way to a match. For a 1:1
        // entry this also matters because its runs describe source pixels that are read directly.
        if (e.source != px.rgba.data() || e.sourceWidth != px.width || e.sourceHeight != px.height ||
            e.fingerprint != fp) {
            c.bytes -= e.bytes();
            it = o.entries.erase(it);
            continue;
        }
        if (e.width == w && e.height == h) {
            (*it)->lastUsed = c.frame;
            return it->get();
        }
        ++it;
    }
    const bool exact = w == px.width && h == px.height;
    if (!exact && o.built) {
        // A size is built once it was also the last one asked for in an earlier frame. Width 50
        // asked in frame 10 returns null, however often it is drawn then, and is built in frame
        // 11; widths 50, 51, 52 in successive frames are never built.
        const bool held = o.askedWidth == w && o.askedHeight == h && o.askedFrame < c.frame;
        if (!held) {
            o.askedWidth = w;
            o.askedHeight = h;
            o.askedFrame = c.frame;
            return nullptr;
        }
    }
    auto e = std::make_unique<Entry>();
    e->source = px.rgba.data();
    e->sourceWidth = px.width;
    e->sourceHeight = px.height;
    e->fingerprint = fp;
    e->width = w;
    e->height = h;
    e->lastUsed = c.frame;
    if (!exact) {
        e->pixels = resample(px, w, h);
        o.built = true;
        o.askedWidth = o.askedHeight = 0;
        ++c.stats.builds;
    }
    // A 1:1 entry stores no pixels, just the runs found in the source.
    classify(*e, exact ? px.rgba.data() : e->pixels.data());
    // Counted after classify, because the runs are part of the entry's size.
    c.bytes += e->bytes();
    const Entry* made = e.get();
    o.entries.push_back(std::move(e));
    // The new entry is passed as the one to keep, so a copy larger than the whole budget still
    // survives for this draw.
    if (c.bytes > c.budget) trim(c, made);
    return made;
}

void forget(const BitmapData* bitmap) {
    Cache& c = cache();
    auto it = c.owners.find(bitmap);
    if (it == c.owners.end()) return;
    for (auto& e : it->second.entries)
        c.bytes -= e->bytes();
    c.owners.erase(it);
}

void tick() {
    Cache& c = cache();
    ++c.frame;
    constexpr std::uint64_t kSweepEvery = 16;
    // Idle copies are looked for every 16 frames to spare the walk over all owners, while an
    // exceeded budget is dealt with at once. Nothing is being drawn from the cache at this point,
    // so no entry needs keeping.
    if (c.frame % kSweepEvery == 0 || c.bytes > c.budget) trim(c, nullptr);
}

void countHit() {
    ++cache().stats.hits;
}
void countDirect() {
    ++cache().stats.direct;
}

} // namespace bitmapcache

BitmapCacheStats bitmapCacheStats() {
    bitmapcache::Cache& c = bitmapcache::cache();
    BitmapCacheStats s = c.stats;
    s.bytes = c.bytes;
    // Entries are counted afresh, and bytes comes from the cache's running total, as neither is
    // kept up to date inside stats.
    s.entries = 0;
    for (auto& [owner, o] : c.owners)
        s.entries += o.entries.size();
    return s;
}

void forgetCachedCopies(const BitmapData& bitmap) {
    bitmapcache::forget(&bitmap);
}

void clearBitmapCache() {
    bitmapcache::Cache& c = bitmapcache::cache();
    // Dropping the owners also forgets their built flags, so the next scaled draw of a bitmap
    // makes its copy at once. The frame counter and budget stay as they were.
    c.owners.clear();
    c.bytes = 0;
    c.stats = {};
}

void setBitmapCacheBudget(std::size_t bytes) {
    bitmapcache::Cache& c = bitmapcache::cache();
    c.budget = bytes;
    bitmapcache::trim(c, nullptr);
}

namespace {

using bitmapcache::Entry;
using bitmapcache::RunKind;

// Blits a cached copy 1:1 with its top-left corner at (x0, y0), mirrored
// as the matrix has it.
void blit(Painter& p, const Entry& e, const std::uint32_t* src, int x0, int y0, bool flipX, bool flipY,
          const ColorOp& op) {
    const IRect area = IRect{x0, y0, x0 + e.width, y0 + e.height}.intersected(p.bounds());
    if (area.empty()) return;
    // Separate scratch slots are needed because a mirrored run is read from one while its coloured
    // version is written to the other.
    std::uint32_t* mirrored = scratchPixels(0, e.width);
    std::uint32_t* coloured = scratchPixels(1, e.width);
    for (int y = area.y0; y < area.y1; ++y) {
        const int sy = flipY ? y0 + e.height - 1 - y : y - y0;
        const std::uint32_t* row = src + static_cast<std::size_t>(sy) * static_cast<std::size_t>(e.width);
        const std::uint32_t r0 = e.rowRuns[static_cast<std::size_t>(sy)];
        const std::uint32_t r1 = e.rowRuns[static_cast<std::size_t>(sy) + 1];
        for (std::uint32_t r = r0; r < r1; ++r) {
            const bitmapcache::Run& run = e.runs[r];
            // Clear runs can be skipped unless the colour transform gives transparent pixels
            // something to show.
            if (run.kind == RunKind::Clear && op.keepsTransparent()) continue;
            // Mirroring swaps a run's ends: in a copy 10 wide, columns [2, 5) appear at [5, 8).
            int d0 = flipX ? x0 + e.width - run.x1 : x0 + run.x0;
            int d1 = flipX ? x0 + e.width - run.x0 : x0 + run.x1;
            d0 = std::max(d0, area.x0);
            d1 = std::min(d1, area.x1);
            const int n = d1 - d0;
            if (n <= 0) continue;
            const std::uint32_t* sp = row + (d0 - x0);
            if (flipX) {
                // Starts at the source column shown at d0 and walks backwards. In the same example
                // that is column 4, then 3 and 2.
                const std::uint32_t* last = row + (x0 + e.width - 1 - d0);
                for (int i = 0; i < n; ++i)
                    mirrored[i] = last[-i];
                sp = mirrored;
            }
            if (!op.identity()) {
                op.apply(coloured, sp, n);
                sp = coloured;
            }
            // The last argument declares the pixels opaque, which holds only if the run was opaque
            // and the colour transform leaves it so.
            p.pixels(y, d0, d1, sp, run.kind == RunKind::Opaque && op.keepsOpaque());
        }
    }
}

// Blends two channels per multiplication, with f from 0 to 255 out of 256. Each product sum is at
// most 255 * 256 and so stays in its 16-bit lane. Values 100 and 200 at f = 128 give 150, and f =
// 0 returns a unchanged.
inline std::uint32_t lerp(std::uint32_t a, std::uint32_t b, std::uint32_t f) {
    const std::uint32_t g = 256 - f;
    const std::uint32_t rb = (((a & kLowLanes) * g + (b & kLowLanes) * f) >> 8) & kLowLanes;
    const std::uint32_t ag = (((a >> 8) & kLowLanes) * g + ((b >> 8) & kLowLanes) * f) & ~kLowLanes;
    return rb | ag;
}

// The columns [xs, xe) of a row where lo <= f0 + x * df < hi.
void solveRange(double f0, double df, double lo, double hi, int& xs, int& xe) {
    // A tiny df yields huge quotients; limiting them first keeps the conversion to int defined.
    constexpr double kFar = 1 << 28;
    if (df == 0) {
        if (!(f0 >= lo && f0 < hi)) xe = xs;
        return;
    }
    double a = (lo - f0) / df, b = (hi - f0) / df;
    int s, e;
    if (df > 0) {
        // Rounding up includes lo and excludes hi. With f0 = -0.3, df = 0.5 and the range [0, 2),
        // the quotients 0.6 and 4.6 give columns 1 to 4.
        s = static_cast<int>(std::ceil(std::clamp(a, -kFar, kFar)));
        e = static_cast<int>(std::ceil(std::clamp(b, -kFar, kFar)));
    } else {
        // With a falling value the hi end is met first and must be excluded, hence floor plus one.
        // f0 = 2 and df = -0.5 over [0, 2) give columns 1 to 4, the last hitting 0 exactly.
        s = static_cast<int>(std::floor(std::clamp(b, -kFar, kFar))) + 1;
        e = static_cast<int>(std::floor(std::clamp(a, -kFar, kFar))) + 1;
    }
    xs = std::max(xs, s);
    xe = std::min(xe, e);
}

// Samples a bitmap through any affine matrix (source pixels to canvas
// pixels): bilinear with clear outside the bitmap, so edges fade over a
// source pixel, or nearest.
void sample(Painter& p, const std::uint32_t* src, int sw, int sh, const Matrix& m, bool smooth,
            const ColorOp& op) {
    // A matrix that flattens the bitmap to a line or point has no usable inverse and covers no
    // area.
    if (std::abs(m.determinant()) < 1e-12) return;
    const Matrix inv = m.inverted();
    const double pad = smooth ? 0.5 : 0;
    const IRect area =
        covering(m.apply(Rect{-pad, -pad, sw + 2 * pad, sh + 2 * pad})).intersected(p.bounds());
    if (area.empty()) return;
    const int w = area.x1 - area.x0;
    std::uint32_t* out = scratchPixels(2, w);
    constexpr double kOne = 65536;
    auto fetch = [&](int x, int y) -> std::uint32_t {
        if (x < 0 || y < 0 || x >= sw || y >= sh) return 0;
        return src[static_cast<std::size_t>(y) * static_cast<std::size_t>(sw) + static_cast<std::size_t>(x)];
    };
    for (int y = area.y0; y < area.y1; ++y) {
        // The source position is taken at the centre of the canvas pixel, hence the halves.
        const double u0 = inv.a * (area.x0 + 0.5) + inv.c * (y + 0.5) + inv.tx;
        const double v0 = inv.b * (area.x0 + 0.5) + inv.d * (y + 0.5) + inv.ty;
        int xs = 0, xe = w;
        solveRange(u0, inv.a, -pad, sw + pad, xs, xe);
        solveRange(v0, inv.b, -pad, sh + pad, xs, xe);
        if (xe <= xs) continue;
        const auto du = static_cast<std::int64_t>(std::llround(inv.a * kOne));
        const auto dv = static_cast<std::int64_t>(std::llround(inv.b * kOne));
        // Positions step in 16.16 fixed point. When smoothing, pad shifts them by half a pixel so
        // that a source pixel's centre has no fraction: 3.5 becomes 3.0 and reads pixel 3
        // unblended. Nearest sampling needs no shift, as the integer part already names the pixel.
        auto U = static_cast<std::int64_t>(std::llround((u0 + xs * inv.a - pad) * kOne));
        auto V = static_cast<std::int64_t>(std::llround((v0 + xs * inv.b - pad) * kOne));
        for (int x = xs; x < xe; ++x, U += du, V += dv) {
            // The shift rounds down for negatives as well: -0.25 gives index -1 with fraction 192,
            // so the edge pixel is blended with the clear outside.
            const int ix = static_cast<int>(U >> 16), iy = static_cast<int>(V >> 16);
            if (!smooth) {
                out[x - xs] = fetch(ix, iy);
                continue;
            }
            const auto fx = static_cast<std::uint32_t>((U >> 8) & 0xFF);
            const auto fy = static_cast<std::uint32_t>((V >> 8) & 0xFF);
            std::uint32_t p00, p10, p01, p11;
            // The four neighbours are read directly if all lie inside the bitmap; near its edges
            // fetch supplies 0 for those outside.
            if (ix >= 0 && iy >= 0 && ix + 1 < sw && iy + 1 < sh) {
                const std::uint32_t* q = src + static_cast<std::size_t>(iy) * static_cast<std::size_t>(sw) +
                                         static_cast<std::size_t>(ix);
                p00 = q[0], p10 = q[1], p01 = q[sw], p11 = q[sw + 1];
            } else {
                p00 = fetch(ix, iy), p10 = fetch(ix + 1, iy), p01 = fetch(ix, iy + 1),
                p11 = fetch(ix + 1, iy + 1);
            }
            out[x - xs] = lerp(lerp(p00, p10, fx), lerp(p01, p11, fx), fy);
        }
        const int n = xe - xs;
        if (!op.identity()) op.apply(out, out, n);
        p.pixels(y, area.x0 + xs, area.x0 + xe, out);
    }
}

int sizeFor(double scale, int pixels) {
    const double v = std::abs(scale) * pixels;
    // Written negated so that NaN is caught along with sizes of 2^20 and more. All of these yield
    // 0, as does a size below half a pixel, and callers do not build a copy for 0.
    if (!(v < (1 << 20))) return 0;
    return static_cast<int>(std::lround(v));
}

} // namespace

void Canvas::drawBitmap(const BitmapData& bitmap, const RenderState& state, bool smoothing) {
    const BitmapData::Pixels* px = bitmap.pixels();
    if (!px || px->width <= 0 || px->height <= 0 || !(bitmap.density() > 0) ||
        px->rgba.size() < static_cast<std::size_t>(px->width) * static_cast<std::size_t>(px->height)) {
        return;
    }
    const ColorOp op = state.forMask ? ColorOp{} : ColorOp::from(state.color);
    if (op.invisible()) return;
    Painter p(pixels_.data(), width_, height_, state);
    if (p.empty()) return;
    // density is source pixels per unit. A bitmap 200 pixels wide at density 2 under an identity
    // state gives m.a = 0.5 and a shown width of 100.
    const double unit = 1 / bitmap.density();
    const Matrix m = state.matrix * Matrix::scaling(unit, unit); // source pixels to canvas pixels
    const int sw = px->width, sh = px->height;
    if (m.isAxisAligned()) {
        const int w = sizeFor(m.a, sw), h = sizeFor(m.d, sh);
        if (w <= 0 || h <= 0) return;
        const bool exact = w == sw && h == sh;
        // Resampled copies are interpolated or averaged, so a scaled bitmap without smoothing goes
        // to nearest sampling below. At its exact size no resampling occurs and the cache serves
        // both.
        if (exact || smoothing) {
            if (const Entry* e = bitmapcache::lookup(bitmap, *px, w, h)) {
                // Under a negative scale the translation marks the right or bottom edge. With tx =
                // 100, a = -0.5 and 200 source pixels, the left edge is 0.
                const double left = m.a > 0 ? m.tx : m.tx + m.a * sw;
                const double top = m.d > 0 ? m.ty : m.ty + m.d * sh;
                if (!exact) bitmapcache::countHit();
                blit(p, *e, e->pixels.empty() ? px->rgba.data() : e->pixels.data(),
                     static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)), m.a < 0,
                     m.d < 0, op);
                return;
            }
        }
    } else if (smoothing) {
        // Rotated or skewed: sample from a copy near the shown size, so that a
        // strong reduction does not alias.
        const double sx = std::hypot(m.a, m.b), sy = std::hypot(m.c, m.d);
        constexpr double kReduced = 0.75;
        const int w = sizeFor(sx, sw), h = sizeFor(sy, sh);
        if ((sx < kReduced || sy < kReduced) && w > 0 && h > 0) {
            // An entry without pixels is the 1:1 case, which a tiny bitmap can reach: one pixel at
            // scale 0.7 still rounds to 1. It is then sampled from the source below.
            if (const Entry* e = bitmapcache::lookup(bitmap, *px, w, h); e && !e->pixels.empty()) {
                bitmapcache::countHit();
                // The extra scaling turns copy pixels back into source pixels before m applies:
                // for 400 pixels reduced to 100, one copy pixel spans 4.
                sample(p, e->pixels.data(), w, h, m * Matrix::scaling(double(sw) / w, double(sh) / h), true,
                       op);
                return;
            }
        }
    }
    // Reached when no copy is to be used: the size is still changing, smoothing is off for a
    // scaled or turned bitmap, or a turned one is shown near full size.
    bitmapcache::countDirect();
    sample(p, px->rgba.data(), sw, sh, m, smoothing, op);
}

} // namespace rt
