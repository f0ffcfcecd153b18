/*
 * Wraps one DirectSound device and one looping secondary buffer of 16-bit PCM. Open creates the
 * device on first use, reuses a buffer of the same format and size, and clears the buffer to
 * silence. Write copies frames at a ring offset, PlayCursor reports the play position in frames,
 * and Start and Halt run and stop the loop. The volume is stored as attenuation, so it also
 * applies to buffers opened later.
 */
#include "audio/vox/SoundStream.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

template <class T>
void ReleaseCom(T *&p)
{
    if (p) p->Release();
    p = nullptr;
}

}  // namespace

SoundStream::~SoundStream() { Close(); }

LONG SoundStream::ToAttenuation(float volume)
{
    // The negated test also sends NaN to silence.
    if (!(volume > 0.00001f)) return DSBVOLUME_MIN;
    if (volume >= 1.0f) return DSBVOLUME_MAX;
    // The unit is hundredths of a decibel: 0.5 gives about -602, and 0.1 gives -2000.
    const double db100 = 2000.0 * std::log10(double(volume));
    return LONG(std::clamp<long>(std::lround(db100), DSBVOLUME_MIN, DSBVOLUME_MAX));
}

int SoundStream::Open(int channels, int rate, int frames)
{
    // A buffer of the same shape is stopped and rewound instead of being made again.
    if (m_lpBuffer && channels == m_nChannels && rate == m_nRate && frames == m_nFrames) {
        m_lpBuffer->Stop();
        m_lpBuffer->SetCurrentPosition(0);
    } else {
        ReleaseCom(m_lpBuffer);
        if (!m_lpDs) {
            if (FAILED(DirectSoundCreate(nullptr, &m_lpDs, nullptr))) {
                m_lpDs = nullptr;
                return 0;
            }
            // The library has no window of its own: normal cooperation on
            // the desktop, and buffers that play whichever window is in
            // front (global focus).
            if (FAILED(m_lpDs->SetCooperativeLevel(GetDesktopWindow(), DSSCL_NORMAL))) {
                ReleaseCom(m_lpDs);
                return 0;
            }
        }
        WAVEFORMATEX format = {};
        format.wFormatTag = WAVE_FORMAT_PCM;
        format.nChannels = WORD(channels);
        format.nSamplesPerSec = DWORD(rate);
        format.wBitsPerSample = 16;
        format.nBlockAlign = WORD(channels * 2);
        format.nAvgBytesPerSec = format.nSamplesPerSec * format.nBlockAlign;
        DSBUFFERDESC desc = {};
        desc.dwSize = sizeof desc;
        desc.dwFlags = DSBCAPS_CTRLVOLUME | DSBCAPS_GETCURRENTPOSITION2 | DSBCAPS_GLOBALFOCUS;
        // For example, stereo with 22050 frames takes 88200 bytes.
        desc.dwBufferBytes = DWORD(frames) * format.nBlockAlign;
        desc.lpwfxFormat = &format;
        if (FAILED(m_lpDs->CreateSoundBuffer(&desc, &m_lpBuffer, nullptr))) {
            m_lpBuffer = nullptr;
            return 0;
        }
        m_nChannels = channels;
        m_nRate = rate;
        m_nFrames = frames;
    }
    // This applies the stored volume again, which may have been set while no buffer existed.
    m_lpBuffer->SetVolume(m_nVolume);
    // Silence throughout, so that nothing old is heard.
    void *p1 = nullptr, *p2 = nullptr;
    DWORD n1 = 0, n2 = 0;
    // With DSBLOCK_ENTIREBUFFER the offset and size are ignored, and the whole buffer is locked.
    if (SUCCEEDED(m_lpBuffer->Lock(0, 0, &p1, &n1, &p2, &n2, DSBLOCK_ENTIREBUFFER))) {
        std::memset(p1, 0, n1);
        if (p2) std::memset(p2, 0, n2);
        m_lpBuffer->Unlock(p1, n1, p2, n2);
    }
    return 1;
}

void SoundStream::Close()
{
    if (m_lpBuffer) m_lpBuffer->Stop();
    ReleaseCom(m_lpBuffer);
    ReleaseCom(m_lpDs);
    m_nChannels = m_nRate = m_nFrames = 0;
}

int SoundStream::Write(int offset, const int16_t *samples, int frames)
{
    // A write longer than the ring would overlap itself and is refused.
    if (!m_lpBuffer || frames <= 0 || frames > m_nFrames) return 0;
    const DWORD frameBytes = DWORD(m_nChannels) * 2;
    void *p1 = nullptr, *p2 = nullptr;
    DWORD n1 = 0, n2 = 0;
    // The byte span may cross the ring end; DirectSound then returns two regions, and the second
    // takes the bytes after the first.
    HRESULT hr = m_lpBuffer->Lock(DWORD(offset % m_nFrames) * frameBytes, DWORD(frames) * frameBytes, &p1, &n1,
                                  &p2, &n2, 0);
    if (hr == DSERR_BUFFERLOST) {
        // A lost buffer is restored and locked once more before the copy.
        m_lpBuffer->Restore();
        hr = m_lpBuffer->Lock(DWORD(offset % m_nFrames) * frameBytes, DWORD(frames) * frameBytes, &p1, &n1, &p2,
                              &n2, 0);
    }
    if (FAILED(hr)) return 0;
    const char *from = reinterpret_cast<const char *>(samples);
    std::memcpy(p1, from, n1);
    if (p2) std::memcpy(p2, from + n1, n2);
    m_lpBuffer->Unlock(p1, n1, p2, n2);
    return 1;
}

int SoundStream::PlayCursor() const
{
    if (!m_lpBuffer) return -1;
    DWORD play = 0, write = 0;
    if (FAILED(m_lpBuffer->GetCurrentPosition(&play, &write))) return -1;
    // Byte offsets become frames: 8800 bytes of stereo is frame 2200.
    return int(play / (DWORD(m_nChannels) * 2));
}

int SoundStream::Start()
{
    // DSBPLAY_LOOPING makes the buffer wrap to its start until Halt stops it.
    return m_lpBuffer && SUCCEEDED(m_lpBuffer->Play(0, 0, DSBPLAY_LOOPING)) ? 1 : 0;
}

void SoundStream::Halt()
{
    if (m_lpBuffer) m_lpBuffer->Stop();
}

void SoundStream::SetVolume(float volume)
{
    m_nVolume = ToAttenuation(volume);
    if (m_lpBuffer) m_lpBuffer->SetVolume(m_nVolume);
}

int SoundStream::BufferVolume() const
{
    LONG v = 0;
    if (!m_lpBuffer || FAILED(m_lpBuffer->GetVolume(&v))) return 0;
    return int(v);
}
