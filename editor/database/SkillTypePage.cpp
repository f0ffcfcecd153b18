// The compatibility-type page.
#include "editor/database/SkillTypePage.h"

#include "data/Database.h"
#include "data/OptionLists.h"
#include "data/Strings.h"
#include "data/Vocabulary.h"
#include "editor/database/CharaParamIds.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/database/FriendPage.h"
#include "editor/database/InflDialog.h"
#include "editor/database/SkillRefNames.h"

// Set by the constructor and read by the dialog proc and by the code that runs the influence
// dialog.
DLG_DBSKILLTYPE *g_lpDbSkillType = nullptr;

namespace {

// Type 0 stands for "no type" and is never shown. The records carry no
// index of their own: the commit does not renumber.
const DB_LIST_SHAPE kTypeList = {IDC_DBTYPE_LIST, 1, 999, 1, 2};

// The longest type name the name edit accepts.
constexpr int kNameChars = 6;
// The most influences one type can hold.
constexpr int kInflMax = 999;



}  // namespace

void InflRowText(std::string &text, int, const cInfl &infl)
{
    const VECTOR_CLASS<cCompatiType> &types = g_Database.m_vCompatiType;
    // Names come from g_Database.m_vCompatiType, not from m_vecWork. A target number outside that
    // table, such as 5 in a table of 3 types, shows "？".
    const char *target = infl.m_nType >= 0 && infl.m_nType < types.Count() ? types[infl.m_nType].m_strName.c_str()
                                                                           : kMissingName;
    StrFormat(text, "%s に対して %s %s %d", target, VocabularyRow(g_strInflTarget, kInflTargetRows, infl.m_nTarget),
              VocabularyRow(g_strOperator, kOperatorRows, infl.m_nOperator), infl.m_nValue);
}

void SetPageDefaultType(cCompatiType &type)
{
    // SetDefault leaves no influences, so one default cInfl is added to give each new type a first
    // entry.
    type.SetDefault();
    type.m_vInfl.push_back(cInfl());
}

DLG_DBSKILLTYPE::DLG_DBSKILLTYPE(DLG_CLASS *owner, WindowList *windowList)
    : DB_RECORD_PAGE<cCompatiType>(kDbTabSkillType, IDD_DB_SKILLTYPE, owner, windowList,
                                   g_Database.m_vCompatiType, kTypeList)
{
    // Registered before SetProc, so the proc template already finds this instance through
    // g_lpDbSkillType.
    g_lpDbSkillType = this;
    SetProc(&DlgProcOf<DLG_DBSKILLTYPE, &g_lpDbSkillType>);

    // The list edits m_Edit.m_vInfl, the influences of the record being edited, and allows 0 to
    // kInflMax rows.
    InitElementList(m_vecInflList, IDC_DBTYPE_INFL_LIST, &m_Edit.m_vInfl, 0, kInflMax, 0, &InflRowText);
    // "挿入" opens the dialog on the inserted entry.
    InflList().SetEditDialogOpener(&OpenInsertedElement<cInfl, DLG_DBSKILLTYPE, &g_lpDbSkillType, &RunInflDialog>);
    DB_ELEMENT_LIST &entry = AddElementList(InflList(), IDC_DBTYPE_INFL_EDIT, [this](int) {
        // Returns 1 only when the dialog ends with IDOK, which tells the list whether anything
        // changed.
        return RunInflDialog(this, m_lpWindowList, InflList().m_hWnd) == IDOK ? 1 : 0;
    });
    UseElementList2Keys(entry);

    m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
    m_vecEditStr.back().m_init = DbOneLineText(IDC_DBTYPE_NAME, &m_Edit.m_strName, kNameChars);
    AddButton(m_vecButton, IDC_DB_COUNT);
    m_vecPicture.push_back(CTRL_PICTURE_CLASS());
    m_vecPicture.back().m_init = CTRL_PICTURE_INIT{IDC_DB_BACKBUFFER, 0, 0, -1, -1};
}

DLG_DBSKILLTYPE::~DLG_DBSKILLTYPE()
{
    // Cleared only while it still points here, so a newer instance stays registered.
    if (g_lpDbSkillType == this) g_lpDbSkillType = nullptr;
}

void DLG_DBSKILLTYPE::AttachPageCtrls()
{
    AttachCtrls(m_vecInflList);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecButton);
    AttachCtrls(m_vecPicture);
}

void DLG_DBSKILLTYPE::OnCommand(WPARAM wParam, LPARAM lParam)
{
    CTRL_LIST_CLASS<cCompatiType> &list = Records();
    const int before = m_vecWork.Count();
    // The base handler sets m_nLastOp, so resetting it first lets the checks below see only what
    // this command did. kLastOpNone combined with a larger count means "ﾃﾞｰﾀ数" was raised.
    list.m_nLastOp = kLastOpNone;
    DB_RECORD_PAGE<cCompatiType>::OnCommand(wParam, lParam);
    // "新規" (or its key) and a larger "ﾃﾞｰﾀ数" append types; a paste does
    // too, but keeps what it copied.
    if (list.m_nLastOp == kLastOpClear) {
        ClearedToPageDefault();
    } else if (m_vecWork.Count() > before && (list.m_nLastOp == kLastOpNew || list.m_nLastOp == kLastOpNone)) {
        // For example, a count of 3 raised to 5 gives elements 3 and 4 the page default.
        GivePageDefaults(before);
    }
}

void DLG_DBSKILLTYPE::GivePageDefaults(int from)
{
    for (int i = from; i < m_vecWork.Count(); ++i) SetPageDefaultType(m_vecWork[i]);
    // The edit record is reloaded because the selected type may be one that was just overwritten;
    // then the other controls and the list follow it.
    Records().LoadEditRecord();
    UpdateCtrlsExcept(&Records());
    RedrawList();
}

void DLG_DBSKILLTYPE::ClearedToPageDefault()
{
    // The cleared types are the selected ones; each now holds the record's
    // default.
    CTRL_LIST_CLASS<cCompatiType> &list = Records();
    // List row r shows element r + k. With an offset of 1, row 0 is type 1, so type 0 is never
    // touched.
    const int k = m_shape.nOffset;
    for (int r = 0; r < list.m_vecSel.Count(); ++r) {
        if (list.m_vecSel[r] && !list.IsExtraRow(r) && r + k < m_vecWork.Count()) SetPageDefaultType(m_vecWork[r + k]);
    }
    list.LoadEditRecord();
    UpdateCtrlsExcept(&list);
    RedrawList();
}

void DLG_DBSKILLTYPE::OnPageCommand(uint16_t id, WORD /*code*/)
{
    CTRL_LIST_CLASS<cInfl> &infl = InflList();
    if (id == IDC_DBTYPE_INFL_INSERT) {
        infl.InsertChecked(0, nullptr, IDD_INFL, m_lpWindowList, 0, 1);
        // The edit record's changed influence vector is written back into the working type.
        Records().ApplyEdit();
    } else if (id == IDC_DBTYPE_INFL_DELETE) {
        // The write-back runs only when Delete removed something.
        if (infl.Delete(-1, 0)) Records().ApplyEdit();
    }
}

void DLG_DBSKILLTYPE::Draw()
{
    // Without a picture control the back buffer is drawn with null.
    DrawPageBackBuffer(*this, m_vecPicture.empty() ? nullptr : &m_vecPicture[0]);
}
