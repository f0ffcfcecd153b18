// Save slots on a small project (PartyFixture.h):
//  - file names of the first and last slot
//  - SaveGame then LoadGame restores party and roster; the summary follows
//  - a slot file cut short at any place loads nothing: the running party and
//    roster keep every byte
//  - a write that cannot be made leaves the old file and summary, names the
//    file in a box and returns 0
//  - summaries: damaged, newer and missing slots are invalid each on its
//    own, the first two marked damaged; reading them leaves the running
//    terms and switches
//  - a slot whose roster is cut or miscounted, or that is newer: marked,
//    its load refused with the box, kept as ".bak" before a save over it
//  - the summary line: the value padded to the limit's digits, a version-31
//    slot with a zero stamp
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/Report.h"
#include "game/shell/tests/game/PartyFixture.h"

namespace {

using gametest::PartyTest;

SYSTEMTIME g_clock = {};
void FixedClock(SYSTEMTIME *t) { *t = g_clock; }

class SaveSlotTest : public PartyTest {
protected:
    void SetUp() override
    {
        PartyTest::SetUp();
        g_vecSaveFileInfo.assign(kSaveSlotCount, cSaveFileInfo());
        previous_ = SetLocalTimeFn(&FixedClock);
        g_clock = SYSTEMTIME{};
        g_clock.wYear = 2025;
        g_clock.wMonth = 3;
        g_clock.wDay = 9;
        g_clock.wHour = 7;
        g_clock.wMinute = 5;
    }
    void TearDown() override
    {
        SetLocalTimeFn(previous_);
        PartyTest::TearDown();
    }
    // The bytes of the running party and roster, for before/after checks.
    std::vector<unsigned char> RunningState()
    {
        cParty copy;
        copy = g_Party;
        copy.Save("state.dat");
        VECTOR_CLASS<cFriend> roster = g_vecRoster;
        SaveVectorFile(roster, "roster.dat");
        std::vector<unsigned char> a = TempDir::ReadBytes("state.dat");
        const std::vector<unsigned char> b = TempDir::ReadBytes("roster.dat");
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
    LocalTimeFn previous_ = nullptr;
};

TEST(SaveSlotNames, FirstAndLast)
{
    char name[kSaveFileNameSize];
    MakeSaveFileName(name, 0);
    EXPECT_STREQ(name, "user_data\\SaveData01.dat");
    MakeSaveFileName(name, 98);
    EXPECT_STREQ(name, "user_data\\SaveData99.dat");
}

TEST_F(SaveSlotTest, SaveThenLoad)
{
    ASSERT_EQ(SaveGame(4), 1);
    EXPECT_TRUE(testsupport::Exists("user_data\\SaveData05.dat"));
    EXPECT_FALSE(testsupport::Exists("user_data\\SaveData05.dat.tmp"));
    EXPECT_EQ(g_vecSaveFileInfo[4].m_bValid, 1);
    EXPECT_EQ(g_vecSaveFileInfo[4].FormatInfo(), "2025/03/09 07:05    500G");

    const std::vector<unsigned char> saved = RunningState();
    g_Party.SetMoney(1);
    g_Party.m_vTerm[6] = "other";
    g_vecRoster[5].m_nClass = 0;
    g_vecRoster.resize(10);
    ASSERT_EQ(LoadGame(4), 1);
    EXPECT_EQ(g_Party.GetMoney(), 500);
    EXPECT_EQ(g_Party.m_vTerm[6], "Lead");
    ASSERT_EQ(g_vecRoster.Count(), 64);
    EXPECT_EQ(g_vecRoster[5].m_strName, "Second");
    EXPECT_EQ(g_Party.GetStockNum(1, 2), 3);
    EXPECT_EQ(RunningState(), saved);
    EXPECT_EQ(LoadGame(5), 0);  // no such file
}

TEST_F(SaveSlotTest, ACutFileLoadsNothing)
{
    ASSERT_EQ(SaveGame(0), 1);
    const std::vector<unsigned char> whole = TempDir::ReadBytes("user_data\\SaveData01.dat");
    ASSERT_GT(whole.size(), 1000u);
    // The running game differs from the slot in every part.
    g_Party.SetMoney(77);
    g_Party.m_vTerm[3] = "running";
    g_Party.m_bDisplay3 = 1;
    g_vecRoster[7].m_nClass = 1;
    g_vecRoster[7].m_strName = "running";
    const std::vector<unsigned char> before = RunningState();
    // Every place in the party's part, then a stride through the roster.
    std::vector<size_t> cuts;
    for (size_t n = 0; n < 600 && n < whole.size(); ++n) cuts.push_back(n);
    for (size_t n = 600; n < whole.size(); n += 97) cuts.push_back(n);
    cuts.push_back(whole.size() - 1);
    for (size_t n : cuts) {
        TempDir::WriteBytes("user_data\\SaveData02.dat", std::vector<unsigned char>(whole.begin(), whole.begin() + n));
        ASSERT_EQ(LoadGame(1), 0) << "cut at " << n;
    }
    EXPECT_EQ(RunningState(), before);
    // A roster count past the bytes left, and one below 0: the count sits
    // right after the party's stream and stamp.
    ASSERT_EQ(LoadGame(0), 1);
    g_Party.Save("party.dat");
    const size_t countAt = TempDir::ReadBytes("party.dat").size();
    for (int32_t count : {65, -1, 100000}) {
        std::vector<unsigned char> bad = whole;
        std::memcpy(&bad[countAt], &count, 4);
        TempDir::WriteBytes("user_data\\SaveData02.dat", bad);
        g_Party.SetMoney(77);
        EXPECT_EQ(LoadGame(1), 0) << count;
        EXPECT_EQ(g_Party.GetMoney(), 77);
    }
    // A file of fewer roster records still fills 64 slots.
    {
        std::vector<unsigned char> shorter(whole.begin(), whole.begin() + countAt);
        const int32_t none = 0;
        shorter.insert(shorter.end(), reinterpret_cast<const unsigned char *>(&none),
                       reinterpret_cast<const unsigned char *>(&none) + 4);
        TempDir::WriteBytes("user_data\\SaveData02.dat", shorter);
        EXPECT_EQ(LoadGame(1), 1);
        ASSERT_EQ(g_vecRoster.Count(), 64);
        EXPECT_EQ(g_vecRoster[0].m_nClass, 0);
    }
    // The whole file loads.
    TempDir::WriteBytes("user_data\\SaveData02.dat", whole);
    EXPECT_EQ(LoadGame(1), 1);
    EXPECT_EQ(g_Party.GetMoney(), 500);
}

TEST_F(SaveSlotTest, ABlockedWriteKeepsTheOldSlot)
{
    ASSERT_EQ(SaveGame(2), 1);
    const std::vector<unsigned char> old = TempDir::ReadBytes("user_data\\SaveData03.dat");
    const SYSTEMTIME stamp = g_Party.m_stSaveTime;
    // The temporary file's place is taken by a folder.
    ASSERT_TRUE(CreateDirectoryA("user_data\\SaveData03.dat.tmp", nullptr));
    g_clock.wYear = 2030;
    g_Party.SetMoney(9);
    boxes_.calls.clear();
    EXPECT_EQ(SaveGame(2), 0);
    EXPECT_EQ(TempDir::ReadBytes("user_data\\SaveData03.dat"), old);
    EXPECT_EQ(g_Party.m_stSaveTime.wYear, stamp.wYear);
    EXPECT_EQ(g_vecSaveFileInfo[2].m_stTime.wYear, 2025);
    ASSERT_EQ(boxes_.calls.size(), 1u);
    EXPECT_NE(boxes_.calls[0].text.find("user_data\\SaveData03.dat"), std::string::npos);
}

TEST_F(SaveSlotTest, SummariesStandAlone)
{
    g_clock.wYear = 2020;
    ASSERT_EQ(SaveGame(0), 1);
    g_clock.wYear = 2021;
    g_Party.SetMoney(42);
    ASSERT_EQ(SaveGame(1), 1);
    // Slot 3 damaged, slot 4 from a newer program.
    std::vector<unsigned char> bytes = TempDir::ReadBytes("user_data\\SaveData01.dat");
    TempDir::WriteBytes("user_data\\SaveData03.dat", std::vector<unsigned char>(bytes.begin(), bytes.begin() + 40));
    bytes[0] = 0x06;
    bytes[1] = 0x01;  // 262
    TempDir::WriteBytes("user_data\\SaveData04.dat", bytes);
    // The running game differs from every slot.
    g_Party.m_vTerm[6] = "running";
    g_Party.m_bDisplay1 = 0;
    g_Party.m_bDisplay2 = 0;
    g_Party.SetMoney(3);
    for (cSaveFileInfo &info : g_vecSaveFileInfo) info.m_bValid = 1;
    ReadSaveFileInfos(g_vecSaveFileInfo);
    EXPECT_EQ(g_vecSaveFileInfo[0].m_bValid, 1);
    EXPECT_EQ(g_vecSaveFileInfo[0].m_stTime.wYear, 2020);
    EXPECT_EQ(g_vecSaveFileInfo[1].m_bValid, 1);
    EXPECT_EQ(g_vecSaveFileInfo[1].FormatInfo(), "2021/03/09 07:05     42G");
    EXPECT_EQ(g_vecSaveFileInfo[2].m_bValid, 0);
    EXPECT_EQ(g_vecSaveFileInfo[3].m_bValid, 0);
    EXPECT_EQ(g_vecSaveFileInfo[98].m_bValid, 0);
    // Damaged and newer slots are marked, a missing one is empty.
    EXPECT_EQ(g_vecSaveFileInfo[2].m_bDamaged, 1);
    EXPECT_EQ(g_vecSaveFileInfo[3].m_bDamaged, 1);
    EXPECT_EQ(g_vecSaveFileInfo[2].FormatInfo(), kDamagedSlotText);
    EXPECT_EQ(g_vecSaveFileInfo[98].m_bDamaged, 0);
    EXPECT_EQ(g_vecSaveFileInfo[98].FormatInfo(), "");
    EXPECT_EQ(g_vecSaveFileInfo[0].m_bDamaged, 0);
    EXPECT_EQ(g_Party.m_vTerm[6], "running");
    EXPECT_EQ(g_Party.m_bDisplay1, 0);
    EXPECT_EQ(g_Party.m_bDisplay2, 0);
    EXPECT_EQ(g_Party.GetMoney(), 3);
    EXPECT_EQ(g_bReadingSaveSummary, 0);
}

TEST_F(SaveSlotTest, SummaryLines)
{
    cSaveFileInfo info;
    EXPECT_EQ(info.FormatInfo(), "");  // invalid
    info.m_bValid = 1;
    info.m_vGVal.assign(3, 0);
    info.m_vGVal[1] = 42;
    EXPECT_EQ(info.FormatInfo(), "0000/00/00 00:00     42G");
    g_Database.m_vPtVal[0].m_bShowSave = 0;
    EXPECT_EQ(info.FormatInfo(), "0000/00/00 00:00");
    g_Database.m_vPtVal[1].m_bShowSave = 1;
    g_Database.m_vPtVal[1].m_strUnit = "";
    info.m_vGVal[2] = 7;
    EXPECT_EQ(info.FormatInfo(), "0000/00/00 00:00  7");

    // A version-31 slot has no stamp: zeros, and its values read as two
    // placeholder words in the summary's own stream.
    cParty party;
    party.ResetForNewGame();
    party.m_stSaveTime.wYear = 1990;
    const int saved = g_nDataVersion;
    g_nDataVersion = 31;
    HANDLE h = INVALID_HANDLE_VALUE;
    ASSERT_TRUE(CreateDataFileWrite(h, "user_data\\SaveData07.dat"));
    party.Serialize(SOP_WRITE, nullptr, h, 31);
    const int32_t noRoster = 0;
    DataWriteBytes(h, &noRoster, 4);
    ASSERT_TRUE(CloseDataFile(h));
    g_nDataVersion = saved;
    ReadSaveFileInfos(g_vecSaveFileInfo);
    ASSERT_EQ(g_vecSaveFileInfo[6].m_bValid, 1);
    EXPECT_EQ(g_vecSaveFileInfo[6].FormatInfo().substr(0, 16), "0000/00/00 00:00");
}

// A slot whose party reads but whose roster is cut (at half or nine tenths
// of the file, with a count past the bytes left or below zero) is no slot
// to show a date for: its summary is damaged, its load refused with the
// box, and the next save into it keeps the file as "<name>.bak" first.
TEST_F(SaveSlotTest, ASlotThatDoesNotReadWholeIsMarkedAndKeptAsideBeforeASave)
{
    ASSERT_EQ(SaveGame(0), 1);
    const std::vector<unsigned char> whole = TempDir::ReadBytes("user_data\\SaveData01.dat");
    g_Party.Save("party.dat");
    const size_t countAt = TempDir::ReadBytes("party.dat").size();
    ASSERT_LT(countAt, whole.size() / 2) << "the cuts fall in the roster";
    const std::string reasonDamaged = "ファイルが壊れています";
    struct Case {
        const char *what;
        std::vector<unsigned char> bytes;
        std::string reason;
    };
    std::vector<Case> cases;
    cases.push_back({"cut 50%", std::vector<unsigned char>(whole.begin(), whole.begin() + whole.size() / 2), reasonDamaged});
    cases.push_back({"cut 90%", std::vector<unsigned char>(whole.begin(), whole.begin() + whole.size() * 9 / 10), reasonDamaged});
    for (int32_t count : {0x7FFFFFFF, -1}) {
        std::vector<unsigned char> bad = whole;
        std::memcpy(&bad[countAt], &count, 4);
        cases.push_back({count < 0 ? "count -1" : "count 0x7FFFFFFF", bad, reasonDamaged});
    }
    {
        std::vector<unsigned char> newer = whole;
        newer[0] = 0x06;  // 262
        cases.push_back({"version 262", newer, "ソフトより上位のバージョンのファイルです"});
    }
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TempDir::WriteBytes("user_data\\SaveData01.dat", c.bytes);
        DeleteFileA("user_data\\SaveData01.dat.bak");
        boxes_.calls.clear();
        ReadSaveFileInfos(g_vecSaveFileInfo);
        EXPECT_EQ(g_vecSaveFileInfo[0].m_bValid, 0);
        EXPECT_EQ(g_vecSaveFileInfo[0].m_bDamaged, 1);
        EXPECT_EQ(g_vecSaveFileInfo[0].FormatInfo(), kDamagedSlotText);
        EXPECT_TRUE(boxes_.calls.empty()) << "the list itself shows no box";

        g_Party.SetMoney(77);
        EXPECT_EQ(LoadSlotFromList(g_vecSaveFileInfo, 98), kSlotEmpty);
        EXPECT_TRUE(boxes_.calls.empty()) << "an empty slot says nothing";
        EXPECT_EQ(LoadSlotFromList(g_vecSaveFileInfo, 0), kSlotUnreadable);
        EXPECT_EQ(LoadGame(0), 0);
        EXPECT_EQ(g_Party.GetMoney(), 77);
        ASSERT_EQ(boxes_.calls.size(), 1u);
        EXPECT_EQ(boxes_.calls[0].text, "user_data\\SaveData01.dat を読み込めません。\n（" + c.reason + "）");

        boxes_.calls.clear();
        ASSERT_EQ(SaveGame(0), 1);
        EXPECT_EQ(TempDir::ReadBytes("user_data\\SaveData01.dat.bak"), c.bytes) << "kept byte for byte";
        ASSERT_EQ(boxes_.calls.size(), 1u);
        EXPECT_EQ(boxes_.calls[0].text, "user_data\\SaveData01.dat は読み込めなかったため、上書きせずに "
                                        "user_data\\SaveData01.dat.bak として残しました。\n（" + c.reason + "）");
        EXPECT_EQ(g_vecSaveFileInfo[0].m_bValid, 1);
        EXPECT_EQ(g_vecSaveFileInfo[0].m_bDamaged, 0);
        EXPECT_EQ(LoadSlotFromList(g_vecSaveFileInfo, 0), kSlotLoaded);
        EXPECT_EQ(g_Party.GetMoney(), 77);
    }
    // A slot whose summary was read whole but whose file went bad since.
    ASSERT_EQ(SaveGame(0), 1);
    ReadSaveFileInfos(g_vecSaveFileInfo);
    ASSERT_EQ(g_vecSaveFileInfo[0].m_bValid, 1);
    TempDir::WriteBytes("user_data\\SaveData01.dat", std::vector<unsigned char>(whole.begin(), whole.begin() + 8));
    boxes_.calls.clear();
    EXPECT_EQ(LoadSlotFromList(g_vecSaveFileInfo, 0), kSlotUnreadable);
    EXPECT_EQ(g_vecSaveFileInfo[0].m_bDamaged, 1);
    EXPECT_EQ(boxes_.calls.size(), 1u);
}

}  // namespace
