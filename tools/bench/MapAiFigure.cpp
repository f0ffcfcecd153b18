// One computer side's decisions on the map scene: a 64 x 64 stage with 64
// computer units of mixed movement AI (the three effectiveness types
// included) and 16 allies; for every computer unit the fills of its cell,
// the choice of its movement AI and its move, without drawing or pauses,
// timed against a 60 fps frame.
#include <algorithm>
#include <deque>
#include <vector>

#include "data/Class.h"
#include "data/Enemy.h"
#include "data/Land.h"
#include "data/Project.h"
#include "data/SkillList.h"
#include "data/Stage.h"
#include "data/System.h"
#include "game/battle/Unit.h"
#include "game/map/MapScene.h"
#include "tools/bench/Bench.h"
#include "tools/bench/MapAiFigure.h"

namespace bench {

namespace {

// A movement-AI entry of the benchmark's computer units.
cMoveAI AiEntry(int target, int action, int area)
{
    // Only the target, action and area come from the arguments. Every entry gets m_nDestination 1,
    // and every other field keeps what cMoveAI's default construction gives it.
    cMoveAI ai;
    ai.m_nTarget = target;
    ai.m_nAction = action;
    ai.m_nArea = area;
    ai.m_nDestination = 1;
    return ai;
}

}  // namespace

// Saves every global it overwrites (stage, lands, classes, skill lists, system), builds the scene,
// measures it, prints the result, then restores those globals. The function has no early return,
// so the restore at the end always runs.
void MapAiFigure(int runs)
{
    cStage savedStage;
    savedStage.Copy(g_Stage);
    const VECTOR_CLASS<cLand> savedLands = g_vecLand;
    const VECTOR_CLASS<cClass> savedClasses = g_vecClass;
    const VECTOR_CLASS<cSkillList> savedLists = g_vecSkillList;
    const cSystem savedSystem = g_System;

    const int w = 64, h = 64, computers = 64, allies = 16;
    // These are fixed so that the timing does not depend on the system settings of whatever
    // project was loaded.
    g_System.m_nBattleMode = kBattleModeManual;
    g_System.m_nDamageCap = 9999;
    // There are three lands: 0 costs 1, 1 is impassable, and 2 costs 3. The cell pattern below
    // uses exactly these indices.
    g_vecLand.assign(3, cLand());
    for (int i = 0; i < 3; ++i) {
        g_vecLand[size_t(i)].m_nIndex = i;
        g_vecLand[size_t(i)].m_nMoveCost = i == 2 ? 3 : 1;
        g_vecLand[size_t(i)].m_bImpassable = i == 1;
    }
    // Skill list 0: 1 the normal attack, 2 a magic attack.
    g_vecSkillList.assign(1, cSkillList());
    RenumberSkillLists(g_vecSkillList);
    VECTOR_CLASS<cSkill> &skills = g_vecSkillList[0].m_vSkill;
    // Skill 0 and skill 1 are kind 0, with effect values 0 and 10; skill 2 is kind 1, with effect
    // value 20. The classes' attack skill is 1, and the battle AI's magic entry names skill 2.
    skills.resize(3);
    for (int i = 0; i < 3; ++i) {
        cSkill &k = skills[size_t(i)];
        k.m_nIndex = i;
        k.m_nKind = i == 2 ? 1 : 0;
        k.m_nTarget = 1;
        k.m_nHitRate = 90;
        k.m_nCriticalRate = 5;
        k.m_nEffectValue = 10 * i;
        k.m_nDamageRate = 100;
    }
    // Class 0 keeps its defaults. Class 1 moves 5 and class 2 moves 6 and flies, and both attack
    // with list 0, skill 1.
    g_vecClass.assign(3, cClass());
    for (int c = 1; c < 3; ++c) {
        g_vecClass[size_t(c)].m_nMove = 4 + c;
        g_vecClass[size_t(c)].m_bFly = c == 2;
        g_vecClass[size_t(c)].m_nAttackList = 0;
        g_vecClass[size_t(c)].m_nAttackSkill = 1;
    }
    g_Stage.Resize(w, h);
    // For example, (0,0) gives 0 % 23 == 0, so it is rock (1). (1,0) gives 7, which is not rock,
    // but (0/4 + 0/3) % 5 == 0, so it is forest (2).
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            *g_Stage.Cell(x, y) = (x * 7 + y * 13) % 23 == 0 ? 1 : (x / 4 + y / 3) % 5 == 0 ? 2 : 0;
    // Position group 1: a camp of 16 cells in the middle.
    g_Stage.m_vecGroupPos.assign(2, cGroupPos());
    // The camp spans x 28..31 and y 28..31; for example, i = 5 gives (29,29).
    for (int i = 0; i < 16; ++i) g_Stage.m_vecGroupPos[1].m_vecPos.push_back(POINT{28 + i % 4, 28 + i / 4});

    cMapScene *map = new cMapScene();
    map->SizeGrids();
    map->m_bFriendTurn = 0;
    // The units' addresses go into the scene's lists. Neither container grows after construction,
    // so those pointers stay valid for the whole figure.
    std::deque<cEnemy> enemies(static_cast<size_t>(computers));
    std::deque<cChara> friends(static_cast<size_t>(allies));
    // Records each unit's placed cell in placement order, allies first and computers second. reset
    // walks m_lstFriend and then m_lstEnemy, relying on this same order.
    std::vector<POINT> home;
    // Every parameter is set to 10, and HP gets a maximum of 100 and a current value of 40 + (x*3
    // + y) % 60 from the requested cell; for example, (6,6) gives 40 + 24 = 64. Slot 0 holds
    // skills 0..2 of list 0. The loop then steps right one cell at a time past rock or an occupied
    // cell before placing the unit.
    auto place = [&](cChara &u, int cls, int enemy, int x, int y) {
        u.m_nClass = cls;
        u.m_bEnemy = enemy;
        for (cParam &p : u.m_Param) p.m_nValue = p.m_nCurrent = 10;
        u.m_Param[kParamHP].m_nValue = 100;
        u.m_Param[kParamHP].m_nCurrent = 40 + (x * 3 + y) % 60;
        u.m_vSlotSkill.assign(1, VECTOR_CLASS<cAcqSkill>(3));
        for (int k = 0; k < 3; ++k) {
            u.m_vSlotSkill[0][size_t(k)].m_nList = 0;
            u.m_vSlotSkill[0][size_t(k)].m_nSkill = k;
        }
        UnitOnMap(u) = 1;
        UnitDefeated(u) = 0;
        while (*g_Stage.Cell(x, y) == 1 || map->m_vCellUnit.At(map->GetCellIndex(x, y))) ++x;
        map->SetUnitPos(&u, x, y);
        home.push_back(POINT{x, y});
    };
    for (int i = 0; i < allies; ++i) {
        cChara &u = friends[size_t(i)];
        // Allies sit at (6 + 16*(i%4), 6 + 16*(i/4)); for example, i = 5 gives (22,22). Only ally
        // 0 is the leader.
        place(u, 1, 0, (i % 4) * 16 + 6, (i / 4) * 16 + 6);
        UnitLeader(u) = i == 0;
        map->m_lstFriend.push_back(&u);
    }
    // Entry sets in turn: the nearest ally, the three effectiveness types,
    // the lowest HP, the leader, a random ally, the most hurt of the side,
    // the camp; conditions on some.
    for (int i = 0; i < computers; ++i) {
        cEnemy &u = enemies[size_t(i)];
        u.m_vBattleAI.clear();
        cBattleAI attack;
        attack.m_nAction = cBattleAI::kActAttack;
        cBattleAI magic;
        magic.m_nAction = cBattleAI::kActSkill;
        magic.m_nSkillList = 0;
        magic.m_nSkill = 2;
        u.m_vBattleAI.push_back(attack);
        u.m_vBattleAI.push_back(magic);
        // kind cycles through 0..8. For kinds 0..6 the target is the kind itself and the action is
        // 1; kind 7 takes target 8 and kind 8 takes target 10, both with action 0. For example, i
        // = 17 gives kind 8, target 10, action 0 and area 1 (17 % 3 == 2).
        const int kind = i % 9;
        const int target = kind == 7 ? 8 : kind == 8 ? 10 : kind;
        const int action = kind >= 7 ? 0 : 1;
        cMoveAI first = AiEntry(target, action, i % 3 == 2 ? 1 : 0);
        // Units 1, 5, 9 and so on get a percentage status condition with the value 80 and
        // comparison 3.
        if (i % 4 == 1) {
            first.m_bHasCond = 1;
            first.m_bCondStatus = 1;
            first.m_bCondStatusPercent = 1;
            first.m_nCondStatusValue = 80;
            first.m_nCondStatusCompare = 3;
        }
        u.m_vMoveAI.clear();
        u.m_vMoveAI.push_back(first);
        u.m_vMoveAI.push_back(AiEntry(0, 0, 0));
        // Every eighth computer, starting with unit 0, uses the flying class 2. The requested cell
        // is (2 + 8*(i%8), 3 + 8*(i/8)); for example, i = 9 gives (10,11). Allies are already
        // placed, so place steps past them too.
        place(u, i % 8 == 0 ? 2 : 1, 1, (i % 8) * 8 + 2, (i / 8) * 8 + 3);
        map->m_lstEnemy.push_back(&u);
    }
    int units = 0;
    // Runs before each timed run so that every run starts from the same board. Clearing
    // m_vCellUnit first removes the occupancy left by the last run's moves, before each unit is
    // put back on its home cell.
    auto reset = [&] {
        std::fill(map->m_vCellUnit.begin(), map->m_vCellUnit.end(), nullptr);
        size_t k = 0;
        for (cChara *u : map->m_lstFriend) {
            map->SetUnitPos(u, int(home[k].x), int(home[k].y));
            ++k;
        }
        for (cChara *u : map->m_lstEnemy) {
            map->SetUnitPos(u, int(home[k].x), int(home[k].y));
            ++k;
            // The cast holds because every entry of m_lstEnemy is an element of enemies. Zeroing
            // m_nRunState lets each run start its movement AI afresh.
            for (cMoveAI &ai : static_cast<cEnemy *>(u)->m_vMoveAI) ai.m_nRunState = 0;
        }
    };
    Result r("one computer side's decisions (64 units, 16 allies)", "a 60 fps frame", 1, true);
    // For each unit, in list order, the fills are computed from its current cell before
    // ChooseComputerAction. The move is then bounded by m_vMoveRange as just filled for this same
    // unit. Units move one after another, so a later unit sees the earlier ones' new cells.
    MeasureAgainst(r, runs, {reset, [&] {
                                   // The count is reset at the start of each run, so the printed
                                   // figure is the count from the last run.
                                   units = 0;
                                   for (cChara *u : map->m_lstEnemy) {
                                       const int x = UnitX(*u), y = UnitY(*u);
                                       map->ComputePathRegion(u, x, y);
                                       map->ComputeMoveRange(u, x, y);
                                       map->ComputeAttackReach(u, x, y);
                                       map->MarkActRange(u, x, y, 1);
                                       map->ChooseComputerAction(u);
                                       map->MoveUnit(u, UnitMoveToX(*u), UnitMoveToY(*u), &map->m_vMoveRange);
                                       ++units;
                                   }
                               }},
                   kFrameMs);
    Print(r);
    // The ratio is the median divided by kFrameMs, so a value below 1.00 means the whole side
    // decides within one frame.
    PrintInfo("%d units decided and moved in %.3f ms, %.2f of a 60 fps frame", units, r.medianMs,
              r.medianMs / kFrameMs);

    // The scene is deleted first, and then every global saved at the start is restored.
    delete map;
    g_Stage.Copy(savedStage);
    g_vecLand = savedLands;
    g_vecClass = savedClasses;
    g_vecSkillList = savedLists;
    g_System = savedSystem;
}

}  // namespace bench
