// The help page.
#include "editor/database/HelpPage.h"

#include <new>

#include "data/Database.h"
#include "data/Report.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/database/TextDialog.h"

// Set by the constructor and cleared by the destructor.
DLG_DB_HELP *g_lpDbHelp = nullptr;

namespace {

// Every topic is shown; an empty table gets one topic.
const DB_LIST_SHAPE kHelpList = {IDC_DBHELP_LIST, 1, 999, 0, 1};
// The parent-heading and heading edits each take at most 30 characters.
constexpr int kHeadingChars = 30;

// Each paragraph row shows that paragraph's whole text; the row index is not used.
void ParagraphRowText(std::string &text, int, const cEdHelpText &paragraph) { text = paragraph.m_strText; }

// One entry per list operation, in the order of entry.aKeyCmds and entry.aMenuCmds: cut, copy,
// paste, insert and delete get commands, and the fourth and sixth slots hold 0.
const uint16_t kParagraphKeys[kListOpCount] = {ID_LIST_KEY_CUT, ID_LIST_KEY_COPY,   ID_LIST_KEY_PASTE, 0,
                                               ID_LIST_KEY_INSERT, 0, ID_LIST_KEY_DELETE};
const uint16_t kParagraphMenu[kListOpCount] = {ID_LIST_MENU_CUT, ID_LIST_MENU_COPY,   ID_LIST_MENU_PASTE, 0,
                                               ID_LIST_MENU_INSERT, 0, ID_LIST_MENU_DELETE};

}  // namespace

void HelpRowText(std::string &text, int, const cEdHelp &topic) { text = topic.m_strTitle; }

// Returns 0 without opening anything when the list has no work vector or its caret is outside it.
// Mode 1 hides the window list's windows while the dialog runs and mode 2 disables them; both are
// undone afterwards. dialogId is not used.
int RunTextDialog(CTRL_LIST_CLASS<cEdHelpText> &list, DLG_CLASS **holder, int /*dialogId*/,
                  WindowList *windowList, int mode, int placed)
{
    const int element = list.GetDataPos();
    if (!list.m_pWorkVector || element < 0 || element >= list.m_pWorkVector->Count()) return 0;
    if (windowList && mode == 1) windowList->ShowAll(0);
    if (windowList && mode == 2) windowList->EnableAll(0);
    CTRL_ANCHOR anchor(list.m_hWnd);
    DLG_TEXT *dlg = new (std::nothrow) DLG_TEXT(list.m_lpParentDlg, windowList, &anchor, placed ? 1 : 0,
                                                &(*list.m_pWorkVector)[element]);
    INT_PTR result = 0;
    if (!dlg) {
        OutOfMemoryBox();
    } else {
        // The holder points at the dialog only while it is modal, and is cleared before the delete
        // so it never dangles.
        if (holder) *holder = dlg;
        result = dlg->DoModal(0);
        if (holder) *holder = nullptr;
        delete dlg;
        // The rows are rebuilt only when the dialog returns non-zero, so the edited paragraph's
        // new text appears in its row.
        if (result) {
            list.RefillList();
            list.RestoreSelection();
        }
    }
    // Windows are restored on every path past the guard, including a failed allocation.
    if (windowList && mode == 1) windowList->ShowAll(1);
    if (windowList && mode == 2) windowList->EnableAll(1);
    return result ? 1 : 0;
}

DLG_DB_HELP::DLG_DB_HELP(DLG_CLASS *owner, WindowList *windowList)
    : DB_RECORD_PAGE<cEdHelp>(kDbTabHelp, IDD_DB_HELP, owner, windowList, g_Database.m_vHelp, kHelpList,
                              &HelpRowText)
{
    g_lpDbHelp = this;
    SetProc(&DlgProcOf<DLG_DB_HELP, &g_lpDbHelp>);

    CTRL_LIST_INIT<cEdHelpText> &init =
        InitElementList(m_vecTextList, IDC_DBHELP_TEXT_LIST, &m_Edit.m_vText, 1, 999, 0, &ParagraphRowText);
    init.bRowNumbers = 1;
    // The list's own edit opener and the edit button both run the same dialog on the caret
    // paragraph.
    m_vecTextList[0].SetEditDialogOpener(&RunTextDialog);
    // The edit button uses mode 0, so the other windows are neither hidden nor disabled, and it
    // places the dialog at its anchor.
    DB_ELEMENT_LIST &entry = AddElementList(m_vecTextList[0], IDC_DBHELP_TEXT_EDIT, [this](int) {
        return RunTextDialog(Paragraphs(), &m_lpTextDlg, IDD_TEXT, m_lpWindowList, 0, 1);
    });
    entry.nAccelTable = IDR_ACCEL_ELEMENT_LIST;
    entry.nMenu = IDR_MENU_ELEMENT_LIST;
    for (int op = 0; op < kListOpCount; ++op) {
        entry.aKeyCmds[op] = kParagraphKeys[op];
        entry.aMenuCmds[op] = kParagraphMenu[op];
    }

    const CTRL_EDITSTR_INIT texts[] = {
        DbOneLineText(IDC_DBHELP_PARENT, &m_Edit.m_strParent, kHeadingChars),
        DbOneLineText(IDC_DBHELP_TITLE, &m_Edit.m_strTitle, kHeadingChars),
    };
    // Each init goes into a new control, so m_vecEditStr[0] is the parent heading and [1] is the
    // heading.
    for (const auto &text : texts) {
        m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
        m_vecEditStr.back().m_init = text;
    }
    AddButton(m_vecButton, IDC_DB_COUNT);
    AddButton(m_vecButton, IDC_DBHELP_TEXT_INSERT);
    AddButton(m_vecButton, IDC_DBHELP_TEXT_EDIT);
    AddButton(m_vecButton, IDC_DBHELP_TEXT_DELETE);
}

DLG_DB_HELP::~DLG_DB_HELP()
{
    // Cleared only if the pointer is still this one, so a newer instance stays registered.
    if (g_lpDbHelp == this) g_lpDbHelp = nullptr;
}

void DLG_DB_HELP::AttachPageCtrls()
{
    AttachCtrls(m_vecTextList);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecButton);
}

void DLG_DB_HELP::OnPageCommand(uint16_t id, WORD code)
{
    // Only clicks count; other notifications from these buttons are ignored.
    if (code != BN_CLICKED) return;
    if (id == IDC_DBHELP_TEXT_INSERT) InsertParagraph();
    if (id == IDC_DBHELP_TEXT_DELETE) DeleteParagraphs();
}

void DLG_DB_HELP::InsertParagraph()
{
    CTRL_LIST_CLASS<cEdHelpText> &list = Paragraphs();
    // Inserts with the same holder, mode and placement as the edit button, then rebuilds the rows
    // and stores the edit buffer into the records.
    list.InsertChecked(0, &m_lpTextDlg, IDD_TEXT, m_lpWindowList, 0, 1);
    list.RefillList();
    list.RestoreSelection();
    Records().ApplyEdit();
}

void DLG_DB_HELP::DeleteParagraphs()
{
    // The records are updated only when Delete reports that something was removed.
    if (Paragraphs().Delete(-1, 0)) Records().ApplyEdit();
}
