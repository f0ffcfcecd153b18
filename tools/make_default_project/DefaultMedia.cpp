// Placeholder media of the default project: every sheet is a grid of cells in
// distinct colours, each cell showing the number the data uses for it, so an
// author sees at once which graphic a number picks. Sheets drawn with a mask
// keep a margin of the transparent colour (black in a new project) around
// each cell.
#include "tools/make_default_project/DefaultProject.h"

#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Rgb {
    uint8_t r, g, b;
};

constexpr Rgb kKey = {0, 0, 0};          // a new project's transparent colour
constexpr Rgb kInk = {24, 24, 24};       // digits: dark, but never the key
constexpr Rgb kToolBack = {192, 192, 192};

class Canvas {
public:
    Canvas(int w, int h, Rgb fill) : m_w(w), m_h(h), m_px(static_cast<size_t>(w) * h, fill) {}
    int Width() const { return m_w; }
    int Height() const { return m_h; }
    const Rgb &At(int x, int y) const { return m_px[static_cast<size_t>(y) * m_w + x]; }
    void Set(int x, int y, Rgb c)
    {
        if (x >= 0 && y >= 0 && x < m_w && y < m_h) m_px[static_cast<size_t>(y) * m_w + x] = c;
    }
    void Fill(int x, int y, int w, int h, Rgb c)
    {
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) Set(i, j, c);
    }
    // The number in a 3 x 5 digit font at the given scale, centred in a box.
    void Number(int value, int x, int y, int w, int h, int scale, Rgb c)
    {
        static const char *const kDigits[10] = {
            "111101101101111", "010110010010111", "111001111100111", "111001111001111",
            "101101111001001", "111100111001111", "111100111101111", "111001001001001",
            "111101111101111", "111101111001111"};
        const std::string text = std::to_string(value);
        const int n = static_cast<int>(text.size());
        const int tw = (n * 4 - 1) * scale, th = 5 * scale;
        const int ox = x + (w - tw) / 2, oy = y + (h - th) / 2;
        for (int k = 0; k < n; ++k) {
            const char *glyph = kDigits[text[k] - '0'];
            for (int gy = 0; gy < 5; ++gy)
                for (int gx = 0; gx < 3; ++gx)
                    if (glyph[gy * 3 + gx] == '1')
                        Fill(ox + (k * 4 + gx) * scale, oy + gy * scale, scale, scale, c);
        }
    }

private:
    int m_w, m_h;
    std::vector<Rgb> m_px;
};

// A distinct, bright colour per number (golden-angle hue steps).
Rgb CellColour(int n, double value = 0.92)
{
    const double hue = std::fmod(n * 137.508, 360.0) / 60.0;
    const double s = 0.55, v = value;
    const double c = v * s, xx = c * (1 - std::fabs(std::fmod(hue, 2.0) - 1)), m = v - c;
    double r = 0, g = 0, b = 0;
    switch (static_cast<int>(hue)) {
    case 0: r = c; g = xx; break;
    case 1: r = xx; g = c; break;
    case 2: g = c; b = xx; break;
    case 3: g = xx; b = c; break;
    case 4: r = xx; b = c; break;
    default: r = c; b = xx; break;
    }
    auto byte = [m](double t) { return static_cast<uint8_t>(std::lround((t + m) * 255)); };
    return {byte(r), byte(g), byte(b)};
}

// One cell: its colour with a darker frame and the number; masked sheets keep
// a margin of the transparent colour.
void DrawCell(Canvas &c, int x, int y, int w, int h, int number, bool masked, double value = 0.92)
{
    const int margin = masked ? 2 : 0;
    const Rgb fill = CellColour(number, value);
    const Rgb frame = {static_cast<uint8_t>(fill.r / 2 + 8), static_cast<uint8_t>(fill.g / 2 + 8),
                       static_cast<uint8_t>(fill.b / 2 + 8)};
    c.Fill(x + margin, y + margin, w - 2 * margin, h - 2 * margin, frame);
    c.Fill(x + margin + 1, y + margin + 1, w - 2 * margin - 2, h - 2 * margin - 2, fill);
    const int scale = (w >= 48 && h >= 48) ? 3 : (w >= 32 && h >= 32 && number < 100) ? 2 : 1;
    c.Number(number, x, y, w, h, scale, kInk);
}

int WritePng(const char *path, const Canvas &c)
{
    FILE *f = std::fopen(path, "wb");
    if (!f) return 0;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return 0;
    }
    std::vector<png_byte> row(static_cast<size_t>(c.Width()) * 3);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return 0;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, c.Width(), c.Height(), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < c.Height(); ++y) {
        for (int x = 0; x < c.Width(); ++x) {
            const Rgb &p = c.At(x, y);
            row[x * 3] = p.r;
            row[x * 3 + 1] = p.g;
            row[x * 3 + 2] = p.b;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0 ? 1 : 0;
}

void PutLe(std::string &out, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

int WriteBytes(const char *path, const std::string &bytes)
{
    FILE *f = std::fopen(path, "wb");
    if (!f) return 0;
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return (std::fclose(f) == 0 && ok) ? 1 : 0;
}

// A 24-bit bottom-up BMP.
int WriteBmp(const char *path, const Canvas &c)
{
    const int stride = (c.Width() * 3 + 3) & ~3;
    const uint32_t image = static_cast<uint32_t>(stride) * c.Height();
    std::string b;
    b += "BM";
    PutLe(b, 54 + image, 4);
    PutLe(b, 0, 4);
    PutLe(b, 54, 4);
    PutLe(b, 40, 4);
    PutLe(b, static_cast<uint32_t>(c.Width()), 4);
    PutLe(b, static_cast<uint32_t>(c.Height()), 4);
    PutLe(b, 1, 2);
    PutLe(b, 24, 2);
    PutLe(b, 0, 4);
    PutLe(b, image, 4);
    PutLe(b, 2835, 4);
    PutLe(b, 2835, 4);
    PutLe(b, 0, 4);
    PutLe(b, 0, 4);
    for (int y = c.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < c.Width(); ++x) {
            const Rgb &p = c.At(x, y);
            b.push_back(static_cast<char>(p.b));
            b.push_back(static_cast<char>(p.g));
            b.push_back(static_cast<char>(p.r));
        }
        b.append(static_cast<size_t>(stride - c.Width() * 3), '\0');
    }
    return WriteBytes(path, b);
}

// A short 8-bit mono PCM tone, its pitch telling the waves apart.
int WriteWave(const char *path, int frequency)
{
    constexpr int kRate = 11025;
    constexpr int kSamples = kRate / 10;
    std::string b;
    b += "RIFF";
    PutLe(b, 36 + kSamples, 4);
    b += "WAVEfmt ";
    PutLe(b, 16, 4);
    PutLe(b, 1, 2);        // PCM
    PutLe(b, 1, 2);        // mono
    PutLe(b, kRate, 4);
    PutLe(b, kRate, 4);    // bytes per second
    PutLe(b, 1, 2);        // block align
    PutLe(b, 8, 2);        // bits per sample
    b += "data";
    PutLe(b, kSamples, 4);
    for (int i = 0; i < kSamples; ++i) {
        const double fade = 1.0 - static_cast<double>(i) / kSamples;
        const double s = std::sin(2 * 3.14159265358979 * frequency * i / kRate) * fade;
        b.push_back(static_cast<char>(128 + static_cast<int>(s * 60)));
    }
    return WriteBytes(path, b);
}

// Sheets whose cells are numbered row by row, `cols` a row.
Canvas RowSheet(int cols, int rows, int cw, int ch, bool masked)
{
    Canvas c(cols * cw, rows * ch, kKey);
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < cols; ++k) DrawCell(c, k * cw, r * ch, cw, ch, r * cols + k, masked);
    return c;
}

// Character and effect sheets: one graphic a row (numbered from `first`),
// its frames side by side, the frames told apart by brightness.
Canvas FrameSheet(int first, int rows, int frames, int size, bool masked)
{
    Canvas c(frames * size, rows * size, kKey);
    for (int r = 0; r < rows; ++r)
        for (int f = 0; f < frames; ++f)
            DrawCell(c, f * size, r * size, size, size, first + r, masked, 0.95 - 0.05 * f);
    return c;
}

// An effect sheet: sixteen effects side by side, their picture frames
// downwards, each cell 64 pixels square.
Canvas EffectSheet(int first)
{
    Canvas c(16 * 64, 8 * 64, kKey);
    for (int e = 0; e < 16; ++e)
        for (int f = 0; f < 8; ++f) DrawCell(c, e * 64, f * 64, 64, 64, first + e, true, 0.95 - 0.05 * f);
    return c;
}

// The battle interface: the 500-pixel time bar at (0, 0); at y 16 the plan
// marks (4 wide: left pending and used, right pending and used) and the two
// cells of the clock marker (8 wide at x 16 and 24); at y 32 the attacker
// and defender labels (64 x 32) and the empty and filled win markers
// (32 x 32 at x 128 and 160).
Canvas BattleUiSheet()
{
    Canvas c(512, 64, {40, 40, 40});
    c.Fill(0, 0, 500, 16, {230, 230, 230});
    c.Fill(1, 1, 498, 14, {30, 40, 70});
    c.Fill(1, 7, 498, 2, {120, 130, 170});
    const Rgb marks[4] = {{90, 160, 255}, {40, 70, 120}, {255, 110, 90}, {120, 50, 40}};
    for (int i = 0; i < 4; ++i) c.Fill(i * 4, 16, 4, 16, marks[i]);
    c.Fill(16, 16, 8, 16, {255, 230, 60});
    c.Fill(24, 16, 8, 16, {255, 255, 255});
    c.Fill(0, 32, 64, 32, {200, 90, 40});
    c.Fill(2, 34, 60, 28, {240, 150, 60});
    c.Number(1, 0, 32, 64, 32, 3, kInk);
    c.Fill(64, 32, 64, 32, {40, 90, 200});
    c.Fill(66, 34, 60, 28, {80, 140, 240});
    c.Number(2, 64, 32, 64, 32, 3, kInk);
    c.Fill(128, 32, 32, 32, {200, 200, 200});
    c.Fill(131, 35, 26, 26, {40, 40, 40});
    c.Fill(160, 32, 32, 32, {200, 200, 200});
    c.Fill(163, 35, 26, 26, {250, 210, 40});
    // The hand: pointing down at a target (192, 32) and right at a menu row
    // (224, 32), a palm with one stretched finger, outlined.
    const Rgb skin = {255, 225, 190}, line = {90, 60, 40};
    c.Fill(198, 34, 20, 16, line);
    c.Fill(200, 36, 16, 12, skin);
    c.Fill(203, 48, 10, 14, line);
    c.Fill(205, 48, 6, 12, skin);
    c.Fill(226, 40, 16, 20, line);
    c.Fill(228, 42, 12, 16, skin);
    c.Fill(240, 43, 14, 10, line);
    c.Fill(240, 45, 12, 6, skin);
    return c;
}

// The battle's own picture over the terrain's background: a frame around
// the screen, transparent inside.
Canvas BattleFrameSheet()
{
    Canvas c(640, 480, kKey);
    const Rgb outer = {200, 200, 210}, inner = {60, 64, 90};
    c.Fill(0, 0, 640, 3, outer);
    c.Fill(0, 477, 640, 3, outer);
    c.Fill(0, 0, 3, 480, outer);
    c.Fill(637, 0, 3, 480, outer);
    c.Fill(3, 3, 634, 1, inner);
    c.Fill(3, 476, 634, 1, inner);
    c.Fill(3, 3, 1, 474, inner);
    c.Fill(636, 3, 1, 474, inner);
    return c;
}

// The battle's digits, 16 x 32 each: row 0 holds the three cells of a miss,
// rows 1 to 3 the digits 0 to 9 of damage, critical damage and recovery.
Canvas BattleDigitSheet()
{
    Canvas c(160, 128, kKey);
    const Rgb ink[4] = {{200, 200, 200}, {255, 255, 255}, {255, 220, 40}, {90, 255, 120}};
    for (int i = 0; i < 3; ++i) {
        c.Fill(i * 16 + 2, 12, 12, 8, ink[0]);
        c.Fill(i * 16 + 3, 13, 10, 6, {60, 60, 60});
    }
    for (int row = 1; row <= 3; ++row)
        for (int d = 0; d < 10; ++d) {
            c.Number(d, d * 16 + 1, row * 32 + 1, 16, 32, 4, {16, 16, 16});
            c.Number(d, d * 16, row * 32, 16, 32, 4, ink[row]);
        }
    return c;
}

// Sheets in pairs of 32-pixel columns, `perColumn` graphics a column pair:
// both cells of a pair show the graphic's number.
Canvas PairSheet(int pairs, int perColumn, bool masked)
{
    Canvas c(pairs * 64, perColumn * 32, kKey);
    for (int p = 0; p < pairs; ++p)
        for (int r = 0; r < perColumn; ++r) {
            const int n = p * perColumn + r;
            DrawCell(c, p * 64, r * 32, 32, 32, n, masked, 0.95);
            DrawCell(c, p * 64 + 32, r * 32, 32, 32, n, masked, 0.75);
        }
    return c;
}

struct Fail {
    std::string *error;
    int operator()(const std::string &path) const
    {
        if (error) *error = path;
        return 0;
    }
};

}  // namespace

int WriteDefaultMedia(std::string *error)
{
    Fail fail{error};
    struct Sheet {
        const char *path;
        Canvas canvas;
    };
    std::vector<Sheet> sheets;
    sheets.push_back({"image\\MapChip.png", RowSheet(8, 32, 32, 32, false)});
    sheets.push_back({"image\\MapChara.png", PairSheet(8, 20, true)});
    sheets.push_back({"image\\Event.png", PairSheet(16, 32, true)});
    sheets.push_back({"image\\WorldMapChip.png", RowSheet(8, 32, 32, 32, false)});
    sheets.push_back({"image\\WorldEvent.png", PairSheet(1, 16, true)});
    sheets.push_back({"image\\Symbol.png", RowSheet(16, 16, 16, 16, true)});
    // Six rows: the world map's party marker takes rows 4 and 5.
    sheets.push_back({"image\\Accessory.png", RowSheet(4, 6, 32, 32, true)});
    {
        Canvas back(640, 480, {60, 110, 70});
        for (int y = 0; y < 480; y += 32) back.Fill(0, y, 640, 1, {90, 140, 100});
        for (int x = 0; x < 640; x += 32) back.Fill(x, 0, 1, 480, {90, 140, 100});
        sheets.push_back({"image\\WorldBack.png", back});
    }
    // The game's own pictures: the window skin, the title picture, the title's
    // picture menu (one 32-pixel strip per command), the small numbers and the
    // debug sheet.
    {
        Canvas window(128, 128, {40, 56, 120});
        window.Fill(0, 0, 128, 2, {230, 230, 240});
        window.Fill(0, 126, 128, 2, {230, 230, 240});
        window.Fill(0, 0, 2, 128, {230, 230, 240});
        window.Fill(126, 0, 2, 128, {230, 230, 240});
        sheets.push_back({"image\\Window.png", window});
    }
    {
        Canvas title(640, 480, {32, 48, 96});
        for (int y = 0; y < 480; y += 4) title.Fill(0, y, 640, 1, {40, 60, 112});
        title.Fill(120, 140, 400, 120, {60, 84, 150});
        sheets.push_back({"image\\Title.png", title});
    }
    sheets.push_back({"image\\GameMode.png", RowSheet(1, 4, 192, 32, true)});
    sheets.push_back({"image\\Number_b.png", RowSheet(10, 1, 16, 16, true)});
    sheets.push_back({"image\\Debug.png", RowSheet(8, 8, 32, 32, false)});
    // The map's words (stage clear, game over, turn banners): one per row.
    sheets.push_back({"image\\Word.png", RowSheet(1, 4, 320, 64, true)});
    // The battle scene's interface picture and its digits.
    sheets.push_back({"image\\Back_Battle.png", BattleFrameSheet()});
    sheets.push_back({"image\\Time.png", BattleUiSheet()});
    sheets.push_back({"image\\Number.png", BattleDigitSheet()});
    for (int n = 1; n <= 8; ++n) {
        const std::string chara = "image\\Character" + std::to_string(n);
        if (!WritePng((chara + ".png").c_str(), FrameSheet((n - 1) * 20, 20, 8, 48, false)))
            return fail(chara + ".png");
        // Recolouring masks all of the transparent colour: nothing recoloured.
        if (!WritePng((chara + "_color.png").c_str(), Canvas(8 * 48, 20 * 48, kKey)))
            return fail(chara + "_color.png");
        const std::string effect = "image\\Effect" + std::to_string(n) + ".png";
        if (!WritePng(effect.c_str(), EffectSheet((n - 1) * 16))) return fail(effect);
    }
    for (const Sheet &s : sheets)
        if (!WritePng(s.path, s.canvas)) return fail(s.path);

    struct Tool {
        const char *path;
        int buttons;
    };
    const Tool tools[] = {
        {"e_image\\ToolBar_Palette.bmp", 3},
        {"e_image\\ToolBar_TestPlay.bmp", 1},
        {"e_image\\ToolBar_Pen.bmp", 4},
        {"e_image\\ToolBar_WorldPalette.bmp", 2},
    };
    for (const Tool &t : tools) {
        Canvas c(16 * t.buttons, 15, kToolBack);
        for (int i = 0; i < t.buttons; ++i) {
            c.Fill(i * 16 + 1, 1, 14, 13, CellColour(i + 1));
            c.Number(i + 1, i * 16, 0, 16, 15, 2, kInk);
        }
        if (!WriteBmp(t.path, c)) return fail(t.path);
    }

    struct Wave {
        const char *path;
        int frequency;
    };
    const Wave waves[] = {
        {"wave\\決定.wav", 880}, {"wave\\キャンセル.wav", 440}, {"wave\\エラー.wav", 220},
        {"wave\\コピー.wav", 660}, {"wave\\free.wav", 550},
    };
    for (const Wave &w : waves)
        if (!WriteWave(w.path, w.frequency)) return fail(w.path);
    return 1;
}
