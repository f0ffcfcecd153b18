// Sound effects through DirectSound on the null audio device.
//  - wave files over a table: PCM with a 16- or 18-byte format chunk loads;
//    the 40-byte extensible form, a 14-byte chunk, ADPCM, a file that is no
//    RIFF WAVE are refused with their report lines; a missing file, a missing
//    data chunk and data cut off by the end of the file fail without one
//  - the effect table: built from the system and database names; loading at
//    volume step 0 (silent) and step 10 (0 dB); a bad file stays silent with
//    its trace line and is loaded by a second call once it is good; loaded
//    entries are not loaded again
//  - buffers: duplicates take turns, volumes relative and clamped, indexes
//    past the buffers; a cursor move on a diagonal plays twice
//  - the play message: database sound 0 plays nothing, 1 asks for entry 18;
//    entries past the table are ignored by the handler
//  - without a device every call does nothing and reports success
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "data/Media.h"
#include "data/tests/TestSupport.h"
#include "game/shell/GameSound.h"

namespace {

using testsupport::ReadAll;
using testsupport::TempFolder;
using testsupport::WriteAll;

void Put32(std::string &s, uint32_t v)
{
    for (int i = 0; i < 4; ++i) s.push_back(char((v >> (8 * i)) & 0xFF));
}
void Put16(std::string &s, uint16_t v)
{
    s.push_back(char(v & 0xFF));
    s.push_back(char(v >> 8));
}

struct WaveSpec {
    uint32_t fmtSize = 16;
    uint16_t tag = 1;
    uint32_t dataSize = 2205;     // what the data chunk says
    uint32_t dataPresent = 2205;  // what the file holds
    bool data = true;
    const char *form = "WAVE";
};

// An 8-bit mono 22050 Hz wave, a tenth of a second of a square tone.
std::string Wave(const WaveSpec &w)
{
    std::string body = w.form;
    body += "fmt ";
    Put32(body, w.fmtSize);
    std::string fmt;
    Put16(fmt, w.tag);
    Put16(fmt, 1);
    Put32(fmt, 22050);
    Put32(fmt, 22050);
    Put16(fmt, 1);
    Put16(fmt, 8);
    fmt.resize(w.fmtSize, '\0');
    body += fmt;
    if (w.data) {
        body += "data";
        Put32(body, w.dataSize);
        for (uint32_t i = 0; i < w.dataPresent; ++i) body.push_back(char((i / 25) % 2 ? 0xC0 : 0x40));
    }
    std::string file = "RIFF";
    Put32(file, uint32_t(body.size() + (w.dataSize - w.dataPresent)));
    return file + body;
}

const char *const kBadFile = "の読み込みに失敗しました…\n不正なファイルです。";
const char *const kBadFormat =
    "の読み込みに失敗しました…\n対応していない形式か、不正なwavファイルです。\n本ソフトではPCM形式のみ再生できます。";
const char *const kNotPcm = "の読み込みに失敗しました…\nPCM形式以外の形式です。\n本ソフトではPCM形式のみ再生できます。";

// What the report got, with the text file's CR LF turned back.
std::string Report()
{
    std::string text = ReadAll("Report.txt"), out;
    for (char c : text)
        if (c != '\r') out.push_back(c);
    return out;
}

std::vector<WPARAM> g_playMessages;
LRESULT CALLBACK RecordingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_PLAY_SE) {
        g_playMessages.push_back(wParam);
        OnPlaySoundEffect(wParam);
        return 0;
    }
    return DefWindowProcA(hwnd, msg, wParam, lParam);
}

class GameSound : public testing::Test {
protected:
    void SetUp() override
    {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = RecordingProc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "QmGameSoundTest";
        RegisterClassA(&wc);
        window = CreateWindowA(wc.lpszClassName, "sound", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                               nullptr, wc.hInstance, nullptr);
        ASSERT_NE(window, nullptr);
        previousMain = g_hMainWnd;
        g_hMainWnd = window;
        g_playMessages.clear();
        ASSERT_TRUE(CreateReportFile("Report.txt"));
        SetEcLog(1, "Trace.txt");
    }
    void TearDown() override
    {
        ReleaseSoundEffects();
        g_vecSoundEffects.clear();
        SetEcLog(0, "");
        g_hMainWnd = previousMain;
        DestroyWindow(window);
    }
    // One source row per file, one buffer each unless told.
    void Sources(const std::vector<std::string> &files, int count = 1)
    {
        g_vecSeSource.assign(files.size(), SE_SOURCE{});
        g_vecSoundEffects.assign(files.size(), SE_DATA{});
        for (size_t i = 0; i < files.size(); ++i) {
            std::snprintf(g_vecSeSource[i].szFileName, MAX_PATH, "%s", files[i].c_str());
            g_vecSeSource[i].nCount = count;
            g_vecSeSource[i].nFlag = 1;
        }
    }
    static DWORD Status(IDirectSoundBuffer *b)
    {
        DWORD status = 0;
        b->GetStatus(&status);
        return status;
    }

    TempFolder dir;
    HWND window = nullptr;
    HWND previousMain = nullptr;
};

TEST_F(GameSound, WaveFiles)
{
    const struct {
        const char *name;
        WaveSpec spec;
        bool write;
        bool ok;
        const char *report;  // nullptr: nothing reported
    } cases[] = {
        {"pcm 16", {}, true, true, nullptr},
        {"pcm 18", {18}, true, true, nullptr},
        {"extensible pcm", {40}, true, false, kBadFormat},
        {"format chunk too short", {14}, true, false, kBadFormat},
        {"adpcm", {18, 2}, true, false, kNotPcm},
        {"not a wave", {16, 1, 2205, 2205, true, "AVI "}, true, false, kBadFile},
        {"no data chunk", {16, 1, 0, 0, false}, true, false, nullptr},
        {"data cut off", {16, 1, 0x7FFFFFF0, 100}, true, false, nullptr},
        {"missing file", {}, false, false, nullptr},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(CreateReportFile("Report.txt"));
        DeleteFileA("test.wav");
        if (c.write) {
            ASSERT_TRUE(WriteAll("test.wav", Wave(c.spec)));
        }
        WAVE_DATA wave;
        EXPECT_EQ(ReadWaveFile("test.wav", wave), c.ok);
        EXPECT_EQ(Report(), c.report ? std::string("test.wav ") + c.report + "\n" : "");
        if (c.ok) {
            EXPECT_EQ(wave.dwSize, 2205u);
            EXPECT_EQ(wave.format.nSamplesPerSec, 22050u);
            EXPECT_EQ(wave.format.wBitsPerSample, 8);
            EXPECT_EQ(wave.format.cbSize, 0);
            ASSERT_NE(wave.lpData, nullptr);
            EXPECT_EQ(wave.lpData[0], 0x40);
            EXPECT_EQ(wave.lpData[25], 0xC0);
        } else {
            EXPECT_EQ(wave.lpData, nullptr);
        }
    }
}

TEST_F(GameSound, TablesFromSystemAndDatabase)
{
    VECTOR_CLASS<std::string> system(18);
    for (int i = 0; i < 18; ++i) system[i] = "wave\\s" + std::to_string(i) + ".wav";
    VECTOR_CLASS<cEdSound> sounds(3);
    sounds[1].m_strFile = "wave\\one.wav";
    sounds[2].m_strFile = "wave\\two.wav";
    VECTOR_CLASS<SE_DATA> table;
    VECTOR_CLASS<SE_SOURCE> sources;
    PrepareSoundEffectTables(table, sources, system, sounds);
    ASSERT_EQ(table.Count(), 20);
    ASSERT_EQ(sources.Count(), 20);
    EXPECT_STREQ(sources[0].szFileName, "wave\\s0.wav");
    EXPECT_STREQ(sources[17].szFileName, "wave\\s17.wav");
    EXPECT_STREQ(sources[18].szFileName, "wave\\one.wav");
    EXPECT_STREQ(sources[19].szFileName, "wave\\two.wav");
    for (const SE_SOURCE &row : sources) {
        EXPECT_EQ(row.nCount, 1);
        EXPECT_EQ(row.nVolume, 0);
        EXPECT_EQ(row.nFlag, 1);
    }
    EXPECT_EQ(table[19].m_lpBuffer, nullptr);

    // Short lists still give every system entry (empty names stay silent).
    PrepareSoundEffectTables(table, sources, VECTOR_CLASS<std::string>(2), VECTOR_CLASS<cEdSound>());
    EXPECT_EQ(sources.Count(), 18);
    EXPECT_STREQ(sources[17].szFileName, "");
}

TEST_F(GameSound, LoadAtVolumeStepsAndRetryTheMissing)
{
    ASSERT_TRUE(DS_Init(window, 22050, 8, 1));
    ASSERT_NE(g_lpDirectSound, nullptr);
    ASSERT_NE(g_lpPrimaryBuffer, nullptr);
    ASSERT_TRUE(WriteAll("a.wav", Wave({})));
    ASSERT_TRUE(WriteAll("b.wav", Wave({18})));
    Sources({"a.wav", "later.wav", "b.wav"});

    EXPECT_EQ(SeVolumeDb(0), -10000);
    EXPECT_EQ(SeVolumeDb(10), 0);
    EXPECT_EQ(SeVolumeDb(7), -150);
    EXPECT_EQ(SeVolumeDb(99), 0);
    EXPECT_EQ(LoadSoundEffects(g_vecSoundEffects, g_vecSeSource, SeVolumeDb(0)), 1);
    ASSERT_NE(g_vecSoundEffects[0].m_lpBuffer, nullptr);
    EXPECT_EQ(g_vecSoundEffects[1].m_lpBuffer, nullptr);
    ASSERT_NE(g_vecSoundEffects[2].m_lpBuffer, nullptr);
    EXPECT_EQ(g_vecSoundEffects[0].GetVolume(0), -10000);
    EXPECT_EQ(g_vecSoundEffects[2].GetVolume(0), -10000);
    EXPECT_STREQ(g_vecSoundEffects[2].m_szFileName, "b.wav");
    EXPECT_NE(ReadAll("Trace.txt").find("later.wav読み込み失敗！"), std::string::npos);

    // The options scene turns every effect up to step 10.
    SetSoundEffectVolume(SeVolumeDb(10));
    EXPECT_EQ(g_vecSoundEffects[0].GetVolume(0), 0);
    EXPECT_EQ(g_vecSoundEffects[2].GetVolume(0), 0);

    // A second load only fills what is missing; a row's own volume applies
    // when the call gives none.
    IDirectSoundBuffer *kept = g_vecSoundEffects[0].m_lpBuffer[0];
    ASSERT_TRUE(WriteAll("later.wav", Wave({})));
    g_vecSeSource[1].nVolume = -800;
    LoadSoundEffects(g_vecSoundEffects, g_vecSeSource, 0);
    EXPECT_EQ(g_vecSoundEffects[0].m_lpBuffer[0], kept);
    ASSERT_NE(g_vecSoundEffects[1].m_lpBuffer, nullptr);
    EXPECT_EQ(g_vecSoundEffects[1].GetVolume(0), -800);
    EXPECT_EQ(g_vecSoundEffects[0].GetVolume(0), 0);
}

TEST_F(GameSound, BuffersTakeTurnsAndVolumesClamp)
{
    ASSERT_TRUE(DS_Init(window, 22050, 8, 1));
    ASSERT_TRUE(WriteAll("a.wav", Wave({})));
    SE_DATA &se = g_vecSoundEffects.emplace_back(SE_DATA{});
    ASSERT_TRUE(se.Load("a.wav", 3, -500));
    ASSERT_EQ(se.m_nCount, 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(se.GetVolume(i), -500) << i;

    se.Play(0);
    EXPECT_EQ(se.m_nNext, 1);
    EXPECT_TRUE(Status(se.m_lpBuffer[0]) & DSBSTATUS_PLAYING);
    se.Play(0);
    se.Play(0);
    EXPECT_EQ(se.m_nNext, 0);

    EXPECT_EQ(se.SetVolume(1, -600, 1), -1100);
    EXPECT_EQ(se.GetVolume(1), -1100);
    EXPECT_EQ(se.SetVolume(1, -20000, 1), -10000);
    EXPECT_EQ(se.SetVolume(1, 700, 0), 0);
    EXPECT_EQ(se.GetVolume(2), -500);
    EXPECT_EQ(se.SetVolume(3, -100, 0), 0);  // no such buffer
    EXPECT_EQ(se.GetVolume(-1), 0);

    // A file that fails leaves the entry empty and silent.
    SE_DATA bad = {};
    EXPECT_FALSE(bad.Load("none.wav", 1, 0));
    EXPECT_EQ(bad.m_lpBuffer, nullptr);
    bad.Play(0);
    EXPECT_EQ(bad.m_nNext, 0);
}

TEST_F(GameSound, CursorAndPlayMessages)
{
    ASSERT_TRUE(DS_Init(window, 22050, 8, 1));
    ASSERT_TRUE(WriteAll("a.wav", Wave({})));
    std::vector<std::string> files(19, "a.wav");
    Sources(files, 3);
    LoadSoundEffects(g_vecSoundEffects, g_vecSeSource, 0);
    SE_DATA &cursor = g_vecSoundEffects[0];
    ASSERT_EQ(cursor.m_nCount, 3);

    PlayCursorSE(0x1 | 0x8, 3, 0);  // left and down: both axes
    EXPECT_EQ(cursor.m_nNext, 2);
    PlayCursorSE(0x2, 2, 0);  // horizontal on a vertical list
    EXPECT_EQ(cursor.m_nNext, 2);
    PlayCursorSE(0x4, 2, 0);
    EXPECT_EQ(cursor.m_nNext, 0);
    PlayCursorSE(0x4, 3, 99);  // past the table: nothing

    PlayDatabaseSE(0);
    PlayDatabaseSE(0x10000);  // 0 as a 16-bit number
    PlayDatabaseSE(1);
    PlaySystemSE(2);
    PlaySystemSE(19);  // past the table
    EXPECT_EQ(g_playMessages, (std::vector<WPARAM>{18, 2, 19}));
    EXPECT_EQ(g_vecSoundEffects[18].m_nNext, 1);
    EXPECT_EQ(g_vecSoundEffects[2].m_nNext, 1);
}

TEST_F(GameSound, WithoutADeviceNothingHappens)
{
    ASSERT_EQ(g_lpDirectSound, nullptr);
    ASSERT_TRUE(WriteAll("a.wav", Wave({})));
    Sources({"a.wav"});
    EXPECT_EQ(LoadSoundEffects(g_vecSoundEffects, g_vecSeSource, -500), 1);
    SE_DATA &se = g_vecSoundEffects[0];
    EXPECT_EQ(se.m_lpBuffer, nullptr);
    EXPECT_TRUE(se.Load("a.wav", 1, 0));
    EXPECT_EQ(se.m_lpBuffer, nullptr);
    se.Play(0);
    EXPECT_EQ(se.GetVolume(0), 0);
    EXPECT_EQ(se.SetVolume(0, -100, 0), 0);
    IDirectSoundBuffer *buffer = reinterpret_cast<IDirectSoundBuffer *>(1);
    EXPECT_TRUE(CreateSoundBuffer(&buffer, "a.wav"));
    EXPECT_EQ(buffer, nullptr);
    PlaySystemSE(0);
    EXPECT_EQ(g_playMessages, (std::vector<WPARAM>{0}));
}

}  // namespace
