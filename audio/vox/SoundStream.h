#pragma once
// A DirectSound streaming buffer: one looping secondary buffer that the
// caller keeps filled ahead of the play cursor. The device is opened on
// first use and kept; a machine without one makes Open fail.
#include <windows.h>
#include <mmsystem.h>
#include <dsound.h>

#include <cstdint>

class SoundStream {
public:
    SoundStream() = default;
    ~SoundStream();
    SoundStream(const SoundStream &) = delete;
    SoundStream &operator=(const SoundStream &) = delete;

    // A buffer of `frames` 16-bit frames in the given format, silent, its
    // play cursor at 0. An existing buffer of the same shape is reused.
    int Open(int channels, int rate, int frames);
    void Close();  // the buffer and the device
    bool IsOpen() const { return m_lpBuffer != nullptr; }

    int Frames() const { return m_nFrames; }
    // Writes frames at a frame offset of the ring (wrapping at its end).
    int Write(int offset, const int16_t *samples, int frames);
    // Frame offset of the play cursor, -1 when it cannot be read.
    int PlayCursor() const;
    int Start();
    void Halt();
    // Volume 0.0 to 1.0 as the buffer's attenuation; kept for later buffers.
    void SetVolume(float volume);
    // The buffer's own volume (1/100 dB), read back from it; 0 without one.
    int BufferVolume() const;

    // 0.0..1.0 to 1/100 dB: 20 log10(v), silent at and below 1/100000.
    static LONG ToAttenuation(float volume);

private:
    IDirectSound *m_lpDs = nullptr;
    IDirectSoundBuffer *m_lpBuffer = nullptr;
    int m_nChannels = 0;
    int m_nRate = 0;
    int m_nFrames = 0;
    LONG m_nVolume = DSBVOLUME_MAX;
};
