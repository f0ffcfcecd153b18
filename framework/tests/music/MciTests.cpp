// MCI previews through a recording stand-in for mciSendCommand, and the
// release of the sound-effect table.
// Cases:
//  - the start-up list opens one wave device per slot; a file that fails
//    to open leaves its slot empty;
//  - a MIDI preview closes every device of the table (start-up waves too),
//    plays with notification; a later wave preview reopens only its slot;
//  - the extension MID is rewritten to mid in the caller's path;
//  - Ogg, other extensions and no extension play nothing;
//  - stopping with nothing playing sends no command; pause and stop send
//    their commands, stop rewinds;
//  - a released table closes its devices and then does nothing, successfully;
//  - the chooser's sound preview: empty record and past the table silent,
//    a failed open says "読み込み失敗！";
//  - the sound-effect release: duplicates before buffer 0, then the primary
//    buffer and the device; nothing without a device.
#include <gtest/gtest.h>

#include <cstring>

#include "framework/Mci.h"
#include "framework/SoundEffects.h"
#include "framework/tests/music/MusicTestSupport.h"

namespace {

using Lines = std::vector<std::string>;
Lines g_commands;
MCIDEVICEID g_nextId;

MCIERROR WINAPI RecordMci(MCIDEVICEID id, UINT msg, DWORD_PTR flags, DWORD_PTR param)
{
    char line[512];
    switch (msg) {
    case MCI_OPEN: {
        auto *rec = reinterpret_cast<MCI_OPEN_PARMSA *>(param);
        if (std::strstr(rec->lpstrElementName, "bad")) {
            std::snprintf(line, sizeof line, "open %s %s failed", rec->lpstrDeviceType, rec->lpstrElementName);
            g_commands.push_back(line);
            return MCIERR_FILE_NOT_FOUND;
        }
        rec->wDeviceID = ++g_nextId;
        std::snprintf(line, sizeof line, "open %s %s = %u", rec->lpstrDeviceType, rec->lpstrElementName,
                      unsigned(rec->wDeviceID));
        break;
    }
    case MCI_PLAY: {
        auto *play = reinterpret_cast<MCI_PLAY_PARMS *>(param);
        std::snprintf(line, sizeof line, "play %u%s%s", unsigned(id),
                      (flags & MCI_FROM) ? (" from " + std::to_string(play->dwFrom)).c_str() : "",
                      (flags & MCI_NOTIFY) ? " notify" : "");
        break;
    }
    case MCI_CLOSE: std::snprintf(line, sizeof line, "close %u", unsigned(id)); break;
    case MCI_STOP: std::snprintf(line, sizeof line, "stop %u", unsigned(id)); break;
    case MCI_PAUSE: std::snprintf(line, sizeof line, "pause %u", unsigned(id)); break;
    case MCI_SEEK:
        std::snprintf(line, sizeof line, "seek %u%s", unsigned(id), (flags & MCI_SEEK_TO_START) ? " start" : "");
        break;
    default: std::snprintf(line, sizeof line, "command %u", msg); break;
    }
    g_commands.push_back(line);
    return 0;
}

Lines Take()
{
    Lines lines;
    lines.swap(g_commands);
    return lines;
}

const char *const kWaves[] = {"wave\\決定.wav", "wave\\キャンセル.wav", "wave\\エラー.wav", "wave\\コピー.wav",
                              "wave\\free.wav", nullptr};

class MciTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_commands.clear();
        g_nextId = 0;
        previous = SetMciSendCommandFn(RecordMci);
    }
    void TearDown() override
    {
        mci.Release();
        SetMciSendCommandFn(previous);
    }
    MciSendCommandFn previous = nullptr;
    MCI_CLASS mci;
    BoxRecorder boxes;
};

TEST_F(MciTest, StartUpListOpensOneWaveDevicePerSlot)
{
    const char *const names[] = {"wave\\決定.wav", "wave\\bad.wav", "wave\\free.wav", nullptr};
    EXPECT_EQ(mci.OpenList("waveaudio", names), 1);
    EXPECT_EQ(Take(), (Lines{"open waveaudio wave\\決定.wav = 1", "open waveaudio wave\\bad.wav failed",
                             "open waveaudio wave\\free.wav = 2"}));
    EXPECT_EQ(mci.m_nCount, 3);
    EXPECT_EQ(mci.m_nCurrent, -1);
    EXPECT_EQ(mci.m_lpOpen[0].wDeviceID, 1u);
    EXPECT_EQ(mci.m_lpOpen[1].wDeviceID, 0u);
    EXPECT_EQ(mci.m_lpOpen[2].wDeviceID, 2u);
}

TEST_F(MciTest, MidiPreviewClosesEveryDeviceAndWavePreviewOnlyItsSlot)
{
    ASSERT_EQ(mci.OpenList("waveaudio", kWaves), 1);
    Take();
    char song[MAX_PATH] = "bgm\\Song.MID";
    HWND notify = reinterpret_cast<HWND>(0x1234);
    EXPECT_EQ(mci.PlayFile(notify, kMciPreviewSlot, song, 0), 1);
    EXPECT_STREQ(song, "bgm\\Song.mid");
    EXPECT_EQ(Take(), (Lines{"close 1", "close 2", "close 3", "close 4", "close 5",
                             "open sequencer bgm\\Song.mid = 6", "play 6 from 0 notify"}));
    EXPECT_EQ(mci.m_nCurrent, kMciPreviewSlot);

    char wave[MAX_PATH] = "wave\\hit.WAV";
    EXPECT_EQ(mci.PlayFile(notify, kMciPreviewSlot, wave, 0), 1);
    EXPECT_EQ(Take(), (Lines{"stop 6", "seek 6 start", "close 6", "open waveaudio wave\\hit.WAV = 7", "play 7 from 0"}));
    for (int slot = 0; slot < kMciPreviewSlot; ++slot)
        EXPECT_EQ(mci.m_lpOpen[slot].wDeviceID, 0u) << slot;
}

TEST_F(MciTest, OnlyWaveAndMidiPlay)
{
    ASSERT_EQ(mci.OpenList("waveaudio", kWaves), 1);
    Take();
    for (const char *name : {"bgm\\Song.ogg", "wave\\hit.mp3", "wave\\noextension", "wave\\hit.Wav"}) {
        char path[MAX_PATH];
        std::strcpy(path, name);
        EXPECT_EQ(mci.PlayFile(nullptr, kMciPreviewSlot, path, 0), 0) << name;
        EXPECT_STREQ(path, name);
    }
    EXPECT_TRUE(Take().empty());
}

TEST_F(MciTest, StopAndPauseCommands)
{
    ASSERT_EQ(mci.OpenList("waveaudio", kWaves), 1);
    Take();
    mci.Stop(0);
    mci.Stop(1);
    EXPECT_TRUE(Take().empty());

    EXPECT_EQ(mci.Play(nullptr, 2, 0, 0, 0), 1);
    mci.Stop(1);
    EXPECT_EQ(mci.Play(nullptr, 2, 1, 1, 0), 1);  // resume: no position, notify only
    mci.Stop(0);
    EXPECT_EQ(Take(), (Lines{"play 3 from 0", "pause 3", "play 3 notify", "stop 3", "seek 3 start"}));
    EXPECT_EQ(mci.m_nCurrent, -1);
}

TEST_F(MciTest, ReleasedTableClosesItsDevicesAndThenDoesNothing)
{
    ASSERT_EQ(mci.OpenList("waveaudio", kWaves), 1);
    Take();
    mci.Release();
    EXPECT_EQ(Take(), (Lines{"close 1", "close 2", "close 3", "close 4", "close 5"}));
    char path[MAX_PATH] = "wave\\hit.wav";
    EXPECT_EQ(mci.PlayFile(nullptr, kMciPreviewSlot, path, 0), 1);
    EXPECT_EQ(mci.OpenList("waveaudio", kWaves), 1);
    EXPECT_TRUE(Take().empty());
}

struct SoundRecord {
    const char *m_strFile;
};

TEST_F(MciTest, PreviewFromAChooserValue)
{
    ASSERT_EQ(mci.OpenList("waveaudio", kWaves), 1);
    Take();
    const std::vector<SoundRecord> records = {{""}, {"wave\\hit.wav"}, {"wave\\bad.wav"}};
    EXPECT_EQ(PlayMciFromValue(mci, nullptr, 0, records), 0);
    EXPECT_EQ(PlayMciFromValue(mci, nullptr, 3, records), 0);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(PlayMciFromValue(mci, nullptr, 1, records), 1);
    EXPECT_TRUE(BoxRecorder::Texts().empty());
    EXPECT_EQ(PlayMciFromValue(mci, nullptr, 2, records), 0);
    EXPECT_EQ(BoxRecorder::Texts(), Lines{"読み込み失敗！"});
}

// Only Release is called on these; the rest of the interface is never reached.
struct FakeComObject : IUnknown {
    explicit FakeComObject(const char *n) : name(n) {}
    HRESULT WINAPI QueryInterface(REFIID, void **) override { return E_NOINTERFACE; }
    ULONG WINAPI AddRef() override { return 1; }
    ULONG WINAPI Release() override
    {
        g_commands.push_back(std::string("release ") + name);
        return 0;
    }
    const char *name;
};

template <class T>
T *As(FakeComObject &o)
{
    return reinterpret_cast<T *>(static_cast<IUnknown *>(&o));
}

TEST(SoundEffects, ReleaseDuplicatesFirstThenTheDevice)
{
    g_commands.clear();
    FakeComObject a0("a0"), a1("a1"), a2("a2"), b0("b0"), primary("primary"), device("device");
    SE_DATA a{}, b{}, empty{};
    a.m_lpBuffer = new IDirectSoundBuffer *[3]{As<IDirectSoundBuffer>(a0), As<IDirectSoundBuffer>(a1),
                                               As<IDirectSoundBuffer>(a2)};
    a.m_nCount = 3;
    b.m_lpBuffer = new IDirectSoundBuffer *[1]{As<IDirectSoundBuffer>(b0)};
    b.m_nCount = 1;
    g_vecSoundEffects = {a, empty, b};

    // No device (the editor): nothing is released.
    ReleaseSoundEffects();
    g_vecSoundEffects[0].Release();
    EXPECT_TRUE(Take().empty());

    g_lpDirectSound = As<IDirectSound>(device);
    g_lpPrimaryBuffer = As<IDirectSoundBuffer>(primary);
    ReleaseSoundEffects();
    EXPECT_EQ(Take(), (Lines{"release a1", "release a2", "release a0", "release b0", "release primary",
                             "release device"}));
    EXPECT_EQ(g_lpDirectSound, nullptr);
    EXPECT_EQ(g_lpPrimaryBuffer, nullptr);
    for (const SE_DATA &se : g_vecSoundEffects) {
        EXPECT_EQ(se.m_lpBuffer, nullptr);
        EXPECT_EQ(se.m_nCount, 0);
    }
    g_vecSoundEffects.clear();
}

}  // namespace
