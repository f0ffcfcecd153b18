#include "data/Report.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "data/Files.h"

char g_szReportFile[MAX_PATH];
int g_bEcLog;
char g_szEcLogFile[MAX_PATH];
unsigned char g_bEcLogStarted;
HWND g_hMainWnd;
DisplayBoxState g_DisplayBox;

namespace {

int DefaultMessageBox(HWND owner, const char *text, const char *caption, UINT type)
{
    return MessageBoxA(owner, text, caption, type);
}

int DefaultCloseMainWindow(CloseReaction how)
{
    if (!g_hMainWnd) return 0;
    if (how == CloseReaction::DestroyMainWindow) return DestroyWindow(g_hMainWnd);
    return PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
}

MessageBoxFn s_messageBox = DefaultMessageBox;
CloseMainWindowFn s_closeMainWindow = DefaultCloseMainWindow;

// Copies a path into a MAX_PATH buffer; an over-long path is refused so that
// it can never be cut into a different, valid-looking path.
bool CopyPath(char (&dest)[MAX_PATH], const char *path)
{
    if (!path) return false;
    size_t len = std::strlen(path);
    if (len >= MAX_PATH) return false;
    std::memcpy(dest, path, len + 1);
    return true;
}

// The report file is opened per line and only when it exists: "r+" never
// creates it, so a report file deleted by the user stays deleted.
FILE *OpenReportForAppend()
{
    if (!g_szReportFile[0]) return nullptr;
    FILE *f = std::fopen(g_szReportFile, "rt+");
    if (!f) return nullptr;
    std::fseek(f, 0, SEEK_END);
    return f;
}

// Formats into a fixed buffer; the result is always terminated. Returns the
// length the whole text would have had.
int FormatInto(char *buffer, int size, const char *format, va_list args)
{
    int n = std::vsnprintf(buffer, size, format, args);
    if (n < 0) {
        buffer[0] = '\0';
        return 0;
    }
    return n;
}

// The text filled the buffer (it was cut, or it only just fitted): the trace
// functions add a line saying so.
bool FilledBuffer(int length) { return length + 1 >= kFormatBuffer; }

}  // namespace

int CreateReportFile(const char *path)
{
    if (!path || std::strlen(path) >= MAX_PATH) return 0;
    FILE *f = std::fopen(path, "wt");
    if (!f) return 0;
    CopyPath(g_szReportFile, path);
    std::fclose(f);
    return 1;
}

int WriteReport(const char *format, ...)
{
    FILE *f = OpenReportForAppend();
    if (!f) return 0;
    va_list args;
    va_start(args, format);
    std::vfprintf(f, format, args);
    va_end(args);
    std::fputs("\n", f);
    std::fclose(f);
    return 1;
}

namespace {

// The shared body of WriteReportEc and WriteReportEcMsg: the formatted text
// goes to the report file and the trace log, and optionally into a box. The
// file is closed before the box so that it is not held while the user reads.
int WriteReportEcV(bool withBox, const char *format, va_list args)
{
    FILE *f = OpenReportForAppend();
    if (!f) return 0;
    char text[kReportLineBuffer];
    FormatInto(text, sizeof text, format, args);
    std::fputs(text, f);
    std::fputs("\n", f);
    std::fclose(f);
    WriteEcLog(text);
    if (withBox) ErrorBoxF("%s", text);
    return 1;
}

}  // namespace

int WriteReportEc(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int result = WriteReportEcV(false, format, args);
    va_end(args);
    return result;
}

int WriteReportEcMsg(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    int result = WriteReportEcV(true, format, args);
    va_end(args);
    return result;
}

void SetEcLog(int on, const char *fileName)
{
    g_bEcLog = on;
    // An over-long or missing name leaves no name: every trace line is then
    // dropped, as for a file that cannot be created.
    if (!CopyPath(g_szEcLogFile, fileName)) g_szEcLogFile[0] = '\0';
}

void WriteEcLog(const char *text)
{
    if (!g_bEcLog || !text) return;
    static const char kLineEnd[2] = {'\r', '\n'};
    const DWORD length = static_cast<DWORD>(std::strlen(text));
    HANDLE h = INVALID_HANDLE_VALUE;
    if (g_bEcLogStarted != 1) {
        // The first line of a run empties any older trace file.
        if (!g_szEcLogFile[0] || !FileCreate(h, g_szEcLogFile)) return;
        FileWrite(h, text, length);
        FileWrite(h, kLineEnd, sizeof kLineEnd);
        g_bEcLogStarted = 1;
        FileClose(h);
        return;
    }
    if (!FileOpenWrite(h, g_szEcLogFile)) return;
    FileSeekEnd(h);
    FileWrite(h, text, length);
    FileWrite(h, kLineEnd, sizeof kLineEnd);
    FileClose(h);
}

void ECSP(const char *format, ...)
{
    if (!g_bEcLog) return;
    char text[kFormatBuffer];
    va_list args;
    va_start(args, format);
    int length = FormatInto(text, sizeof text, format, args);
    va_end(args);
    WriteEcLog(text);
    if (FilledBuffer(length)) ECSP("%s", "バッファ不足で表示失敗 ECSP()");
}

void ECMSP(const char *format, ...)
{
    if (!g_bEcLog) return;
    char text[kFormatBuffer];
    va_list args;
    va_start(args, format);
    int length = FormatInto(text, sizeof text, format, args);
    va_end(args);
    MsgBoxActive(text, "エラー", MB_OK);
    if (FilledBuffer(length)) ECMSP("%s", "バッファ不足で表示失敗 ECMSP()");
}

int MsgBox(HWND owner, const char *text, const char *caption, UINT type)
{
    if (g_DisplayBox.bInitialised && !g_DisplayBox.bWindowed) return DDMesBox(text, caption, type);
    return ShowMessageBox(owner, text, caption, type);
}

int MsgBoxActive(const char *text, const char *caption, UINT type)
{
    return MsgBox(GetActiveWindow(), text, caption, type);
}

int ErrorBox(const char *text)
{
    return MsgBoxActive(text, "エラー", MB_OK);
}

int ErrorBoxF(const char *format, ...)
{
    char text[kFormatBuffer];
    va_list args;
    va_start(args, format);
    FormatInto(text, sizeof text, format, args);
    va_end(args);
    return ErrorBox(text);
}

int OutOfMemoryBox()
{
    ErrorBox("メモリが不足しています！");
    return CloseMainWindow(CloseReaction::PostCloseMessage);
}

int DDMesBox(const char *text, const char *caption, UINT type)
{
    if (!DDSetDialogBoxMode(1)) {
        ECSP("DDMesBox 失敗! %s, %s", text ? text : "", caption ? caption : "");
        return 0;
    }
    int result = ShowMessageBox(g_DisplayBox.hGameWnd, text, caption, type);
    DDSetDialogBoxMode(0);
    return result;
}

int DDSetDialogBoxMode(int on)
{
    // A windowed display needs no switch; without the engine's hook there is
    // nothing to switch either.
    if (!g_DisplayBox.bInitialised || g_DisplayBox.bWindowed) return 1;
    if (!g_DisplayBox.setDialogBoxMode) return 1;
    return g_DisplayBox.setDialogBoxMode(on) ? 1 : 0;
}

MessageBoxFn SetMessageBoxFn(MessageBoxFn fn)
{
    MessageBoxFn previous = s_messageBox;
    s_messageBox = fn ? fn : DefaultMessageBox;
    return previous;
}

int ShowMessageBox(HWND owner, const char *text, const char *caption, UINT type)
{
    return s_messageBox(owner, text, caption, type);
}

CloseMainWindowFn SetCloseMainWindowFn(CloseMainWindowFn fn)
{
    CloseMainWindowFn previous = s_closeMainWindow;
    s_closeMainWindow = fn ? fn : DefaultCloseMainWindow;
    return previous;
}

int CloseMainWindow(CloseReaction how)
{
    return s_closeMainWindow(how);
}
