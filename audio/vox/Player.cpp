/*
 * Runs a player in which a worker thread keeps a DirectSound ring filled from an OggSource, with
 * all shared state under one critical section. Play primes the ring and starts the buffer and the
 * thread. Each Tick measures how far the play cursor advanced, refills the free room and drops
 * marks already passed. Fill records a Mark whenever decoding restarts or ends, and MarkAt maps a
 * played ring frame back to a piece frame and a restart count. Halt and JoinWorker run without the
 * lock, since the worker takes it on every tick.
 */
#include "audio/vox/Player.h"

#include <algorithm>
#include <cmath>

// A scoped hold on a critical section, released when the scope ends.
class VoxPlayer::Lock {
public:
    explicit Lock(CRITICAL_SECTION &cs) : m_cs(cs) { EnterCriticalSection(&m_cs); }
    ~Lock() { LeaveCriticalSection(&m_cs); }
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;

private:
    CRITICAL_SECTION &m_cs;
};

VoxPlayer::VoxPlayer()
{
    InitializeCriticalSection(&m_cs);
    // The event is manual-reset and starts unsignalled: JoinWorker sets it to stop the worker, and
    // Play resets it before starting another.
    m_hQuit = CreateEventA(nullptr, TRUE, FALSE, nullptr);
}

VoxPlayer::~VoxPlayer()
{
    // The worker is stopped before the members it uses are closed.
    Halt();
    m_out.Close();
    m_source.Close();
    if (m_hQuit) CloseHandle(m_hQuit);
    DeleteCriticalSection(&m_cs);
}

int WINAPI VoxPlayer::Load(const char *fileName)
{
    // Halt runs before the lock is taken, because it joins the worker, and the worker needs the
    // lock to finish a tick.
    Halt();
    Lock lock(m_cs);
    m_source.Close();
    m_nPosition = 0;
    m_nRestarts = 0;
    return m_source.Open(fileName);
}

int WINAPI VoxPlayer::Play()
{
    // A worker may have returned on its own at the piece end; its handle is closed here before a
    // new thread starts.
    JoinWorker();  // one that ended with the piece
    Lock lock(m_cs);
    if (m_bPlaying) return 1;
    if (!m_source.IsOpen() || !m_hQuit) return 0;
    const int rate = m_source.Rate(), channels = m_source.Channels();
    // For example, 44100 Hz gives a block of 882 frames and a ring of 22050 frames, half a second.
    m_nBlock = std::max(1, rate * kBlockMs / 1000);
    const int ring = m_nBlock * kRingBlocks;
    if (!m_out.Open(channels, rate, ring)) return 0;
    m_out.SetVolume(m_fVolume);
    // A position at the end, as after a full play, starts the piece over.
    if (m_nPosition >= m_source.Length()) m_nPosition = 0;
    if (!m_source.Seek(m_nPosition)) return 0;
    m_scratch.assign(size_t(m_nBlock) * size_t(channels), 0);
    m_nWritten = m_nPlayed = 0;
    m_nLastCursor = 0;
    m_nSourceNext = m_nPosition;
    m_nRestartsDecoded = m_nRestarts;
    m_bDecodeEnded = false;
    m_nEndRing = 0;
    // The first mark maps ring frame 0 to the start position.
    m_marks.assign(1, Mark{0, m_nPosition, m_nRestarts});
    // All but one block is filled before the start, which leaves room for the first tick.
    Fill(int64_t(ring - m_nBlock));
    if (!m_out.Start()) return 0;
    // The event must be cleared after a Halt set it, or the new worker would quit at once.
    ResetEvent(m_hQuit);
    m_hThread = CreateThread(nullptr, 0, &VoxPlayer::WorkerMain, this, 0, nullptr);
    if (!m_hThread) {
        m_out.Halt();
        return 0;
    }
    m_bPlaying = true;
    return 1;
}

int WINAPI VoxPlayer::Stop()
{
    Halt();
    return 1;
}

int WINAPI VoxPlayer::Reset()
{
    Halt();
    Lock lock(m_cs);
    m_source.Close();
    m_nPosition = 0;
    m_nRestarts = 0;
    m_nLoop = 0;
    m_fVolume = 1.0f;
    m_out.SetVolume(m_fVolume);
    return 1;
}

int WINAPI VoxPlayer::SetLoop(int count)
{
    Lock lock(m_cs);
    // While playing, restarts already decoded ahead count against it.
    const int ahead = m_bPlaying ? m_nRestartsDecoded - MarkAt(m_nPlayed).restarts : 0;
    // kVoxLoopForever is kept as it is, and a finite count never goes below 0.
    m_nLoop = count == kVoxLoopForever ? count : std::max(0, count - ahead);
    return 1;
}

int WINAPI VoxPlayer::SetPosition(float seconds)
{
    bool wasPlaying;
    {
        Lock lock(m_cs);
        wasPlaying = m_bPlaying;
    }
    // Halt stores the heard position, which is then replaced by the new one.
    Halt();
    {
        Lock lock(m_cs);
        if (!m_source.IsOpen()) return 0;
        // A NaN or infinite time becomes 0; 1.5 s at 22050 Hz is frame 33075.
        const double frames = std::isfinite(seconds) ? double(seconds) * m_source.Rate() : 0.0;
        m_nPosition = std::clamp<int64_t>(int64_t(frames), 0, m_source.Length());
    }
    return wasPlaying ? Play() : 1;
}

int WINAPI VoxPlayer::SetVolume(float volume)
{
    Lock lock(m_cs);
    m_fVolume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
    m_out.SetVolume(m_fVolume);
    return 1;
}

int WINAPI VoxPlayer::GetPosition()
{
    Lock lock(m_cs);
    if (!m_source.IsOpen()) return 0;
    // Frames become milliseconds: frame 33075 at 22050 Hz gives 1500.
    return int(PositionFrames() * 1000 / m_source.Rate());
}

int WINAPI VoxPlayer::GetStatus(VOX_STATUS *status)
{
    if (!status || status->nSize != int32_t(sizeof(VOX_STATUS))) return 0;
    Lock lock(m_cs);
    const bool open = m_source.IsOpen();
    const int rate = open ? m_source.Rate() : 1;
    status->bLoaded = open;
    status->bPlaying = m_bPlaying;
    status->nPositionMs = open ? int32_t(PositionFrames() * 1000 / rate) : 0;
    status->nLengthMs = open ? int32_t(m_source.Length() * 1000 / rate) : 0;
    // m_nPlayed is brought up to the cursor before the loop count is read from the marks.
    if (m_bPlaying) UpdatePlayed();
    status->nLoopsDone = m_bPlaying ? MarkAt(m_nPlayed).restarts : m_nRestarts;
    status->nBufferVolume = m_out.BufferVolume();
    // The worker counts only while its thread has not exited.
    status->bWorker = m_hThread && WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT;
    status->nChannels = open ? m_source.Channels() : 0;
    status->nRate = open ? m_source.Rate() : 0;
    return 1;
}

int WINAPI VoxPlayer::Release()
{
    // The destructor halts playback and joins the worker; the pointer must not be used afterwards.
    delete this;
    return 0;
}

DWORD WINAPI VoxPlayer::WorkerMain(void *self)
{
    static_cast<VoxPlayer *>(self)->Work();
    return 0;
}

void VoxPlayer::Work()
{
    // Each wait times out after kTickMs; a set quit event ends the loop, and so does Tick
    // reporting the end.
    while (WaitForSingleObject(m_hQuit, kTickMs) == WAIT_TIMEOUT) {
        Lock lock(m_cs);
        if (!Tick()) return;
    }
}

void VoxPlayer::UpdatePlayed()
{
    const int cursor = m_out.PlayCursor();
    if (cursor < 0) return;
    const int ring = m_out.Frames();
    // The forward distance since the last read is added, wrapping at the ring size: with a ring of
    // 1000, last 900 and cursor 100, it adds 200.
    m_nPlayed += (cursor - m_nLastCursor + ring) % ring;
    m_nLastCursor = cursor;
}

bool VoxPlayer::Tick()
{
    UpdatePlayed();
    // The decoder has ended and the cursor has passed the last decoded frame.
    if (m_bDecodeEnded && m_nPlayed >= m_nEndRing) {
        // Heard to the end: the next Play starts the piece again.
        m_out.Halt();
        m_bPlaying = false;
        m_nRestarts = MarkAt(m_nEndRing).restarts;
        m_nPosition = 0;
        return false;
    }
    if (m_nWritten < m_nPlayed) {
        // The cursor overtook the writer (the thread was held up): go on
        // from where the cursor is, the piece from where the decoder is.
        m_nWritten = m_nPlayed;
        // The new mark maps the resumed ring frame to the decoder's next piece frame, or to
        // silence once decoding is over.
        m_marks.push_back(Mark{m_nWritten, m_bDecodeEnded ? -1 : m_nSourceNext, m_nRestartsDecoded});
        if (m_bDecodeEnded) m_nEndRing = m_nWritten;
    }
    // Marks behind the play cursor are no longer needed, but the one in force.
    size_t keep = 0;
    while (keep + 1 < m_marks.size() && m_marks[keep + 1].ring <= m_nPlayed) ++keep;
    // For example, with marks at 0, 500 and 900 and 700 frames played, keep becomes 1, so only the
    // mark at 0 is erased and 500 stays in force.
    m_marks.erase(m_marks.begin(), m_marks.begin() + ptrdiff_t(keep));

    // The free room is the ring size minus frames written but not yet played.
    const int64_t room = int64_t(m_out.Frames()) - (m_nWritten - m_nPlayed);
    // Room of less than a block waits for the next tick.
    if (room >= m_nBlock) Fill(room);
    return true;
}

void VoxPlayer::Fill(int64_t frames)
{
    // Any frames read clear the flag. A second empty read right after a restart ends decoding
    // instead of seeking back again.
    bool emptyPass = false;  // a restart that gave nothing: the piece is silent
    while (frames > 0) {
        const int chunk = int(std::min<int64_t>(frames, m_nBlock));
        int got = 0;
        if (!m_bDecodeEnded) {
            got = m_source.Read(m_scratch.data(), chunk);
            if (got == 0) {
                // At the end of the piece, a remaining loop seeks back to 0 and marks a restart;
                // otherwise decoding ends and silence follows.
                if ((m_nLoop == kVoxLoopForever || m_nLoop > 0) && !emptyPass && m_source.Seek(0)) {
                    if (m_nLoop != kVoxLoopForever) --m_nLoop;
                    emptyPass = true;
                    m_nSourceNext = 0;
                    m_marks.push_back(Mark{m_nWritten, 0, ++m_nRestartsDecoded});
                } else {
                    m_bDecodeEnded = true;
                    m_nEndRing = m_nWritten;
                    m_marks.push_back(Mark{m_nWritten, -1, m_nRestartsDecoded});
                }
                // Nothing is written here, so frames stays the same and the next pass reads from
                // the restart or writes silence.
                continue;
            }
            emptyPass = false;
            m_nSourceNext += got;
        } else {
            // After the end, silence is written, so the looping buffer never replays old samples.
            std::fill(m_scratch.begin(), m_scratch.end(), int16_t(0));
            got = chunk;
        }
        // Write itself splits the data at the ring end.
        m_out.Write(int(m_nWritten % m_out.Frames()), m_scratch.data(), got);
        m_nWritten += got;
        frames -= got;
    }
}

const VoxPlayer::Mark &VoxPlayer::MarkAt(int64_t ring) const
{
    // Marks are kept in rising ring order; the result is the last mark at or before ring, or the
    // first mark if ring lies before all of them.
    size_t i = 0;
    while (i + 1 < m_marks.size() && m_marks[i + 1].ring <= ring) ++i;
    return m_marks[i];
}

int64_t VoxPlayer::PositionFrames() const
{
    if (!m_bPlaying || m_marks.empty()) return m_nPosition;
    const int ring = m_out.Frames();
    const int cursor = m_out.PlayCursor();
    // The cursor movement since the last UpdatePlayed is added without being stored, since this
    // method is const.
    const int64_t played = m_nPlayed + (cursor < 0 ? 0 : (cursor - m_nLastCursor + ring) % ring);
    const Mark &m = MarkAt(played);
    // In the silence after the end, the position reads as the full length.
    if (m.piece < 0) return m_source.Length();
    return std::min(m.piece + (played - m.ring), m_source.Length());
}

void VoxPlayer::JoinWorker()
{
    if (!m_hThread) return;
    SetEvent(m_hQuit);
    // The wait runs without the lock; the worker's next wait sees the event and returns.
    WaitForSingleObject(m_hThread, INFINITE);
    CloseHandle(m_hThread);
    m_hThread = nullptr;
}

void VoxPlayer::Halt()
{
    JoinWorker();
    Lock lock(m_cs);
    // A worker that heard the piece to its end has already cleared m_bPlaying and set the position
    // to 0.
    if (!m_bPlaying) return;
    UpdatePlayed();
    m_out.Halt();
    m_bPlaying = false;
    const Mark &m = MarkAt(m_nPlayed);
    m_nRestarts = m.restarts;
    // When stopped in the silence after the end, the next Play starts from the beginning.
    if (m.piece < 0) {
        m_nPosition = 0;
    } else {
        m_nPosition = std::min(m.piece + (m_nPlayed - m.ring), m_source.Length());
        // Restarts decoded ahead but not heard come back.
        if (m_nLoop != kVoxLoopForever) m_nLoop += m_nRestartsDecoded - m.restarts;
    }
}
