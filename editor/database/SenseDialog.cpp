// The sense dialog.
#include "editor/database/SenseDialog.h"

#include "data/Formatting.h"
#include "data/SkillList.h"
#include "data/Strings.h"
#include "editor/database/ClassPage.h"
#include "editor/database/SkillCategories.h"
#include "framework/InputDialogs.h"

DLG_SENSE *g_lpDlgSense = nullptr;

namespace {

constexpr int kSenseMax = 99;
constexpr int kMaxRows = 999;

// Returns the categories of skill list list in the project table, or null when list is out of
// range.
const VECTOR_CLASS<cCateg> *CategoriesOf(int list)
{
    return list >= 0 && list < g_vecSkillList.Count() ? &g_vecSkillList[list].m_vCateg : nullptr;
}

// The row index is read as a category index: row 2 of list 0 is labelled with category 2's name,
// then the value. Without a live dialog the name is empty.
void SenseRowText(std::string &text, int index, const int &value)
{
    const int list = g_lpDlgSense ? g_lpDlgSense->m_nList : -1;
    StrFormat(text, "%s %d", CategoryNameAt(CategoriesOf(list), index), value);
}

}  // namespace

// It takes the page's sense vector for the selected row when that row indexes m_vSense, else
// m_Spare. The list edits the copy m_vecWork and keeps pSrcVector on the source.
DLG_SENSE::DLG_SENSE(DLG_CLASS *parent, WindowList *windowList, WND_CLASS *placeRef)
    : DLG_DBSUB(IDD_SENSE, parent, windowList, placeRef)
{
    g_lpDlgSense = this;
    SetProc(&DlgProcOf<DLG_SENSE, &g_lpDlgSense>);
    VECTOR_CLASS<int> *source = &m_Spare;
    if (DLG_DBCLASS *page = g_lpDbClass) {
        m_nList = page->m_vecSenseList.At(0).GetDataPos();
        if (m_nList >= 0 && m_nList < page->m_Edit.m_vSense.Count()) source = &page->m_Edit.m_vSense[m_nList];
    }
    m_vecWork = *source;
    CTRL_LIST_INIT<int> &init = InitElementList(m_vecList, IDC_SENSE_LIST, &m_vecWork, 0, kMaxRows, 0, &SenseRowText);
    init.pSrcVector = source;
    init.bRowNumbers = 1;
}

DLG_SENSE::~DLG_SENSE()
{
    if (g_lpDlgSense == this) g_lpDlgSense = nullptr;
}

void DLG_SENSE::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    if (HWND back = GetDlgItem(m_hWnd, IDC_DB_BACKBUFFER)) ShowWindow(back, SW_HIDE);
    AttachCtrls(m_vecList);
    UpdateCtrls();
    m_bInit = 1;
}

void DLG_SENSE::EditValue()
{
    CTRL_LIST_CLASS<int> &list = Values();
    const int row = list.GetListSelIndex();
    const int element = list.GetDataPos();
    // No selection, the extra row, or an element outside the working vector does nothing.
    if (row == -1 || list.IsExtraRow(row) || element < 0 || element >= m_vecWork.Count()) return;
    CTRL_ANCHOR anchor(list.m_hWnd);
    // The input writes into the working value directly, limited to 0 .. 99; the rows are refilled
    // only on OK.
    if (ShowDlgInput(this, m_lpWindowList, &m_vecWork[element], 0, kSenseMax, "センス", &anchor, 1))
        list.RefillList();
}

void DLG_SENSE::OnDialogCommand(uint16_t id, WORD code, WPARAM)
{
    CTRL_LIST_CLASS<int> &list = Values();
    // The edit button and a double click both open the input. Apart from that, only a selection
    // change is passed to the list.
    if (id == IDC_SENSE_EDIT || (id == IDC_SENSE_LIST && code == LBN_DBLCLK)) {
        EditValue();
    } else if (id == IDC_SENSE_LIST && code == LBN_SELCHANGE) {
        list.OnSelChange();
    }
    list.RestoreSelection();
}

int RunSenseDialog(DLG_CLASS *page, WindowList *windowList, HWND placeAt)
{
    return RunPublishedDbSubDialog<DLG_SENSE, &g_lpDlgSense>(page, windowList, placeAt);
}
