// The map-chip palette on a real main stage window, with 400 terrain types
// (50 chip rows, more than the screen shows).
//  - a click picks the chip under it as a 1 x 1 brush and frames it in the
//    palette's picture; a cell past the last chip picks its number anyway
//  - the wheel: towards the user one row down per message (whatever the
//    count), away from the user up by the notches when 1 to 9, one row down
//    otherwise; the bar stops at the top
//  - the scroll bar moves the first visible row, and a click then picks in
//    the scrolled rows
//  - closed with the main window, the palette stores its placement
#include <gtest/gtest.h>

#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Land.h"
#include "data/Project.h"
#include "editor/stage/ChipPalette.h"
#include "editor/stage/tests/StageWindowFixture.h"

namespace {

using stagewin::Drain;

class ChipPaletteTest : public stagewin::StageWindowTest {
protected:
    void PrepareState() override { g_vecLand.resize(400); }

    DLG_CHIP &OpenChips()
    {
        Main().OpenChipPalette();
        Drain();
        return *Main().m_lpChip;
    }
    static LPARAM CellPoint(const DLG_CHIP &chips, int column, int row)
    {
        return MAKELPARAM(chips.m_nDrawX + column * 32 + 5, chips.m_nDrawY + row * 32 + 5);
    }
    static void Wheel(const DLG_CHIP &chips, short delta)
    {
        SendMessageA(chips.m_hWnd, WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(delta)), 0);
    }
};

TEST_F(ChipPaletteTest, ClickPicksTheChipUnderIt)
{
    DLG_CHIP &chips = OpenChips();
    ASSERT_TRUE(chips.m_hWnd);
    SendMessageA(chips.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, CellPoint(chips, 2, 1));
    cEditState &s = g_EditState;
    EXPECT_EQ(s.m_nPltNum, 10);
    EXPECT_EQ(s.m_aChipBrush[0], 10);
    EXPECT_EQ(s.m_nBrushW, 1);
    EXPECT_EQ(s.m_nBrushH, 1);
    // The frame around chip 10, in the palette's picture.
    const DIB_CLASS &dib = chips.m_vecPicture[0].m_dibBack;
    EXPECT_EQ(GetPixel(dib.m_hDC, 2 * 32 + 10, 32), RGB(127, 0, 255));
    EXPECT_NE(GetPixel(dib.m_hDC, 2 * 32 + 10, 32 + 10), RGB(127, 0, 255));
}

TEST_F(ChipPaletteTest, WheelAndScrollBar)
{
    DLG_CHIP &chips = OpenChips();
    ASSERT_TRUE(chips.m_hWnd);
    ASSERT_GT(50, chips.m_nDrawH / 32) << "the rows must not all fit";
    struct Step { short delta; int top; } steps[] = {
        {-120, 1},   // towards the user: one row down
        {-360, 2},   // whatever the count
        {120, 1},    // away: one row up per notch
        {360, 0},    // three notches, stopped at the top
        {1200, 1},   // ten notches are no notch count: one row down
    };
    for (const Step &step : steps) {
        Wheel(chips, step.delta);
        EXPECT_EQ(chips.m_nTopRow, step.top) << step.delta;
        EXPECT_EQ(chips.m_scrollV.GetPos(), step.top) << step.delta;
    }
    // The bar: three rows down, then a click on the first visible row.
    for (int i = 0; i < 3; ++i)
        SendMessageA(chips.m_hWnd, WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(chips.m_scrollV.m_hWnd));
    EXPECT_EQ(chips.m_nTopRow, 4);
    SendMessageA(chips.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, CellPoint(chips, 1, 0));
    EXPECT_EQ(g_EditState.m_nPltNum, 4 * 8 + 1);
}

TEST_F(ChipPaletteTest, ClosingStoresThePlacement)
{
    DLG_CHIP &chips = OpenChips();
    ASSERT_TRUE(chips.m_hWnd);
    SetWindowPos(chips.m_hWnd, nullptr, 321, 123, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    Drain();
    g_EditConfig.m_aWndPos[kWndChip] = cWndPosInfo();
    SafeDelete(g_ViewMain.m_lpMainDlg);
    g_lpMainDlg = nullptr;
    const cWndPosInfo &pos = g_EditConfig.m_aWndPos[kWndChip];
    EXPECT_EQ(pos.m_bStored, 1);
    EXPECT_EQ(pos.m_nX, 321);
    EXPECT_EQ(pos.m_nY, 123);
    EXPECT_EQ(pos.m_nW, 256);
}

}  // namespace
