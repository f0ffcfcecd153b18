// The battle target (phase 12) and the battle start (phase 28), frame by
// frame with scripted keys on the device-less map scene, entered as the
// command menu enters them (its cursor levels below):
// - manual battle: only a foe beside the ally is accepted (its own cell, an
//   ally beside it, an empty cell and a foe out of reach are refused); the
//   set-up record of that fight; cancel goes back to the command menu;
// - the record of a computer unit's attack: the ally still on the left, the
//   terrain of the ally's cell, the right side charging;
// - automatic battle: cancelling restores the skill set when the phase
//   began, a skill or none; refusals of a skill the SP cannot pay, a weapon,
//   an empty list; no usable list at all goes back to the command menu;
// - battle start: terms 9 and 10 name the ally and the computer-side unit
//   whichever attacks, triggers 10 then 17, then the fade-out to the battle;
//   a trigger-10 page that ends the stage stops before the battle.
#include <algorithm>
#include <string>
#include <vector>

#include "data/Skill.h"
#include "data/SkillList.h"
#include "game/map/tests/events/MapPhaseFixture.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameScene.h"

namespace {

using eventtest::Fired;

constexpr int kPhaseBattleTarget = 12;
constexpr int kAutoBattle = 5;  // skill menu kind "オート戦闘：…「装備」"

class MapBattleTest : public eventtest::MapPhaseTest {
protected:
    void SetUp() override
    {
        MapPhaseTest::SetUp();
        m_lists = g_vecSkillList;
        m_nextType = g_Game.m_nNextType;
        // Three terrains; the ally stands on chip 1, the foe beside it on 2.
        g_vecLand.assign(3, g_vecLand.At(0));
        // List 0: "Strike" (free), "Blast" (50 SP), "Sword" (a weapon);
        // list 1 holds nothing for the ally. Both are shown in automatic
        // battle's menus.
        g_vecSkillList.assign(2, cSkillList());
        for (cSkillList &l : g_vecSkillList) {
            l.m_vSceneFlag.assign(kSkillListSceneCount, 0);
            l.m_vSceneFlag.At(kAutoBattle) = 1;
            l.m_vSkill.resize(1);
        }
        AddSkill("Strike", 0, 0);
        AddSkill("Blast", 1, 50);
        AddSkill("Sword", kSkillKindPhysicalWeapon, 0);
        RenumberSkillLists(g_vecSkillList);
        ally = Unit(0, 5, 5, "Ally");
        ally->m_vSlotSkill.resize(2);
        for (int s = 1; s <= 3; ++s) {
            cAcqSkill e;
            e.m_nList = 0;
            e.m_nSkill = s;
            ally->m_vSlotSkill.At(0).push_back(e);
        }
        ally->m_Param[kParamSP].m_nValue = ally->m_Param[kParamSP].m_nCurrent = 10;
        foe = Unit(1, 6, 5, "Foe");
        *g_Stage.Cell(5, 5) = 1;
        *g_Stage.Cell(6, 5) = 2;
        map->m_lpSelUnit = ally;
    }
    void TearDown() override
    {
        g_Game.m_nNextType = m_nextType;
        g_vecSkillList = m_lists;
        MapPhaseTest::TearDown();
    }
    static void AddSkill(const char *name, int kind, int sp)
    {
        cSkill s;
        s.m_strName = name;
        s.m_nKind = kind;
        s.m_nSpCost = sp;
        s.m_bBattleSkill = 1;
        g_vecSkillList.At(0).m_vSkill.push_back(s);
    }
    // Phase 12 as the command menu opens it: the level of the map cursor
    // on the ally's cell, the menu's level, and a fresh one for the phase.
    void Enter()
    {
        g_MapCursor.Reset();
        CursorTo(5, 5);
        g_MapCursor.Push(1);
        g_MapCursor.Push(0);
        g_MapCursor.m_lpCurrent->nRow = 1;
        g_MapCursor.Push(0);
        Go(kPhaseBattleTarget);
        Sounds();
    }
    std::vector<int> Held() const
    {
        int list = 0, entry = 0;
        ally->FindEquipSkill(&list, &entry);
        return {list, entry};
    }

    cChara *ally = nullptr;
    cChara *foe = nullptr;

private:
    VECTOR_CLASS<cSkillList> m_lists;
    int m_nextType = 0;
};

TEST_F(MapBattleTest, ManualBattleTakesOnlyAFoeBesideTheAlly)
{
    g_System.m_nBattleMode = kBattleModeManual;
    Unit(0, 5, 6, "Friend");
    Unit(1, 8, 5, "Far");
    Enter();
    Step();
    ASSERT_EQ(map->m_nStep, 1);
    EXPECT_EQ(Cur().nColumn, 5);
    EXPECT_EQ(Cur().nRow, 5);
    for (auto c : {MapCell{5, 5}, MapCell{5, 6}, MapCell{5, 4}, MapCell{8, 5}}) {
        CursorTo(c.x, c.y);
        Step(kB1);
        EXPECT_EQ(Sounds(), std::vector<int>{3}) << c.x << "," << c.y;
        EXPECT_EQ(map->m_nPhase, kPhaseBattleTarget);
    }
    EXPECT_NE(map->m_vActRange.At(map->GetCellIndex(5, 5)), 0) << "its own cell is in the range";
    CursorTo(6, 5);
    Step(kB1);
    EXPECT_EQ(Sounds(), std::vector<int>{1});
    EXPECT_EQ(map->m_nPhase, kMapPhaseBattleStart);
    EXPECT_EQ(map->m_nStep, 0);
    EXPECT_EQ(map->m_lpTargetUnit, foe);
    const BATTLE_REQUEST &r = g_BattleRequest;
    EXPECT_EQ(r.m_bTraining, 0);
    EXPECT_EQ(r.m_lpLeftFriend, ally);
    EXPECT_EQ(r.m_lpRightFriend, nullptr);
    EXPECT_EQ(r.m_lpLeftEnemy, nullptr);
    EXPECT_EQ(static_cast<cChara *>(r.m_lpRightEnemy), foe);
    EXPECT_EQ(r.m_nLand, 2) << "the foe's cell";
    EXPECT_EQ(r.m_nLandSel, 0);
    EXPECT_EQ(r.m_lpLandList, nullptr);
    EXPECT_EQ(r.m_nWinsNeeded, 0);
    EXPECT_EQ(r.m_bLeftCharges, 1);

    // Cancel: back to the command menu, the view on the ally again.
    Enter();
    Step();
    CursorTo(11, 9);
    Step(kB2);
    EXPECT_EQ(Sounds(), std::vector<int>{2});
    EXPECT_EQ(map->m_nPhase, kMapPhaseUnitCommand);
    EXPECT_EQ(map->m_nStep, 2);
    EXPECT_EQ(g_MapCursor.Levels(), 3);
    EXPECT_EQ(Cur().nRow, 1);
    EXPECT_EQ(map->m_nViewX, 5 - 9);
    EXPECT_EQ(map->m_nViewY, 5 - 7);
}

TEST_F(MapBattleTest, AComputerUnitsAttackKeepsTheAllyOnTheLeft)
{
    map->m_bFriendTurn = 0;
    map->FillBattleRequest(ally, foe);
    const BATTLE_REQUEST &r = g_BattleRequest;
    EXPECT_EQ(r.m_lpLeftFriend, ally);
    EXPECT_EQ(static_cast<cChara *>(r.m_lpRightEnemy), foe);
    EXPECT_EQ(r.m_nLand, 1) << "the ally's cell";
    EXPECT_EQ(r.m_bLeftCharges, 0);
    EXPECT_EQ(r.m_bTraining, 0);
}

TEST_F(MapBattleTest, CancelRestoresTheSkillSetWhenThePhaseBegan)
{
    g_System.m_nBattleMode = kBattleModeAuto;
    // The skill that was set: entry 1 ("Blast"), or none.
    for (int held : {1, -1}) {
        SCOPED_TRACE(held);
        ASSERT_TRUE(ally->SetEquipSkill(held < 0 ? -1 : 0, held));
        Enter();
        Step();
        ASSERT_EQ(map->m_nStep, 2);
        EXPECT_EQ(map->m_nSkillList, 0);
        EXPECT_EQ(Cur().nRow, held < 0 ? 0 : held);
        if (held > 0) Step(0, kInputUp);
        Sounds();
        Step(kB1);  // "Strike"
        EXPECT_EQ(Sounds(), std::vector<int>{1});
        EXPECT_EQ(map->m_nStep, 1);
        EXPECT_EQ(Held(), (std::vector<int>{0, 0}));
        EXPECT_EQ(Cur().nColumn, 5);
        EXPECT_EQ(g_MapCursor.Levels(), 5);
        Step(kB2);  // back to the list, "Strike" still set
        EXPECT_EQ(map->m_nStep, 2);
        EXPECT_EQ(g_MapCursor.Levels(), 4);
        EXPECT_EQ(Held(), (std::vector<int>{0, 0}));
        Step(kB2);
        EXPECT_EQ(Sounds(), (std::vector<int>{2, 2}));
        EXPECT_EQ(map->m_nPhase, kMapPhaseUnitCommand);
        EXPECT_EQ(map->m_nStep, 2);
        EXPECT_EQ(g_MapCursor.Levels(), 3);
        EXPECT_EQ(Held(), (std::vector<int>{held < 0 ? -1 : 0, held}));
    }
}

TEST_F(MapBattleTest, SkillChoiceRefusals)
{
    g_System.m_nBattleMode = kBattleModeAuto;
    ASSERT_TRUE(ally->SetEquipSkill(0, 0));
    Enter();
    Step();
    // "Blast" costs more SP than the ally has; "Sword" is a weapon.
    for (int row : {1, 2}) {
        Step(0, kInputDown);
        Sounds();
        Step(kB1);
        EXPECT_EQ(Sounds(), std::vector<int>{3}) << row;
        EXPECT_EQ(map->m_nStep, 2);
        EXPECT_EQ(Held(), (std::vector<int>{0, 0}));
    }
    // List 1 is empty: it shows no row and refuses the decide key.
    Step(kB3);
    EXPECT_EQ(Sounds(), std::vector<int>{5});
    EXPECT_EQ(map->m_nSkillList, 1);
    EXPECT_EQ(map->m_nListRows, 0);
    Step(kB1);
    EXPECT_EQ(Sounds(), std::vector<int>{3});
    EXPECT_EQ(map->m_nStep, 2);

    // No list usable in automatic battle: back to the command menu.
    for (cSkillList &l : g_vecSkillList) l.m_vSceneFlag.At(kAutoBattle) = 0;
    Enter();
    Step();
    EXPECT_EQ(Sounds(), std::vector<int>{3});
    EXPECT_EQ(map->m_nPhase, kMapPhaseUnitCommand);
    EXPECT_EQ(map->m_nStep, 2);
    EXPECT_EQ(g_MapCursor.Levels(), 3);
}

TEST_F(MapBattleTest, BattleStartNamesBothSidesAndFiresTenThenSeventeen)
{
    AddEvent(0, 9, {Page(17, {Mark(18)})});
    AddEvent(1, 9, {Page(10, {Mark(11)})});
    ally->m_lpHoldEvent = &EventAt(0);
    cChara *nameless = Unit(1, 5, 4, "");
    struct Case {
        cChara *actor, *target;
        int friendTurn;
        const char *ally, *foe;
    } cases[] = {
        {ally, foe, 1, "Ally", "Foe"},
        {foe, ally, 0, "Ally", "Foe"},
        {nameless, ally, 0, "Ally", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.foe);
        map->m_bFriendTurn = c.friendTurn;
        map->m_lpSelUnit = c.actor;
        map->m_lpTargetUnit = c.target;
        map->FillBattleRequest(c.friendTurn ? c.actor : c.target, c.friendTurn ? c.target : c.actor);
        Fired().clear();
        g_Game.m_nNextType = kSceneMap;
        Go(kMapPhaseBattleStart);
        Step();
        EXPECT_EQ(g_Party.m_vTerm.At(9), c.ally);
        EXPECT_EQ(g_Party.m_vTerm.At(10), c.foe);
        EXPECT_EQ(Fired(), (std::vector<int>{10, 17}));
        EXPECT_EQ(map->m_nPhase, kMapPhaseFadeOut);
        EXPECT_EQ(g_Game.m_nNextType, kSceneBattle);
    }
}

TEST_F(MapBattleTest, AnEndBeforeTheBattleStopsIt)
{
    AddEvent(0, 9, {Page(17, {Mark(18)})});
    AddEvent(1, 9, {Page(10, {Act(25)})});
    ally->m_lpHoldEvent = &EventAt(0);
    map->m_lpTargetUnit = foe;
    map->FillBattleRequest(ally, foe);
    g_Game.m_nNextType = kSceneMap;
    Go(kMapPhaseBattleStart);
    Step();
    EXPECT_EQ(map->m_nPhase, kMapPhaseGameOver);
    EXPECT_EQ(g_Game.m_nNextType, kSceneMap);
    EXPECT_EQ(std::count(Fired().begin(), Fired().end(), 17), 0) << "trigger 17 never fired";
}

}  // namespace
