/*
 * Encodes interleaved 16-bit PCM into a temporary file beside the target. The temporary is renamed
 * over the target only when every page was written and the file closed without error; any failure
 * deletes it. The headers are flushed onto pages of their own. Samples then go in chunks, and
 * after each chunk finished blocks are drained into packets and pages.
 */
#include "audio/vox/OggWrite.h"

#include <windows.h>

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool PutPage(FILE *f, const ogg_page &page)
{
    return std::fwrite(page.header, 1, size_t(page.header_len), f) == size_t(page.header_len) &&
           std::fwrite(page.body, 1, size_t(page.body_len), f) == size_t(page.body_len);
}

// Pages that are ready (all of them when flush) to the file.
bool Drain(ogg_stream_state &os, FILE *f, bool flush)
{
    ogg_page page;
    // With flush, even a partly filled page is emitted; without it, only pages that libogg reports
    // ready are written.
    while (flush ? ogg_stream_flush(&os, &page) : ogg_stream_pageout(&os, &page))
        if (!PutPage(f, page)) return false;
    return true;
}

}  // namespace

int WriteOggVorbis(const char *path, const int16_t *samples, size_t frames, int channels, int rate, float quality)
{
    // frames may be 0 with no samples, which gives a stream with only headers and an end.
    if (!path || channels < 1 || channels > 2 || rate <= 0 || (frames && !samples)) return 0;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, channels, rate, quality) != 0) {
        vorbis_info_clear(&vi);
        return 0;
    }
    const std::string temp = std::string(path) + ".tmp";
    FILE *f = std::fopen(temp.c_str(), "wb");
    if (!f) {
        vorbis_info_clear(&vi);
        return 0;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    // Serial number 1 is used for the single logical stream.
    ogg_stream_init(&os, 1);

    bool ok = true;
    {
        ogg_packet id, comment, code;
        vorbis_analysis_headerout(&vd, &vc, &id, &comment, &code);
        ogg_stream_packetin(&os, &id);
        ogg_stream_packetin(&os, &comment);
        ogg_stream_packetin(&os, &code);
        ok = Drain(os, f, true);  // the audio starts on a page of its own
    }
    constexpr size_t kChunk = 4096;
    size_t done = 0;
    bool ended = false;
    while (ok && !ended) {
        // Once all frames are in, n becomes 0 and the encoder is told that the input ended, so it
        // emits its final packets.
        const size_t n = std::min(kChunk, frames - done);
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);  // end of stream
        } else {
            float **buffer = vorbis_analysis_buffer(&vd, int(n));
            for (size_t i = 0; i < n; ++i)
                for (int c = 0; c < channels; ++c)
                    buffer[c][i] = float(samples[(done + i) * size_t(channels) + size_t(c)]) / 32768.0f;
            vorbis_analysis_wrote(&vd, int(n));
            done += n;
        }
        while (ok && vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet packet;
            while (ok && vorbis_bitrate_flushpacket(&vd, &packet)) {
                ogg_stream_packetin(&os, &packet);
                ok = Drain(os, f, false);
                // The packet marked end-of-stream stops the outer loop even before n reaches 0.
                if (packet.e_o_s) ended = true;
            }
        }
        // After the end call the loop stops whether or not an end packet appeared.
        if (n == 0) ended = true;
    }
    // This flushes the last partial page.
    ok = ok && Drain(os, f, true);

    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // fclose runs even after a failure, so that the temporary can then be deleted.
    ok = std::fclose(f) == 0 && ok;
    if (ok)
        ok = MoveFileExA(temp.c_str(), path, MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    if (!ok) DeleteFileA(temp.c_str());
    return ok ? 1 : 0;
}
