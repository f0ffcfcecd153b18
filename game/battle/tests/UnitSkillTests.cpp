// Moving skills between a unit's slots, its reserve and the party stock.
//  - SetSkillFromStock result codes in order: 4 refused by the slot, 1 the
//    reserve is full, 2 the old skill cannot be forgotten, 3 the stock
//    refuses the old skill (and without a party), 0 with the old skill in the
//    reserve or back in the stock and one piece of the new one taken out
//  - RemoveAcqSkill: 0 for an empty slot, 1 for "忘れる不可" also toward the
//    stock, 2 when the stock refuses, 0 and the slot emptied otherwise
//  - SwapAcqSkill and ReserveAcqSkill keep each slot's rules; an enemy has
//    no reserve; IsSkillUsesFull
//  - SetAcqSkill starts a limited skill with all its uses
//  - CheckAcqSkills moves a skill its slot no longer takes into the reserve,
//    or drops it, and leaves everything while save summaries are read
#include <gtest/gtest.h>

#include "game/battle/tests/UnitFixture.h"

namespace {

class UnitSkillTest : public UnitFixture {
protected:
    // A stock of `entries` free entries for list 0.
    static void MakeStock(int entries)
    {
        g_Party.m_vStock.assign(1, VECTOR_CLASS<cHasSkill>(static_cast<size_t>(entries)));
    }
    static int Stock(int skill) { return GetHasSkillNum(g_Party.m_vStock[0], skill); }
};

}  // namespace

TEST_F(UnitSkillTest, SetSkillFromStockResultCodes)
{
    const int oldSkill = AddSkill(0), newSkill = AddSkill(0), classOnly = AddSkill(0);
    Skill(classOnly).m_nLearnClass = 2;
    cSkillList &list = g_vecSkillList[0];

    // 4: the slot may not take the skill (another class's skill).
    {
        MakeStock(4);
        cFriend f = MakeAlly();
        EXPECT_EQ(4, f.SetSkillFromStock(0, 0, classOnly, &g_Party));
        // 4 also for a duplicate when the list learns a skill only once.
        list.m_bSameKindMulti = 0;
        Hold(f, 1, newSkill);
        EXPECT_EQ(4, f.SetSkillFromStock(0, 0, newSkill, &g_Party));
        list.m_bSameKindMulti = 1;
    }
    // 1: the reserve cannot take the old skill.
    {
        MakeStock(4);
        g_Party.ChangeStock(0, newSkill, 2);
        cFriend f = MakeAlly();
        Hold(f, 0, oldSkill);
        for (cAcqSkill &r : f.m_vReserveSkill[0]) r.m_nSkill = oldSkill;
        EXPECT_EQ(1, f.SetSkillFromStock(0, 0, newSkill, &g_Party));
        EXPECT_EQ(oldSkill, f.m_vSlotSkill[0][0].m_nSkill);
        EXPECT_EQ(2, Stock(newSkill));
    }
    list.m_bReserve = 0;
    // 2: the old skill cannot be forgotten.
    {
        MakeStock(4);
        g_Party.ChangeStock(0, newSkill, 2);
        Skill(oldSkill).m_bCannotForget = 1;
        cFriend f = MakeAlly();
        Hold(f, 0, oldSkill);
        EXPECT_EQ(2, f.SetSkillFromStock(0, 0, newSkill, &g_Party));
        EXPECT_EQ(oldSkill, f.m_vSlotSkill[0][0].m_nSkill);
        Skill(oldSkill).m_bCannotForget = 0;
    }
    // 3: the old skill goes back to the stock, which is full.
    {
        MakeStock(1);
        g_Party.ChangeStock(0, newSkill, 1);
        list.m_bForgetToStock = 1;
        cFriend f = MakeAlly();
        Hold(f, 0, oldSkill);
        EXPECT_EQ(3, f.SetSkillFromStock(0, 0, newSkill, &g_Party));
        EXPECT_EQ(oldSkill, f.m_vSlotSkill[0][0].m_nSkill);
        EXPECT_EQ(1, Stock(newSkill));
        EXPECT_EQ(3, f.SetSkillFromStock(0, 0, newSkill, nullptr));  // no party, no stock
    }
    // 0: the old skill back to the stock, the new one out of it.
    {
        MakeStock(4);
        g_Party.ChangeStock(0, newSkill, 2);
        cFriend f = MakeAlly();
        Hold(f, 0, oldSkill);
        EXPECT_EQ(0, f.SetSkillFromStock(0, 0, newSkill, &g_Party));
        EXPECT_EQ(newSkill, f.m_vSlotSkill[0][0].m_nSkill);
        EXPECT_EQ(1, Stock(oldSkill));
        EXPECT_EQ(1, Stock(newSkill));
    }
    // 0: forgetting without the stock drops the old skill.
    {
        list.m_bForgetToStock = 0;
        MakeStock(4);
        g_Party.ChangeStock(0, newSkill, 1);
        cFriend f = MakeAlly();
        Hold(f, 0, oldSkill);
        EXPECT_EQ(0, f.SetSkillFromStock(0, 0, newSkill, &g_Party));
        EXPECT_EQ(0, Stock(oldSkill));
        EXPECT_EQ(-1, FindHasSkill(g_Party.m_vStock[0], newSkill));  // the last piece frees its entry
    }
    // 0: with a reserve the old skill waits there.
    {
        list.m_bReserve = 1;
        MakeStock(4);
        g_Party.ChangeStock(0, newSkill, 1);
        cFriend f = MakeAlly();
        Hold(f, 0, oldSkill);
        EXPECT_EQ(0, f.SetSkillFromStock(0, 0, newSkill, &g_Party));
        EXPECT_EQ(newSkill, f.m_vSlotSkill[0][0].m_nSkill);
        EXPECT_EQ(oldSkill, f.m_vReserveSkill[0][0].m_nSkill);
    }
}

TEST_F(UnitSkillTest, RemoveAcqSkillCodes)
{
    const int s = AddSkill(0), stuck = AddSkill(0);
    Skill(stuck).m_bCannotForget = 1;
    cFriend f = MakeAlly();
    EXPECT_EQ(0, f.RemoveAcqSkill(0, 0, 1, &g_Party));  // empty: nothing happens
    EXPECT_EQ(0, f.RemoveAcqSkill(0, 99, 0, nullptr));  // no such slot
    Hold(f, 0, stuck);
    EXPECT_EQ(1, f.RemoveAcqSkill(0, 0, 1, &g_Party));  // "忘れる不可" even toward the stock
    EXPECT_EQ(1, f.RemoveAcqSkill(0, 0, 0, nullptr));
    EXPECT_EQ(stuck, f.m_vSlotSkill[0][0].m_nSkill);

    Hold(f, 1, s);
    f.m_vSlotSkill[0][1].m_nUsesLeft = 5;
    EXPECT_EQ(2, f.RemoveAcqSkill(0, 1, 1, nullptr));
    EXPECT_EQ(2, f.RemoveAcqSkill(0, 1, 1, &g_Party));  // the party has no stock of list 0
    EXPECT_EQ(s, f.m_vSlotSkill[0][1].m_nSkill);
    MakeStock(1);
    EXPECT_EQ(0, f.RemoveAcqSkill(0, 1, 1, &g_Party));
    EXPECT_EQ(0, f.m_vSlotSkill[0][1].m_nSkill);
    EXPECT_EQ(0, f.m_vSlotSkill[0][1].m_nUsesLeft);
    EXPECT_EQ(1, Stock(s));
}

TEST_F(UnitSkillTest, SwapReserveAndUses)
{
    const int a = AddSkill(0), b = AddSkill(0), limited = AddSkill(0);
    Skill(limited).m_nCostType = kCostUses;
    Skill(limited).m_nUseLimit = 7;
    cSkillList &list = g_vecSkillList[0];
    list.m_vCateg.resize(2);
    Skill(b).m_nCategory = 1;
    cFriend f = MakeAlly();
    // Slot 1 takes category 0 only.
    cSlot &narrow = f.m_vSlotSkill[0][1].m_Slot;
    narrow.m_bAnyCategory = 0;
    narrow.m_vCond.assign(1, cAcqCond());
    Hold(f, 0, b);
    Hold(f, 1, a);
    EXPECT_EQ(0, f.SwapAcqSkill(0, f.m_vSlotSkill[0][0], f.m_vSlotSkill[0][1]));
    Hold(f, 0, a);
    Hold(f, 1, 0);
    f.m_vSlotSkill[0][0].m_nUsesLeft = 3;
    EXPECT_EQ(1, f.SwapAcqSkill(0, f.m_vSlotSkill[0][0], f.m_vSlotSkill[0][1]));
    EXPECT_EQ(a, f.m_vSlotSkill[0][1].m_nSkill);
    EXPECT_EQ(3, f.m_vSlotSkill[0][1].m_nUsesLeft);
    EXPECT_EQ(0, f.m_vSlotSkill[0][1].m_Slot.m_bAnyCategory);  // each keeps its rules
    EXPECT_EQ(1, f.m_vSlotSkill[0][0].m_Slot.m_bAnyCategory);

    EXPECT_EQ(0, f.ReserveAcqSkill(0, f.m_vSlotSkill[0][0]));  // empty slot
    EXPECT_EQ(1, f.ReserveAcqSkill(0, f.m_vSlotSkill[0][1]));
    EXPECT_EQ(a, f.m_vReserveSkill[0][0].m_nSkill);
    EXPECT_EQ(0, f.m_vSlotSkill[0][1].m_nSkill);
    EXPECT_EQ(0, f.m_vSlotSkill[0][1].m_Slot.m_bAnyCategory);

    EXPECT_EQ(1, f.SetAcqSkill(0, 2, limited, true));
    EXPECT_EQ(7, f.m_vSlotSkill[0][2].m_nUsesLeft);
    EXPECT_EQ(0, f.SetAcqSkill(0, 3, 0, true));
    EXPECT_EQ(1, f.IsSkillUsesFull(0, 2, 1));
    f.m_vSlotSkill[0][2].m_nUsesLeft = 6;
    EXPECT_EQ(0, f.IsSkillUsesFull(0, 2, 1));
    EXPECT_EQ(1, f.IsSkillUsesFull(0, 2, 0));
    EXPECT_EQ(1, f.IsSkillUsesFull(0, 3, 1));  // empty

    cEnemy e;
    e.m_nClass = 1;
    e.BuildSkillSlots(true);
    Hold(e, 0, a);
    EXPECT_EQ(0, e.ReserveAcqSkill(0, e.m_vSlotSkill[0][0]));
    list.m_bReserve = 0;
    EXPECT_EQ(0, f.ReserveAcqSkill(0, f.m_vSlotSkill[0][2]));
}

TEST_F(UnitSkillTest, CheckAcqSkillsMovesWhatNoLongerFits)
{
    const int keep = AddSkill(0), moved = AddSkill(0), dropped = AddSkill(0);
    cFriend f = MakeAlly();
    Hold(f, 0, keep);
    Hold(f, 1, moved);
    Hold(f, 2, dropped);
    // Both now belong to class 2 only.
    Skill(moved).m_nLearnClass = 2;
    Skill(dropped).m_nLearnClass = 2;
    f.m_vReserveSkill[0][1].m_nSkill = keep;  // room for one

    g_bReadingSaveSummary = 1;
    cFriend summary = f;
    summary.CheckAcqSkills();
    EXPECT_EQ(moved, summary.m_vSlotSkill[0][1].m_nSkill);

    g_bReadingSaveSummary = 0;
    f.CheckAcqSkills();  // the party has no stock lists: a skill that does not fit is dropped
    EXPECT_EQ(keep, f.m_vSlotSkill[0][0].m_nSkill);
    EXPECT_EQ(0, f.m_vSlotSkill[0][1].m_nSkill);
    EXPECT_EQ(moved, f.m_vReserveSkill[0][0].m_nSkill);
    EXPECT_EQ(0, f.m_vSlotSkill[0][2].m_nSkill);

    // With a stock that takes forgotten skills they go back to it; one that
    // cannot be forgotten stays.
    g_vecSkillList[0].m_bReserve = 0;
    g_vecSkillList[0].m_bForgetToStock = 1;
    MakeStock(2);
    Skill(moved).m_bCannotForget = 1;
    cFriend g = MakeAlly();
    Hold(g, 1, moved);
    Hold(g, 2, dropped);
    g.CheckAcqSkills();
    EXPECT_EQ(moved, g.m_vSlotSkill[0][1].m_nSkill);
    EXPECT_EQ(0, g.m_vSlotSkill[0][2].m_nSkill);
    EXPECT_EQ(1, Stock(dropped));
}
