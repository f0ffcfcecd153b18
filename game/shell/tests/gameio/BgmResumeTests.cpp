// Resuming a channel's music where it stopped.
//  - gates: a disabled manager and the slot already started (unless forced)
//    do nothing; otherwise the slot becomes the last started
//  - Ogg over a table of modes: 0 rewinds and plays, 1 plays on, other
//    modes follow the keep flag (keep 0 rewinds, keep 1 loads silent); the
//    loop flag sets the loop count; the player that played stops first
//  - Ogg that is already the current player: nothing at all
//  - a channel that played nothing: everything stops, no slot is current
//  - MIDI through the own sequencer: the error text (trace log on), Ogg stops
//  - MIDI through the outside library (its stand-in): a stop while playing
//    remembers item, position and volume; resuming that item fades in there
//    at the saved volume, another item plays from the start
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/Report.h"
#include "data/tests/TestSupport.h"
#include "framework/Bgm.h"

namespace {

using testsupport::BoxRecorder;
using testsupport::ReadAll;
using testsupport::TempFolder;
using Lines = std::vector<std::string>;

Lines g_calls;

struct FakeVox : IVoxPlayer {
    explicit FakeVox(int n) : id(n) {}
    void Log(const std::string &what) { g_calls.push_back(std::to_string(id) + " " + what); }
    int WINAPI Load(const char *) override { Log("Load"); return 1; }
    int WINAPI Play() override { Log("Play"); return 1; }
    int WINAPI Stop() override { Log("Stop"); return 1; }
    int WINAPI Reset() override { Log("Reset"); return 1; }
    int WINAPI SetLoop(int count) override { Log("SetLoop " + std::to_string(count)); return 1; }
    int WINAPI SetPosition(float s) override { Log("SetPosition " + std::to_string(int(s))); return 1; }
    int WINAPI SetVolume(float) override { Log("SetVolume"); return 1; }
    int WINAPI GetPosition() override { return 0; }
    int WINAPI GetStatus(VOX_STATUS *) override { return 0; }
    int WINAPI Release() override { return 0; }
    int id;
};

// A manager with two Ogg channels on fake players and no outside MIDI
// library; channel 0 played the map's Ogg, channel 1 plays the battle's.
class BgmResume : public testing::Test {
protected:
    void SetUp() override
    {
        g_calls.clear();
        bgm.m_bEnable = 1;
        bgm.m_ogg.m_lpPlayer = new IVoxPlayer *[2]{&players[0], &players[1]};
        bgm.m_ogg.m_nCount = 2;
        bgm.m_ogg.m_nCurrent = 1;
        bgm.m_vecState = {BGM_CLASS::kOgg, BGM_CLASS::kOgg};
        bgm.m_nCurSlot = 3;
    }
    FakeVox players[2] = {FakeVox(0), FakeVox(1)};
    BGM_CLASS bgm;
};

TEST_F(BgmResume, Gates)
{
    bgm.m_bEnable = 0;
    bgm.Resume(0, 2, 1, 1, 1, 1);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(bgm.m_nCurSlot, 3);

    bgm.m_bEnable = 1;
    bgm.Resume(0, 3, 1, 1, 0, 1);  // slot 3 already started, not forced
    EXPECT_TRUE(g_calls.empty());

    bgm.Resume(0, 3, 1, 1, 1, 1);  // forced
    EXPECT_EQ(g_calls, (Lines{"1 Stop", "0 SetLoop 2147483647", "0 Play"}));
    EXPECT_EQ(bgm.m_nCurSlot, 3);
    EXPECT_EQ(bgm.m_ogg.m_nCurrent, 0);
}

TEST_F(BgmResume, OggModes)
{
    const struct {
        int loop, keep, mode;
        Lines calls;
    } cases[] = {
        {1, 1, 1, {"1 Stop", "0 SetLoop 2147483647", "0 Play"}},
        {1, 1, 0, {"1 Stop", "0 SetLoop 2147483647", "0 SetPosition 0", "0 Play"}},
        {0, 0, 1, {"1 Stop", "0 SetLoop 0", "0 Play"}},
        {1, 0, 2, {"1 Stop", "0 SetLoop 2147483647", "0 SetPosition 0", "0 Play"}},
        {1, 1, 2, {"1 Stop", "0 SetLoop 2147483647", "0 Play"}},
        {1, 5, 2, {"1 Stop", "0 SetLoop 2147483647"}},  // loaded but silent
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.loop << c.keep << c.mode);
        g_calls.clear();
        bgm.m_ogg.m_nCurrent = 1;
        bgm.m_nCurSlot = 3;
        bgm.Resume(0, 2, c.loop, c.keep, 1, c.mode);
        EXPECT_EQ(g_calls, c.calls);
        EXPECT_EQ(bgm.m_ogg.m_nCurrent, 0);
        EXPECT_EQ(bgm.m_nCurSlot, 2);
    }
}

TEST_F(BgmResume, OggAlreadyCurrentDoesNothing)
{
    bgm.m_ogg.m_nCurrent = 0;
    bgm.Resume(0, 2, 1, 1, 1, 1);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(bgm.m_ogg.m_nCurrent, 0);
    EXPECT_EQ(bgm.m_nCurSlot, 2);
}

TEST_F(BgmResume, ChannelThatPlayedNothingStopsAll)
{
    bgm.m_vecState[0] = 0;
    bgm.Resume(0, 2, 1, 1, 1, 1);
    EXPECT_EQ(g_calls, (Lines{"1 Stop"}));
    EXPECT_EQ(bgm.m_ogg.m_nCurrent, -1);
    EXPECT_EQ(bgm.m_nCurSlot, -1);
    // A channel past the table changes nothing but the slot.
    g_calls.clear();
    bgm.Resume(7, 4, 1, 1, 1, 1);
    EXPECT_TRUE(g_calls.empty());
}

TEST_F(BgmResume, MidiWithTheOwnSequencerCannotResume)
{
    TempFolder dir;
    BoxRecorder boxes;
    bgm.m_vecState[0] = BGM_CLASS::kMidi;
    SetEcLog(1, "Trace.txt");
    bgm.Resume(0, 2, 1, 1, 1, 1);
    SetEcLog(0, "");
    EXPECT_EQ(g_calls, (Lines{"1 Stop"}));
    EXPECT_EQ(bgm.m_ogg.m_nCurrent, -1);
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "MIDI(smfplay)のリスタートは非対応！");

    // With the trace log off the text is not shown.
    bgm.Resume(0, 3, 1, 1, 1, 1);
    EXPECT_EQ(boxes.calls.size(), 1u);
}

TEST_F(BgmResume, MidiThroughTheOutsideLibrary)
{
    TempFolder dir;
    const std::string log = dir.path() + "\\standin.log";
    SetEnvironmentVariableA("QM_STANDIN_LOG", log.c_str());
    ASSERT_EQ(bgm.m_ggs.Open(1), 1);
    bgm.m_bUseGgs = 1;
    bgm.m_vecState = {BGM_CLASS::kMidi, BGM_CLASS::kOgg};
    ASSERT_EQ(bgm.m_ggs.Play(0, "map.mid", 1, 80), 1);
    const int volume = Ggs4::MasterVolume(80);

    // Stopped while nothing plays: nothing is remembered.
    bgm.m_ggs.Stop(1);
    EXPECT_EQ(bgm.m_ggs.m_nSavedItem, -1);
    // Stopped while playing (the battle starts): item, position, volume kept.
    SetEnvironmentVariableA("QM_STANDIN_GGS_POSITION", "4321");
    bgm.m_ggs.Stop(1);
    SetEnvironmentVariableA("QM_STANDIN_GGS_POSITION", nullptr);
    EXPECT_EQ(bgm.m_ggs.m_nSavedItem, 0);
    EXPECT_EQ(bgm.m_ggs.m_nSavedPosition, 4321);
    EXPECT_EQ(bgm.m_ggs.m_nSavedVolume, volume);
    bgm.m_ggs.m_nMasterVolume = -5;  // the battle's music had its own

    DeleteFileA(log.c_str());
    bgm.Resume(0, 2, 1, 1, 1, 1);
    char expectVolume[64];
    std::snprintf(expectVolume, sizeof expectVolume, "GuruGuruSMF4.dll GGS4SetMasterVolume %d\n", volume);
    EXPECT_EQ(ReadAll(log.c_str()),
              std::string(expectVolume) + "GuruGuruSMF4.dll GGS4Play 1 0 4321 1000 0\n");
    EXPECT_EQ(bgm.m_ggs.m_nMasterVolume, volume);
    EXPECT_EQ(bgm.m_ggs.m_nCurrentItem, 0);
    EXPECT_EQ(g_calls, (Lines{"1 Stop"}));  // Ogg stops

    // Another item, or no resume asked: from the start, no fade.
    DeleteFileA(log.c_str());
    bgm.m_ggs.Resume(1, 1, 0);
    bgm.m_ggs.Resume(0, 0, 1);
    EXPECT_EQ(ReadAll(log.c_str()),
              "GuruGuruSMF4.dll GGS4Play 0 1 0 0 0\nGuruGuruSMF4.dll GGS4Play 1 0 0 0 0\n");

    bgm.Release();
    SetEnvironmentVariableA("QM_STANDIN_LOG", nullptr);
}

}  // namespace
