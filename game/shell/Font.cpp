// The game's fonts: layout on the cell grid, symbols, boxes, measuring and
// the glyph caches.
#include "game/shell/Font.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "data/Files.h"
#include "data/OptionLists.h"
#include "data/Report.h"
#include "framework/TextRules.h"
#include "game/shell/Blit.h"
#include "game/shell/DrawRecorder.h"
#include "game/shell/Effects.h"
#include "game/shell/Engine.h"
#include "game/shell/QueueSection.h"
#include "game/shell/SystemImages.h"

// BracketShift compares the face with this name; only with this face are brackets moved.
const char kProportionalGothicFace[] = "ＭＳ Ｐゴシック";

// face, glyph width, glyph height, advance, line height, colour, skin image,
// border width, border colour, symbol image, glyph cache
FONT_ROW g_FontTable[kFontCount] = {
    {"", 0, 10, 10, 10, 0xFFFAFAFA, 6, 1, 0xFFFAFAFA, 10, 0},
    {"", 0, 10, 10, 10, 0xFF5A5AA0, 6, 1, 0xFFFAFAFA, 10, 0},
    {"", 0, 16, 16, 16, 0xFFFAFAFA, 6, 1, 0xFFFAFAFA, 10, 0},
    {"", 0, 16, 16, 16, 0xFF5A5AA0, 6, 1, 0xFFFAFAFA, 10, 0},
    {"", 0, 30, 32, 32, 0xFFFAFAFA, 6, 1, 0xFFFAFAFA, 10, 0},
};
// One font per table row, made by CreateGameFonts and freed by ReleaseGameFonts.
FONT_CLASS g_Font[kFontCount];

namespace {

// The font the start-up gives centring and symbols.
constexpr int kMainFont = 2;
// LayOut skips drawing this character but still advances the pen by one cell.
constexpr char kFullWidthSpace[] = "　";
// The double-byte characters a new double-byte cache starts with.
constexpr char kFullCachePreload[] =
    "０１２３４５６７８９、。，．・：；？！ー―～…（）「」『』【】＋－×÷＝％＃＆＊＠☆★○●◎◇◆□■△▲▽▼→←↑↓"
    "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ"
    "ａｂｃｄｅｆｇｈｉｊｋｌｍｎｏｐｑｒｓｔｕｖｗｘｙｚ"
    "ぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとどなにぬねの"
    "はばぱひびぴふぶぷへべぺほぼぽまみむめもゃやゅゆょよらりるれろゎわゐゑをん"
    "ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトドナニヌネノ"
    "ハバパヒビピフブプヘベペホボポマミムメモャヤュユョヨラリルレロヮワヰヱヲンヴヵヶ";
// Largest picture number a code can name; longer digit runs stop here.
constexpr int kSymbolNumberCap = 1000000;

// Each Create that gets past the device check takes the next number into m_nFontNumber; the
// counter is never reset.
int g_nFontCounter = 0;

// Device-owner callbacks registered by Create with the font as context: lost releases device
// resources, reset restores them and rebuilds the caches.
void FontLost(void *context)
{
    static_cast<FONT_CLASS *>(context)->OnLostDevice();
}

void FontReset(void *context)
{
    static_cast<FONT_CLASS *>(context)->OnResetDevice();
}

// Out-of-range numbers or a missing table give null, so a row naming no image leaves the skin or
// symbols null and Create clears m_bSymbols.
SURFACE_DATA *SystemImage(int n)
{
    if (!g_DD.lpSystemSurfaces || n < 0 || n >= g_DD.nTableCount) return nullptr;
    return &g_DD.lpSystemSurfaces[n];
}

// One unit of a text for the pen: a double-byte character, a picture code
// (with its number), a line break or a single byte.
enum class Unit { DoubleByte, Picture, LineBreak, SingleByte };

// The lead byte is tested first, so the second byte of a double-byte character is never taken for
// the start of a code.
Unit NextUnit(const char *p, size_t &bytes, int &number)
{
    if (IsSjisLeadByte(p)) {
        bytes = 2;
        return Unit::DoubleByte;
    }
    const size_t code = TextCodeLength(p);
    if (code) {
        std::string digits;
        IsTextCode(p, &digits);
        number = 0;
        for (char d : digits)
            if (number < kSymbolNumberCap) number = number * 10 + (d - '0');
        bytes = code;
        return Unit::Picture;
    }
    bytes = 1;
    // Any other byte, including a single-byte text character, is one unit of one byte.
    return *p == '\n' ? Unit::LineBreak : Unit::SingleByte;
}

// Output longer than kPrintfBuffer is cut off, and a formatting error gives an empty string.
std::string VFormat(const char *format, va_list args)
{
    char buffer[kPrintfBuffer];
    const int n = vsnprintf(buffer, sizeof buffer, format, args);
    if (n < 0) buffer[0] = 0;
    buffer[sizeof buffer - 1] = 0;
    return buffer;
}

// Releases and nulls the pointer, so calling it again on the same pointer does nothing.
template <class T>
void SafeRelease(T *&p)
{
    if (p) {
        p->Release();
        p = nullptr;
    }
}

// A GDI font with the face and height of a font, for the GDI measures.
HFONT MakeGdiFont(const FONT_CLASS &font)
{
    LOGFONTA lf = {};
    lf.lfHeight = font.m_nGlyphH;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = SHIFTJIS_CHARSET;
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", font.m_szFace);
    return CreateFontIndirectA(&lf);
}

// Each line is measured with GetTextExtentPoint32A: the width is the widest line and the height
// the sum of the lines; the loop stops at the first line not ended by '\n'.
void MeasureLinesGdi(HDC dc, const FONT_CLASS &font, const char *text, int *w, int *h)
{
    HFONT gdi = MakeGdiFont(font);
    HGDIOBJ old = SelectObject(dc, gdi);
    int width = 0, height = 0;
    const char *p = text ? text : "";
    for (;;) {
        const int len = LineLength(p);
        SIZE size = {};
        GetTextExtentPoint32A(dc, p, len, &size);
        width = std::max<int>(width, size.cx);
        height += size.cy;
        if (p[len] != '\n') break;
        p += len + 1;
    }
    SelectObject(dc, old);
    // The old font is selected back before the temporary font is deleted, since a font still
    // selected in a context should not be deleted.
    DeleteObject(gdi);
    if (w) *w = width;
    if (h) *h = height;
}

}  // namespace

std::string FormatFontText(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = VFormat(format, args);
    va_end(args);
    return text;
}

// The settings are stored before the device check, so without a device the font keeps them but
// returns false and makes nothing.
bool FONT_CLASS::Create(const char *face, int glyphW, int glyphH, int advance, int lineH,
                        uint32_t colour, SURFACE_DATA *skin, int borderW, uint32_t borderColour,
                        SURFACE_DATA *symbols, int glyphCache)
{
    std::snprintf(m_szFace, sizeof m_szFace, "%s", face ? face : "");
    m_nGlyphW = glyphW;
    m_nGlyphH = glyphH;
    m_nAdvance = advance;
    m_nLineH = lineH;
    m_dwColor = m_dwDrawColor = colour;
    m_lpSkin = skin;
    m_nBorderW = borderW;
    m_dwBorderColor = borderColour;
    m_lpSymbol = symbols;
    m_bSymbols = symbols ? 1 : 0;
    m_bGlyphCache = glyphCache;
    if (!g_DD.lpDevice) return false;

    SafeRelease(m_lpFont);
    SafeRelease(m_lpSprite);
    D3DXFONT_DESCA desc = {};
    desc.Height = glyphH;
    desc.Width = 0;
    desc.Weight = FW_NORMAL;
    desc.MipLevels = 1;
    desc.Italic = FALSE;
    desc.CharSet = SHIFTJIS_CHARSET;
    desc.OutputPrecision = OUT_DEFAULT_PRECIS;
    desc.Quality = DEFAULT_QUALITY;
    desc.PitchAndFamily = DEFAULT_PITCH;
    std::snprintf(desc.FaceName, sizeof desc.FaceName, "%s", m_szFace);
    if (FAILED(D3DXCreateFontIndirectA(g_DD.lpDevice, &desc, &m_lpFont))) {
        m_lpFont = nullptr;
        return false;
    }
    if (FAILED(D3DXCreateSprite(g_DD.lpDevice, &m_lpSprite))) {
        m_lpSprite = nullptr;
        SafeRelease(m_lpFont);
        return false;
    }
    // The work surface is screen-sized and made only once; later Create calls keep it.
    if (!m_sdWork.lpDT) {
        m_sdWork.Clear();
        if (DDCreateSurface(&m_sdWork, g_DD.nWidth, g_DD.nHeight, 1, 0, DTMEMORYTYPE_VIDEO_RT, 0,
                            0))
            std::snprintf(m_sdWork.szType, sizeof m_sdWork.szType, "%s", "Font::Work");
    }
    m_nFontNumber = g_nFontCounter++;
    // The owner is registered once per object, however often Create runs.
    if (!m_bOwnerAdded) {
        DDAddDeviceOwner({FontLost, FontReset, this});
        m_bOwnerAdded = true;
    }
    // Without the glyph cache the font draws every character straight through the sprite.
    if (!glyphCache) return true;
    // Both caches size their cells by advance and line height, and the double-byte grid divides by
    // them, so zero is refused.
    if (advance == 0 || lineH == 0) {
        ECSP("※フォントクラスで文字間が未設定！");
        return false;
    }
    m_lpFastFont_Half = new GLYPH_CACHE;
    // A 16 x 16 grid gives one cell for each of the 256 byte values.
    if (!m_lpFastFont_Half->Init(GLYPH_CACHE::kSingleByte, advance, lineH, 16, 16)) {
        ECSP("m_lpFastFont_Half Err");
        CloseMainWindow(CloseReaction::PostCloseMessage);
    } else {
        BuildHalfCache();
    }
    m_lpFastFont_FullAdd = new GLYPH_CACHE;
    // The double-byte grid has at most 32 x 32 cells and fewer when cells are wider than 32
    // pixels: advance 40 gives 1024 / 40 = 25 columns.
    if (!m_lpFastFont_FullAdd->Init(GLYPH_CACHE::kDoubleByte, advance, lineH,
                                    std::min(32, 1024 / advance), std::min(32, 1024 / lineH))) {
        ECSP("m_lpFastFont_FullAdd Err");
        CloseMainWindow(CloseReaction::PostCloseMessage);
    } else {
        BuildFullCache(0);
    }
    // A failed cache closes the game but Create still returns true, leaving that cache unbuilt.
    return true;
}

void FONT_CLASS::Release()
{
    if (m_bOwnerAdded) {
        DDRemoveDeviceOwner(this);
        m_bOwnerAdded = false;
    }
    SafeRelease(m_lpSprite);
    SafeRelease(m_lpFont);
    // Each cache is released, deleted and nulled; a cache never made is skipped.
    for (GLYPH_CACHE **cache : {&m_lpFastFont_Half, &m_lpFastFont_FullAdd}) {
        if (!*cache) continue;
        (*cache)->Release();
        delete *cache;
        *cache = nullptr;
    }
    DDReleaseSurface(&m_sdWork);
    m_sdWork.Clear();
}

void FONT_CLASS::OnLostDevice()
{
    if (m_lpFont && FAILED(m_lpFont->OnLostDevice())) ECSP("Font OnLostDevice Err");
    if (m_lpSprite && FAILED(m_lpSprite->OnLostDevice())) ECSP("Sprite OnLostDevice Err");
}

void FONT_CLASS::OnResetDevice()
{
    if (m_lpFont && FAILED(m_lpFont->OnResetDevice())) ECSP("Font OnResetDevice Err");
    if (m_lpSprite && FAILED(m_lpSprite->OnResetDevice())) ECSP("Sprite OnResetDevice Err");
    // Caches whose surfaces were recreated by the reset are drawn again.
    Restore();
}

void FONT_CLASS::Restore()
{
    if (m_lpFastFont_Half && m_lpFastFont_Half->m_sd.bRecreated) {
        BuildHalfCache();
        m_lpFastFont_Half->m_sd.bRecreated = 0;
    }
    if (m_lpFastFont_FullAdd && m_lpFastFont_FullAdd->m_sd.bRecreated) {
        // keep = 1 keeps the glyph list, so glyphs added during play are drawn again into the same
        // cells.
        BuildFullCache(1);
        m_lpFastFont_FullAdd->m_sd.bRecreated = 0;
    }
}

template <class Draw>
void FONT_CLASS::RenderInto(SURFACE_DATA *target, Draw draw)
{
    ResolveAlias(target);
    // Nothing is drawn without the font, sprite, target, a scene or the render target; the lambda
    // then never runs.
    if (!m_lpFont || !m_lpSprite || !target || !DDBeginScene() || !DDSetRenderTarget(target))
        return;
    if (SUCCEEDED(m_lpSprite->Begin(D3DXSPRITE_ALPHABLEND | D3DXSPRITE_SORT_TEXTURE))) {
        draw();
        m_lpSprite->End();
    }
    // The default target is set back after drawing so that later drawing goes to the screen.
    DDSetRenderTarget(g_DD.lpDevInfo->lpDefaultTarget);
}

void FONT_CLASS::BuildHalfCache()
{
    GLYPH_CACHE *cache = m_lpFastFont_Half;
    if (!cache || !cache->m_sd.lpDT) return;
    cache->ClearSurface();
    RenderInto(&cache->m_sd, [&] {
        // Byte values 16 to 255 are drawn each into its own cell; cells for 0 to 15 stay empty.
        for (int v = 16; v < 256; ++v) {
            int cx, cy;
            cache->CellOf(static_cast<uint8_t>(v), cx, cy);
            const char ch = static_cast<char>(v);
            DrawGlyph(cx, cy, &ch, 1);
        }
    });
}

void FONT_CLASS::BuildFullCache(int keep)
{
    GLYPH_CACHE *cache = m_lpFastFont_FullAdd;
    if (!cache || !cache->m_sd.lpDT) return;
    cache->ClearSurface();
    if (!keep) {
        cache->m_list.clear();
        cache->m_nCount = 0;
        // Preloading walks the list two bytes at a time and stops at its end or when the cache is
        // full.
        for (const char *p = kFullCachePreload; p[0] && p[1] && !cache->Full(); p += 2)
            cache->Add(static_cast<uint8_t>(p[0]), static_cast<uint8_t>(p[1]));
    }
    RenderInto(&cache->m_sd, [&] {
        for (const CACHED_GLYPH &g : cache->m_list) {
            const char ch[2] = {static_cast<char>(g.byLead), static_cast<char>(g.byTrail)};
            DrawGlyph(g.nCellX, g.nCellY, ch, 2);
        }
    });
}

int FONT_CLASS::BracketShift(const char *ch, int bytes) const
{
    // Brackets are moved only in non-centred mode with the proportional face, by a quarter of the
    // advance: 4 pixels at advance 16.
    if (m_bCentre || std::strcmp(m_szFace, kProportionalGothicFace) != 0) return 0;
    static const char *const kWide[] = {"（", "）", "｛", "｝"};
    if (bytes == 2) {
        for (const char *b : kWide)
            if (ch[0] == b[0] && ch[1] == b[1]) return m_nAdvance / 4;
        return 0;
    }
    // strchr also finds the terminator, so a zero byte is ruled out separately.
    return std::strchr("(){}", ch[0]) && ch[0] ? m_nAdvance / 4 : 0;
}

void FONT_CLASS::DrawGlyph(int x, int y, const char *ch, int bytes)
{
    if (!m_lpFont) return;
    RECT r;
    // Centre mode measures the glyph with DT_CALCRECT and centres it in its cell: a 16 x 16 cell
    // and an 8 x 14 glyph give x + 4, y + 1.
    if (m_bCentre) {
        RECT size = {0, 0, 0, 0};
        m_lpFont->DrawTextA(m_lpSprite, ch, bytes, &size, DT_CALCRECT, m_dwDrawColor);
        const int w = size.right - size.left, h = size.bottom - size.top;
        x = x + m_nAdvance / 2 - w / 2;
        y = y + m_nLineH / 2 - h / 2;
    } else if (bytes == 1) {
        // Single bytes otherwise move right by an eighth of the advance and down by a sixteenth of
        // the line less one: 2 and 0 at 16 x 16.
        x += m_nAdvance / 8;
        y += m_nLineH / 16 - 1;
    }
    r.left = x;
    r.top = y;
    // The rectangle is twice the cell; with DT_NOCLIP it only sets where the glyph starts.
    r.right = x + std::max(m_nAdvance, 1) * 2;
    r.bottom = y + std::max(m_nLineH, 1) * 2;
    m_lpFont->DrawTextA(m_lpSprite, ch, bytes, &r, DT_NOCLIP, m_dwDrawColor);
}

void FONT_CLASS::LayOut(SURFACE_DATA *dest, int x, int y, const char *text)
{
    // Characters that the caches cannot serve are rendered straight into
    // the destination, in one sprite batch after the cached ones.
    struct Direct {
        int x, y, bytes;
        char ch[2];
    };
    std::vector<Direct> direct;
    // Both caches must exist for the cached path; otherwise every visible character is collected
    // for direct drawing.
    const bool cached = m_bGlyphCache && m_lpFastFont_Half && m_lpFastFont_FullAdd;
    int px = 0, py = 0;
    {
        // The section's scope ends before the direct glyphs are rendered below.
        QUEUE_SECTION section(1);
        for (const char *p = text; *p;) {
            size_t bytes;
            int number = 0;
            const Unit unit = NextUnit(p, bytes, number);
            switch (unit) {
            case Unit::DoubleByte:
                if (std::strncmp(p, kFullWidthSpace, 2) != 0) {
                    const int gx = x + px + BracketShift(p, 2), gy = y + py;
                    const uint8_t lead = p[0], trail = p[1];
                    bool drawn = false;
                    if (cached) {
                        GLYPH_CACHE *full = m_lpFastFont_FullAdd;
                        // A miss adds the glyph, draws it into its new cache cell and copies it
                        // out; a full cache refuses the add, Find then fails and the glyph is
                        // drawn directly.
                        if (!full->DrawCached(dest, gx, gy, lead, trail, DDBLT_TRANSPARENT) &&
                            full->Add(lead, trail)) {
                            const CACHED_GLYPH *g = full->Find(lead, trail);
                            RenderInto(&full->m_sd, [&] { DrawGlyph(g->nCellX, g->nCellY, p, 2); });
                            full->DrawCached(dest, gx, gy, lead, trail, DDBLT_TRANSPARENT);
                        }
                        drawn = full->Find(lead, trail) != nullptr;
                    }
                    if (!drawn) direct.push_back({gx, gy, 2, {p[0], p[1]}});
                }
                px += m_nAdvance;
                break;
            // Picture codes only take a cell here; DrawSymbols draws them into that cell
            // afterwards.
            case Unit::Picture: px += m_nAdvance; break;
            case Unit::LineBreak:
                px = 0;
                py += m_nLineH;
                break;
            case Unit::SingleByte:
                // Spaces advance the pen without drawing.
                if (*p != ' ') {
                    const int gx = x + px + BracketShift(p, 1), gy = y + py;
                    if (cached)
                        m_lpFastFont_Half->DrawCell(dest, gx, gy, static_cast<uint8_t>(*p),
                                                    DDBLT_TRANSPARENT);
                    else
                        direct.push_back({gx, gy, 1, {p[0], 0}});
                }
                px += m_nAdvance;
                break;
            }
            p += bytes;
        }
    }
    if (!direct.empty())
        RenderInto(dest, [&] {
            for (const Direct &d : direct) DrawGlyph(d.x, d.y, d.ch, d.bytes);
        });
}

void FONT_CLASS::DrawSymbols(SURFACE_DATA *dest, int x, int y, const char *text)
{
    SURFACE_DATA *symbols = m_lpSymbol;
    ResolveAlias(symbols);
    // The symbol grid needs the flag, a loaded image and a nonzero advance; columns is the image
    // width in whole cells.
    if (!m_bSymbols || !symbols || !symbols->lpDT || m_nAdvance == 0 || !text) return;
    const int columns = symbols->nWidth / m_nAdvance;
    if (columns < 1) return;
    QUEUE_SECTION section(0);
    int px = 0, py = 0;
    for (const char *p = text; *p;) {
        size_t bytes;
        int number = 0;
        switch (NextUnit(p, bytes, number)) {
        case Unit::Picture:
            // Picture number n is column n mod columns, row n / columns: an image 160 wide at
            // advance 16 has 10 columns, so 23 is column 3, row 2.
            DDBlt(dest, x + px, y + py, m_nAdvance, m_nLineH, m_lpSymbol,
                  (number % columns) * m_nAdvance, (number / columns) * m_nLineH,
                  DDBLT_TRANSPARENT);
            px += m_nAdvance;
            break;
        case Unit::LineBreak:
            px = 0;
            py += m_nLineH;
            break;
        default: px += m_nAdvance; break;
        }
        p += bytes;
    }
}

void FONT_CLASS::DrawText(SURFACE_DATA *dest, int x, int y, const char *text, int flag)
{
    (void)flag;
    // While a recorder is active the call only stores a record with a copy of the text, and
    // nothing is drawn.
    if (DRAW_RECORDER *rec = DrawRecorder()) {
        DRAW_RECORD r;
        r.kind = kRecText;
        r.dest = dest;
        r.font = this;
        r.x = x, r.y = y;
        r.text = text ? text : "";
        rec->records.push_back(r);
        return;
    }
    ResolveAlias(dest);
    if (!dest || !dest->lpDT || !text || !g_DD.lpDevInfo) return;
    // A render target in video render-target memory takes the glyphs directly; any other surface
    // goes through the work surface.
    const bool target =
        dest->lpDT->bRenderTarget && dest->lpDT->nMemoryType == DTMEMORYTYPE_VIDEO_RT;
    if (target) {
        LayOut(dest, x, y, text);
        DrawSymbols(dest, x, y, text);
        return;
    }
    // Not a render target: the text is made in the work surface and copied
    // over with its transparency.
    if (!m_sdWork.lpDT) return;
    int w = 0, h = 0;
    // Only the measured area of the work surface is cleared to the transparent key and copied, so
    // text wider than the screen-sized work surface is cut off.
    MeasureText(dest, text, &w, &h);
    DDFillRect(&m_sdWork, 0, 0, w, h, g_DD.lpDevInfo->dwTransKey);
    LayOut(&m_sdWork, 0, 0, text);
    DrawSymbols(&m_sdWork, 0, 0, text);
    DDBlt(dest, x, y, w, h, &m_sdWork, 0, 0, DDBLT_TRANSPARENT);
}

void FONT_CLASS::Printf(SURFACE_DATA *dest, int x, int y, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = VFormat(format, args);
    va_end(args);
    DrawText(dest, x, y, text.c_str(), 0);
}

int FONT_CLASS::CentreX(int x, int w) const
{
    if (x != kCentred) return x;
    // kCentred centres on the skin's size: skin 640 wide with w 200 gives 220; without a skin the
    // result is -(w >> 1).
    const int skinW = m_lpSkin ? m_lpSkin->nWidth : 0;
    return (skinW >> 1) - (w >> 1);
}

int FONT_CLASS::CentreY(int y, int h) const
{
    if (y != kCentred) return y;
    const int skinH = m_lpSkin ? m_lpSkin->nHeight : 0;
    return (skinH >> 1) - (h >> 1);
}

void FONT_CLASS::DrawBox(SURFACE_DATA *dest, int x, int y, int w, int h)
{
    if (DRAW_RECORDER *rec = DrawRecorder()) {
        DRAW_RECORD r;
        r.kind = kRecBox;
        r.dest = dest;
        r.font = this;
        r.x = x, r.y = y, r.w = w, r.h = h;
        rec->records.push_back(r);
        return;
    }
    DDDrawBox(dest, x, y, w, h, m_lpSkin, m_nBorderW, m_dwBorderColor);
}

void FONT_CLASS::DrawBoxedText(SURFACE_DATA *dest, int x, int y, int w, int h, const char *text,
                               int indent)
{
    if (DRAW_RECORDER *rec = DrawRecorder()) {
        DRAW_RECORD r;
        r.kind = kRecTextBox;
        r.dest = dest;
        r.font = this;
        r.x = x, r.y = y, r.w = w, r.h = h;
        r.nValue = indent;
        r.text = text ? text : "";
        rec->records.push_back(r);
        return;
    }
    // A zero width or height is measured from the text, and the width also takes in the indent.
    if (w == 0 || h == 0) {
        int tw = 0, th = 0;
        MeasureText(dest, text, &tw, &th);
        if (w == 0) w = indent + tw;
        if (h == 0) h = th;
    }
    x = CentreX(x, w);
    y = CentreY(y, h);
    DrawBox(dest, x, y, w, h);
    DrawText(dest, x + indent, y, text, 0);
}

void FONT_CLASS::DrawTextBox(SURFACE_DATA *dest, int x, int y, int w, int h, const char *text,
                             int indent)
{
    DrawBoxedText(dest, x, y, w, h, text ? text : "", indent);
}

void FONT_CLASS::DrawTextBoxAuto(SURFACE_DATA *dest, int x, int y, const char *text)
{
    DrawTextBox(dest, x, y, 0, 0, text, 0);
}

void FONT_CLASS::DrawTextBoxSized(SURFACE_DATA *dest, int x, int y, int w, int h, const char *text,
                                  int indent)
{
    DrawTextBox(dest, x, y, w, h, text, indent);
}

void FONT_CLASS::PrintfBox(SURFACE_DATA *dest, int x, int y, int w, int h, const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = VFormat(format, args);
    va_end(args);
    DrawBoxedText(dest, x, y, w, h, text.c_str(), 0);
}

void FONT_CLASS::MeasureText(SURFACE_DATA *dest, const char *text, int *w, int *h)
{
    // Without a fixed advance the text is measured by GDI with the real font.
    if (m_nAdvance == 0) {
        MeasureTextGdi(dest, text, w, h);
        return;
    }
    int widest = 0, lines = 0;
    const char *p = text ? text : "";
    for (;;) {
        const int len = LineLength(p);
        // Each line counts as its CountTextChars value times the advance, and each line, even an
        // empty one, adds one line height: "a\nb\n" gives three lines.
        widest = std::max(widest, CountTextChars(std::string(p, len).c_str()));
        ++lines;
        if (p[len] != '\n') break;
        p += len + 1;
    }
    if (w) *w = widest * m_nAdvance;
    if (h) *h = lines * m_nLineH;
}

void FONT_CLASS::MeasureTextGdi(SURFACE_DATA *dest, const char *text, int *w, int *h)
{
    // A surface's own context exists only for some formats; a memory
    // context measures the same font alike.
    ResolveAlias(dest);
    // A surface whose context cannot be had falls back to a memory context.
    IDirect3DSurface9 *surface = dest && dest->lpDT ? dest->lpDT->lpSurface : nullptr;
    HDC dc = nullptr;
    if (surface && SUCCEEDED(surface->GetDC(&dc)) && dc) {
        MeasureLinesGdi(dc, *this, text, w, h);
        surface->ReleaseDC(dc);
        return;
    }
    HDC memory = CreateCompatibleDC(nullptr);
    MeasureLinesGdi(memory, *this, text, w, h);
    DeleteDC(memory);
}

void FONT_CLASS::MeasureTextForWindow(const char *text, int *w, int *h)
{
    // A fixed-advance font needs no surface, so only GDI measuring uses the main window's context.
    if (m_nAdvance != 0) {
        MeasureText(nullptr, text, w, h);
        return;
    }
    HDC dc = GetDC(g_hMainWnd);
    MeasureLinesGdi(dc, *this, text, w, h);
    ReleaseDC(g_hMainWnd, dc);
}

int CreateFonts(FONT_CLASS *fonts, const FONT_ROW *table, int count)
{
    // Creation stops at the first failing font, and the fonts made before it stay created.
    for (int i = 0; i < count; ++i) {
        const FONT_ROW &row = table[i];
        if (!fonts[i].Create(row.szFace, row.nGlyphW, row.nGlyphH, row.nAdvance, row.nLineH,
                             row.dwColor, SystemImage(row.nSkinImage), row.nBorderW,
                             row.dwBorderColor, SystemImage(row.nSymbolImage), row.bGlyphCache))
            return 0;
    }
    return 1;
}

bool CreateGameFonts(int fontNameRow, int centring)
{
    // A row outside the name table gives every font an empty face.
    const char *face =
        fontNameRow >= 0 && fontNameRow < kFontNameRows ? g_strFontName[fontNameRow] : "";
    for (FONT_ROW &row : g_FontTable) std::snprintf(row.szFace, sizeof row.szFace, "%s", face);
    if (!CreateFonts(g_Font, g_FontTable, kFontCount)) return false;
    // Centring and symbols are set after creation and only on the main font; symbols are switched
    // on even when its symbol image is missing, and DrawSymbols still checks for the image.
    g_Font[kMainFont].m_bCentre = centring ? 1 : 0;
    g_Font[kMainFont].m_bSymbols = 1;
    return true;
}

void ReleaseGameFonts()
{
    // Each font releases its device objects, caches and work surface, and drops its device-owner
    // registration.
    for (FONT_CLASS &font : g_Font) font.Release();
}
