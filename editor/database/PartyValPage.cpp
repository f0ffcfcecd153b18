// The party-variable page.
#include "editor/database/PartyValPage.h"

#include "data/Database.h"
#include "data/GValInfo.h"
#include "data/Project.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/stage/ChooserNames.h"

// Set by the constructor and cleared by the destructor only while it still names that instance.
DLG_DB_PTVAL *g_lpDbPtVal = nullptr;

namespace {

// Variable 0 is never shown; the table is not filled up (a project's
// database always holds a first variable).
const DB_LIST_SHAPE kPartyValList = {IDC_DB_PTVAL_LIST, 1, 999, 1, 0};

// These are the character limits of the name and unit edits. kLimit bounds both the minimum and
// the maximum edit to -999999 .. 999999.
constexpr int kNameChars = 12;
constexpr int kUnitChars = 1;
constexpr int kLimit = 999999;


}  // namespace

DLG_DB_PTVAL::DLG_DB_PTVAL(DLG_CLASS *owner, WindowList *windowList)
    : DB_RECORD_PAGE<cPtVal>(kDbTabPartyVal, IDD_DB_PTVAL, owner, windowList, g_Database.m_vPtVal, kPartyValList)
{
    g_lpDbPtVal = this;
    SetProc(&DlgProcOf<DLG_DB_PTVAL, &g_lpDbPtVal>);

    // The constructor only fills init records bound to fields of m_Edit; the windows are attached
    // later, in AttachPageCtrls.
    const CTRL_EDITVAL_INIT<int> values[] = {
        {IDC_DB_PTVAL_MIN, &m_Edit.m_nMin, -kLimit, kLimit, IDC_DB_PTVAL_MIN_SPIN, 1},
        {IDC_DB_PTVAL_MAX, &m_Edit.m_nMax, -kLimit, kLimit, IDC_DB_PTVAL_MAX_SPIN, 1},
    };
    for (const auto &init : values) {
        m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<int>());
        m_vecEditVal.back().m_init = init;
    }
    const CTRL_EDITSTR_INIT texts[] = {
        DbOneLineText(IDC_DB_PTVAL_NAME, &m_Edit.m_strName, kNameChars),
        DbOneLineText(IDC_DB_PTVAL_UNIT, &m_Edit.m_strUnit, kUnitChars),
    };
    for (const auto &init : texts) {
        m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
        m_vecEditStr.back().m_init = init;
    }
    const CTRL_CHECK_INIT<int> checks[] = {
        {IDC_DB_PTVAL_SHOW_STATUS, &m_Edit.m_bShowStatus},
        {IDC_DB_PTVAL_SHOW_SAVE, &m_Edit.m_bShowSave},
    };
    for (const auto &init : checks) {
        m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
        m_vecCheck.back().m_init = init;
    }
    MakeNameList(m_vecVarRows, g_vecGValInfo);
    m_vecCombo.push_back(CTRL_COMBO_CLASS<int>());
    CTRL_COMBO_INIT<int> &combo = m_vecCombo.back().m_init;
    combo.nID = IDC_DB_PTVAL_VAR;
    combo.pValue = &m_Edit.m_nVar;
    combo.pItemVec = &m_vecVarRows;
    combo.nOffset = 1;
    AddButton(m_vecButton, IDC_DB_COUNT);
    AddButton(m_vecButton, IDC_DB_PTVAL_RENAME);
}

DLG_DB_PTVAL::~DLG_DB_PTVAL()
{
    if (g_lpDbPtVal == this) g_lpDbPtVal = nullptr;
}

void DLG_DB_PTVAL::AttachPageCtrls()
{
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecButton);
}

void DLG_DB_PTVAL::OnPageCommand(uint16_t id, WORD /*code*/)
{
    // Every other id is ignored here.
    if (id == IDC_DB_PTVAL_RENAME) RenameCommonVariable();
}

void DLG_DB_PTVAL::RenameCommonVariable()
{
    CTRL_COMBO_CLASS<int> *combo = FindCtrlById(m_vecCombo, IDC_DB_PTVAL_VAR);
    // A missing combo counts as variable 0, so it beeps just like variable 0 or an index past the
    // table. Only 1 .. Count()-1 reach the rename, which also means combo is non-null below.
    const int var = combo ? combo->GetValue() : 0;
    if (var <= 0 || var >= g_vecGValInfo.Count()) {
        MessageBeep(MB_OK);
        return;
    }
    // The name is written straight into the table entry. Cancelling leaves both the table and the
    // combo as they were.
    if (!AskTextAt(IDC_DB_PTVAL_RENAME, &g_vecGValInfo[var].m_strName, kGValNameChars, "変数名の入力", 1)) return;
    // The rows are rebuilt and handed to the combo again, so the new name shows in it.
    MakeNameList(m_vecVarRows, g_vecGValInfo);
    combo->SetItems(&m_vecVarRows, nullptr);
}
