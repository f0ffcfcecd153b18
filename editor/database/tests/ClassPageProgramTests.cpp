// The editor program on a copy of the generated default project: the main
// stage window's database command opens the sheet on the class page; a name
// and a movement typed on the keyboard into class 1 and Apply reach
// "data\\database\\Class.dat" (read back with the class loader); another
// edit and Cancel leave the file's bytes as they were. A screenshot of the
// page with its preview is kept.
#include <gtest/gtest.h>

#include <windows.h>
#include <prsht.h>

#include <cstdlib>
#include <string>

#include "data/Class.h"
#include "data/ProjectPaths.h"
#include "data/VectorSerial.h"
#include "data/tests/TestSupport.h"
#include "editor/resources/resource.h"
#include "editor/database/tests/DatabaseProgramFixture.h"
#include "editor/stage/tests/EditorProcess.h"
#include "tests/common/ScreenShot.h"
#include "tests/common/TempDir.h"
#include "tools/make_default_project/DefaultProject.h"

namespace {

using editorproc::Editor;
using editorproc::FindProcessWindow;

using namespace dbprogram;

bool LoadClasses(VECTOR_CLASS<cClass> &classes) { return LoadVectorFile(classes, g_strPathClass) == 1; }

TEST(ClassPageProgram, TypedClassIsAppliedAndCancelKeepsTheFile)
{
    TempDir dir;
    Editor editor;
    HWND stage = nullptr;
    HWND sheet = StartOnDefaultProject(editor, &stage);
    ASSERT_TRUE(sheet) << "no database window";
    // The class page opens first, on the project's first class.
    HWND name = CurrentPageControl(sheet, TabIndex(kDbTabClass), IDC_DBCLASS_NAME);
    HWND move = CurrentPageControl(sheet, TabIndex(kDbTabClass), IDC_DBCLASS_MOVE);
    ASSERT_TRUE(name && move) << "the class page is not the current page";
    VECTOR_CLASS<cClass> shipped;
    ASSERT_TRUE(LoadClasses(shipped));
    ASSERT_GT(shipped.Count(), 1);
    EXPECT_EQ(shipped[1].m_strName, TextOf(name));
    // A movement the shipped class does not have.
    const char *typedMove = shipped[1].m_nMove == 6 ? "7" : "6";

    // Typed until the edits show it (the first keys after the sheet opens
    // can miss the edit).
    ASSERT_TRUE(TypeInto(name, "knight"));
    ASSERT_TRUE(TypeInto(move, typedMove));
    EXPECT_TRUE(ClickApply(sheet)) << "適用 stayed disabled";

    VECTOR_CLASS<cClass> classes;
    bool applied = false;
    testsupport::WaitForState(
        [&] { return applied = LoadClasses(classes) && classes.Count() > 1 && classes[1].m_strName == "knight"; });
    ASSERT_TRUE(applied) << "Class.dat does not hold the typed name";
    EXPECT_EQ(atoi(typedMove), classes[1].m_nMove);
    // The other classes stay as shipped.
    ASSERT_EQ(shipped.Count(), classes.Count());
    for (int c = 2; c < classes.Count(); ++c) EXPECT_EQ(shipped[c].m_strName, classes[c].m_strName) << c;
    PaintNow(sheet);
    EXPECT_FALSE(SaveScreenPng("database_class_program").empty());

    // Another edit, then Cancel: the file stays byte for byte.
    const std::string before = testsupport::ReadAll(g_strPathClass);
    ASSERT_TRUE(TypeInto(move, "2"));
    PostMessageA(GetDlgItem(sheet, IDCANCEL), BM_CLICK, 0, 0);
    testsupport::WaitForState([&] { return !IsWindow(sheet); });
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_EQ(before, testsupport::ReadAll(g_strPathClass));
    EXPECT_EQ(0, editor.errorBoxes) << (editor.errorTexts.empty() ? "" : editor.errorTexts[0]);

    EXPECT_TRUE(CloseEditor(editor, stage));
}

}  // namespace
