// Skill lists by menu kind, the stock, and the small skill rules.
//  - NextUsableSkillList: one usable list (stays, tested last), none (0,
//    index unchanged), a start outside the table (each list once), wrapping
//  - ChangeSkillList keeps cursor and selection when the list stays
//  - GetStartSkillList by mode; RestoreListPos_Kind6 falls back to the first
//    usable list at row 0 when the skill lost "マップパートの「スキル」で使用可"
//  - ChangeHasSkillNum as a table: full stock, at the maximum, emptying,
//    delta 0, skill 0; ConsumeStock only for vanishing skills
//  - GetTargetSide, GetSellPrice, IsDisabledIn
#include <gtest/gtest.h>

#include "game/battle/SkillLists.h"
#include "game/battle/tests/UnitFixture.h"

namespace {

class SkillListTest : public UnitFixture {
protected:
    // `count` lists; list l usable in kind 6 when bit l of `mask` is set.
    static void MakeLists(int count, unsigned mask)
    {
        g_vecSkillList.assign(static_cast<size_t>(count), cSkillList());
        RenumberSkillLists(g_vecSkillList);
        for (int l = 0; l < count; ++l)
            g_vecSkillList[static_cast<size_t>(l)].m_vSceneFlag[kMenuMapSkill] = (mask >> l) & 1;
    }
};

}  // namespace

TEST_F(SkillListTest, NextUsableSkillList)
{
    struct Case {
        int lists;
        unsigned mask;
        int start;
        int result, list;
    };
    const Case cases[] = {
        {4, 0b0100, 2, 1, 2},   // the only usable list: stays, tested last
        {4, 0b0000, 2, 0, 2},   // none: 0, unchanged
        {4, 0b0000, 9, 0, 9},   // a start past the table: each list once, unchanged
        {4, 0b0000, -1, 0, -1},
        {4, 0b0011, -1, 1, 0},  // -1: the first usable list from 0 on
        {4, 0b0011, 7, 1, 0},   // past the table: from 0 on
        {4, 0b1001, 3, 1, 0},   // after the last comes list 0
        {4, 0b1010, 1, 1, 3},
        {0, 0, 0, 0, 0},        // no lists at all
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.lists << " lists, mask " << c.mask << ", from " << c.start);
        MakeLists(c.lists, c.mask);
        int list = c.start;
        EXPECT_EQ(c.result, NextUsableSkillList(list, kMenuMapSkill));
        EXPECT_EQ(c.list, list);
    }
    MakeLists(4, 0b1010);
    EXPECT_EQ(2, CountUsableSkillLists(kMenuMapSkill));
    EXPECT_EQ(4, CountUsableSkillLists(kMenuMapAll));
    EXPECT_EQ(0, IsSkillListUsable(0, 11));  // no such kind
}

TEST_F(SkillListTest, ChangeSkillList)
{
    MakeLists(3, 0b010);
    int list = 1, selected = 4, cursor = 5;
    EXPECT_EQ(1, ChangeSkillList(list, selected, cursor, kMenuMapSkill));
    EXPECT_EQ(1, list);
    EXPECT_EQ(4, selected);
    EXPECT_EQ(5, cursor);
    MakeLists(3, 0b110);
    EXPECT_EQ(1, ChangeSkillList(list, selected, cursor, kMenuMapSkill));
    EXPECT_EQ(2, list);
    EXPECT_EQ(-1, selected);
    EXPECT_EQ(0, cursor);
    MakeLists(3, 0);
    EXPECT_EQ(0, ChangeSkillList(list, selected, cursor, kMenuMapSkill));
    EXPECT_EQ(2, list);
    EXPECT_EQ(1, SelectSkillList(list, 7, kMenuMapAll));  // 7 is no list: from 0 on
    EXPECT_EQ(0, list);
}

TEST_F(SkillListTest, StartListAndRememberedPosition)
{
    MakeLists(3, 0b111);
    for (cSkillList &l : g_vecSkillList) {
        l.m_nFreeSlotCount = 3;
        l.m_vSkill.resize(1);
    }
    const int heal = AddSkill(2, 2);
    Skill(heal, 2).m_bMapSkill = 1;
    cFriend f = MakeAlly();
    Hold(f, 1, heal, 2);

    int list = -5;
    g_System.m_nBattleMode = kBattleModeManual;
    EXPECT_EQ(1, GetStartSkillList(list, kMenuMapSkill, &f));
    EXPECT_EQ(2, list);  // the first list holding a skill
    g_vecSkillList[2].m_vSceneFlag[kMenuMapSkill] = 0;
    EXPECT_EQ(1, GetStartSkillList(list, kMenuMapSkill, &f));
    EXPECT_EQ(0, list);  // not usable there: the first usable list
    g_vecSkillList[2].m_vSceneFlag[kMenuMapSkill] = 1;

    g_System.m_nBattleMode = kBattleModeAuto;
    list = 2;
    EXPECT_EQ(1, GetStartSkillList(list, kMenuMapSkill, &f));
    EXPECT_EQ(0, list);  // no set skill: -1, the first usable list from 0
    ASSERT_EQ(1, f.SetEquipSkill(2, 1));
    EXPECT_EQ(1, GetStartSkillList(list, kMenuMapSkill, &f));
    EXPECT_EQ(2, list);

    f.m_nMapSkillList = 2;
    f.m_nMapSkillEntry = 1;
    int cursor = -1;
    EXPECT_EQ(1, f.RestoreListPos_Kind6(list, cursor));
    EXPECT_EQ(2, list);
    EXPECT_EQ(1, cursor);
    Skill(heal, 2).m_bMapSkill = 0;
    g_vecSkillList[0].m_vSceneFlag[kMenuMapSkill] = 0;
    EXPECT_EQ(1, f.RestoreListPos_Kind6(list, cursor));
    EXPECT_EQ(1, list);  // the first usable list
    EXPECT_EQ(0, cursor);
    f.m_nBattleSkillList = 2;
    f.m_nBattleSkillEntry = 1;
    EXPECT_EQ(1, f.RestoreListPos_Kind8(list, cursor));  // still a battle skill
    EXPECT_EQ(2, list);
    EXPECT_EQ(1, cursor);
    f.m_nQuickList = 9;  // from a larger database
    EXPECT_EQ(1, f.RestoreListPos_Kind9(list, cursor));
    EXPECT_EQ(0, list);
    EXPECT_EQ(0, cursor);
}

TEST_F(SkillListTest, ChangeHasSkillNumTable)
{
    const int a = AddSkill(0), b = AddSkill(0), c = AddSkill(0);
    Skill(a).m_nMaxStock = 5;
    Skill(b).m_nMaxStock = 5;
    struct Entry {
        int skill, num;
    };
    struct Case {
        const char *name;
        std::vector<Entry> before;
        int skill, delta;
        int result;
        std::vector<Entry> after;
    };
    const Case cases[] = {
        {"adds to the skill's entry", {{a, 2}, {0, 0}}, a, 2, 1, {{a, 4}, {0, 0}}},
        {"clamped at the maximum", {{a, 4}}, a, 9, 1, {{a, 5}}},
        {"at the maximum: 0", {{a, 5}}, a, 1, 0, {{a, 5}}},
        {"a new skill takes the first free entry", {{a, 1}, {0, 3}, {0, 0}}, b, 1, 1, {{a, 1}, {0, 3}, {b, 1}}},
        {"full stock: 0, nothing changes", {{a, 1}, {c, 2}}, b, 1, 0, {{a, 1}, {c, 2}}},
        {"taking out", {{a, 3}}, a, -1, 1, {{a, 2}}},
        {"emptying frees the entry", {{0, 0}, {a, 2}}, a, -5, 1, {{0, 0}, {0, 0}}},
        {"taking out a skill not held: 0", {{a, 2}}, b, -1, 0, {{a, 2}}},
        {"delta 0: 1", {{a, 2}}, b, 0, 1, {{a, 2}}},
        {"skill 0: 0", {{0, 0}}, 0, 1, 0, {{0, 0}}},
        {"a skill the list lacks is not stocked", {{0, 0}}, 99, 1, 0, {{0, 0}}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        VECTOR_CLASS<cHasSkill> stock;
        for (const Entry &e : k.before) {
            cHasSkill h;
            h.m_nSkill = e.skill;
            h.m_nNum = e.num;
            stock.push_back(h);
        }
        EXPECT_EQ(k.result, ChangeHasSkillNum(stock, 0, k.skill, k.delta));
        ASSERT_EQ(k.after.size(), stock.size());
        for (size_t i = 0; i < stock.size(); ++i) {
            EXPECT_EQ(k.after[i].skill, stock[i].m_nSkill) << i;
            EXPECT_EQ(k.after[i].num, stock[i].m_nNum) << i;
        }
    }

    // ConsumeStock: a vanishing skill loses a piece, another does not.
    HasSkillTable stock(1, VECTOR_CLASS<cHasSkill>(2));
    ChangeHasSkillNum(stock[0], 0, a, 2);
    ChangeHasSkillNum(stock[0], 0, b, 2);
    Skill(b).m_bVanishFromStock = 0;
    stock[0][0].ConsumeStock(stock);
    stock[0][1].ConsumeStock(stock);
    EXPECT_EQ(1, GetHasSkillNum(stock[0], a));
    EXPECT_EQ(2, GetHasSkillNum(stock[0], b));
    EXPECT_EQ(1, stock[0][0].IsUsable());
    cHasSkill none;
    EXPECT_EQ(0, none.IsValid());
}

TEST_F(SkillListTest, SmallSkillRules)
{
    cSkill s;
    const int sides[][3] = {
        // target, user side 0, user side 1
        {0, 0, 1}, {1, 1, 0}, {2, 2, 2}, {3, 3, 3}, {4, 0, 0}, {-1, 0, 0},
    };
    for (const auto &row : sides) {
        s.m_nTarget = row[0];
        EXPECT_EQ(row[1], s.GetTargetSide(0)) << row[0];
        EXPECT_EQ(row[2], s.GetTargetSide(1)) << row[0];
    }

    s.m_nPrice = 25;
    g_System.m_nSkillSellPercent = 50;
    EXPECT_EQ(13, s.GetSellPrice());  // 12.5 rounds up

    s.m_bMapSkill = 1;
    s.m_bMapStock = 0;
    s.m_bBattleSkill = 1;
    s.m_bBattleQuick = 0;
    s.m_bBattleStock = 1;
    const int disabled[] = {0, 1, 0, 1, 0, 1, 0, 0};
    for (int usage = 0; usage < 8; ++usage) EXPECT_EQ(disabled[usage], s.IsDisabledIn(usage)) << usage;
    EXPECT_EQ(0, s.IsDisabledIn(-1));
}
