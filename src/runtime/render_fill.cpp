// Anti-aliased fills: rectangles on the pixel grid take an exact fast path;
// every other shape (round corners, ellipses, rotated rectangles) becomes a
// polygon whose exact area coverage is accumulated cell by cell, row by row.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "render_raster.hpp"

namespace rt {

using namespace raster;

namespace {

// How far a flattened curve may stray from the true one, in pixels.
constexpr double kFlatness = 0.08;
constexpr int kMinArcSegments = 2;
constexpr int kMaxArcSegments = 256;

std::uint8_t toCoverage(double v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255));
}

// A rectangle that the matrix keeps on the axes, in canvas pixels.
void fillAlignedRect(Painter& p, const Rect& r, std::uint32_t color) {
    const IRect area = covering(r).intersected(p.bounds());
    if (area.empty()) return;
    // Held a pixel beyond the area, which changes no coverage inside it and
    // keeps the columns within int.
    const double left = std::max(r.x, area.x0 - 1.0), right = std::min(r.right(), area.x1 + 1.0);
    const int inner0 = static_cast<int>(std::ceil(left)), inner1 = static_cast<int>(std::floor(right));
    for (int y = area.y0; y < area.y1; ++y) {
        const double fy = std::min(r.bottom(), y + 1.0) - std::max(r.y, double(y));
        if (fy <= 0) continue;
        const std::uint32_t rowColor = fy >= 1 ? color : scale(color, toCoverage(fy));
        if (inner1 < inner0) { // within one column
            const int x = static_cast<int>(std::floor(left));
            p.solid(y, x, x + 1, scale(color, toCoverage((right - left) * fy)));
            continue;
        }
        if (left < inner0) {
            p.solid(y, inner0 - 1, inner0, scale(color, toCoverage((inner0 - left) * fy)));
        }
        p.solid(y, inner0, inner1, rowColor);
        if (right > inner1) {
            p.solid(y, inner1, inner1 + 1, scale(color, toCoverage((right - inner1) * fy)));
        }
    }
}

int arcSegments(double radiusPx, double sweep) {
    if (radiusPx <= kFlatness) return kMinArcSegments;
    const double step = 2 * std::acos(1 - kFlatness / radiusPx);
    return std::clamp(static_cast<int>(std::ceil(sweep / step)), kMinArcSegments, kMaxArcSegments);
}

// How many canvas pixels one unit can stretch to under a matrix.
double largestScale(const Matrix& m) {
    return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
}

// Appends an elliptical arc from angle a0 to a1 (radians, clockwise on
// screen as y grows downwards). The chords sit a little outside the curve,
// so that the polygon has the curve's area.
void appendArc(std::vector<Point>& pts, double cx, double cy, double rx, double ry, double a0, double a1,
               double pxScale) {
    const int n = arcSegments(std::max(rx, ry) * pxScale, std::abs(a1 - a0));
    const double step = (a1 - a0) / n;
    const double grow = step == 0 ? 1 : std::sqrt(std::abs(step) / std::sin(std::abs(step)));
    for (int i = 0; i <= n; ++i) {
        const double t = a0 + step * i;
        pts.push_back({cx + rx * grow * std::cos(t), cy + ry * grow * std::sin(t)});
    }
}

std::vector<Point> outline(const Graphics::Fill& f, double pxScale) {
    const Rect& r = f.rect;
    std::vector<Point> pts;
    constexpr double kQuarter = std::numbers::pi / 2;
    switch (f.kind) {
    case Graphics::Fill::Kind::Ellipse:
        appendArc(pts, r.x + r.width / 2, r.y + r.height / 2, r.width / 2, r.height / 2, 0, 4 * kQuarter,
                  pxScale);
        break;
    case Graphics::Fill::Kind::RoundRect: {
        const double rx = std::min(f.cornerRadius, r.width / 2), ry = std::min(f.cornerRadius, r.height / 2);
        if (rx > 0 && ry > 0) {
            appendArc(pts, r.right() - rx, r.bottom() - ry, rx, ry, 0, kQuarter, pxScale);
            appendArc(pts, r.x + rx, r.bottom() - ry, rx, ry, kQuarter, 2 * kQuarter, pxScale);
            appendArc(pts, r.x + rx, r.y + ry, rx, ry, 2 * kQuarter, 3 * kQuarter, pxScale);
            appendArc(pts, r.right() - rx, r.y + ry, rx, ry, 3 * kQuarter, 4 * kQuarter, pxScale);
            break;
        }
        [[fallthrough]];
    }
    case Graphics::Fill::Kind::Rect:
        pts = {{r.x, r.y}, {r.right(), r.y}, {r.right(), r.bottom()}, {r.x, r.bottom()}};
        break;
    }
    return pts;
}

struct Edge {
    double x0, y0, x1, y1; // y0 < y1
    double dir;            // +1 going down, -1 going up
};

// Adds the coverage of a segment inside one row strip to the accumulation
// cells: each cell gets the area to the right of the segment within it, and
// the next cell the rest of the segment's height, so that a running sum along
// the row gives each pixel's coverage.
void accumulate(float* acc, double xa, double xb, double dy) {
    if (xa > xb) std::swap(xa, xb);
    const int i0 = static_cast<int>(xa), i1 = static_cast<int>(xb);
    if (i0 == i1 || xb - xa < 1e-9) {
        const double mid = (xa + xb) / 2 - i0;
        acc[i0] += static_cast<float>(dy * (1 - mid));
        acc[i0 + 1] += static_cast<float>(dy * mid);
        return;
    }
    const double k = dy / (xb - xa);
    for (int i = i0; i <= i1; ++i) {
        const double l = std::max(xa, double(i)), r = std::min(xb, i + 1.0);
        if (r <= l) continue;
        const double d = k * (r - l), mid = (l + r) / 2 - i;
        acc[i] += static_cast<float>(d * (1 - mid));
        acc[i + 1] += static_cast<float>(d * mid);
    }
}

// Adds a segment piece of a row strip, columns relative to the area [0, w].
// Parts left or right of the area are moved onto its border as vertical
// pieces, which leaves the coverage of every pixel inside unchanged.
using Spans = std::vector<std::pair<int, int>>;

void addPiece(float* acc, double xa, double xb, double dy, int w, Spans& touched) {
    const double right = w;
    for (double cut : {0.0, right}) {
        if ((xa < cut) != (xb < cut) && xa != cut && xb != cut) {
            const double t = (cut - xa) / (xb - xa);
            addPiece(acc, xa, cut, dy * t, w, touched);
            addPiece(acc, cut, xb, dy * (1 - t), w, touched);
            return;
        }
    }
    xa = std::clamp(xa, 0.0, right);
    xb = std::clamp(xb, 0.0, right);
    accumulate(acc, xa, xb, dy);
    touched.emplace_back(static_cast<int>(std::min(xa, xb)), static_cast<int>(std::max(xa, xb)) + 1);
}

void fillPolygon(Painter& p, const std::vector<Point>& pts, std::uint32_t color) {
    if (pts.size() < 3) return;
    double minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const Point& q : pts) {
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) return;
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    const IRect area = covering({minX, minY, maxX - minX, maxY - minY}).intersected(p.bounds());
    if (area.empty()) return;
    const int w = area.x1 - area.x0;
    std::vector<Edge> edges;
    edges.reserve(pts.size());
    for (std::size_t i = 0; i < pts.size(); ++i) {
        const Point& a = pts[i];
        const Point& b = pts[(i + 1) % pts.size()];
        if (a.y == b.y) continue;
        if (a.y < b.y) {
            edges.push_back({a.x - area.x0, a.y, b.x - area.x0, b.y, 1});
        } else {
            edges.push_back({b.x - area.x0, b.y, a.x - area.x0, a.y, -1});
        }
    }
    std::vector<float> acc(static_cast<std::size_t>(w) + 2);
    std::uint8_t* cov = scratchCoverage(0, w);
    auto coverageOf = [](float sum) {
        return static_cast<std::uint8_t>(std::min(std::abs(sum), 1.0f) * 255.0f + 0.5f);
    };
    Spans touched;
    for (int y = area.y0; y < area.y1; ++y) {
        touched.clear();
        for (const Edge& e : edges) {
            const double ya = std::max(e.y0, double(y)), yb = std::min(e.y1, y + 1.0);
            if (yb <= ya) continue;
            const double k = (e.x1 - e.x0) / (e.y1 - e.y0);
            const double xa = e.x0 + (ya - e.y0) * k, xb = e.x0 + (yb - e.y0) * k;
            addPiece(acc.data(), xa, xb, (yb - ya) * e.dir, w, touched);
        }
        if (touched.empty()) continue;
        // Coverage varies only in the cells that edges touched; between them
        // it holds, and is painted as one run.
        std::sort(touched.begin(), touched.end());
        float sum = 0;
        int pos = 0;
        for (std::size_t i = 0; i < touched.size();) {
            const int a = touched[i].first;
            int b = touched[i].second;
            for (++i; i < touched.size() && touched[i].first <= b + 1; ++i)
                b = std::max(b, touched[i].second);
            const std::uint8_t held = coverageOf(sum);
            if (held > 0 && pos < a) p.solid(y, area.x0 + pos, area.x0 + std::min(a, w), scale(color, held));
            const int end = std::min(b + 1, w);
            for (int x = a; x < end; ++x) {
                sum += acc[static_cast<std::size_t>(x)];
                acc[static_cast<std::size_t>(x)] = 0;
                cov[x] = coverageOf(sum);
            }
            if (a < end) p.solid(y, area.x0 + a, area.x0 + end, color, cov + a);
            pos = std::max(pos, end);
        }
        acc[static_cast<std::size_t>(w)] = acc[static_cast<std::size_t>(w) + 1] = 0;
    }
}

} // namespace

void Canvas::fillShape(const Graphics::Fill& fill, const RenderState& state) {
    if (fill.rect.empty()) return;
    const std::uint32_t color =
        state.forMask ? 0xFFFFFFFFu : transformedColor(fill.rgb, fill.alpha, state.color);
    if (color == 0) return;
    Painter p(pixels_.data(), width_, height_, state);
    if (p.empty()) return;
    const Matrix& m = state.matrix;
    for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
        if (!std::isfinite(v)) return;
    }
    const bool square = fill.kind == Graphics::Fill::Kind::Rect ||
                        (fill.kind == Graphics::Fill::Kind::RoundRect && fill.cornerRadius <= 0);
    if (square && m.isAxisAligned()) {
        fillAlignedRect(p, m.apply(fill.rect), color);
        return;
    }
    std::vector<Point> pts = outline(fill, largestScale(m));
    for (Point& q : pts)
        q = m.apply(q);
    fillPolygon(p, pts, color);
}

void Canvas::drawCoverage(const std::uint8_t* coverage, int w, int h, int stride, int px, int py,
                          std::uint32_t rgb, const RenderState& state) {
    if (!coverage || w <= 0 || h <= 0 || stride < w) return;
    const std::uint32_t color = state.forMask ? 0xFFFFFFFFu : transformedColor(rgb, 1, state.color);
    if (color == 0) return;
    Painter p(pixels_.data(), width_, height_, state);
    const IRect area = IRect{px, py, px + w, py + h}.intersected(p.bounds());
    for (int y = area.y0; y < area.y1; ++y) {
        const std::uint8_t* row =
            coverage + static_cast<std::size_t>(y - py) * static_cast<std::size_t>(stride);
        p.solid(y, px, px + w, color, row);
    }
}

} // namespace rt
