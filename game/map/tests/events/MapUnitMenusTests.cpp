// Phases 14 ("装備"), 15 ("スキル") and 16 ("ストック") driven frame by
// frame with scripted keys on the device-less map scene:
// - "装備" outside equipment mode only sounds the refusal and returns to the
//   command menu; in equipment mode the list opens on the set skill, a
//   weapon is refused and an action skill becomes the set skill without
//   ending the action;
// - a unit heals itself through "スキル"; a full neighbour, a cell outside
//   the acting range and an empty cell are refused; cancel goes back to the
//   list, then to the command menu;
// - after a use the menu reopens on the same list and row, for the unit's
//   skills and for the party's stock;
// - the wait command's skill choice in equipment mode takes what the battle
//   skill test accepts (no weapon, no SP asked) and ends the action;
// - one press, one sound: button 2 on a unit of the allies' turn opens its
//   skill lists or is refused once; button 5 through the scene's frame
//   sounds once where the terrain information takes it and where no phase
//   does.
#include <vector>

#include "game/battle/SkillLists.h"
#include "game/map/tests/events/MapPhaseFixture.h"

namespace {

using eventtest::MapSkillTest;
using Se = std::vector<int>;

constexpr int kEquip = 14, kSkill = 15, kStock = 16;
constexpr int kDown = kInputDown, kRight = kInputRight;

class MapUnitMenusTest : public MapSkillTest {
protected:
    // The cursor levels of the command menu as phase 10 leaves them when it
    // opens a command: the map cursor, the command menu and the new level.
    void OpenFromCommandMenu(cChara *unit, int phase)
    {
        g_MapCursor.Reset();
        map->SetCursorCell(UnitX(*unit), UnitY(*unit));
        g_MapCursor.Push(0);
        g_MapCursor.m_lpCurrent->nRow = 3;  // the command's row
        g_MapCursor.Push(0);
        map->m_lpSelUnit = unit;
        Go(phase);
        Sounds();
    }
    int Row() const { return g_MapCursor.m_lpCurrent->nRow; }
    void ExpectBackInCommandMenu(const char *why)
    {
        EXPECT_EQ(kMapPhaseUnitCommand, map->m_nPhase) << why;
        EXPECT_EQ(2, map->m_nStep) << why;
        EXPECT_EQ(2, g_MapCursor.Levels()) << why;
        EXPECT_EQ(3, Row()) << why;  // the command menu's row again
    }
};

TEST_F(MapUnitMenusTest, EquipIsRefusedOutsideEquipmentModeAndSetsTheSkillInIt)
{
    cChara *u = Holder(0, 4, 4, {kSword, kHeal, kAttack});
    g_System.m_nBattleMode = kBattleModeManual;
    OpenFromCommandMenu(u, kEquip);
    Step();
    EXPECT_EQ(Sounds(), Se{3});
    ExpectBackInCommandMenu("manual mode");

    // Equipment mode: the list opens on the set skill.
    g_System.m_nBattleMode = kBattleModeAuto;
    ASSERT_EQ(1, u->SetEquipSkill(0, 2));
    OpenFromCommandMenu(u, kEquip);
    Step();
    EXPECT_EQ(1, map->m_nStep);
    EXPECT_EQ(2, Row());
    Step(0, kInputUp);
    Step(0, kInputUp);
    Sounds();
    Step(kB1);  // the weapon
    EXPECT_EQ(Sounds(), Se{3});
    EXPECT_EQ(1, Slot(u, 2).m_bEquipped);
    Step(0, kDown);
    Sounds();
    Step(kB1);  // the recovery skill has no battle flag
    EXPECT_EQ(Sounds(), Se{3});
    Skill(kHeal).m_bBattleSkill = 1;
    u->m_Param[kParamSP].m_nCurrent = 0;  // the SP is not asked
    Step(kB1);
    EXPECT_EQ(Sounds(), Se{7});
    EXPECT_EQ(1, Slot(u, 1).m_bEquipped);
    EXPECT_EQ(0, Slot(u, 2).m_bEquipped);
    EXPECT_EQ(kEquip, map->m_nPhase);  // equipping does not end the action
    EXPECT_EQ(0, UnitActed(*u));
    Step(kB2);
    EXPECT_EQ(Sounds(), Se{2});
    ExpectBackInCommandMenu("cancel");
}

TEST_F(MapUnitMenusTest, AUnitHealsItselfAndTheSkillMenuReopensOnTheSameRow)
{
    cChara *u = Holder(0, 4, 4, {kAttack, kSword, kHeal});
    cChara *full = Holder(0, 5, 4, {});
    cChara *distant = Holder(0, 6, 4, {});
    distant->m_Param[kParamHP].m_nCurrent = 1;
    u->m_Param[kParamHP].m_nCurrent = 2;
    OpenFromCommandMenu(u, kSkill);
    Step();
    EXPECT_EQ(0, Row());  // nothing remembered yet: the list's first row
    Step(kB1);            // an attack is no map skill
    EXPECT_EQ(Sounds(), Se{3});
    Step(0, kDown);
    Step(0, kDown);
    Sounds();
    Step(kB1);
    EXPECT_EQ(Sounds(), Se{1});
    EXPECT_EQ(3, map->m_nStep);
    EXPECT_EQ(4, g_MapCursor.m_lpCurrent->nColumn);  // on the unit's cell
    EXPECT_EQ(4, g_MapCursor.m_lpCurrent->nRow);

    // A full neighbour, a damaged unit outside the range, an empty cell.
    Step(0, kRight);
    Sounds();
    Step(kB1);
    EXPECT_EQ(Sounds(), Se{3});
    EXPECT_EQ(full, map->m_lpTargetUnit);
    Step(0, kRight);
    Sounds();
    Step(kB1);
    EXPECT_EQ(Sounds(), Se{3});
    EXPECT_EQ(1, Hp(distant));
    Step(0, kDown);
    Sounds();
    Step(kB1);
    EXPECT_EQ(Sounds(), Se{3});
    EXPECT_EQ(10, Sp(u));  // nothing paid
    EXPECT_EQ(3, map->m_nStep);

    // Cancel: back to the list on its row, then to the target step again.
    Step(kB2);
    EXPECT_EQ(Sounds(), Se{2});
    EXPECT_EQ(1, map->m_nStep);
    EXPECT_EQ(2, Row());
    Step(kB1);
    Sounds();
    Step(kB1);  // the cursor starts on the unit itself
    EXPECT_EQ(Sounds(), Se{16});
    EXPECT_EQ(17, Hp(u));  // 2 + 魔力 10 + 5
    EXPECT_EQ(7, Sp(u));
    EXPECT_EQ(kMapPhaseWaitEnd, map->m_nPhase);
    EXPECT_EQ(3, map->m_nStep);
    EXPECT_EQ(0, u->m_nMapSkillList);
    EXPECT_EQ(2, u->m_nMapSkillEntry);

    // The next opening starts on the remembered row.
    OpenFromCommandMenu(u, kSkill);
    Step();
    EXPECT_EQ(1, map->m_nStep);
    EXPECT_EQ(2, Row());
    Step(kB2);
    EXPECT_EQ(Sounds(), Se{2});
    ExpectBackInCommandMenu("skill cancel");
}

TEST_F(MapUnitMenusTest, TheStockHealsANeighbourAndReopensOnThePartysRememberedRow)
{
    cChara *u = Holder(0, 4, 4, {});
    cChara *ally = Holder(0, 4, 5, {});
    ally->m_Param[kParamHP].m_nCurrent = 3;
    Stock(1, kHeal, 2);
    OpenFromCommandMenu(u, kStock);
    Step();
    EXPECT_EQ(0, Row());
    Step(kB1);  // an empty entry
    EXPECT_EQ(Sounds(), Se{3});
    Step(0, kDown);
    Sounds();
    Step(kB1);
    EXPECT_EQ(Sounds(), Se{1});
    Step(0, kDown);
    Sounds();
    Step(kB1);
    EXPECT_EQ(Sounds(), Se{16});
    EXPECT_EQ(18, Hp(ally));
    EXPECT_EQ(1, g_Party.m_vStock[0][1].m_nNum);
    EXPECT_EQ(10, Sp(u));
    EXPECT_EQ(kMapPhaseWaitEnd, map->m_nPhase);
    EXPECT_EQ(0, g_Party.m_nStockMenuList);
    EXPECT_EQ(1, g_Party.m_nStockMenuRow);

    OpenFromCommandMenu(u, kStock);
    Step();
    EXPECT_EQ(1, Row());

    // No list usable in the stock menu: refused at once.
    g_vecSkillList[0].m_vSceneFlag[kMenuMapStock] = 0;
    OpenFromCommandMenu(u, kStock);
    Step();
    EXPECT_EQ(Sounds(), Se{3});
    ExpectBackInCommandMenu("no stock list");
}

TEST_F(MapUnitMenusTest, WaitInEquipmentModeSetsABattleSkillWithoutAskingItsSp)
{
    g_System.m_nBattleMode = kBattleModeAuto;
    cChara *u = Holder(0, 4, 4, {kSword, kAttack});
    u->m_Param[kParamSP].m_nCurrent = 0;  // the attack costs 5
    OpenFromCommandMenu(u, kMapPhaseWaitEnd);
    Step();
    ASSERT_EQ(1, map->m_nStep);
    EXPECT_EQ(0, Row());
    Step(kB1);  // a weapon
    EXPECT_EQ(Sounds(), Se{3});
    EXPECT_EQ(1, map->m_nStep);
    Step(0, kDown);
    Sounds();
    Step(kB1);
    const Se accepted = Sounds();
    ASSERT_FALSE(accepted.empty());
    EXPECT_EQ(accepted.front(), 7);
    EXPECT_EQ(1, Slot(u, 1).m_bEquipped);
    EXPECT_EQ(1, map->m_nSkillSel);
    EXPECT_EQ(1, UnitActed(*u));
    EXPECT_EQ(kMapPhaseFriendTurn, map->m_nPhase);
}

// One press plays its sound once. Button 2 in the allies' turn: on a unit
// while its skill list is offered on the map it opens the list (system
// sound 1); while no list is offered it is refused (system sound 3, once);
// an empty cell takes no key. Button 5 through the scene's frame: over the
// map, where the terrain information switches with it, and in a phase that
// draws nothing; both times the party's first display switch turns and
// system sound 5 plays once.
TEST_F(MapUnitMenusTest, OnePressPlaysItsSoundOnce)
{
    Holder(0, 4, 4, {kHeal});
    Go(kMapPhaseFriendTurn);
    Step();
    int &offered = g_vecSkillList[0].m_vSceneFlag.At(kMenuMapAll);
    struct Case {
        int offered, x, y;
        Se sounds;
        int step;
    };
    for (const Case &c : {Case{0, 4, 4, Se{3}, 1}, Case{1, 8, 8, Se{}, 1}, Case{1, 4, 4, Se{1}, 2}}) {
        offered = c.offered;
        map->SetCursorCell(c.x, c.y);
        map->m_nStep = 1;
        Sounds();
        Step(kB2);
        EXPECT_EQ(Sounds(), c.sounds) << c.x << "," << c.y << " offered " << c.offered;
        EXPECT_EQ(map->m_nStep, c.step) << c.x << "," << c.y << " offered " << c.offered;
        if (map->m_nStep == 2) Step(kB2);  // closed again
    }

    constexpr uint16_t kB5 = 1 << 4;
    auto press = [&](uint16_t buttons) {
        INPUT_STATE &in = g_vecInput.At(0);
        in.m_wButton = buttons;
        map->Frame();
        in.m_wButton = 0;
        map->Frame();
    };
    const int display = g_Party.m_bDisplay1;
    map->m_nStep = 1;
    for (int phase : {int(kMapPhaseFriendTurn), 33}) {
        Go(phase, 1);
        Sounds();
        press(kB5);
        EXPECT_EQ(Sounds(), Se{5}) << "phase " << phase;
        EXPECT_EQ(g_Party.m_bDisplay1, !display) << "phase " << phase;
        press(kB5);  // and back
        EXPECT_EQ(Sounds(), Se{5}) << "phase " << phase;
        EXPECT_EQ(g_Party.m_bDisplay1, display) << "phase " << phase;
    }
}

}  // namespace
