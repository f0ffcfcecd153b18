// Music manager over a stand-in for the two outside libraries (copied next
// to the test program as "Vox.dll" and "GuruGuruSMF4.dll" per test).
// Cases:
//  - no Ogg library: "oggの初期化に失敗！" through the message-box seam, Init
//    fails, MIDI files still reach the own sequencer or the MIDI library,
//    Ogg files fail;
//  - engine choice as a table: MIDI library absent, present with the
//    DirectMusic or the mapper device, present with a device that fails;
//  - MIDI through the library: extension MID played as mid, the calls and
//    their arguments in order, the same slot again without and with force;
//  - Ogg volume and loop as a table, the MIDI engine stopped after it;
//  - the library's master volume as a table;
//  - an Ogg start failing after MIDI played: both stopped, no current slot;
//  - a slot of another kind: tried as Ogg (MIDI paused when asked), then as
//    MIDI; a path without extension registers an empty name;
//  - a broken MIDI file through the own sequencer: Play fails;
//  - Release closes the device and the players and disables the manager;
//  - the chooser's preview: the empty record and a number past the table
//    play nothing silently, a failure says "読み込み失敗！".
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>

#include "framework/Bgm.h"
#include "framework/tests/music/MusicTestSupport.h"

namespace {

class BgmTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        logPath = dir.Path("standin.log");
        SetEnvironmentVariableA("QM_STANDIN_LOG", logPath.c_str());
        std::strcpy(ogg[0].szFileName, "bgm\\Free.ogg");
        std::strcpy(midi[0].szFileName, "bgm\\Free.mid");
        ogg[1] = ogg[0];
        midi[1] = midi[0];
    }
    void TearDown() override
    {
        bgm.Release();
        for (const char *name : {"Vox.dll", "GuruGuruSMF4.dll"})
            DeleteFileA((ExeDir() + name).c_str());
        SetEnvironmentVariableA("QM_STANDIN_LOG", nullptr);
        SetEnvironmentVariableA("QM_STANDIN_GGS_OPEN", nullptr);
    }
    static void Provide(const char *name)
    {
        ASSERT_TRUE(CopyFileA((ExeDir() + "music_standin.dll").c_str(), (ExeDir() + name).c_str(), FALSE));
    }
    std::vector<std::string> Log()
    {
        std::vector<std::string> lines;
        std::istringstream in(ReadText(logPath));
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        DeleteFileA(logPath.c_str());
        return lines;
    }
    std::string File(const char *name)
    {
        std::string path = dir.Path(name);
        WriteBytes(path, {1, 2, 3});
        return path;
    }

    ScratchDir dir;
    ReportCapture report;
    BoxRecorder boxes;
    std::string logPath;
    BGM_OGG_ENTRY ogg[2] = {};
    BGM_MIDI_ENTRY midi[2] = {};
    BGM_CLASS bgm;
};

using Lines = std::vector<std::string>;

TEST_F(BgmTest, WithoutTheOggLibraryInitFailsAndMidiStillPlays)
{
    // The own sequencer: a broken file reaches it (its report line) and fails.
    EXPECT_EQ(bgm.Init(1, ogg, midi, 1, 1), 0);
    EXPECT_EQ(BoxRecorder::Texts(), Lines{"oggの初期化に失敗！"});
    EXPECT_EQ(bgm.m_bEnable, 1);
    EXPECT_EQ(bgm.m_bUseGgs, 0);
    const std::string broken = File("broken.mid");
    EXPECT_EQ(bgm.SetFile(0, broken.c_str(), 50), 1);
    EXPECT_STREQ(midi[0].szFileName, broken.c_str());
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 0);
    EXPECT_NE(report.Text().find("Midi " + broken + " Init "), std::string::npos);
    // An Ogg file has no player to go to.
    EXPECT_EQ(bgm.SetFile(0, File("song.ogg").c_str(), 50), 1);
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 0);
    bgm.Stop();
    bgm.Release();
    EXPECT_EQ(bgm.m_bEnable, 0);

    // The MIDI library: the file is handed to it and plays.
    Provide("GuruGuruSMF4.dll");
    EXPECT_EQ(bgm.Init(1, ogg, midi, 1, 1), 0);
    EXPECT_EQ(bgm.m_bUseGgs, 1);
    Log();
    EXPECT_EQ(bgm.SetFile(0, "bgm\\Song.mid", 100), 1);
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 1);
    const Lines log = Log();
    EXPECT_NE(std::find(log.begin(), log.end(), "GuruGuruSMF4.dll GGS4AddListFromFileA bgm\\Song.mid 0 0"), log.end());
    EXPECT_EQ(bgm.m_vecState[0], BGM_CLASS::kMidi);
}

TEST_F(BgmTest, EngineChoice)
{
    struct Row {
        bool ggs;
        const char *openResult;
        int bDirectMusic;
        int useGgs;
        const char *openLine;  // nullptr: the library is never called
    };
    const Row rows[] = {
        {false, "0", 1, 0, nullptr},
        {true, "0", 1, 1, "GuruGuruSMF4.dll GGS4OpenDevice -1100 "},
        {true, "0", 0, 1, "GuruGuruSMF4.dll GGS4OpenDevice -1 "},
        {true, "5", 1, 0, "GuruGuruSMF4.dll GGS4OpenDevice -1100 "},
    };
    Provide("Vox.dll");
    for (const Row &row : rows) {
        SCOPED_TRACE(row.openLine ? row.openLine : "no library");
        if (row.ggs)
            Provide("GuruGuruSMF4.dll");
        SetEnvironmentVariableA("QM_STANDIN_GGS_OPEN", row.openResult);
        EXPECT_EQ(bgm.Init(2, ogg, midi, 2, row.bDirectMusic), 1);
        EXPECT_EQ(bgm.m_bUseGgs, row.useGgs);
        EXPECT_EQ(bgm.m_smf.m_vecPlayer.size(), row.useGgs ? 0u : 2u);
        EXPECT_EQ(bgm.m_vecState, (std::vector<int>{0, 0}));
        EXPECT_EQ(bgm.m_vecKind, (std::vector<int>{0, 0}));
        Lines log = Log();
        ASSERT_EQ(log.size(), row.openLine ? 3u : 2u);
        if (row.openLine) {
            EXPECT_EQ(log[0].rfind(row.openLine, 0), 0u) << log[0];
        }
        EXPECT_EQ(log[log.size() - 1], "Vox.dll CreateVox");
        bgm.Release();
        Log();
        DeleteFileA((ExeDir() + "GuruGuruSMF4.dll").c_str());
    }
    EXPECT_TRUE(BoxRecorder::Texts().empty());
}

TEST_F(BgmTest, MidiThroughTheLibrary)
{
    Provide("Vox.dll");
    Provide("GuruGuruSMF4.dll");
    ASSERT_EQ(bgm.Init(1, ogg, midi, 1, 1), 1);
    Log();
    EXPECT_EQ(bgm.SetFile(0, "bgm\\Song.MID", 50), 1);
    EXPECT_STREQ(midi[0].szFileName, "bgm\\Song.mid");
    EXPECT_EQ(midi[0].nVolume, 50);
    EXPECT_EQ(bgm.m_vecKind[0], BGM_CLASS::kMidi);
    const Lines start = {
        "GuruGuruSMF4.dll GGS4GetPlayerStatus 20",
        "GuruGuruSMF4.dll GGS4Pause",
        "GuruGuruSMF4.dll GGS4AddListFromFileA bgm\\Song.mid 0 0",
        "GuruGuruSMF4.dll GGS4SetMasterVolume -64",
        "GuruGuruSMF4.dll GGS4Play 1 0 0 0 0",
    };
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 1);
    EXPECT_EQ(Log(), start);
    EXPECT_EQ(bgm.m_vecState[0], BGM_CLASS::kMidi);
    EXPECT_EQ(bgm.m_nCurSlot, 0);

    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 0), 1);  // already current: nothing
    EXPECT_TRUE(Log().empty());
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 1);  // forced: again
    EXPECT_EQ(Log(), start);
}

TEST_F(BgmTest, OggVolumeAndLoop)
{
    Provide("Vox.dll");
    Provide("GuruGuruSMF4.dll");
    ASSERT_EQ(bgm.Init(1, ogg, midi, 1, 0), 1);
    const std::string song = File("song.ogg");
    struct Row {
        int volume;
        int bLoop;
        const char *volumeLine;  // nullptr: full volume left alone
        const char *loopLine;
    };
    const Row rows[] = {
        {100, 1, nullptr, "Vox.dll SetLoop 2147483647"},
        {99, 1, "Vox.dll SetVolume 0.99", "Vox.dll SetLoop 2147483647"},
        {0, 0, "Vox.dll SetVolume 0.00", "Vox.dll SetLoop 0"},
        {150, 0, nullptr, "Vox.dll SetLoop 0"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.volume);
        Log();
        EXPECT_EQ(bgm.SetFile(0, song.c_str(), row.volume), 1);
        EXPECT_EQ(bgm.Play(0, 0, row.bLoop, 0, 1), 1);
        Lines expected = {"Vox.dll Reset", "Vox.dll Load " + song};
        if (row.volumeLine)
            expected.push_back(row.volumeLine);
        expected.insert(expected.end(), {row.loopLine, "Vox.dll Play", "GuruGuruSMF4.dll GGS4GetPlayerStatus 20",
                                         "GuruGuruSMF4.dll GGS4Stop 0"});
        Lines log = Log();
        if (!log.empty() && log[0] == "Vox.dll Stop")  // the previous row's player
            log.erase(log.begin());
        EXPECT_EQ(log, expected);
        EXPECT_EQ(bgm.m_vecState[0], BGM_CLASS::kOgg);
        EXPECT_EQ(bgm.m_ogg.m_nCurrent, 0);
    }
}

TEST(Ggs4, MasterVolumeTable)
{
    const int rows[][2] = {{100, 0}, {99, -2}, {50, -64}, {1, -126}, {0, -127}};
    for (const auto &row : rows)
        EXPECT_EQ(Ggs4::MasterVolume(row[0]), row[1]) << row[0];
}

TEST_F(BgmTest, OggFailingAfterMidiLeavesBothStopped)
{
    Provide("Vox.dll");
    Provide("GuruGuruSMF4.dll");
    ASSERT_EQ(bgm.Init(1, ogg, midi, 1, 1), 1);
    bgm.SetFile(0, "bgm\\Song.mid", 100);
    ASSERT_EQ(bgm.Play(0, 0, 1, 0, 1), 1);
    Log();
    const std::string missing = dir.Path("missing.ogg");
    bgm.SetFile(0, missing.c_str(), 100);
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 0);
    EXPECT_EQ(bgm.m_nCurSlot, -1);
    EXPECT_EQ(bgm.m_vecState[0], 0);
    EXPECT_EQ(bgm.m_ogg.m_nCurrent, -1);
    EXPECT_EQ(Log(), (Lines{"Vox.dll Reset", "Vox.dll Load " + missing, "GuruGuruSMF4.dll GGS4GetPlayerStatus 20",
                            "GuruGuruSMF4.dll GGS4Stop 0"}));
}

TEST_F(BgmTest, OtherKindTriesOggThenMidi)
{
    Provide("Vox.dll");
    Provide("GuruGuruSMF4.dll");
    ASSERT_EQ(bgm.Init(1, ogg, midi, 1, 1), 1);
    const std::string sound = File("sound.dat");
    EXPECT_EQ(bgm.SetFile(0, sound.c_str(), 70), 0);
    EXPECT_EQ(bgm.m_vecKind[0], BGM_CLASS::kOther);
    EXPECT_STREQ(ogg[0].szFileName, sound.c_str());
    EXPECT_STREQ(midi[0].szFileName, sound.c_str());
    Log();
    EXPECT_EQ(bgm.Play(0, 0, 1, 1, 1), 1);  // plays as Ogg, MIDI paused
    Lines log = Log();
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "GuruGuruSMF4.dll GGS4GetPlayerStatus 20");
    EXPECT_EQ(log[log.size() - 1], "GuruGuruSMF4.dll GGS4Pause");

    // Neither engine takes a missing wave file: tried as Ogg, then MIDI
    // refuses the extension before calling the library.
    const std::string wave = dir.Path("missing.wav");
    bgm.SetFile(0, wave.c_str(), 70);
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 0);
    for (const std::string &line : Log())
        EXPECT_EQ(line.find("AddListFromFileA"), std::string::npos) << line;

    EXPECT_EQ(bgm.SetFile(0, "bgm\\noextension", 70), 0);
    EXPECT_STREQ(ogg[0].szFileName, "");
    EXPECT_STREQ(midi[0].szFileName, "");
    EXPECT_EQ(ogg[0].nVolume, 0);
    EXPECT_EQ(midi[0].nVolume, 0);
}

TEST_F(BgmTest, BrokenMidiFileThroughTheOwnSequencerFails)
{
    Provide("Vox.dll");
    ASSERT_EQ(bgm.Init(1, ogg, midi, 1, 1), 1);
    ASSERT_EQ(bgm.m_bUseGgs, 0);
    const std::string broken = File("broken.mid");
    EXPECT_EQ(bgm.SetFile(0, broken.c_str(), 100), 1);
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 0);
    EXPECT_EQ(bgm.m_nCurSlot, -1);
    EXPECT_EQ(bgm.m_smf.m_vecPlayer[0], nullptr);
    EXPECT_NE(report.Text().find("Midi " + broken + " Init "), std::string::npos);
}

TEST_F(BgmTest, ReleaseClosesEverythingAndDisables)
{
    Provide("Vox.dll");
    Provide("GuruGuruSMF4.dll");
    ASSERT_EQ(bgm.Init(2, ogg, midi, 2, 1), 1);
    Log();
    bgm.Release();
    EXPECT_EQ(Log(), (Lines{"Vox.dll Release", "Vox.dll Release", "GuruGuruSMF4.dll GGS4CloseDevice"}));
    EXPECT_EQ(bgm.m_bEnable, 0);
    EXPECT_EQ(bgm.SetFile(0, "bgm\\a.mid", 1), 1);  // disabled: nothing, success
    EXPECT_EQ(bgm.Play(0, 0, 1, 0, 1), 1);
    EXPECT_TRUE(Log().empty());
    EXPECT_STREQ(midi[0].szFileName, "bgm\\Free.mid");
}

struct MusicRecord {
    std::string m_strFile;
    int m_nVolume;
};

TEST_F(BgmTest, PreviewFromAChooserValue)
{
    Provide("Vox.dll");
    ASSERT_EQ(bgm.Init(1, ogg, midi, 1, 1), 1);
    const std::vector<MusicRecord> records = {{"", 0}, {File("song.ogg"), 80}, {dir.Path("gone.ogg"), 80}};
    EXPECT_EQ(PlayBgmFromValue(bgm, 0, records), 0);
    EXPECT_EQ(PlayBgmFromValue(bgm, 3, records), 0);
    EXPECT_EQ(PlayBgmFromValue(bgm, -1, records), 0);
    EXPECT_TRUE(BoxRecorder::Texts().empty());
    EXPECT_EQ(PlayBgmFromValue(bgm, 1, records), 1);
    EXPECT_TRUE(BoxRecorder::Texts().empty());
    EXPECT_EQ(PlayBgmFromValue(bgm, 2, records), 0);
    EXPECT_EQ(BoxRecorder::Texts(), Lines{"読み込み失敗！"});
}

}  // namespace
