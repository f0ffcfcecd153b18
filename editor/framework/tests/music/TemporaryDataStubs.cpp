// TEMPORARY: stand-ins for the report and file helpers of data/ until their
// implementations land on main; removed once they do. They follow the
// declared behaviour closely enough for these tests (report lines appended
// to the report file, boxes through the replaceable function).
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "data/Files.h"
#include "data/Report.h"

char g_szReportFile[MAX_PATH];
int g_bEcLog;
HWND g_hMainWnd;

// The default box function calls MessageBoxA; SetMessageBoxFn swaps it and returns the previous
// one, so a test can put it back afterwards.
static MessageBoxFn g_lpfnBox = [](HWND owner, const char *text, const char *caption, UINT type) {
    return MessageBoxA(owner, text, caption, type);
};

MessageBoxFn SetMessageBoxFn(MessageBoxFn fn)
{
    MessageBoxFn previous = g_lpfnBox;
    g_lpfnBox = fn;
    return previous;
}

int ShowMessageBox(HWND owner, const char *text, const char *caption, UINT type)
{
    return g_lpfnBox(owner, text, caption, type);
}

// "wt" creates the file or empties it; the path is kept only once the open succeeds, so a failure
// leaves the earlier report file in place.
int CreateReportFile(const char *path)
{
    FILE *f = std::fopen(path, "wt");
    if (!f)
        return 0;
    std::fclose(f);
    lstrcpynA(g_szReportFile, path, MAX_PATH);
    return 1;
}

static int AppendLine(const char *text)
{
    // "rt+" fails on a missing file, so no line is written until CreateReportFile has made one;
    // each line reopens the file, appends and closes it.
    FILE *f = std::fopen(g_szReportFile, "rt+");
    if (!f)
        return 0;
    std::fseek(f, 0, SEEK_END);
    std::fputs(text, f);
    std::fputs("\n", f);
    std::fclose(f);
    return 1;
}

int WriteReport(const char *format, ...)
{
    char buf[kFormatBuffer];
    va_list a;
    va_start(a, format);
    // vsnprintf cuts a longer line to the buffer size and always terminates it.
    std::vsnprintf(buf, sizeof buf, format, a);
    va_end(a);
    return AppendLine(buf);
}

int WriteReportEc(const char *format, ...)
{
    char buf[kReportLineBuffer];
    va_list a;
    va_start(a, format);
    std::vsnprintf(buf, sizeof buf, format, a);
    va_end(a);
    return AppendLine(buf);
}

// Both of these ignore their arguments.
void ECSP(const char *, ...) {}
void ECMSP(const char *, ...) {}

int ErrorBoxF(const char *format, ...)
{
    char buf[kFormatBuffer];
    va_list a;
    va_start(a, format);
    std::vsnprintf(buf, sizeof buf, format, a);
    va_end(a);
    return ShowMessageBox(GetActiveWindow(), buf, "エラー", MB_OK);
}

int OutOfMemoryBox()
{
    ShowMessageBox(GetActiveWindow(), "メモリが不足しています！", "エラー", MB_OK);
    // Returns the result of posting WM_CLOSE to the main window.
    return PostMessageA(g_hMainWnd, WM_CLOSE, 0, 0);
}

bool GetExtension(char *dest, const char *path)
{
    // The last dot anywhere counts, so "a.tar.gz" gives "gz".
    const char *dot = std::strrchr(path, '.');
    if (!dot)
        return false;
    lstrcpynA(dest, dot + 1, MAX_PATH);
    return true;
}

bool HasExtension(const char *path, const char *ext)
{
    char buf[MAX_PATH];
    // strcmp makes the match case-sensitive: "wav" does not match "WAV".
    return GetExtension(buf, path) && !std::strcmp(buf, ext);
}

bool ChangeExtension(char *dest, const char *src, const char *ext)
{
    const char *dot = std::strrchr(src, '.');
    if (!dot)
        return false;
    char buf[MAX_PATH];
    // The count includes the terminator, so for "se.wav" the dot at 2 copies 3 characters and
    // keeps "se"; a null ext leaves the name without an extension.
    lstrcpynA(buf, src, int(dot - src) + 1 < MAX_PATH ? int(dot - src) + 1 : MAX_PATH);
    if (ext) {
        std::strncat(buf, ".", MAX_PATH - std::strlen(buf) - 1);
        std::strncat(buf, ext, MAX_PATH - std::strlen(buf) - 1);
    }
    lstrcpynA(dest, buf, MAX_PATH);
    return true;
}
