// The terrain page in the real database window, on a project with an empty
// terrain table, two named elements and a map-chip sheet of 8 x 2 chips,
// chip n filled with RGB(10 n + 5, 80, 160). Cases:
//  - an empty table opens with one default terrain (movement cost 1,
//    training on, background 1, 100 for each element, element 0 hidden)
//  - 1000 typed for an element correction stores 999
//  - "一覧" sets the graphic; the preview shows the chip of the number typed
//    at the next repaint; a chip past the sheet stays black
//  - a movement cost typed and applied reaches the terrain table
#include "editor/database/tests/DatabaseFixture.h"

#include <vector>

#include "data/Land.h"
#include "data/System.h"
#include "editor/database/LandPage.h"

namespace {

using namespace dbtest;

COLORREF ChipColour(int chip) { return RGB(10 * chip + 5, 80, 160); }

void WriteMapChips()
{
    ASSERT_TRUE(WriteBitmap("image\\MapChip.bmp", 8 * 32, 2 * 32,
                            [](int x, int y) { return ChipColour((y / 32) * 8 + x / 32); }));
}

class LandPageTest : public DatabasePageTest<DLG_DBLAND, &g_lpDbLand> {
protected:
    void WriteTables() override
    {
        WriteFireAndWaterElements();
        VECTOR_CLASS<cLand> lands;  // no terrain at all
        SaveVectorFile(lands, g_strPathLand);
        WriteMapChips();
    }


    void OpenLand() { OpenPage(kDbTabLand); }

    // A pixel of the chip preview once the page has been painted again.
    static COLORREF PreviewPixel()
    {
        InvalidateRect(Page(), nullptr, TRUE);
        UpdateWindow(Page());
        Drain();
        HWND picture = Item(IDC_DBLAND_PREVIEW);
        HDC dc = GetDC(picture);
        const COLORREF c = GetPixel(dc, 16, 16);
        ReleaseDC(picture, dc);
        return c;
    }
};

TEST_F(LandPageTest, EmptyTableOpensWithOneDefaultTerrain)
{
    OpenLand();
    ASSERT_EQ(1, g_vecLand.Count());
    HWND list = Item(IDC_DBLAND_LIST);
    ASSERT_EQ(2, ListCount(list));
    EXPECT_EQ(std::string(64, '-'), ListRow(list, 1));
    const cLand &land = PageObj().m_vecWork[0];
    EXPECT_EQ(1, land.m_nMoveCost);
    EXPECT_EQ(1, land.m_bTraining);
    EXPECT_EQ(1, land.m_nBattleBack);
    ASSERT_EQ(3, land.m_vElementMod.Count());
    for (int v : land.m_vElementMod) EXPECT_EQ(100, v);
    EXPECT_EQ("1", Text(IDC_DBLAND_COST));
    EXPECT_EQ(BST_CHECKED, SendMessageA(Item(IDC_DBLAND_TRAINING), BM_GETCHECK, 0, 0));
    HWND elems = Item(IDC_DBLAND_ELEM_LIST);
    ASSERT_EQ(3, ListCount(elems));  // element 0 hidden, the extra row
    EXPECT_EQ("火 100", ListRow(elems, 0));
    EXPECT_EQ("水 100", ListRow(elems, 1));
}

TEST_F(LandPageTest, ElementCorrectionIsLimitedTo999)
{
    OpenLand();
    SelectListRow(Page(), IDC_DBLAND_ELEM_LIST, 1);
    std::thread answer = AnswerInput("属性修正(%)", "1000");
    ClickItem(Page(), IDC_DBLAND_ELEM_EDIT);
    answer.join();
    EXPECT_EQ(999, PageObj().m_vecWork[0].m_vElementMod[2]);
    EXPECT_EQ("水 999", ListRow(Item(IDC_DBLAND_ELEM_LIST), 1));
}

TEST_F(LandPageTest, ChooserSetsTheGraphicAndThePreviewFollowsTheTypedNumber)
{
    OpenLand();
    EXPECT_EQ(ChipColour(0), PreviewPixel());
    // The chooser: a click on the cell of chip 9.
    std::thread chooser([]() {
        HWND dlg = nullptr;
        if (!testsupport::WaitForState([&] { return (dlg = FindWindowA(nullptr, "一覧")) && IsWindowVisible(dlg); },
                                       nullptr, testsupport::kStateDeadlineMs, 25))
            return;
        PostMessageA(dlg, WM_MOUSEMOVE, 0, MAKELPARAM(40, 40));
        PostMessageA(dlg, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, 40));
    });
    ClickItem(Page(), IDC_DBLAND_CHOOSE);
    chooser.join();
    const int chip = PageObj().m_vecWork[0].m_nGraphic;
    EXPECT_EQ(std::to_string(chip), Text(IDC_DBLAND_GRAPHIC));
    EXPECT_GT(chip, 0);
    if (chip < 16) {
        EXPECT_EQ(ChipColour(chip), PreviewPixel());
    }

    // Typed: the preview follows the edit at the next repaint.
    SetDlgItemTextA(Page(), IDC_DBLAND_GRAPHIC, "3");
    EXPECT_EQ(ChipColour(3), PreviewPixel());
    SetDlgItemTextA(Page(), IDC_DBLAND_GRAPHIC, "200");  // past the 16 chips
    EXPECT_EQ(RGB(0, 0, 0), PreviewPixel());

    SetDlgItemTextA(Page(), IDC_DBLAND_COST, "4");
    Press(PSBTN_APPLYNOW);
    EXPECT_EQ(4, g_vecLand[0].m_nMoveCost);
    EXPECT_EQ(200, g_vecLand[0].m_nGraphic);
    EXPECT_EQ(0u, boxes_.calls.size());
}

}  // namespace
