/*
 * Edits one end condition in a modal dialog whose controls are bound to the cEndCond passed in.
 * The constructor binds each edit, spin and combo control to a member of that condition through a
 * member pointer. OnInitDialog attaches and fills those controls, and UpdateEnables turns on only
 * the parameter the chosen target kind uses. OK copies the controls back with UpdateData, while
 * the cancel button, IDCANCEL and WM_CLOSE end with 0. OpenCondDialog picks the element from a
 * list's working copy, runs the dialog on it and refreshes the list after OK.
 */
#include "editor/stage/EndCondDlg.h"

#include <new>

#include "data/Project.h"
#include "data/Report.h"
#include "data/Stage.h"
#include "data/Vocabulary.h"
#include "framework/WindowList.h"
#include "editor/resources/resource.h"
#include "editor/stage/ChooserNames.h"

DLG_ENDCOND *g_lpDlgEndCond = nullptr;

namespace {

// The target kinds of g_strPlaceTarget whose parameters the dialog offers.
enum : int { kTargetUnit = 2, kTargetGroup = 3, kTargetCell = 4 };

// Binds one numeric edit and its spin to an int member of cEndCond, with the allowed range.
struct NumberRow {
    uint16_t id;
    uint16_t spin;
    int cEndCond::*field;
    int min;
    int max;
};
// X and Y reach 64, one past the last cell of the largest map: the stage
// check after the settings dialog pulls them back onto the map.
const NumberRow kNumbers[] = {
    {IDC_ENDCOND_CHARA, IDC_ENDCOND_SPIN_CHARA, &cEndCond::m_nCharaId, 1, 999},
    {IDC_ENDCOND_X, IDC_ENDCOND_SPIN_X, &cEndCond::m_nX, 0, 64},
    {IDC_ENDCOND_Y, IDC_ENDCOND_SPIN_Y, &cEndCond::m_nY, 0, 64},
};

}  // namespace

// cond must outlive the dialog, because every control keeps a pointer into it.
DLG_ENDCOND::DLG_ENDCOND(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef, cEndCond *cond)
    : DLG_CLASS(IDD_ENDCOND, parent, 1, windowList, placeRef, 1), m_lpCond(cond)
{
    SetProc(&DlgProcOf<DLG_ENDCOND, &g_lpDlgEndCond>);
    for (const NumberRow &row : kNumbers) {
        m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<int>());
        CTRL_EDITVAL_INIT<int> &init = m_vecEditVal.back().m_init;
        init.nID = row.id;
        init.pValue = &(cond->*row.field);
        init.nMin = row.min;
        init.nMax = row.max;
        init.nSpinID = row.spin;
        init.nStep = 1;
    }
    m_vecEditStr.resize(1);
    CTRL_EDITSTR_INIT &text = m_vecEditStr[0].m_init;
    text.nID = IDC_ENDCOND_TEXT;
    text.pStr = &cond->m_strText;
    text.nFetchMax = 31;
    text.nMaxChars = 30;
    text.nMaxLines = 1;
    text.bCountChars = 1;

    // The group combos point at these member vectors, so the vectors are filled before the combo
    // rows below are built.
    MakeGroupPosNameList(m_vecGroupRows, g_Stage.m_vecGroupPos, 0);
    MakeGroupPosNameList(m_vecShowGroupRows, g_Stage.m_vecGroupPos, 1);
    struct ComboRow {
        uint16_t id;
        int cEndCond::*field;
        const char *const *items;
        const VECTOR_CLASS<std::string> *rows;
        int offset;
    };
    // The group combo's rows begin at group 1 and use offset 1; the show combo's rows begin with
    // the none row and use offset 0.
    const ComboRow combos[] = {
        {IDC_ENDCOND_KIND, &cEndCond::m_nKind, g_strPlaceTarget, nullptr, 0},
        {IDC_ENDCOND_GROUP, &cEndCond::m_nGroupPos, nullptr, &m_vecGroupRows, 1},
        {IDC_ENDCOND_SHOW_GROUP, &cEndCond::m_nShowGroupPosNum, nullptr, &m_vecShowGroupRows, 0},
    };
    for (const ComboRow &row : combos) {
        m_vecCombo.push_back(CTRL_COMBO_CLASS<int>());
        CTRL_COMBO_INIT<int> &init = m_vecCombo.back().m_init;
        init.nID = row.id;
        init.pValue = &(cond->*row.field);
        init.pItems = row.items;
        init.pItemVec = row.rows;
        init.nOffset = row.offset;
    }
}

DLG_ENDCOND::~DLG_ENDCOND() = default;

void DLG_ENDCOND::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecEditVal);
    UpdateCtrls();
    UpdateEnables();
    // Set last, so commands that the controls send while they are attached and filled skip
    // UpdateEnables until every control is in place.
    m_bInit = 1;
}

void DLG_ENDCOND::UpdateEnables()
{
    // Reads the combo's current choice rather than m_nKind, so the enables follow the user's pick
    // before OK. For example, kind 4 (a cell) turns X and Y on and the group and character ID off.
    CTRL_COMBO_CLASS<int> *kind = FindCtrlById(m_vecCombo, IDC_ENDCOND_KIND);
    const int value = kind ? kind->GetValue() : 0;
    EnableCtrlById(m_vecCombo, IDC_ENDCOND_GROUP, value == kTargetGroup);
    EnableCtrlById(m_vecEditVal, IDC_ENDCOND_CHARA, value == kTargetUnit);
    EnableCtrlById(m_vecEditVal, IDC_ENDCOND_X, value == kTargetCell);
    EnableCtrlById(m_vecEditVal, IDC_ENDCOND_Y, value == kTargetCell);
}

void DLG_ENDCOND::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_ENDCOND_OK:
        // Only OK copies the controls into the condition before ending.
        UpdateData();
        End(IDOK);
        return;
    case IDC_ENDCOND_CANCEL:
    case IDCANCEL:
        End(0);
        return;
    default:
        break;
    }
    // Any other command, such as a new choice in the kind combo, recomputes the enables.
    if (m_bInit) UpdateEnables();
}

LRESULT DLG_ENDCOND::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    // Closing the window counts as cancel.
    if (msg == WM_CLOSE) {
        End(0);
        return 1;
    }
    return result ? 1 : 0;
}

int OpenCondDialog(CTRL_LIST_CLASS<cEndCond> &list, DLG_CLASS ** /*holder*/, int /*dialogId*/,
                   WindowList *windowList, int hideMode, int /*passList*/)
{
    // row is a visible row, and adding m_nFirstIndex gives the element. For example, first index 1
    // and row 2 give element 3, which must exist in the working copy.
    const int row = list.GetListSelIndex();
    if (row == -1 || list.IsExtraRow(row)) return 0;
    const int index = row + list.m_nFirstIndex;
    if (index < 0 || !list.m_pWorkVector || index >= list.m_pWorkVector->Count()) return 0;
    // The other windows are hidden or disabled only for the run. They are restored below whatever
    // the result, including after a failed allocation.
    if (windowList && hideMode == 1) windowList->ShowAll(0);
    if (windowList && hideMode == 2) windowList->EnableAll(0);
    // A dialog left from an earlier run is deleted before the global is reused.
    SafeDelete(g_lpDlgEndCond);
    DLG_CLASS *parent = list.m_lpParentDlg;
    g_lpDlgEndCond = new (std::nothrow) DLG_ENDCOND(parent, windowList, parent, &list.m_pWorkVector->At(index));
    INT_PTR result = 0;
    if (g_lpDlgEndCond) {
        result = g_lpDlgEndCond->DoModal(0);
        SafeDelete(g_lpDlgEndCond);
    } else {
        OutOfMemoryBox();
    }
    if (windowList && hideMode == 1) windowList->ShowAll(1);
    if (windowList && hideMode == 2) windowList->EnableAll(1);
    // Only OK refills the rows from the working copy and restores the selection. The returned
    // value is the modal result, or 0 when the allocation failed.
    if (result == IDOK) {
        list.RefillList();
        list.RestoreSelection();
    }
    return static_cast<int>(result);
}
