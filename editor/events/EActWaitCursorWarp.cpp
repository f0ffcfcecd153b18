/*
 * Three action dialogs: wait, map cursor and warp. Each constructor registers its instance, writes
 * defaults and binds controls to slots, and each OnInitDialog attaches them through InitStandard.
 * The cursor dialog's UpdateEnabling turns the group combo or the cell edits on according to the
 * chosen target. The warp dialog binds a subject combo, two cell edits and a check, and the wait
 * dialog binds a single edit.
 */
#include "editor/events/EActWaitCursorWarp.h"

#include "data/Project.h"
#include "data/Stage.h"
#include "data/Vocabulary.h"
#include "editor/resources/resource.h"
#include "editor/stage/ChooserNames.h"

DLG_EACT_WAIT *g_lpEActWaitDlg = nullptr;
DLG_EACT_SETMAPCURSOR *g_lpEActSetMapCursorDlg = nullptr;
DLG_EACT_WARP *g_lpEActWarpDlg = nullptr;

namespace {
// The cell edits take 0..64 whatever the stage: the action is brought into
// the stage when it is stored.
constexpr int kCellMax = 64;
// Rows of g_strCursorTarget.
constexpr int kCursorToGroup = 2;
constexpr int kCursorToCell = 3;
}  // namespace

// --- Wait ------------------------------------------------------------------------

DLG_EACT_WAIT::DLG_EACT_WAIT(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                             int bPlace)
    : DLG_EACT_BASE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActWaitDlg = this;
    SetProc(DlgProcOf<DLG_EACT_WAIT, &g_lpEActWaitDlg>);
    // A new wait starts at 10 and can be set anywhere from 0 to 999.
    WriteDefaults({{0, 10}});
    BindEdits({{IDC_WAIT_TIME, 0, 0, 999, IDC_WAIT_TIME_SPIN}});
}

DLG_EACT_WAIT::~DLG_EACT_WAIT()
{
    if (g_lpEActWaitDlg == this) g_lpEActWaitDlg = nullptr;
}

// Only edits are attached, since the time edit is this dialog's only control.
void DLG_EACT_WAIT::OnInitDialog(WPARAM wParam, LPARAM lParam) { InitStandard(wParam, lParam, kAttachEditVal); }

// --- Map cursor ------------------------------------------------------------------

DLG_EACT_SETMAPCURSOR::DLG_EACT_SETMAPCURSOR(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                             WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_BASE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActSetMapCursorDlg = this;
    SetProc(DlgProcOf<DLG_EACT_SETMAPCURSOR, &g_lpEActSetMapCursorDlg>);
    // Slot 1, the group, starts at 1; the target in slot 0 gets no default.
    WriteDefaults({{1, 1}});
    MakeNameList(m_vecGroupRows, g_Stage.m_vecGroupPos, nullptr, 1, 1, 2, 0);
    BindVocabCombos({{IDC_CURSOR_TARGET, 0, g_strCursorTarget}});
    BindListCombo(IDC_CURSOR_GROUP, 1, m_vecGroupRows, 1);
    BindEdits({
        {IDC_CURSOR_X, 2, 0, kCellMax, IDC_CURSOR_X_SPIN},
        {IDC_CURSOR_Y, 3, 0, kCellMax, IDC_CURSOR_Y_SPIN},
    });
}

DLG_EACT_SETMAPCURSOR::~DLG_EACT_SETMAPCURSOR()
{
    if (g_lpEActSetMapCursorDlg == this) g_lpEActSetMapCursorDlg = nullptr;
}

void DLG_EACT_SETMAPCURSOR::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    InitStandard(wParam, lParam, kAttachEditValCombo);
}

void DLG_EACT_SETMAPCURSOR::UpdateEnabling()
{
    // With the group target only the group combo is on; with the cell target only X and Y are on.
    // Any other target disables all three controls.
    const int target = ComboValue(IDC_CURSOR_TARGET);
    EnableIds({IDC_CURSOR_GROUP}, target == kCursorToGroup);
    EnableIds({IDC_CURSOR_X, IDC_CURSOR_Y}, target == kCursorToCell);
}

// --- Warp ------------------------------------------------------------------------

DLG_EACT_WARP::DLG_EACT_WARP(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                             int bPlace)
    : DLG_EACT_BASE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActWarpDlg = this;
    SetProc(DlgProcOf<DLG_EACT_WARP, &g_lpEActWarpDlg>);
    // A new warp starts with the fail-if-taken check, slot 3, ticked.
    WriteDefaults({{3, 1}});
    BindVocabCombos({{IDC_WARP_SUBJECT, 0, g_strWarpSubject}});
    BindEdits({
        {IDC_WARP_X, 1, 0, kCellMax, IDC_WARP_X_SPIN},
        {IDC_WARP_Y, 2, 0, kCellMax, IDC_WARP_Y_SPIN},
    });
    BindChecks({{IDC_WARP_FAIL_IF_TAKEN, 3}});
}

DLG_EACT_WARP::~DLG_EACT_WARP()
{
    if (g_lpEActWarpDlg == this) g_lpEActWarpDlg = nullptr;
}

void DLG_EACT_WARP::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    // Edits, checks and combos are all attached, matching the three kinds bound in the
    // constructor.
    InitStandard(wParam, lParam, kAttachEditValCheckCombo);
}
