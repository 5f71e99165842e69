// tovemarsh-picdiff: how far one picture is from another.
//   tovemarsh-picdiff A.png B.png [--diff OUT.png] [--limit N] [--region X Y W H]
// Prints the mean absolute difference per channel (0-255) and the share of
// pixels that differ by more than 32 in any channel, over the whole picture
// or over a region of it (in pixels). The difference picture
// shows B faintly in grey, with differing pixels in red by how much they
// differ. With --limit, exits 1 when the mean over the colour channels
// exceeds N.
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Owns one cairo surface and gives its reference back in the destructor. Copying is deleted
// because two owners would destroy the same surface twice. A failed cairo create call returns a
// surface in an error state rather than null, so ok() has to be asked before the size or the
// pixels are used.
struct Surface {
    cairo_surface_t* s = nullptr;
    explicit Surface(cairo_surface_t* surface)
        : s(surface) {}
    ~Surface() {
        if (s) cairo_surface_destroy(s);
    }
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    bool ok() const { return s && cairo_surface_status(s) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(s); }
    int height() const { return cairo_image_surface_get_height(s); }
    // The stride counts bytes, not pixels, so the row offset is added to the byte pointer before
    // the cast to 32-bit words.
    std::uint32_t* row(int y) const {
        return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s) +
                                                y * cairo_image_surface_get_stride(s));
    }
};

// Premultiplied words to straight channels, so that the numbers read as colours.
void channels(std::uint32_t p, int out[4]) {
    const int a = static_cast<int>(p >> 24);
    for (int c = 0; c < 3; ++c) {
        const int v = static_cast<int>(p >> (16 - 8 * c) & 0xff);
        // A pixel with alpha 0 has no colour to recover and gives 0, which also avoids a division
        // by zero. With alpha 128 a stored 64 becomes 64 * 255 / 128 = 127.
        out[c] = a ? std::min(255, v * 255 / a) : 0;
    }
    out[3] = a;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(
            stderr, "usage: tovemarsh-picdiff A.png B.png [--diff OUT.png] [--limit N] [--region X Y W H]\n");
        return 2;
    }
    std::string diffFile;
    double limit = -1;
    // X, Y, width and height; a negative width or height means up to the picture's edge.
    int region[4] = {0, 0, -1, -1};
    for (int i = 3; i < argc; ++i) {
        const std::string opt = argv[i];
        // Only --region takes four values. With argc 5 and the option at index 3, --limit passes
        // (3 + 1 < 5) while --region is refused (3 + 4 >= 5).
        const int values = opt == "--region" ? 4 : 1;
        if (i + values >= argc || (opt != "--diff" && opt != "--limit" && opt != "--region")) {
            std::fprintf(stderr, "tovemarsh-picdiff: unknown option or missing value: %s\n", opt.c_str());
            return 2;
        }
        if (opt == "--diff") diffFile = argv[i + 1];
        if (opt == "--limit") limit = std::atof(argv[i + 1]);
        if (opt == "--region")
            for (int k = 0; k < 4; ++k)
                region[k] = std::atoi(argv[i + 1 + k]);
        i += values;
    }
    Surface a(cairo_image_surface_create_from_png(argv[1]));
    Surface b(cairo_image_surface_create_from_png(argv[2]));
    if (!a.ok() || !b.ok()) {
        std::fprintf(stderr, "tovemarsh-picdiff: cannot read %s\n", a.ok() ? argv[2] : argv[1]);
        return 2;
    }
    // Pictures of different sizes count as different, not as an error, so this exits 1 even
    // without --limit.
    if (a.width() != b.width() || a.height() != b.height()) {
        std::fprintf(stderr, "tovemarsh-picdiff: %s is %dx%d, %s is %dx%d\n", argv[1], a.width(), a.height(),
                     argv[2], b.width(), b.height());
        return 1;
    }
    // cairo asks for a flush before pixels are read directly.
    cairo_surface_flush(a.s);
    cairo_surface_flush(b.s);
    const int w = a.width(), h = a.height();
    // The region is cut to the picture: at width 640, X 600 and W 100 give left 600 and right 640.
    // Right never falls below left, so a region outside the picture is just empty.
    const int left = std::clamp(region[0], 0, w), top = std::clamp(region[1], 0, h);
    const int right = region[2] < 0 ? w : std::clamp(left + region[2], left, w);
    const int bottom = region[3] < 0 ? h : std::clamp(top + region[3], top, h);
    Surface diff(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    double sum[4] = {0, 0, 0, 0};
    long differing = 0;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* ra = a.row(y);
        const std::uint32_t* rb = b.row(y);
        std::uint32_t* rd = diff.row(y);
        for (int x = 0; x < w; ++x) {
            int ca[4], cb[4];
            channels(ra[x], ca);
            channels(rb[x], cb);
            const bool inside = x >= left && x < right && y >= top && y < bottom;
            int most = 0;
            // Alpha takes part in the largest difference, so a pixel that differs in alpha alone
            // can still count as differing.
            for (int c = 0; c < 4; ++c) {
                const int d = std::abs(ca[c] - cb[c]);
                if (inside) sum[c] += d;
                most = std::max(most, d);
            }
            if (!inside) {
                // Outside the region the difference picture is plain black.
                rd[x] = 0xff000000u;
                continue;
            }
            if (most > 32) ++differing;
            // Grey runs from 32 to 95 (765 / 12 + 32). With grey 60 and a largest difference of
            // 40, red becomes 180 and the other two channels drop to 30.
            const int grey = (cb[0] + cb[1] + cb[2]) / 12 + 32;
            const int red = std::min(255, grey + most * 3);
            const int other = most > 32 ? grey / 2 : grey;
            rd[x] = 0xff000000u | static_cast<std::uint32_t>(red) << 16 |
                    static_cast<std::uint32_t>(other) << 8 | static_cast<std::uint32_t>(other);
        }
    }
    // At least 1, so that an empty region prints zeros instead of dividing by zero.
    const double n = std::max(1.0, static_cast<double>(right - left) * (bottom - top));
    std::printf("mean absolute difference: R %.2f  G %.2f  B %.2f  A %.2f\n", sum[0] / n, sum[1] / n,
                sum[2] / n, sum[3] / n);
    std::printf("pixels differing by more than 32: %.2f %%\n", 100.0 * static_cast<double>(differing) / n);
    if (!diffFile.empty()) {
        // The pixels were written behind cairo's back, so it must be told before it reads them.
        cairo_surface_mark_dirty(diff.s);
        if (cairo_surface_write_to_png(diff.s, diffFile.c_str()) != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "tovemarsh-picdiff: cannot write %s\n", diffFile.c_str());
            return 2;
        }
    }
    const double mean = (sum[0] + sum[1] + sum[2]) / (3 * n);
    // A mean equal to the limit still passes, and a negative limit, the default, turns the test
    // off.
    return limit >= 0 && mean > limit ? 1 : 0;
}
