// Measures the software renderer on a busy frame of the game's kind: a full
// background, a dozen characters and props (one darkened, one fading, one
// turned), a talk window with text behind a mask, a round reveal mask and a
// few translucent overlays. With --png=FILE the frame is also written out.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "runtime/render.hpp"

namespace {

using namespace rt;

constexpr double kDesignWidth = 640, kDesignHeight = 1120;
constexpr double kArtDensity = 2;

// Packs a colour as premultiplied bytes, red lowest and alpha highest. For example rgba(1, 0.5, 0,
// 0.5) gives red 128, green 64, blue 0 and alpha 128, which is 0x80004080. The clamp comes after
// the multiplication by alpha, so callers may pass sums slightly above 1.
std::uint32_t rgba(double r, double g, double b, double a) {
    auto q = [](double v) { return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return q(r * a) | (q(g * a) << 8) | (q(b * a) << 16) | (q(a) << 24);
}

// An opaque painted backdrop: sky, hills and a little grain.
std::shared_ptr<BitmapData> backdrop() {
    auto bd = std::make_shared<BitmapData>(kDesignWidth, kDesignHeight, kArtDensity);
    BitmapData::Pixels& px = *bd->mutablePixels();
    // A fixed seed makes the grain the same in each run, so timings compare like with like. The
    // 32-bit product is meant to wrap around.
    std::uint32_t seed = 12345;
    for (int y = 0; y < px.height; ++y) {
        for (int x = 0; x < px.width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The grain comes from high bits of the seed, because the low bits of such a generator
            // repeat after short periods. It adds between 0 and 0.0375.
            const double grain = ((seed >> 24) & 15) / 400.0;
            const double t = double(y) / px.height;
            // The skyline is two sine waves about 0.55 of the height, so it stays between 0.46 and
            // 0.64. Whatever lies below it is ground.
            const double hill = 0.55 + 0.06 * std::sin(x * 0.006) + 0.03 * std::sin(x * 0.021);
            const bool ground = t > hill;
            const double r = ground ? 0.35 + grain : 0.55 + 0.3 * t + grain;
            const double g = ground ? 0.5 - 0.2 * (t - hill) + grain : 0.7 + 0.2 * t + grain;
            const double b = ground ? 0.3 + grain : 0.95 - 0.2 * t;
            px.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(px.width) +
                    static_cast<std::size_t>(x)] = rgba(r, g, b, 1);
        }
    }
    return bd;
}

// A figure on a clear ground: a round head over a rounded body, soft edged.
std::shared_ptr<BitmapData> figure(double unitW, double unitH, double hue) {
    auto bd = std::make_shared<BitmapData>(unitW, unitH, kArtDensity);
    BitmapData::Pixels& px = *bd->mutablePixels();
    const double w = px.width, h = px.height;
    for (int y = 0; y < px.height; ++y) {
        for (int x = 0; x < px.width; ++x) {
            // Both axes are divided by the same radius, 0.28 of the width, so the head stays round
            // whatever the bitmap's proportions. The value of head is 1 at the centre, 0 on the
            // rim and negative outside.
            const double hx = (x - w / 2) / (w * 0.28), hy = (y - h * 0.2) / (w * 0.28);
            const double head = 1 - std::sqrt(hx * hx + hy * hy);
            const double bx = (x - w / 2) / (w * 0.45), by = (y - h * 0.65) / (h * 0.33);
            const double body = 1 - std::sqrt(bx * bx + by * by);
            // Taking the larger value joins the two shapes. Multiplying by a radius turns the
            // relative distance into pixels, which the soft edge needs.
            const double inside = std::max(head * w * 0.28, body * w * 0.45); // about pixels from the edge
            // The edge fades over 1.5 pixels: 0.75 pixels inside gives alpha 0.5, and anything
            // outside gives 0.
            const double a = std::clamp(inside / 1.5, 0.0, 1.0);
            const double shade = 0.6 + 0.4 * (1 - double(y) / h);
            const bool isHead = head * w * 0.28 >= body * w * 0.45;
            px.rgba[static_cast<std::size_t>(y) * static_cast<std::size_t>(px.width) +
                    static_cast<std::size_t>(x)] =
                isHead ? rgba(0.98 * shade, 0.85 * shade, 0.75 * shade, a)
                       : rgba((0.5 + 0.5 * std::sin(hue)) * shade, (0.5 + 0.5 * std::sin(hue + 2)) * shade,
                              (0.5 + 0.5 * std::sin(hue + 4)) * shade, a);
        }
    }
    return bd;
}

// Text as the text fields draw it: glyph coverage placed on whole pixels.
class GlyphRun : public DisplayObject {
public:
    // Draws a single glyph pattern once and keeps it for the whole block, so render() only places
    // copies of it. At size 26 the pattern is a vertical bar in columns 6 and 7, a horizontal bar
    // in rows 14 and 15 and a diagonal three pixels wide.
    GlyphRun(int columns, int lines, int sizePx)
        : columns_(columns)
        , lines_(lines)
        , size_(sizePx) {
        glyph_.resize(static_cast<std::size_t>(size_ * size_));
        for (int gy = 0; gy < size_; ++gy) {
            for (int gx = 0; gx < size_; ++gx) {
                const bool stroke = (gx > size_ / 5 && gx < size_ / 5 + 3) ||
                                    (gy > size_ / 2 && gy < size_ / 2 + 3) || std::abs(gx - gy) < 2;
                glyph_[static_cast<std::size_t>(gy * size_ + gx)] = stroke ? 255 : 0;
            }
        }
    }
    void render(Canvas& canvas, const RenderState& state) const override {
        for (int line = 0; line < lines_; ++line) {
            for (int col = 0; col < columns_; ++col) {
                const Point p = state.matrix.apply(Point{col * (size_ + 2.0), line * (size_ * 1.6)});
                canvas.drawCoverage(glyph_.data(), size_, size_, size_, static_cast<int>(std::lround(p.x)),
                                    static_cast<int>(std::lround(p.y)), 0xFFFFFF, state);
            }
        }
    }

private:
    int columns_, lines_, size_;
    std::vector<std::uint8_t> glyph_;
};

// Makes a shape with one fill. The corner is used by the rounded rectangle alone, and a kind
// outside the switch would leave the shape without any outline.
std::shared_ptr<Shape> filled(Graphics::Fill::Kind kind, Rect r, std::uint32_t rgb, double alpha,
                              double corner = 0) {
    auto s = std::make_shared<Shape>();
    s->graphics.beginFill(rgb, alpha);
    switch (kind) {
    case Graphics::Fill::Kind::Rect:
        s->graphics.drawRect(r.x, r.y, r.width, r.height);
        break;
    case Graphics::Fill::Kind::RoundRect:
        s->graphics.drawRoundRect(r.x, r.y, r.width, r.height, corner);
        break;
    case Graphics::Fill::Kind::Ellipse:
        s->graphics.drawEllipse(r.x, r.y, r.width, r.height);
        break;
    }
    s->graphics.endFill();
    return s;
}

// Builds the whole display tree once in its constructor. The cast is kept beside the tree so that
// step() can move it; the other objects are reached through root alone and stay still.
struct Scene {
    std::shared_ptr<DisplayObjectContainer> root = std::make_shared<DisplayObjectContainer>();
    std::vector<std::shared_ptr<Bitmap>> cast;

    Scene() {
        using K = Graphics::Fill::Kind;
        root->addChild(std::make_shared<Bitmap>(backdrop()));
        for (int i = 0; i < 8; ++i) {
            auto b = std::make_shared<Bitmap>(figure(180, 380, i * 0.8));
            // Two rows of four, 150 units apart across and 260 down: figure 6 stands at x 310, y
            // 520.
            b->x = 10 + (i % 4) * 150;
            b->y = 260 + (i / 4) * 260;
            if (i % 3 == 1) {
                // A negative scale flips a figure to the left of its own x, so x moves right by
                // the figure's width to keep its place. Figure 1 goes from 160 to 340 and still
                // covers 160 to 340.
                b->scaleX = -1;
                b->x += 180;
            }
            cast.push_back(b);
            root->addChild(b);
        }
        cast[2]->colorTransform = {0.6, 0.6, 0.6, 1, 0, 0, 0, 0}; // not speaking
        cast[5]->alpha = 0.5;                                     // fading in
        for (int i = 0; i < 4; ++i) {
            auto prop = std::make_shared<Bitmap>(figure(120, 120, 3 + i));
            prop->x = 40 + i * 150;
            prop->y = 120;
            if (i == 3) prop->rotation = 12;
            root->addChild(prop);
        }
        // The reveal of a picture through a round mask.
        auto reveal = std::make_shared<Bitmap>(figure(200, 200, 1.5));
        reveal->x = 420;
        reveal->y = 20;
        auto revealMask = filled(K::Ellipse, {430, 30, 170, 150}, 0, 1);
        root->addChild(reveal);
        root->addChild(revealMask);
        // The mask is placed in root's coordinates, as the picture is, so the two overlap without
        // further offsets.
        reveal->setMask(revealMask);

        // The talk window: a panel, a name plate and text behind a scroll mask.
        auto window = std::make_shared<Sprite>();
        window->y = 790;
        window->graphics.beginFill(0x1A1A33, 0.85);
        window->graphics.drawRoundRect(16, 0, 608, 300, 40);
        window->graphics.endFill();
        window->graphics.beginFill(0xF0E0C0, 1);
        window->graphics.drawRoundRect(36, -24, 200, 48, 24);
        window->graphics.endFill();
        auto text = std::make_shared<GlyphRun>(20, 5, 26);
        text->x = 40;
        text->y = 40;
        // This mask hangs on root and not on the window, so it has to include the window's own y:
        // 830 is 790 + 40, the top of the text. Moving the window means moving the mask as well.
        auto textMask = filled(K::Rect, {36, 830, 570, 230}, 0, 1);
        window->addChild(text);
        root->addChild(window);
        root->addChild(textMask);
        text->setMask(textMask);

        // Translucent overlays: a dusk tint, a glow and a flash.
        root->addChild(filled(K::Rect, {0, 0, kDesignWidth, kDesignHeight}, 0x102040, 0.25));
        root->addChild(filled(K::Ellipse, {120, 300, 400, 400}, 0xFFE080, 0.2));
        root->addChild(filled(K::Rect, {0, 0, kDesignWidth, 500}, 0xFFFFFF, 0.1));
    }

    // Moves each cast member up or down by one unit, neighbours in opposite directions, and back
    // again on the next frame. Each timed frame therefore differs from the one before while the
    // scene as a whole stays put.
    void step(int frame) {
        for (std::size_t i = 0; i < cast.size(); ++i)
            cast[i]->y += ((frame + static_cast<int>(i)) % 2) ? 1 : -1;
    }
};

// Built at first use and shared by the frame benchmarks and the written picture. The benchmarks
// ask for it before their timed loop, so painting the bitmaps is not measured.
Scene& scene() {
    static Scene s;
    return s;
}

// Times the shared scene at one scale. The canvas size follows from the scale: 1.85 gives 1184 by
// 2072 pixels. The frames drawn before the loop keep first-use costs out of the figures.
void frame(benchmark::State& state, double pixelsPerUnit) {
    Scene& s = scene();
    const int w = static_cast<int>(std::lround(kDesignWidth * pixelsPerUnit));
    const int h = static_cast<int>(std::lround(kDesignHeight * pixelsPerUnit));
    Canvas canvas(w, h);
    const Matrix base = Matrix::scaling(pixelsPerUnit, pixelsPerUnit);
    for (int i = 0; i < 3; ++i)
        canvas.renderTree(*s.root, base); // resampled copies made and settled
    int n = 0;
    for (auto _ : state) {
        s.step(n++);
        // The clear is part of the measured frame; without it the translucent layers would be
        // blended over the previous frame.
        canvas.clear(0xFF000000);
        canvas.renderTree(*s.root, base);
        benchmark::DoNotOptimize(canvas.data());
    }
    // The size of the bitmap cache after the run, reported beside the time.
    state.counters["cache_MiB"] = double(bitmapCacheStats().bytes) / (1 << 20);
}

void BM_Frame_640x1120(benchmark::State& state) {
    frame(state, 1);
}
void BM_Frame_480x840(benchmark::State& state) {
    frame(state, 0.75);
}
void BM_Frame_1184x2072(benchmark::State& state) {
    frame(state, 1.85);
}

// The one-time cost of a resampled backdrop.
void BM_ResampleBackdrop(benchmark::State& state) {
    auto bd = backdrop();
    Canvas canvas(640, 1120);
    RenderState rs;
    rs.clip = {0, 0, 640, 1120};
    for (auto _ : state) {
        // Emptying the cache inside the loop makes each pass resample again; otherwise only the
        // first pass would carry the cost.
        clearBitmapCache();
        canvas.drawBitmap(*bd, rs, true);
    }
}

BENCHMARK(BM_Frame_640x1120)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_480x840)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame_1184x2072)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResampleBackdrop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    std::vector<char*> args;
    std::string png;
    for (int i = 0; i < argc; ++i) {
        // Our own option is kept out of the list handed to the benchmark library. An empty name
        // after the equals sign counts as no picture.
        if (std::strncmp(argv[i], "--png=", 6) == 0) {
            png = argv[i] + 6;
        } else {
            args.push_back(argv[i]);
        }
    }
    if (!png.empty()) {
        Canvas canvas(640, 1120);
        // Renders the frame three times, as the warm-up in frame() does, with a clear each time so
        // that nothing is blended twice. This happens before the benchmarks, so the cast still
        // stands where the constructor put it.
        for (int i = 0; i < 3; ++i) {
            canvas.clear(0xFF000000);
            canvas.renderTree(*scene().root, {});
        }
        if (!canvas.writePng(png)) {
            std::cerr << "cannot write " << png << "\n";
            return 1;
        }
    }
    int count = static_cast<int>(args.size());
    // The library takes the flags it knows out of the list and lowers the count to match.
    benchmark::Initialize(&count, args.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
