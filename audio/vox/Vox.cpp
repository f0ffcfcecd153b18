// "Vox.dll": our Ogg Vorbis player library. Its one entry point makes a new
// player object (IVoxPlayer); each player streams one file at a time.
#include <windows.h>

#include <new>

#include "audio/vox/Player.h"

extern "C" __declspec(dllexport) IVoxPlayer *WINAPI CreateVox()
{
    return new (std::nothrow) VoxPlayer;
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) DisableThreadLibraryCalls(instance);
    return TRUE;
}
