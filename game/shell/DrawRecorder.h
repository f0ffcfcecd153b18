#pragma once
// A recording back end of the engine's drawing calls: while a recorder is
// installed, the copies, fills, digit strings, window boxes and texts that
// the scenes and windows ask for are appended to it instead of being drawn,
// so that the drawing rules run and can be checked without a device.
// Installed only by tests; the product never sets one.
#include <cstdint>
#include <string>
#include <vector>

struct SURFACE_DATA;
class FONT_CLASS;

enum DrawRecordKind : int {
    kRecBlt = 0,     // DDBlt / DDBltStretch / DDBltModulate
    kRecFill = 1,    // DDFillRect
    kRecNumber = 2,  // DDDrawNumber: value in nValue, field digits in w
    kRecBox = 3,     // FONT_CLASS::DrawBox
    kRecText = 4,    // FONT_CLASS::DrawText / Printf
    kRecTextBox = 5, // FONT_CLASS::DrawTextBox... / PrintfBox (w, h as asked)
    kRecTone = 6,    // DDApplyTone: hue, saturation, brightness, alpha in sx, sy, sw, sh
};

struct DRAW_RECORD {
    int kind = kRecBlt;
    SURFACE_DATA *dest = nullptr;
    SURFACE_DATA *src = nullptr;  // the source as the caller passed it
    const FONT_CLASS *font = nullptr;
    int x = 0, y = 0, w = 0, h = 0;
    int sx = 0, sy = 0, sw = 0, sh = 0;
    int flags = 0;
    uint32_t colour = 0;  // a fill's colour, or the modulate colour of a copy
    int nValue = 0;
    std::string text;
};

class DRAW_RECORDER {
public:
    std::vector<DRAW_RECORD> records;
    uint32_t modulate = 0xFFFFFFFF;  // follows DDSetModulateColor

    void Clear() { records.clear(); }
    // The records of one kind, in order.
    std::vector<DRAW_RECORD> OfKind(int kind) const;
    // The texts (kRecText and kRecTextBox) in order.
    std::vector<std::string> Texts() const;
    // The first text record whose text equals t, or null.
    const DRAW_RECORD *TextRecord(const std::string &t) const;
    // The copies from src, in order.
    std::vector<DRAW_RECORD> BltsFrom(const SURFACE_DATA *src) const;
};

// Installs rec (null: draw for real again); returns the previous one.
DRAW_RECORDER *SetDrawRecorder(DRAW_RECORDER *rec);
DRAW_RECORDER *DrawRecorder();
