#include "data/EditState.h"

#include "data/Project.h"

cEditState g_EditState;

// Plain values are not set here: the object lives in static storage, which
// starts zero-filled, and Reset gives the working values their start.
cEditState::cEditState()
{
    for (auto &slot : m_aToolSlot) {
        slot[kSlotPen] = 0;
        slot[kSlotTool] = 0;
        slot[kSlotPltNum] = 0;
        slot[kSlotPltRow] = 0;
        slot[kSlotBrushW] = 1;
        slot[kSlotBrushH] = 1;
    }
    // Built before the stage object may be: a start has no stage events.
    ResetWith(false);
}

void cEditState::Reset() { ResetWith(!g_Stage.m_vecEvent.empty()); }

void cEditState::ResetWith(bool hasEvent)
{
    m_bStageOpen = 0;
    m_bStageChanged = 0;
    m_bEventPltChanged = 0;
    m_bWorldMapChanged = 0;
    m_nPaletteMode = kPaletteChip;
    m_nPen = kPenFree;
    m_nTool = kPenFree;
    m_nPltNum = 0;
    m_nPickX = -1;
    m_nPickY = -1;
    m_nBrushW = 1;
    m_nBrushH = 1;
    m_lpEditEnemy = nullptr;
    m_lpTargetEvent = nullptr;

    int *enemy = m_aToolSlot[kPaletteEnemy];
    enemy[kSlotPltNum] = -1;
    enemy[kSlotPltRow] = -1;
    enemy[kSlotBrushW] = 0;
    enemy[kSlotBrushH] = 0;

    // The event slot chooses the first event only when the stage holds one.
    int *event = m_aToolSlot[kPaletteEvent];
    event[kSlotPltRow] = 0;
    event[kSlotPltNum] = hasEvent ? 0 : -1;
    event[kSlotBrushW] = hasEvent ? 1 : 0;
    event[kSlotBrushH] = hasEvent ? 1 : 0;
}
