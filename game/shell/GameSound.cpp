/*
 * Plays sound effects through DirectSound. DS_Init creates the device. PrepareSoundEffectTables
 * fills one source row per entry, system sounds first and database sounds from kDatabaseSeBase on.
 * LoadSoundEffects turns each row into an SE_DATA whose buffers play in turn: one is read from a
 * PCM wave file and the rest are duplicates of it. It also keeps the table for the later volume
 * and play calls. Play requests go to the main window as WM_PLAY_SE, and OnPlaySoundEffect plays
 * the entry such a message names.
 */
#include "game/shell/GameSound.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>

#include "data/Media.h"
#include "data/Report.h"

// Hundredths of a decibel per step: step 0 is -10000, DirectSound's quietest level, step 10 is 0,
// full level, and the default step 7 gives -150.
const int kSeVolumeDb[kSeVolumeSteps] = {-10000, -3000, -2000, -1300, -800, -500,
                                         -300,   -150,  -80,   -30,   0};

HWND g_hSoundWnd = nullptr;
VECTOR_CLASS<SE_SOURCE> g_vecSeSource;

namespace {

// Set by LoadSoundEffects and cleared by DS_Init; while null, the volume and play calls do
// nothing.
VECTOR_CLASS<SE_DATA> *g_lpSeTable = nullptr;
VECTOR_CLASS<SE_SOURCE> *g_lpSeSource = nullptr;

// The longest format chunk taken: the plain and the extended PCM forms (16
// and 18 bytes). The 40-byte extensible form is refused even for PCM.
constexpr LONG kMaxFormatChunk = 18;
constexpr LONG kMinFormatChunk = 16;

constexpr DWORD kSecondaryFlags = DSBCAPS_GETCURRENTPOSITION2 | DSBCAPS_CTRLFREQUENCY |
                                  DSBCAPS_CTRLPAN | DSBCAPS_CTRLVOLUME | DSBCAPS_STATIC;

template <class T>
void ReleaseCom(T *&p)
{
    if (p) p->Release();
    p = nullptr;
}

// Bytes from `position` to the end of the open file.
LONG BytesLeft(HMMIO file, LONG position)
{
    // The seek to the end yields the file length; seeking back leaves reading at `position`.
    LONG end = mmioSeek(file, 0, SEEK_END);
    mmioSeek(file, position, SEEK_SET);
    return end < position ? 0 : end - position;
}

}  // namespace

int SeVolumeDb(int step)
{
    // Out-of-range steps are clamped: -2 reads as step 0, and 15 as step 10.
    return kSeVolumeDb[std::clamp(step, 0, kSeVolumeSteps - 1)];
}

void WAVE_DATA::Release()
{
    delete[] lpData;
    lpData = nullptr;
    dwSize = 0;
}

bool DS_Init(HWND window, int rate, int bits, int channels)
{
    // Each failure below releases what was made and leaves g_lpDirectSound null, which the other
    // calls read as having no sound.
    g_lpSeTable = nullptr;
    g_lpSeSource = nullptr;
    g_hSoundWnd = window;
    if (FAILED(DirectSoundCreate(nullptr, &g_lpDirectSound, nullptr))) {
        g_lpDirectSound = nullptr;
        ECSP("%s", "DIRECTSOUNDCREATE_ERR!");
        return false;
    }
    if (FAILED(g_lpDirectSound->SetCooperativeLevel(window, DSSCL_PRIORITY))) {
        ECSP("%s", "SETCOOPERATIVELEVEL_ERR!");
        ReleaseCom(g_lpDirectSound);
        return false;
    }
    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = DSBCAPS_PRIMARYBUFFER | DSBCAPS_CTRLVOLUME | DSBCAPS_CTRLPAN;
    if (FAILED(g_lpDirectSound->CreateSoundBuffer(&desc, &g_lpPrimaryBuffer, nullptr))) {
        g_lpPrimaryBuffer = nullptr;
        ECSP("%s", "CREATESOUNDBUFFER_ERR!");
        ReleaseCom(g_lpDirectSound);
        return false;
    }
    WAVEFORMATEX format = {};
    format.wFormatTag = WAVE_FORMAT_PCM;
    format.nChannels = WORD(channels);
    format.nSamplesPerSec = DWORD(rate);
    format.wBitsPerSample = WORD(bits);
    // Two channels of 16 bits give blocks of 4 bytes, which is 176400 bytes a second at 44100 Hz.
    format.nBlockAlign = WORD(channels * bits / 8);
    format.nAvgBytesPerSec = DWORD(rate) * format.nBlockAlign;
    // Some devices keep their own format; the effects play either way.
    g_lpPrimaryBuffer->SetFormat(&format);
    return true;
}

bool ReadWaveFile(const char *path, WAVE_DATA &wave)
{
    // Emptied first, so a failure leaves no data; Closer closes the file on every return.
    wave.Release();
    HMMIO file = mmioOpenA(const_cast<char *>(path), nullptr, MMIO_READ | MMIO_ALLOCBUF);
    if (!file) return false;
    struct Closer {
        HMMIO h;
        ~Closer() { mmioClose(h, 0); }
    } closer{file};

    MMCKINFO riff = {};
    riff.fccType = mmioFOURCC('W', 'A', 'V', 'E');
    if (mmioDescend(file, &riff, nullptr, MMIO_FINDRIFF) != MMSYSERR_NOERROR) {
        WriteReport("%s の読み込みに失敗しました…\n不正なファイルです。", path);
        return false;
    }
    MMCKINFO chunk = {};
    chunk.ckid = mmioFOURCC('f', 'm', 't', ' ');
    if (mmioDescend(file, &chunk, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) return false;
    WAVEFORMATEX format = {};
    // Only 16- or 18-byte format chunks are read, and only when whole; a 16-byte read leaves
    // cbSize at its zero start.
    if (chunk.cksize > DWORD(kMaxFormatChunk) || chunk.cksize < DWORD(kMinFormatChunk) ||
        mmioRead(file, reinterpret_cast<HPSTR>(&format), LONG(chunk.cksize)) != LONG(chunk.cksize)) {
        WriteReport("%s の読み込みに失敗しました…\n対応していない形式か、不正なwavファイルです。\n"
                    "本ソフトではPCM形式のみ再生できます。",
                    path);
        return false;
    }
    if (format.wFormatTag != WAVE_FORMAT_PCM) {
        WriteReport("%s の読み込みに失敗しました…\nPCM形式以外の形式です。\n"
                    "本ソフトではPCM形式のみ再生できます。",
                    path);
        return false;
    }
    format.cbSize = 0;  // PCM carries nothing after the format
    mmioAscend(file, &chunk, 0);

    chunk = {};
    chunk.ckid = mmioFOURCC('d', 'a', 't', 'a');
    if (mmioDescend(file, &chunk, &riff, MMIO_FINDCHUNK) != MMSYSERR_NOERROR) return false;
    // The size is the file's word: a cut-off file must not make us allocate
    // what is not there.
    if (LONG(chunk.cksize) < 0 || LONG(chunk.cksize) > BytesLeft(file, LONG(chunk.dwDataOffset)))
        return false;
    // A zero-size chunk still gets one byte, so a null result below means only that memory ran
    // out.
    BYTE *data = new (std::nothrow) BYTE[chunk.cksize ? chunk.cksize : 1];
    if (!data) return false;
    if (mmioRead(file, reinterpret_cast<HPSTR>(data), LONG(chunk.cksize)) != LONG(chunk.cksize)) {
        delete[] data;
        return false;
    }
    wave.format = format;
    wave.lpData = data;
    wave.dwSize = chunk.cksize;
    return true;
}

bool CreateSoundBuffer(IDirectSoundBuffer **buffer, const char *path)
{
    *buffer = nullptr;
    // With no device this succeeds with a null buffer, and the caller goes on.
    if (!g_lpDirectSound) return true;
    WAVE_DATA wave;
    if (!ReadWaveFile(path, wave)) {
        ECSP("%s読み込み失敗！", path);
        return false;
    }
    DSBUFFERDESC desc = {};
    desc.dwSize = sizeof desc;
    desc.dwFlags = kSecondaryFlags;
    desc.dwBufferBytes = wave.dwSize;
    desc.lpwfxFormat = &wave.format;
    if (FAILED(g_lpDirectSound->CreateSoundBuffer(&desc, buffer, nullptr))) {
        *buffer = nullptr;
        ECSP("%s生成失敗！", path);
        return false;
    }
    void *p1 = nullptr, *p2 = nullptr;
    DWORD n1 = 0, n2 = 0;
    // Lock may give the region in two parts. Each copy is bounded by its part and by the bytes
    // left, so 1000 bytes split 600/400 copy the second part from offset 600.
    if (SUCCEEDED((*buffer)->Lock(0, wave.dwSize, &p1, &n1, &p2, &n2, 0))) {
        std::memcpy(p1, wave.lpData, std::min<DWORD>(n1, wave.dwSize));
        if (p2 && n1 < wave.dwSize) std::memcpy(p2, wave.lpData + n1, std::min<DWORD>(n2, wave.dwSize - n1));
        (*buffer)->Unlock(p1, n1, p2, n2);
    }
    return true;
}

void SE_DATA::Clear()
{
    std::memset(m_szFileName, 0, sizeof m_szFileName);
    m_lpBuffer = nullptr;
    m_nCount = 0;
    m_nNext = 0;
}

bool SE_DATA::Load(const char *path, int count, int volume)
{
    if (!g_lpDirectSound) return true;
    Release();
    std::memset(this, 0, sizeof *this);
    count = std::max(count, 1);
    m_lpBuffer = new (std::nothrow) IDirectSoundBuffer *[size_t(count)]();
    if (!m_lpBuffer) {
        ECSP("%sのメモリ確保失敗！", path);
        return false;
    }
    if (!CreateSoundBuffer(&m_lpBuffer[0], path)) {
        delete[] m_lpBuffer;
        m_lpBuffer = nullptr;
        return false;
    }
    m_nCount = count;
    for (int i = 1; i < count; ++i) {
        // Duplicates share the first buffer's samples; a single failed duplicate releases the
        // whole entry and the load fails.
        if (FAILED(g_lpDirectSound->DuplicateSoundBuffer(m_lpBuffer[0], &m_lpBuffer[i]))) {
            m_lpBuffer[i] = nullptr;
            ECSP("%sのメモリ共用バッファの生成失敗！", path);
            Release();
            return false;
        }
    }
    std::snprintf(m_szFileName, sizeof m_szFileName, "%s", path);
    // A volume of 0 keeps the buffers at their created level; any other value is set on each
    // buffer.
    if (volume != 0)
        for (int i = 0; i < count; ++i) SetVolume(i, volume, 0);
    return true;
}

void SE_DATA::Play(DWORD flags)
{
    if (!g_lpDirectSound || !m_lpBuffer || m_nNext < 0 || m_nNext >= m_nCount) return;
    IDirectSoundBuffer *buffer = m_lpBuffer[m_nNext];
    if (!buffer) return;
    buffer->Stop();
    buffer->SetCurrentPosition(0);
    buffer->Play(0, 0, flags);
    // Buffers play in turn, 0, 1, 2, 0 for three, so up to three copies of the sound can overlap.
    m_nNext = (m_nNext + 1) % m_nCount;
}

int SE_DATA::GetVolume(int index) const
{
    if (!g_lpDirectSound || !m_lpBuffer || index < 0 || index >= m_nCount || !m_lpBuffer[index]) return 0;
    LONG volume = 0;
    m_lpBuffer[index]->GetVolume(&volume);
    return int(volume);
}

int SE_DATA::SetVolume(int index, int volume, int bRelative)
{
    if (!g_lpDirectSound || !m_lpBuffer || index < 0 || index >= m_nCount || !m_lpBuffer[index]) return 0;
    // Relative mode adds the current level: at -800, +300 gives -500. The result is clamped to the
    // effect range and returned.
    if (bRelative == 1) volume += GetVolume(index);
    volume = std::clamp(volume, kSeVolumeMin, kSeVolumeMax);
    m_lpBuffer[index]->SetVolume(volume);
    return volume;
}

void PrepareSoundEffectTables(VECTOR_CLASS<SE_DATA> &table, VECTOR_CLASS<SE_SOURCE> &sources,
                              const VECTOR_CLASS<std::string> &systemFiles,
                              const VECTOR_CLASS<cEdSound> &databaseSounds)
{
    // A database without its empty sound 0 still has room for all eighteen
    // system sounds.
    const int count = std::max(databaseSounds.Count(), 1) + kDatabaseSeBase;
    for (SE_DATA &se : table) se.Release();
    table.assign(size_t(count), SE_DATA{});
    sources.assign(size_t(count), SE_SOURCE{});
    for (int i = 0; i < count; ++i) {
        const std::string *name = nullptr;
        // Below kSystemSeCount a row takes the system file of that index, or an empty name past
        // the list's end; later rows take database sound i - kDatabaseSeBase.
        if (i < kSystemSeCount) {
            if (i < systemFiles.Count()) name = &systemFiles[i];
        } else {
            name = &databaseSounds.At(i - kDatabaseSeBase).m_strFile;
        }
        SE_SOURCE &row = sources[i];
        std::snprintf(row.szFileName, sizeof row.szFileName, "%s", name ? name->c_str() : "");
        row.nCount = 1;
        row.nVolume = 0;
        row.nFlag = 1;
    }
}

int LoadSoundEffects(VECTOR_CLASS<SE_DATA> &table, VECTOR_CLASS<SE_SOURCE> &sources, int volume)
{
    // Remembered even without a device, for SetSoundEffectVolume and OnPlaySoundEffect.
    g_lpSeTable = &table;
    g_lpSeSource = &sources;
    if (!g_lpDirectSound) return 1;
    for (int i = 0; i < table.Count(); ++i) {
        // Entries already loaded are skipped, so a repeat call loads only the rest. A failed load
        // goes unreported here, and the result stays 1.
        if (table[i].m_lpBuffer) continue;
        const SE_SOURCE &row = sources.At(i);
        table[i].Load(row.szFileName, row.nCount, volume != 0 ? volume : row.nVolume);
    }
    return 1;
}

void SetSoundEffectVolume(int volume)
{
    if (!g_lpSeTable) return;
    for (SE_DATA &se : *g_lpSeTable) se.SetVolume(0, volume, 0);
}

namespace {

void PlayEntry(int id)
{
    if (g_lpSeTable && id >= 0 && id < g_lpSeTable->Count()) (*g_lpSeTable)[id].Play(0);
}

}  // namespace

void PlayCursorSE(uint16_t direction, int axes, int id)
{
    // Each axis is tested on its own, so when both axes are on, a direction with bits in both
    // pairs plays the entry twice.
    if ((axes & 1) && (direction & 0x3)) PlayEntry(id);
    if ((axes & 2) && (direction & 0xC)) PlayEntry(id);
}

void PlaySystemSE(int id)
{
    SendMessageA(g_hMainWnd, WM_PLAY_SE, WPARAM(id), 0);
}

void PlayDatabaseSE(int n)
{
    const uint16_t number = uint16_t(n);
    // The number is cut to 16 bits first, so 0 and 65536 play nothing; 5 sends entry 5 +
    // kDatabaseSeBase.
    if (number == 0) return;
    SendMessageA(g_hMainWnd, WM_PLAY_SE, WPARAM(number) + kDatabaseSeBase, 0);
}

void OnPlaySoundEffect(WPARAM entry)
{
    // The unsigned entry needs only one bound test; numbers past the table play nothing.
    if (g_lpSeTable && entry < WPARAM(g_lpSeTable->Count())) (*g_lpSeTable)[int(entry)].Play(0);
}
