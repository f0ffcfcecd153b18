// The outside MIDI library, loaded from the program's own folder.
#include <cmath>
#include <string>

#include "data/Files.h"
#include "data/Report.h"
#include "framework/Bgm.h"

namespace {

using OpenDeviceFn = int(WINAPI *)(int device, HWND window);
using CloseDeviceFn = void(WINAPI *)();
using AddListFromFileAFn = int(WINAPI *)(const char *fileName, int option, int musicId);
using PlayFn = int(WINAPI *)(int option, int musicId, int seek, int fadeInTime, int keyShift);
using StopFn = int(WINAPI *)(int fadeOutTime);
using PauseFn = int(WINAPI *)();
using SetMasterVolumeFn = int(WINAPI *)(int volume);
using GetPlayerStatusFn = int(WINAPI *)(void *status, int size);

// Turns a looked-up address into the typed entry point through void *; a null address gives a null
// pointer, and every caller here tests it before calling, so an entry the library lacks is
// skipped.
template <class Fn>
Fn EntryPoint(FARPROC p)
{
    return reinterpret_cast<Fn>(reinterpret_cast<void *>(p));
}

}  // namespace

// Looked up in this order into m_lpfn, so position i here must match the index constant used for
// that entry (OpenDevice, PlayEntry and the rest).
const char *const Ggs4::kEntryNames[Ggs4::kEntryCount] = {
    "GGS4OpenDevice",      "GGS4CloseDevice",      "GGS4AddDlsW",          "GGS4AddDlsA",
    "GGS4Play",            "GGS4Stop",             "GGS4Pause",            "GGS4Restart",
    "GGS4SetMasterTempo",  "GGS4SetMasterVolume",  "GGS4SetMasterPitch",   "GGS4GetPlayerStatus",
    "GGS4AddListFromFileW", "GGS4AddListFromFileA", "GGS4AddListFromMemory", "GGS4DeleteListItem",
    "GGS4ClearList",       "GGS4EnumList",         "GGS4GetSmfInformation",
};

int Ggs4::MasterVolume(int volume)
{
    if (volume < 0)
        volume = 0;
    if (volume > 100)
        volume = 100;
    // Clamped to 0..100, then scaled and shifted: 100 gives 127 - 127 = 0, 50 gives trunc(63.5) -
    // 127 = -64, 0 gives -127.
    return int(std::trunc(volume * 1.27)) - 127;
}

// Loaded while not loaded: Unload forgets the library, so a manager that is
// released and started again looks it up afresh.
int Ggs4::Load()
{
    if (m_hModule)
        return 1;
    wchar_t exe[MAX_PATH];
    DWORD n = GetModuleFileNameW(nullptr, exe, MAX_PATH);
    // Zero is a failure, and a result of MAX_PATH means the path was cut.
    if (!n || n >= MAX_PATH)
        return 0;
    wchar_t drive[_MAX_DRIVE], dir[_MAX_DIR], name[_MAX_FNAME], ext[_MAX_EXT];
    if (_wsplitpath_s(exe, drive, _MAX_DRIVE, dir, _MAX_DIR, name, _MAX_FNAME, ext, _MAX_EXT))
        return 0;
    // The library is looked for next to the executable, not on the search path.
    std::wstring path = std::wstring(drive) + dir + L"GuruGuruSMF4.dll";
    m_hModule = LoadLibraryW(path.c_str());
    if (!m_hModule)
        return 0;
    // A missing name leaves a null slot rather than failing the load.
    for (int i = 0; i < kEntryCount; ++i)
        m_lpfn[i] = GetProcAddress(m_hModule, kEntryNames[i]);
    return 1;
}

int Ggs4::Open(int bDirectMusic)
{
    if (!Load()) {
        ECMSP("dllがないテスト");
        return 0;
    }
    auto open = EntryPoint<OpenDeviceFn>(m_lpfn[OpenDevice]);
    // A missing entry counts as kGgs4Missing and goes through the same nonzero-is-failure test.
    int r = open ? open(bDirectMusic ? kGgs4DirectMusic : kGgs4MidiMapper, nullptr) : kGgs4Missing;
    if (r)
        return 0;
    m_bOpen = true;
    m_nCurrentItem = -1;
    return 1;
}

int Ggs4::Play(int channel, const char *name, int bLoop, int volume)
{
    // Pausing first saves the current item and its position if something is playing.
    Stop(1);
    if (!HasExtension(name, "mid"))
        return 0;
    auto add = EntryPoint<AddListFromFileAFn>(m_lpfn[AddListFromFileA]);
    // The channel doubles as the music id under which the file is listed and then played.
    if ((add ? add(name, 0, channel) : kGgs4Missing) != 0)
        return 0;
    // Kept so that Stop can save it with the item being paused.
    m_nMasterVolume = MasterVolume(volume);
    if (auto setVolume = EntryPoint<SetMasterVolumeFn>(m_lpfn[SetMasterVolume]))
        setVolume(m_nMasterVolume);
    auto play = EntryPoint<PlayFn>(m_lpfn[PlayEntry]);
    if ((play ? play(bLoop ? 1 : 0, channel, 0, 0, 0) : kGgs4Missing) != 0)
        return 0;
    m_nCurrentItem = channel;
    return 1;
}

void Ggs4::Stop(int bPause)
{
    // Zeroed so that a missing status entry reads as an empty status.
    GGS4_STATUS status = {};
    if (auto getStatus = EntryPoint<GetPlayerStatusFn>(m_lpfn[GetPlayerStatus]))
        getStatus(&status, kGgs4StatusSize);
    // Only a playing item has its id, position and volume saved; otherwise the earlier saved
    // values stay.
    if (status.nState == kGgs4Playing) {
        m_nSavedItem = m_nCurrentItem;
        m_nSavedPosition = status.nPosition;
        m_nSavedVolume = m_nMasterVolume;
    }
    if (bPause) {
        if (auto pause = EntryPoint<PauseFn>(m_lpfn[Pause]))
            pause();
    } else if (auto stop = EntryPoint<StopFn>(m_lpfn[StopEntry])) {
        stop(0);
    }
}

void Ggs4::Unload()
{
    // The device is closed only after a successful Open.
    if (m_bOpen) {
        if (auto close = EntryPoint<CloseDeviceFn>(m_lpfn[CloseDevice]))
            close();
        m_bOpen = false;
    }
    if (m_hModule)
        FreeLibrary(m_hModule);
    m_hModule = nullptr;
    // Null slots make any later call skip every entry until Load runs again.
    for (FARPROC &p : m_lpfn)
        p = nullptr;
    m_nCurrentItem = -1;
    m_nSavedItem = -1;
}
