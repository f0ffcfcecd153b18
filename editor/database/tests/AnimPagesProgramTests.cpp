// The editor program on a copy of the generated default project: the stage
// window's database command opens the sheet; on the character-animation
// tab a frame inserted through "挿入" with its コマ and time typed on the
// keyboard into dialog 212, OK and Apply, reaches CharaAnim.dat; the preview
// moves (two screen reads a moment apart differ); a chip name applied on the
// world-chip tab lands in WorldMap.dat; another frame and the sheet's Cancel
// leave both files' bytes as they were. Screenshots of both tabs are kept.
#include <gtest/gtest.h>

#include <windows.h>
#include <prsht.h>

#include <string>

#include "data/Anim.h"
#include "data/ProjectPaths.h"
#include "data/VectorSerial.h"
#include "data/WorldMap.h"
#include "data/tests/TestSupport.h"
#include "editor/database/tests/DatabaseProgramFixture.h"
#include "editor/resources/resource.h"
#include "editor/stage/tests/EditorProcess.h"
#include "tests/common/ScreenShot.h"
#include "tests/common/TempDir.h"
#include "tools/make_default_project/DefaultProject.h"

namespace {

using editorproc::Editor;
using namespace dbprogram;

// Shows tab after tab until the page holding the control listId is the
// visible one (the tab's place depends on which pages the program has);
// that page window, or null.
HWND ShowPage(HWND sheet, int listId)
{
    for (int index = 0; index < 30; ++index) {
        // Sent: the page is the current one when it returns.
        SendMessageA(sheet, PSM_SETCURSEL, index, 0);
        HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
        if (page && GetDlgItem(page, listId)) return page;
    }
    return nullptr;
}

// A checksum of what the screen shows of a window.
unsigned ScreenSum(HWND wnd)
{
    RECT r = {};
    GetWindowRect(wnd, &r);
    HDC screen = GetDC(nullptr);
    unsigned sum = 0;
    for (int y = r.top; y < r.bottom; y += 2)
        for (int x = r.left; x < r.right; x += 2) sum = sum * 31 + static_cast<unsigned>(GetPixel(screen, x, y));
    ReleaseDC(nullptr, screen);
    return sum;
}

// Inserts a frame through "挿入" and dialog 212 with the typed column and time.
bool InsertFrame(Editor &editor, HWND page, const char *column, const char *time)
{
    HWND insert = GetDlgItem(page, IDC_DBANIM_INSERT);
    if (!insert) return false;
    PostMessageA(insert, BM_CLICK, 0, 0);
    HWND dlg = editor.WaitWindow("#32770", "アニメ");
    if (!dlg) return false;
    BringToFront(dlg);
    if (!TypeInto(GetDlgItem(dlg, IDC_ANIM_FRAME), column) || !TypeInto(GetDlgItem(dlg, IDC_ANIM_TIME), time))
        return false;
    PostMessageA(GetDlgItem(dlg, IDC_ANIM_OK), BM_CLICK, 0, 0);
    testsupport::WaitForState([&] { return !IsWindow(dlg); });
    return !IsWindow(dlg);
}

TEST(AnimPagesProgram, FrameAndChipAreAppliedAndCancelKeepsTheFiles)
{
    TempDir dir;
    Editor editor;
    HWND stage = nullptr;
    HWND sheet = StartOnDefaultProject(editor, &stage);
    ASSERT_TRUE(sheet) << "no database window";
    BringToFront(sheet);

    HWND chara = ShowPage(sheet, IDC_DBANIM_CHARA_LIST);
    ASSERT_TRUE(chara) << "no character-animation page";
    ASSERT_TRUE(InsertFrame(editor, chara, "3", "4")) << "the frame dialog did not come or go";
    BringToFront(sheet);
    EXPECT_TRUE(ClickApply(sheet)) << "適用 stayed disabled";

    VECTOR_CLASS<cCharaAnimPat> anims;
    bool applied = false;
    testsupport::WaitForState([&] {
        return applied = LoadVectorFile(anims, g_strPathCharaAnim) == 1 && anims.Count() > 1 &&
                         anims[1].m_vFrame.Count() > 1 && anims[1].m_vFrame[0].m_nFrame == 3;
    });
    ASSERT_TRUE(applied) << "CharaAnim.dat does not hold the inserted frame";
    EXPECT_EQ(4, anims[1].m_vFrame[0].m_nTime);

    // The preview moves: 20 passes a second step it (at least) twice each.
    HWND preview = GetDlgItem(chara, IDC_DBANIM_PREVIEW);
    ASSERT_TRUE(preview);
    // The editor paces its previews only while it is the active program.
    BringToFront(sheet);
    bool moved = false;
    unsigned first = ScreenSum(preview);
    EXPECT_FALSE(SaveScreenPng("database_chara_anim_program_1").empty());
    testsupport::WaitForState([&] { return moved = ScreenSum(preview) != first; });
    EXPECT_FALSE(SaveScreenPng("database_chara_anim_program_2").empty());
    EXPECT_TRUE(moved) << "the preview did not change";

    // A chip name on the world-chip tab.
    HWND chips = ShowPage(sheet, IDC_DBWCHIP_LIST);
    ASSERT_TRUE(chips) << "no world-chip page";
    BringToFront(sheet);
    EXPECT_TRUE(TypeInto(GetDlgItem(chips, IDC_DBWCHIP_NAME), "grass"));
    EXPECT_TRUE(ClickApply(sheet)) << "適用 stayed disabled";
    cWorldMap map;
    bool chip = false;
    testsupport::WaitForState([&] {
        return chip = map.Load(g_strPathWorldMap) == 1 && !map.m_vecWorldChip.empty() &&
                      map.m_vecWorldChip[0].m_strName == "grass";
    });
    EXPECT_TRUE(chip) << "WorldMap.dat does not hold the chip name";
    EXPECT_FALSE(SaveScreenPng("database_world_chip_program").empty());

    // Another frame, then the sheet's Cancel: both files stay byte for byte.
    const std::string animBytes = testsupport::ReadAll(g_strPathCharaAnim);
    const std::string mapBytes = testsupport::ReadAll(g_strPathWorldMap);
    chara = ShowPage(sheet, IDC_DBANIM_CHARA_LIST);
    ASSERT_TRUE(chara);
    EXPECT_TRUE(InsertFrame(editor, chara, "5", "2"));
    BringToFront(sheet);
    PostMessageA(GetDlgItem(sheet, IDCANCEL), BM_CLICK, 0, 0);
    testsupport::WaitForState([&] { return !IsWindow(sheet); });
    if (IsWindow(sheet)) SaveScreenPng("database_anim_program_not_closed");
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_EQ(animBytes, testsupport::ReadAll(g_strPathCharaAnim));
    EXPECT_EQ(mapBytes, testsupport::ReadAll(g_strPathWorldMap));
    EXPECT_EQ(0, editor.errorBoxes) << (editor.errorTexts.empty() ? "" : editor.errorTexts[0]);

    EXPECT_TRUE(CloseEditor(editor, stage));
}

}  // namespace
