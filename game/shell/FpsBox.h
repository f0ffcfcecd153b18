#pragma once
// The frame-rate box of the frame step: "FPS<frames>(<work ms>)" at (1, 1)
// in a box sized to the text, with font 0 when ShowFps is 2 and font 2
// otherwise; nothing when ShowFps is 0.
#include "game/shell/Surface.h"

void DrawFpsBox(SURFACE_DATA *dest, int showFps, int frames, int averageWork);
