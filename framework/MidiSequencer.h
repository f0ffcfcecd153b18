#pragma once
// The program's own MIDI player: plays the merged image of SmfFormat through
// the Windows MIDI stream on the MIDI mapper. The image is converted a
// buffer at a time into two stream buffers that a worker thread refills as
// they play; a record flagged with MEVT_F_CALLBACK at the end of each buffer
// tells the worker when to convert the next part.
#include <windows.h>
#include <mmsystem.h>

#include <cstdint>

#include "framework/SmfReader.h"

// Stream record words.
constexpr uint32_t kMidiEventTempo = 0x01000000;     // MEVT_TEMPO
constexpr uint32_t kMidiEventLong = 0x80000000;      // MEVT_LONGMSG
constexpr uint32_t kMidiEventCallback = 0x40000000;  // MEVT_F_CALLBACK
// End of song: the callback flag on the short message FF 2F 00; the worker
// knows the end by the low 24 bits.
constexpr uint32_t kMidiEndOfSong = 0x40002FFF;
constexpr uint32_t kMidiEndOfSongMask = 0x00FFFFFF;

// Converts events of a format-0 image from image[pos] up to image[end] into
// stream records in buf. carry holds the ticks of meta events consumed since
// the last record written, across calls. Returns the image bytes consumed;
// written gets the record bytes. The last record gets MEVT_F_CALLBACK when
// the buffer is full or the end of track could not be written.
uint32_t SmfStreamFill(const uint8_t *image, uint32_t pos, uint32_t end, uint8_t *buf,
                       uint32_t bufSize, uint32_t &carry, uint32_t &written);

// The stream calls the player makes. Tests install a table of their own to
// play buffers without a MIDI device; null restores the winmm calls.
struct MidiStreamApi {
    decltype(&midiStreamOpen) open;
    decltype(&midiStreamProperty) property;
    decltype(&midiStreamOut) out;
    decltype(&midiStreamRestart) restart;
    decltype(&midiStreamStop) stop;
    decltype(&midiStreamPause) pause;
    decltype(&midiStreamClose) close;
    decltype(&midiOutReset) reset;
    decltype(&midiOutPrepareHeader) prepare;
    decltype(&midiOutUnprepareHeader) unprepare;
};
const MidiStreamApi *SetMidiStreamApi(const MidiStreamApi *api);  // returns the previous one

// Text of a multimedia error code in one program-wide buffer (code 0 leaves
// the buffer as it is).
const char *MidiErrorText(MMRESULT code);

class cSmfPlay : public SmfFormat {
public:
    static constexpr int kBufCount = 2;
    static constexpr uint32_t kBufSize = 24000;
    enum { kStopped = 0, kPlaying = 1, kPaused = 2 };

    explicit cSmfPlay(const char *path);
    ~cSmfPlay() override;

    void Play(int bLoop);
    void Stop(int bPause);

    bool IsStreamOpen() const { return m_hStream != nullptr; }
    int GetState() const { return m_nState; }
    // Times the worker has seen the end of the song (for waiting on it).
    LONG GetEndCount() const { return m_nEndCount; }

private:
    void OpenStream();
    void PlayLocked(int bLoop);
    void StopLocked(int bPause);
    void QueueNext();
    uint32_t FillBuffer(const uint8_t *data, MIDIHDR *header);
    void OnPositionCallback(MIDIHDR *header);
    static DWORD WINAPI WorkerThread(LPVOID param);
    bool IsOwnHeader(const MIDIHDR *header) const;

    HMIDISTRM m_hStream = nullptr;
    int m_nNextBuf = 0;
    MIDIHDR *m_lpHeader = nullptr;
    uint8_t *m_lpBuffer[kBufCount] = {};
    int m_nBufCount = kBufCount;
    uint32_t m_nBufSize = kBufSize;
    uint32_t m_nPos = kSmfImageEvents;
    uint32_t m_nCarry = 0;  // meta ticks waiting for the next record
    volatile LONG m_nState = kStopped;
    HANDLE m_hThread = nullptr;
    DWORD m_dwThreadId = 0;
    int m_bLoop = 0;
    volatile LONG m_nEndCount = 0;
    // The user-interface thread and the worker both start, stop and refill
    // the stream; the lock keeps one of them at a time on the buffers.
    CRITICAL_SECTION m_cs;
    bool m_bClosing = false;
};
