// The default project's media: every picture painted by the art/ painters
// and written as PNG, the editor's tool-bar bitmaps and the preview waves.
#include "tools/make_default_project/DefaultProject.h"

#include "data/Project.h"
#include "data/System.h"
#include "tools/make_default_project/SampleLooks.h"
#include "tools/make_default_project/art/Canvas.h"
#include "tools/make_default_project/art/Effects.h"
#include "tools/make_default_project/art/Figures.h"
#include "tools/make_default_project/art/Interface.h"
#include "tools/make_default_project/art/Terrain.h"
#include "tools/make_default_project/art/ToolIcons.h"

#include <png.h>

#include <cmath>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// Shown when the system data names no game.
const char kDefaultGameTitle[] = "クイルムーアの剣";
// The title's command pictures: as wide as the longest words need.
constexpr int kCommandStripWidth = 192;

// Writes an 8-bit RGB PNG with no alpha, one row at a time. It returns 1 only if every step and
// the final fclose succeed, and 0 on any failure, after releasing the libpng structures and the
// file.
int WritePng(const char *path, const Canvas &c)
{
    FILE *f = std::fopen(path, "wb");
    if (!f) return 0;
    // No error handlers are given, so libpng reports errors by jumping to png_jmpbuf, which is set
    // below.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return 0;
    }
    std::vector<png_byte> row(static_cast<size_t>(c.Width()) * 3);
    // A libpng error in any later call returns here with a nonzero value. The structures and the
    // file are released, and 0 is returned.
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

// Appends the low `bytes` bytes of v, least significant first; for example, PutLe(b, 0x1234, 2)
// appends 0x34 and then 0x12.
void PutLe(std::string &out, uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Returns 1 only when every byte was written and fclose succeeded.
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
    // Each BMP row is padded to a multiple of 4 bytes; for example, a width of 5 gives 15 bytes,
    // rounded up to 16.
    const int stride = (c.Width() * 3 + 3) & ~3;
    const uint32_t image = static_cast<uint32_t>(stride) * c.Height();
    std::string b;
    b += "BM";
    // The file size is 54 header bytes (a 14-byte file header plus a 40-byte info header) plus the
    // padded pixel rows.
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
    // 2835 pixels per metre is roughly 72 dpi, both horizontally and vertically.
    PutLe(b, 2835, 4);
    PutLe(b, 2835, 4);
    PutLe(b, 0, 4);
    PutLe(b, 0, 4);
    // The height is written as positive, so rows go last to first, each pixel as blue, green, red,
    // and each row is followed by its padding.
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
    // At 11025 Hz, 1102 samples last about a tenth of a second, and at one byte per sample the
    // data is 1102 bytes long.
    constexpr int kRate = 11025;
    constexpr int kSamples = kRate / 10;
    std::string b;
    b += "RIFF";
    // The RIFF size is the data length plus the 36 header bytes that follow this field.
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
        // The fade falls linearly from 1 towards 0. Scaled by 60 around the 8-bit midpoint of 128,
        // the samples stay within 68..188.
        const double fade = 1.0 - static_cast<double>(i) / kSamples;
        const double s = std::sin(2 * 3.14159265358979 * frequency * i / kRate) * fade;
        b.push_back(static_cast<char>(128 + static_cast<int>(s * 60)));
    }
    return WriteBytes(path, b);
}

// Records the failing path in *error when error is given, and returns 0 so call sites can write
// `return fail(path)`.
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
    std::vector<std::string> commands;
    for (const cCmd &cmd : g_System.m_vecTitleCmd) commands.push_back(cmd.m_strName);
    // An empty game name falls back to kDefaultGameTitle on the title picture.
    const std::string title = g_System.m_strGameName.empty() ? std::string(kDefaultGameTitle) : g_System.m_strGameName;

    struct Sheet {
        std::string path;
        Canvas canvas;
    };
    // All the canvases are painted first and written afterwards, so a failing word picture stops
    // the function before any PNG is written.
    std::vector<Sheet> sheets;
    // Ground and people.
    sheets.push_back({"image\\MapChip.png", MapChipSheet()});
    sheets.push_back({"image\\MapChara.png", MapCharaSheet()});
    sheets.push_back({"image\\Event.png", EventSheet()});
    sheets.push_back({"image\\WorldMapChip.png", WorldChipSheet()});
    sheets.push_back({"image\\WorldEvent.png", WorldEventSheet()});
    sheets.push_back({"image\\WorldBack.png", WorldBackPicture()});
    for (int n = 1; n <= kBattleBackCount; ++n) sheets.push_back({kBattleBackFiles[n - 1], BattleBackPicture(n)});
    // The game's own pictures.
    sheets.push_back({"image\\Window.png", WindowSkinPicture()});
    sheets.push_back({"image\\Accessory.png", MarkSheet()});
    sheets.push_back({"image\\Symbol.png", SymbolSheet()});
    sheets.push_back({"image\\Number_b.png", SmallDigitStrip()});
    sheets.push_back({"image\\Back_Battle.png", BattleFrameSheet()});
    sheets.push_back({"image\\Debug.png", DebugSheet()});
    // Pictures with words.
    Canvas picture(1, 1, kKeyColour);
    if (!TitlePicture(title, &picture)) return fail("image\\Title.png");
    sheets.push_back({"image\\Title.png", picture});
    if (!CommandStrips(commands, kCommandStripWidth, &picture)) return fail("image\\GameMode.png");
    sheets.push_back({"image\\GameMode.png", picture});
    if (!StageEndWords(&picture)) return fail("image\\Word.png");
    sheets.push_back({"image\\Word.png", picture});
    if (!BattleUiSheet(&picture)) return fail("image\\Time.png");
    sheets.push_back({"image\\Time.png", picture});
    if (!BattleDigitSheet(&picture)) return fail("image\\Number.png");
    sheets.push_back({"image\\Number.png", picture});
    // Each of the eight characters adds three files: its sheet, a recolouring mask of the same
    // battle-cell size, and an effect sheet.
    for (int n = 1; n <= 8; ++n) {
        const std::string chara = "image\\Character" + std::to_string(n);
        sheets.push_back({chara + ".png", CharacterSheet(n)});
        // Recolouring masks all of the transparent colour: nothing recoloured.
        sheets.push_back({chara + "_color.png", Canvas(kBattleFrameCount * kBattleCell, kCharacterRows * kBattleCell, kKeyColour)});
        sheets.push_back({"image\\Effect" + std::to_string(n) + ".png", EffectSheet(n)});
    }
    // Writing stops at the first failing PNG; the files written before it stay on disk.
    for (const Sheet &s : sheets)
        if (!WritePng(s.path.c_str(), s.canvas)) return fail(s.path);

    struct Tool {
        const char *path;
        std::vector<ToolIcon> icons;
    };
    // The tool bars are written as BMP strips, one icon list per file.
    const Tool tools[] = {
        {"e_image\\ToolBar_Palette.bmp", {kToolChips, kToolEnemies, kToolEvents}},
        {"e_image\\ToolBar_TestPlay.bmp", {kToolPlay}},
        {"e_image\\ToolBar_Pen.bmp", {kToolPen, kToolLine, kToolRect, kToolFill}},
        {"e_image\\ToolBar_WorldPalette.bmp", {kToolChips, kToolEvents}},
    };
    for (const Tool &t : tools)
        if (!WriteBmp(t.path, ToolStrip(t.icons))) return fail(t.path);

    struct Wave {
        const char *path;
        int frequency;
    };
    const Wave waves[] = {
        {"wave\\決定.wav", 880}, {"wave\\キャンセル.wav", 440}, {"wave\\エラー.wav", 220},
        {"wave\\コピー.wav", 660}, {"wave\\free.wav", 550},
    };
    // Each preview wave is told apart by its pitch: 880, 440, 220, 660 or 550 Hz.
    for (const Wave &w : waves)
        if (!WriteWave(w.path, w.frequency)) return fail(w.path);
    return 1;
}
