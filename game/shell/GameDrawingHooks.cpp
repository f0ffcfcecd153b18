// The least of each drawing step; see GameDrawingHooks.h.
#include "game/shell/GameDrawingHooks.h"

void ApplyStartupTones()
{
}

bool CreateGameFonts()
{
    return true;
}

void BuildAllClassCharaTextures()
{
}

void DrawFpsCounter(const char *, int)
{
}

void ReportFontCache()
{
}

void ReleaseCharaTextures()
{
}

void ReleaseGameFonts()
{
}
