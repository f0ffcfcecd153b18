#pragma once
// The game program's process-wide state and its static tables: plain words
// written by the user-interface thread and read by every thread, and the
// tables that exist before WinMain runs.
#include <windows.h>

#include <string>

#include "data/Containers.h"
#include "data/GameFlags.h"  // g_bTestPlay, g_bDatabaseLoaded
#include "game/battle/Party.h"   // the ally roster g_vecRoster and kRosterSize
#include "game/shell/Surface.h"
#include "game/shell/SystemImages.h"
#include "game/shell/MessageCodes.h"

class cFriend;
class cEvent;

// The game's window class and mutex names.
extern const char g_szGameWndClass[];   // "QuillmoorStudio2"
extern const char g_szGameMutex[];      // "Quillmoor2_Game"
// The editor's application window that the test-play notifications go to.
extern const char g_szEditorWndClass[]; // "QuillmoorStudio2_Editor"
extern const char g_szEditorTitle[];    // "クィルムーア2"

extern int g_bAppActive;         // the last WM_ACTIVATEAPP
extern unsigned char g_bGameInitialised;  // InitGame succeeded (the close stores the position)
extern int g_bWindowed;          // "WindowMode" != 0
extern int g_nColorDepth;        // the depth in use, 16 or 32
extern HANDLE g_hGameMutex;
extern HWND g_hGameWnd;          // the copy of the main window that error paths close

// The system surface table, parallel to the system image table.
extern SURFACE_DATA g_SystemSurface[kSystemImageCount];

// The 48 system images loaded at start-up, in load order.
constexpr int kStartupImageCount = 48;
extern const int kStartupImages[kStartupImageCount];
// The images the title and the world map load for themselves.
extern const int kTitleImages[2];
extern const int kWorldMapImages[4];

// Names of the party's message terms: kMessageTermNames (MessageCodes.h).

// Screen positions of the menus.
struct SCREEN_POS {
    int x, y, w;
};
extern const SCREEN_POS kTitleMenuPos;      // 192, 320
extern const SCREEN_POS kTitleLoadListPos;  // 8, 32
extern const SCREEN_POS kShopListPos;       // 72, 64, width 256
extern const int kWorldMapQuestionY;        // 272

// The ally roster: exactly 64 records; a slot is used when its class is set.

// The initial event of the project ("data\\database\\StartEvent.dat").
extern cEvent g_StartEvent;

// Every string of the list becomes the text; returns the number of strings.
int FillStrings(VECTOR_CLASS<std::string> &list, const char *text);
