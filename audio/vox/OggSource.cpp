/*
 * Opens an Ogg Vorbis file through a Win32 handle and rejects it unless its last whole page
 * carries the end-of-stream mark and every chained link matches the first link's channels and
 * rate. The checks pass, and vorbisfile then reads through read, seek and tell callbacks over that
 * handle. Seek and Read do nothing until Open succeeds, and Close releases the decoder before the
 * handle. Read turns the decoder's float planes into interleaved 16-bit samples: mono and stereo
 * stay as they are, and wider layouts are folded into two channels.
 */
#include "audio/vox/OggSource.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// vorbisfile reads through these, so that the file is opened with the
// Windows call that takes a Shift-JIS path.
size_t ReadCb(void *ptr, size_t size, size_t count, void *source)
{
    // The callback counts in items, not bytes; one request is capped at 1 GiB so that it fits the
    // DWORD that ReadFile takes.
    const size_t want = size * count;
    if (size == 0 || want == 0) return 0;
    DWORD got = 0;
    if (!ReadFile(static_cast<HANDLE>(source), ptr, DWORD(std::min<size_t>(want, 1u << 30)), &got, nullptr))
        return 0;
    return got / size;
}

int SeekCb(void *source, ogg_int64_t offset, int whence)
{
    // Any whence other than SEEK_SET or SEEK_CUR is taken as SEEK_END; the result is 0 on success
    // and -1 on failure, in the manner of fseek.
    const DWORD method = whence == SEEK_SET ? FILE_BEGIN : whence == SEEK_CUR ? FILE_CURRENT : FILE_END;
    LARGE_INTEGER to;
    to.QuadPart = offset;
    return SetFilePointerEx(static_cast<HANDLE>(source), to, nullptr, method) ? 0 : -1;
}

long TellCb(void *source)
{
    LARGE_INTEGER zero = {}, at = {};
    // Moving by zero from the current point reads the position without changing it.
    if (!SetFilePointerEx(static_cast<HANDLE>(source), zero, &at, FILE_CURRENT)) return -1;
    return long(at.QuadPart);
}

// An Ogg page is at most this long: the tail read for the end check holds
// at least one whole page.
constexpr DWORD kMaxPage = 65307;
constexpr DWORD kTailBytes = 2 * kMaxPage;

int16_t ToSample(float v)
{
    // Clamping before scaling keeps the value within int16; for example 0.5 gives 16383.5, which
    // lrint rounds to the even 16384, and -1.0 gives -32767.
    const float s = std::clamp(v, -1.0f, 1.0f) * 32767.0f;
    return int16_t(std::lrint(s));
}

}  // namespace

bool OggEndsComplete(HANDLE file)
{
    LARGE_INTEGER size = {};
    // An empty file, or one whose size cannot be read, never counts as complete.
    if (!GetFileSizeEx(file, &size) || size.QuadPart <= 0) return false;
    // At most the last two maximum pages are read, and a shorter file is read whole: 1000 bytes
    // gives a tail of 1000 from offset 0.
    const DWORD tail = DWORD(std::min<LONGLONG>(size.QuadPart, kTailBytes));
    LARGE_INTEGER from;
    from.QuadPart = size.QuadPart - tail;
    if (!SetFilePointerEx(file, from, nullptr, FILE_BEGIN)) return false;

    ogg_sync_state sync;
    ogg_sync_init(&sync);
    bool complete = false;
    char *buffer = ogg_sync_buffer(&sync, long(tail));
    DWORD got = 0;
    // A short read counts as incomplete, because the whole tail must arrive before its last page
    // can be judged.
    if (buffer && ReadFile(file, buffer, tail, &got, nullptr) && got == tail) {
        ogg_sync_wrote(&sync, long(got));
        ogg_page page;
        bool any = false;
        for (;;) {
            // A positive result is a page whose checksum matched, a negative one is bytes skipped
            // while hunting for a page start, and 0 means more data is needed. Each found page
            // overwrites complete, so only the last whole page decides.
            const long n = ogg_sync_pageseek(&sync, &page);
            if (n == 0) break;  // nothing more that is whole
            if (n < 0) continue;  // bytes skipped
            any = true;
            complete = ogg_page_eos(&page) != 0;
        }
        // When no whole page was found, the file is not complete.
        complete = any && complete;
    }
    // This frees the sync buffer on every path after ogg_sync_init.
    ogg_sync_clear(&sync);
    return complete;
}

int OggSource::Open(const char *path)
{
    // Whatever was open is released first, so a failed Open leaves the object closed.
    Close();
    if (!path || !path[0]) return 0;
    m_hFile = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                          nullptr);
    if (m_hFile == INVALID_HANDLE_VALUE) return 0;
    // The end check leaves the file pointer near the end, so it is rewound to 0 before vorbisfile
    // reads the headers.
    if (!OggEndsComplete(m_hFile) || SeekCb(m_hFile, 0, SEEK_SET) != 0) {
        Close();
        return 0;
    }
    // There is no close callback, because the handle belongs to this object and Close shuts it.
    const ov_callbacks callbacks = {ReadCb, SeekCb, nullptr, TellCb};
    if (ov_open_callbacks(m_hFile, &m_vf, nullptr, 0, callbacks) != 0) {
        // vorbisfile leaves nothing to clear when the open fails.
        std::memset(&m_vf, 0, sizeof m_vf);
        Close();
        return 0;
    }
    // From here on ov_clear is owed, so every failure below goes through Close.
    m_bOpen = true;
    const vorbis_info *first = ov_info(&m_vf, 0);
    // -1 asks for the total over all links.
    const ogg_int64_t total = ov_pcm_total(&m_vf, -1);
    // Rates outside 1000..192000, an empty stream and an unseekable one are all rejected; Seek and
    // loop restarts depend on seeking.
    bool ok = first && first->channels > 0 && first->rate >= 1000 && first->rate <= 192000 && total > 0 &&
              ov_seekable(&m_vf);
    // A chained file plays through in one format only.
    for (long link = 1; ok && link < ov_streams(&m_vf); ++link) {
        const vorbis_info *info = ov_info(&m_vf, int(link));
        ok = info && info->channels == first->channels && info->rate == first->rate;
    }
    if (!ok) {
        Close();
        return 0;
    }
    m_nSourceChannels = first->channels;
    // Two or more channels play as stereo, and m_nSourceChannels keeps the real count for the fold
    // in Read.
    m_nChannels = first->channels == 1 ? 1 : 2;
    m_nRate = int(first->rate);
    m_nLength = total;
    return 1;
}

void OggSource::Close()
{
    if (m_bOpen) ov_clear(&m_vf);  // closes nothing: there is no close callback
    m_bOpen = false;
    if (m_hFile != INVALID_HANDLE_VALUE) CloseHandle(m_hFile);
    m_hFile = INVALID_HANDLE_VALUE;
    m_nChannels = m_nRate = m_nSourceChannels = 0;
    m_nLength = 0;
}

int OggSource::Seek(int64_t frame)
{
    if (!m_bOpen) return 0;
    // Clamping lets a seek to Length land at the end, where Read then returns 0.
    frame = std::clamp<int64_t>(frame, 0, m_nLength);
    return ov_pcm_seek(&m_vf, frame) == 0 ? 1 : 0;
}

int OggSource::Read(int16_t *out, int frames)
{
    if (!m_bOpen || frames <= 0) return 0;
    int done = 0;
    int holes = 0;
    while (done < frames) {
        float **pcm = nullptr;
        int link = 0;
        // It asks only for what is left, so n never exceeds the room in out; pcm points into
        // planes owned by the decoder.
        const long n = ov_read_float(&m_vf, &pcm, frames - done, &link);
        if (n == OV_HOLE && ++holes < 16) continue;  // a gap in the data: go on after it
        // End of stream (0), an error, or the sixteenth hole in one call stops the loop, and the
        // frames done so far are returned.
        if (n <= 0) break;
        // The offset is in frames already written, each m_nChannels samples wide.
        int16_t *to = out + size_t(done) * size_t(m_nChannels);
        if (m_nSourceChannels == 1) {
            for (long i = 0; i < n; ++i) to[i] = ToSample(pcm[0][i]);
        } else if (m_nSourceChannels == 2) {
            for (long i = 0; i < n; ++i) {
                to[2 * i] = ToSample(pcm[0][i]);
                to[2 * i + 1] = ToSample(pcm[1][i]);
            }
        } else {
            // Even channels to the left, odd ones to the right, averaged.
            const int left = (m_nSourceChannels + 1) / 2, right = m_nSourceChannels / 2;
            for (long i = 0; i < n; ++i) {
                float l = 0, r = 0;
                for (int c = 0; c < m_nSourceChannels; ++c) (c % 2 ? r : l) += pcm[c][i];
                to[2 * i] = ToSample(l / float(left));
                to[2 * i + 1] = ToSample(r / float(right));
            }
        }
        done += int(n);
    }
    return done;
}
