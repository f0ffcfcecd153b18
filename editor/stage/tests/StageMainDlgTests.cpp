// The main stage window's arithmetic on an object without its window.
//  - the title: "クィルムーア2", two blanks and the path; the name alone
//    for a new stage
//  - the cursor cell of a 10 x 10 stage in a 640 x 480 area: inside the
//    map it follows the point; a point inside the area past the map leaves
//    the cursor; a point outside the area is clamped to the last column/row;
//    the scroll position is added
#include <gtest/gtest.h>

#include <memory>

#include "data/Cursor.h"
#include "data/Project.h"
#include "data/Stage.h"
#include "editor/stage/StageMainDlg.h"

namespace {

TEST(StageMainDlgTest, Title)
{
    char title[300];
    FormatMainTitle(title, sizeof title, "data\\Stage\\Stage01.dat");
    EXPECT_STREQ(title, "クィルムーア2  data\\Stage\\Stage01.dat");
    FormatMainTitle(title, sizeof title, "");
    EXPECT_STREQ(title, "クィルムーア2");
}

TEST(StageMainDlgTest, CellFromPoint)
{
    g_Stage.Resize(10, 10);
    std::unique_ptr<DLG_MAIN> dlg(new DLG_MAIN(nullptr, nullptr, nullptr));
    dlg->m_nDrawW = 640;
    dlg->m_nDrawH = 480;
    CURSOR_MEMORY cursor;
    struct Case { int px, py, scrollX, scrollY, x, y; };
    const Case cases[] = {
        {40, 70, 0, 0, 1, 2},        // inside the map
        {400, 70, 0, 0, 1, 2},       // column 12 is past the map: unchanged
        {-5, 300, 0, 0, 0, 9},       // left of the area: column 0, row clamped to 9
        {700, 500, 0, 0, 9, 9},      // right of and below the area: the last cell
        {40, 40, 3, 4, 4, 5},        // the scroll position is added
        {250, 40, 3, 4, 4, 5},       // 3 + 7 = 10 is past the map: unchanged
    };
    for (const Case &c : cases) {
        dlg->m_nScrollX = c.scrollX;
        dlg->m_nScrollY = c.scrollY;
        dlg->CellFromPoint(&cursor, POINT{c.px, c.py});
        EXPECT_EQ(cursor.nColumn, c.x) << c.px << "," << c.py;
        EXPECT_EQ(cursor.nRow, c.y) << c.px << "," << c.py;
    }
    dlg.reset();
    EXPECT_EQ(g_lpMainDlg, nullptr);
}

}  // namespace
