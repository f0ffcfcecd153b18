#pragma once
// The game program's two big sequences: WinMain's start-up and shutdown
// around the message loop (GameMain), and InitGame / UnInitGame, which bring
// up and release the project data, the settings, graphics, sound and input.
// Also the single-instance guard and the test-play notifications to the
// editor.
#include <windows.h>

#include "game/shell/GameSettings.h"

// WinMain: the WM_QUIT exit code, or 0 on every start-up failure.
int GameMain(HINSTANCE instance, int showCommand);

// Everything between the window's creation and the game thread; false stops
// the start-up (UnInitGame then runs).
bool InitGame(int showCommand);
void UnInitGame();

// WM_COPYDATA to the editor's application window: dwData 1 with payload 1
// once the game window exists; dwData 0 with payload 1 at a normal end and
// payload 0 after a failed start. Nothing when no editor window exists.
void NotifyEditorStart(int payload);
void NotifyEditor(int payload);

// The colour depth rule: "Color" 0 takes the desktop's depth in a window and
// 32 in full screen; accepted are 16 and 32, in a window only the desktop's.
// Returns the depth, or 0 when refused with *text set to the message.
int ChooseColourDepth(int color, int windowed, int desktopBpp, const char **text);
extern const char kWindowDepthText[];   // a window whose depth differs from the desktop
extern const char kScreenModeText[];    // every other refused depth

// Start-up step 10: the frame rate and its derived values into the scene
// manager and the player's input repeat.
void ApplyFrameSetup(const GAME_FRAME_SETUP &setup);

// Start-up step 26: the project tables in order; a failure is reported
// ("%s のロードに失敗！", with a second line when the file is newer than
// this program), the window is closed and false returned. A damaged
// "GValInfo.dat" gets the standard load-failure box; a missing one is no
// error.
bool LoadGameTables();
// Start-up step 8: the system settings ("data\\database\\System.dat"),
// reported as the tables are.
bool LoadGameSystem();
