/*
 * Converts the merged SMF image into Windows MIDI stream records and plays them through a stream
 * on the MIDI mapper, two buffers at a time. SmfStreamFill turns image events into short, long and
 * tempo records. cSmfPlay owns the buffers, a worker thread that receives the stream's callbacks,
 * and a critical section shared by the caller's Play and Stop and the worker's refills. The
 * constructor opens the stream paused with the first buffer queued. The last record of each buffer
 * carries the callback flag: its callback makes the worker queue the next buffer, or, on the
 * end-of-song record, stop, rewind and, when looping, play again.
 */
#include "framework/MidiSequencer.h"

#include <cstring>

#include "data/Report.h"

namespace {

// The default call table; SetMidiStreamApi swaps in another, and null restores this one.
const MidiStreamApi kWinmmStream = {
    midiStreamOpen, midiStreamProperty, midiStreamOut,  midiStreamRestart,    midiStreamStop,
    midiStreamPause, midiStreamClose,   midiOutReset,   midiOutPrepareHeader, midiOutUnprepareHeader,
};
const MidiStreamApi *g_lpStream = &kWinmmStream;

// Shared by every player and thread, so a later error text overwrites the earlier one.
char g_szMidiError[512];

// Writes stream records into one buffer; each record first checks its room.
struct StreamWriter {
    uint8_t *buf;
    uint32_t size;
    uint32_t written = 0;
    // Stays -1 until a record is written, so FlagLast leaves an empty buffer untouched.
    int64_t lastRecord = -1;  // offset of the last record written

    void Word(uint32_t v)
    {
        std::memcpy(buf + written, &v, 4);
        written += 4;
    }
    bool PutShortMsg(uint32_t delta, uint32_t event)
    {
        // A short record is three words (delta ticks, stream id 0, event), 12 bytes in all.
        if (size - written < 12)
            return false;
        lastRecord = written;
        Word(delta);
        Word(0);
        Word(event);
        return true;
    }
    // The parameters are the status byte and the data, padded to 4 bytes.
    bool PutLongMsg(uint32_t delta, uint8_t status, const uint8_t *data, uint32_t length)
    {
        const uint32_t params = length + 1;
        // For example, 5 data bytes give params 6, padded to 8, so the record takes 12 + 8 = 20
        // bytes.
        const uint32_t padded = (params + 3) & ~3u;
        // Checked in two steps so the subtraction cannot wrap when fewer than 12 bytes remain.
        if (size - written < 12 || size - written - 12 < padded)
            return false;
        lastRecord = written;
        Word(delta);
        Word(0);
        // The event word carries the long-message flag and the unpadded parameter length.
        Word(kMidiEventLong | params);
        buf[written] = status;
        std::memcpy(buf + written + 1, data, length);
        // Padding bytes stay zero because SmfStreamFill clears the whole buffer first.
        written += padded;
        return true;
    }
    bool PutEndOfTrack(uint32_t delta) { return PutShortMsg(delta, kMidiEndOfSong); }
    void FlagLast()
    {
        if (lastRecord >= 0) {
            uint32_t v;
            // The callback flag goes into the third word, the event word, of the last record.
            std::memcpy(&v, buf + lastRecord + 8, 4);
            v |= kMidiEventCallback;
            std::memcpy(buf + lastRecord + 8, &v, 4);
        }
    }
};

}  // namespace

const MidiStreamApi *SetMidiStreamApi(const MidiStreamApi *api)
{
    const MidiStreamApi *previous = g_lpStream;
    g_lpStream = api ? api : &kWinmmStream;
    return previous;
}

const char *MidiErrorText(MMRESULT code)
{
    if (code)
        mciGetErrorStringA(code, g_szMidiError, sizeof g_szMidiError);
    return g_szMidiError;
}

uint32_t SmfStreamFill(const uint8_t *image, uint32_t pos, uint32_t end, uint8_t *buf,
                       uint32_t bufSize, uint32_t &carry, uint32_t &written)
{
    std::memset(buf, 0, bufSize);
    StreamWriter w{buf, bufSize};
    const uint32_t start = pos;
    while (pos < end) {
        uint32_t delta = 0;
        int n = SmfFormat::DecodeVarLen(image + pos, end - pos, delta);
        if (!n || pos + n >= end)
            break;  // the image is ours; a cut one just ends here
        uint32_t p = pos + n;
        const uint8_t status = image[p++];
        uint32_t next = 0;  // offset after this event
        bool fits = true;
        bool endOfTrack = false;
        if (status == 0xF0 || status == 0xF7 || status == 0xFF) {
            uint8_t type = 0;
            if (status == 0xFF) {
                if (p >= end)
                    break;
                type = image[p++];
            }
            uint32_t length = 0;
            int m = SmfFormat::DecodeVarLen(image + p, end - p, length);
            // The length must fit in the image after its own length bytes; otherwise conversion
            // stops here.
            if (!m || length > end - p - m)
                break;
            const uint8_t *data = image + p + m;
            next = p + m + length;
            // F0 and F7 events become long records with their status byte first.
            if (status != 0xFF) {
                fits = w.PutLongMsg(carry + delta, status, data, length);
            } else if (type == 0x2F) {
                fits = w.PutEndOfTrack(carry + delta);
                endOfTrack = true;
            } else if (type == 0x51 && length == 3) {
                // Data bytes 01 02 03 give the event word kMidiEventTempo | 0x010203.
                fits = w.PutShortMsg(carry + delta, kMidiEventTempo | (uint32_t(data[0]) << 16) |
                                                        (uint32_t(data[1]) << 8) | data[2]);
            } else {
                // Other meta events are not sent; their ticks go to the next record.
                carry += delta;
                pos = next;
                continue;
            }
        } else {
            // Status bytes C0 to DF carry one data byte; other channel messages carry two.
            const uint32_t length = (status >= 0xC0 && status <= 0xDF) ? 1 : 2;
            if (end - p < length)
                break;
            // Short event word: status in the low byte, then the first data byte, then the second.
            uint32_t event = status | (uint32_t(image[p]) << 8);
            if (length == 2)
                event |= uint32_t(image[p + 1]) << 16;
            next = p + length;
            fits = w.PutShortMsg(carry + delta, event);
        }
        if (!fits) {
            // An event is skipped only when it would not fit even in an empty buffer; its delta
            // goes to carry. An end of track is never skipped.
            if (w.written == 0 && !endOfTrack) {
                // Larger than an empty buffer: it can never be sent, so it is
                // passed over rather than stalling the song.
                carry += delta;
                pos = next;
                continue;
            }
            // The buffer is full: pos stays on this event so the next call starts with it. The
            // last record written is flagged so that its callback asks for the next buffer.
            w.FlagLast();
            break;
        }
        // Once a record is written, the carried meta ticks have been spent in its delta.
        carry = 0;
        pos = next;
        // Conversion stops after the end of track; its record already carries the callback flag in
        // kMidiEndOfSong.
        if (endOfTrack)
            break;
    }
    written = w.written;
    return pos - start;
}

cSmfPlay::cSmfPlay(const char *path) : SmfFormat(path)
{
    // The lock is made before OpenStream, which takes it. Without an image no stream or thread
    // exists, and Play and Stop return at once.
    InitializeCriticalSection(&m_cs);
    if (HasImage())
        OpenStream();
}

cSmfPlay::~cSmfPlay()
{
    EnterCriticalSection(&m_cs);
    // Set under the lock, so QueueNext and OnPositionCallback refuse any further work from here
    // on.
    m_bClosing = true;
    LeaveCriticalSection(&m_cs);
    if (m_hThread) {
        // The worker holds a pointer to this player: it must be gone before
        // the player is. It ends on WM_QUIT; a stuck one is terminated.
        int tries = 0;
        // Up to 200 rounds of WM_QUIT, each waiting about 1 ms for the worker to end, before it is
        // terminated.
        for (; tries < 200; ++tries) {
            PostThreadMessageA(m_dwThreadId, WM_QUIT, 0, 0);
            if (WaitForSingleObject(m_hThread, 1) != WAIT_TIMEOUT)
                break;
        }
        if (tries == 200) {
            WriteReport("terminate!!");
            TerminateThread(m_hThread, 0);
        }
        CloseHandle(m_hThread);
    }
    if (m_hStream) {
        const char *name = FileName().c_str();
        // Reset returns every queued buffer, so each can be unprepared before the stream closes.
        MMRESULT r = g_lpStream->reset(reinterpret_cast<HMIDIOUT>(m_hStream));
        if (r)
            WriteReportEc("Midi %s Reset %s", name, MidiErrorText(r));
        for (int i = 0; i < m_nBufCount; ++i) {
            if (m_lpHeader[i].dwFlags & MHDR_PREPARED) {
                r = g_lpStream->unprepare(reinterpret_cast<HMIDIOUT>(m_hStream), &m_lpHeader[i],
                                          sizeof(MIDIHDR));
                if (r)
                    WriteReportEc("Midi %s Unprepare %s", name, MidiErrorText(r));
            }
        }
        r = g_lpStream->close(m_hStream);
        if (r)
            WriteReportEc("Midi %s Close %s", name, MidiErrorText(r));
    }
    // Buffers are freed only after the stream is closed, so the device no longer uses them.
    for (uint8_t *&b : m_lpBuffer) {
        delete[] b;
        b = nullptr;
    }
    delete[] m_lpHeader;
    DeleteCriticalSection(&m_cs);
}

void cSmfPlay::OpenStream()
{
    const char *name = FileName().c_str();
    m_nNextBuf = 0;
    // Zeroed headers: every buffer starts neither prepared nor queued.
    m_lpHeader = new MIDIHDR[m_nBufCount]();
    for (int i = 0; i < m_nBufCount; ++i) {
        m_lpBuffer[i] = new uint8_t[m_nBufSize]();
        m_lpHeader[i].lpData = reinterpret_cast<LPSTR>(m_lpBuffer[i]);
        m_lpHeader[i].dwBufferLength = m_nBufSize;
        m_lpHeader[i].dwUser = i;
    }
    // The worker comes first because the stream delivers its callbacks to the worker's thread id.
    m_hThread = CreateThread(nullptr, 0, WorkerThread, this, 0, &m_dwThreadId);
    if (!m_hThread) {
        WriteReportEc("Midi %s Open %s", name, "スレッドが作れません");
        return;
    }
    // The stream posts to the worker's queue, which exists once a post succeeds.
    for (int tries = 0; !PostThreadMessageA(m_dwThreadId, WM_APP, 0, 0); ++tries) {
        // Gives up after about 2000 tries, or at once if the worker has already ended; the stream
        // then stays unopened, and later calls skip every stream command.
        if (tries >= 2000 || WaitForSingleObject(m_hThread, 0) != WAIT_TIMEOUT) {
            WriteReportEc("Midi %s Open %s", name, "スレッドが応答しません");
            return;
        }
        Sleep(1);
    }
    UINT device = MIDI_MAPPER;
    HMIDISTRM stream = nullptr;
    // One device, the MIDI mapper, with callbacks posted as thread messages to the worker.
    MMRESULT r = g_lpStream->open(&stream, &device, 1, m_dwThreadId, 0, CALLBACK_THREAD);
    if (r) {
        WriteReportEc("Midi %s Open %s", name, MidiErrorText(r));
        return;
    }
    MIDIPROPTIMEDIV div{};
    div.cbStruct = sizeof div;
    // Time division from the two big-endian header bytes at kSmfImageDivision.
    div.dwTimeDiv = (DWORD(Image()[kSmfImageDivision]) << 8) | Image()[kSmfImageDivision + 1];
    r = g_lpStream->property(stream, reinterpret_cast<LPBYTE>(&div), MIDIPROP_SET | MIDIPROP_TIMEDIV);
    if (r)
        WriteReportEc("Midi %s Property %s", name, MidiErrorText(r));
    // The stream handle and start position are set under the lock, so the worker never sees one
    // without the other.
    EnterCriticalSection(&m_cs);
    m_hStream = stream;
    m_nPos = kSmfImageEvents;
    m_nCarry = 0;
    m_nState = kStopped;
    QueueNext();  // the first buffer waits in the paused stream
    LeaveCriticalSection(&m_cs);
}

bool cSmfPlay::IsOwnHeader(const MIDIHDR *header) const
{
    // A callback's header pointer comes from a message; only this player's own headers are
    // accepted.
    for (int i = 0; i < m_nBufCount; ++i)
        if (header == &m_lpHeader[i])
            return true;
    return false;
}

void cSmfPlay::QueueNext()
{
    // Nothing is queued without a stream, while closing, or once the position has reached the
    // image end.
    if (!m_hStream || m_bClosing || m_nPos >= Image().size())
        return;
    MIDIHDR *header = &m_lpHeader[m_nNextBuf];
    // The buffer whose turn it is is still with the device; the worker tries again when its done
    // message arrives.
    if (header->dwFlags & MHDR_INQUEUE)
        return;
    const char *name = FileName().c_str();
    HMIDIOUT out = reinterpret_cast<HMIDIOUT>(m_hStream);
    // A played buffer is unprepared before its contents and header are rewritten.
    if (header->dwFlags & MHDR_PREPARED)
        g_lpStream->unprepare(out, header, sizeof(MIDIHDR));
    // The position advances by the image bytes consumed, not by the record bytes written.
    m_nPos += FillBuffer(Image().data() + m_nPos, header);
    MMRESULT r = g_lpStream->prepare(out, header, sizeof(MIDIHDR));
    if (r)
        WriteReportEc("Midi %s Prepare %s", name, MidiErrorText(r));
    r = g_lpStream->out(m_hStream, header, sizeof(MIDIHDR));
    if (r)
        WriteReportEc("Midi %s Out %s", name, MidiErrorText(r));
    // Buffers are used in turn (0, 1, 0, ...), so the one queued longest ago is refilled next.
    m_nNextBuf = (m_nNextBuf + 1) % m_nBufCount;
}

uint32_t cSmfPlay::FillBuffer(const uint8_t *data, MIDIHDR *header)
{
    const uint8_t *image = Image().data();
    uint32_t written = 0;
    // data is turned back into an offset because SmfStreamFill works on offsets into the whole
    // image.
    uint32_t consumed = SmfStreamFill(image, uint32_t(data - image), uint32_t(Image().size()),
                                      reinterpret_cast<uint8_t *>(header->lpData),
                                      header->dwBufferLength, m_nCarry, written);
    // The header is reset for reuse; dwBytesRecorded tells the stream how many record bytes are
    // valid.
    header->dwFlags = 0;
    header->lpNext = nullptr;
    header->dwOffset = 0;
    header->reserved = 0;
    std::memset(header->dwReserved, 0, sizeof header->dwReserved);
    header->dwBytesRecorded = written;
    return consumed;
}

void cSmfPlay::Play(int bLoop)
{
    EnterCriticalSection(&m_cs);
    PlayLocked(bLoop);
    LeaveCriticalSection(&m_cs);
}

void cSmfPlay::Stop(int bPause)
{
    EnterCriticalSection(&m_cs);
    StopLocked(bPause);
    LeaveCriticalSection(&m_cs);
}

void cSmfPlay::PlayLocked(int bLoop)
{
    if (!HasImage())
        return;
    // bLoop is stored even while playing, so a second Play can switch looping on or off.
    m_bLoop = bLoop;
    if (m_nState == kPlaying)
        return;
    // A paused stream resumes where it was. From stopped, the restart plays the first buffer
    // already queued, and a second one is queued now.
    const bool resumed = m_nState == kPaused;
    if (m_hStream) {
        MMRESULT r = g_lpStream->restart(m_hStream);
        if (r)
            WriteReportEc("Midi %s Restart %s", FileName().c_str(), MidiErrorText(r));
    }
    m_nState = kPlaying;
    if (!resumed)
        QueueNext();
}

void cSmfPlay::StopLocked(int bPause)
{
    if (!HasImage())
        return;
    // A full stop rewinds to the first event, clears the carried ticks and queues the first buffer
    // again, so the next Play starts from the beginning.
    if (!bPause) {
        if (m_hStream) {
            MMRESULT r = g_lpStream->stop(m_hStream);
            if (r)
                WriteReportEc("Midi %s Stop %s", FileName().c_str(), MidiErrorText(r));
        }
        m_nState = kStopped;
        m_nPos = kSmfImageEvents;
        m_nCarry = 0;
        QueueNext();
    } else if (m_nState == kPlaying) {
        if (m_hStream) {
            MMRESULT r = g_lpStream->pause(m_hStream);
            if (r)
                WriteReportEc("Midi %s Pause %s", FileName().c_str(), MidiErrorText(r));
        }
        m_nState = kPaused;
    }
}

void cSmfPlay::OnPositionCallback(MIDIHDR *header)
{
    EnterCriticalSection(&m_cs);
    // dwOffset is the offset of the record whose callback fired; it must leave room for the
    // 12-byte record read below.
    if (!m_bClosing && IsOwnHeader(header) && header->dwOffset <= m_nBufSize - 12) {
        uint32_t event = 0;
        std::memcpy(&event, header->lpData + header->dwOffset + 8, 4);
        // Only the low 24 bits are compared, so flag bits in the high byte do not matter.
        if ((event & kMidiEndOfSongMask) == (kMidiEndOfSong & kMidiEndOfSongMask)) {
            // Counted before the stop, so a waiter sees every end, even when looping restarts the
            // song.
            InterlockedIncrement(&m_nEndCount);
            StopLocked(0);
            // Looping starts again from the rewound state: the first buffer is already queued and
            // a second is added.
            if (m_bLoop)
                PlayLocked(1);
        } else {
            // Any other flagged record ends a buffer, so the next part of the image is converted.
            QueueNext();
        }
    }
    LeaveCriticalSection(&m_cs);
}

DWORD WINAPI cSmfPlay::WorkerThread(LPVOID param)
{
    cSmfPlay *self = static_cast<cSmfPlay *>(param);
    MSG msg;
    for (;;) {
        // Ends on WM_QUIT (0) or on an error (-1); the WM_APP posted by OpenStream is simply
        // consumed.
        BOOL r = GetMessageA(&msg, nullptr, 0, 0);
        if (r == 0 || r == -1)
            break;
        if (msg.message == MM_MOM_POSITIONCB) {
            self->OnPositionCallback(reinterpret_cast<MIDIHDR *>(msg.lParam));
        } else if (msg.message == MM_MOM_DONE) {
            // A buffer can still be marked queued when its last record's
            // callback arrives; its return is the second chance to refill.
            EnterCriticalSection(&self->m_cs);
            if (self->m_nState == kPlaying)
                self->QueueNext();
            LeaveCriticalSection(&self->m_cs);
        }
    }
    return 0;
}
