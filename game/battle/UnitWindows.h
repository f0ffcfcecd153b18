#pragma once
// The drawings that show a unit and a terrain: icons of the icon sheet, a
// unit's face, map chip and status window, and the terrain information box
// (cChara::DrawFace, DrawMapChip, DrawStatusWindow and cLand::DrawInfo are
// defined in UnitWindows.cpp). The skill windows are in SkillWindows.h.
//
// Everything draws through the engine onto the surface it is given, on the
// game thread or the event thread. Rows are 16 pixels high; a window's first
// row is its header, under which a one-pixel line runs across the window.
#include <string>

#include "game/shell/Surface.h"

class cChara;
class cLand;

// System images these windows draw from.
constexpr int kSymbolSheetImage = 10;  // "image\Symbol.*": 16 x 16 icons, 32 per row
constexpr int kMarkSheetImage = 11;    // "image\Accessory.*": marks and bar colours
constexpr int kSmallDigitImage = 62;   // "image\Number_b.*": 8 x 8 digits
// The window fonts: list rows normal and dimmed, use counts normal and dimmed.
constexpr int kRowFont = 2;
constexpr int kDimFont = 3;
constexpr int kCountFont = 0;
constexpr int kDimCountFont = 1;
constexpr int kRowHeight = 16;
constexpr uint32_t kHeaderLineColour = 0xFFFAFAFA;

// Cells of the mark sheet.
struct MarkCell {
    int x, y;
};
constexpr MarkCell kLeaderMark = {64, 16};
constexpr MarkCell kFlyingMark = {80, 16};
constexpr MarkCell kSetSkillMark = {64, 112};
constexpr MarkCell kHpBarBack = {64, 96};   // 30 x 1
constexpr MarkCell kHpBarHigh = {64, 97};   // above 40 % of the maximum
constexpr MarkCell kHpBarLow = {64, 98};    // at most 40 %

// Icon n of the icon sheet at (x, y).
void DrawIcon(SURFACE_DATA *dest, int x, int y, int n);
// A 16 x 16 mark of the mark sheet at (x, y).
void DrawMark(SURFACE_DATA *dest, int x, int y, MarkCell cell);
// The header line of a window of width w whose top is y.
void DrawHeaderLine(SURFACE_DATA *dest, int x, int y, int w);
// A sense value in the small digits, two digits right-aligned, at (x, y).
void DrawSmallNumber(SURFACE_DATA *dest, int x, int y, int value);
// The system term n, "" past the terms list.
const char *SystemTerm(int n);

// 0 unless battle-command mode is 1; then whether entry 2 ("装備") of the
// list's command table is enabled. The set skill and the mark column of the
// skill windows show only when it holds.
int IsEquipCmdEnabled(int list);

// The width of the status window and its rows of skills' senses: symbols
// that would start at or beyond x + kStatusHalf go to the next row.
constexpr int kStatusWidth = 608;
constexpr int kStatusHeight = 160;
constexpr int kStatusHalf = 224;

// The text of the terrain box (cLand::DrawInfo): with header, the terrain's
// name and movement cost (or "impassable") on a first line; then its help.
std::string LandInfoText(const cLand &land, int header);
