/*
 * Keeps a table of MCI device records by slot and drives them with MCI open, play, stop, pause,
 * seek and close commands, all sent through one replaceable function pointer. OpenList builds the
 * table and opens one device per name, Open reopens a single slot, and PlayFile picks the device
 * type from the extension and then chains Open and Play. m_nCurrent holds the slot last played, so
 * Stop and each new Play act on it. CloseAll and Release close every device and free the table.
 */
#include "framework/Mci.h"

#include <cstring>
#include <new>

#include "data/Files.h"
#include "data/Report.h"

namespace {

// Starts as the winmm call; SetMciSendCommandFn swaps it, and Send is the only reader.
MciSendCommandFn g_lpfnMciSend = mciSendCommandA;

MCIERROR Send(MCIDEVICEID id, UINT msg, DWORD_PTR flags, DWORD_PTR param)
{
    return g_lpfnMciSend(id, msg, flags, param);
}

}  // namespace

MciSendCommandFn SetMciSendCommandFn(MciSendCommandFn fn)
{
    MciSendCommandFn previous = g_lpfnMciSend;
    // A null argument restores the winmm call, so Send never calls through a null pointer.
    g_lpfnMciSend = fn ? fn : mciSendCommandA;
    return previous;
}

MCI_CLASS::~MCI_CLASS()
{
    Release();
}

int MCI_CLASS::OpenList(const char *type, const char *const *names)
{
    if (!m_bEnable)
        return 1;
    // Any earlier table is closed and freed first, so reopening a list leaves no device open.
    CloseAll();
    int count = 0;
    while (names && names[count])
        ++count;
    // At least one record is allocated even for a null or empty list, so m_lpOpen is non-null
    // after success; value-initialisation leaves every device id 0, meaning no device.
    m_lpOpen = new (std::nothrow) MCI_OPEN_PARMSA[size_t(count > 0 ? count : 1)]();
    if (!m_lpOpen)
        return 0;
    for (int i = 0; i < count; ++i) {
        MCI_OPEN_PARMSA &rec = m_lpOpen[i];
        rec.lpstrDeviceType = type;
        rec.lpstrElementName = names[i];
        // A failed open zeroes the record and the list still succeeds; Play then refuses that slot
        // until Open gives it a device.
        if (Send(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&rec)))
            rec = MCI_OPEN_PARMSA{};
    }
    m_nCount = count;
    m_nCurrent = -1;
    return 1;
}

// Closes a slot's device and clears its record, so that no later command
// reaches a device id that MCI may have given to another device since.
void MCI_CLASS::CloseSlot(int slot)
{
    MCI_OPEN_PARMSA &rec = m_lpOpen[slot];
    if (rec.wDeviceID) {
        MCI_GENERIC_PARMS close{};
        if (Send(rec.wDeviceID, MCI_CLOSE, 0, reinterpret_cast<DWORD_PTR>(&close)))
            ECSP("MCI_CLOSE失敗！ %d", slot);
    }
    rec = MCI_OPEN_PARMSA{};
}

int MCI_CLASS::Open(int slot, const char *type, const char *file)
{
    if (!m_bEnable)
        return 1;
    if (!m_lpOpen || slot < 0 || slot >= m_nCount)
        return 0;
    // Whatever is playing is stopped and rewound before any slot is closed, and m_nCurrent is
    // reset, so no later Stop addresses a closed device.
    Stop(0);
    if (!std::strcmp(type, "sequencer")) {
        // The sequencer takes the wave devices' place: every slot is closed.
        for (int i = 0; i < m_nCount; ++i)
            CloseSlot(i);
    } else {
        CloseSlot(slot);
    }
    MCI_OPEN_PARMSA &rec = m_lpOpen[slot];
    rec.lpstrDeviceType = type;
    rec.lpstrElementName = file;
    if (Send(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&rec))) {
        rec = MCI_OPEN_PARMSA{};
        ECSP("ChangeSound失敗！ %s", file);
        return 0;
    }
    return 1;
}

int MCI_CLASS::Play(HWND hNotify, int slot, int bNotify, int bResume, DWORD from)
{
    // A slot with device id 0, never opened or failed, is refused before any command is sent.
    if (!m_bEnable || !m_lpOpen || slot < 0 || slot >= m_nCount || !m_lpOpen[slot].wDeviceID)
        return 0;
    if (m_nCurrent != -1)
        Stop(0);
    MCI_PLAY_PARMS play{};
    DWORD flags = 0;
    // Without resume, play starts at from; with resume, MCI goes on from the device's current
    // position.
    if (!bResume) {
        flags |= MCI_FROM;
        play.dwFrom = from;
    }
    if (bNotify) {
        flags |= MCI_NOTIFY;
        play.dwCallback = reinterpret_cast<DWORD_PTR>(hNotify);
    }
    MCIERROR r = Send(m_lpOpen[slot].wDeviceID, MCI_PLAY, flags, reinterpret_cast<DWORD_PTR>(&play));
    // Recorded even when the play command fails, so the next Stop still addresses this slot.
    m_nCurrent = slot;
    return r == 0;
}

void MCI_CLASS::Stop(int bPause)
{
    if (m_nCurrent == -1)
        return;
    if (m_lpOpen && m_nCurrent < m_nCount && m_lpOpen[m_nCurrent].wDeviceID) {
        const MCIDEVICEID id = m_lpOpen[m_nCurrent].wDeviceID;
        MCI_GENERIC_PARMS generic{};
        if (bPause) {
            Send(id, MCI_PAUSE, 0, reinterpret_cast<DWORD_PTR>(&generic));
        } else {
            MCIERROR r = Send(id, MCI_STOP, 0, reinterpret_cast<DWORD_PTR>(&generic));
            if (r)
                ECSP("Stop失敗！ mr = %8x stop =%d", unsigned(r), m_nCurrent);
            else
                ECSP("Stop成功！ mr = %8x stop =%d", unsigned(r), m_nCurrent);
            // After a stop the device is rewound, so a later resumed Play begins at the start.
            MCI_SEEK_PARMS seek{};
            Send(id, MCI_SEEK, MCI_SEEK_TO_START, reinterpret_cast<DWORD_PTR>(&seek));
        }
    }
    m_nCurrent = -1;
}

int MCI_CLASS::PlayFile(HWND hNotify, int slot, char *path, DWORD from)
{
    if (!m_bEnable)
        return 1;
    char ext[MAX_PATH];
    // A null path, or one whose extension cannot be read, gives 0.
    if (!path || !GetExtension(ext, path))
        return 0;
    const char *type;
    int notify;
    // MIDI asks for a completion notice to hNotify; wave plays without one.
    if (!std::strcmp(ext, "mid") || !std::strcmp(ext, "MID")) {
        // Same length, so the caller's buffer is rewritten in place.
        std::memcpy(path + std::strlen(path) - 3, "mid", 3);
        type = "sequencer";
        notify = 1;
    } else if (!std::strcmp(ext, "wav") || !std::strcmp(ext, "WAV")) {
        type = "waveaudio";
        notify = 0;
    } else {
        return 0;
    }
    if (!Open(slot, type, path))
        return 0;
    // Play's result is not checked: once the file has opened, PlayFile returns 1.
    Play(hNotify, slot, notify, 0, from);
    return 1;
}

void MCI_CLASS::CloseAll()
{
    if (!m_bEnable)
        return;
    if (m_lpOpen) {
        for (int i = 0; i < m_nCount; ++i)
            CloseSlot(i);
        delete[] m_lpOpen;
        m_lpOpen = nullptr;
    }
    m_nCount = 0;
    m_nCurrent = -1;
}

void MCI_CLASS::Release()
{
    CloseAll();
    // After Release, OpenList, Open and PlayFile return 1 without doing anything, and Play returns
    // 0.
    m_bEnable = 0;
}

int PlayMciPreview(MCI_CLASS &mci, HWND hNotify, const char *file)
{
    char path[MAX_PATH];
    // Copied into a local buffer because PlayFile may rewrite the extension in place; lstrcpynA
    // cuts longer names to MAX_PATH-1 characters.
    lstrcpynA(path, file, MAX_PATH);
    if (mci.PlayFile(hNotify, kMciPreviewSlot, path, 0))
        return 1;
    ErrorBoxF("読み込み失敗！");
    return 0;
}
