#pragma once
// The game's text: five font objects that lay text out on a fixed grid
// (every character, single- or double-byte, takes one cell of the font's
// advance; every line one line height), drawn through Direct3D's font and
// sprite objects into an engine surface. "#P<n>" draws cell n of the symbol
// picture in place of a character. Fonts also draw the window boxes cut
// from the window skin. A box coordinate of 10000 means centred.
#include <d3dx9.h>

#include <cstdint>
#include <string>

#include "game/shell/GlyphCache.h"
#include "game/shell/Surface.h"
#include "data/Strings.h"  // LineLength

// The face whose round and curly brackets sit too far left in their cell:
// without centring they are drawn a quarter advance further right.
extern const char kProportionalGothicFace[];

// A coordinate of a box or a text box that asks for centring.
constexpr int kCentred = 10000;
// Formatted text is cut to this many bytes (and terminated).
constexpr int kPrintfBuffer = 1024;

class FONT_CLASS {
public:
    FONT_CLASS() = default;
    FONT_CLASS(const FONT_CLASS &) = delete;
    FONT_CLASS &operator=(const FONT_CLASS &) = delete;

    // Makes the Direct3D font and sprite, the work surface and (with the
    // cache flag) the glyph caches. False when the Direct3D objects cannot
    // be made, or the cache flag comes with an advance or line height of 0.
    bool Create(const char *face, int glyphW, int glyphH, int advance, int lineH, uint32_t colour,
                SURFACE_DATA *skin, int borderW, uint32_t borderColour, SURFACE_DATA *symbols,
                int glyphCache);
    // Direct3D objects, caches (surface, then list), then the work surface.
    void Release();

    // The text with its top-left at (x, y). flag is accepted and unused.
    void DrawText(SURFACE_DATA *dest, int x, int y, const char *text, int flag = 0);
    void Printf(SURFACE_DATA *dest, int x, int y, const char *format, ...)
        __attribute__((format(printf, 5, 6)));
    void DrawBox(SURFACE_DATA *dest, int x, int y, int w, int h);
    // w or h of 0 is measured (w = indent + text width); x or y of 10000 is
    // centred on the window skin; box, then the text at (x + indent, y).
    void DrawTextBox(SURFACE_DATA *dest, int x, int y, int w, int h, const char *text, int indent);
    void DrawTextBoxAuto(SURFACE_DATA *dest, int x, int y, const char *text);
    void DrawTextBoxSized(SURFACE_DATA *dest, int x, int y, int w, int h, const char *text,
                          int indent);
    void PrintfBox(SURFACE_DATA *dest, int x, int y, int w, int h, const char *format, ...)
        __attribute__((format(printf, 7, 8)));

    // The cell measure: widest line's characters x advance by lines x line
    // height (an empty text is one line). A font without advance measures
    // with GDI on the destination (MeasureTextGdi) or the main window.
    void MeasureText(SURFACE_DATA *dest, const char *text, int *w, int *h);
    void MeasureTextGdi(SURFACE_DATA *dest, const char *text, int *w, int *h);
    void MeasureTextForWindow(const char *text, int *w, int *h);

    // After a device reset: rebuilds each cache whose surface was re-created.
    void Restore();
    void OnLostDevice();
    void OnResetDevice();

    // One character (1 or 2 bytes) at a pen position through the sprite;
    // the scene, render target and sprite must be open.
    void DrawGlyph(int x, int y, const char *ch, int bytes);
    // The picture codes of a text, after its characters.
    void DrawSymbols(SURFACE_DATA *dest, int x, int y, const char *text);
    void BuildHalfCache();
    void BuildFullCache(int keep);

    // Centres a box coordinate on the window skin.
    int CentreX(int x, int w) const;
    int CentreY(int y, int h) const;

    int m_nFontNumber = 0;
    ID3DXFont *m_lpFont = nullptr;
    ID3DXSprite *m_lpSprite = nullptr;
    char m_szFace[256] = {};
    int m_nGlyphW = 0, m_nGlyphH = 0;
    int m_nAdvance = 0;
    int m_nLineH = 0;
    uint32_t m_dwColor = 0, m_dwDrawColor = 0;
    int m_bCentre = 0;
    SURFACE_DATA m_sdWork = {};
    SURFACE_DATA *m_lpSkin = nullptr;
    int m_nBorderW = 0;
    uint32_t m_dwBorderColor = 0;
    SURFACE_DATA *m_lpSymbol = nullptr;
    int m_bSymbols = 0;
    int m_bGlyphCache = 0;
    GLYPH_CACHE *m_lpFastFont_Half = nullptr;
    GLYPH_CACHE *m_lpFastFont_FullAdd = nullptr;

private:
    // Lays the characters out from (x, y) into dest; with opened set the
    // scene, render target and sprite are open (no glyph cache).
    void LayOut(SURFACE_DATA *dest, int x, int y, const char *text);
    // Renders glyphs into a render target: opens the scene, the target and
    // the sprite around draw().
    template <class Draw>
    void RenderInto(SURFACE_DATA *target, Draw draw);
    int BracketShift(const char *ch, int bytes) const;
    void DrawBoxedText(SURFACE_DATA *dest, int x, int y, int w, int h, const char *text,
                       int indent);

    bool m_bOwnerAdded = false;
};

// A row of the font table the start-up creates the fonts from.
struct FONT_ROW {
    char szFace[256];
    int32_t nGlyphW, nGlyphH, nAdvance, nLineH;
    uint32_t dwColor;
    int32_t nSkinImage, nBorderW;
    uint32_t dwBorderColor;
    int32_t nSymbolImage, bGlyphCache;
};

constexpr int kFontCount = 5;
// The five fonts of the game (faces empty until the start-up fills them).
extern FONT_ROW g_FontTable[kFontCount];
extern FONT_CLASS g_Font[kFontCount];

// Creates fonts[i] from table[i] with the system images of the engine; 1,
// or 0 when a font cannot be made.
int CreateFonts(FONT_CLASS *fonts, const FONT_ROW *table, int count);
// The start-up's font step: every row takes the face of the system
// settings' font-name row, the five fonts are made, then font 2 takes the
// settings' centring and draws symbols. False when a font cannot be made.
bool CreateGameFonts(int fontNameRow, int centring);
void ReleaseGameFonts();

// The text of Printf and PrintfBox: formatted, cut to 1023 bytes.
std::string FormatFontText(const char *format, ...) __attribute__((format(printf, 1, 2)));

