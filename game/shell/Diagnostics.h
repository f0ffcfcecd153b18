#pragma once
// What a support request needs, in the report file "Report_Game.txt": the
// video lines after the environment block, with the Direct3D adapters and
// the texture formats they support (gathered through the DirectX
// diagnostics object). Also the one routine through which a fatal error
// inside a scene closes the game.
#include <windows.h>

#include <cstdio>

// Appends the video lines to the report file: "Mode : Window" or "Mode :
// Fullscreen", "Bpp : %d", then the adapter report; with formatTable the
// eleven format rows of each adapter. 0 when the report cannot be opened.
int WriteVideoReport(int formatTable);
// The Direct3D part of the report into an open report file.
void WriteAdapterReport(FILE *report, int formatTable);

// One row of the format table: the usage tested, and its two labels (as a
// surface and as a texture).
struct FORMAT_ROW {
    DWORD dwUsage;
    const char *szSurface;
    const char *szTexture;
};
constexpr int kFormatRowCount = 11;
extern const FORMAT_ROW kFormatRows[kFormatRowCount];
// The mark of a CheckDeviceFormat result: "○ " supported, "× " not
// available, "？ " invalid call, "－ " any other failure.
const char *FormatResultMark(HRESULT result);

// A fatal text of a scene: written to the trace log (when it is on), then
// the game is closed through WM_CLOSE to its main window. No box is shown.
void ShowFatalError(HWND window, const char *format, ...) __attribute__((format(printf, 2, 3)));
