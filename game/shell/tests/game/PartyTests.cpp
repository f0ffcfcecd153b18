// The party record on a small project (PartyFixture.h):
//  - the stream: a written party reads back and writes the same bytes
//  - version gates and upgrades by a table of file versions (31 no stamp, 32
//    stamp, 60 second switch forced on, 100 no terms, 200 terms moved up)
//  - Validate: a position at the map's width goes to the start, a negative
//    one stays; stock and defeated marks fit the tables; the goods grow to
//    the skill lists
//  - party variables clamp; the money and difficulty come from the system's
//    choice; scout power is off while its switch is
//  - shop goods: unlimited stays unlimited, 9999 makes them so, others add
//  - roster: a full roster takes no friend; hiring a recruit with and
//    without "何回でも雇える"; release and revival; leader and terms
//  - a new game's party; music copied as far as the shorter list; the
//    sort of shop goods by sort number; the initial-event table as a whole
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "data/Event.h"
#include "game/map/EventCommon.h"
#include "game/shell/tests/game/PartyFixture.h"

namespace {

using gametest::PartyTest;

std::vector<unsigned char> Bytes(const char *path) { return TempDir::ReadBytes(path); }

// Writes the party as a file of data version `version` would hold it.
void WritePartyAs(cParty &party, const char *path, int version, const SYSTEMTIME *stamp)
{
    const int saved = g_nDataVersion;
    g_nDataVersion = version;
    HANDLE h = INVALID_HANDLE_VALUE;
    ASSERT_TRUE(CreateDataFileWrite(h, path));
    party.Serialize(SOP_WRITE, nullptr, h, version);
    if (stamp) DataWriteBytes(h, stamp, sizeof *stamp);
    ASSERT_TRUE(CloseDataFile(h));
    g_nDataVersion = saved;
}

bool ReadParty(cParty &party, const char *path)
{
    HANDLE h = OpenDataFileRead(path);
    if (h == INVALID_HANDLE_VALUE) return false;
    party.Read(h);
    const bool ok = !DataReadFailed();
    CloseDataFile(h);
    return ok;
}

TEST_F(PartyTest, StreamRoundTripIsByteIdentical)
{
    g_Party.m_nWorldX = 4;
    g_Party.m_vTerm[3] = "term";
    g_Party.m_vRecruit.push_back(g_vecFriend[1]);
    g_Party.m_Training.m_nNo[1] = 7;
    g_Party.m_Training.m_nWins = 3;
    g_Party.m_stSaveTime.wYear = 2024;
    g_Party.m_stSaveTime.wMinute = 59;
    cHasSkill goods;
    goods.m_nList = 0;
    goods.m_nSkill = 3;
    g_Party.AddShopSkill(goods, 9999);
    ASSERT_TRUE(g_Party.Save("a.dat"));
    cParty copy;
    ASSERT_EQ(copy.Load("a.dat"), 1);
    ASSERT_TRUE(copy.Save("b.dat"));
    EXPECT_EQ(Bytes("a.dat"), Bytes("b.dat"));
    EXPECT_EQ(copy.Compare(g_Party), 1);
    EXPECT_EQ(copy.m_stSaveTime.wYear, 2024);
    EXPECT_EQ(copy.m_Training.m_nNo[1], 7);
}

TEST_F(PartyTest, VersionGatesAndUpgrades)
{
    SYSTEMTIME stamp = {};
    stamp.wYear = 2001;
    stamp.wMonth = 2;
    struct Case {
        int version;
        bool stamp;
        int wantYear;
        int wantDisplay2;
        const char *wantTerms[4];  // first four terms after the read
    } cases[] = {
        {31, false, 0, 1, {"", "", "", ""}},
        {32, true, 2001, 1, {"", "", "", ""}},
        {60, true, 2001, 1, {"", "", "", ""}},
        {61, true, 2001, 0, {"", "", "", ""}},
        {100, true, 2001, 0, {"", "", "", ""}},
        {200, true, 2001, 0, {"A", "B", "B", "C"}},
        {261, true, 2001, 0, {"A", "B", "C", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.version);
        cParty party;
        party.ResetForNewGame();
        party.m_vTerm = {"A", "B", "C"};
        party.m_bDisplay2 = 0;
        party.m_stSaveTime.wYear = 1999;
        WritePartyAs(party, "v.dat", c.version, c.stamp ? &stamp : nullptr);
        cParty read;
        read.m_stSaveTime.wYear = 1234;
        ASSERT_TRUE(ReadParty(read, "v.dat"));
        EXPECT_EQ(read.m_stSaveTime.wYear, c.wantYear);
        EXPECT_EQ(read.m_bDisplay2, c.wantDisplay2);
        if (c.version < 261) {
            ASSERT_EQ(read.m_vTerm.Count(), 12);
            for (int i = 4; i < 12; ++i) EXPECT_EQ(read.m_vTerm[i], "");
        }
        for (int i = 0; i < 4 && i < read.m_vTerm.Count(); ++i) EXPECT_EQ(read.m_vTerm[i], c.wantTerms[i]) << i;
        if (c.version < 104) {
            EXPECT_EQ(read.m_vDefeated.Count(), 3);  // fitted to the enemies
        }
    }
}

TEST_F(PartyTest, ValidateFitsTheTables)
{
    struct Case {
        int x, y, wantX, wantY;
    } cases[] = {{10, 8, 2, 3}, {9, 7, 9, 7}, {-1, -4, -1, -4}, {11, 0, 2, 0}};
    for (const Case &c : cases) {
        g_Party.m_nWorldX = c.x;
        g_Party.m_nWorldY = c.y;
        g_Party.Validate();
        EXPECT_EQ(g_Party.m_nWorldX, c.wantX);
        EXPECT_EQ(g_Party.m_nWorldY, c.wantY);
    }
    g_Party.m_vStock.resize(5);
    g_Party.m_vStock[0].resize(9);
    g_Party.m_vShopSkill.resize(1);
    g_Party.m_vDefeated.assign(7, 1);
    g_Party.m_nStockMenuList = 2;
    g_Party.m_nSkillMenuList = 1;
    g_Party.m_nSkillMenuRow = 3;
    g_Party.Validate();
    ASSERT_EQ(g_Party.m_vStock.Count(), 2);
    EXPECT_EQ(g_Party.m_vStock[0].Count(), 4);
    EXPECT_EQ(g_Party.m_vStock[1].Count(), 3);
    EXPECT_EQ(g_Party.m_vShopSkill.Count(), 2);
    EXPECT_EQ(g_Party.m_vDefeated.Count(), 3);
    EXPECT_EQ(g_Party.m_nStockMenuList, 0);
    EXPECT_EQ(g_Party.m_nSkillMenuList, 1);
    EXPECT_EQ(g_Party.m_nSkillMenuRow, 0);  // list 1 has three entries
    EXPECT_EQ(g_Party.GetStockNum(1, 2), 3);  // the stock survives
}

TEST_F(PartyTest, PartyVariablesClamp)
{
    EXPECT_EQ(g_Party.GetMoney(), 500);
    EXPECT_EQ(g_Party.AddMoney(2000000), 999999);
    EXPECT_EQ(g_Party.GetPartyVal(0), 999999);
    EXPECT_EQ(g_Party.AddGVal(0, -5000000), 0);
    EXPECT_EQ(g_Party.AddGVal(1, 25), 10);
    EXPECT_EQ(g_Party.GetGrowthGVal(), 10);
    g_Party.SetGrowthGVal(4);
    EXPECT_EQ(g_Party.m_vGVal[2], 4);
    EXPECT_STREQ(g_Party.GetPartyValUnit(0), "G");
    EXPECT_STREQ(g_Party.GetPartyValUnit(9), "");
    EXPECT_EQ(g_Party.AddGVal(9, 5), 0);  // no such variable
    // Scout power is off: nothing changes, value 0.
    g_System.m_nScoutVar = 0;
    g_Party.SetBonusGVal(7);
    EXPECT_EQ(g_Party.AddBonusGVal(7), 0);
    EXPECT_EQ(g_Party.GetBonusGVal(), 0);
    EXPECT_EQ(g_Party.GetMoney(), 0);
    g_System.m_bUseScout = 1;
    EXPECT_EQ(g_Party.AddBonusGVal(7), 7);
    EXPECT_EQ(g_Party.GetBonusGVal(), 7);
    g_System.m_bUseScout = 0;
    // Binding clamps values already out of their limits.
    g_Party.m_vGVal[2] = 99;
    ClampPartyValues();
    EXPECT_EQ(g_Party.m_vGVal[2], 10);
}

TEST_F(PartyTest, ShopGoods)
{
    cHasSkill goods;
    goods.m_nList = 0;
    goods.m_nSkill = 1;
    struct Step {
        int count, want;
    } steps[] = {{9999, 9999}, {5, 9999}};
    for (const Step &s : steps) {
        g_Party.AddShopSkill(goods, s.count);
        EXPECT_EQ(GetHasSkillNum(g_Party.m_vShopSkill[0], 1), s.want);
    }
    goods.m_nSkill = 2;
    g_Party.AddShopSkill(goods, 3);
    EXPECT_EQ(GetHasSkillNum(g_Party.m_vShopSkill[0], 2), 3);
    g_Party.AddShopSkill(goods, 4);
    EXPECT_EQ(GetHasSkillNum(g_Party.m_vShopSkill[0], 2), 7);
    g_Party.AddShopSkill(goods, 9999);
    EXPECT_EQ(GetHasSkillNum(g_Party.m_vShopSkill[0], 2), 9999);
    EXPECT_EQ(g_Party.m_vShopSkill[0].Count(), 2);
    // Goods of a list past the three lists of a new game make room.
    goods.m_nList = 4;
    g_Party.AddShopSkill(goods, 1);
    EXPECT_EQ(g_Party.m_vShopSkill.Count(), 5);
    // Sorting: skill 2 of list 0 sorts by 0.5, before skill 1.
    goods.m_nList = 0;
    goods.m_nSkill = 3;
    g_Party.AddShopSkill(goods, 1);
    g_Party.SortShopSkills();
    ASSERT_EQ(g_Party.m_vShopSkill[0].Count(), 3);
    EXPECT_EQ(g_Party.m_vShopSkill[0][0].m_nSkill, 2);
    EXPECT_EQ(g_Party.m_vShopSkill[0][1].m_nSkill, 1);
    EXPECT_EQ(g_Party.m_vShopSkill[0][2].m_nSkill, 3);
}

TEST_F(PartyTest, StockChanges)
{
    struct Step {
        int list, skill, delta, wantResult, wantNum;
    } steps[] = {
        {1, 2, 100, 1, 99}, {1, 2, 1, 0, 99}, {1, 2, -100, 1, 0}, {1, 2, -1, 0, 0},
        {1, 0, 1, 0, 0},    {7, 1, 1, 0, 0},  {0, 3, 2, 1, 2},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(testing::Message() << s.list << "/" << s.skill << " " << s.delta);
        EXPECT_EQ(g_Party.ChangeStock(s.list, s.skill, s.delta), s.wantResult);
        EXPECT_EQ(g_Party.GetStockNum(s.list, s.skill), s.wantNum);
    }
    // A full stock list takes no new skill.
    VECTOR_CLASS<cHasSkill> one(1);
    EXPECT_EQ(ChangeHasSkillNum(one, 0, 1, 1), 1);
    EXPECT_EQ(ChangeHasSkillNum(one, 0, 2, 1), 0);
    EXPECT_EQ(FindHasSkill(one, 1), 0);
    EXPECT_EQ(FindHasSkill(one, 2), -1);
    EXPECT_TRUE(one[0].IsValid());
}

TEST_F(PartyTest, RosterAndRecruits)
{
    std::string name;
    EXPECT_EQ(g_Party.AddFriend(g_vecFriend[1], 1, &name), 1);
    EXPECT_EQ(name, "ally1");
    EXPECT_EQ(g_vecRoster[1].m_strName, "ally1");  // the first free slot
    for (cFriend &m : g_vecRoster) m.m_nClass = 1;
    const cFriend before = g_vecRoster[63];
    EXPECT_EQ(g_Party.AddFriend(g_vecFriend[2], 1, &name), 0);
    EXPECT_EQ(g_vecRoster[63].m_strName, before.m_strName);
    EXPECT_EQ(g_Party.HireRecruit(&g_vecFriend[2]), 0);
    g_vecRoster[10].m_nClass = 0;
    g_vecRoster[11].m_nClass = 0;

    // A recruit that may be hired once leaves the pool; one that may be
    // hired again stays, made afresh from the database.
    g_Party.m_vRecruit.clear();
    cFriend once = g_vecFriend[1];
    once.m_bHireRepeat = 0;
    g_Party.m_vRecruit.push_back(once);
    cFriend again = g_vecFriend[2];
    again.m_strName = "changed";
    g_Party.m_vRecruit.push_back(again);
    EXPECT_EQ(g_Party.HireRecruit(&g_Party.m_vRecruit[0]), 1);
    EXPECT_EQ(g_vecRoster[10].m_strName, "ally1");
    ASSERT_EQ(g_Party.m_vRecruit.Count(), 1);
    EXPECT_EQ(g_Party.HireRecruit(&g_Party.m_vRecruit[0]), 1);
    EXPECT_EQ(g_vecRoster[11].m_strName, "changed");
    ASSERT_EQ(g_Party.m_vRecruit.Count(), 1);
    EXPECT_EQ(g_Party.m_vRecruit[0].m_strName, "ally2");
    EXPECT_EQ(g_Party.HireRecruit(nullptr), 0);

    // Adding a hire-again ally already in the pool adds nothing.
    EXPECT_EQ(g_Party.AddRecruit(g_vecFriend[2], nullptr), 1);
    EXPECT_EQ(g_Party.m_vRecruit.Count(), 1);
    cFriend unused = g_vecFriend[1];
    unused.m_nClass = 0;
    EXPECT_EQ(g_Party.AddRecruit(unused, nullptr), 0);

    // Release, then revival into a free slot with the defeated mark cleared.
    g_vecRoster[11].m_nClass = 1;
    UnitDefeated(g_vecRoster[11]) = 1;
    EXPECT_EQ(g_Party.ReleaseFriend(g_vecRoster[11]), 1);
    ASSERT_EQ(g_Party.m_vFallen.Count(), 1);
    g_vecRoster[11].m_nClass = 0;
    EXPECT_EQ(g_Party.ReviveFallen(&g_Party.m_vFallen[0]), 1);
    EXPECT_EQ(g_Party.m_vFallen.Count(), 0);
    EXPECT_EQ(UnitDefeated(g_vecRoster[11]), 0);
    EXPECT_EQ(g_vecRoster[11].m_strName, "changed");
}

TEST_F(PartyTest, LeaderAndTerms)
{
    EXPECT_EQ(GetLeaderIndex(), 0);
    EXPECT_EQ(g_Party.m_vTerm[6], "Lead");
    g_Party.SetLeader(5);
    EXPECT_EQ(GetLeaderIndex(), 5);
    EXPECT_EQ(UnitLeader(g_vecRoster[0]), 0);
    g_Party.m_vTerm[2] = "old";
    g_Party.RenewLeaderName();
    EXPECT_EQ(g_Party.m_vTerm[2], "");
    EXPECT_EQ(g_Party.m_vTerm[6], "Second");
    EXPECT_EQ(g_Party.m_vTerm[11], "1");
    g_vecRoster[5].m_nClass = 0;
    EXPECT_EQ(GetLeaderIndex(), -1);
}

TEST_F(PartyTest, NewGameMusicAndWorldProgress)
{
    cParty party;
    party.m_nRound = 4;
    party.ResetForNewGame();
    EXPECT_EQ(party.m_nRound, 0);
    ASSERT_EQ(party.m_vClear.Count(), 1000);
    EXPECT_EQ(party.m_vClear[0], 1);
    EXPECT_EQ(party.m_vGVal.Count(), 1000);
    EXPECT_EQ(party.m_vTerm.Count(), 12);
    EXPECT_EQ(party.m_bDisplay1 * 100 + party.m_bDisplay2 * 10 + party.m_bDisplay3, 110);
    EXPECT_EQ(party.m_nWindowAlpha, 160);
    EXPECT_EQ(party.m_vShopSkill.Count(), 3);
    EXPECT_EQ(party.m_vSceneBgm, VECTOR_CLASS<int>(5, 0));

    party.m_vSceneBgm.assign(3, 0);
    party.CopySituationMusic(VECTOR_CLASS<int>{1, 2, 3, 4, 5});
    EXPECT_EQ(party.m_vSceneBgm, (VECTOR_CLASS<int>{1, 2, 3}));
    party.m_vSceneBgm.assign(5, 9);
    party.CopySituationMusic(VECTOR_CLASS<int>{1, 2});
    EXPECT_EQ(party.m_vSceneBgm, (VECTOR_CLASS<int>{1, 2, 9, 9, 9}));
    party.SetSituationMusic(7, 4);
    EXPECT_EQ(party.m_vSceneBgm[4], 7);

    party.m_vClear[0] = 0;
    party.m_vClear[5] = 1;
    party.m_nWorldX = 8;
    party.ResetWorldProgress();
    EXPECT_EQ(party.m_nRound, 1);
    EXPECT_EQ(party.m_vClear[0], 1);
    EXPECT_EQ(party.m_vClear[5], 0);
    EXPECT_EQ(party.m_nWorldX, 2);
    EXPECT_EQ(party.m_nWorldY, 3);
}

TEST(InitialEvent, HandlerTableAndRun)
{
    const int handled[] = {11, 15, 16, 17, 19, 20, 21, 22, 23};
    int count = 0;
    for (int kind = 0; kind < kEventActionKinds; ++kind) {
        const bool want = std::find(std::begin(handled), std::end(handled), kind) != std::end(handled);
        EXPECT_EQ(g_pfnEActCommon[kind] != nullptr, want) << kind;
        count += want;
    }
    EXPECT_EQ(count, 9);
    cEvent event;
    event.m_vecPage.resize(1);
    for (int kind : {11, 3, 17, 23}) {
        cEventAct act;
        act.m_nKind = kind;
        event.m_vecPage[0].m_vecAct.push_back(act);
    }
    EXPECT_EQ(RunInitialEvent(event), 3);
    cEvent empty;
    empty.m_vecPage.clear();
    EXPECT_EQ(RunInitialEvent(empty), 0);
}

}  // namespace
