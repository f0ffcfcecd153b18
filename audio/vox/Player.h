#pragma once
// The player object behind "CreateVox": an OggSource decoded by a worker
// thread into a SoundStream ring a little ahead of the play cursor.
//
// The worker wakes every few milliseconds (or at once when told to quit),
// reads how far the play cursor moved and refills what was played. Every
// change of where the samples come from (the start, each restart of the
// piece, its end) is kept as a mark "ring frame -> piece frame", so the
// position heard and the restarts heard can be told from the play cursor
// however far the decoder runs ahead.
#include <windows.h>

#include <cstdint>
#include <vector>

#include "audio/vox/OggSource.h"
#include "audio/vox/SoundStream.h"
#include "audio/vox/VoxPlayer.h"

class VoxPlayer final : public IVoxPlayer {
public:
    VoxPlayer();
    ~VoxPlayer();
    VoxPlayer(const VoxPlayer &) = delete;
    VoxPlayer &operator=(const VoxPlayer &) = delete;

    int WINAPI Load(const char *fileName) override;
    int WINAPI Play() override;
    int WINAPI Stop() override;
    int WINAPI Reset() override;
    int WINAPI SetLoop(int count) override;
    int WINAPI SetPosition(float seconds) override;
    int WINAPI SetVolume(float volume) override;
    int WINAPI GetPosition() override;
    int WINAPI GetStatus(VOX_STATUS *status) override;
    int WINAPI Release() override;

    // The worker wakes this often; the ring holds this much sound.
    static constexpr DWORD kTickMs = 10;
    static constexpr int kBlockMs = 20;
    static constexpr int kRingBlocks = 25;

private:
    struct Mark {
        int64_t ring;      // frames written before it
        int64_t piece;     // piece frame played from there; -1: silence after the end
        int32_t restarts;  // restarts of the piece heard from there on
    };
    class Lock;

    static DWORD WINAPI WorkerMain(void *self);
    void Work();
    // Both with m_cs held.
    bool Tick();  // false once the piece has been heard to its end
    void Fill(int64_t frames);
    void UpdatePlayed();
    const Mark &MarkAt(int64_t ring) const;
    int64_t PositionFrames() const;  // where the sound heard now is
    // Stops the buffer and the worker and keeps the position; m_cs not held.
    void Halt();
    void JoinWorker();

    CRITICAL_SECTION m_cs;
    HANDLE m_hQuit = nullptr;
    HANDLE m_hThread = nullptr;
    OggSource m_source;
    SoundStream m_out;
    std::vector<int16_t> m_scratch;

    // Guarded by m_cs.
    bool m_bPlaying = false;
    int m_nLoop = 0;              // restarts still to come (counted as decoded)
    float m_fVolume = 1.0f;
    int64_t m_nPosition = 0;      // where Play starts
    int32_t m_nRestarts = 0;      // restarts heard since the load
    // While playing.
    int m_nBlock = 0;             // frames a block
    int64_t m_nWritten = 0;       // ring frames written
    int64_t m_nPlayed = 0;        // ring frames played
    int m_nLastCursor = 0;
    int64_t m_nSourceNext = 0;    // piece frame the decoder gives next
    int32_t m_nRestartsDecoded = 0;
    bool m_bDecodeEnded = false;
    int64_t m_nEndRing = 0;
    std::vector<Mark> m_marks;
};
