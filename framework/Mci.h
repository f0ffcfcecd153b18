#pragma once
// The editor's sound previews: a small table of MCI devices by slot. Wave
// files play through "waveaudio", MIDI files through "sequencer"; Ogg files
// and the game's music go through the music manager instead.
#include <windows.h>
#include <mmsystem.h>

#include <string>

// Every MCI command of the table goes through this function; tests replace
// it to see the commands without a sound device. Null restores mciSendCommandA.
using MciSendCommandFn = MCIERROR(WINAPI *)(MCIDEVICEID id, UINT msg, DWORD_PTR flags, DWORD_PTR param);
MciSendCommandFn SetMciSendCommandFn(MciSendCommandFn fn);  // returns the previous one

constexpr int kMciPreviewSlot = 4;  // reopened for every previewed file

class MCI_CLASS {
public:
    MCI_CLASS() = default;
    ~MCI_CLASS();
    MCI_CLASS(const MCI_CLASS &) = delete;
    MCI_CLASS &operator=(const MCI_CLASS &) = delete;

    // names: file-name pointers ended by a null pointer. The records keep
    // the pointers, so the texts must outlive the devices.
    int OpenList(const char *type, const char *const *names);
    int Open(int slot, const char *type, const char *file);
    int Play(HWND hNotify, int slot, int bNotify, int bResume, DWORD from);
    void Stop(int bPause);
    // path is rewritten in place when its extension is "MID".
    int PlayFile(HWND hNotify, int slot, char *path, DWORD from);
    void CloseAll();
    void Release();

    int m_bEnable = 1;
    MCI_OPEN_PARMSA *m_lpOpen = nullptr;  // one per slot; device id 0: none
    int m_nCurrent = -1;
    int m_nCount = 0;

private:
    void CloseSlot(int slot);
};

// The sound preview of a record chooser: value is the record number that the
// selection stands for (0 is the empty record), records the sound-effect
// table whose entries carry m_strFile. Plays it through the preview slot;
// 0 without a message for the empty record or a number past the table,
// "読み込み失敗！" when it cannot be played.
int PlayMciPreview(MCI_CLASS &mci, HWND hNotify, const char *file);
template <class Table>
int PlayMciFromValue(MCI_CLASS &mci, HWND hNotify, int value, const Table &records)
{
    if (value <= 0 || value >= int(records.size()))
        return 0;
    return PlayMciPreview(mci, hNotify, std::string(records[value].m_strFile).c_str());
}
