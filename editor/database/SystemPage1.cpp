// System page 1.
#include "editor/database/SystemPage1.h"

#include "data/System.h"
#include "editor/database/DatabaseWindow.h"

// Set by the constructor; DlgProcOf routes the window's messages through it.
DLG_DBSYSTEM *g_lpDbSystem = nullptr;

namespace {
// The game name is limited to 16 characters, a double-byte character counting as one.
constexpr int kGameNameChars = 16;
constexpr int kGrowMax = 999999;
constexpr int kSenseMax = 1000;
constexpr int kUnitMax = 9999;
}  // namespace

// The order "irsck" attaches ints, reals, texts, checks, then combos. The page has no buttons.
DLG_DBSYSTEM::DLG_DBSYSTEM(DLG_CLASS *owner, WindowList *windowList)
    : DLG_DBSYSTEM_PAGE(kDbTabSystem1, IDD_DB_SYSTEM1, owner, windowList, "irsck")
{
    // The instance must be recorded before SetProc, since the procedure finds the page through
    // g_lpDbSystem.
    g_lpDbSystem = this;
    SetProc(&DlgProcOf<DLG_DBSYSTEM, &g_lpDbSystem>);
    cSystem &s = g_System;
    AddInt(IDC_DBSYS1_GROW_MIN, &s.m_nRandGrowMin, 0, kGrowMax, IDC_DBSYS1_GROW_MIN_SPIN);
    AddInt(IDC_DBSYS1_GROW_MAX, &s.m_nRandGrowMax, 0, kGrowMax, IDC_DBSYS1_GROW_MAX_SPIN);
    AddInt(IDC_DBSYS1_SENSE_MIN, &s.m_nRandSenseMin, 0, kSenseMax, IDC_DBSYS1_SENSE_MIN_SPIN);
    AddInt(IDC_DBSYS1_SENSE_MAX, &s.m_nRandSenseMax, 0, kSenseMax, IDC_DBSYS1_SENSE_MAX_SPIN);
    // The growth time is the only field on this page that may go below zero (-10 to 10).
    AddInt(IDC_DBSYS1_TIME_MIN, &s.m_nGrowTimeMin, -10, 10, IDC_DBSYS1_TIME_MIN_SPIN);
    AddInt(IDC_DBSYS1_TIME_MAX, &s.m_nGrowTimeMax, -10, 10, IDC_DBSYS1_TIME_MAX_SPIN);
    // The units and the variation amount and count start at 1, not 0.
    AddInt(IDC_DBSYS1_GROW_UNIT, &s.m_nRandGrowUnit, 1, kUnitMax, IDC_DBSYS1_GROW_UNIT_SPIN);
    AddInt(IDC_DBSYS1_SENSE_UNIT, &s.m_nRandSenseUnit, 1, kUnitMax, IDC_DBSYS1_SENSE_UNIT_SPIN);
    AddInt(IDC_DBSYS1_CHANGE_VALUE, &s.m_nRandChangeValue, 1, kUnitMax, IDC_DBSYS1_CHANGE_VALUE_SPIN);
    AddInt(IDC_DBSYS1_CHANGE_COUNT, &s.m_nRandChangeCount, 1, 99, IDC_DBSYS1_CHANGE_COUNT_SPIN);
    // The scout shares move in steps of 0.001 between 0 and 100.
    AddReal(IDC_DBSYS1_GROW_SCOUT, &s.m_dRandGrowScout, 0.0, 100.0, IDC_DBSYS1_GROW_SCOUT_SPIN, 0.001);
    AddReal(IDC_DBSYS1_SENSE_SCOUT, &s.m_dRandSenseScout, 0.0, 100.0, IDC_DBSYS1_SENSE_SCOUT_SPIN, 0.001);
    // There is one rate edit per stat, with ids and spin ids counting up from RATE0 in step with
    // m_dStatRate.
    for (int i = 0; i < kStatCount; ++i)
        AddReal(IDC_DBSYS1_RATE0 + i, &s.m_dStatRate[i], 0.0, 99.9, IDC_DBSYS1_RATE0_SPIN + i, 0.1);
    AddText(IDC_DBSYS1_GAME_NAME, &s.m_strGameName, kGameNameChars);
    AddCheck(IDC_DBSYS1_GROW_CAP, &s.m_bRandGrowCap);
    AddCheck(IDC_DBSYS1_SENSE_CAP, &s.m_bRandSenseCap);
    AddCheck(IDC_DBSYS1_USE_SCOUT, &s.m_bUseScout);
    AddCheck(IDC_DBSYS1_RAND_CHANGE, &s.m_bRandChange);
    // The rows are filled before the combo is bound to them. With offset 1, a stored variable 3
    // shows as row 2.
    BuildPartyVarNames();
    AddCombo(IDC_DBSYS1_SCOUT_VAR, &s.m_nScoutVar, nullptr, &m_vecPartyVarRows, 1);
}

DLG_DBSYSTEM::~DLG_DBSYSTEM()
{
    if (g_lpDbSystem == this) g_lpDbSystem = nullptr;
}

void DLG_DBSYSTEM::UpdateEnable()
{
    // The rule follows the ticks in the window, not cSystem, so it reacts to changes not yet
    // applied.
    const int scout = IsDlgButtonChecked(m_hWnd, IDC_DBSYS1_USE_SCOUT) == BST_CHECKED ? 1 : 0;
    const int change = IsDlgButtonChecked(m_hWnd, IDC_DBSYS1_RAND_CHANGE) == BST_CHECKED ? 1 : 0;
    EnableCtrlById(m_vecCombo, IDC_DBSYS1_SCOUT_VAR, scout);
    EnableCtrlById(m_vecEditInt, IDC_DBSYS1_CHANGE_VALUE, change);
    EnableCtrlById(m_vecEditInt, IDC_DBSYS1_CHANGE_COUNT, change);
}

// The id is ignored: the enable rule runs after every command and at load.
void DLG_DBSYSTEM::ApplyRules(uint16_t) { UpdateEnable(); }

void DLG_DBSYSTEM::RebuildLists()
{
    // After an apply the party variables may have other names, so the rows are made again and the
    // combos showing them refilled.
    BuildPartyVarNames();
    RefillPartyVarCombos();
}
