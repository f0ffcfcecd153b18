#pragma once
// Report file, trace log and message boxes shared by both programs.
// Texts are code page 932; a path or user text is always an argument of a
// format ("%s"), never the format itself.
#include <windows.h>

// Formatting buffer sizes that are part of the behaviour (terminator included).
constexpr int kReportLineBuffer = 1024;   // WriteReportEc, WriteReportEcMsg
constexpr int kFormatBuffer = 4196;       // ECSP, ECMSP, ErrorBoxF, StrFormat

extern char g_szReportFile[MAX_PATH];
extern int g_bEcLog;
extern char g_szEcLogFile[MAX_PATH];
extern unsigned char g_bEcLogStarted;
extern HWND g_hMainWnd;  // the program's top-level window (internal errors close it)

int CreateReportFile(const char *path);
int WriteReport(const char *format, ...) __attribute__((format(printf, 1, 2)));
int WriteReportEc(const char *format, ...) __attribute__((format(printf, 1, 2)));
int WriteReportEcMsg(const char *format, ...) __attribute__((format(printf, 1, 2)));
void SetEcLog(int on, const char *fileName);
void WriteEcLog(const char *text);
void ECSP(const char *format, ...) __attribute__((format(printf, 1, 2)));
void ECMSP(const char *format, ...) __attribute__((format(printf, 1, 2)));

int MsgBox(HWND owner, const char *text, const char *caption, UINT type);
int MsgBoxActive(const char *text, const char *caption, UINT type);
int ErrorBox(const char *text);
int ErrorBoxF(const char *format, ...) __attribute__((format(printf, 1, 2)));
int OutOfMemoryBox();

// MsgBox and DDMesBox return the button pressed (MessageBoxA's result), or 0
// when no box could be shown.

// Full-screen display hooks. The game's engine owns the display state; the
// editor never sets it, so its boxes are plain message boxes.
struct DisplayBoxState {
    int bInitialised = 0;  // the graphics engine is up
    int bWindowed = 1;     // windowed mode
    // Set by the game's engine: switch the display for a dialog (1) or back (0).
    int (*setDialogBoxMode)(int on) = nullptr;
    HWND hGameWnd = nullptr;
};
extern DisplayBoxState g_DisplayBox;
int DDMesBox(const char *text, const char *caption, UINT type);
int DDSetDialogBoxMode(int on);

// Test seam: every message box of the program goes through this function.
// The default calls MessageBoxA; tests install a recorder.
using MessageBoxFn = int (*)(HWND owner, const char *text, const char *caption, UINT type);
MessageBoxFn SetMessageBoxFn(MessageBoxFn fn);  // returns the previous one
int ShowMessageBox(HWND owner, const char *text, const char *caption, UINT type);

// How an internal error ends the program through its main window. The
// editor's own code destroys the window at once; the game, and the code the
// editor shares with it, post WM_CLOSE so that the ordinary close path runs.
enum class CloseReaction : int {
    DestroyMainWindow = 0,
    PostCloseMessage = 1,
};

// Test seam: every internal-error close of the main window goes through this
// function. The default destroys g_hMainWnd or posts WM_CLOSE to it (nothing
// when there is no main window yet); tests install a recorder.
using CloseMainWindowFn = int (*)(CloseReaction how);
CloseMainWindowFn SetCloseMainWindowFn(CloseMainWindowFn fn);  // returns the previous one
int CloseMainWindow(CloseReaction how);
