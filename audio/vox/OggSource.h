#pragma once
// An Ogg Vorbis file opened for playing: checked whole at open (headers,
// one sample format for every chained part, a last page that ends the
// stream), then decoded piecewise into 16-bit interleaved samples, mono or
// stereo (more channels are folded into two).
#include <windows.h>

#include <cstdint>
#include <vector>

#include <vorbis/vorbisfile.h>

class OggSource {
public:
    OggSource() = default;
    ~OggSource() { Close(); }
    OggSource(const OggSource &) = delete;
    OggSource &operator=(const OggSource &) = delete;

    // 1 when the file is a complete Ogg Vorbis stream; otherwise 0 and
    // nothing stays open.
    int Open(const char *path);
    void Close();
    bool IsOpen() const { return m_bOpen; }

    int Channels() const { return m_nChannels; }  // 1 or 2
    int Rate() const { return m_nRate; }
    int64_t Length() const { return m_nLength; }  // in sample frames

    // Moves to a frame (clamped to the piece); 0 when the decoder refuses.
    int Seek(int64_t frame);
    // Up to `frames` frames into out (Channels() samples a frame); the
    // number of frames, 0 at the end of the piece. A damaged part of the
    // stream ends the piece there.
    int Read(int16_t *out, int frames);

private:
    OggVorbis_File m_vf = {};
    HANDLE m_hFile = INVALID_HANDLE_VALUE;
    bool m_bOpen = false;
    int m_nChannels = 0;
    int m_nRate = 0;
    int m_nSourceChannels = 0;
    int64_t m_nLength = 0;
};

// True when the last complete page of the file (found by its checksum)
// carries the end-of-stream mark: a file cut anywhere before its end lacks it.
bool OggEndsComplete(HANDLE file);
