#pragma once
// Music manager: a table of music files by slot played on a few channels.
// Ogg Vorbis files go through the outside player "Vox.dll"; standard MIDI
// files through the outside "GuruGuruSMF4.dll" when its device opens, else
// through the program's own sequencer (cSmfPlay). Both outside libraries are
// optional at run time: they are loaded by name and their absence handled.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "audio/vox/VoxPlayer.h"

class cSmfPlay;

// The caller's tables, one entry per slot.
struct BGM_OGG_ENTRY {
    char szFileName[MAX_PATH];
    int32_t nVolume;  // 0 to 100
};
struct BGM_MIDI_ENTRY {
    char szFileName[MAX_PATH];
    int32_t nReserved;  // kept for the table's layout; not read
    int32_t nVolume;
};

// The Ogg player's object as "CreateVox" returns it (IVoxPlayer, with its
// slot layout) is declared by our player library.

class OGG_CLASS {
public:
    int Init();
    int SetChannelCount(int n);
    int Play(int channel, const BGM_OGG_ENTRY &entry, int bLoop, int volume);
    void Stop();
    void SetVolume(int channel, int volume);
    void Release();
    // The game's resume (game/shell/BgmResume.cpp): m 0 from the start, 1
    // from where the player stopped, other values load the channel silent.
    void Resume(int index, int m, int bLoop);

    IVoxPlayer **m_lpPlayer = nullptr;
    int m_nCount = 0;
    int m_nCurrent = -1;  // the channel that plays
    HMODULE m_hVox = nullptr;
    CreateVoxFn m_lpfnCreateVox = nullptr;
};

// The outside MIDI library. Entry points that are missing make their calls
// return kGgs4Missing (or do nothing).
constexpr int kGgs4Missing = 15;
constexpr int kGgs4DirectMusic = -1100;
constexpr int kGgs4MidiMapper = -1;
constexpr int kGgs4StatusSize = 20;
// What the library's player status holds of use here.
struct GGS4_STATUS {
    int32_t nState;     // kGgs4Playing while a piece plays
    int32_t nTempo;
    int32_t nTick;
    int32_t nPosition;  // the seek position "GGS4Play" takes
    int32_t nLoopCount;
};
static_assert(sizeof(GGS4_STATUS) == kGgs4StatusSize, "status block of the library");
constexpr int32_t kGgs4Playing = 1;
constexpr int kGgs4ResumeFadeIn = 1000;  // milliseconds

class Ggs4 {
public:
    enum Entry {
        OpenDevice, CloseDevice, AddDlsW, AddDlsA, PlayEntry, StopEntry, Pause, Restart,
        SetMasterTempo, SetMasterVolume, SetMasterPitch, GetPlayerStatus, AddListFromFileW,
        AddListFromFileA, AddListFromMemory, DeleteListItem, ClearList, EnumList,
        GetSmfInformation, kEntryCount
    };
    static const char *const kEntryNames[kEntryCount];

    int Load();
    int Open(int bDirectMusic);
    int Play(int channel, const char *name, int bLoop, int volume);
    // A playing piece is remembered (item, position, volume) for the game's
    // resume, then paused (bPause) or stopped.
    void Stop(int bPause);
    // The game's resume (game/shell/BgmResume.cpp): the remembered piece
    // fades in where it stopped; anything else plays from the start.
    void Resume(int id, int bResume, int bLoop);
    void Unload();
    // Volume 0..100 to the library's master volume -127..0.
    static int MasterVolume(int volume);

    int m_nCurrentItem = -1;
    int m_nMasterVolume = 0;
    int m_nSavedItem = -1;
    int m_nSavedPosition = 0;
    int m_nSavedVolume = 0;

private:
    HMODULE m_hModule = nullptr;
    bool m_bOpen = false;
    FARPROC m_lpfn[kEntryCount] = {};
};

// The own sequencer's players, one per channel.
class SmfPlayers {
public:
    int Play(int channel, const char *name, int bLoop);
    void StopAll(int bPause);
    void Release();
    void Resize(int n);

    std::vector<cSmfPlay *> m_vecPlayer;
    std::vector<int> m_vecSpare;  // kept the same length; nothing reads it
};

class BGM_CLASS {
public:
    enum Kind { kOther = 0, kOgg = 1, kMidi = 2 };

    BGM_CLASS();
    ~BGM_CLASS();
    BGM_CLASS(const BGM_CLASS &) = delete;
    BGM_CLASS &operator=(const BGM_CLASS &) = delete;

    int Init(int channels, BGM_OGG_ENTRY *oggTable, BGM_MIDI_ENTRY *midiTable, int slots,
             int bDirectMusic);
    int SetChannelCount(int n);
    int SetFile(int slot, const char *path, int volume);
    int Play(int channel, int slot, int bLoop, int bPauseMidi, int bForce);
    // The game's resume of a channel's music where it stopped
    // (game/shell/BgmResume.cpp).
    void Resume(int channel, int slot, int bLoop, int bKeep, int bForce, int mode);
    void Stop();
    void Release();

    int m_bEnable = 0;
    OGG_CLASS m_ogg;
    BGM_OGG_ENTRY *m_lpOggTable = nullptr;
    int m_bUseGgs = 0;
    Ggs4 m_ggs;
    SmfPlayers m_smf;
    BGM_MIDI_ENTRY *m_lpMidiTable = nullptr;
    int m_nCurSlot = -1;
    std::vector<int> m_vecKind;   // per slot
    std::vector<int> m_vecState;  // per channel: 0 silent, 1 Ogg, 2 MIDI

private:
    int PlayMidi(int channel, int slot, int bLoop);
    int PlayOgg(int channel, int slot, int bLoop);
    void StopMidi(int bPause);
};

// The music preview of a record chooser: value is the record number that the
// selection stands for (0 is the empty record), records the music table whose
// entries carry m_strFile and m_nVolume. Plays it looping on channel 0 from
// slot 0; 0 without a message for the empty record or a number past the
// table, "読み込み失敗！" when it cannot be played.
int PlayBgmPreview(BGM_CLASS &bgm, const char *file, int volume);
template <class Table>
int PlayBgmFromValue(BGM_CLASS &bgm, int value, const Table &records)
{
    if (value <= 0 || value >= int(records.size()))
        return 0;
    const auto &record = records[value];
    return PlayBgmPreview(bgm, std::string(record.m_strFile).c_str(), record.m_nVolume);
}
