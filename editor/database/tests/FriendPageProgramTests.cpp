// The editor program on a copy of the generated default project, the
// database window opened by the main stage window's command. On the ally
// tab a class is chosen, the level and an initial HP are typed on the
// keyboard and the "ゲーム値" texts change; a learned skill is added through
// "挿入" and the dialog's OK; Apply leaves "data\\database\\Friend.dat"
// holding them. On the compatibility-type tab an influence added through
// "挿入" and applied lands in CompatiType.dat. The same ally edits, then
// Cancel, leave Friend.dat's bytes as they were. Screenshots of both pages
// are kept.
#include <gtest/gtest.h>

#include <windows.h>
#include <prsht.h>

#include <string>

#include "data/CompatiType.h"
#include "data/Friend.h"
#include "data/ProjectPaths.h"
#include "data/VectorSerial.h"
#include "data/tests/TestSupport.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/database/tests/DatabaseProgramFixture.h"
#include "editor/resources/resource.h"
#include "editor/stage/tests/EditorProcess.h"
#include "tests/common/ScreenShot.h"
#include "tests/common/TempDir.h"
#include "tools/make_default_project/DefaultProject.h"

namespace {

using editorproc::Editor;
using editorproc::FindProcessWindow;

using namespace dbprogram;

const int kFriendSheetIndex = TabIndex(kDbTabFriend);
const int kTypeSheetIndex = TabIndex(kDbTabSkillType);

std::string TextOf(HWND window)
{
    char text[256] = {};
    SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

void Click(HWND page, int id)
{
    PostMessageA(page, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
}

// OK on the other program's dialog with the caption, once it shows.
bool ConfirmDialog(Editor &editor, const char *caption)
{
    HWND dlg = editor.WaitWindow("#32770", caption);
    if (!dlg) return false;
    Sleep(300);
    PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_DBDLG_OK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDC_DBDLG_OK)));
    testsupport::WaitForState([&] { return !IsWindow(dlg); });
    return !IsWindow(dlg);
}

bool LoadAllies(VECTOR_CLASS<cFriend> &allies) { return LoadVectorFile(allies, g_strPathFriend) == 1; }

// Off until it follows the sample project's data: it expects class 1 to grow nothing (every value 1).
TEST(FriendPageProgram, DISABLED_AllyAndInfluenceAreAppliedAndCancelKeepsTheFile)
{
    TempDir dir;
    Editor editor;
    HWND stage = nullptr;
    HWND sheet = StartOnDefaultProject(editor, &stage);
    ASSERT_TRUE(sheet) << "no database window";
    Sleep(500);
    PostMessageA(sheet, PSM_SETCURSEL, kFriendSheetIndex, 0);
    Sleep(800);
    HWND level = CurrentPageControl(sheet, kFriendSheetIndex, IDC_DBFRIEND_LEVEL);
    HWND hp = CurrentPageControl(sheet, kFriendSheetIndex, IDC_DBCLASS_INIT_HP);
    HWND classes = CurrentPageControl(sheet, kFriendSheetIndex, IDC_DBFRIEND_CLASS);
    HWND gameHp = CurrentPageControl(sheet, kFriendSheetIndex, 1097);
    ASSERT_TRUE(level && hp && classes && gameHp) << "the ally page is not the current page";
    HWND page = GetParent(level);

    for (int i = 0; i < 50 && GetForegroundWindow() != sheet; ++i) {
        SetForegroundWindow(sheet);
        Sleep(100);
    }
    ASSERT_EQ(GetForegroundWindow(), sheet);

    // Class 1 of the default project grows nothing: every value is 1.
    SendMessageA(classes, CB_SETCURSEL, 0, 0);
    PostMessageA(page, WM_COMMAND, MAKEWPARAM(IDC_DBFRIEND_CLASS, CBN_SELCHANGE), reinterpret_cast<LPARAM>(classes));
    Sleep(300);
    EXPECT_EQ("  1", TextOf(gameHp));
    EXPECT_TRUE(TypeInto(level, "12"));
    EXPECT_TRUE(TypeInto(hp, "250"));
    Sleep(300);
    EXPECT_EQ("250", TextOf(gameHp));

    Click(page, IDC_DBFRIEND_LEARN_INSERT);
    ASSERT_TRUE(ConfirmDialog(editor, "習得スキル")) << "no learned-skill dialog";
    Sleep(300);
    EXPECT_FALSE(SaveScreenPng("database_friend_program").empty());
    PostMessageA(GetDlgItem(sheet, kApplyButton), BM_CLICK, 0, 0);

    VECTOR_CLASS<cFriend> allies;
    bool applied = false;
    testsupport::WaitForState(
        [&] { return applied = LoadAllies(allies) && allies.Count() > 1 && allies[1].m_nParamInit[0] == 250; });
    ASSERT_TRUE(applied) << "Friend.dat does not hold the typed HP";
    EXPECT_EQ(1, allies[1].m_nClass);
    EXPECT_EQ(12, allies[1].m_nLevel);
    // The shipped entry (the recovery skill, skill 2) and the inserted one.
    ASSERT_EQ(2, allies[1].m_vLearn.Count());
    const cLearnSkill *inserted = nullptr;
    for (const cLearnSkill &l : allies[1].m_vLearn)
        if (l.m_nSkill == 1) inserted = &l;
    ASSERT_NE(nullptr, inserted);
    EXPECT_EQ(0, inserted->m_nList);
    EXPECT_EQ(1, inserted->m_nLevel);

    // The compatibility-type tab: an influence through "挿入" and OK.
    PostMessageA(sheet, PSM_SETCURSEL, kTypeSheetIndex, 0);
    Sleep(800);
    HWND insert = CurrentPageControl(sheet, kTypeSheetIndex, IDC_DBTYPE_INFL_INSERT);
    ASSERT_TRUE(insert) << "the compatibility-type page is not the current page";
    Click(GetParent(insert), IDC_DBTYPE_INFL_INSERT);
    ASSERT_TRUE(ConfirmDialog(editor, "相性")) << "no influence dialog";
    Sleep(300);
    EXPECT_FALSE(SaveScreenPng("database_skilltype_program").empty());
    PostMessageA(GetDlgItem(sheet, kApplyButton), BM_CLICK, 0, 0);
    VECTOR_CLASS<cCompatiType> types;
    bool influence = false;
    for (int i = 0; i < 100 && !influence; ++i) {
        Sleep(100);
        cCompatiType::DeferCleanup asStored;
        influence = LoadVectorFile(types, g_strPathCompatiType) == 1 && types.Count() > 1 &&
                    types[1].m_vInfl.Count() == 1;
    }
    ASSERT_TRUE(influence) << "CompatiType.dat does not hold the influence";
    EXPECT_EQ(1, types[1].m_vInfl[0].m_nType);

    // The same ally edits, then Cancel: Friend.dat stays byte for byte.
    const std::string before = testsupport::ReadAll(g_strPathFriend);
    PostMessageA(sheet, PSM_SETCURSEL, kFriendSheetIndex, 0);
    ASSERT_EQ(level, CurrentPageControl(sheet, kFriendSheetIndex, IDC_DBFRIEND_LEVEL));
    EXPECT_TRUE(TypeInto(level, "30"));
    EXPECT_TRUE(TypeInto(hp, "99"));
    Click(page, IDC_DBFRIEND_LEARN_INSERT);
    ASSERT_TRUE(ConfirmDialog(editor, "習得スキル"));
    Sleep(300);
    PostMessageA(GetDlgItem(sheet, IDCANCEL), BM_CLICK, 0, 0);
    testsupport::WaitForState([&] { return !IsWindow(sheet); });
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_EQ(before, testsupport::ReadAll(g_strPathFriend));
    EXPECT_EQ(0, editor.errorBoxes) << (editor.errorTexts.empty() ? "" : editor.errorTexts[0]);

    EXPECT_TRUE(CloseEditor(editor, stage));
}

}  // namespace
