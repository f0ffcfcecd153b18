// Our player library "Vox.dll" (placed beside this program by the build),
// driven through the music manager as both programs drive it, with sound
// going to wine's DirectSound over the null ALSA device.
// Cases:
//  - a generated file: loads, plays, its position advances, Stop returns at
//    once and keeps the position, Play goes on from there, SetPosition moves;
//  - the entry's volume as the streaming buffer's attenuation (table);
//  - the loop count: looping runs past the end again and again, no loop
//    ends by itself with its thread gone;
//  - files that are not whole Ogg Vorbis streams load as 0 (table: text,
//    empty, missing, cut at several points); the manager then plays nothing;
//  - Release joins the players' threads and unloads the library, cycle
//    after cycle, leaving no thread behind;
//  - the default project's music, played the way the editor previews it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "audio/vox/tests/VoxTestSupport.h"
#include "framework/Bgm.h"
#include "framework/tests/music/MusicTestSupport.h"
#include "tests/common/TempDir.h"
#include "tools/make_default_project/DefaultProject.h"

namespace {

class VoxTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::strcpy(ogg[0].szFileName, "bgm\\Free.ogg");
        std::strcpy(midi[0].szFileName, "bgm\\Free.mid");
        ogg[1] = ogg[0];
        midi[1] = midi[0];
    }
    void TearDown() override { bgm.Release(); }

    // The manager as the editor sets it up: one channel, one slot.
    void Init()
    {
        ASSERT_EQ(bgm.Init(1, ogg, midi, 1, 1), 1);
        ASSERT_TRUE(BoxRecorder::Texts().empty());
    }
    IVoxPlayer *Player() { return bgm.m_ogg.m_nCount > 0 ? bgm.m_ogg.m_lpPlayer[0] : nullptr; }
    VOX_STATUS Status() { return StatusOf(Player()); }
    std::string Tone(const char *name, int ms, int rate = 32000, int channels = 1)
    {
        const std::string path = dir.Path(name);
        EXPECT_FALSE(WriteToneOgg(path, ms, rate, channels).empty()) << path;
        return path;
    }
    int Play(const std::string &path, int volume = 100, int bLoop = 0)
    {
        bgm.SetFile(0, path.c_str(), volume);
        return bgm.Play(0, 0, bLoop, 0, 1);
    }

    ScratchDir dir;
    ReportCapture report;
    BoxRecorder boxes;
    BGM_OGG_ENTRY ogg[2] = {};
    BGM_MIDI_ENTRY midi[2] = {};
    BGM_CLASS bgm;
};

TEST_F(VoxTest, PlaysAdvancesStopsAtOnceAndGoesOnFromThere)
{
    Init();
    const std::string song = Tone("song.ogg", 10000);
    ASSERT_EQ(Play(song), 1);
    VOX_STATUS s = Status();
    ASSERT_EQ(s.nSize, int32_t(sizeof s));
    EXPECT_EQ(s.bLoaded, 1);
    EXPECT_EQ(s.bPlaying, 1);
    EXPECT_EQ(s.bWorker, 1);
    EXPECT_EQ(s.nChannels, 1);
    EXPECT_EQ(s.nRate, 32000);
    EXPECT_NEAR(s.nLengthMs, 10000, 2);
    EXPECT_EQ(s.nBufferVolume, 0);

    int first = 0;
    ASSERT_TRUE(WaitUntil([&] { return (first = Player()->GetPosition()) >= 200; }, 3000))
        << "the position stays at " << first;
    int second = first;
    ASSERT_TRUE(WaitUntil([&] { return (second = Player()->GetPosition()) >= first + 200; }, 3000))
        << "the position stays at " << second;
    EXPECT_LT(second, 10000);

    // Stop returns without waiting for the piece (a bound far below the
    // seconds left; wine's null sound device plays faster than real time)
    // and keeps where it was.
    const DWORD before = GetTickCount();
    bgm.Stop();
    EXPECT_LT(GetTickCount() - before, 1000u);
    s = Status();
    EXPECT_EQ(s.bPlaying, 0);
    EXPECT_EQ(s.bWorker, 0);
    const int kept = s.nPositionMs;
    EXPECT_GE(kept, second);
    Sleep(300);
    EXPECT_EQ(Player()->GetPosition(), kept);

    // Play again goes on from there (the game's resume).
    ASSERT_EQ(Player()->Play(), 1);
    EXPECT_GE(Player()->GetPosition(), kept);
    EXPECT_LT(Player()->GetPosition(), kept + 1000);
    // A position set while playing: from there on.
    ASSERT_EQ(Player()->SetPosition(3.0f), 1);
    EXPECT_EQ(Status().bPlaying, 1);
    EXPECT_GE(Player()->GetPosition(), 3000);
    Player()->Stop();
    ASSERT_EQ(Player()->SetPosition(1.5f), 1);
    EXPECT_EQ(Player()->GetPosition(), 1500);
    EXPECT_EQ(Status().bPlaying, 0);
}

TEST_F(VoxTest, EntryVolumeIsTheBufferVolume)
{
    Init();
    const std::string song = Tone("song.ogg", 2000);
    struct Row {
        int volume;
        int32_t buffer;  // 1/100 dB
    };
    // 100 keeps full volume; each start resets the player first, so a
    // lower volume never carries over to the next piece.
    const Row rows[] = {{50, -602}, {100, 0}, {10, -2000}, {99, -9}, {0, -10000}, {100, 0}};
    for (const Row &row : rows) {
        SCOPED_TRACE(row.volume);
        ASSERT_EQ(Play(song, row.volume), 1);
        EXPECT_EQ(Status().nBufferVolume, row.buffer);
    }
    // A change while playing reaches the buffer at once.
    bgm.m_ogg.SetVolume(0, 50);
    EXPECT_EQ(Status().nBufferVolume, -602);
}

TEST_F(VoxTest, LoopsPastTheEndOnlyWhenAsked)
{
    Init();
    const std::string shortSong = Tone("short.ogg", 300, 22050, 2);
    ASSERT_EQ(Play(shortSong, 100, 1), 1);
    ASSERT_TRUE(WaitUntil([&] { return Status().nLoopsDone >= 3; }, 5000)) << Status().nLoopsDone;
    VOX_STATUS s = Status();
    EXPECT_EQ(s.bPlaying, 1);
    EXPECT_LT(s.nPositionMs, 300);

    // Without a loop the piece ends by itself: not playing, thread gone,
    // and a new start begins at the top.
    ASSERT_EQ(Play(shortSong, 100, 0), 1);
    ASSERT_TRUE(WaitUntil([&] { return !Status().bPlaying; }, 3000));
    ASSERT_TRUE(WaitUntil([&] { return !Status().bWorker; }, 1000));
    s = Status();
    EXPECT_EQ(s.nLoopsDone, 0);
    EXPECT_EQ(s.nPositionMs, 0);
    ASSERT_EQ(Player()->Play(), 1);
    EXPECT_LT(Player()->GetPosition(), 300);

    // A count of 2: the piece is heard three times, then stops.
    Player()->Stop();
    Player()->SetPosition(0.0f);
    Player()->SetLoop(2);
    ASSERT_EQ(Player()->Play(), 1);
    ASSERT_TRUE(WaitUntil([&] { return !Status().bPlaying; }, 4000));
    EXPECT_EQ(Status().nLoopsDone, 2);
}

TEST_F(VoxTest, FilesThatAreNotWholeOggVorbisLoadAsZero)
{
    Init();
    const std::string good = Tone("good.ogg", 1500, 44100, 2);
    const std::string bytes = ReadText(good);
    ASSERT_GT(bytes.size(), 4000u);
    // The headers end where the first audio page starts.
    const size_t audio = bytes.find("OggS", bytes.find("OggS", 4) + 4);
    ASSERT_NE(audio, std::string::npos);
    struct Row {
        const char *name;
        std::string content;
    };
    const Row rows[] = {
        {"text.ogg", "これはOggファイルではありません。\r\n"},
        {"empty.ogg", ""},
        {"capture-only.ogg", bytes.substr(0, 4)},
        {"first-page.ogg", bytes.substr(0, 100)},
        {"headers-only.ogg", bytes.substr(0, audio)},
        {"half.ogg", bytes.substr(0, bytes.size() / 2)},
        {"one-byte-short.ogg", bytes.substr(0, bytes.size() - 1)},
        {"bad-tail.ogg", bytes.substr(0, bytes.size() - 20) + std::string(20, '\x55')},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.name);
        const std::string path = dir.Path(row.name);
        ASSERT_TRUE(WriteBytes(path, Bytes(row.content.begin(), row.content.end())));
        EXPECT_EQ(Player()->Load(path.c_str()), 0);
        EXPECT_EQ(Status().bLoaded, 0);
        EXPECT_EQ(Player()->Play(), 0);
        EXPECT_EQ(Play(path), 0);
        EXPECT_EQ(bgm.m_nCurSlot, -1);
        EXPECT_EQ(bgm.m_vecState[0], 0);
    }
    EXPECT_EQ(Player()->Load(dir.Path("missing.ogg").c_str()), 0);
    // The whole file loads, and so does one with bytes after its end.
    EXPECT_EQ(Player()->Load(good.c_str()), 1);
    const std::string trailing = dir.Path("trailing.ogg");
    const std::string extended = bytes + "tail";
    ASSERT_TRUE(WriteBytes(trailing, Bytes(extended.begin(), extended.end())));
    EXPECT_EQ(Player()->Load(trailing.c_str()), 1);
    EXPECT_TRUE(BoxRecorder::Texts().empty());
}

TEST_F(VoxTest, ReleaseJoinsThreadsAndUnloadsCycleAfterCycle)
{
    const std::string song = Tone("song.ogg", 3000);
    // A first cycle lets the system start what it keeps (wine's own sound
    // threads); later cycles must add nothing.
    int after = 0;
    for (int cycle = 0; cycle < 4; ++cycle) {
        SCOPED_TRACE(cycle);
        ASSERT_EQ(bgm.Init(2, ogg, midi, 2, 1), 1);
        ASSERT_TRUE(GetModuleHandleA("Vox.dll"));
        for (int channel = 0; channel < 2; ++channel) {
            bgm.SetFile(channel, song.c_str(), 80);
            ASSERT_EQ(bgm.Play(channel, channel, 1, 0, 1), 1);
        }
        // Channel 0 was stopped when channel 1 started; 1 plays with a worker.
        EXPECT_EQ(StatusOf(bgm.m_ogg.m_lpPlayer[1]).bWorker, 1);
        EXPECT_EQ(StatusOf(bgm.m_ogg.m_lpPlayer[0]).bWorker, 0);
        bgm.m_ogg.m_lpPlayer[0]->Play();  // both playing at the release
        Sleep(100);
        bgm.Release();
        EXPECT_FALSE(GetModuleHandleA("Vox.dll"));
        Sleep(100);
        const int now = ThreadCount();
        ASSERT_GT(now, 0);
        if (cycle == 0)
            after = now;
        else
            EXPECT_LE(now, after);
    }
}

TEST_F(VoxTest, DefaultProjectMusicPlaysAsTheEditorPreviewsIt)
{
    TempDir project;
    std::string error;
    ASSERT_TRUE(WriteDefaultProject(".", &error)) << error;
    Init();
    ASSERT_EQ(PlayBgmPreview(bgm, "bgm\\Free.ogg", 100), 1);
    VOX_STATUS s = Status();
    EXPECT_EQ(s.bPlaying, 1);
    EXPECT_GT(s.nLengthMs, 5000);
    EXPECT_EQ(s.nChannels, 2);
    ASSERT_TRUE(WaitUntil([&] { return Player()->GetPosition() >= 300; }, 3000));
    // The title music that the game starts with.
    ASSERT_EQ(PlayBgmPreview(bgm, "bgm\\Title.ogg", 100), 1);
    EXPECT_GT(Status().nLengthMs, 5000);
    EXPECT_TRUE(BoxRecorder::Texts().empty());
}

}  // namespace
