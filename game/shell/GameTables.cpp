// The game's static tables and the globals that exist before WinMain.
#include "game/shell/GameGlobals.h"

#include "data/Event.h"
#include "data/Friend.h"

const char g_szGameWndClass[] = "QuillmoorStudio2";
const char g_szGameMutex[] = "Quillmoor2_Game";
const char g_szEditorWndClass[] = "QuillmoorStudio2_Editor";
const char g_szEditorTitle[] = "クィルムーア2";

int g_bAppActive = 0;
unsigned char g_bGameInitialised = 0;
int g_bWindowed = 1;
int g_nColorDepth = 32;
HANDLE g_hGameMutex = nullptr;
HWND g_hGameWnd = nullptr;

SURFACE_DATA g_SystemSurface[kSystemImageCount] = {};

// Map characters and their half-bright copy, the character sheets with their
// mirrored twins, the effects, accessories, symbols, the window skins, the
// small numbers and the debug sheet.
const int kStartupImages[kStartupImageCount] = {
    48, 49, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
    34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 52, 53, 54, 55, 56, 57, 58, 59, 11, 10, 6, 7, 62, 1,
};
const int kTitleImages[2] = {8, 9};
const int kWorldMapImages[4] = {46, 44, 45, 65};

const SCREEN_POS kTitleMenuPos = {192, 320, 0};
const SCREEN_POS kTitleLoadListPos = {8, 32, 0};
const SCREEN_POS kShopListPos = {72, 64, 256};
const int kWorldMapQuestionY = 272;


cEvent g_StartEvent;

int FillStrings(VECTOR_CLASS<std::string> &list, const char *text)
{
    for (std::string &s : list) s = text ? text : "";
    return list.Count();
}
