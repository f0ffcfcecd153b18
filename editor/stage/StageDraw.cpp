/*
 * Paints the open stage and single cells of the editor's picture sheets into DIB surfaces. The
 * stage-layer routines share ForViewCells' view arithmetic and read the global stage, land, enemy
 * and class tables. DrawStageView calls them in a fixed order, so later layers cover earlier ones
 * and the grid lies on top. The hue-shift routines fill the target with the key colour, copy a
 * sheet row, flush GDI and then rewrite each non-key pixel through RgbToHsv, ShiftHsv and
 * HsvToRgb.
 */
#include "editor/stage/StageDraw.h"

#include <cstdint>

#include "data/Class.h"
#include "data/ColourHsv.h"
#include "data/ColourKey.h"
#include "data/Enemy.h"
#include "data/Land.h"
#include "data/Project.h"
#include "data/Stage.h"
#include "editor/stage/EditorPictures.h"

namespace {

constexpr int kCell = 32;

// Calls f(x, y, px, py) for every map cell of the view.
template <class F>
void ForViewCells(int w, int h, int firstX, int firstY, F f)
{
    // The extra column and row cover a partly visible cell at the right and bottom edges: w = 400
    // gives 12 + 1 = 13 columns. With firstX = 3, column c = 2 is map x = 5 drawn at px = 64.
    const int cols = w / kCell + 1, rows = h / kCell + 1;
    for (int r = 0; r < rows; ++r) {
        const int y = firstY + r;
        if (y < 0 || y >= g_Stage.m_nHeight) continue;
        for (int c = 0; c < cols; ++c) {
            const int x = firstX + c;
            if (x < 0 || x >= g_Stage.m_nWidth) continue;
            f(x, y, c * kCell, r * kCell);
        }
    }
}

bool IsKey(const unsigned char *p)
{
    const unsigned char *key = KeyColour();
    // The key is kept in the pixels' own blue-first byte order, so bytes compare directly.
    return p[0] == key[0] && p[1] == key[1] && p[2] == key[2];
}

}  // namespace

void DrawChipLayer(DIB_CLASS &dib, int w, int h, int firstX, int firstY)
{
    const DIB_CLASS &sheet = g_aEditorPicture[kPicMapChip];
    ForViewCells(w, h, firstX, firstY, [&](int x, int y, int px, int py) {
        const int chip = g_Stage.m_vecChip[x + y * g_Stage.m_nStride];
        // Chip numbers outside the land table are left unpainted rather than read out of range.
        if (chip < 0 || chip >= g_vecLand.Count()) return;
        const POINT s = MapChipCell(g_vecLand[chip].m_nGraphic);
        dib.Blt(px, py, kCell, kCell, sheet, s.x, s.y, 0);
    });
}

void DrawPlacedEnemies(DIB_CLASS &dib, int w, int h, int firstX, int firstY)
{
    const DIB_CLASS &sheet = g_aEditorPicture[kPicMapChara];
    for (const cPutEnemy &put : g_Stage.m_vecEnemy) {
        // Enemy number 0 and negative coordinates are skipped.
        if (put.m_nEnemy == 0 || put.m_nX < 0 || put.m_nY < 0) continue;
        if (put.m_nEnemy < 0 || put.m_nEnemy >= g_vecEnemy.Count()) continue;
        const int cls = g_vecEnemy[put.m_nEnemy].m_nClass;
        if (cls < 0 || cls >= g_vecClass.Count()) continue;
        const int g = g_vecClass[cls].m_nGraphic;
        if (g < 0) continue;
        const int px = (put.m_nX - firstX) * kCell, py = (put.m_nY - firstY) * kCell;
        if (px < 0 || py < 0 || px > w || py > h) continue;
        // Sheet columns are 64 pixels wide with the map image in their right half and 20 rows of
        // 32. Graphic 45 reads from (2 x 64 + 32, 5 x 32) = (160, 160).
        dib.Blt(px, py, kCell, kCell, sheet, (g / 20) * 64 + 32, (g % 20) * kCell, 0);
    }
}

void DrawEvents(DIB_CLASS &dib, int w, int h, int firstX, int firstY)
{
    // One yellow pen serves every event frame and is released after the loop.
    dib.SelectPen(PS_SOLID, 1, RGB(255, 255, 0));
    for (const cEvent &ev : g_Stage.m_vecEvent) {
        if (ev.m_vecPage.empty()) continue;
        // The offsets put the 16 x 16 thumbnail of the first page in the upper right of its cell,
        // from x + 15 to x + 31.
        const int px = (ev.m_nX - firstX) * kCell + 15, py = (ev.m_nY - firstY) * kCell + 1;
        if (px < 0 || py < 0 || px > w || py > h) continue;
        DrawEventGraphic(dib, px, py, ev.m_vecPage[0].m_nGraphic, 1);
        dib.DrawFrame(px, py, 16, 16);
    }
    dib.ReleasePen();
}

void DrawGroupCells(DIB_CLASS &dib, int w, int h, int firstX, int firstY)
{
    // Only the ally start group is shown; an index outside the group list draws nothing.
    const int group = g_Stage.m_nAllyStartGroup;
    if (group < 0 || group >= g_Stage.m_vecGroupPos.Count()) return;
    const DIB_CLASS &sheet = g_aEditorPicture[kPicAccessory];
    for (const POINT &p : g_Stage.m_vecGroupPos[group].m_vecPos) {
        const int px = (p.x - firstX) * kCell, py = (p.y - firstY) * kCell;
        if (px < 0 || py < 0 || px > w || py > h) continue;
        dib.Blt(px, py, kCell, kCell, sheet, 0, 64, 0);
    }
}

void DrawGrid32(DIB_CLASS &dib, int w, int h) { dib.DrawGrid(0, 0, w, h, kCell, kCell, RGB(255, 255, 255)); }

void DrawStageView(DIB_CLASS &dib, int w, int h, int firstX, int firstY)
{
    DrawChipLayer(dib, w, h, firstX, firstY);
    DrawPlacedEnemies(dib, w, h, firstX, firstY);
    DrawEvents(dib, w, h, firstX, firstY);
    DrawGroupCells(dib, w, h, firstX, firstY);
    DrawGrid32(dib, w, h);
}

void DrawCharaCell(DIB_CLASS &dib, int x, int y, int chara, int frame)
{
    // Each of the eight character sheets holds 20 rows of 48-pixel cells. Chara 45 is sheet 2, row
    // 5 (y = 240), column frame x 48; 160 and above are rejected.
    if (chara <= 0 || chara / 20 >= 8) return;
    dib.Blt(x, y, 48, 48, g_aEditorPicture[kPicCharacter1 + chara / 20], frame * 48, (chara % 20) * 48, 0);
}

void DrawCellStrip48(DIB_CLASS &dib, int x, int y, int first, int count)
{
    if (count <= 0) return;
    // The whole run of count cells is copied in one blit from cell first.
    dib.Blt(x, y, count * 48, 48, g_aEditorPicture[kPicStrip48], first * 48, 0, 0);
}

void DrawEffectCell(DIB_CLASS &dib, int x, int y, int number, int frame)
{
    if (number <= 0 || number / 16 >= 8) return;
    // Effect sheets hold 16 rows of 64-pixel cells, eight sheets in all.
    dib.Blt(x, y, 64, 64, g_aEditorPicture[kPicEffect1 + number / 16], frame * 64, (number % 16) * 64, 0);
}

void DrawCell64(DIB_CLASS &dib, int x, int y, int cell)
{
    dib.Blt(x, y, 64, 64, g_aEditorPicture[kPicStrip64], cell * 64, 0, 0);
}

void DrawEventGraphic(DIB_CLASS &dib, int x, int y, int number, int small)
{
    if (number <= 0) return;
    const DIB_CLASS &sheet = g_aEditorPicture[kPicEvent];
    // Number 40 reads from (64, 8 x 32 = 256).
    const int sx = (number / 32) * 64, sy = (number % 32) * kCell;
    if (small == 1) {
        if (!dib.m_hDC || !sheet.m_hDC) return;
        const unsigned char *key = KeyColour();
        // The 32-pixel cell is shrunk to 16 x 16 with key-coloured pixels left out; the key bytes
        // are reversed because RGB takes red first.
        GdiTransparentBlt(dib.m_hDC, x, y, 16, 16, sheet.m_hDC, sx, sy, kCell, kCell, RGB(key[2], key[1], key[0]));
    } else {
        dib.Blt(x, y, kCell, kCell, sheet, sx, sy, 0);
    }
}

void ShiftHsv(int *h, int *s, int *v, int dh, int ds, int dv)
{
    int hue = *h + dh;
    // Only one wrap is applied, so the hue lands in 0..359 when h + dh lies in -360..719: 350 + 20
    // = 370 becomes 10.
    if (hue < 0) hue += 360;
    if (hue >= 360) hue -= 360;
    auto clamp = [](int x) { return x < 0 ? 0 : (x > 255 ? 255 : x); };
    *h = hue;
    *s = clamp(*s + ds);
    *v = clamp(*v + dv);
}

void RecolourRows(DIB_CLASS &dst, const DIB_CLASS &src, int top, int rows, int hue, int saturation, int value)
{
    // Pixels are addressed as at least three bytes in blue, green, red order.
    if (src.m_nBitCount < 24 || dst.m_nBitCount < 24) return;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < src.m_nWidth; ++x) {
            const unsigned char *p = src.PixelAt(x, top + y);
            unsigned char *q = dst.PixelAt(x, y);
            // Key pixels of the source are not written, so dst keeps whatever it already holds
            // there.
            if (!p || !q || IsKey(p)) continue;
            int16_t h16, s16, v16;
            RgbToHsv(p[2], p[1], p[0], &h16, &s16, &v16);
            int h = h16, s = s16, v = v16;
            ShiftHsv(&h, &s, &v, hue, saturation, value);
            uint8_t r, g, b;
            HsvToRgb(static_cast<int16_t>(h), static_cast<int16_t>(s), static_cast<int16_t>(v), &r, &g, &b);
            q[0] = b;
            q[1] = g;
            q[2] = r;
        }
    }
}

void DrawCharaCellHueShift(DIB_CLASS &dib, int chara, int hue, int saturation, int value)
{
    if (chara <= 0 || chara / 20 >= 8) return;
    const DIB_CLASS &sheet = g_aEditorPicture[kPicCharacter1 + chara / 20];
    const DIB_CLASS &colour = g_aEditorPicture[kPicCharacterColour1 + chara / 20];
    const int top = (chara % 20) * 48;
    dib.FillRgb(KeyColour());
    dib.Blt(0, 0, sheet.m_nWidth, 48, sheet, 0, top, 1);
    // GDI may batch the blit; flushing makes it reach the bits before they are read and written
    // directly.
    GdiFlush();
    // When the colour sheet has bits, its key-coloured pixels keep the unshifted copy from the
    // main sheet and only its other pixels are recoloured.
    RecolourRows(dib, colour.m_lpBits ? colour : sheet, top, 48, hue, saturation, value);
}

void DrawEffectCellHueShift(DIB_CLASS &dib, int number, int hue, int saturation, int value)
{
    if (number <= 0 || number / 16 >= 8) return;
    const DIB_CLASS &sheet = g_aEditorPicture[kPicEffect1 + number / 16];
    const int top = (number % 16) * 64;
    dib.FillRgb(KeyColour());
    dib.Blt(0, 0, sheet.m_nWidth, 64, sheet, 0, top, 1);
    GdiFlush();
    RecolourRows(dib, sheet, top, 64, hue, saturation, value);
}
