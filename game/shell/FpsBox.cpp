// The frame-rate box.
#include "game/shell/FpsBox.h"

#include "game/shell/Font.h"

// Returns at once when showFps is 0; otherwise the box gets width and height 0, so it is sized to
// the text.
void DrawFpsBox(SURFACE_DATA *dest, int showFps, int frames, int averageWork)
{
    if (showFps == 0) return;
    FONT_CLASS &font = g_Font[showFps == 2 ? 0 : 2];
    font.PrintfBox(dest, 1, 1, 0, 0, "FPS%2d(%2d)", frames, averageWork);
}
