#pragma once
// Encodes 16-bit interleaved samples as an Ogg Vorbis file (libvorbisenc),
// for the media our own programs generate.
#include <cstddef>
#include <cstdint>

// quality: libvorbisenc's variable-bit-rate quality, -0.1 to 1.0.
// 1 when the whole file was written; a failed write leaves no file.
int WriteOggVorbis(const char *path, const int16_t *samples, size_t frames, int channels, int rate,
                   float quality = 0.3f);
