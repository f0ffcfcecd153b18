// The skill windows on the draw recorder:
//  - key help: the parts and their joining as a table, nothing drawn when
//    every part is empty;
//  - a unit's slot window: class 0 gives the frame and header only; header
//    forms (reserve, SP); dimming of unpayable SP and spent uses; the mark
//    column and set mark in battle-command mode 1; empty slots' symbols in
//    the preparation scene only;
//  - stock and shop windows: widths, count 9999 hidden, count columns,
//    empty text, the stock-use condition of a user;
//  - rows: use counts in the small fonts, no cost for equipment, prices;
//  - next-list previews: only with the option and another usable list.
#include <gtest/gtest.h>

#include "game/battle/SkillLists.h"
#include "game/battle/SkillWindows.h"
#include "game/battle/Unit.h"
#include "game/battle/tests/draw/DrawFixture.h"
#include "game/shell/Engine.h"

namespace {

class SkillWindowTest : public DrawFixture {
protected:
    // A skill of list 0 usable in the battle's skill command, in category 1.
    int UsableSkill(const char *name, int costType, int cost)
    {
        const int s = AddSkill(0);
        cSkill &k = Skill(s);
        k.m_strName = name;
        k.m_nCategory = 1;
        k.m_bBattleSkill = 1;
        k.m_nCostType = costType;
        if (costType == kCostSp)
            k.m_nSpCost = cost;
        else
            k.m_nUseLimit = cost;
        return s;
    }
};

TEST_F(SkillWindowTest, KeyHelpParts)
{
    g_vecSkillList[0].m_bReserve = 1;
    struct Case {
        int usable, reserveView, noSwitch, noReserveKey, charaKeys, swapKey;
        const char *text;
    } cases[] = {
        {1, 0, 0, 0, 0, 0, "T10"},
        {2, 0, 0, 0, 1, 1, "T8\nT11\nT10\nT12"},
        {2, 1, 0, 0, 1, 0, "T9"},
        {2, 0, 1, 0, 1, 0, "T8"},
        {1, 0, 0, 1, 0, 1, "T12"},
        {1, 0, 0, 1, 0, 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.text, SkillMenuKeyHelpText(0, c.usable, c.reserveView, c.noSwitch, c.noReserveKey, c.charaKeys,
                                               c.swapKey));
    }
    // An empty part leaves no empty line.
    g_System.m_vecTerm[11].clear();
    EXPECT_EQ("T8\nT10", SkillMenuKeyHelpText(0, 2, 0, 0, 0, 1, 0));

    DrawSkillMenuKeyHelp(&dest, 10, 20, 0, 5, 1, 0, 0, 1, 0, 0);
    EXPECT_TRUE(rec.records.empty());
    DrawSkillMenuKeyHelp(&dest, 10, 20, 0, 5, 2, 0, 0, 1, 0, 0);
    ASSERT_EQ(1u, rec.records.size());
    EXPECT_EQ(kRecTextBox, rec.records[0].kind);
    EXPECT_EQ(20 + 5 * 16 + 20, rec.records[0].y);
}

TEST_F(SkillWindowTest, ClassZeroGetsFrameAndHeaderOnly)
{
    cFriend u = MakeAlly();
    Hold(u, 0, UsableSkill("Cut", kCostSp, 1));
    u.m_nClass = 0;
    u.DrawSkillList_Plain(&dest, 0, 0, 0, 0, 4);
    const std::vector<std::string> header = {"List"};
    EXPECT_EQ(header, rec.Texts());
    ASSERT_EQ(1u, rec.OfKind(kRecBox).size());
    EXPECT_EQ(224, rec.OfKind(kRecBox)[0].w);
    EXPECT_EQ(80, rec.OfKind(kRecBox)[0].h);
    EXPECT_TRUE(rec.OfKind(kRecBlt).empty());
}

TEST_F(SkillWindowTest, HeadersOfTheSlotWindow)
{
    g_System.m_vecParamInfo.resize(kParamInfoCount);
    g_System.m_vecParamInfo[kParamSP].m_strName = "MP";
    cFriend u = MakeAlly();
    u.m_Param[kParamSP].m_nCurrent = 7;
    u.DrawSkillList_Titled(&dest, 0, 0, 0, 0, 2);
    g_vecSkillList[0].m_bShowSpInHeader = 1;
    u.DrawSkillList_Plain(&dest, 0, 0, 0, 0, 2);
    const std::vector<std::string> headers = {"List>T6", "List MP 7"};
    EXPECT_EQ(headers, rec.Texts());
    // The header line under each.
    auto lines = rec.OfKind(kRecFill);
    ASSERT_EQ(2u, lines.size());
    EXPECT_EQ(15, lines[0].y);
    EXPECT_EQ(0xFFFAFAFAu, lines[0].colour);
}

TEST_F(SkillWindowTest, SlotRowsDimmedWhenTheUnitCannotPay)
{
    cFriend u = MakeAlly();  // SP 10
    Hold(u, 0, UsableSkill("Cheap", kCostSp, 10));
    Hold(u, 1, UsableSkill("Dear", kCostSp, 11));
    Hold(u, 2, UsableSkill("Spent", kCostUses, 3));
    Hold(u, 3, UsableSkill("Left", kCostUses, 3));
    u.m_vSlotSkill[0][3].m_nUsesLeft = 2;
    u.DrawSkillList_Plain(&dest, 0, 0, 0, 0, 4);
    struct Row {
        const char *name;
        int font;
        int y;
    } rows[] = {{"Cheap", kRowFont, 16}, {"Dear", kDimFont, 32}, {"Spent", kDimFont, 48}, {"Left", kRowFont, 64}};
    for (const Row &r : rows) {
        SCOPED_TRACE(r.name);
        const DRAW_RECORD *t = rec.TextRecord(r.name);
        ASSERT_NE(nullptr, t);
        EXPECT_EQ(Font(r.font), t->font);
        EXPECT_EQ(32, t->x);  // skill column x + 16, name 16 further
        EXPECT_EQ(r.y, t->y);
    }
    // Costs: SP "%3d" at x + 148, uses in the small font at x + 150/167/174.
    const DRAW_RECORD *sp = rec.TextRecord(" 11");
    ASSERT_NE(nullptr, sp);
    EXPECT_EQ(16 + 148, sp->x);
    const DRAW_RECORD *uses = rec.TextRecord(" 2");
    ASSERT_NE(nullptr, uses);
    EXPECT_EQ(Font(kCountFont), uses->font);
    EXPECT_EQ(16 + 150, uses->x);
    // In the reserve view nothing is dimmed for cost.
    u.m_vReserveSkill[0][0] = u.m_vSlotSkill[0][1];
    rec.Clear();
    u.DrawSkillList_Titled(&dest, 0, 0, 0, 0, 2);
    EXPECT_EQ(Font(kRowFont), rec.TextRecord("Dear")->font);
}

TEST_F(SkillWindowTest, MarkColumnAndSetMarkInAutoMode)
{
    g_System.m_nBattleMode = kBattleModeAuto;
    g_vecSkillList[0].m_vCmd.resize(7);
    g_vecSkillList[0].m_vCmd[2].m_bEnable = 1;
    cFriend u = MakeAlly();
    Hold(u, 1, UsableSkill("Set", kCostSp, 1));
    u.m_vSlotSkill[0][1].m_bEquipped = 1;
    u.DrawSkillList_Plain(&dest, 100, 0, 0, 0, 4);
    EXPECT_EQ(240, rec.OfKind(kRecBox)[0].w);
    EXPECT_EQ(100 + 48, rec.TextRecord("Set")->x);
    auto marks = rec.BltsFrom(Marks());
    ASSERT_EQ(1u, marks.size());
    EXPECT_EQ(116, marks[0].x);
    EXPECT_EQ(32, marks[0].y);
    EXPECT_EQ(112, marks[0].sy);
}

TEST_F(SkillWindowTest, EmptySlotSymbolsOnlyInThePreparationScene)
{
    cSkillList &l = g_vecSkillList[0];
    l.m_nSlotRule = kSlotRuleRestricted;
    l.m_bShowNeedSense = 1;
    l.m_vSlot.resize(3);
    l.m_vSlot[0].m_bShowAllSymbols = 0;
    l.m_vSlot[0].m_nEmptySymbol = 77;
    l.m_vSlot[1].m_bShowAllSymbols = 1;
    l.m_vSlot[1].m_bAnyCategory = 0;
    l.m_vSlot[1].m_vCond.resize(2);
    l.m_vSlot[1].m_vCond[0].m_nCategory = 2;
    l.m_vSlot[1].m_vCond[1].m_nCategory = 0;
    l.m_vSlot[2].m_bShowAllSymbols = 1;
    l.m_vSlot[2].m_bAnyCategory = 1;
    cFriend u = MakeAlly();
    u.BuildSkillSlots(true);
    ASSERT_EQ(3, u.m_vSlotSkill[0].Count());
    u.m_vSense.resize(1);
    u.m_vSense[0] = {4, 0, 6};  // category 1 cannot be learnt

    SceneType() = kSceneMap;
    u.DrawSkillList_Plain(&dest, 0, 0, 0, 0, 3);
    EXPECT_TRUE(rec.BltsFrom(Symbols()).empty());

    SceneType() = kSceneReady;
    rec.Clear();
    u.DrawSkillList_Plain(&dest, 0, 0, 0, 0, 3);
    auto icons = rec.BltsFrom(Symbols());
    struct Icon {
        int n, x, y;
    } expect[] = {{77, 16, 16}, {42, 16, 32}, {40, 32, 32}, {40, 16, 48}, {42, 32, 48}};
    ASSERT_EQ(5u, icons.size());
    for (size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ((expect[i].n % 32) * 16, icons[i].sx);
        EXPECT_EQ((expect[i].n / 32) * 16, icons[i].sy);
        EXPECT_EQ(expect[i].x, icons[i].x);
        EXPECT_EQ(expect[i].y, icons[i].y);
    }
    // The unit's senses under the category symbols (not under the single one).
    auto digits = rec.OfKind(kRecNumber);
    ASSERT_EQ(4u, digits.size());
    EXPECT_EQ(6, digits[0].nValue);
    EXPECT_EQ(40, digits[0].y);
}

TEST_F(SkillWindowTest, StockWindowCountsAndWidths)
{
    const int a = UsableSkill("Herb", kCostUses, 5);
    const int b = UsableSkill("Sword", kCostSp, 0);
    Skill(b).m_nKind = kSkillKindPhysicalWeapon;
    VECTOR_CLASS<cHasSkill> entries(3);
    entries[0].m_nList = 0, entries[0].m_nSkill = a, entries[0].m_nNum = 3;
    entries[1].m_nList = 0, entries[1].m_nSkill = b, entries[1].m_nNum = kUnlimitedGoods;

    struct Case {
        int showNum, priceMode, width;
    } widths[] = {{1, 1, 416}, {1, 0, 272}, {0, 2, 352}, {0, 0, 208}};
    for (const Case &c : widths) {
        rec.Clear();
        DrawHasSkillList_NoText(&dest, 0, 0, entries, 0, 0, 3, c.showNum, c.priceMode, 0);
        EXPECT_EQ(c.width, rec.OfKind(kRecBox)[0].w);
        EXPECT_EQ(64, rec.OfKind(kRecBox)[0].h);
    }
    rec.Clear();
    DrawHasSkillList_Plain(&dest, 0, 0, entries, 0, 0, 3, 1, kPriceNone, nullptr, "----");
    // Header, the counted entry at x + 208, no count for 9999, the empty text.
    EXPECT_NE(nullptr, rec.TextRecord("T5>List"));
    const DRAW_RECORD *count = rec.TextRecord(" 3T13");
    ASSERT_NE(nullptr, count);
    EXPECT_EQ(208, count->x);
    EXPECT_EQ(16, count->y);
    EXPECT_EQ(nullptr, rec.TextRecord("9999T13"));
    EXPECT_EQ(48, rec.TextRecord("----")->y);
    // The use count of a stock row is the skill's limit; a weapon shows no cost.
    EXPECT_NE(nullptr, rec.TextRecord(" 5"));
    EXPECT_EQ(nullptr, rec.TextRecord("  0"));

    rec.Clear();
    DrawHasSkillList_Plain(&dest, 0, 0, entries, 0, 0, 1, 1, kPriceBuy, "Shop", nullptr);
    EXPECT_NE(nullptr, rec.TextRecord(" T23 3"));
    EXPECT_EQ(320, rec.TextRecord(" T23 3")->x);
}

TEST_F(SkillWindowTest, StockUseFollowsLearningConditionsForAUser)
{
    g_vecSkillList[0].m_bStockUseAsLearn = 1;
    const int s = UsableSkill("Hard", kCostSp, 1);
    Skill(s).m_nNeedSense = 5;
    VECTOR_CLASS<cHasSkill> entries(1);
    entries[0].m_nList = 0, entries[0].m_nSkill = s, entries[0].m_nNum = 1;
    cFriend u = MakeAlly();
    u.m_vSense.resize(1);
    u.m_vSense[0] = {0, 1, 0};
    DrawHasSkillList_ForUser(&dest, 0, 0, entries, 0, 0, 1, 1, 0, 0, &u);
    EXPECT_EQ(Font(kDimFont), rec.TextRecord("Hard")->font);
    u.m_vSense[0][1] = 5;
    rec.Clear();
    DrawHasSkillList_ForUser(&dest, 0, 0, entries, 0, 0, 1, 1, 0, 0, &u);
    EXPECT_EQ(Font(kRowFont), rec.TextRecord("Hard")->font);
}

TEST_F(SkillWindowTest, NextListPreviewNeedsTheOptionAndAnotherList)
{
    g_vecSkillList.push_back(g_vecSkillList[0]);
    g_vecSkillList[1].m_strName = "Second";
    RenumberSkillLists(g_vecSkillList);
    for (cSkillList &l : g_vecSkillList) {
        l.m_vSceneFlag.resize(kSkillListSceneCount);
        l.m_vSceneFlag[kMenuPrepAll] = 1;
    }
    cFriend u = MakeAlly();
    u.BuildSkillSlots(true);
    g_System.m_bTwoSkillLists = 0;
    DrawCharaNextSkillList_NoMark(300, 0, &u, 0, kMenuPrepAll);
    EXPECT_TRUE(rec.records.empty());

    g_System.m_bTwoSkillLists = 1;
    DrawCharaNextSkillList_NoMark(300, 0, &u, 0, kMenuPrepAll);
    ASSERT_NE(nullptr, rec.TextRecord("Second"));
    EXPECT_EQ(&g_DD.sdBackBuffer, rec.TextRecord("Second")->dest);
    EXPECT_EQ((u.m_vSlotSkill[1].Count() + 1) * 16, rec.OfKind(kRecBox)[0].h);

    // With one usable list nothing is drawn again.
    g_vecSkillList[1].m_vSceneFlag[kMenuPrepAll] = 0;
    rec.Clear();
    DrawCharaNextSkillList_NoMark(300, 0, &u, 0, kMenuPrepAll);
    g_Party.m_vStock.resize(2);
    DrawNextHasSkillList_Plain(&dest, 0, 0, g_Party.m_vStock, 0, kMenuPrepAll, 5);
    EXPECT_TRUE(rec.records.empty());
}

TEST_F(SkillWindowTest, NameBoxAndHelp)
{
    const int s = UsableSkill("Flame", kCostSp, 3);
    Skill(s).m_strHelp = "Burns";
    Skill(s).DrawNameBox(&dest, 10, 10, 0);
    EXPECT_EQ(96, rec.OfKind(kRecBox)[0].w);
    EXPECT_EQ(nullptr, rec.TextRecord("  3"));  // no cost
    rec.Clear();
    cAcqSkill slot;
    slot.m_nList = 0;
    slot.m_nSkill = s;
    slot.DrawHelp(&dest, 16, 400);
    EXPECT_EQ(608, rec.OfKind(kRecBox)[0].w);
    EXPECT_NE(nullptr, rec.TextRecord("Burns"));
    rec.Clear();
    Skill(0).DrawHelp(&dest, 16, 400);
    EXPECT_TRUE(rec.records.empty());
}

}  // namespace
