// System page 2. The record's movement-AI switch has no control on this
// page and keeps its stored value.
#include "editor/database/SystemPage2.h"

#include "data/System.h"
#include "editor/database/DatabaseWindow.h"

// Set by the constructor; the dialog procedure reaches the page through it.
DLG_DBSYSTEM_2 *g_lpDbSystem2 = nullptr;

namespace {
// The upper limit of every hire, revive and release cost field.
constexpr int kCostMax = 999999;
}  // namespace

// The order "irck" attaches ints, reals, checks, then combos. The page has no text edits and no
// buttons.
DLG_DBSYSTEM_2::DLG_DBSYSTEM_2(DLG_CLASS *owner, WindowList *windowList)
    : DLG_DBSYSTEM_PAGE(kDbTabSystem2, IDD_DB_SYSTEM2, owner, windowList, "irck")
{
    g_lpDbSystem2 = this;
    SetProc(&DlgProcOf<DLG_DBSYSTEM_2, &g_lpDbSystem2>);
    cSystem &s = g_System;
    // There is one percentage per stat, 0 to 999, with ids and spin ids counting up from ENEMY0.
    for (int i = 0; i < kStatCount; ++i)
        AddInt(IDC_DBSYS2_ENEMY0 + i, &s.m_nEnemyStatPercent[i], 0, 999, IDC_DBSYS2_ENEMY0_SPIN + i);
    AddInt(IDC_DBSYS2_HIRE_BASE, &s.m_nHireBase, 0, kCostMax, IDC_DBSYS2_HIRE_BASE_SPIN);
    AddInt(IDC_DBSYS2_HIRE_LEVEL, &s.m_nHirePerLevel, 0, kCostMax, IDC_DBSYS2_HIRE_LEVEL_SPIN);
    AddInt(IDC_DBSYS2_REVIVE_BASE, &s.m_nReviveBase, 0, kCostMax, IDC_DBSYS2_REVIVE_BASE_SPIN);
    AddInt(IDC_DBSYS2_REVIVE_LEVEL, &s.m_nRevivePerLevel, 0, kCostMax, IDC_DBSYS2_REVIVE_LEVEL_SPIN);
    AddInt(IDC_DBSYS2_RELEASE_BASE, &s.m_nReleaseBase, 0, kCostMax, IDC_DBSYS2_RELEASE_BASE_SPIN);
    AddInt(IDC_DBSYS2_RELEASE_LEVEL, &s.m_nReleasePerLevel, 0, kCostMax, IDC_DBSYS2_RELEASE_LEVEL_SPIN);
    AddInt(IDC_DBSYS2_SKILL_SELL, &s.m_nSkillSellPercent, 0, 999, IDC_DBSYS2_SKILL_SELL_SPIN);
    AddInt(IDC_DBSYS2_EXP_BASE, &s.m_nExpBase, 0, 1000, IDC_DBSYS2_EXP_BASE_SPIN);
    AddInt(IDC_DBSYS2_EXP_MIN, &s.m_nExpMin, 0, 9999, IDC_DBSYS2_EXP_MIN_SPIN);
    AddInt(IDC_DBSYS2_EXP_MAX, &s.m_nExpMax, 0, 9999, IDC_DBSYS2_EXP_MAX_SPIN);
    AddReal(IDC_DBSYS2_EXP_LEVEL, &s.m_dExpLevelRate, 0.0, 100.0, IDC_DBSYS2_EXP_LEVEL_SPIN, 0.1);
    // Unlike the level and finish rates, the difficulty rate may be negative, from -100 to 100.
    AddReal(IDC_DBSYS2_EXP_DIFFICULTY, &s.m_dExpDifficultyRate, -100.0, 100.0, IDC_DBSYS2_EXP_DIFFICULTY_SPIN, 0.1);
    AddReal(IDC_DBSYS2_EXP_FINISH, &s.m_dExpFinishRate, 0.0, 100.0, IDC_DBSYS2_EXP_FINISH_SPIN, 0.1);
    AddCheck(IDC_DBSYS2_REVIVE_AFTER, &s.m_bReviveAfterClear);
    AddCheck(IDC_DBSYS2_REACT, &s.m_bReactAfterKill);
    AddCheck(IDC_DBSYS2_AUTO_END, &s.m_bAutoTurnEnd);
    // The four combos share one row vector, so RefillPartyVarCombos refills all four together. The
    // rows must exist before they are bound.
    BuildPartyVarNames();
    AddCombo(IDC_DBSYS2_MONEY_VAR, &s.m_nMoneyVar, nullptr, &m_vecPartyVarRows, 1);
    AddCombo(IDC_DBSYS2_HIRE_VAR, &s.m_nHireVar, nullptr, &m_vecPartyVarRows, 1);
    AddCombo(IDC_DBSYS2_REVIVE_VAR, &s.m_nReviveVar, nullptr, &m_vecPartyVarRows, 1);
    AddCombo(IDC_DBSYS2_RELEASE_VAR, &s.m_nReleaseVar, nullptr, &m_vecPartyVarRows, 1);
}

DLG_DBSYSTEM_2::~DLG_DBSYSTEM_2()
{
    // The pointer is cleared only when it still names this page.
    if (g_lpDbSystem2 == this) g_lpDbSystem2 = nullptr;
}

// After an apply, the variable names are built again from the database and shown in all four
// variable combos.
void DLG_DBSYSTEM_2::RebuildLists()
{
    BuildPartyVarNames();
    RefillPartyVarCombos();
}
