/*
 * Implements the raster declared alongside it, with pixels kept row by row in one vector (index y
 * * width + x). Every write goes through Set or Blend, which drop coordinates outside the canvas,
 * so callers may draw partly off the edge. Ellipse, Polygon and Line test each pixel centre in a
 * bounding box padded by one pixel, turn its signed distance into a coverage with Coverage and
 * hand that to Blend. Mix and Shade never return pure black, so blended, shaded and tinted colours
 * stay distinct from the key. Outline, Grain, Tint and keyed Paste treat key-coloured pixels as
 * unpainted.
 */
#include "tools/make_default_project/art/Canvas.h"

#include <algorithm>
#include <cmath>

namespace {

// Clamps to 0..255, then rounds to the nearest step: 300.2 gives 255, 12.5 gives 13.
uint8_t Clamp8(double v) { return static_cast<uint8_t>(std::lround(std::min(255.0, std::max(0.0, v)))); }

// Pure black is the key: painted colours keep at least one step of light.
Rgb NotKey(Rgb c)
{
    // Only the exact key changes, and only its blue becomes 1, so Shade(c, 0) gives {0, 0, 1}.
    if (c == kKeyColour) c.b = 1;
    return c;
}

// Coverage of a pixel by a shape whose signed distance (negative inside) is d.
double Coverage(double d, bool hard)
{
    // Soft edges ramp linearly over one pixel centred on the edge: d = -0.5 gives 1, d = 0 gives
    // 0.5, d = 0.3 gives 0.2.
    if (hard) return d <= 0 ? 1.0 : 0.0;
    return std::min(1.0, std::max(0.0, 0.5 - d));
}

}  // namespace

Rgb Mix(Rgb a, Rgb b, double t)
{
    // Mix({0,0,0}, {200,100,50}, 0.5) gives {100,50,25}; a t outside 0..1 extrapolates and is then
    // clamped.
    return NotKey({Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t), Clamp8(a.b + (b.b - a.b) * t)});
}

// Shade({100,200,50}, 1.5) gives {150,255,75}: each channel saturates on its own.
Rgb Shade(Rgb c, double f) { return NotKey({Clamp8(c.r * f), Clamp8(c.g * f), Clamp8(c.b * f)}); }

// The same three inputs always give the same value; unsigned arithmetic wraps, and the low 24 bits
// are scaled so that both 0 and 1 can come out.
double Hash01(unsigned a, unsigned b, unsigned c)
{
    unsigned h = a * 374761393u + b * 668265263u + c * 2246822519u + 0x9E3779B9u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return (h & 0xFFFFFF) / static_cast<double>(0xFFFFFF);
}

Canvas::Canvas(int w, int h, Rgb fill) : m_w(w), m_h(h), m_px(static_cast<size_t>(w) * h, fill) {}

void Canvas::Set(int x, int y, Rgb c)
{
    // Set writes the colour as given, the key included, which is how a caller can erase pixels
    // back to the background.
    if (x >= 0 && y >= 0 && x < m_w && y < m_h) m_px[static_cast<size_t>(y) * m_w + x] = c;
}

void Canvas::Blend(int x, int y, Rgb c, double alpha)
{
    // Zero coverage returns early, so the padded pixels round a shape cost no change.
    if (x < 0 || y < 0 || x >= m_w || y >= m_h || alpha <= 0) return;
    Rgb &p = m_px[static_cast<size_t>(y) * m_w + x];
    // Full coverage replaces the pixel; partial coverage mixes with what is already there, so on a
    // key background a soft edge darkens toward black.
    p = alpha >= 1 ? NotKey(c) : Mix(p, c, alpha);
}

void Canvas::Fill(int x, int y, int w, int h, Rgb c)
{
    // Nothing is drawn when w or h is 0 or negative.
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) Set(i, j, c);
}

void Canvas::Frame(int x, int y, int w, int h, int thick, Rgb c)
{
    // The four strips overlap at the corners; with thick of at least half the width or height they
    // cover the whole rectangle.
    Fill(x, y, w, thick, c);
    Fill(x, y + h - thick, w, thick, c);
    Fill(x, y, thick, h, c);
    Fill(x + w - thick, y, thick, h, c);
}

void Canvas::VGradient(int x, int y, int w, int h, Rgb top, Rgb bottom)
{
    // Row j uses t = j / (h - 1): with h = 5 the rows get 0, 0.25, 0.5, 0.75 and 1, so both end
    // colours appear exactly; a single row gets top.
    for (int j = 0; j < h; ++j) Fill(x, y + j, w, 1, Mix(top, bottom, h > 1 ? double(j) / (h - 1) : 0));
}

void Canvas::HGradient(int x, int y, int w, int h, Rgb left, Rgb right)
{
    // Column i uses t = i / (w - 1), the same way as the rows of VGradient.
    for (int i = 0; i < w; ++i) Fill(x + i, y, 1, h, Mix(left, right, w > 1 ? double(i) / (w - 1) : 0));
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry, Rgb c, bool hard)
{
    // Non-positive radii draw nothing, which also keeps the divisions below from using zero.
    if (rx <= 0 || ry <= 0) return;
    const int x0 = int(std::floor(cx - rx - 1)), x1 = int(std::ceil(cx + rx + 1));
    const int y0 = int(std::floor(cy - ry - 1)), y1 = int(std::ceil(cy + ry + 1));
    const double r = std::min(rx, ry);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            // The normalised distance minus 1, times the smaller radius, approximates the pixel
            // distance to the edge; for a circle of radius 10, a centre 10.5 away gives d = 0.5
            // and coverage 0.
            const double d = (std::sqrt(dx * dx + dy * dy) - 1) * r;
            Blend(x, y, c, Coverage(d, hard));
        }
}

void Canvas::Polygon(const std::vector<Point> &pts, Rgb c, bool hard)
{
    if (pts.size() < 3) return;
    double minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
    for (const Point &p : pts) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    const size_t n = pts.size();
    for (int y = int(std::floor(minY)) - 1; y <= int(std::ceil(maxY)); ++y)
        for (int x = int(std::floor(minX)) - 1; x <= int(std::ceil(maxX)); ++x) {
            const double px = x + 0.5, py = y + 0.5;
            bool inside = false;
            double best = 1e9;
            // Even-odd test: each edge crossed by a ray running right from the pixel centre flips
            // inside, so areas covered twice by a self-crossing outline count as outside.
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                const Point &a = pts[i], &b = pts[j];
                // The first condition makes a.y and b.y differ, so the division never divides by
                // zero.
                if ((a.y > py) != (b.y > py) && px < (b.x - a.x) * (py - a.y) / (b.y - a.y) + a.x) inside = !inside;
                const double ex = b.x - a.x, ey = b.y - a.y, len = ex * ex + ey * ey;
                // The projection is clamped to the segment, and a zero-length edge measures to its
                // point a.
                double t = len > 0 ? ((px - a.x) * ex + (py - a.y) * ey) / len : 0;
                t = std::min(1.0, std::max(0.0, t));
                const double qx = a.x + t * ex - px, qy = a.y + t * ey - py;
                best = std::min(best, std::sqrt(qx * qx + qy * qy));
            }
            Blend(x, y, c, Coverage(inside ? -best : best, hard));
        }
}

void Canvas::Line(double x0, double y0, double x1, double y1, double width, Rgb c, bool hard)
{
    // The distance to the segment minus half the width gives the round ends; equal end points give
    // a dot of that diameter.
    const double r = width / 2;
    const int ix0 = int(std::floor(std::min(x0, x1) - r - 1)), ix1 = int(std::ceil(std::max(x0, x1) + r + 1));
    const int iy0 = int(std::floor(std::min(y0, y1) - r - 1)), iy1 = int(std::ceil(std::max(y0, y1) + r + 1));
    const double ex = x1 - x0, ey = y1 - y0, len = ex * ex + ey * ey;
    for (int y = iy0; y <= iy1; ++y)
        for (int x = ix0; x <= ix1; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            double t = len > 0 ? ((px - x0) * ex + (py - y0) * ey) / len : 0;
            t = std::min(1.0, std::max(0.0, t));
            const double qx = x0 + t * ex - px, qy = y0 + t * ey - py;
            Blend(x, y, c, Coverage(std::sqrt(qx * qx + qy * qy) - r, hard));
        }
}

void Canvas::Outline(int x, int y, int w, int h, Rgb c)
{
    // The mask is taken before any write, so new outline pixels do not count as painted and the
    // outline stays one pixel thick; cells off the canvas count as unpainted.
    std::vector<char> painted(static_cast<size_t>(w) * h, 0);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (x + i >= 0 && y + j >= 0 && x + i < m_w && y + j < m_h)
                painted[static_cast<size_t>(j) * w + i] = At(x + i, y + j) != kKeyColour;
    // Only the four edge neighbours count, so a pixel touching a shape only at a corner stays key;
    // neighbours outside the rectangle count as unpainted.
    auto on = [&](int i, int j) { return i >= 0 && j >= 0 && i < w && j < h && painted[static_cast<size_t>(j) * w + i]; };
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (!on(i, j) && (on(i - 1, j) || on(i + 1, j) || on(i, j - 1) || on(i, j + 1))) Set(x + i, y + j, c);
}

void Canvas::Grain(int x, int y, int w, int h, double amount, unsigned seed)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) {
            if (i < 0 || j < 0 || i >= m_w || j >= m_h || At(i, j) == kKeyColour) continue;
            // f lies between 1 - amount and 1 + amount: amount 0.1 with a hash of 0.75 gives f =
            // 1.05.
            const double f = 1 + amount * (Hash01(unsigned(i), unsigned(j), seed) * 2 - 1);
            Set(i, j, Shade(At(i, j), f));
        }
}

void Canvas::Paste(const Canvas &src, int sx, int sy, int w, int h, int dx, int dy, bool keyed, bool mirror)
{
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            // With mirror the columns are read right to left: i = 0 takes column sx + w - 1.
            const int fx = sx + (mirror ? w - 1 - i : i), fy = sy + j;
            // Source pixels outside src are skipped; unkeyed copies carry the key colour over
            // unchanged.
            if (fx < 0 || fy < 0 || fx >= src.Width() || fy >= src.Height()) continue;
            const Rgb &p = src.At(fx, fy);
            if (keyed && p == kKeyColour) continue;
            Set(dx + i, dy + j, p);
        }
}

void Canvas::Tint(int x, int y, int w, int h, Rgb toward, double t)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (i >= 0 && j >= 0 && i < m_w && j < m_h && At(i, j) != kKeyColour) Set(i, j, Mix(At(i, j), toward, t));
}
