// TEMPORARY stand-ins for data/ functions that are declared but not yet on
// main (report and message boxes, path helpers, key colour). Removed once the
// real ones land.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "data/Files.h"
#include "data/Report.h"

HWND g_hMainWnd = nullptr;

namespace {
int DefaultBox(HWND owner, const char *text, const char *caption, UINT type)
{
    return MessageBoxA(owner, text, caption, type);
}
MessageBoxFn s_box = DefaultBox;
unsigned char s_key[4];
}  // namespace

MessageBoxFn SetMessageBoxFn(MessageBoxFn fn)
{
    MessageBoxFn old = s_box;
    s_box = fn ? fn : DefaultBox;
    return old;
}

int ShowMessageBox(HWND owner, const char *text, const char *caption, UINT type)
{
    return s_box(owner, text, caption, type);
}

int ErrorBoxF(const char *format, ...)
{
    char buffer[kFormatBuffer];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    return ShowMessageBox(nullptr, buffer, "エラー", MB_OK);
}

void ECSP(const char *, ...) {}
void ECMSP(const char *, ...) {}

bool GetExtension(char *dest, const char *path)
{
    const char *dot = std::strrchr(path, '.');
    if (!dot) return false;
    std::strcpy(dest, dot + 1);
    return true;
}

bool HasExtension(const char *path, const char *ext)
{
    char buffer[MAX_PATH];
    return GetExtension(buffer, path) && lstrcmpA(buffer, ext) == 0;
}

bool ChangeExtension(char *dest, const char *src, const char *ext)
{
    const char *dot = std::strrchr(src, '.');
    if (!dot) return false;
    const size_t stem = static_cast<size_t>(dot - src);
    std::memcpy(dest, src, stem);
    dest[stem] = 0;
    if (ext) {
        std::strcat(dest, ".");
        std::strcat(dest, ext);
    }
    return true;
}

void SetKeyColour(const unsigned char colour[4])
{
    std::memcpy(s_key, colour, 4);
}

const unsigned char *KeyColour()
{
    return s_key;
}
