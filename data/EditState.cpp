#include "data/EditState.h"

#include "data/Project.h"

cEditState g_EditState;

cEditState::cEditState()
{
    for (cEditToolSlot &slot : m_aSlot) slot.SetStart();
    // The global instance may be built before g_Stage: its start values must
    // not look at a stage.
    ResetFor(nullptr);
}

void cEditState::Reset()
{
    ResetFor(&g_Stage);
}

void cEditState::ResetFor(const cStage *stage)
{
    m_bStageOpen = 0;
    m_bStageChanged = 0;
    m_bEventPltChanged = 0;
    m_bWorldMapChanged = 0;
    m_nPaletteMode = kModeChips;
    m_nPen = 0;
    m_nTool = 0;
    m_nPltNum = 0;
    m_nPickX = -1;
    m_nPickY = -1;
    m_nBrushW = 1;
    m_nBrushH = 1;
    m_pEditEnemy = nullptr;
    m_pEditEvent = nullptr;
    m_aSlot[kModeEnemies].SetNoneChosen(-1);
    if (stage && !stage->m_vecEvent.empty())
        m_aSlot[kModeEvents].SetFirstChosen();
    else
        m_aSlot[kModeEvents].SetNoneChosen(0);
}
