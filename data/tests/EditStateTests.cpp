// The editors' working-state objects.
//  - the globals right after start-up: no stage open, empty path, palette
//    mode 0, chip slot 0,0,0,0,1,1, enemy slot -1/-1 with no brush, event
//    slot -1/0 with no brush, no history; the world-map state likewise
//  - the stage reset: an open stage with events gives the event slot entry 0
//    and a 1 x 1 brush, without events -1 and 0 x 0; Reset reads g_Stage;
//    what the reset keeps (path, brushes, event records, chip slot, history)
//  - the world-map reset: with placed events the slot chooses entry 0 and the
//    template takes the palette's first event; without, nothing is copied;
//    the history is emptied either way; an empty palette copies nothing
#include <gtest/gtest.h>

#include <memory>

#include "data/EditState.h"
#include "data/Project.h"
#include "data/WorldMapEditState.h"

namespace {

void ExpectSlot(const cEditToolSlot &s, int pen, int tool, int num, int row, int w, int h)
{
    EXPECT_EQ(pen, s.m_nPen);
    EXPECT_EQ(tool, s.m_nTool);
    EXPECT_EQ(num, s.m_nPltNum);
    EXPECT_EQ(row, s.m_nPltRow);
    EXPECT_EQ(w, s.m_nBrushW);
    EXPECT_EQ(h, s.m_nBrushH);
}

void ExpectStageStart(const cEditState &e)
{
    EXPECT_EQ(0, e.m_bStageOpen);
    EXPECT_EQ("", e.m_strStagePath);
    EXPECT_EQ(0, e.m_bStageChanged);
    EXPECT_EQ(0, e.m_bEventPltChanged);
    EXPECT_EQ(0, e.m_bWorldMapChanged);
    EXPECT_EQ(0, e.m_nPaletteMode);
    EXPECT_EQ(0, e.m_nPen);
    EXPECT_EQ(0, e.m_nTool);
    EXPECT_EQ(nullptr, e.m_pEditEnemy);
    EXPECT_EQ(nullptr, e.m_pEditEvent);
    EXPECT_EQ(0, e.m_bCopied);
    EXPECT_EQ(0, e.m_nPltNum);
    EXPECT_EQ(0, e.m_nPltRow);
    EXPECT_EQ(-1, e.m_nPickX);
    EXPECT_EQ(-1, e.m_nPickY);
    EXPECT_EQ(1, e.m_nBrushW);
    EXPECT_EQ(1, e.m_nBrushH);
    EXPECT_EQ(0, e.m_aChipBrush[0]);
    EXPECT_EQ(0, e.m_aEnemyBrush[64 * 64 - 1]);
    ExpectSlot(e.m_aSlot[0], 0, 0, 0, 0, 1, 1);
    ExpectSlot(e.m_aSlot[1], 0, 0, -1, -1, 0, 0);
    ExpectSlot(e.m_aSlot[2], 0, 0, -1, 0, 0, 0);
    EXPECT_TRUE(e.m_listUndoChip.empty() && e.m_listUndoEnemy.empty() && e.m_listUndoEvent.empty());
    EXPECT_TRUE(e.m_listRedoChip.empty() && e.m_listRedoEnemy.empty() && e.m_listRedoEvent.empty());
    // The two event records are default events with one page.
    EXPECT_EQ(1u, e.m_PltEvent.m_vecPage.size());
    EXPECT_EQ(1u, e.m_CopyEvent.m_vecPage.size());
}

void ExpectWorldStart(const cWorldMapEditHistory &w)
{
    EXPECT_EQ(0, w.m_nPaletteMode);
    EXPECT_EQ(0, w.m_nPen);
    EXPECT_EQ(0, w.m_nTool);
    EXPECT_EQ(0, w.m_aBrush[200 * 150 - 1]);
    EXPECT_EQ(nullptr, w.m_pEditEvent);
    EXPECT_EQ(0, w.m_bCopied);
    EXPECT_EQ(0, w.m_nPltNum);
    EXPECT_EQ(0, w.m_nPltRow);
    EXPECT_EQ(-1, w.m_nPickX);
    EXPECT_EQ(-1, w.m_nPickY);
    EXPECT_EQ(1, w.m_nBrushW);
    EXPECT_EQ(1, w.m_nBrushH);
    EXPECT_EQ(0, w.m_bPicking);
    ExpectSlot(w.m_aSlot[0], 0, 0, 0, 0, 1, 1);
    ExpectSlot(w.m_aSlot[1], 0, 0, -1, -1, 0, 0);
    EXPECT_TRUE(w.m_listUndoChip.empty() && w.m_listUndoEvent.empty());
    EXPECT_TRUE(w.m_listRedoChip.empty() && w.m_listRedoEvent.empty());
    EXPECT_EQ(1u, w.m_PltEvent.m_vecPage.size());
    EXPECT_EQ(1u, w.m_CopyEvent.m_vecPage.size());
}

}  // namespace

TEST(EditStateTest, GlobalsAtStartUp)
{
    {
        SCOPED_TRACE("g_EditState");
        ExpectStageStart(g_EditState);
    }
    {
        SCOPED_TRACE("g_WorldMapEdit");
        ExpectWorldStart(g_WorldMapEdit);
    }
}

TEST(EditStateTest, FreshObjectsMatchTheGlobals)
{
    // Built on the heap, not in zero-filled static storage.
    auto e = std::make_unique<cEditState>();
    ExpectStageStart(*e);
    auto w = std::make_unique<cWorldMapEditHistory>();
    ExpectWorldStart(*w);
}

TEST(EditStateTest, StageResetFollowsTheStagesEvents)
{
    auto e = std::make_unique<cEditState>();
    cStage stage;
    ASSERT_TRUE(stage.m_vecEvent.empty());
    e->ResetFor(&stage);
    ExpectSlot(e->m_aSlot[2], 0, 0, -1, 0, 0, 0);

    stage.m_vecEvent.push_back(cEvent());
    e->m_aSlot[2].m_nPen = 3;  // the reset keeps pen and tool of the slots
    e->m_aSlot[2].m_nTool = 3;
    e->ResetFor(&stage);
    ExpectSlot(e->m_aSlot[2], 3, 3, 0, 0, 1, 1);
    ExpectSlot(e->m_aSlot[1], 0, 0, -1, -1, 0, 0);
}

TEST(EditStateTest, StageResetReadsTheOpenStage)
{
    auto e = std::make_unique<cEditState>();
    g_Stage.m_vecEvent.push_back(cEvent());
    e->Reset();
    g_Stage.m_vecEvent.clear();
    ExpectSlot(e->m_aSlot[2], 0, 0, 0, 0, 1, 1);
    e->Reset();
    ExpectSlot(e->m_aSlot[2], 0, 0, -1, 0, 0, 0);
}

TEST(EditStateTest, StageResetKeepsPathBrushesEventsChipSlotAndHistory)
{
    auto e = std::make_unique<cEditState>();
    cStage stage;
    cPutEnemy enemy;
    cEvent event;
    e->m_bStageOpen = 1;
    e->m_strStagePath = "data\\stg\\a.stg2";
    e->m_bStageChanged = e->m_bEventPltChanged = e->m_bWorldMapChanged = 1;
    e->m_nPaletteMode = 2;
    e->m_nPen = 3;
    e->m_nTool = 5;
    e->m_aChipBrush[5] = 7;
    e->m_aEnemyBrush[5] = -1;
    e->m_pEditEnemy = &enemy;
    e->m_pEditEvent = &event;
    e->m_PltEvent.m_strName = "template";
    e->m_CopyEvent.m_strName = "copied";
    e->m_nPltNum = 9;
    e->m_nPltRow = 4;
    e->m_nPickX = e->m_nPickY = 3;
    e->m_nBrushW = e->m_nBrushH = 8;
    e->m_aSlot[0] = {2, 2, 17, 3, 4, 5};
    e->m_listUndoChip.push_back(VECTOR_CLASS<int>(4, 1));
    e->m_listRedoEvent.push_back(VECTOR_CLASS<cEvent>(2));

    e->ResetFor(&stage);

    EXPECT_EQ(0, e->m_bStageOpen);
    EXPECT_EQ("data\\stg\\a.stg2", e->m_strStagePath);
    EXPECT_EQ(0, e->m_bStageChanged + e->m_bEventPltChanged + e->m_bWorldMapChanged);
    EXPECT_EQ(0, e->m_nPaletteMode);
    EXPECT_EQ(0, e->m_nPen);
    EXPECT_EQ(0, e->m_nTool);
    EXPECT_EQ(7, e->m_aChipBrush[5]);
    EXPECT_EQ(-1, e->m_aEnemyBrush[5]);
    EXPECT_EQ(nullptr, e->m_pEditEnemy);
    EXPECT_EQ(nullptr, e->m_pEditEvent);
    EXPECT_EQ("template", e->m_PltEvent.m_strName);
    EXPECT_EQ("copied", e->m_CopyEvent.m_strName);
    EXPECT_EQ(0, e->m_nPltNum);
    EXPECT_EQ(4, e->m_nPltRow);  // the palette row is not the reset's
    EXPECT_EQ(-1, e->m_nPickX);
    EXPECT_EQ(1, e->m_nBrushW);
    ExpectSlot(e->m_aSlot[0], 2, 2, 17, 3, 4, 5);
    EXPECT_EQ(1u, e->m_listUndoChip.size());
    EXPECT_EQ(1u, e->m_listRedoEvent.size());
}

TEST(EditStateTest, WorldResetFollowsPlacedEventsAndEmptiesTheHistory)
{
    auto w = std::make_unique<cWorldMapEditHistory>();
    cWorldMap world;
    ASSERT_EQ(1u, world.m_vecPaletteEvent.size());
    world.m_vecPaletteEvent[0].m_strName = "palette0";

    w->m_listUndoChip.push_back(VECTOR_CLASS<int>(3, 1));
    w->m_listUndoEvent.push_back(VECTOR_CLASS<cWorldEvent>(1));
    w->m_listRedoChip.push_back(VECTOR_CLASS<int>(3, 1));
    w->m_listRedoEvent.push_back(VECTOR_CLASS<cWorldEvent>(1));
    w->m_nPaletteMode = 1;
    w->m_bCopied = 1;
    w->m_bPicking = 1;
    w->ResetFor(&world);  // no placed event: nothing chosen, nothing copied
    ExpectSlot(w->m_aSlot[1], 0, 0, -1, -1, 0, 0);
    EXPECT_NE("palette0", w->m_PltEvent.m_strName);
    EXPECT_TRUE(w->m_listUndoChip.empty() && w->m_listUndoEvent.empty());
    EXPECT_TRUE(w->m_listRedoChip.empty() && w->m_listRedoEvent.empty());
    EXPECT_EQ(0, w->m_nPaletteMode);
    EXPECT_EQ(0, w->m_bCopied);
    EXPECT_EQ(0, w->m_bPicking);

    world.m_vecEvent.push_back(cWorldEvent());
    w->ResetFor(&world);
    ExpectSlot(w->m_aSlot[1], 0, 0, 0, 0, 1, 1);
    EXPECT_EQ("palette0", w->m_PltEvent.m_strName);

    // A damaged world map with placed events but no palette keeps the template.
    world.m_vecPaletteEvent.clear();
    w->m_PltEvent.m_strName = "kept";
    w->ResetFor(&world);
    ExpectSlot(w->m_aSlot[1], 0, 0, 0, 0, 1, 1);
    EXPECT_EQ("kept", w->m_PltEvent.m_strName);
}

TEST(EditStateTest, WorldResetReadsTheWorldMap)
{
    auto w = std::make_unique<cWorldMapEditHistory>();
    g_WorldMap.m_vecEvent.push_back(cWorldEvent());
    w->Reset();
    g_WorldMap.m_vecEvent.clear();
    ExpectSlot(w->m_aSlot[1], 0, 0, 0, 0, 1, 1);
    EXPECT_EQ(g_WorldMap.m_vecPaletteEvent.At(0).m_strName, w->m_PltEvent.m_strName);
}
