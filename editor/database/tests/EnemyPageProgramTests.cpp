// The editor program on a copy of the generated default project, the
// database window opened by the main stage window's command. On the enemy
// tab a name and a level are typed on the keyboard; "挿入" adds a battle-AI
// entry made a "スキル" entry in its dialog, whose condition is added in the
// condition dialog; OK, OK and Apply leave "data\\database\\Enemy.dat"
// holding the name, the level, the entry and its condition. The same edits,
// then Cancel, leave the file's bytes as they were. On the terrain tab a
// movement cost typed and applied lands in Land.dat. Screenshots of both
// pages are kept.
#include <gtest/gtest.h>

#include <windows.h>
#include <prsht.h>

#include <string>

#include "data/Class.h"
#include "data/Enemy.h"
#include "data/Land.h"
#include "data/ProjectPaths.h"
#include "data/SkillList.h"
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

void Click(HWND dlg, int id)
{
    PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, id)));
}

// OK on a dialog of the other program and the wait until it is gone.
bool Confirm(HWND dlg)
{
    Click(dlg, IDC_DBDLG_OK);
    testsupport::WaitForState([&] { return !IsWindow(dlg); });
    return !IsWindow(dlg);
}

// The battle-AI entry through "挿入": a スキル entry with one condition.
bool InsertSkillEntry(Editor &editor, HWND page)
{
    Click(page, IDC_DBENEMY_AI_INSERT);
    HWND ai = editor.WaitWindow("#32770", "戦闘AI");
    if (!ai) return false;
    ChooseRow(ai, IDC_BATTLEAI_ACTION, 1);
    Click(ai, IDC_BATTLEAI_COND_INSERT);
    HWND cond = editor.WaitWindow("#32770", "戦闘AI 条件");
    if (!cond) return false;
    SendMessageA(GetDlgItem(cond, IDC_BATTLEAI_COND_COMPARE), CB_SETCURSEL, 3, 0);
    // Sent: the dialog has the text when it returns.
    SendMessageA(GetDlgItem(cond, IDC_BATTLEAI_COND_VALUE), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("40"));
    if (!Confirm(cond)) return false;
    return Confirm(ai);
}

TEST(EnemyPageProgram, EnemyWithBattleAIAndTerrainAreAppliedAndCancelKeepsTheFile)
{
    TempDir dir;
    Editor editor;
    HWND stage = nullptr;
    HWND sheet = StartOnDefaultProject(editor, &stage);
    ASSERT_TRUE(sheet) << "no database window";
    PostMessageA(sheet, PSM_SETCURSEL, TabIndex(kDbTabEnemy), 0);
    HWND name = CurrentPageControl(sheet, TabIndex(kDbTabEnemy), IDC_DBENEMY_NAME);
    HWND level = CurrentPageControl(sheet, TabIndex(kDbTabEnemy), IDC_DBENEMY_LEVEL);
    ASSERT_TRUE(name && level) << "the enemy page is not the current page";
    HWND page = GetParent(level);
    BringToFront(sheet);
    ASSERT_EQ(GetForegroundWindow(), sheet);

    EXPECT_TRUE(TypeInto(name, "slime"));
    EXPECT_TRUE(TypeInto(level, "7"));
    ASSERT_TRUE(InsertSkillEntry(editor, page)) << "the battle-AI dialogs did not run";
    PaintNow(sheet);
    EXPECT_FALSE(SaveScreenPng("database_enemy_program").empty());
    EXPECT_TRUE(ClickApply(sheet)) << "適用 stayed disabled";

    // The reader repairs skill references against the skill lists: those
    // of the project first.
    ASSERT_EQ(1, LoadVectorFile(g_vecSkillList, g_strPathSkill));
    ASSERT_EQ(1, LoadVectorFile(g_vecClass, g_strPathClass));
    VECTOR_CLASS<cEnemy> enemies;
    bool applied = false;
    testsupport::WaitForState([&] {
        return applied = LoadVectorFile(enemies, g_strPathEnemy) == 1 && enemies.Count() > 1 &&
                         enemies[1].m_strName == "slime";
    });
    ASSERT_TRUE(applied) << "Enemy.dat does not hold the typed name";
    EXPECT_EQ(7, enemies[1].m_nLevel);
    ASSERT_EQ(2, enemies[1].m_vBattleAI.Count());  // the new one before the default attack
    const cBattleAI &entry = enemies[1].m_vBattleAI[0];
    EXPECT_EQ(cBattleAI::kActSkill, entry.m_nAction);
    EXPECT_EQ(0, entry.m_nSkillList);
    EXPECT_EQ(1, entry.m_nSkill);
    ASSERT_EQ(1, entry.m_vCond.Count());
    EXPECT_EQ(40, entry.m_vCond[0].m_nValue);
    EXPECT_EQ(3, entry.m_vCond[0].m_nCompare);

    // The terrain tab: a movement cost.
    PostMessageA(sheet, PSM_SETCURSEL, TabIndex(kDbTabLand), 0);
    HWND cost = CurrentPageControl(sheet, TabIndex(kDbTabLand), IDC_DBLAND_COST);
    ASSERT_TRUE(cost) << "the terrain page is not the current page";
    EXPECT_TRUE(TypeInto(cost, "3"));
    PaintNow(sheet);
    EXPECT_FALSE(SaveScreenPng("database_land_program").empty());
    EXPECT_TRUE(ClickApply(sheet)) << "適用 stayed disabled";
    VECTOR_CLASS<cLand> lands;
    bool costApplied = false;
    testsupport::WaitForState([&] {
        return costApplied = LoadVectorFile(lands, g_strPathLand) == 1 && !lands.empty() && lands[0].m_nMoveCost == 3;
    });
    EXPECT_TRUE(costApplied) << "Land.dat does not hold the movement cost";

    // The same enemy edits, then Cancel: Enemy.dat stays byte for byte.
    const std::string before = testsupport::ReadAll(g_strPathEnemy);
    PostMessageA(sheet, PSM_SETCURSEL, TabIndex(kDbTabEnemy), 0);
    ASSERT_EQ(name, CurrentPageControl(sheet, TabIndex(kDbTabEnemy), IDC_DBENEMY_NAME));
    EXPECT_TRUE(TypeInto(name, "bat"));
    EXPECT_TRUE(TypeInto(level, "9"));
    ASSERT_TRUE(InsertSkillEntry(editor, page));
    PostMessageA(GetDlgItem(sheet, IDCANCEL), BM_CLICK, 0, 0);
    testsupport::WaitForState([&] { return !IsWindow(sheet); });
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_EQ(before, testsupport::ReadAll(g_strPathEnemy));
    EXPECT_EQ(0, editor.errorBoxes) << (editor.errorTexts.empty() ? "" : editor.errorTexts[0]);

    EXPECT_TRUE(CloseEditor(editor, stage));
}

}  // namespace
