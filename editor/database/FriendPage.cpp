// The ally page.
#include "editor/database/FriendPage.h"

#include "data/CharaPreview.h"
#include "data/Class.h"
#include "data/Formatting.h"
#include "data/Project.h"
#include "editor/database/CharaParamIds.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/database/LearnSkillDialog.h"
#include "editor/stage/ChooserNames.h"
#include "editor/stage/EditorApp.h"

DLG_DBFRIEND *g_lpDbFriend = nullptr;

const uint16_t kGameValueIds[9] = {1097, 1098, 1099, 1100, 1101, 1102, 1103, 1104, 1105};
const uint16_t kReferenceValueIds[9] = {IDC_DBCHARA_REF_HP,  IDC_DBCHARA_REF_SP,  IDC_DBCHARA_REF_ATK,
                                        IDC_DBCHARA_REF_DEF, IDC_DBCHARA_REF_MAG, IDC_DBCHARA_REF_RES,
                                        IDC_DBCHARA_REF_SKL, IDC_DBCHARA_REF_REA, IDC_DBCHARA_REF_AGI};

namespace {

// Ally 0 stands for "nobody" and is never shown.
const DB_LIST_SHAPE kFriendList = {IDC_DBFRIEND_LIST, 1, 999, 1, 2};

constexpr int kNameChars = 12;
constexpr int kParamMax = 999999;
constexpr int kLearnMax = 999;



// "挿入" opens the dialog on the inserted entry through the list's opener.
int OpenLearnSkill(CTRL_LIST_CLASS<cLearnSkill> &list, DLG_CLASS **, int, WindowList *windowList, int, int)
{
    if (!g_lpDbFriend) return 0;
    if (RunLearnSkillDialog(g_lpDbFriend, windowList, list.m_hWnd) != IDOK) return 0;
    // The entry's row shows what OK wrote.
    list.RefillList();
    list.RestoreSelection();
    return 1;
}

}  // namespace

void ShowParamValues(HWND dlg, const uint16_t (&ids)[9], const int (&values)[9])
{
    if (!dlg) return;
    for (int i = 0; i < 9; ++i) {
        std::string text;
        StrFormat(text, "%3d", values[i]);
        SetDlgItemTextA(dlg, ids[i], text.c_str());
    }
}

void DrawPageBackBuffer(DLG_CLASS &page, CTRL_PICTURE_CLASS *back)
{
    if (!page.m_hWnd || !back || !back->m_dibBack.m_hDC) return;
    DIB_CLASS &dib = back->m_dibBack;
    dib.Fill(RGB(0, 0, 0));
    if (HDC dc = GetDC(page.m_hWnd)) {
        BitBlt(dc, 0, 0, dib.m_nWidth, dib.m_nHeight, dib.m_hDC, 0, 0, SRCCOPY);
        ReleaseDC(page.m_hWnd, dc);
    }
}

DLG_DBFRIEND::DLG_DBFRIEND(DLG_CLASS *owner, WindowList *windowList)
    : DB_RECORD_PAGE<cFriend>(kDbTabFriend, IDD_DB_FRIEND, owner, windowList, g_vecFriend, kFriendList)
{
    g_lpDbFriend = this;
    SetProc(&DlgProcOf<DLG_DBFRIEND, &g_lpDbFriend>);

    InitElementList(m_vecLearnList, IDC_DBFRIEND_LEARN_LIST, &m_Edit.m_vLearn, 0, kLearnMax, 0, &LearnSkillRowText);
    LearnList().SetEditDialogOpener(&OpenLearnSkill);
    DB_ELEMENT_LIST &entry = AddElementList(LearnList(), IDC_DBFRIEND_LEARN_EDIT, [this](int) {
        return RunLearnSkillDialog(this, m_lpWindowList, LearnList().m_hWnd) == IDOK ? 1 : 0;
    });
    UseElementList2Keys(entry);

    auto addValue = [this](uint16_t id, int *field, int minimum, int maximum, uint16_t spin) {
        m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<int>());
        m_vecEditVal.back().m_init = CTRL_EDITVAL_INIT<int>{id, field, minimum, maximum, spin, 1};
    };
    addValue(IDC_DBFRIEND_TIMING, &m_Edit.m_nGrowthTiming, -10, 10, IDC_DBFRIEND_TIMING_SPIN);
    addValue(IDC_DBFRIEND_LEVEL, &m_Edit.m_nLevel, 1, 99, IDC_DBFRIEND_LEVEL_SPIN);
    for (int i = 0; i < 9; ++i) {
        addValue(kCharaInitIds[i][0], &m_Edit.m_nParamInit[i], 0, kParamMax, kCharaInitIds[i][1]);
        addValue(kCharaFinalIds[i][0], &m_Edit.m_nParamFinal[i], 0, kParamMax, kCharaFinalIds[i][1]);
    }

    m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
    m_vecEditStr.back().m_init = DbOneLineText(IDC_DBFRIEND_NAME, &m_Edit.m_strName, kNameChars);

    MakeNameLists();
    const CTRL_COMBO_INIT<int> combos[] = {
        {IDC_DBFRIEND_CLASS, &m_Edit.m_nClass, nullptr, &m_vecClassRows, 1, nullptr},
        {IDC_DBFRIEND_NAME_LIST, &m_Edit.m_nRandomNameList, nullptr, &g_vecRandomNameList, 0, nullptr},
    };
    for (const auto &init : combos) {
        m_vecCombo.push_back(CTRL_COMBO_CLASS<int>());
        m_vecCombo.back().m_init = init;
    }

    const CTRL_CHECK_INIT<int> checks[] = {
        {IDC_DBFRIEND_RANDOM_NAME, &m_Edit.m_bRandomName},  {IDC_DBFRIEND_RECRUIT, &m_Edit.m_bInitialRecruit},
        {IDC_DBFRIEND_HIRE_REPEAT, &m_Edit.m_bHireRepeat},  {IDC_DBFRIEND_NO_RELEASE, &m_Edit.m_bCannotRelease},
        {IDC_DBFRIEND_RANDOM_GROWTH, &m_Edit.m_bRandomGrowth}, {IDC_DBFRIEND_RANDOM_SENSE, &m_Edit.m_bRandomSense},
        {IDC_DBFRIEND_RANDOM_SKILL, &m_Edit.m_bRandomSkill}, {IDC_DBFRIEND_REGENERATE, &m_Edit.m_bRegenerate},
    };
    for (const auto &init : checks) {
        m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
        m_vecCheck.back().m_init = init;
    }
    AddButton(m_vecButton, IDC_DB_COUNT);
    m_vecPicture.push_back(CTRL_PICTURE_CLASS());
    m_vecPicture.back().m_init = CTRL_PICTURE_INIT{IDC_DB_BACKBUFFER, 0, 0, -1, -1};
}

DLG_DBFRIEND::~DLG_DBFRIEND()
{
    if (g_lpDbFriend == this) g_lpDbFriend = nullptr;
}

void DLG_DBFRIEND::AttachPageCtrls()
{
    AttachCtrls(m_vecLearnList);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecButton);
    AttachCtrls(m_vecPicture);
}

void DLG_DBFRIEND::MakeNameLists()
{
    MakeNameList(m_vecClassRows, g_vecClass, nullptr, 1, 1, 3, 0);
}

void DLG_DBFRIEND::OnActivate()
{
    DB_RECORD_PAGE<cFriend>::OnActivate();
    RefreshGameValues();
}

void DLG_DBFRIEND::RefreshPage()
{
    // After an apply the class table may have changed on its page, and the
    // combos show the buffer's values within their new rows.
    MakeNameLists();
    const int locked = m_bLock;
    m_bLock = 1;
    for (CTRL_COMBO_CLASS<int> &combo : m_vecCombo) {
        combo.SetItems(combo.m_init.pItemVec, nullptr);
        combo.UpdateCtrl();
    }
    m_bLock = locked;
    UpdateEnables();
}

void DLG_DBFRIEND::UpdateEnables()
{
    if (!m_hWnd) return;
    CTRL_CHECK_CLASS<int> *randomName = FindCtrlById(m_vecCheck, IDC_DBFRIEND_RANDOM_NAME);
    CTRL_CHECK_CLASS<int> *randomGrowth = FindCtrlById(m_vecCheck, IDC_DBFRIEND_RANDOM_GROWTH);
    EnableCtrlById(m_vecCombo, IDC_DBFRIEND_NAME_LIST, randomName && randomName->GetCheck() ? 1 : 0);
    EnableCtrlById(m_vecEditVal, IDC_DBFRIEND_TIMING, randomGrowth && randomGrowth->GetCheck() ? 0 : 1);
}

void DLG_DBFRIEND::BeforeWriteBack() { UpdateEnables(); }

void DLG_DBFRIEND::AfterCommand() { RefreshGameValues(); }

void DLG_DBFRIEND::RefreshGameValues()
{
    const int c = m_Edit.m_nClass;
    if (c <= 0 || c >= g_vecClass.Count()) return;
    ++m_nRefreshes;
    int game[9];
    int reference[9];
    PreviewValues(m_Edit, m_Edit.m_nLevel, kPreviewGame, game);
    PreviewValues(m_Edit, m_Edit.m_nLevel, kPreviewReference, reference);
    ShowParamValues(m_hWnd, kGameValueIds, game);
    ShowParamValues(m_hWnd, kReferenceValueIds, reference);
}

void DLG_DBFRIEND::OnPageCommand(uint16_t id, WORD /*code*/)
{
    CTRL_LIST_CLASS<cLearnSkill> &learn = LearnList();
    if (id == IDC_DBFRIEND_LEARN_INSERT) {
        InsertLearnedSkill();
    } else if (id == IDC_DBFRIEND_LEARN_DELETE) {
        if (learn.Delete(-1, 0)) Records().ApplyEdit();
    }
}

void DLG_DBFRIEND::InsertLearnedSkill()
{
    LearnList().InsertChecked(0, nullptr, IDD_LEARNSKILL, m_lpWindowList, 0, 1);
    Records().ApplyEdit();
}

void DLG_DBFRIEND::Draw()
{
    DrawPageBackBuffer(*this, m_vecPicture.empty() ? nullptr : &m_vecPicture[0]);
}

void DLG_DBFRIEND::RenumberWork()
{
    for (int i = 0; i < m_vecWork.Count(); ++i) m_vecWork[i].m_nIndex = i;
}
