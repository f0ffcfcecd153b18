// Small skill records: slots, accepted categories, held and learnt skills, categories.
//  - cSlot / cAcqSkill: exact stream (slot's vector last, embedded slot without a count)
//  - cAcqSkill copy and compare reach into the embedded slot
//  - cCateg rate by file version: absent before 70, forced to 1.0 before 122, kept from 122
//  - constructor defaults that differ from a plain reset
#include <gtest/gtest.h>

#include "data/AcqSkill.h"
#include "data/Categ.h"
#include "data/Slot.h"
#include "data/tests/SkillTestBytes.h"
#include "tests/common/TempDir.h"

using namespace skilltest;

TEST(SkillRecords, ConstructorDefaults)
{
    cSlot slot;
    EXPECT_EQ(1, slot.m_bAnyCategory);
    EXPECT_EQ(1, slot.m_bShowAllSymbols);
    EXPECT_EQ(0, slot.m_nEmptySymbol);
    EXPECT_TRUE(slot.m_vCond.empty());

    cAcqSkill acq;
    EXPECT_EQ(0, acq.m_nSkill);
    EXPECT_EQ(1, acq.m_Slot.m_bAnyCategory);
    EXPECT_EQ(1, acq.m_Slot.m_bShowAllSymbols);

    cLearnSkill learn;
    EXPECT_EQ(1, learn.m_nSkill);
    EXPECT_EQ(0, learn.m_nLevel);

    cOrgSlotList org;
    EXPECT_EQ(0, org.m_bOwnSlots);
    ASSERT_EQ(1u, org.m_vSlot.size());
    EXPECT_EQ(1, org.m_vSlot[0].m_bAnyCategory);
    org.m_vSlot.clear();
    org.m_bOwnSlots = 1;
    org.SetDefault();
    EXPECT_EQ(0, org.m_bOwnSlots);
    EXPECT_EQ(1u, org.m_vSlot.size());

    cCateg categ;
    EXPECT_EQ(1.0, categ.m_dRate);
}

TEST(SkillRecords, AcqSkillStreamWithEmbeddedSlot)
{
    TempDir dir;
    cAcqSkill acq;
    acq.m_nList = 2;
    acq.m_nSkill = 5;
    acq.m_nUsesLeft = 7;
    acq.m_bEquipped = 1;
    acq.m_Slot.m_bAnyCategory = 0;
    acq.m_Slot.m_nEmptySymbol = 9;
    acq.m_Slot.m_vCond.resize(2);
    acq.m_Slot.m_vCond[1].m_nCategory = 3;
    ASSERT_EQ(1, acq.Save("acq.dat"));

    Bytes expected;
    Put32(expected, 261);
    Put32(expected, 2); Put32(expected, 5); Put32(expected, 7); Put32(expected, 1);
    Put32(expected, 0); Put32(expected, 1); Put32(expected, 9);  // any, show all, empty symbol
    Put32(expected, 2); Put32(expected, 0); Put32(expected, 3);  // accepted categories
    EXPECT_EQ(expected, TempDir::ReadBytes("acq.dat"));

    cAcqSkill back;
    ASSERT_EQ(1, back.Load("acq.dat"));
    EXPECT_EQ(1, back.Compare(acq));
}

TEST(SkillRecords, AcqSkillCopyIncludesSlot)
{
    cAcqSkill acq;
    acq.m_nSkill = 4;
    acq.m_Slot.m_bAnyCategory = 0;
    acq.m_Slot.m_vCond.resize(1);
    acq.m_Slot.m_vCond[0].m_nCategory = 6;

    cAcqSkill copied;
    copied.Copy(acq);
    cAcqSkill constructed(acq);
    cAcqSkill assigned;
    assigned = acq;
    for (const cAcqSkill *c : {&copied, &constructed, &assigned}) {
        EXPECT_EQ(1, c->Compare(acq));
        EXPECT_EQ(0, c->m_Slot.m_bAnyCategory);
        ASSERT_EQ(1u, c->m_Slot.m_vCond.size());
        EXPECT_EQ(6, c->m_Slot.m_vCond[0].m_nCategory);
    }

    // A difference only inside the slot's accepted categories is a difference.
    copied.m_Slot.m_vCond[0].m_nCategory = 7;
    EXPECT_EQ(0, copied.Compare(acq));
    EXPECT_EQ(6, acq.m_Slot.m_vCond[0].m_nCategory) << "the copy is deep";
}

TEST(SkillRecords, CategRateByVersion)
{
    TempDir dir;
    struct Case { uint32_t version; bool hasRate; double expected; } cases[] = {
        {69, false, 1.0}, {70, true, 1.0}, {121, true, 1.0}, {122, true, 0.25}, {261, true, 0.25},
    };
    for (const Case &c : cases) {
        Bytes b;
        Put32(b, c.version);
        Put32(b, 4);
        PutStr(b, "火");
        if (c.hasRate) PutDouble(b, 0.25);
        TempDir::WriteBytes("categ.dat", b);
        cCateg categ;
        ASSERT_EQ(1, categ.Load("categ.dat")) << c.version;
        EXPECT_EQ(4, categ.m_nSymbol) << c.version;
        EXPECT_EQ("火", categ.m_strName) << c.version;
        EXPECT_EQ(c.expected, categ.m_dRate) << c.version;
    }
}
