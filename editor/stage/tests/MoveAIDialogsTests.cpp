// The placed-enemy dialog, the movement-AI entry dialog and the template
// dialog, each run modally on the test thread and driven from a second one.
//  - placed-enemy dialog: OK writes the combo, checks, edits and the list
//    back (and pushes one undo snapshot); Cancel writes nothing; unticking
//    "グループ" disables the group edit at once; the enemy rows
//  - keys typed into its list while the dialog runs modally: Ctrl+C then
//    Ctrl+V copies the selected entry, Delete removes one
//  - its list at 10 entries: "挿入" opens nothing; below 10 "挿入" opens the
//    entry dialog on a new entry and Cancel takes the entry out again
//  - templates: no template chosen gives the error box; loading into an
//    empty list asks nothing, into a non-empty list asks and No keeps it;
//    overwrite writes the file at once, also when the dialog is cancelled
//    later; 999 templates refuse a new one
//  - entry dialog: target 10 enables the destination; groups with 5 cells
//    and group 0 are not offered; the heal-skill row follows a change of
//    skill list (third stays third, or first); no heal skill stores 0;
//    unticked "条件あり" disables the conditions but OK keeps their values;
//    "_" renames the chosen common variable at once, and Cancel keeps the name
//  - template dialog: new mode starts on the new template and a typed name
//    shows in its row; up on the first and down on the last only select;
//    a swap, then OK writes the table; deleting every template writes a
//    count of 0; Cancel after a delete leaves the file and table alone
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "data/EditState.h"
#include "data/Enemy.h"
#include "data/GValInfo.h"
#include "data/MoveAI.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/SkillList.h"
#include "data/Stage.h"
#include "data/VectorSerial.h"
#include "data/tests/TestSupport.h"
#include "framework/WindowList.h"
#include "editor/resources/resource.h"
#include "editor/stage/EnemySetDlg.h"
#include "editor/stage/MoveAIDlg.h"
#include "editor/stage/MoveAITemplateDlg.h"
#include "editor/stage/ProjectLoad.h"
#include "editor/stage/tests/DialogWait.h"
#include "tests/common/TempDir.h"

namespace {

using testsupport::BoxRecorder;
namespace dw = dialogwait;

cMoveAI Entry(int action, int target)
{
    cMoveAI ai;
    ai.m_nAction = action;
    ai.m_nTarget = target;
    return ai;
}

VECTOR_CLASS<cMoveAITemplate> ReadTemplateFile()
{
    VECTOR_CLASS<cMoveAITemplate> table;
    LoadVectorFile(table, g_strPathMoveAITemplate);
    return table;
}

class MoveAIDialogsTest : public ::testing::Test {
protected:
    TempDir dir_;
    WindowList windows_;
    cPutEnemy enemy_;
    DWORD thread_ = GetCurrentThreadId();

    void SetUp() override
    {
        // Only the tables the dialogs read; the template file goes to data\.
        CreateDirectoryA("data", nullptr);
        g_vecGValInfo.clear();
        g_vecGValInfo.resize(kGValInfoCount);
        g_vecGValInfo[1].m_strName = "one";
        g_Stage.SetDefault();
        g_vecEnemy.clear();
        g_vecEnemy.resize(3);
        g_vecEnemy[1].m_strName = "Goblin";
        g_vecEnemy[2].m_strName = "Orc";
        // Skill list 0: heal skills at 2, 4 and 5; list 1: one heal skill at 3.
        const int kinds0[] = {0, 1, 2, 1, 2, 2};
        g_vecSkillList.clear();
        g_vecSkillList.resize(2);
        g_vecSkillList[0].m_vSkill.resize(6);
        for (int i = 0; i < 6; ++i) {
            g_vecSkillList[0].m_vSkill[i].m_nKind = kinds0[i];
            g_vecSkillList[0].m_vSkill[i].m_strName = "s0-" + std::to_string(i);
        }
        g_vecSkillList[1].m_vSkill.resize(4);
        g_vecSkillList[1].m_vSkill[3].m_nKind = 2;
        g_vecSkillList[1].m_vSkill[3].m_strName = "s1-3";
        g_vecMoveAITemplate.clear();
        g_EditState.ClearHistory();
        enemy_ = cPutEnemy();
        enemy_.m_nEnemyGroup = 1;
        enemy_.m_nCharaId = 1;
    }

    INT_PTR RunEnemySet(std::function<void(HWND)> step)
    {
        std::thread driver([&] {
            HWND dlg = dw::Wait(thread_, "敵");
            if (dlg) step(dlg);
        });
        DLG_ENEMY_SET *dlg = new DLG_ENEMY_SET(nullptr, &windows_, &enemy_);
        const INT_PTR result = dlg->DoModal(0);
        SafeDelete(g_lpEnemySetDlg);
        driver.join();
        return result;
    }

    INT_PTR RunMoveAI(cMoveAI *entry, std::function<void(HWND)> step)
    {
        std::thread driver([&] {
            HWND dlg = dw::Wait(thread_, "移動AI");
            if (dlg) step(dlg);
        });
        DLG_MOVEAI *dlg = new DLG_MOVEAI(nullptr, &windows_, entry, nullptr, 0);
        const INT_PTR result = dlg->DoModal(0);
        SafeDelete(g_lpMoveAIDlg);
        driver.join();
        return result;
    }

    INT_PTR RunTemplates(VECTOR_CLASS<cMoveAITemplate> *copy, int mode, std::function<void(HWND)> step)
    {
        std::thread driver([&] {
            HWND dlg = dw::Wait(thread_, "移動AIテンプレート");
            if (dlg) step(dlg);
        });
        DLG_MOVEAITEMPLATE *dlg = new DLG_MOVEAITEMPLATE(nullptr, &windows_, copy, mode);
        const INT_PTR result = dlg->DoModal(0);
        SafeDelete(g_lpMoveAITemplateDlg);
        driver.join();
        return result;
    }
};

TEST_F(MoveAIDialogsTest, EnemySetOkWritesBackAndCancelDoesNot)
{
    enemy_.m_vecMoveAI.push_back(Entry(1, 7));
    for (int ok = 0; ok < 2; ++ok) {
        bool groupEnabledBefore = false, groupEnabledAfter = true;
        std::string row0, row1;
        const size_t undoBefore = g_EditState.m_listUndoEnemy.size();
        const INT_PTR result = RunEnemySet([&](HWND dlg) {
            row0 = dw::ComboRow(dlg, IDC_ENEMY_SET_ENEMY, 0);
            row1 = dw::ComboRow(dlg, IDC_ENEMY_SET_ENEMY, 1);
            dw::SelectCombo(dlg, IDC_ENEMY_SET_ENEMY, 2);
            dw::SetCheck(dlg, IDC_ENEMY_SET_GROUP_CHECK, true);
            groupEnabledBefore = dw::Enabled(dlg, IDC_ENEMY_SET_GROUP);
            SetDlgItemTextA(dlg, IDC_ENEMY_SET_GROUP, "42");
            dw::SetCheck(dlg, IDC_ENEMY_SET_GROUP_CHECK, false);
            groupEnabledAfter = dw::Enabled(dlg, IDC_ENEMY_SET_GROUP);
            dw::SelectRow(dlg, IDC_ENEMY_SET_LIST, 0);
            dw::ClickNow(dlg, IDC_ENEMY_SET_DELETE);
            dw::ClickNow(dlg, ok ? IDC_ENEMY_SET_OK : IDC_ENEMY_SET_CANCEL);
        });
        EXPECT_EQ(row0, "未設定");
        EXPECT_EQ(row1, "001 Goblin");
        EXPECT_TRUE(groupEnabledBefore);
        EXPECT_FALSE(groupEnabledAfter);
        if (ok) {
            EXPECT_EQ(result, IDOK);
            EXPECT_EQ(enemy_.m_nEnemy, 2);
            EXPECT_EQ(enemy_.m_bEnemyGroup, 0);
            EXPECT_EQ(enemy_.m_nEnemyGroup, 42);  // the unticked edit still writes its value
            EXPECT_TRUE(enemy_.m_vecMoveAI.empty());
            EXPECT_EQ(g_EditState.m_listUndoEnemy.size(), undoBefore + 1);
        } else {
            EXPECT_EQ(result, 0);
            EXPECT_EQ(enemy_.m_nEnemy, 0);
            EXPECT_EQ(enemy_.m_nEnemyGroup, 1);
            EXPECT_EQ(enemy_.m_vecMoveAI.Count(), 1);
            EXPECT_EQ(g_EditState.m_listUndoEnemy.size(), undoBefore);
        }
    }
}

namespace {

// Presses a key (with Ctrl when asked) on the real keyboard input; when
// given, waits until done() holds (keys are taken in order, so a key with
// no visible effect needs no wait of its own).
void TypeKey(WORD vk, bool ctrl, const std::function<bool()> &done = nullptr)
{
    INPUT in[4] = {};
    int n = 0;
    auto key = [&](WORD k, bool up) {
        in[n].type = INPUT_KEYBOARD;
        in[n].ki.wVk = k;
        in[n].ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        ++n;
    };
    if (ctrl) key(VK_CONTROL, false);
    key(vk, false);
    key(vk, true);
    if (ctrl) key(VK_CONTROL, true);
    SendInput(n, in, sizeof(INPUT));
    if (done) testsupport::WaitForState(done);
}

}  // namespace

TEST_F(MoveAIDialogsTest, ListKeysWorkInTheModalDialog)
{
    enemy_.m_vecMoveAI.push_back(Entry(1, 7));
    enemy_.m_vecMoveAI.push_back(Entry(2, 3));
    int afterPaste = -1, afterDelete = -1;
    const INT_PTR result = RunEnemySet([&](HWND dlg) {
        SetForegroundWindow(dlg);
        HWND list = GetDlgItem(dlg, IDC_ENEMY_SET_LIST);
        SendMessageA(dlg, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(list), TRUE);
        dw::SelectRow(dlg, IDC_ENEMY_SET_LIST, 1);
        TypeKey('C', true);
        TypeKey('V', true, [&] { return dw::ListCount(dlg, IDC_ENEMY_SET_LIST) != 3; });
        afterPaste = dw::ListCount(dlg, IDC_ENEMY_SET_LIST);
        dw::SelectRow(dlg, IDC_ENEMY_SET_LIST, 0);
        TypeKey(VK_DELETE, false, [&] { return dw::ListCount(dlg, IDC_ENEMY_SET_LIST) != afterPaste; });
        afterDelete = dw::ListCount(dlg, IDC_ENEMY_SET_LIST);
        dw::ClickNow(dlg, IDC_ENEMY_SET_OK);
    });
    EXPECT_EQ(result, IDOK);
    // Two entries and the extra row; the paste adds one, the delete takes one.
    EXPECT_EQ(afterPaste, 4);
    EXPECT_EQ(afterDelete, 3);
    ASSERT_EQ(enemy_.m_vecMoveAI.Count(), 2);
    EXPECT_EQ(enemy_.m_vecMoveAI[0].m_nAction, 2);
    EXPECT_EQ(enemy_.m_vecMoveAI[1].m_nAction, 2);
}

TEST_F(MoveAIDialogsTest, InsertOpensTheEntryDialogBelowTenEntriesOnly)
{
    // Nine entries: the insert opens the entry dialog; its Cancel takes the entry out.
    enemy_.m_vecMoveAI.resize(9);
    int rowsDuring = 0, rowsAfter = 0;
    bool opened = false;
    RunEnemySet([&](HWND dlg) {
        dw::Click(dlg, IDC_ENEMY_SET_INSERT);
        if (HWND ai = dw::Wait(thread_, "移動AI")) {
            opened = true;
            rowsDuring = dw::ListCount(dlg, IDC_ENEMY_SET_LIST);
            dw::Click(ai, IDC_ENEMY_AI_CANCEL);
            dw::WaitGone(ai);
        }
        rowsAfter = dw::ListCount(dlg, IDC_ENEMY_SET_LIST);
        // Now OK on the dialog's own insert: the entry stays.
        dw::Click(dlg, IDC_ENEMY_SET_INSERT);
        if (HWND ai = dw::Wait(thread_, "移動AI")) {
            dw::SelectCombo(ai, IDC_ENEMY_AI_ACTION, 1);
            dw::Click(ai, IDC_ENEMY_AI_OK);
            dw::WaitGone(ai);
        }
        // Ten entries: a further insert only beeps.
        // Sent: it returns at once unless the entry dialog's modal loop ran.
        DWORD_PTR done = 0;
        EXPECT_NE(0, SendMessageTimeoutA(dlg, WM_COMMAND, MAKEWPARAM(IDC_ENEMY_SET_INSERT, BN_CLICKED),
                                         reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDC_ENEMY_SET_INSERT)),
                                         SMTO_NORMAL, testsupport::kStateDeadlineMs, &done))
            << "the eleventh insert opened the entry dialog";
        if (HWND ai = dw::Wait(thread_, "移動AI", 0)) {
            dw::Click(ai, IDC_ENEMY_AI_CANCEL);
            dw::WaitGone(ai);
        }
        dw::ClickNow(dlg, IDC_ENEMY_SET_OK);
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(rowsDuring, 11);  // ten entries and the extra row
    EXPECT_EQ(rowsAfter, 10);
    ASSERT_EQ(enemy_.m_vecMoveAI.Count(), 10);
    int fights = 0;
    for (const cMoveAI &ai : enemy_.m_vecMoveAI) fights += ai.m_nAction == 1;
    EXPECT_EQ(fights, 1);
}

TEST_F(MoveAIDialogsTest, TemplateLoadAndOverwrite)
{
    cMoveAITemplate first;
    first.m_strName = "first";
    first.m_vMoveAI.push_back(Entry(0, 9));
    first.m_vMoveAI.push_back(Entry(1, 7));
    g_vecMoveAITemplate.push_back(first);

    {
        // No template in the combo: the error box, nothing changes.
        VECTOR_CLASS<cMoveAITemplate> none;
        g_vecMoveAITemplate.swap(none);
        BoxRecorder boxes;
        RunEnemySet([&](HWND dlg) {
            dw::ClickNow(dlg, IDC_ENEMY_SET_TPL_LOAD);
            dw::ClickNow(dlg, IDC_ENEMY_SET_TPL_OVERWRITE);
            dw::ClickNow(dlg, IDC_ENEMY_SET_CANCEL);
        });
        ASSERT_EQ(boxes.calls.size(), 2u);
        EXPECT_EQ(boxes.calls[0].text, "テンプレートが選択されていません！");
        EXPECT_EQ(boxes.calls[1].text, "テンプレートが選択されていません！");
        g_vecMoveAITemplate.swap(none);
    }
    {
        // An empty list loads without a question.
        BoxRecorder boxes;
        RunEnemySet([&](HWND dlg) {
            dw::ClickNow(dlg, IDC_ENEMY_SET_TPL_LOAD);
            dw::ClickNow(dlg, IDC_ENEMY_SET_OK);
        });
        EXPECT_TRUE(boxes.calls.empty());
        ASSERT_EQ(enemy_.m_vecMoveAI.Count(), 2);
        EXPECT_EQ(enemy_.m_vecMoveAI[0].m_nTarget, 9);
    }
    {
        // A non-empty list asks; No keeps it.
        enemy_.m_vecMoveAI.resize(1);
        BoxRecorder boxes(IDNO);
        RunEnemySet([&](HWND dlg) {
            dw::ClickNow(dlg, IDC_ENEMY_SET_TPL_LOAD);
            dw::ClickNow(dlg, IDC_ENEMY_SET_OK);
        });
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].caption, "移動AIテンプレートの読込");
        EXPECT_EQ(enemy_.m_vecMoveAI.Count(), 1);
    }
    {
        // Overwrite asks with the name, writes the file at once; a later
        // Cancel leaves the placed enemy alone.
        enemy_.m_vecMoveAI.clear();
        enemy_.m_vecMoveAI.push_back(Entry(2, 4));
        BoxRecorder boxes(IDYES);
        RunEnemySet([&](HWND dlg) {
            dw::ClickNow(dlg, IDC_ENEMY_SET_TPL_OVERWRITE);
            dw::ClickNow(dlg, IDC_ENEMY_SET_CANCEL);
        });
        ASSERT_EQ(boxes.calls.size(), 1u);
        EXPECT_EQ(boxes.calls[0].text, "「first」を上書きします。\nよろしいですか？\n");
        EXPECT_EQ(boxes.calls[0].caption, "移動AIテンプレートの上書き保存");
        const VECTOR_CLASS<cMoveAITemplate> saved = ReadTemplateFile();
        ASSERT_EQ(saved.Count(), 1);
        ASSERT_EQ(saved[0].m_vMoveAI.Count(), 1);
        EXPECT_EQ(saved[0].m_vMoveAI[0].m_nAction, 2);
        EXPECT_EQ(g_vecMoveAITemplate[0].m_vMoveAI.Count(), 1);
        EXPECT_EQ(enemy_.m_vecMoveAI.Count(), 1);
    }
}

TEST_F(MoveAIDialogsTest, NewTemplateRefusedAt999)
{
    g_vecMoveAITemplate.resize(999);
    BoxRecorder boxes;
    RunEnemySet([&](HWND dlg) {
        dw::ClickNow(dlg, IDC_ENEMY_SET_TPL_NEW);
        dw::ClickNow(dlg, IDC_ENEMY_SET_CANCEL);
    });
    ASSERT_EQ(boxes.calls.size(), 1u);
    EXPECT_EQ(boxes.calls[0].text, "999個までしか保存できません！");
    EXPECT_EQ(g_vecMoveAITemplate.Count(), 999);
}

TEST_F(MoveAIDialogsTest, NewTemplateIsNamedInTheTemplateDialog)
{
    g_vecMoveAITemplate.resize(1);
    g_vecMoveAITemplate[0].m_strName = "old";
    enemy_.m_vecMoveAI.push_back(Entry(1, 8));
    std::string nameShown = "x", rowShown, comboRow;
    RunEnemySet([&](HWND dlg) {
        dw::Click(dlg, IDC_ENEMY_SET_TPL_NEW);
        if (HWND tpl = dw::Wait(thread_, "移動AIテンプレート")) {
            char text[80] = {};
            GetDlgItemTextA(tpl, IDC_ENEMY_TPL_NAME, text, sizeof text);
            nameShown = text;
            SetDlgItemTextA(tpl, IDC_ENEMY_TPL_NAME, "chase");
            rowShown = dw::ListRow(tpl, IDC_ENEMY_TPL_LIST, 1);
            dw::Click(tpl, IDC_ENEMY_TPL_OK);
            dw::WaitGone(tpl);
        }
        comboRow = dw::ComboRow(dlg, IDC_ENEMY_SET_TEMPLATE, 1);
        dw::ClickNow(dlg, IDC_ENEMY_SET_CANCEL);
    });
    EXPECT_EQ(nameShown, "");
    EXPECT_EQ(rowShown, "2 chase");
    EXPECT_EQ(comboRow, "chase");
    ASSERT_EQ(g_vecMoveAITemplate.Count(), 2);
    EXPECT_EQ(g_vecMoveAITemplate[1].m_strName, "chase");
    ASSERT_EQ(g_vecMoveAITemplate[1].m_vMoveAI.Count(), 1);
    EXPECT_EQ(g_vecMoveAITemplate[1].m_vMoveAI[0].m_nTarget, 8);
    EXPECT_EQ(ReadTemplateFile().Count(), 2);
}

TEST_F(MoveAIDialogsTest, TemplateDialogReordersDeletesAndCancels)
{
    VECTOR_CLASS<cMoveAITemplate> copy(3);
    copy[0].m_strName = "a";
    copy[1].m_strName = "b";
    copy[2].m_strName = "c";
    g_vecMoveAITemplate = copy;
    SaveMoveAITemplateFile(g_vecMoveAITemplate, g_strPathMoveAITemplate);

    // Up on the first and down on the last only select; up on "c" swaps it with "b".
    std::string held;
    INT_PTR result = RunTemplates(&copy, kTemplateModeSort, [&](HWND dlg) {
        dw::ClickNow(dlg, IDC_ENEMY_TPL_UP);
        EXPECT_EQ(dw::ListRow(dlg, IDC_ENEMY_TPL_LIST, 0), "1 a");
        dw::SelectRow(dlg, IDC_ENEMY_TPL_LIST, 2);
        dw::ClickNow(dlg, IDC_ENEMY_TPL_DOWN);
        EXPECT_EQ(dw::ListRow(dlg, IDC_ENEMY_TPL_LIST, 2), "3 c");
        dw::ClickNow(dlg, IDC_ENEMY_TPL_UP);
        char text[80] = {};
        GetDlgItemTextA(dlg, IDC_ENEMY_TPL_NAME, text, sizeof text);
        held = text;
        EXPECT_EQ(SendDlgItemMessageA(dlg, IDC_ENEMY_TPL_LIST, LB_GETCARETINDEX, 0, 0), 1);
        dw::ClickNow(dlg, IDC_ENEMY_TPL_OK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(held, "c");
    ASSERT_EQ(g_vecMoveAITemplate.Count(), 3);
    EXPECT_EQ(g_vecMoveAITemplate[1].m_strName, "c");
    EXPECT_EQ(g_vecMoveAITemplate[2].m_strName, "b");
    EXPECT_EQ(ReadTemplateFile()[1].m_strName, "c");

    // Cancel after a delete: the file, the table and the copy stay.
    copy = g_vecMoveAITemplate;
    result = RunTemplates(&copy, kTemplateModeSort, [&](HWND dlg) {
        dw::ClickNow(dlg, IDC_ENEMY_TPL_DELETE);
        EXPECT_EQ(dw::ListCount(dlg, IDC_ENEMY_TPL_LIST), 3);
        dw::ClickNow(dlg, IDC_ENEMY_TPL_CANCEL);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(g_vecMoveAITemplate.Count(), 3);
    EXPECT_EQ(copy.Count(), 3);
    EXPECT_EQ(ReadTemplateFile().Count(), 3);

    // Deleting every template and OK writes a count of 0.
    result = RunTemplates(&copy, kTemplateModeSort, [&](HWND dlg) {
        HWND list = GetDlgItem(dlg, IDC_ENEMY_TPL_LIST);
        SendMessageA(list, LB_SELITEMRANGE, TRUE, MAKELPARAM(0, 2));
        SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_ENEMY_TPL_LIST, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
        dw::ClickNow(dlg, IDC_ENEMY_TPL_DELETE);
        dw::ClickNow(dlg, IDC_ENEMY_TPL_OK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_TRUE(g_vecMoveAITemplate.empty());
    HANDLE file = CreateFileA(g_strPathMoveAITemplate, GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    int32_t header[2] = {0, -1};
    DWORD read = 0;
    ReadFile(file, header, sizeof header, &read, nullptr);
    CloseHandle(file);
    EXPECT_EQ(read, 8u);
    EXPECT_EQ(header[0], 261);
    EXPECT_EQ(header[1], 0);
}

TEST_F(MoveAIDialogsTest, EntryDialogEnablesAndDestinations)
{
    // Groups: 0 never offered, 1 with 4 cells offered, 2 with 5 cells not.
    g_Stage.m_vecGroupPos.resize(3);
    g_Stage.m_vecGroupPos[1].m_strName = "four";
    g_Stage.m_vecGroupPos[1].m_vecPos.resize(4);
    g_Stage.m_vecGroupPos[2].m_vecPos.resize(5);
    cMoveAI entry = Entry(0, 0);
    entry.m_bHasCond = 1;
    entry.m_bCondStatus = 1;
    entry.m_nCondStatusValue = 55;
    std::vector<std::string> destinations;
    bool destBefore = true, destAfter = false, statusBefore = false, statusAfter = true;
    const INT_PTR result = RunMoveAI(&entry, [&](HWND dlg) {
        for (int r = 0; r < dw::ComboCount(dlg, IDC_ENEMY_AI_DEST); ++r)
            destinations.push_back(dw::ComboRow(dlg, IDC_ENEMY_AI_DEST, r));
        destBefore = dw::Enabled(dlg, IDC_ENEMY_AI_DEST);
        dw::SelectCombo(dlg, IDC_ENEMY_AI_TARGET, 10);
        destAfter = dw::Enabled(dlg, IDC_ENEMY_AI_DEST);
        dw::SelectCombo(dlg, IDC_ENEMY_AI_DEST, 0);
        statusBefore = dw::Enabled(dlg, IDC_ENEMY_AI_STATUS_VALUE);
        dw::SetCheck(dlg, IDC_ENEMY_AI_HASCOND, false);
        statusAfter = dw::Enabled(dlg, IDC_ENEMY_AI_STATUS_VALUE);
        EXPECT_FALSE(dw::Enabled(dlg, IDC_ENEMY_AI_STATUS));
        EXPECT_FALSE(dw::Enabled(dlg, IDC_ENEMY_AI_JOIN));
        dw::ClickNow(dlg, IDC_ENEMY_AI_OK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(destinations, std::vector<std::string>{"1 four"});
    EXPECT_FALSE(destBefore);
    EXPECT_TRUE(destAfter);
    EXPECT_TRUE(statusBefore);
    EXPECT_FALSE(statusAfter);
    EXPECT_EQ(entry.m_nTarget, 10);
    EXPECT_EQ(entry.m_nDestination, 1);
    EXPECT_EQ(entry.m_bHasCond, 0);
    EXPECT_EQ(entry.m_bCondStatus, 1);
    EXPECT_EQ(entry.m_nCondStatusValue, 55);
}

TEST_F(MoveAIDialogsTest, HealSkillRowsFollowTheSkillList)
{
    // Third heal skill of list 0 (index 5); list 1 has one heal skill.
    cMoveAI entry = Entry(2, 0);
    entry.m_nSkillList = 0;
    entry.m_nSkill = 5;
    std::string firstRow;
    int rowBefore = -1, rowAfter = -1, rowBack = -1;
    RunMoveAI(&entry, [&](HWND dlg) {
        firstRow = dw::ComboRow(dlg, IDC_ENEMY_AI_SKILL, 0);
        rowBefore = dw::ComboSel(dlg, IDC_ENEMY_AI_SKILL);
        dw::SelectCombo(dlg, IDC_ENEMY_AI_SKILLLIST, 1);
        rowAfter = dw::ComboSel(dlg, IDC_ENEMY_AI_SKILL);
        dw::SelectCombo(dlg, IDC_ENEMY_AI_SKILLLIST, 0);
        rowBack = dw::ComboSel(dlg, IDC_ENEMY_AI_SKILL);
        dw::SelectCombo(dlg, IDC_ENEMY_AI_SKILL, 2);
        dw::SelectCombo(dlg, IDC_ENEMY_AI_SKILLLIST, 0);  // the same list: the third stays
        EXPECT_EQ(dw::ComboSel(dlg, IDC_ENEMY_AI_SKILL), 2);
        dw::SelectCombo(dlg, IDC_ENEMY_AI_SKILLLIST, 1);
        dw::ClickNow(dlg, IDC_ENEMY_AI_OK);
    });
    EXPECT_EQ(firstRow, "2 s0-2");
    EXPECT_EQ(rowBefore, 2);
    EXPECT_EQ(rowAfter, 0);
    EXPECT_EQ(rowBack, 0);
    EXPECT_EQ(entry.m_nSkillList, 1);
    EXPECT_EQ(entry.m_nSkill, 3);

    // A list without heal skills: the skill combo stays empty and 0 is stored.
    g_vecSkillList[1].m_vSkill[3].m_nKind = 1;
    RunMoveAI(&entry, [&](HWND dlg) {
        EXPECT_EQ(dw::ComboCount(dlg, IDC_ENEMY_AI_SKILL), 0);
        dw::ClickNow(dlg, IDC_ENEMY_AI_OK);
    });
    EXPECT_EQ(entry.m_nSkill, 0);
}

TEST_F(MoveAIDialogsTest, RenamedVariableOutlivesCancel)
{
    cMoveAI entry = Entry(0, 0);
    entry.m_bHasCond = 1;
    entry.m_bCondVar = 1;
    entry.m_nCondVar = 2;
    std::string rowBefore, rowAfter;
    int selAfter = -1;
    const INT_PTR result = RunMoveAI(&entry, [&](HWND dlg) {
        rowBefore = dw::ComboRow(dlg, IDC_ENEMY_AI_VAR_NUM, 1);
        dw::Click(dlg, IDC_ENEMY_AI_VAR_NAME);
        if (HWND input = dw::Wait(thread_, "変数名の入力")) {
            SetDlgItemTextA(input, IDC_INPUT_EDIT, "hp");
            dw::Click(input, IDC_INPUT_OK);
            dw::WaitGone(input);
        }
        rowAfter = dw::ComboRow(dlg, IDC_ENEMY_AI_VAR_NUM, 1);
        selAfter = dw::ComboSel(dlg, IDC_ENEMY_AI_VAR_NUM);
        dw::ClickNow(dlg, IDC_ENEMY_AI_CANCEL);
    });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(rowBefore, "002 ");
    EXPECT_EQ(rowAfter, "002 hp");
    EXPECT_EQ(selAfter, 1);
    EXPECT_EQ(g_vecGValInfo[2].m_strName, "hp");
}

TEST(MoveAIRowTextTest, Texts)
{
    struct Case {
        int action, target, area;
        bool cond;
        const char *text;
    };
    const Case cases[] = {
        {0, 0, 0, false, "マップ全範囲内 で 最も近い味方 に 待機"},
        {1, 9, 2, true, "自分＋隣4マス内 で 自分自身 に 戦闘   ※条件あり"},
        {2, 10, 1, false, "行動範囲内 で 最も近い目的地 に 回復()"},
        {7, 0, 0, true, "   ※条件あり"},
    };
    for (const Case &c : cases) {
        cMoveAI ai;
        ai.m_nAction = c.action;
        ai.m_nTarget = c.target;
        ai.m_nArea = c.area;
        ai.m_bCondVar = c.cond;
        ai.m_nSkillList = 99;  // a list that does not exist names no skill
        std::string text;
        MoveAIRowText(text, 0, ai);
        EXPECT_EQ(text, c.text) << c.action;
    }
}

}  // namespace
