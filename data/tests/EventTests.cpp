// Event records.
//  - the action-kind table as a whole (27 rows, counts, initial-event flags)
//  - normalising: kind 1 with 30 and with 3 integers stores 26 and 1 string;
//    kinds 0 and 24..26 store two empty vectors; a kind outside the table
//    becomes the empty kind and is reported
//  - fix-ups against the tables of the moment: a picture past the table, a
//    warp off the map, an ally table of one row, skill lists (list -1, skill
//    past its list, no lists at all)
//  - upgrades: version 24 kind 6 -> 10 (cut to 3 integers, then to 2), kind 3
//    stays; version 58 message inserts, each dropping the last parameter;
//    version 54 merchandise read and dropped
//  - page layouts of versions 26, 27, 41, 74 and 113; a page's position group
//    and ally past the tables read back as 0
#include <gtest/gtest.h>

#include <string>

#include "data/Database.h"
#include "data/Event.h"
#include "data/Friend.h"
#include "data/Project.h"
#include "data/Report.h"
#include "data/SkillList.h"
#include "data/Stage.h"
#include "data/tests/RecordBytes.h"
#include "data/tests/TestSupport.h"

using recordbytes::Bytes;

namespace {

class EventTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_friends = g_vecFriend;
        m_lists = g_vecSkillList;
        g_vecFriend.resize(30);
        g_Stage.SetDefault();
        CreateReportFile("report.txt");
    }
    void TearDown() override
    {
        g_vecFriend = m_friends;
        g_vecSkillList = m_lists;
        g_Stage.SetDefault();
        g_Database.SetDefault();
    }
    testsupport::TempFolder m_dir;
    VECTOR_CLASS<cFriend> m_friends;
    VECTOR_CLASS<cSkillList> m_lists;
};

// Writes an action and reads it back as the file holds it.
cEventAct RoundTrip(cEventAct &act)
{
    EXPECT_TRUE(act.Save("act.dat"));
    cEventAct back;
    EXPECT_TRUE(back.Load("act.dat"));
    return back;
}

}  // namespace

TEST(EventActionTypeTest, TableAsAWhole)
{
    EXPECT_STREQ("", g_EventActionType[0].strName);
    int initial = 0;
    for (int k = 1; k < kEventActionKinds; ++k) {
        EXPECT_NE('\0', g_EventActionType[k].strName[0]) << k;
        EXPECT_GE(g_EventActionType[k].nIntCount, 0);
        initial += g_EventActionType[k].bInitialOk;
    }
    EXPECT_EQ(9, initial);
    EXPECT_EQ(26, g_EventActionType[1].nIntCount);
    EXPECT_EQ(1, g_EventActionType[1].nStrCount);
    EXPECT_EQ(18, g_EventActionType[2].nIntCount);
    EXPECT_EQ(16, g_EventActionType[16].nIntCount);
    EXPECT_EQ(5, g_EventActionType[21].nIntCount);
    EXPECT_STREQ("引き返す", g_EventActionType[26].strName);
    for (int k = 0; k < kEventActionKinds; ++k) {
        if (k != 1) {
            EXPECT_EQ(0, g_EventActionType[k].nStrCount) << k;
        }
    }
}

TEST_F(EventTest, ActionsAreStoredWithTheirKindsCounts)
{
    for (int n : {30, 3}) {
        cEventAct act;
        act.m_nKind = 1;
        act.m_vecInt.assign(static_cast<size_t>(n), 7);
        act.m_vecStr = {"a", "b"};
        ASSERT_TRUE(act.Save("act.dat"));
        const auto bytes = TempDir::ReadBytes("act.dat");
        ASSERT_GE(bytes.size(), 12u);
        EXPECT_EQ(26, bytes[8]) << n;  // the integer count after version and kind
        cEventAct back;
        ASSERT_TRUE(back.Load("act.dat"));
        ASSERT_EQ(26u, back.m_vecInt.size());
        ASSERT_EQ(1u, back.m_vecStr.size());
        EXPECT_EQ("a", back.m_vecStr[0]);
        EXPECT_EQ(7, back.m_vecInt[2]);
        EXPECT_EQ(n == 3 ? 0 : 7, back.m_vecInt[25]) << n;
    }
    for (int kind : {0, 24, 25, 26}) {
        cEventAct act;
        act.m_nKind = kind;
        act.m_vecInt = {1, 2};
        act.m_vecStr = {"x"};
        cEventAct back = RoundTrip(act);
        EXPECT_EQ(kind, back.m_nKind);
        EXPECT_TRUE(back.m_vecInt.empty()) << kind;
        EXPECT_TRUE(back.m_vecStr.empty()) << kind;
    }
}

TEST_F(EventTest, KindOutsideTheTableBecomesEmptyAndIsReported)
{
    Bytes b(261);
    b.I32(40).I32(2).Ints({1, 2}).I32(0);
    b.Save("bad.dat");
    cEventAct act;
    ASSERT_TRUE(act.Load("bad.dat"));
    EXPECT_EQ(0, act.m_nKind);
    EXPECT_TRUE(act.m_vecInt.empty());
    const std::string report = testsupport::ReadAll("report.txt");
    EXPECT_NE(std::string::npos, report.find("40")) << report;

    cEventAct negative;
    negative.m_nKind = -3;
    negative.Normalize();
    EXPECT_EQ(0, negative.m_nKind);
}

TEST_F(EventTest, FixUpsClampAgainstTheTablesOfTheMoment)
{
    g_Database.m_vPicture.resize(1);
    cEventAct pic;
    pic.m_nKind = 2;
    pic.Normalize();
    pic.m_vecInt[0] = 5;
    EXPECT_EQ(0, RoundTrip(pic).m_vecInt[0]);

    // A 20 x 15 stage with two groups: warps are kept on the map.
    cEventAct warp;
    warp.m_nKind = 5;
    warp.Normalize();
    warp.m_vecInt[1] = 40;
    warp.m_vecInt[2] = -2;
    cEventAct back = RoundTrip(warp);
    EXPECT_EQ(19, back.m_vecInt[1]);
    EXPECT_EQ(0, back.m_vecInt[2]);

    // An ally table of one row: i0 <= 0 becomes 1, anything else 0 (one
    // pass; with no usable ally the clamp is not stable across passes).
    g_vecFriend.resize(1);
    for (int i0 : {-4, 0, 1, 7}) {
        cEventAct ally;
        ally.m_nKind = 8;
        ally.Normalize();
        ally.m_vecInt[0] = i0;
        ally.Normalize();
        EXPECT_EQ(i0 <= 0 ? 1 : 0, ally.m_vecInt[0]) << i0;
    }

    // Skill lists: a list of -1 resets to list 0, skill 1; a skill past its
    // list becomes 1; with no lists at all nothing is indexed.
    g_vecSkillList.resize(2);
    const int skills = g_vecSkillList[1].m_vSkill.Count();
    const struct { int list, skill, wantList, wantSkill; } lists[] = {
        {-1, 0, 0, 1}, {1, skills, 1, 1}, {1, skills - 1, 1, skills - 1}, {2, 0, 0, 1}};
    for (const auto &c : lists) {
        cEventAct learn;
        learn.m_nKind = 18;
        learn.Normalize();
        learn.m_vecInt[0] = c.list;
        learn.m_vecInt[1] = c.skill;
        cEventAct r = RoundTrip(learn);
        EXPECT_EQ(c.wantList, r.m_vecInt[0]) << c.list << "," << c.skill;
        EXPECT_EQ(c.wantSkill, r.m_vecInt[1]) << c.list << "," << c.skill;
    }
    g_vecSkillList.clear();
    cEventAct goods;
    goods.m_nKind = 20;
    goods.Normalize();
    goods.m_vecInt[1] = 5;
    goods.Normalize();
    EXPECT_EQ(0, goods.m_vecInt[0]);
    EXPECT_EQ(1, goods.m_vecInt[1]);

    // Group 0 is below the first usable group.
    cEventAct start;
    start.m_nKind = 9;
    start.Normalize();
    EXPECT_EQ(1, start.m_vecInt[0]);
}

TEST_F(EventTest, Version24KindsAreRenumbered)
{
    Bytes b(24);
    b.I32(6).I32(3).Ints({11, 12, 13}).I32(0).I32(0);  // no merchandise: empty vector
    b.I32(3).I32(1).I32(50).I32(0).I32(0);
    b.Save("v24.dat");
    HANDLE h = OpenDataFileRead("v24.dat");
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    cEventAct a, c;
    a.Read(h);
    c.Read(h);
    EXPECT_FALSE(DataReadFailed());
    CloseDataFile(h);
    EXPECT_EQ(10, a.m_nKind);
    EXPECT_EQ((VECTOR_CLASS<int>{11, 12}), a.m_vecInt);
    EXPECT_EQ(3, c.m_nKind);
    EXPECT_EQ((VECTOR_CLASS<int>{50}), c.m_vecInt);
}

TEST_F(EventTest, Version58MessageGetsItsInserts)
{
    Bytes b(58);
    b.I32(1).I32(26);
    for (int i = 0; i < 26; ++i) b.I32(100 + i);
    b.I32(1).Str("text");
    b.Save("v58.dat");
    cEventAct act;
    ASSERT_TRUE(act.Load("v58.dat"));
    ASSERT_EQ(1, act.m_nKind);
    // Inserts, in order: 0 at 20, 0 at 21, 0 at 9, 255 at 23.
    VECTOR_CLASS<int> expected;
    for (int i = 0; i < 26; ++i) expected.push_back(100 + i);
    auto insert = [&](int at, int v) {
        expected.insert(expected.begin() + at, v);
        expected.pop_back();
    };
    insert(20, 0);
    insert(21, 0);
    insert(9, 0);
    insert(23, 255);
    EXPECT_EQ(expected, act.m_vecInt);
    EXPECT_EQ(0, act.m_vecInt[9]);
    EXPECT_EQ(255, act.m_vecInt[23]);
    EXPECT_EQ(121, act.m_vecInt[25]) << "the last four stored parameters are lost";
    EXPECT_EQ("text", act.m_vecStr[0]);
}

TEST_F(EventTest, Version54MerchandiseIsReadAndDropped)
{
    Bytes b(54);
    b.I32(3).I32(1).I32(500).I32(0).I32(3).Ints({4, 5, 6});
    b.I32(3).I32(1).I32(9).I32(0).I32(0);
    b.Save("v54.dat");
    HANDLE h = OpenDataFileRead("v54.dat");
    ASSERT_NE(INVALID_HANDLE_VALUE, h);
    cEventAct a, c;
    a.Read(h);
    c.Read(h);
    EXPECT_FALSE(DataReadFailed());
    CloseDataFile(h);
    EXPECT_EQ(3, a.m_nKind);
    EXPECT_EQ(500, a.m_vecInt[0]);
    EXPECT_EQ(9, c.m_vecInt[0]);
    cEventAct copy;
    copy.Copy(a);
    EXPECT_TRUE(copy.m_vecOldShop.empty());
    EXPECT_EQ(1, copy.Compare(a)) << "the dropped goods take no part in a comparison";
}

namespace {

// A page stream of `version`: p1 = 1, p2..p7 = 2..7 (or p3 alone), p8..p17 =
// 8..17, p18 = 0, p19 = 1, p20..p23 = 20..23, p24 = 24, command "C", p25 = 1,
// no actions.
Bytes PageBytes(int version)
{
    Bytes b(version);
    b.I32(1);
    if (version >= 27) b.Ints({2, 3, 4, 5, 6, 7});
    else b.I32(3);
    for (int i = 8; i <= 17; ++i) b.I32(i);
    if (version >= 42) b.I32(0);
    b.I32(1);
    if (version >= 114) b.Ints({20, 21, 22, 23});
    b.I32(24).Str("C");
    if (version >= 75) b.I32(1);
    b.I32(0);
    return b;
}

void Mark(cEventPage &p)
{
    p.m_bTurnA = p.m_nTurnAEvery = p.m_bTurnB = p.m_nTurnBFrom = p.m_nTurnBTo = -5;
    p.m_bEnemyGroup = p.m_nEnemyGroup = p.m_bCharaId = p.m_nCharaId = -5;
    p.m_bContinue = -5;
}

}  // namespace

TEST_F(EventTest, PageLayoutsByVersion)
{
    for (int version : {26, 27, 41, 74, 113, 114, 261}) {
        PageBytes(version).Save("page.dat");
        cEventPage p;
        Mark(p);
        p.m_nFriend = 3;
        ASSERT_TRUE(p.Load("page.dat")) << version;
        EXPECT_EQ(version >= 42 ? 0 : 3, p.m_nFriend) << version;
        EXPECT_EQ(1, p.m_nGraphic);
        EXPECT_EQ(3, p.m_nTurnABase) << version;
        EXPECT_EQ(version >= 27 ? 4 : -5, p.m_nTurnAEvery) << version;
        EXPECT_EQ(version >= 27 ? 7 : -5, p.m_nTurnBTo) << version;
        EXPECT_EQ(8, p.m_bEventVar) << version;
        EXPECT_EQ(17, p.m_nExists) << version;
        EXPECT_EQ(1, p.m_nGroupPos) << version;
        EXPECT_EQ(version >= 114 ? 20 : -5, p.m_bEnemyGroup) << version;
        EXPECT_EQ(version >= 114 ? 23 : -5, p.m_nCharaId) << version;
        EXPECT_EQ(24, p.m_nTrigger) << version;
        EXPECT_EQ("C", p.m_strCommand) << version;
        EXPECT_EQ(version >= 75 ? 1 : -5, p.m_bContinue) << version;
    }
}

TEST_F(EventTest, PageReferencesPastTheTablesReadBackAsZero)
{
    g_Stage.m_vecGroupPos.resize(1);
    PageBytes(41).Save("page.dat");
    cEventPage p;
    p.m_nFriend = 30;  // one past the ally table
    ASSERT_TRUE(p.Load("page.dat"));
    EXPECT_EQ(0, p.m_nGroupPos);
    EXPECT_EQ(0, p.m_nFriend);

    // A new page on a stage with one group: group 1 does not exist.
    EXPECT_EQ(0, cEventPage().m_nGroupPos);
    g_Stage.SetDefault();
    EXPECT_EQ(1, cEventPage().m_nGroupPos);
}

TEST_F(EventTest, NewEventAndRowText)
{
    cEvent e;
    ASSERT_EQ(1u, e.m_vecPage.size());
    EXPECT_TRUE(e.m_vecPage[0].m_vecAct.empty());
    std::string row = "old";
    RowTextEventName(row, e);
    EXPECT_EQ("", row);
    e.m_strName = "100%s";
    RowTextEventName(row, e);
    EXPECT_EQ("100%s", row);
}
