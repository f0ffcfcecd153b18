// The editor program on a copy of the generated default project, the
// database window opened by the main stage window's command. On the ally
// tab a class is chosen, the level and an initial HP are typed on the
// keyboard and the "ゲーム値" texts show what the project's own class table
// gives the ally (worked out here from the files); a learned skill is added through
// "挿入" and the dialog's OK; Apply leaves "data\\database\\Friend.dat"
// holding them. On the compatibility-type tab an influence added through
// "挿入" and applied lands in CompatiType.dat. The same ally edits, then
// Cancel, leave Friend.dat's bytes as they were. Screenshots of both pages
// are kept.
#include <gtest/gtest.h>

#include <windows.h>
#include <prsht.h>

#include <cstdio>
#include <string>

#include "data/CharaPreview.h"
#include "data/Class.h"
#include "data/CompatiType.h"
#include "data/Friend.h"
#include "data/ProjectPaths.h"
#include "data/SkillList.h"
#include "data/System.h"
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

void Click(HWND page, int id)
{
    PostMessageA(page, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
}

// OK on the other program's dialog with the caption, once it shows.
bool ConfirmDialog(Editor &editor, const char *caption)
{
    HWND dlg = editor.WaitWindow("#32770", caption);
    if (!dlg) return false;
    PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDC_DBDLG_OK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDC_DBDLG_OK)));
    testsupport::WaitForState([&] { return !IsWindow(dlg); });
    return !IsWindow(dlg);
}

bool LoadAllies(VECTOR_CLASS<cFriend> &allies) { return LoadVectorFile(allies, g_strPathFriend) == 1; }

bool LoadTypes(VECTOR_CLASS<cCompatiType> &types)
{
    cCompatiType::DeferCleanup asStored;
    return LoadVectorFile(types, g_strPathCompatiType) == 1;
}

// The "ゲーム値" HP the page shows for the ally (with the project's class
// table and system loaded here).
std::string GameHp(const cFriend &ally)
{
    int values[kParamCount] = {};
    PreviewValues(ally, ally.m_nLevel, kPreviewGame, values);
    char text[16];
    snprintf(text, sizeof text, "%3d", values[0]);
    return text;
}

int LearnedCount(const cFriend &ally, int list, int skill, int level)
{
    int n = 0;
    for (const cLearnSkill &l : ally.m_vLearn) n += l.m_nList == list && l.m_nSkill == skill && l.m_nLevel == level;
    return n;
}

int InfluenceCount(const cCompatiType &type, int onType)
{
    int n = 0;
    for (const auto &infl : type.m_vInfl) n += infl.m_nType == onType;
    return n;
}

TEST(FriendPageProgram, AllyAndInfluenceAreAppliedAndCancelKeepsTheFile)
{
    TempDir dir;
    Editor editor;
    HWND stage = nullptr;
    HWND sheet = StartOnDefaultProject(editor, &stage);
    ASSERT_TRUE(sheet) << "no database window";

    // What the project holds: its first ally, the class table and system
    // that its values are shown with.
    ASSERT_TRUE(g_System.Load(g_strPathSystem));
    ASSERT_EQ(1, LoadVectorFile(g_vecSkillList, g_strPathSkill));
    ASSERT_EQ(1, LoadVectorFile(g_vecClass, g_strPathClass));
    VECTOR_CLASS<cFriend> shipped;
    ASSERT_TRUE(LoadAllies(shipped));
    ASSERT_GT(shipped.Count(), 1);
    VECTOR_CLASS<cCompatiType> shippedTypes;
    ASSERT_TRUE(LoadTypes(shippedTypes));
    ASSERT_GT(shippedTypes.Count(), 1);
    cFriend ally = shipped[1];
    ally.m_nClass = 1;

    PostMessageA(sheet, PSM_SETCURSEL, kFriendSheetIndex, 0);
    HWND level = CurrentPageControl(sheet, kFriendSheetIndex, IDC_DBFRIEND_LEVEL);
    HWND hp = CurrentPageControl(sheet, kFriendSheetIndex, IDC_DBCLASS_INIT_HP);
    HWND classes = CurrentPageControl(sheet, kFriendSheetIndex, IDC_DBFRIEND_CLASS);
    HWND gameHp = CurrentPageControl(sheet, kFriendSheetIndex, 1097);
    ASSERT_TRUE(level && hp && classes && gameHp) << "the ally page is not the current page";
    HWND page = GetParent(level);

    BringToFront(sheet);
    ASSERT_EQ(GetForegroundWindow(), sheet);

    // Class 1 chosen: the game values are those of the ally with it.
    ChooseRow(page, IDC_DBFRIEND_CLASS, 0);
    std::string wanted = GameHp(ally);
    testsupport::WaitForState([&] { return TextOf(gameHp) == wanted; });
    EXPECT_EQ(wanted, TextOf(gameHp));
    EXPECT_TRUE(TypeInto(level, "12"));
    EXPECT_TRUE(TypeInto(hp, "250"));
    ally.m_nLevel = 12;
    ally.m_nParamInit[0] = 250;
    wanted = GameHp(ally);
    testsupport::WaitForState([&] { return TextOf(gameHp) == wanted; });
    EXPECT_EQ(wanted, TextOf(gameHp));

    Click(page, IDC_DBFRIEND_LEARN_INSERT);
    ASSERT_TRUE(ConfirmDialog(editor, "習得スキル")) << "no learned-skill dialog";
    PaintNow(sheet);
    EXPECT_FALSE(SaveScreenPng("database_friend_program").empty());
    EXPECT_TRUE(ClickApply(sheet)) << "適用 stayed disabled";

    VECTOR_CLASS<cFriend> allies;
    bool applied = false;
    testsupport::WaitForState(
        [&] { return applied = LoadAllies(allies) && allies.Count() > 1 && allies[1].m_nParamInit[0] == 250; });
    ASSERT_TRUE(applied) << "Friend.dat does not hold the typed HP";
    EXPECT_EQ(1, allies[1].m_nClass);
    EXPECT_EQ(12, allies[1].m_nLevel);
    // The shipped entries and the inserted one (the dialog's first skill of
    // the first list, at level 1).
    EXPECT_EQ(shipped[1].m_vLearn.Count() + 1, allies[1].m_vLearn.Count());
    EXPECT_EQ(LearnedCount(shipped[1], 0, 1, 1) + 1, LearnedCount(allies[1], 0, 1, 1));

    // The compatibility-type tab: an influence through "挿入" and OK.
    PostMessageA(sheet, PSM_SETCURSEL, kTypeSheetIndex, 0);
    HWND insert = CurrentPageControl(sheet, kTypeSheetIndex, IDC_DBTYPE_INFL_INSERT);
    ASSERT_TRUE(insert) << "the compatibility-type page is not the current page";
    Click(GetParent(insert), IDC_DBTYPE_INFL_INSERT);
    ASSERT_TRUE(ConfirmDialog(editor, "相性")) << "no influence dialog";
    PaintNow(sheet);
    EXPECT_FALSE(SaveScreenPng("database_skilltype_program").empty());
    EXPECT_TRUE(ClickApply(sheet)) << "適用 stayed disabled";
    VECTOR_CLASS<cCompatiType> types;
    const int shippedInfl = shippedTypes[1].m_vInfl.Count();
    bool influence = false;
    testsupport::WaitForState([&] {
        return influence = LoadTypes(types) && types.Count() > 1 && types[1].m_vInfl.Count() == shippedInfl + 1;
    });
    ASSERT_TRUE(influence) << "CompatiType.dat does not hold the influence";
    // The dialog's first type.
    EXPECT_EQ(InfluenceCount(shippedTypes[1], 1) + 1, InfluenceCount(types[1], 1));

    // The same ally edits, then Cancel: Friend.dat stays byte for byte.
    const std::string before = testsupport::ReadAll(g_strPathFriend);
    PostMessageA(sheet, PSM_SETCURSEL, kFriendSheetIndex, 0);
    ASSERT_EQ(level, CurrentPageControl(sheet, kFriendSheetIndex, IDC_DBFRIEND_LEVEL));
    EXPECT_TRUE(TypeInto(level, "30"));
    EXPECT_TRUE(TypeInto(hp, "99"));
    Click(page, IDC_DBFRIEND_LEARN_INSERT);
    ASSERT_TRUE(ConfirmDialog(editor, "習得スキル"));
    PostMessageA(GetDlgItem(sheet, IDCANCEL), BM_CLICK, 0, 0);
    testsupport::WaitForState([&] { return !IsWindow(sheet); });
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_EQ(before, testsupport::ReadAll(g_strPathFriend));
    EXPECT_EQ(0, editor.errorBoxes) << (editor.errorTexts.empty() ? "" : editor.errorTexts[0]);

    EXPECT_TRUE(CloseEditor(editor, stage));
    g_vecClass.clear();
    g_vecSkillList.clear();
}

}  // namespace
