// The editor program on a copy of the generated default project, its
// database window opened by the stage window's command: the HP name typed
// on システム5, the option menu's "SE" unchecked by a mouse click, the
// "FrameRate" value typed on システム9. Apply leaves System.dat holding the
// three (read back with the record's loader); the same edits once more and
// Cancel leave the file's bytes unchanged. Screenshots show pages 5 and 9.
#include <gtest/gtest.h>

#include <windows.h>
#include <prsht.h>

#include <functional>
#include <string>

#include "data/ProjectPaths.h"
#include "data/System.h"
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

// Shows a tab; its page once the control is there.
HWND ShowTab(HWND sheet, int tab, int controlId)
{
    PostMessageA(sheet, PSM_SETCURSEL, TabIndex(tab), 0);
    HWND control = CurrentPageControl(sheet, TabIndex(tab), controlId);
    return control ? GetParent(control) : nullptr;
}

// A left click of the mouse in the middle of a control of the other
// process, then the wait until done() holds.
void ClickAt(HWND control, const std::function<bool()> &done)
{
    RECT box;
    GetWindowRect(control, &box);
    const POINT middle = {(box.left + box.right) / 2, (box.top + box.bottom) / 2};
    SetCursorPos(middle.x, middle.y);
    testsupport::WaitForState([&] {
        POINT at = {};
        return GetCursorPos(&at) && at.x == middle.x && at.y == middle.y;
    });
    INPUT click[2] = {};
    click[0].type = click[1].type = INPUT_MOUSE;
    click[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
    click[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
    SendInput(2, click, sizeof(INPUT));
    testsupport::WaitForState(done);
}

// The three edits; shots name the screenshots (null: none).
void EditWords(HWND sheet, const char *hpName, const char *frameRate, const char *shot5, const char *shot9)
{
    BringToFront(sheet);
    HWND page5 = ShowTab(sheet, kDbTabSystem5, IDC_DBSYS5_PARAM_NAME0);
    ASSERT_TRUE(page5) << "no system page 5";
    ASSERT_TRUE(TypeInto(GetDlgItem(page5, IDC_DBSYS5_PARAM_NAME0), hpName));
    HWND se = GetDlgItem(page5, IDC_DBSYS5_OPTION_CHECK1);
    const LRESULT was = SendMessageA(se, BM_GETCHECK, 0, 0);
    // Done when the check has turned and the page has handled the click (the
    // option name beside it follows the check).
    HWND optionName = GetDlgItem(page5, IDC_DBSYS5_OPTION_NAME1);
    ClickAt(se, [&] {
        const LRESULT check = SendMessageA(se, BM_GETCHECK, 0, 0);
        return check != was && (check == BST_CHECKED) == (IsWindowEnabled(optionName) != FALSE);
    });
    const LRESULT now = SendMessageA(se, BM_GETCHECK, 0, 0);
    EXPECT_NE(was, now);
    // The option name beside it follows the check.
    EXPECT_EQ(now == BST_CHECKED, IsWindowEnabled(GetDlgItem(page5, IDC_DBSYS5_OPTION_NAME1)) != FALSE);
    if (shot5) {
        PaintNow(sheet);
        EXPECT_FALSE(SaveScreenPng(shot5).empty());
    }
    HWND page9 = ShowTab(sheet, kDbTabSystem9, IDC_DBSYS9_INI_VALUE3);
    ASSERT_TRUE(page9) << "no system page 9";
    ASSERT_TRUE(TypeInto(GetDlgItem(page9, IDC_DBSYS9_INI_VALUE3), frameRate));
    if (shot9) {
        PaintNow(sheet);
        EXPECT_FALSE(SaveScreenPng(shot9).empty());
    }
}

TEST(SystemWordsProgram, ThreeEditsAreAppliedAndCancelKeepsTheFile)
{
    TempDir dir;
    Editor editor;
    HWND stage = nullptr;
    HWND sheet = StartOnDefaultProject(editor, &stage);
    ASSERT_TRUE(sheet) << "no database window";

    EditWords(sheet, "life", "30", "database_system5_program", "database_system9_program");
    EXPECT_TRUE(ClickApply(sheet)) << "適用 stayed disabled";
    cSystem loaded;
    bool applied = false;
    testsupport::WaitForState([&] {
        return applied = loaded.Load(g_strPathSystem) && loaded.m_vecParamInfo.Count() > 0 &&
                         loaded.m_vecParamInfo[0].m_strName == "life";
    });
    ASSERT_TRUE(applied) << "System.dat does not hold the typed HP name";
    ASSERT_GE(loaded.m_vecOptionCmd.Count(), 2);
    EXPECT_EQ("SE", loaded.m_vecOptionCmd[1].m_strName);
    EXPECT_EQ(0, loaded.m_vecOptionCmd[1].m_bEnable);
    EXPECT_EQ(1, loaded.m_vecOptionCmd[0].m_bEnable);
    ASSERT_EQ(kIniKeyCount, loaded.m_vecIni.Count());
    EXPECT_EQ("FrameRate", loaded.m_vecIni[kIniFrameRate].m_strKey);
    EXPECT_EQ(30, loaded.m_vecIni[kIniFrameRate].m_nValue);

    // The same kind of edits once more ("SE" checked again), then Cancel:
    // the file stays as the apply left it.
    const std::string before = testsupport::ReadAll(g_strPathSystem);
    EditWords(sheet, "vita", "45", nullptr, nullptr);
    PostMessageA(GetDlgItem(sheet, IDCANCEL), BM_CLICK, 0, 0);
    testsupport::WaitForState([&] { return !IsWindow(sheet); });
    if (IsWindow(sheet)) SaveScreenPng("database_system_words_program_cancel");
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_EQ(before, testsupport::ReadAll(g_strPathSystem));
    EXPECT_EQ(0, editor.errorBoxes) << (editor.errorTexts.empty() ? "" : editor.errorTexts[0]);

    EXPECT_TRUE(CloseEditor(editor, stage));
}

}  // namespace
