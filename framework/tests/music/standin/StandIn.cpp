// A stand-in for the two outside music libraries, built from what the music
// manager expects of them. The tests copy it next to the test program as
// "GuruGuruSMF4.dll" and as "Vox.dll". Every call appends a line to the file
// named by QM_STANDIN_LOG, prefixed with the module's own file name, so that
// calls stay visible after the manager unloads the library.
//   QM_STANDIN_GGS_OPEN  result of GGS4OpenDevice (default 0, success)
//   QM_STANDIN_GGS_ADD   result of GGS4AddListFromFileA (default 0)
//   QM_STANDIN_GGS_POSITION  when set, the player status reports playing at
//                        this position (otherwise stopped)
// The Ogg player's load succeeds when the named file exists.
#include <windows.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "audio/vox/VoxPlayer.h"

namespace {

HMODULE g_hSelf;

void Log(const char *format, ...)
{
    char path[MAX_PATH];
    if (!GetEnvironmentVariableA("QM_STANDIN_LOG", path, MAX_PATH))
        return;
    char self[MAX_PATH];
    GetModuleFileNameA(g_hSelf, self, MAX_PATH);
    const char *base = std::strrchr(self, '\\');
    base = base ? base + 1 : self;
    char line[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    HANDLE h = CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                           OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE)
        return;
    char text[1400];
    int n = std::snprintf(text, sizeof text, "%s %s\n", base, line);
    DWORD written;
    WriteFile(h, text, DWORD(n), &written, nullptr);
    CloseHandle(h);
}

int EnvInt(const char *name, int fallback)
{
    char value[32];
    if (!GetEnvironmentVariableA(name, value, sizeof value))
        return fallback;
    return std::atoi(value);
}

// The player's slot layout, checked by the compiler against the interface.
struct VoxPlayer final : IVoxPlayer {
    int WINAPI Load(const char *fileName) override
    {
        Log("Load %s", fileName);
        return GetFileAttributesA(fileName) != INVALID_FILE_ATTRIBUTES;
    }
    int WINAPI Play() override { Log("Play"); return 1; }
    int WINAPI Stop() override { Log("Stop"); return 1; }
    int WINAPI Reset() override { Log("Reset"); return 1; }
    int WINAPI SetLoop(int count) override { Log("SetLoop %d", count); return 1; }
    int WINAPI SetPosition(float seconds) override { Log("SetPosition %.2f", double(seconds)); return 1; }
    int WINAPI SetVolume(float volume) override { Log("SetVolume %.2f", double(volume)); return 1; }
    int WINAPI GetPosition() override { Log("GetPosition"); return 0; }
    int WINAPI GetStatus(VOX_STATUS *) override { Log("GetStatus"); return 0; }
    int WINAPI Release() override { Log("Release"); delete this; return 0; }
};

}  // namespace

extern "C" {

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        g_hSelf = instance;
    return TRUE;
}

__declspec(dllexport) void *WINAPI CreateVox()
{
    Log("CreateVox");
    return new VoxPlayer;
}

__declspec(dllexport) int WINAPI GGS4OpenDevice(int device, HWND window)
{
    Log("GGS4OpenDevice %d %p", device, static_cast<void *>(window));
    return EnvInt("QM_STANDIN_GGS_OPEN", 0);
}
__declspec(dllexport) void WINAPI GGS4CloseDevice() { Log("GGS4CloseDevice"); }
__declspec(dllexport) int WINAPI GGS4AddDlsW(const wchar_t *) { Log("GGS4AddDlsW"); return 0; }
__declspec(dllexport) int WINAPI GGS4AddDlsA(const char *) { Log("GGS4AddDlsA"); return 0; }
__declspec(dllexport) int WINAPI GGS4Play(int option, int musicId, int seek, int fadeIn, int keyShift)
{
    Log("GGS4Play %d %d %d %d %d", option, musicId, seek, fadeIn, keyShift);
    return 0;
}
__declspec(dllexport) int WINAPI GGS4Stop(int fadeOut) { Log("GGS4Stop %d", fadeOut); return 0; }
__declspec(dllexport) int WINAPI GGS4Pause() { Log("GGS4Pause"); return 0; }
__declspec(dllexport) int WINAPI GGS4Restart() { Log("GGS4Restart"); return 0; }
__declspec(dllexport) int WINAPI GGS4SetMasterTempo(float) { Log("GGS4SetMasterTempo"); return 0; }
__declspec(dllexport) int WINAPI GGS4SetMasterVolume(int volume)
{
    Log("GGS4SetMasterVolume %d", volume);
    return 0;
}
__declspec(dllexport) int WINAPI GGS4SetMasterPitch(int) { Log("GGS4SetMasterPitch"); return 0; }
__declspec(dllexport) int WINAPI GGS4GetPlayerStatus(void *status, int size)
{
    Log("GGS4GetPlayerStatus %d", size);
    if (status && size > 0)
        std::memset(status, 0, size_t(size));
    int position = EnvInt("QM_STANDIN_GGS_POSITION", -1);
    if (status && size >= 16 && position >= 0) {
        int *fields = static_cast<int *>(status);
        fields[0] = 1;  // playing
        fields[3] = position;
    }
    return 0;
}
__declspec(dllexport) int WINAPI GGS4AddListFromFileW(const wchar_t *, int, int) { Log("GGS4AddListFromFileW"); return 0; }
__declspec(dllexport) int WINAPI GGS4AddListFromFileA(const char *fileName, int option, int musicId)
{
    Log("GGS4AddListFromFileA %s %d %d", fileName, option, musicId);
    return EnvInt("QM_STANDIN_GGS_ADD", 0);
}
__declspec(dllexport) int WINAPI GGS4AddListFromMemory(const void *, int, int, int) { Log("GGS4AddListFromMemory"); return 0; }
__declspec(dllexport) int WINAPI GGS4DeleteListItem(int) { Log("GGS4DeleteListItem"); return 0; }
__declspec(dllexport) int WINAPI GGS4ClearList() { Log("GGS4ClearList"); return 0; }
__declspec(dllexport) void *WINAPI GGS4EnumList() { Log("GGS4EnumList"); return nullptr; }
__declspec(dllexport) int WINAPI GGS4GetSmfInformation(void *, int, int) { Log("GGS4GetSmfInformation"); return 0; }

}  // extern "C"
