#pragma once
// The life cycle of the editor program: start-up, the message loop with its
// idle step, and shutdown. Everything runs on the user-interface thread; the
// flags below are plain words of that thread.
#include <windows.h>

#include <string>

#include "data/Containers.h"
#include "data/Cursor.h"
#include "data/SystemIni.h"

class WindowList;
class BGM_CLASS;
class MCI_CLASS;

extern int bTestPlay;                  // 1 while a test play started here runs
extern int g_bAppActive;               // last WM_ACTIVATEAPP of the application window
extern int g_bFocusRequest;            // the idle step gives the focus back to a window
extern int g_nFocusTarget;             // 0 the main stage window, 2 the world-map window
extern unsigned char g_bEditorInitialised;  // the start-up ran to its end
// The settings file as the editor reads it; only "Midi_DirectMusic" is used.
extern GAME_SETTINGS g_EditorIniSettings;
extern WindowList g_WindowList;        // every open editor window
extern BGM_CLASS g_Bgm;                // music previews (one channel)
extern MCI_CLASS g_Mci;                // sound previews
extern CURSOR_CLASS g_EditCursor;      // the stage window's cursor stack
extern VECTOR_CLASS<std::string> g_vecRandomNameList;
extern HANDLE g_hEditorMutex;

// The double-start question when another editor holds the mutex: true to go on.
bool AskSecondEditor();
// The project folders, created in order; failures are ignored.
void CreateProjectFolders();
// Registers "QuillmoorStudio2_Editor"; 0 when that fails.
ATOM RegisterEditorClass(HINSTANCE hInstance);

// True when the editor is ready to run; on false the program ends.
bool InitEditor(HINSTANCE hInstance);
// One idle step; always 1.
int EditorIdle();
// The message loop; the WM_QUIT wParam.
int RunEditorLoop();
// The shutdown steps, once after the loop.
void ExitEditor();
