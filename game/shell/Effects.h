#pragma once
// Drawing built on the engine's copies and fills: the screen fades every
// scene runs, window boxes and their frames, numbers from a strip of digit
// pictures, and the wave and stripe distortions of pictures.
#include <cstdint>

#include "game/shell/Surface.h"

// The fade angles in degrees, global for the whole run: a fade-out runs
// from 90 down to 0, a fade-in from 0 up to 90; each resets itself when it
// completes.
struct FADE_STATE {
    double dOutAngle = 90.0;
    double dInAngle = 0.0;
};
extern FADE_STATE g_Fade;

// One frame of fading to black over the back buffer; true on the frame the
// screen is black (then the next fade-out starts from full brightness).
bool DDFadeOut(int step);
// One frame of fading from black; true on the frame the screen is clear.
bool DDFadeIn(int step);

// Four filled rectangles forming a frame of `border` pixels inside
// (x, y, w, h).
void DrawFrame(SURFACE_DATA *dest, int x, int y, int w, int h, int border, uint32_t colour);
// The top-left w x h of the skin copied transparently to (x, y), framed
// outside the box.
void DDDrawBox(SURFACE_DATA *dest, int x, int y, int w, int h, SURFACE_DATA *skin, int border,
               uint32_t colour);
// A value that is not negative, one digit picture per digit; digit d is the
// digitW x digitH rectangle at (sx + d x digitW, sy). Fewer digits than
// fieldDigits move right by the missing widths (by half of them centred).
void DDDrawNumber(SURFACE_DATA *dest, int x, int y, int digitW, int digitH, SURFACE_DATA *digits,
                  int sx, int sy, int flags, int value, int fieldDigits, int centre);
// A w x h picture with each column (byColumns) or row, or each strip of
// `strip` of them, moved along a sine: trunc(sin((a + phase) x frequency
// degrees) x amplitude), a = (index + 1) x strip x 360 / size. Nothing for
// a strip of 0 or less.
void DDBltWave(SURFACE_DATA *dest, int x, int y, int w, int h, double frequency, double amplitude,
               double phase, int strip, SURFACE_DATA *src, int sx, int sy, int flags,
               int byColumns);
// A picture cut into strips moved alternately by -offset (odd strips, drawn
// first) and +offset (even ones); what is left past the last whole strip is
// not drawn. Strip 0 is a plain copy.
void DDBltStripes(SURFACE_DATA *dest, int x, int y, int w, int h, int strip, int offset,
                  SURFACE_DATA *src, int sx, int sy, int flags, int vertical);
