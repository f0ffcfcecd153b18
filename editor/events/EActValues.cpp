/*
 * Three action dialogs, for kinds 10 to 12. Each constructor registers its instance, writes
 * defaults and binds controls to slots, and OnInitDialog attaches them. The common-variable dialog
 * also has a rename button: its OnCommand edits the name in g_vecGValInfo, rebuilds m_vecVarRows
 * through MakeVarNameList and refills the combo. The map-chip dialog enables its group and
 * from-terrain combos according to the area and all-or-some choices.
 */
#include "editor/events/EActValues.h"

#include "data/GValInfo.h"
#include "data/Land.h"
#include "data/Project.h"
#include "data/Stage.h"
#include "data/Vocabulary.h"
#include "framework/InputDialogs.h"
#include "editor/resources/resource.h"
#include "editor/stage/ChooserNames.h"

DLG_EACT_CREASEEVENTVAL *g_lpEActCreaseEventValDlg = nullptr;
DLG_EACT_CREASEGVAL *g_lpEActCreaseGValDlg = nullptr;
DLG_EACT_CHANGEMAPCHIP *g_lpEActChangeMapChipDlg = nullptr;

namespace {
// The value edits of both variable dialogs take -999999..999999.
constexpr int kOperandMax = 999999;
// Rows of g_strEventArea and g_strAllSome.
constexpr int kAreaGroup = 6;
constexpr int kAllCells = 0;
constexpr int kSomeCells = 1;
}  // namespace

// --- Event variable --------------------------------------------------------------

DLG_EACT_CREASEEVENTVAL::DLG_EACT_CREASEEVENTVAL(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                                 WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_BASE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActCreaseEventValDlg = this;
    SetProc(DlgProcOf<DLG_EACT_CREASEEVENTVAL, &g_lpEActCreaseEventValDlg>);
    // A new action starts at "＝ 0".
    BindVocabCombos({{IDC_EVAL_OPERATOR, 0, g_strOperator}});
    // Slot 1 holds the operand, with no WriteDefaults entry.
    BindEdits({{IDC_EVAL_VALUE, 1, -kOperandMax, kOperandMax, IDC_EVAL_VALUE_SPIN}});
}

DLG_EACT_CREASEEVENTVAL::~DLG_EACT_CREASEEVENTVAL()
{
    if (g_lpEActCreaseEventValDlg == this) g_lpEActCreaseEventValDlg = nullptr;
}

void DLG_EACT_CREASEEVENTVAL::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    InitStandard(wParam, lParam, kAttachEditValCombo);
}

// --- Common variable -------------------------------------------------------------

DLG_EACT_CREASEGVAL::DLG_EACT_CREASEGVAL(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                         WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_BASE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActCreaseGValDlg = this;
    SetProc(DlgProcOf<DLG_EACT_CREASEGVAL, &g_lpEActCreaseGValDlg>);
    // A new action targets common variable 1.
    WriteDefaults({{0, 1}});
    // The rows are built before BindListCombo, which binds the combo to this vector.
    MakeVarNameList();
    BindListCombo(IDC_GVAL_VAR, 0, m_vecVarRows, 1);
    BindVocabCombos({{IDC_GVAL_OPERATOR, 1, g_strOperator}});
    BindEdits({{IDC_GVAL_VALUE, 2, -kOperandMax, kOperandMax, IDC_GVAL_VALUE_SPIN}});
    AddButton(m_vecButton, IDC_GVAL_RENAME);
}

DLG_EACT_CREASEGVAL::~DLG_EACT_CREASEGVAL()
{
    if (g_lpEActCreaseGValDlg == this) g_lpEActCreaseGValDlg = nullptr;
}

// The constructor and RenameVariable both call this, so the list always comes from the current
// table.
void DLG_EACT_CREASEGVAL::MakeVarNameList() { MakeNameList(m_vecVarRows, g_vecGValInfo); }

void DLG_EACT_CREASEGVAL::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    // Edits, combos and the rename button are attached; there are no checks to attach.
    DLG_EACT_BASE::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecButton);
    FinishInit();
}

void DLG_EACT_CREASEGVAL::RenameVariable()
{
    const int n = ComboValue(IDC_GVAL_VAR);
    // Row 0 and rows past the table are refused with a beep.
    if (n <= 0 || n >= g_vecGValInfo.Count()) {
        MessageBeep(MB_OK);
        return;
    }
    CTRL_ANCHOR anchor(GetDlgItem(m_hWnd, IDC_GVAL_RENAME));
    if (!ShowDlgInputStr(this, m_lpWindowList, &g_vecGValInfo[n].m_strName, kGValNameChars, 1, "変数名の入力",
                         &anchor, 0))
        return;
    // The table is written with the editor's other settings when it ends.
    MakeVarNameList();
    // If no combo is found for the id, the rebuilt rows are simply not shown.
    if (CTRL_COMBO_CLASS<int> *combo = Combo(IDC_GVAL_VAR)) combo->SetItems(&m_vecVarRows, nullptr);
}

void DLG_EACT_CREASEGVAL::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    // This OnCommand ends on OK or Cancel and handles only rename clicks; it never calls
    // UpdateEnabling.
    if (EndOnOkCancel(LOWORD(wParam))) return;
    if (LOWORD(wParam) == IDC_GVAL_RENAME && HIWORD(wParam) == BN_CLICKED) RenameVariable();
}

// --- Map chips -------------------------------------------------------------------

DLG_EACT_CHANGEMAPCHIP::DLG_EACT_CHANGEMAPCHIP(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                               WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_BASE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActChangeMapChipDlg = this;
    SetProc(DlgProcOf<DLG_EACT_CHANGEMAPCHIP, &g_lpEActChangeMapChipDlg>);
    // Slot 1, all-or-some, gets no default; the terrains start at 0 and the group at 1.
    WriteDefaults({{0, 0}, {2, 0}, {3, 0}, {4, 1}});
    // Terrain 0 reads "001": the shown number is one more than the stored one.
    MakeNameList(m_vecLandRows, g_vecLand, nullptr, 0, 1, 3, 1);
    // Each terrain combo gets its own copy of the rows.
    m_vecLandRows2 = m_vecLandRows;
    MakeNameList(m_vecGroupRows, g_Stage.m_vecGroupPos, nullptr, 1, 1, 2, 0);
    BindVocabCombos({
        {IDC_MAPCHIP_AREA, 0, g_strEventArea},
        {IDC_MAPCHIP_ALLSOME, 1, g_strAllSome},
    });
    BindListCombo(IDC_MAPCHIP_FROM, 2, m_vecLandRows, 0);
    BindListCombo(IDC_MAPCHIP_TO, 3, m_vecLandRows2, 0);
    BindListCombo(IDC_MAPCHIP_GROUP, 4, m_vecGroupRows, 1);
}

DLG_EACT_CHANGEMAPCHIP::~DLG_EACT_CHANGEMAPCHIP()
{
    if (g_lpEActChangeMapChipDlg == this) g_lpEActChangeMapChipDlg = nullptr;
}

void DLG_EACT_CHANGEMAPCHIP::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    InitStandard(wParam, lParam, kAttachCombo);
}

void DLG_EACT_CHANGEMAPCHIP::UpdateEnabling()
{
    // The group combo is enabled only for the group area.
    EnableIds({IDC_MAPCHIP_GROUP}, ComboValue(IDC_MAPCHIP_AREA) == kAreaGroup);
    // With nothing chosen the terrain to replace keeps its state.
    const int some = ComboValue(IDC_MAPCHIP_ALLSOME);
    // All cells disables the terrain to replace; some cells enables it.
    if (some == kAllCells || some == kSomeCells) EnableIds({IDC_MAPCHIP_FROM}, some == kSomeCells);
}
