#pragma once
// The map scene's phases one frame at a time with scripted keys, on the
// device-less scene of EventFixture.h. MapStepTest steps the current phase
// (Step), jumps to a phase (Go) and reads back the sound effects that reached
// the recording window (Sounds); the fixtures built on it:
// - MapPhaseTest: the system settings and the roster are put back after each
//   test, and every trigger code for which a page presented a frame is
//   recorded in order (Fired);
// - MapSkillTest: one skill list of known skills, units that hold them and
//   the party's stock, for the map's skill use and the unit menus; the skill
//   list and the system settings are restored after each test.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "data/Friend.h"
#include "data/SkillList.h"
#include "data/System.h"
#include "data/tests/CharaFixture.h"
#include "game/battle/HasSkill.h"
#include "game/battle/Unit.h"
#include "game/map/EventActionsUnits.h"
#include "game/map/tests/events/EventFixture.h"
#include "game/shell/Input.h"

namespace eventtest {

class MapStepTest : public EventSceneTest {
protected:
    static constexpr uint16_t kB1 = 1, kB2 = 2, kB3 = 4, kB8 = 128;

    // One frame of the current phase with these keys freshly pressed.
    void Step(uint16_t buttons = 0, uint16_t direction = 0)
    {
        INPUT_STATE &in = g_vecInput.At(0);
        in.m_wButton = buttons;
        in.m_wDirection = direction;
        (map->*cMapScene::kPhases[map->m_nPhase])();
        in.m_wButton = 0;
        in.m_wDirection = 0;
    }
    void Go(int phase, int step = 0)
    {
        map->m_nPhase = phase;
        map->m_nStep = step;
    }
    // Sound effects played since the last call.
    static std::vector<int> Sounds()
    {
        std::vector<int> ids;
        for (const WindowCommand &c : Commands())
            if (c.message == WM_PLAY_SE) ids.push_back(int(c.wParam));
        Commands().clear();
        return ids;
    }
};

inline std::vector<int> &Fired()
{
    static std::vector<int> list;
    return list;
}
inline void RecordPresent()
{
    if (g_lpMapScene) Fired().push_back(g_lpMapScene->m_nTriggerCode);
}

class MapPhaseTest : public MapStepTest {
protected:
    void SetUp() override
    {
        MapStepTest::SetUp();
        system_ = g_System;
        for (cFriend &f : g_vecRoster) roster_.push_back(f);
        for (cFriend &f : g_vecRoster) {
            f.SetDefault();
            f.m_nClass = 0;
        }
        engine_ = eventtest::kCountingEngine;
        engine_.present = &RecordPresent;
        SetEventEngine(&engine_);
        Fired().clear();
        map->m_nStartGroup = 1;
        g_lstGuestFriend.clear();
    }
    void TearDown() override
    {
        g_System = system_;
        for (size_t i = 0; i < roster_.size(); ++i) g_vecRoster[i] = roster_[i];
        g_lstGuestFriend.clear();
        MapStepTest::TearDown();
    }
    // A page of every code with one marked action.
    void PagesFor(std::initializer_list<int> codes)
    {
        for (int code : codes) AddEvent(0, 9, {Page(code, {Mark(code + 1)})});
    }
    cFriend &Roster(int slot, const char *name)
    {
        cFriend &f = g_vecRoster[size_t(slot)];
        f.m_nClass = kClass;
        f.m_strName = name;
        return f;
    }
    const CURSOR_MEMORY &Cur() { return *g_MapCursor.m_lpCurrent; }
    void CursorTo(int x, int y) { map->SetCursorCell(x, y); }

    cSystem system_;
    std::vector<cFriend> roster_;
    EVENT_ENGINE engine_{};
};

class MapSkillTest : public MapStepTest {
protected:
    // Skills of list 0.
    static constexpr int kHeal = 1;    // recovery, "自分", SP 3, map skill and map stock
    static constexpr int kAttack = 2;  // physical attack, battle skill, SP 5
    static constexpr int kSword = 3;   // physical weapon with the battle flag
    static constexpr int kFire = 4;    // recovery aimed at the other side, uses-limited (2)
    static constexpr int kSkills = 5;

    void SetUp() override
    {
        MapStepTest::SetUp();
        m_lists = g_vecSkillList;
        m_system = g_System;
        g_System.m_dDamageAtk = 1.0;
        g_System.m_nBattleMode = 0;
        g_vecSkillList.assign(1, cSkillList());
        cSkillList &l = g_vecSkillList[0];
        l.m_vSceneFlag.assign(kSkillListSceneCount, 1);
        l.m_bStockUseAsLearn = 0;
        l.m_vSkill.resize(kSkills);
        for (int i = 1; i < kSkills; ++i) {
            cSkill &s = l.m_vSkill[size_t(i)];
            s.m_nCostType = kCostSp;
            s.m_nSpCost = 0;
            s.m_nHitRate = 100;
            s.m_nCriticalRate = 0;
            s.m_nElement = 0;
            s.m_nNeedSense = 0;
            s.m_nLearnClass = 0;
            s.m_bBattleSkill = 0;
            s.m_strName = "skill";
        }
        cSkill &heal = l.m_vSkill[kHeal];
        heal.m_nKind = 2;
        heal.m_nTarget = 0;
        heal.m_nSpCost = 3;
        heal.m_bMapSkill = heal.m_bMapStock = 1;
        heal.m_bVanishFromStock = 1;
        heal.m_nMaxStock = 9;
        heal.m_nEffectValue = 5;   // 魔力 10 + 5 = 15 HP
        heal.m_nDamageRate = 100;
        heal.m_nSubEffectA[kParamHP] = 0;
        cSkill &attack = l.m_vSkill[kAttack];
        attack.m_nKind = 0;
        attack.m_nTarget = 1;
        attack.m_nSpCost = 5;
        attack.m_bBattleSkill = 1;
        cSkill &sword = l.m_vSkill[kSword];
        sword.m_nKind = kSkillKindPhysicalWeapon;
        sword.m_bBattleSkill = 1;
        cSkill &fire = l.m_vSkill[kFire];
        fire.m_nKind = 2;
        fire.m_nTarget = 1;
        fire.m_nCostType = kCostUses;
        fire.m_nUseLimit = 2;
        fire.m_bMapSkill = 1;
        fire.m_nEffectValue = 5;
        fire.m_nDamageRate = 100;
        l.RenumberSkills();
        RenumberSkillLists(g_vecSkillList);
        g_vecClass[kClass].m_vElementResist.assign(3, 100);
        g_Party.m_vStock.assign(1, VECTOR_CLASS<cHasSkill>(4));
        for (cHasSkill &e : g_Party.m_vStock[0]) e.m_nList = 0;
    }
    void TearDown() override
    {
        MapStepTest::TearDown();
        g_vecSkillList = m_lists;
        g_System = m_system;
    }

    // A unit with every value 10 (魔力 10), HP 20 of 20 and SP 10 of 10, and
    // the given skills in its four slots of list 0 (0 = empty slot).
    cChara *Holder(int enemy, int x, int y, std::vector<int> skills)
    {
        cChara *u = Unit(enemy, x, y);
        for (int i = 0; i < kParamCount; ++i) u->m_Param[i].m_nValue = u->m_Param[i].m_nCurrent = 10;
        u->m_Param[kParamHP].m_nValue = u->m_Param[kParamHP].m_nCurrent = 20;
        u->m_vSlotSkill.assign(1, VECTOR_CLASS<cAcqSkill>(4));
        for (size_t i = 0; i < 4; ++i) {
            cAcqSkill &e = u->m_vSlotSkill[0][i];
            e.m_nList = 0;
            e.m_nSkill = i < skills.size() ? skills[i] : 0;
            const cSkill &s = g_vecSkillList[0].m_vSkill[size_t(e.m_nSkill)];
            e.m_nUsesLeft = s.m_nCostType == kCostUses ? s.m_nUseLimit : 0;
        }
        return u;
    }
    static cAcqSkill &Slot(cChara *u, int i) { return u->m_vSlotSkill[0][size_t(i)]; }
    static cSkill &Skill(int skill) { return g_vecSkillList[0].m_vSkill[size_t(skill)]; }
    static int Hp(const cChara *u) { return u->m_Param[kParamHP].m_nCurrent; }
    static int Sp(const cChara *u) { return u->m_Param[kParamSP].m_nCurrent; }
    // Puts count pieces of skill into stock entry i of list 0.
    static cHasSkill &Stock(int i, int skill, int count)
    {
        cHasSkill &e = g_Party.m_vStock[0][size_t(i)];
        e.m_nList = 0;
        e.m_nSkill = skill;
        e.m_nNum = count;
        return e;
    }

private:
    VECTOR_CLASS<cSkillList> m_lists;
    cSystem m_system;
};

}  // namespace eventtest
