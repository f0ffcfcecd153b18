#pragma once
// A small RGB raster the shipped pictures are painted on: filled shapes with
// soft edges, gradients, outlines around drawn shapes and copies between
// canvases. Sheets that the game draws with a mask keep the key colour
// (black) wherever nothing is painted, so no shape may use pure black.
#include <cstdint>
#include <vector>

struct Rgb {
    uint8_t r, g, b;
    bool operator==(const Rgb &o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Rgb &o) const { return !(*this == o); }
};

constexpr Rgb kKeyColour = {0, 0, 0};  // a new project's transparent colour
constexpr Rgb kLineColour = {22, 18, 30};  // outlines: dark, never the key

// t = 0 gives a, t = 1 gives b.
Rgb Mix(Rgb a, Rgb b, double t);
// Brightness times f (above 1 lightens), never the key colour.
Rgb Shade(Rgb c, double f);

struct Point {
    double x, y;
};

class Canvas {
public:
    Canvas(int w, int h, Rgb fill);
    int Width() const { return m_w; }
    int Height() const { return m_h; }
    const Rgb &At(int x, int y) const { return m_px[static_cast<size_t>(y) * m_w + x]; }
    void Set(int x, int y, Rgb c);
    // Covers a pixel with c by `alpha` (0 .. 1).
    void Blend(int x, int y, Rgb c, double alpha);
    void Fill(int x, int y, int w, int h, Rgb c);
    // A rectangle's border `thick` pixels wide.
    void Frame(int x, int y, int w, int h, int thick, Rgb c);
    // Top-to-bottom and left-to-right blends.
    void VGradient(int x, int y, int w, int h, Rgb top, Rgb bottom);
    void HGradient(int x, int y, int w, int h, Rgb left, Rgb right);
    // Shapes in pixel coordinates (pixel centres at +0.5), edges softened
    // unless `hard` (masked sheets want hard edges: a blended edge would
    // mix with the key colour).
    void Ellipse(double cx, double cy, double rx, double ry, Rgb c, bool hard = false);
    void Polygon(const std::vector<Point> &pts, Rgb c, bool hard = false);
    // A stroke with round ends.
    void Line(double x0, double y0, double x1, double y1, double width, Rgb c, bool hard = false);
    // Every key-coloured pixel of the rectangle that touches a painted pixel
    // (of the rectangle) across an edge becomes c.
    void Outline(int x, int y, int w, int h, Rgb c);
    // Small brightness variation, the same for the same seed.
    void Grain(int x, int y, int w, int h, double amount, unsigned seed);
    // Copies a block of src; key-coloured source pixels are skipped when
    // `keyed`; `mirror` flips it left to right.
    void Paste(const Canvas &src, int sx, int sy, int w, int h, int dx, int dy, bool keyed, bool mirror = false);
    // Moves the painted (not key-coloured) pixels of a rectangle toward a
    // colour by t.
    void Tint(int x, int y, int w, int h, Rgb toward, double t);

private:
    int m_w, m_h;
    std::vector<Rgb> m_px;
};

// A reproducible hash of a few integers, 0 .. 1.
double Hash01(unsigned a, unsigned b, unsigned c = 0);
