#pragma once
// Test play from the editor: finding the game program, starting it on the
// saved project, and noticing that it has ended. The game program reads the
// test-play settings itself; the show command SW_SHOW tells it that the
// editor started it.
#include <windows.h>

#include <string>

#include "data/Containers.h"

// A message the application window receives when the game's process has
// ended; wParam is the start's number (see TestPlayProcessEnded).
constexpr UINT kMsgTestPlayEnded = WM_APP + 0x107;

// Milliseconds after a start during which a further start is ignored.
constexpr uint32_t kTestPlayRestartQuiet = 3000;

// A new zero-terminated copy of string-table entry id of the module, or null
// when the module has no such entry (or it is empty). The walk over the
// block never reads past the resource. Free with DeleteAndNull.
wchar_t *LoadStringResourceW(HMODULE module, unsigned id);

// Frees the block p refers to and nulls p; nothing for null.
template <class T>
void DeleteAndNull(T *&p)
{
    T *block = p;
    p = nullptr;
    delete[] block;
}

// Appends the name of every "*.exe" of the current folder, in the order the
// file system returns them; 0 when there is none.
int ListExeFiles(VECTOR_CLASS<std::string> &names);
// The first program of the current folder whose string-table entry 1 is
// exactly "GAME": its file name into path (MAX_PATH bytes) and 1, else 0.
// Each candidate is mapped as a data file only; none of its code runs.
int FindGameByStringTable(char *path);
// The game program (automatic detection or the stored path of g_TestPlay)
// into path (MAX_PATH bytes) and 1; else path is emptied and 0.
int FindGameProgram(char *path);

// What the main stage window lends the start.
struct TEST_PLAY_HOST {
    HWND hOwner = nullptr;  // the application window: owner, receives kMsgTestPlayEnded
    // Saves the open stage to its path (flag 1: no questions); 0 on failure.
    int (*saveStage)(void *context, int flag) = nullptr;
    // Enables or disables the main stage window with its palettes.
    void (*enableAll)(void *context, int bEnable) = nullptr;
    // Refreshes the undo and redo buttons and menu items.
    void (*refreshUndo)(void *context) = nullptr;
    void *context = nullptr;
};

// The test-play command. 1 when the game was started; 0 after a message (or
// silently, within the quiet time after the last start).
int StartTestPlay(const TEST_PLAY_HOST &host);

// Called when the application window receives kMsgTestPlayEnded: clears the
// test-play mark when the process of that start has ended (a game that never
// sends its end notification still releases the editor).
void TestPlayProcessEnded(WPARAM startNumber);
// Clears the mark when the last started game has ended; 1 when it did.
int CheckTestPlayProcess();
// Lets go of the last game's process (the program's end, tests).
void ReleaseTestPlayProcess();
