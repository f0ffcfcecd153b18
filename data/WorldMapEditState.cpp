#include "data/WorldMapEditState.h"

#include "data/Project.h"

cWorldMapEditHistory g_WorldMapEdit;

cWorldMapEditHistory::cWorldMapEditHistory()
{
    for (cEditToolSlot &slot : m_aSlot) slot.SetStart();
    // The global instance may be built before g_WorldMap: its start values
    // must not look at a world map.
    ResetFor(nullptr);
}

void cWorldMapEditHistory::Reset()
{
    ResetFor(&g_WorldMap);
}

void cWorldMapEditHistory::ResetFor(const cWorldMap *world)
{
    m_nPaletteMode = kModeWorldChips;
    m_nPen = 0;
    m_nTool = 0;
    m_nPltNum = 0;
    m_nPltRow = 0;
    m_nBrushW = 1;
    m_nBrushH = 1;
    m_nPickX = -1;
    m_nPickY = -1;
    m_pEditEvent = nullptr;
    m_bCopied = 0;
    m_bPicking = 0;

    cEditToolSlot &events = m_aSlot[kModeWorldEvents];
    if (world && !world->m_vecEvent.empty()) {
        events.SetFirstChosen();
        // A world map whose palette is empty (a damaged file) keeps the
        // template it has rather than ending the editor on a failed access.
        if (!world->m_vecPaletteEvent.empty())
            m_PltEvent = world->m_vecPaletteEvent.At(events.m_nPltNum);
    } else {
        events.SetNoneChosen(-1);
    }

    m_listUndoChip.clear();
    m_listUndoEvent.clear();
    m_listRedoChip.clear();
    m_listRedoEvent.clear();
}
