#pragma once
// The saved tool state of one palette mode of a map editor. Switching the
// palette mode stores the current six values in the old mode's slot and loads
// the new mode's slot, so each mode keeps its own pen and brush.

struct cEditToolSlot {
    int m_nPen;      // the pen chosen for the mode
    int m_nTool;     // the tool in effect
    int m_nPltNum;   // chosen palette entry, -1 = none
    int m_nPltRow;   // the palette list's selected row
    int m_nBrushW;   // brush size in cells
    int m_nBrushH;

    // A fresh slot: pen 0, tool 0, entry 0, row 0, brush 1 x 1.
    void SetStart() { m_nPen = 0; m_nTool = 0; m_nPltNum = 0; m_nPltRow = 0; m_nBrushW = 1; m_nBrushH = 1; }
    // A slot with nothing chosen; the pen and tool stay as they were.
    void SetNoneChosen(int row) { m_nPltNum = -1; m_nPltRow = row; m_nBrushW = 0; m_nBrushH = 0; }
    // A slot with the first entry chosen; the pen and tool stay as they were.
    void SetFirstChosen() { m_nPltNum = 0; m_nPltRow = 0; m_nBrushW = 1; m_nBrushH = 1; }
};

// The six values between a map editor's working state and a slot; State has
// members of the slot's names (the stage and the world-map edit states).
template <class State>
void StoreToolSlot(cEditToolSlot &slot, const State &state)
{
    slot.m_nPen = state.m_nPen;
    slot.m_nTool = state.m_nTool;
    slot.m_nPltNum = state.m_nPltNum;
    slot.m_nPltRow = state.m_nPltRow;
    slot.m_nBrushW = state.m_nBrushW;
    slot.m_nBrushH = state.m_nBrushH;
}

template <class State>
void LoadToolSlot(State &state, const cEditToolSlot &slot)
{
    state.m_nPen = slot.m_nPen;
    state.m_nTool = slot.m_nTool;
    state.m_nPltNum = slot.m_nPltNum;
    state.m_nPltRow = slot.m_nPltRow;
    state.m_nBrushW = slot.m_nBrushW;
    state.m_nBrushH = slot.m_nBrushH;
}
