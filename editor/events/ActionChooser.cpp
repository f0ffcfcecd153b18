/*
 * Offers one button per event-action kind and, on a click, sets the selected action's kind and
 * runs that kind's dialog, putting the action back if the dialog is cancelled. OpenActionChooser
 * checks the list selection, hides or disables the window list, then creates DLG_EVENTACT and runs
 * it modally. The chooser takes the event window's selected action into m_pAct and publishes
 * itself through g_lpEventActDlg. Each kind dialog, built on DLG_EACT_BASE, reads that pointer in
 * its constructor to find the action and resize its parameter vectors. It then binds its controls
 * to those parameters through Param.
 */
#include "editor/events/ActionChooser.h"

#include "data/EventActionType.h"
#include "editor/events/EActMessage.h"
#include "editor/events/EActMedia.h"
#include "editor/events/EActParty.h"
#include "editor/events/EActPicture.h"
#include "editor/events/EActStatus.h"
#include "editor/events/EActUnits.h"
#include "editor/events/EActValues.h"
#include "editor/events/EActWaitCursorWarp.h"
#include "editor/events/EventSetDialog.h"
#include "framework/WindowList.h"
#include "editor/resources/resource.h"

// The live chooser: set by its constructor, cleared by its destructor only while it still points
// at that chooser; the DLG_EACT_BASE constructor reads m_pAct through it.
DLG_EVENTACT *g_lpEventActDlg = nullptr;

// Buttons 1267 to 1291 stand for kinds 1 to 25; kind 26 ("引き返す") has no
// button, so the editor never creates it.
const KindButtonEntry g_aKindButton[kEventActionKinds] = {
    {0, 0, 0},       {1267, 171, 0}, {1268, 202, 0}, {1269, 186, 0}, {1270, 174, 0}, {1271, 214, 0},
    {1272, 176, 0},  {1273, 215, 0}, {1274, 224, 0}, {1275, 221, 0}, {1276, 185, 0}, {1277, 177, 1},
    {1278, 178, 0},  {1279, 189, 0}, {1280, 201, 0}, {1281, 179, 1}, {1282, 222, 1}, {1283, 175, 1},
    {1284, 199, 0},  {1285, 200, 1}, {1286, 187, 1}, {1287, 229, 1}, {1288, 183, 1}, {1289, 184, 1},
    {1290, 0, 0},    {1291, 0, 0},   {0, 0, 0},
};

namespace {

// The dialogs of the kinds, by kind; null for the kinds without one.
KindDialogRunner g_aKindRunner[kEventActionKinds] = {
    nullptr,
    &RunKindDialog<DLG_EACT_MESSAGE>,
    &RunKindDialog<DLG_EACT_PICTURE>,
    &RunKindDialog<DLG_EACT_WAIT>,
    &RunKindDialog<DLG_EACT_SETMAPCURSOR>,
    &RunKindDialog<DLG_EACT_WARP>,
    &RunKindDialog<DLG_EACT_CREASEENEMYGROUP>,
    &RunKindDialog<DLG_EACT_COPYENEMY>,
    &RunKindDialog<DLG_EACT_PUTFRIEND>,
    &RunKindDialog<DLG_EACT_CHANGESTARTPOS>,
    &RunKindDialog<DLG_EACT_CREASEEVENTVAL>,
    &RunKindDialog<DLG_EACT_CREASEGVAL>,
    &RunKindDialog<DLG_EACT_CHANGEMAPCHIP>,
    &RunKindDialog<DLG_EACT_CHANGEEVENTPIC>,
    &RunKindDialog<DLG_EACT_PLAYSOUND>,
    &RunKindDialog<DLG_EACT_CHANGEBGM>,
    &RunKindDialog<DLG_EACT_STATUS>,
    &RunKindDialog<DLG_EACT_CREASESALT>,
    &RunKindDialog<DLG_EACT_ACQUIRESKILL>,
    &RunKindDialog<DLG_EACT_CREASESTOCK>,
    &RunKindDialog<DLG_EACT_ADDSHOPSKILL>,
    &RunKindDialog<DLG_EACT_GETRANDOMSKILL>,
    &RunKindDialog<DLG_EACT_CHANGEFRIENDSHOP>,
    &RunKindDialog<DLG_EACT_CHANGEPARTY>,
    nullptr,
    nullptr,
    nullptr,
};

DLG_EVENT_SET *EventWindow() { return g_lpEventSetDlg; }

// The selected action of the event window's action list, null when none.
cEventAct *SelectedAction()
{
    DLG_EVENT_SET *w = EventWindow();
    if (!w) return nullptr;
    const int pos = w->m_listAct.GetDataPos();
    // A negative data position or one past the end of the page's actions both give null, and a
    // chooser built with a null action ignores every kind button.
    if (pos < 0 || pos >= w->m_Page.m_vecAct.Count()) return nullptr;
    return &w->m_Page.m_vecAct[pos];
}

}  // namespace

KindDialogRunner KindDialogOf(int kind)
{
    // An out-of-range kind gives null, the same as a kind without a dialog.
    return kind >= 0 && kind < kEventActionKinds ? g_aKindRunner[kind] : nullptr;
}

KindDialogRunner SetKindDialogRunner(int kind, KindDialogRunner runner)
{
    // Out of range changes nothing; otherwise the previous runner is returned so the caller can
    // put it back.
    if (kind < 0 || kind >= kEventActionKinds) return nullptr;
    KindDialogRunner previous = g_aKindRunner[kind];
    g_aKindRunner[kind] = runner;
    return previous;
}

// --- The chooser -----------------------------------------------------------------

DLG_EVENTACT::DLG_EVENTACT(int dialogId, DLG_CLASS *parent, int, WindowList *windowList, WND_CLASS *placeRef,
                           int bPlace)
    : DLG_CLASS(dialogId, parent, 1, windowList, bPlace ? placeRef : nullptr, bPlace ? 1 : 0)
{
    // Button indexes match kinds, which OnInitDialog relies on when it sets texts and disables
    // buttons by kind.
    for (int kind = 0; kind < kEventActionKinds; ++kind) AddButton(m_vecButton, g_aKindButton[kind].nButtonId);
    g_lpEventActDlg = this;
    SetProc(DlgProcOf<DLG_EVENTACT, &g_lpEventActDlg>);
    // Taken once at construction; a selection change afterwards is not seen.
    m_pAct = SelectedAction();
}

DLG_EVENTACT::~DLG_EVENTACT()
{
    // Each slot of m_aSubDlg is the holder a runner was given for that kind's dialog.
    for (DLG_CLASS *&sub : m_aSubDlg) SafeDelete(sub);
    if (g_lpEventActDlg == this) g_lpEventActDlg = nullptr;
}

void DLG_EVENTACT::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    if (HWND draw = GetDlgItem(m_hWnd, IDC_EVENTACT_DRAW)) ShowWindow(draw, SW_HIDE);
    AttachCtrls(m_vecButton);
    for (int kind = 0; kind < kEventActionKinds; ++kind) {
        const char *name = g_EventActionType[kind].strName;
        // A kind whose name is null gets an empty button text.
        m_vecButton[kind].SetText(name ? name : "");
    }
    if (DLG_EACT_BASE::InInitialEvent()) {
        for (int kind = 0; kind < kEventActionKinds; ++kind) {
            // In the initial event only kinds whose bInitialOk is 1 stay usable; kind 1 (entry
            // {1267, 171, 0}) is disabled, kind 11 ({1277, 177, 1}) stays enabled.
            if (!g_aKindButton[kind].bInitialOk) m_vecButton[kind].Enable(0);
        }
    }
    UpdateCtrls();
    // An existing action opens its kind's dialog at once; the chooser then
    // ends with that dialog's result before it is ever shown.
    const DLG_EVENT_SET *w = EventWindow();
    if (w && !w->m_bNewAction && m_pAct) {
        const int kind = m_pAct->m_nKind;
        // Kinds 0 and 26 have button id 0, so an action of either kind gets no forwarded click and
        // the chooser is shown; a kind disabled in the initial event is refused at the check in
        // OnCommand, so the chooser is shown then too.
        if (kind >= 0 && kind < kEventActionKinds && g_aKindButton[kind].nButtonId)
            SendMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(g_aKindButton[kind].nButtonId, BN_CLICKED), 0);
    }
    // Set last, so WndProc does not call Draw during initialisation, including the forwarded
    // click.
    m_bInit = 1;
}

void DLG_EVENTACT::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    if (id == IDCANCEL) {
        // Escape: the chooser's Cancel.
        End(0);
        return;
    }
    // Id 0 must never match, because kinds 0 and 26 carry button id 0.
    if (!id || !m_pAct) return;
    for (int kind = 0; kind < kEventActionKinds; ++kind) {
        const KindButtonEntry &entry = g_aKindButton[kind];
        if (entry.nButtonId != id) continue;
        if (DLG_EACT_BASE::InInitialEvent() && !entry.bInitialOk) return;  // a disabled button
        // Kinds without a dialog (24 and 25) only take the new kind and end the chooser with 1.
        INT_PTR result = 1;
        KindDialogRunner runner = KindDialogOf(kind);
        if (runner) {
            // A cancelled dialog leaves the action as the chooser found it:
            // its kind and both vectors, which the dialog had resized.
            const cEventAct before = *m_pAct;
            // Set before the runner because the kind dialog's constructor sizes the parameter
            // vectors from m_nKind.
            m_pAct->m_nKind = kind;
            SetNoActivate(0);
            result = runner(*this, &m_aSubDlg[kind], entry.nDialogId, m_lpWindowList);
            // A zero result restores the copy taken above, undoing both the kind change and the
            // resizing.
            if (!result) *m_pAct = before;
        } else {
            m_pAct->m_nKind = kind;
        }
        // The chooser ends with the kind dialog's result, which OpenActionChooser returns and uses
        // to decide on refilling the list.
        End(result);
        return;
    }
}

void DLG_EVENTACT::Draw()
{
    // Without a parent the list cannot be redrawn, so an error message is reported instead.
    if (m_lpParentClass)
        m_lpParentClass->RedrawList();
    else
        ECMSP("m_lpParentClass->RedrawList()できない！ m_lpParentClass->RedrawList() = %u", 0u);
}

LRESULT DLG_EVENTACT::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    // WM_CLOSE always ends the chooser with 0, whatever Dispatch returned.
    if (msg == WM_CLOSE) {
        End(0);
        return 1;
    }
    if (!result) return 0;
    // Only a handled message redraws the parent's list, and only after initialisation.
    if (m_bInit) Draw();
    return 1;
}

int OpenActionChooser(CTRL_LIST_CLASS<cEventAct> &list, DLG_CLASS **holder, int dialogId, WindowList *windowList,
                      int hideMode, int bPlace)
{
    const int row = list.GetListSelIndex();
    // No selection, the extra row, or a computed absolute index of -1 opens nothing and returns 0.
    if (row == -1 || list.IsExtraRow(row) || row + list.m_nFirstIndex == -1) return 0;
    // Mode 1 hides the window list and mode 2 disables it; both are undone below, also when
    // allocation fails.
    if (windowList && hideMode == 1) windowList->ShowAll(0);
    if (windowList && hideMode == 2) windowList->EnableAll(0);
    SafeDelete(*holder);
    // The chooser, and the kind dialog it opens, stand against the list.
    CTRL_ANCHOR anchor(list.m_hWnd);
    DLG_EVENTACT *chooser =
        new (std::nothrow) DLG_EVENTACT(dialogId, list.m_lpParentDlg, 1, windowList, &anchor, bPlace);
    INT_PTR result = 0;
    if (!chooser) {
        // A failed allocation shows the out-of-memory box and leaves result at 0, so the list is
        // not refilled.
        OutOfMemoryBox();
    } else {
        *holder = chooser;
        result = chooser->DoModal(0);
        SafeDelete(*holder);
    }
    if (windowList && hideMode == 1) windowList->ShowAll(1);
    if (windowList && hideMode == 2) windowList->EnableAll(1);
    // Only a nonzero result refills the list and restores its selection.
    if (result) {
        list.RefillList();
        list.RestoreSelection();
    }
    return static_cast<int>(result);
}

// --- The base of the kind dialogs ------------------------------------------------

DLG_EACT_BASE::DLG_EACT_BASE(int dialogId, DLG_CLASS *parent, int, WindowList *windowList, WND_CLASS *placeRef,
                             int bPlace)
    : DLG_CLASS(dialogId, parent, 1, windowList, bPlace ? placeRef : nullptr, bPlace ? 1 : 0)
{
    m_pAct = g_lpEventActDlg ? g_lpEventActDlg->m_pAct : nullptr;
    // Without a live chooser or action, m_pAct stays null and every Param call gives m_nScratch.
    if (!m_pAct) return;
    const int kind = m_pAct->m_nKind;
    if (kind < 0 || kind >= kEventActionKinds) return;
    // Growing or shrinking keeps the leading parameters: a changed kind
    // starts from the old values.
    m_pAct->m_vecInt.resize(static_cast<size_t>(g_EventActionType[kind].nIntCount), 0);
    m_pAct->m_vecStr.resize(static_cast<size_t>(g_EventActionType[kind].nStrCount));
}

// Both queries give 0 when no event window exists.
int DLG_EACT_BASE::IsNewAction() { return g_lpEventSetDlg && g_lpEventSetDlg->m_bNewAction ? 1 : 0; }

int DLG_EACT_BASE::InInitialEvent()
{
    return g_lpEventSetDlg && g_lpEventSetDlg->m_nMode == kEventWindowInitial ? 1 : 0;
}

void DLG_EACT_BASE::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    if (DLG_EVENT_SET *w = g_lpEventSetDlg) {
        // The event window's page list is refilled before the dialog itself initialises.
        w->m_listPage.RefillList();
        w->m_listPage.RestoreSelection();
    }
    DLG_CLASS::OnInitDialog(wParam, lParam);
    if (HWND draw = GetDlgItem(m_hWnd, IDC_EVENTACT_DRAW)) ShowWindow(draw, SW_HIDE);
}

void DLG_EACT_BASE::InitStandard(WPARAM wParam, LPARAM lParam, AttachOrder order)
{
    // A qualified call, so a derived OnInitDialog override is not re-entered.
    DLG_EACT_BASE::OnInitDialog(wParam, lParam);
    switch (order) {
    // Groups not named in the chosen order are not attached; kAttachCombo leaves bound edits and
    // checks unattached.
    case kAttachEditValCombo:
        AttachCtrls(m_vecEditVal);
        AttachCtrls(m_vecCombo);
        break;
    case kAttachEditValCheckCombo:
        AttachCtrls(m_vecEditVal);
        AttachCtrls(m_vecCheck);
        AttachCtrls(m_vecCombo);
        break;
    case kAttachCombo:
        AttachCtrls(m_vecCombo);
        break;
    case kAttachEditValComboCheck:
        AttachCtrls(m_vecEditVal);
        AttachCtrls(m_vecCombo);
        AttachCtrls(m_vecCheck);
        break;
    case kAttachEditVal:
        AttachCtrls(m_vecEditVal);
        break;
    }
    FinishInit();
}

void DLG_EACT_BASE::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    // OK and Cancel end the dialog; other commands are checked below.
    if (EndOnOkCancel(LOWORD(wParam))) return;
    // After initialisation, a command that matches a bound control re-runs the enabling rules.
    if (m_bInit && FindCommandCtrl(wParam)) UpdateEnabling();
}

int DLG_EACT_BASE::EndOnOkCancel(uint16_t id)
{
    switch (id) {
    case IDC_EACT_OK:
        // UpdateData runs before End(1); Cancel skips it, and the chooser then restores its copy
        // of the action.
        UpdateData();
        End(1);
        return 1;
    case IDC_EACT_CANCEL:
    case IDCANCEL:
        End(0);
        return 1;
    default:
        return 0;
    }
}

LRESULT DLG_EACT_BASE::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        End(0);
        return 1;
    }
    if (!result) return 0;
    if (m_bInit) Draw();
    return 1;
}

// --- Bindings of the kind dialogs --------------------------------------------------

int *DLG_EACT_BASE::Param(int n)
{
    if (m_pAct && n >= 0 && n < m_pAct->m_vecInt.Count()) return &m_pAct->m_vecInt[n];
    // An index past the vector's end binds to m_nScratch: with 3 integers, Param(5) returns the
    // scratch value, and every such binding shares it.
    return &m_nScratch;
}

void DLG_EACT_BASE::WriteDefaults(std::initializer_list<EActDefault> defaults)
{
    // Defaults apply only to a new action; an existing one keeps its stored values.
    if (!IsNewAction()) return;
    for (const EActDefault &d : defaults) *Param(d.param) = d.value;
}

void DLG_EACT_BASE::BindEdit(uint16_t id, int *value, int nMin, int nMax, uint16_t spin)
{
    m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<int>());
    CTRL_EDITVAL_INIT<int> &init = m_vecEditVal.back().m_init;
    init.nID = id;
    init.pValue = value;
    init.nMin = nMin;
    init.nMax = nMax;
    init.nSpinID = spin;
    init.nStep = 1;
}

void DLG_EACT_BASE::BindCheck(uint16_t id, int *value)
{
    m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
    m_vecCheck.back().m_init.nID = id;
    m_vecCheck.back().m_init.pValue = value;
}

void DLG_EACT_BASE::BindCombo(uint16_t id, int *value, const char *const *rows,
                              const VECTOR_CLASS<std::string> *rowList, int offset)
{
    m_vecCombo.push_back(CTRL_COMBO_CLASS<int>());
    CTRL_COMBO_INIT<int> &init = m_vecCombo.back().m_init;
    init.nID = id;
    init.pValue = value;
    init.pItems = rows;
    init.pItemVec = rowList;
    // Rows come either from the fixed array or from rowList; the offset is stored alongside them.
    init.nOffset = offset;
}

void DLG_EACT_BASE::BindEdits(std::initializer_list<EActEditRow> rows)
{
    // Param is resolved at bind time, so the vectors must already have their final size, which the
    // constructor ensures.
    for (const EActEditRow &r : rows) BindEdit(r.id, Param(r.param), r.nMin, r.nMax, r.spin);
}

void DLG_EACT_BASE::BindChecks(std::initializer_list<EActCheckRow> rows)
{
    for (const EActCheckRow &r : rows) BindCheck(r.id, Param(r.param));
}

void DLG_EACT_BASE::BindVocabCombos(std::initializer_list<EActVocabRow> rows)
{
    for (const EActVocabRow &r : rows) BindCombo(r.id, Param(r.param), r.rows, nullptr, 0);
}

void DLG_EACT_BASE::BindListCombo(uint16_t id, int param, const VECTOR_CLASS<std::string> &rowList, int offset)
{
    BindCombo(id, Param(param), nullptr, &rowList, offset);
}

void DLG_EACT_BASE::FinishInit()
{
    UpdateCtrls();
    UpdateEnabling();
    // Set after UpdateCtrls and UpdateEnabling, so commands raised while filling the controls do
    // not re-run the enabling rules.
    m_bInit = 1;
}

int DLG_EACT_BASE::IsTicked(uint16_t id) const
{
    // Without a window the box counts as unticked.
    return m_hWnd && IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED ? 1 : 0;
}

CTRL_COMBO_CLASS<int> *DLG_EACT_BASE::Combo(uint16_t id)
{
    for (CTRL_COMBO_CLASS<int> &combo : m_vecCombo)
        if (combo.m_init.nID == id) return &combo;
    return nullptr;
}

int DLG_EACT_BASE::ComboValue(uint16_t id)
{
    CTRL_COMBO_CLASS<int> *combo = Combo(id);
    // An unbound id or a combo with no selection gives -1.
    if (!combo || combo->GetCurSel() < 0) return -1;
    return combo->GetValue();
}

void DLG_EACT_BASE::EnableIds(std::initializer_list<uint16_t> ids, int bEnable)
{
    // Every bound control of the dialog, whatever its kind.
    for (uint16_t id : ids) {
        for (CTRL_CLASS *ctrl : m_vecCtrl)
            if (ctrl->m_nID == id) ctrl->Enable(bEnable);
    }
}
