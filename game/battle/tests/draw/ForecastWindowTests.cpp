// The forecast windows of a fight on the draw recorder (automatic battle,
// two class-1 allies of parameters 10, HP caption "HP" of 3 digits):
//  - both windows: name, HP line, the arrows, the set skill and its four
//    items; a hit rate and a critical rate below 0 show 0, a recovery shows
//    "+" and the amount; the number of actions is the planned time line's;
//  - the item switches: only the switched-on rows, while the damage row
//    counts in the height whenever there is a set skill; a side without a
//    set skill shows no skill and no items;
//  - switched off (or a missing side) nothing is drawn; the map's forecast
//    refuses two units of one side and plans the time lines itself;
//  - the battle scene in automatic battle draws the windows at y 318.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "data/System.h"
#include "game/battle/BattleCalc.h"
#include "game/battle/BattleChara.h"
#include "game/battle/ForecastWindows.h"
#include "game/battle/tests/draw/BattleSceneFixture.h"

namespace {

// A rate row: "%s %3d%%".
std::string Rate(const char *term, int value)
{
    char line[64];
    std::snprintf(line, sizeof line, "%s %3d%%", term, value);
    return line;
}

class ForecastWindowTest : public BattleSceneFixture {
protected:
    void SetUp() override
    {
        BattleSceneFixture::SetUp();
        g_System.m_nBattleMode = kBattleModeAuto;
        g_System.m_bShowForecast = 1;
        g_System.m_vecForecastItem.assign({1, 1, 1, 1});
        g_System.m_vecParamInfo[kParamHP].m_strName = "HP";
        g_System.m_vecParamInfo[kParamHP].m_nDigits = 3;
        // Left: a magic attack that misses and never hits hard on its own;
        // right: a recovery of its own side.
        m_bolt = AddSkill(kSkillMagic);
        Skill(m_bolt).m_strName = "Bolt";
        Skill(m_bolt).m_nTarget = 1;
        Skill(m_bolt).m_nHitRate = -5;
        Skill(m_bolt).m_nCriticalRate = -7;
        Skill(m_bolt).m_nEffectValue = 3;
        m_heal = AddSkill(kSkillRecovery);
        Skill(m_heal).m_strName = "Heal";
        Skill(m_heal).m_nTarget = 0;
        Skill(m_heal).m_nHitRate = 100;
        Skill(m_heal).m_nEffectValue = 4;
        for (int s : {m_bolt, m_heal}) Skill(s).m_bBattleSkill = 1;
        Hold(left, 0, m_bolt);
        Hold(right, 0, m_heal);
        left.SetEquipSkill(0, 0);
        right.SetEquipSkill(0, 0);
    }
    // Battle characters of the two allies as the battle makes them.
    void Make()
    {
        a = cBattleChara();
        b = cBattleChara();
        a.SetFromChara(&left);
        a.m_nSide = 0;
        b.SetFromChara(&right);
        b.m_nSide = 1;
    }
    // The texts drawn inside the window whose left edge is x.
    std::vector<std::string> TextsAt(int x0, int x1) const
    {
        std::vector<std::string> out;
        for (const DRAW_RECORD &r : rec.records)
            if (r.kind == kRecText && r.x >= x0 && r.x < x1) out.push_back(r.text);
        return out;
    }
    std::vector<DRAW_RECORD> Boxes() const { return rec.OfKind(kRecBox); }

    int m_bolt = 0, m_heal = 0;
    cBattleChara a, b;
};

TEST_F(ForecastWindowTest, BothWindowsWithTheirItems)
{
    Make();
    // The amounts as the battle would work them out on terrain 1.
    cBattleCalc bolt, heal;
    bolt.Set(&a, &b, &a, &b, 1, kActSkill, 0, 0, m_bolt, 0, 0);
    heal.Set(&a, &b, &b, &a, 1, kActSkill, 0, 0, m_heal, 0, 0);
    ASSERT_LT(bolt.m_nHitRate, 0);
    ASSERT_LT(bolt.m_nCritRate, 0);
    ASSERT_LT(heal.m_nAmount, 0) << "a recovery";

    rec.Clear();
    DrawBattleForecast(300, &a, &b, 1, 1);
    ASSERT_GT(a.m_vActTime.Count(), 0) << "the time lines were planned";
    // "HP %3d / %3d" is 12 characters: 192 pixels, the least width.
    const std::vector<DRAW_RECORD> boxes = Boxes();
    ASSERT_EQ(2u, boxes.size());
    EXPECT_EQ(64, boxes[0].x);
    EXPECT_EQ(300, boxes[0].y);
    EXPECT_EQ(192, boxes[0].w);
    EXPECT_EQ(16 * 8, boxes[0].h);
    EXPECT_EQ(384, boxes[1].x);
    EXPECT_EQ(16 * 8, boxes[1].h);

    const std::vector<std::string> leftTexts = TextsAt(0, 320);
    const std::vector<std::string> expectLeft = {
        "Lefty", "HP  10 /  10", ">>>>", "Bolt", "  0", "T1   0%", "T2   0%", "T3 -" + std::to_string(bolt.m_nAmount),
        "T4 " + std::to_string(a.m_vActTime.Count())};
    EXPECT_EQ(expectLeft, leftTexts);
    const std::vector<std::string> expectRight = {
        "Righty", "HP  10 /  10", "<<<<", "Heal", "  0", "T1 100%", Rate("T2", std::max(heal.m_nCritRate, 0)),
        "T3 +" + std::to_string(-heal.m_nAmount), "T4 " + std::to_string(b.m_vActTime.Count())};
    EXPECT_EQ(expectRight, TextsAt(320, 640));
    const DRAW_RECORD *arrows = rec.TextRecord(">>>>");
    ASSERT_TRUE(arrows);
    EXPECT_EQ(64 + 192 - 64, arrows->x);
    EXPECT_EQ(300 + 32, arrows->y);
    EXPECT_EQ(384, rec.TextRecord("<<<<")->x);
    EXPECT_EQ(300 + 64, rec.TextRecord("T1 100%")->y);

    // Too little SP for the bolt: its row is dimmed.
    Skill(m_bolt).m_nSpCost = 11;
    rec.Clear();
    DrawBattleForecast(300, &a, &b, 1, 0);
    const DRAW_RECORD *bolted = rec.TextRecord("Bolt");
    ASSERT_TRUE(bolted);
    EXPECT_EQ(Font(kDimFont), bolted->font);
    EXPECT_EQ(Font(kRowFont), rec.TextRecord("Heal")->font);
}

TEST_F(ForecastWindowTest, ItemSwitchesAndASideWithoutSetSkill)
{
    right.SetEquipSkill(-1, -1);
    Make();
    g_System.m_vecForecastItem.assign({0, 0, 0, 1});
    rec.Clear();
    DrawBattleForecast(300, &a, &b, 1, 0);
    const std::vector<DRAW_RECORD> boxes = Boxes();
    ASSERT_EQ(2u, boxes.size());
    // Left: the actions row, and the damage row counted although it is off.
    EXPECT_EQ(16 * 6, boxes[0].h);
    EXPECT_EQ((std::vector<std::string>{"Lefty", "HP  10 /  10", ">>>>", "Bolt", "  0", "T4 0"}), TextsAt(0, 320));
    // Right: no set skill, no result; the switched-on row counts, unshown.
    EXPECT_EQ(16 * 5, boxes[1].h);
    EXPECT_EQ((std::vector<std::string>{"Righty", "HP  10 /  10", "<<<<"}), TextsAt(320, 640));

    // A wide HP line widens the window: "HP %5d / %5d" is 16 characters.
    g_System.m_vecParamInfo[kParamHP].m_nDigits = 5;
    rec.Clear();
    DrawBattleForecast(300, &a, &b, 1, 0);
    ASSERT_EQ(2u, Boxes().size());
    EXPECT_EQ(256, Boxes()[0].w);
    EXPECT_EQ((320 - 256) / 2, Boxes()[0].x);
    EXPECT_EQ(320 + (320 - 256) / 2, Boxes()[1].x);
}

TEST_F(ForecastWindowTest, NothingWhenSwitchedOffOrOneSided)
{
    Make();
    rec.Clear();
    DrawBattleForecast(300, &a, nullptr, 1, 1);
    EXPECT_TRUE(rec.records.empty());
    g_System.m_bShowForecast = 0;
    DrawBattleForecast(300, &a, &b, 1, 1);
    EXPECT_TRUE(rec.records.empty());
    EXPECT_EQ(0, a.m_vActTime.Count()) << "nothing planned either";
    right.m_bEnemy = 1;
    ShowBattleForecast(300, &left, &right, 1);
    EXPECT_TRUE(rec.records.empty());

    // The map's forecast: a unit of each side, the time lines planned.
    g_System.m_bShowForecast = 1;
    ShowBattleForecast(300, &left, &right, 1);
    EXPECT_EQ(2u, Boxes().size());
    EXPECT_TRUE(rec.TextRecord("Lefty"));
    const DRAW_RECORD *actions = nullptr;
    for (const DRAW_RECORD &r : rec.records)
        if (r.kind == kRecText && r.text.rfind("T4 ", 0) == 0 && !actions) actions = &r;
    ASSERT_TRUE(actions);
    EXPECT_NE("T4 0", actions->text);
    rec.Clear();
    right.m_bEnemy = 0;
    ShowBattleForecast(300, &left, &right, 1);
    ShowBattleForecast(300, &left, nullptr, 1);
    EXPECT_TRUE(rec.records.empty()) << "one side only";
}

TEST_F(ForecastWindowTest, TheBattleShowsItInAutomaticBattle)
{
    Start();
    rec.Clear();
    scene->DrawBattle();
    std::vector<int> xs;
    for (const DRAW_RECORD &r : Boxes())
        if (r.y == 318) xs.push_back(r.x);
    EXPECT_EQ((std::vector<int>{64, 384}), xs);
    EXPECT_TRUE(rec.TextRecord("Bolt"));
    g_System.m_bShowForecast = 0;
    rec.Clear();
    scene->DrawBattle();
    for (const DRAW_RECORD &r : Boxes()) EXPECT_NE(318, r.y);
}

}  // namespace
