/*
 * Builds the status-change action dialog and keeps its controls in step with the choices. The
 * constructor writes defaults and binds each control to a parameter slot. The status and variable
 * combos are bound only when the stored unit or scope selects their list. OnInitDialog attaches
 * the controls, runs both status handlers while m_bInit is still 0, then runs UpdateEnabling.
 * OnCommand routes rename clicks and status-combo changes, and runs UpdateEnabling again for other
 * bound controls. The static s_nLastStatus, shared by all instances, decides when a status change
 * resets the value fields, and OK is refused while InitialEventRefusal returns a message.
 */
#include "editor/events/EActStatus.h"

#include "data/GValInfo.h"
#include "data/Project.h"
#include "data/Vocabulary.h"
#include "framework/InputDialogs.h"
#include "editor/resources/resource.h"
#include "editor/stage/ChooserNames.h"

DLG_EACT_STATUS *g_lpEActStatusDlg = nullptr;
// -1 means no status has been recorded yet, so the first choice after init only records itself and
// resets nothing.
int16_t DLG_EACT_STATUS::s_nLastStatus = -1;

namespace {
// The constant and both random bounds start with the range -999999..999999; OnParamChange can
// narrow it to a status's limits.
constexpr int kOperandMax = 999999;
// Rows of g_strStatusOrVar, g_strOperand and g_strVarScope.
constexpr int kSideStatus = 0;
constexpr int kSideVariable = 1;
constexpr int kOperandConst = 0;
constexpr int kOperandRandom = 1;
constexpr int kOperandStatus = 2;
constexpr int kOperandVariable = 3;
constexpr int kScopeCommon = 0;
constexpr int kScopeEvent = 1;
constexpr int kUnitChara = 0;  // the only row of g_strChara

// The controls that each right side uses; the others of the set are disabled.
struct RightSideRow {
    int operand;
    std::initializer_list<uint16_t> on;
};
// UpdateEnabling walks this whole set for the matching row, enabling the listed controls and
// disabling the rest. For example, the random operand enables RANDOM_LOW and RANDOM_HIGH and
// disables the other four.
const uint16_t kRightControls[] = {IDC_STATUS_CONST, IDC_STATUS_RANDOM_LOW, IDC_STATUS_RANDOM_HIGH,
                                   IDC_STATUS_RIGHT_UNIT, IDC_STATUS_RIGHT_STATUS, IDC_STATUS_RIGHT_SCOPE};
// An operand value with no row here, such as nothing chosen, matches no row, so the right-side
// controls keep their state.
const RightSideRow kRightSides[] = {
    {kOperandConst, {IDC_STATUS_CONST}},
    {kOperandRandom, {IDC_STATUS_RANDOM_LOW, IDC_STATUS_RANDOM_HIGH}},
    {kOperandStatus, {IDC_STATUS_RIGHT_UNIT, IDC_STATUS_RIGHT_STATUS}},
    {kOperandVariable, {IDC_STATUS_RIGHT_SCOPE}},
};
}  // namespace

DLG_EACT_STATUS::DLG_EACT_STATUS(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                 WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_BASE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    // SetProc's procedure is instantiated on this global's address, and the destructor clears the
    // global only while it still points here.
    g_lpEActStatusDlg = this;
    SetProc(DlgProcOf<DLG_EACT_STATUS, &g_lpEActStatusDlg>);
    // Common variable 1 on both sides.
    WriteDefaults({{2, 1}, {11, 1}});
    // One list is shared by both variable combos, so a rename rebuilds it once for both sides.
    MakeNameList(m_vecVarRows, g_vecGValInfo);
    // A status row's index is its index into g_HpSpRange, and OnParamChange uses that index to
    // look up the limits.
    for (const HP_SP_RANGE &range : g_HpSpRange) m_vecStatusRows.push_back(range.szName);

    // Slots 7, 8 and 9 hold the constant and the random low and high bounds, each driven by its
    // own spin control.
    BindEdits({
        {IDC_STATUS_CONST, 7, -kOperandMax, kOperandMax, IDC_STATUS_CONST_SPIN},
        {IDC_STATUS_RANDOM_LOW, 8, -kOperandMax, kOperandMax, IDC_STATUS_RANDOM_LOW_SPIN},
        {IDC_STATUS_RANDOM_HIGH, 9, -kOperandMax, kOperandMax, IDC_STATUS_RANDOM_HIGH_SPIN},
    });
    BindVocabCombos({
        {IDC_STATUS_LEFT, 0, g_strStatusOrVar},
        {IDC_STATUS_LEFT_UNIT, 3, g_strChara},
    });
    // The status and variable combos bind only to the unit and scope that
    // they belong to; the editor's own data always has those.
    if (*Param(3) == kUnitChara) BindListCombo(IDC_STATUS_LEFT_STATUS, 4, m_vecStatusRows, 0);
    BindVocabCombos({{IDC_STATUS_LEFT_SCOPE, 1, g_strVarScope}});
    // Slot 1 is the left scope; slot 2's variable combo is bound only for the common or event
    // scope.
    if (*Param(1) == kScopeCommon || *Param(1) == kScopeEvent) BindListCombo(IDC_STATUS_LEFT_VAR, 2, m_vecVarRows, 1);
    BindVocabCombos({
        {IDC_STATUS_OPERATOR, 5, g_strOperator},
        {IDC_STATUS_RIGHT, 6, g_strOperand},
        {IDC_STATUS_RIGHT_SCOPE, 10, g_strVarScope},
    });
    // On the right side, slot 10 is the scope and slot 11 the variable.
    if (*Param(10) == kScopeCommon || *Param(10) == kScopeEvent)
        BindListCombo(IDC_STATUS_RIGHT_VAR, 11, m_vecVarRows, 1);
    BindVocabCombos({{IDC_STATUS_RIGHT_UNIT, 12, g_strChara}});
    if (*Param(12) == kUnitChara) BindListCombo(IDC_STATUS_RIGHT_STATUS, 13, m_vecStatusRows, 0);
    BindChecks({{IDC_STATUS_PERCENT, 14}});
    // The rename buttons and the note go in separate sets so that OnInitDialog can attach them and
    // ShowCtrlById can find the note.
    AddButton(m_vecButton, IDC_STATUS_LEFT_RENAME);
    AddButton(m_vecButton, IDC_STATUS_RIGHT_RENAME);
    AddButton(m_vecNote, IDC_STATUS_INITIAL_NOTE);
}

DLG_EACT_STATUS::~DLG_EACT_STATUS()
{
    if (g_lpEActStatusDlg == this) g_lpEActStatusDlg = nullptr;
}

void DLG_EACT_STATUS::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    // UpdateCtrls loads the slots into the controls before the status handlers read them. Because
    // m_bInit is still 0, those handlers set the value ranges but neither reset values nor touch
    // s_nLastStatus. m_bInit is set last so that OnCommand's UpdateEnabling path opens only once
    // the dialog is fully set up.
    DLG_EACT_BASE::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecButton);
    AttachCtrls(m_vecNote);
    UpdateCtrls();
    OnParamChange(IDC_STATUS_LEFT_STATUS);
    OnParamChange(IDC_STATUS_RIGHT_STATUS);
    UpdateEnabling();
    m_bInit = 1;
}

void DLG_EACT_STATUS::Refill(uint16_t id, const VECTOR_CLASS<std::string> &rows)
{
    // When Combo finds no control for the id, nothing is refilled.
    if (CTRL_COMBO_CLASS<int> *combo = Combo(id)) combo->SetItems(&rows, nullptr);
}

void DLG_EACT_STATUS::UpdateEnabling()
{
    ShowCtrlById(m_vecNote, IDC_STATUS_INITIAL_NOTE, InInitialEvent());

    const int left = ComboValue(IDC_STATUS_LEFT);
    // A left side with nothing chosen leaves its unit, status and scope controls as they are.
    if (left == kSideStatus || left == kSideVariable) {
        EnableIds({IDC_STATUS_LEFT_UNIT, IDC_STATUS_LEFT_STATUS}, left == kSideStatus);
        EnableIds({IDC_STATUS_LEFT_SCOPE}, left == kSideVariable);
    }
    UpdateLeftVarCombo();

    const int right = ComboValue(IDC_STATUS_RIGHT);
    // The status lists are refilled only when that side actually uses a character's status.
    if (left == kSideStatus && ComboValue(IDC_STATUS_LEFT_UNIT) == kUnitChara)
        Refill(IDC_STATUS_LEFT_STATUS, m_vecStatusRows);
    if (right == kOperandStatus && ComboValue(IDC_STATUS_RIGHT_UNIT) == kUnitChara)
        Refill(IDC_STATUS_RIGHT_STATUS, m_vecStatusRows);

    // Operands are unique in kRightSides, so at most one row drives the inner loop. For example,
    // the variable operand enables RIGHT_SCOPE and disables the constant, random, unit and status
    // controls.
    for (const RightSideRow &side : kRightSides) {
        if (side.operand != right) continue;
        for (uint16_t id : kRightControls) {
            int on = 0;
            for (uint16_t enabled : side.on) on |= enabled == id;
            EnableIds({id}, on);
        }
    }
    UpdateRightVarCombo();
}

void DLG_EACT_STATUS::UpdateVarCombo(uint16_t sideId, int varSide, uint16_t scopeId, uint16_t varId,
                                     uint16_t renameId)
{
    const int side = ComboValue(sideId);
    const int scope = ComboValue(scopeId);
    // On a variable side with the common scope, the variable combo and rename button are enabled
    // and the combo is refilled so renamed names show. With the event scope, or when the side is
    // not a variable, both are disabled.
    if (side == varSide && scope == kScopeCommon) {
        EnableIds({varId, renameId}, 1);
        Refill(varId, m_vecVarRows);
        return;
    }
    // A variable side with no scope chosen keeps its state.
    if (side == varSide && scope != kScopeEvent) return;
    EnableIds({varId, renameId}, 0);
}

void DLG_EACT_STATUS::UpdateLeftVarCombo()
{
    UpdateVarCombo(IDC_STATUS_LEFT, kSideVariable, IDC_STATUS_LEFT_SCOPE, IDC_STATUS_LEFT_VAR,
                   IDC_STATUS_LEFT_RENAME);
}

void DLG_EACT_STATUS::UpdateRightVarCombo()
{
    UpdateVarCombo(IDC_STATUS_RIGHT, kOperandVariable, IDC_STATUS_RIGHT_SCOPE, IDC_STATUS_RIGHT_VAR,
                   IDC_STATUS_RIGHT_RENAME);
}

void DLG_EACT_STATUS::OnParamChange(uint16_t id)
{
    // On the right side, a status change only re-runs the variable-combo rule, which disables the
    // variable and rename controls while the operand is a status.
    if (id == IDC_STATUS_RIGHT_STATUS) {
        if (ComboValue(IDC_STATUS_RIGHT) == kOperandStatus) UpdateRightVarCombo();
        return;
    }
    // Only a left status change made while the left side is a status goes further.
    if (id != IDC_STATUS_LEFT_STATUS || ComboValue(IDC_STATUS_LEFT) != kSideStatus) return;
    const int status = ComboValue(IDC_STATUS_LEFT_STATUS);
    UpdateLeftVarCombo();
    // The value fields take the limits of the chosen status.
    if (status >= 0 && status < kHpSpRangeRows) {
        const HP_SP_RANGE &range = g_HpSpRange[status];
        const int right = ComboValue(IDC_STATUS_RIGHT);
        const std::initializer_list<uint16_t> none = {};
        const std::initializer_list<uint16_t> constant = {IDC_STATUS_CONST};
        const std::initializer_list<uint16_t> random = {IDC_STATUS_RANDOM_LOW, IDC_STATUS_RANDOM_HIGH};
        for (uint16_t edit : right == kOperandConst ? constant : right == kOperandRandom ? random : none) {
            if (CTRL_EDITVAL_CLASS<int> *field = FindCtrlById(m_vecEditVal, edit))
                field->SetRange(range.nMin, range.nMax);
        }
    }
    // Before init, nothing is reset or recorded.
    if (!m_bInit) return;
    // After init, choosing a status different from the recorded one resets every value field from
    // its parsed text through Limited, including fields that were not given the new range.
    if (s_nLastStatus != -1 && s_nLastStatus != status) {
        for (CTRL_EDITVAL_CLASS<int> &field : m_vecEditVal) field.ResetValue(field.Limited(field.ParseText()));
    }
    // The static is shared, so the first status chosen in a later dialog is compared with the last
    // one chosen in any earlier dialog.
    s_nLastStatus = static_cast<int16_t>(status);
}

void DLG_EACT_STATUS::RenameVariable(uint16_t varId)
{
    const int n = ComboValue(varId);
    // Row 0 and rows past the table are refused with a beep.
    if (n <= 0 || n >= g_vecGValInfo.Count()) {
        MessageBeep(MB_OK);
        return;
    }
    const bool left = varId == IDC_STATUS_LEFT_VAR;
    const int side = ComboValue(left ? IDC_STATUS_LEFT : IDC_STATUS_RIGHT);
    const int scope = ComboValue(left ? IDC_STATUS_LEFT_SCOPE : IDC_STATUS_RIGHT_SCOPE);
    // Only a variable side with the common scope renames; any other combination returns without a
    // sound.
    if (side != (left ? kSideVariable : kOperandVariable) || scope != kScopeCommon) return;
    CTRL_ANCHOR anchor(GetDlgItem(m_hWnd, left ? IDC_STATUS_LEFT_RENAME : IDC_STATUS_RIGHT_RENAME));
    // The name is edited in place in g_vecGValInfo. On cancel the lists are left unbuilt.
    if (!ShowDlgInputStr(this, m_lpWindowList, &g_vecGValInfo[n].m_strName, kGValNameChars, 1, "変数名の入力",
                         &anchor, 0))
        return;
    // The table is written with the editor's other settings when it ends.
    MakeNameList(m_vecVarRows, g_vecGValInfo);
    Refill(varId, m_vecVarRows);
}

const char *DLG_EACT_STATUS::InitialEventRefusal()
{
    // The character-status check comes first, so a dialog that breaks both rules gets only the
    // status message.
    if (!InInitialEvent()) return nullptr;
    const int left = ComboValue(IDC_STATUS_LEFT);
    const int right = ComboValue(IDC_STATUS_RIGHT);
    if ((left == kSideStatus && ComboValue(IDC_STATUS_LEFT_UNIT) == kUnitChara) ||
        (right == kOperandStatus && ComboValue(IDC_STATUS_RIGHT_UNIT) == kUnitChara))
        return "初期イベントではキャラのステータスは利用できません！";
    if ((left == kSideVariable && ComboValue(IDC_STATUS_LEFT_SCOPE) == kScopeEvent) ||
        (right == kOperandVariable && ComboValue(IDC_STATUS_RIGHT_SCOPE) == kScopeEvent))
        return "初期イベントではイベント変数は利用できません！";
    return nullptr;
}

void DLG_EACT_STATUS::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    // The initial event refuses what the game cannot carry out there; the
    // dialog stays open.
    if (id == IDC_EACT_OK) {
        // The message goes through "%s" so that its text is never read as a format.
        if (const char *refusal = InitialEventRefusal()) {
            ErrorBoxF("%s", refusal);
            return;
        }
    }
    // Otherwise OK and Cancel end the dialog here.
    if (EndOnOkCancel(id)) return;
    switch (id) {
    case IDC_STATUS_LEFT_RENAME:
        // Only clicks rename; other notifications from the buttons are ignored.
        if (HIWORD(wParam) == BN_CLICKED) RenameVariable(IDC_STATUS_LEFT_VAR);
        return;
    case IDC_STATUS_RIGHT_RENAME:
        if (HIWORD(wParam) == BN_CLICKED) RenameVariable(IDC_STATUS_RIGHT_VAR);
        return;
    // Status combos return after OnParamChange without running UpdateEnabling.
    case IDC_STATUS_LEFT_STATUS:
    case IDC_STATUS_RIGHT_STATUS:
        OnParamChange(id);
        return;
    default:
        break;
    }
    // Any other command from a bound control re-runs the enabling, but only after init.
    if (m_bInit && FindCommandCtrl(wParam)) UpdateEnabling();
}
