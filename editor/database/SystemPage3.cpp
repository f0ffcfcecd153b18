// System page 3.
#include "editor/database/SystemPage3.h"

#include "data/OptionLists.h"
#include "data/System.h"
#include "editor/database/DatabaseWindow.h"

// Set by the constructor; the dialog procedure reaches the page through it.
DLG_DBSYSTEM_3 *g_lpDbSystem3 = nullptr;

namespace {

// The limit of the initial actions, the agility percentages and the agility steps.
constexpr int kValueMax = 9999;

// The controls of each turn mode: the time line's, then the simple mode's,
// each list searched only in the vector that binds its controls (an id that
// a vector does not hold is a fault of the page, reported by closing the
// program).
const uint16_t kTimeModeInts[] = {IDC_DBSYS3_BATTLE_TIME, IDC_DBSYS3_INIT_ATK, IDC_DBSYS3_INIT_DEF,
                                  IDC_DBSYS3_AGI_ATK,     IDC_DBSYS3_AGI_DEF,  IDC_DBSYS3_AGI_BASE};
// These checks belong to the time-line mode, like kTimeModeInts.
const uint16_t kTimeModeChecks[] = {IDC_DBSYS3_DEF_WAITS};
const uint16_t kSimpleModeInts[] = {IDC_DBSYS3_BASE_ATK, IDC_DBSYS3_BASE_DEF, IDC_DBSYS3_STEP_ATK,
                                    IDC_DBSYS3_STEP_DEF, IDC_DBSYS3_MAX_ATK,  IDC_DBSYS3_MAX_DEF};
// These combos belong to the simple mode, like kSimpleModeInts.
const uint16_t kSimpleModeCombos[] = {IDC_DBSYS3_ORDER};
// The commands after which the preview is computed again.
const uint16_t kCountInputs[] = {IDC_DBSYS3_DEF_WAITS, IDC_DBSYS3_AGI_ATK,  IDC_DBSYS3_AGI_DEF,
                                 IDC_DBSYS3_BATTLE_TIME, IDC_DBSYS3_INIT_ATK, IDC_DBSYS3_INIT_DEF,
                                 IDC_DBSYS3_BASE_ATK,  IDC_DBSYS3_BASE_DEF, IDC_DBSYS3_TURN_MODE};

}  // namespace

// The order "irck" has no buttons and no text edits.
DLG_DBSYSTEM_3::DLG_DBSYSTEM_3(DLG_CLASS *owner, WindowList *windowList)
    : DLG_DBSYSTEM_PAGE(kDbTabSystem3, IDD_DB_SYSTEM3, owner, windowList, "irck")
{
    g_lpDbSystem3 = this;
    SetProc(&DlgProcOf<DLG_DBSYSTEM_3, &g_lpDbSystem3>);
    cSystem &s = g_System;
    AddInt(IDC_DBSYS3_BATTLE_TIME, &s.m_nBattleTime, 0, 100, IDC_DBSYS3_BATTLE_TIME_SPIN);
    // Index 0 of each pair is bound to the _ATK control and index 1 to the _DEF control.
    // UpdateActionCounts reads them in the same order.
    AddInt(IDC_DBSYS3_INIT_ATK, &s.m_nInitAction[0], 0, kValueMax, IDC_DBSYS3_INIT_ATK_SPIN);
    AddInt(IDC_DBSYS3_INIT_DEF, &s.m_nInitAction[1], 0, kValueMax, IDC_DBSYS3_INIT_DEF_SPIN);
    AddInt(IDC_DBSYS3_AGI_ATK, &s.m_nAgiPercent[0], 0, kValueMax, IDC_DBSYS3_AGI_ATK_SPIN);
    AddInt(IDC_DBSYS3_AGI_DEF, &s.m_nAgiPercent[1], 0, kValueMax, IDC_DBSYS3_AGI_DEF_SPIN);
    AddInt(IDC_DBSYS3_AGI_BASE, &s.m_nAgiBase, 0, 999999, IDC_DBSYS3_AGI_BASE_SPIN);
    AddInt(IDC_DBSYS3_BASE_ATK, &s.m_nBaseActions[0], 0, 99, IDC_DBSYS3_BASE_ATK_SPIN);
    AddInt(IDC_DBSYS3_STEP_ATK, &s.m_nAgiStep[0], 0, kValueMax, IDC_DBSYS3_STEP_ATK_SPIN);
    AddInt(IDC_DBSYS3_MAX_ATK, &s.m_nMaxActions[0], 0, 99, IDC_DBSYS3_MAX_ATK_SPIN);
    AddInt(IDC_DBSYS3_BASE_DEF, &s.m_nBaseActions[1], 0, 99, IDC_DBSYS3_BASE_DEF_SPIN);
    AddInt(IDC_DBSYS3_STEP_DEF, &s.m_nAgiStep[1], 0, kValueMax, IDC_DBSYS3_STEP_DEF_SPIN);
    AddInt(IDC_DBSYS3_MAX_DEF, &s.m_nMaxActions[1], 0, 99, IDC_DBSYS3_MAX_DEF_SPIN);
    AddInt(IDC_DBSYS3_DAMAGE_MIN, &s.m_nDamagePercentMin, 0, 999, IDC_DBSYS3_DAMAGE_MIN_SPIN);
    AddInt(IDC_DBSYS3_DAMAGE_MAX, &s.m_nDamagePercentMax, 0, 999, IDC_DBSYS3_DAMAGE_MAX_SPIN);
    AddInt(IDC_DBSYS3_HEAL, &s.m_nBattleHealPercent, 0, 999, IDC_DBSYS3_HEAL_SPIN);
    AddInt(IDC_DBSYS3_DIFF_INIT, &s.m_nDifficultyInit, 0, 10, IDC_DBSYS3_DIFF_INIT_SPIN);
    for (int i = 0; i < kStatCount; ++i)
        AddInt(IDC_DBSYS3_RISE0 + i, &s.m_nDifficultyRise[i], 0, 999999, IDC_DBSYS3_RISE0_SPIN + i);
    // The two preview edits have spin id 0 and are filled by UpdateActionCounts. The commit then
    // stores what they show into m_dRefActions.
    AddReal(IDC_DBSYS3_REF_ATK, &s.m_dRefActions[0], 0.0, 999.9, 0, 0.1);
    AddReal(IDC_DBSYS3_REF_DEF, &s.m_dRefActions[1], 0.0, 999.9, 0, 0.1);
    AddReal(IDC_DBSYS3_HIT, &s.m_dHitRate, 0.0, 99.9, IDC_DBSYS3_HIT_SPIN, 0.1);
    AddReal(IDC_DBSYS3_CRIT, &s.m_dCritRate, 0.0, 99.9, IDC_DBSYS3_CRIT_SPIN, 0.1);
    AddReal(IDC_DBSYS3_DAMAGE_ATK, &s.m_dDamageAtk, 0.0, 99.9, IDC_DBSYS3_DAMAGE_ATK_SPIN, 0.1);
    AddReal(IDC_DBSYS3_DAMAGE_DEF, &s.m_dDamageDef, 0.0, 99.9, IDC_DBSYS3_DAMAGE_DEF_SPIN, 0.1);
    AddCheck(IDC_DBSYS3_SHOW_ORDER, &s.m_bShowOrder);
    AddCheck(IDC_DBSYS3_DEF_WAITS, &s.m_bDefenderWaits);
    AddCheck(IDC_DBSYS3_NO_COST, &s.m_bNoCostOnMiss);
    AddCheck(IDC_DBSYS3_GUARD, &s.m_bGuardNoEvade);
    AddCheck(IDC_DBSYS3_DIFF_PERCENT, &s.m_bDifficultyPercent);
    // The rows come before DIFF_VAR is bound. With offset 1, a stored variable v shows as row v -
    // 1.
    BuildPartyVarNames();
    // The three fixed tables use offset 0, so the stored value is the row index.
    AddCombo(IDC_DBSYS3_BATTLE_MODE, &s.m_nBattleMode, g_strBattleCmdMode, nullptr, 0);
    AddCombo(IDC_DBSYS3_TURN_MODE, &s.m_nTurnMode, g_strBattleTimeMode, nullptr, 0);
    AddCombo(IDC_DBSYS3_ORDER, &s.m_nOrderType, g_strTurnOrder, nullptr, 0);
    AddCombo(IDC_DBSYS3_DIFF_VAR, &s.m_nDifficultyVar, nullptr, &m_vecPartyVarRows, 1);
}

DLG_DBSYSTEM_3::~DLG_DBSYSTEM_3()
{
    if (g_lpDbSystem3 == this) g_lpDbSystem3 = nullptr;
}

int DLG_DBSYSTEM_3::IntShown(uint16_t id)
{
    // An id that no int edit binds gives 0. Otherwise the result is the text parsed and clamped as
    // a store would clamp it. For example, 150 typed into BATTLE_TIME (0 to 100) counts as 100,
    // and the typed text stays as it is.
    CTRL_EDITVAL_CLASS<int> *edit = FindCtrlById(m_vecEditInt, id);
    return edit ? PeekEditValue(*edit) : 0;
}

void DLG_DBSYSTEM_3::UpdateActionCounts()
{
    CTRL_COMBO_CLASS<int> *mode = FindCtrlById(m_vecCombo, IDC_DBSYS3_TURN_MODE);
    // Any non-zero turn mode counts as simple. Without the combo, the time-line mode is assumed.
    const int simple = mode && mode->GetValue() != 0 ? 1 : 0;
    // Each id list is enabled or disabled only in the vector that binds it. Exactly one mode's
    // controls end up enabled.
    for (uint16_t id : kTimeModeInts) EnableCtrlById(m_vecEditInt, id, !simple);
    for (uint16_t id : kTimeModeChecks) EnableCtrlById(m_vecCheck, id, !simple);
    for (uint16_t id : kSimpleModeInts) EnableCtrlById(m_vecEditInt, id, simple);
    for (uint16_t id : kSimpleModeCombos) EnableCtrlById(m_vecCombo, id, simple);
    double counts[2] = {0.0, 0.0};
    // The counts come from what the controls show, not from cSystem, so the preview follows edits
    // that are not yet applied.
    if (simple) {
        const int base[2] = {IntShown(IDC_DBSYS3_BASE_ATK), IntShown(IDC_DBSYS3_BASE_DEF)};
        // The simple mode's counts are worked out from its base counts alone.
        cSystem::CopyTimeScale(counts, base);
    } else {
        const int initial[2] = {IntShown(IDC_DBSYS3_INIT_ATK), IntShown(IDC_DBSYS3_INIT_DEF)};
        const int agility[2] = {IntShown(IDC_DBSYS3_AGI_ATK), IntShown(IDC_DBSYS3_AGI_DEF)};
        // The defender-waits tick is read from the window, like the other inputs of the time line.
        const int waits = IsDlgButtonChecked(m_hWnd, IDC_DBSYS3_DEF_WAITS) == BST_CHECKED ? 1 : 0;
        // The time line's counts are worked out from the battle time, the initial actions, the
        // agility percentages and the tick.
        cSystem::CalcTimeScale(counts, IntShown(IDC_DBSYS3_BATTLE_TIME), initial, agility, waits);
    }
    // Shown with one decimal within the edits' limits; the commit stores them.
    if (CTRL_EDITVAL_CLASS<double> *attacker = FindCtrlById(m_vecEditReal, IDC_DBSYS3_REF_ATK))
        attacker->ResetValue(counts[0]);
    if (CTRL_EDITVAL_CLASS<double> *defender = FindCtrlById(m_vecEditReal, IDC_DBSYS3_REF_DEF))
        defender->ResetValue(counts[1]);
}

void DLG_DBSYSTEM_3::ApplyRules(uint16_t id)
{
    // Id 0 means the controls have just shown the record (at load or after an apply), so the
    // preview is always computed.
    if (id == 0) {
        UpdateActionCounts();
        return;
    }
    // Only commands of kCountInputs recompute. The other ids, STEP and MAX among them, leave the
    // preview as it is.
    for (uint16_t input : kCountInputs) {
        if (input == id) {
            UpdateActionCounts();
            return;
        }
    }
}

// The party-variable rows of DIFF_VAR are made again after an apply.
void DLG_DBSYSTEM_3::RebuildLists()
{
    BuildPartyVarNames();
    RefillPartyVarCombos();
}
