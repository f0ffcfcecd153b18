// The ally page.
#include "editor/database/FriendPage.h"

#include "data/Project.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/database/LearnSkillDialog.h"
#include "editor/stage/ChooserNames.h"
#include "editor/stage/EditorApp.h"

DLG_DBFRIEND *g_lpDbFriend = nullptr;

namespace {

// Ally 0 stands for "nobody" and is never shown.
const DB_LIST_SHAPE kFriendList = {IDC_DBFRIEND_LIST, 1, 999, 1, 2};

constexpr int kNameChars = 12;
constexpr int kParamMax = 999999;
constexpr int kLearnMax = 999;

}  // namespace

// Clears the page's back buffer to black and copies it to the page's top-left corner at the
// buffer's size; nothing without a window, a picture or a buffer DC.
void DrawPageBackBuffer(DLG_CLASS &page, CTRL_PICTURE_CLASS *back)
{
    if (!page.m_hWnd || !back || !back->m_dibBack.m_hDC) return;
    DIB_CLASS &dib = back->m_dibBack;
    dib.Fill(RGB(0, 0, 0));
    // A failed GetDC skips the copy; a DC that was got is released each time.
    if (HDC dc = GetDC(page.m_hWnd)) {
        BitBlt(dc, 0, 0, dib.m_nWidth, dib.m_nHeight, dib.m_hDC, 0, 0, SRCCOPY);
        ReleaseDC(page.m_hWnd, dc);
    }
}

DLG_DBFRIEND::DLG_DBFRIEND(DLG_CLASS *owner, WindowList *windowList)
    : DB_CHARA_PAGE<cFriend>(kDbTabFriend, IDD_DB_FRIEND, owner, windowList, g_vecFriend, kFriendList)
{
    // The dialog procedure is instantiated on g_lpDbFriend, which is set on the line above.
    g_lpDbFriend = this;
    SetProc(&DlgProcOf<DLG_DBFRIEND, &g_lpDbFriend>);

    // The learned-skill list edits the buffer's m_vLearn directly, up to kLearnMax entries, with
    // rows from LearnSkillRowText.
    InitElementList(m_vecLearnList, IDC_DBFRIEND_LEARN_LIST, &m_Edit.m_vLearn, 0, kLearnMax, 0, &LearnSkillRowText);
    // "挿入" opens the dialog on the inserted entry.
    LearnList().SetEditDialogOpener(
        &OpenInsertedElement<cLearnSkill, DLG_DBFRIEND, &g_lpDbFriend, &RunLearnSkillDialog>);
    // The "編集" callback answers 1 only when the learned-skill dialog ends with IDOK; its int
    // argument is unused.
    DB_ELEMENT_LIST &entry = AddElementList(LearnList(), IDC_DBFRIEND_LEARN_EDIT, [this](int) {
        return RunLearnSkillDialog(this, m_lpWindowList, LearnList().m_hWnd) == IDOK ? 1 : 0;
    });
    UseElementList2Keys(entry);

    // Growth timing -10 to 10 and level 1 to 99, each with its spin; the nine parameters go up to
    // kParamMax.
    AddIntEdit(m_vecEditVal, IDC_DBFRIEND_TIMING, &m_Edit.m_nGrowthTiming, -10, 10, IDC_DBFRIEND_TIMING_SPIN);
    AddIntEdit(m_vecEditVal, IDC_DBFRIEND_LEVEL, &m_Edit.m_nLevel, 1, 99, IDC_DBFRIEND_LEVEL_SPIN);
    AddParamEdits(m_vecEditVal, kParamMax);

    AddCtrl(m_vecEditStr, DbOneLineText(IDC_DBFRIEND_NAME, &m_Edit.m_strName, kNameChars));

    // m_vecClassRows must be filled before the class combo points at it.
    MakeNameLists();
    const CTRL_COMBO_INIT<int> combos[] = {
        {IDC_DBFRIEND_CLASS, &m_Edit.m_nClass, nullptr, &m_vecClassRows, 1, nullptr},
        {IDC_DBFRIEND_NAME_LIST, &m_Edit.m_nRandomNameList, nullptr, &g_vecRandomNameList, 0, nullptr},
    };
    AddCtrls(m_vecCombo, combos);

    const CTRL_CHECK_INIT<int> checks[] = {
        {IDC_DBFRIEND_RANDOM_NAME, &m_Edit.m_bRandomName},  {IDC_DBFRIEND_RECRUIT, &m_Edit.m_bInitialRecruit},
        {IDC_DBFRIEND_HIRE_REPEAT, &m_Edit.m_bHireRepeat},  {IDC_DBFRIEND_NO_RELEASE, &m_Edit.m_bCannotRelease},
        {IDC_DBFRIEND_RANDOM_GROWTH, &m_Edit.m_bRandomGrowth}, {IDC_DBFRIEND_RANDOM_SENSE, &m_Edit.m_bRandomSense},
        {IDC_DBFRIEND_RANDOM_SKILL, &m_Edit.m_bRandomSkill}, {IDC_DBFRIEND_REGENERATE, &m_Edit.m_bRegenerate},
    };
    AddCtrls(m_vecCheck, checks);
    AddButton(m_vecButton, IDC_DB_COUNT);
    // A zero-sized picture whose back buffer Draw clears and copies to the page.
    AddCtrl(m_vecPicture, CTRL_PICTURE_INIT{IDC_DB_BACKBUFFER, 0, 0, -1, -1});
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

void DLG_DBFRIEND::RefreshPage()
{
    // After an apply the class table may have changed on its page, and the
    // combos show the buffer's values within their new rows.
    MakeNameLists();
    const int locked = m_bLock;
    m_bLock = 1;
    // Both combos reload here: the class rows just rebuilt and the shared random-name rows.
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
    // A check that cannot be found counts as unchecked: the name list is disabled and the timing
    // enabled.
    EnableCtrlById(m_vecCombo, IDC_DBFRIEND_NAME_LIST, randomName && randomName->GetCheck() ? 1 : 0);
    EnableCtrlById(m_vecEditVal, IDC_DBFRIEND_TIMING, randomGrowth && randomGrowth->GetCheck() ? 0 : 1);
}

// Unlike the enemy page, a command only recomputes the game values; nothing is redrawn.
void DLG_DBFRIEND::AfterCommand() { RefreshGameValues(); }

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
    // ApplyEdit runs after the insert whatever InsertChecked answers.
    LearnList().InsertChecked(0, nullptr, IDD_LEARNSKILL, m_lpWindowList, 0, 1);
    Records().ApplyEdit();
}

void DLG_DBFRIEND::Draw()
{
    // Without a picture the helper gets null and draws nothing.
    DrawPageBackBuffer(*this, m_vecPicture.empty() ? nullptr : &m_vecPicture[0]);
}
