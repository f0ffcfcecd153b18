#pragma once
// The world-map editor's working state: palette mode, pen, brush, the world
// event that the pen places, the copy buffer and the undo/redo history of the
// world map. One global instance (g_WorldMapEdit) lives for the whole run of
// the editor; it is never copied or stored.
#include "data/Containers.h"
#include "data/EditToolSlot.h"
#include "data/WorldMap.h"

class cWorldMapEditHistory {
public:
    // The largest world map; the brush is held at that size.
    static constexpr int kBrushWidth = 200;
    static constexpr int kBrushHeight = 150;
    enum { kModeWorldChips = 0, kModeWorldEvents = 1, kModeCount = 2 };

    int m_nPaletteMode = 0;                     // 0 world chips, 1 world events
    int m_nPen = 0;                             // the pen chosen for the world map
    int m_nTool = 0;                            // 1 while a right-drag picks a brush
    int m_aBrush[kBrushWidth * kBrushHeight] = {};  // world-chip numbers, rows of 200
    cWorldEvent m_PltEvent;                     // what the pen places
    cWorldEvent *m_pEditEvent = nullptr;        // placed event that copy and cut act on
    int m_bCopied = 0;                          // 1 once a world event was copied
    cWorldEvent m_CopyEvent;                    // the copy buffer
    int m_nPltNum = 0;                          // chosen palette entry, -1 = none
    int m_nPltRow = 0;                          // its list row
    int m_nPickX = 0, m_nPickY = 0;             // where a brush pick started, -1 = none
    int m_nBrushW = 0, m_nBrushH = 0;           // brush size in cells
    int m_bPicking = 0;                         // right button held during a brush pick
    cEditToolSlot m_aSlot[kModeCount];          // saved tool state per palette mode
    LIST_CLASS<VECTOR_CLASS<int>> m_listUndoChip;           // oldest first
    LIST_CLASS<VECTOR_CLASS<cWorldEvent>> m_listUndoEvent;
    LIST_CLASS<VECTOR_CLASS<int>> m_listRedoChip;
    LIST_CLASS<VECTOR_CLASS<cWorldEvent>> m_listRedoEvent;

    cWorldMapEditHistory();
    cWorldMapEditHistory(const cWorldMapEditHistory &) = delete;
    cWorldMapEditHistory &operator=(const cWorldMapEditHistory &) = delete;

    // Start values of the working state; the world-event slot and the
    // template follow g_WorldMap's placed and palette events. Empties the
    // history.
    void Reset();
    // The same against a given world map; null means none loaded.
    void ResetFor(const cWorldMap *world);

    // Behaviour that needs the world-map window (editor/stage/WorldMapHistory.cpp).
    // The pen number := tool; pen 0 also ends a brush pick.
    void SetToolValue(int tool);
    void SaveToolState(int mode);
    void LoadToolState(int mode);
    // Modes 0 and 1 only: the old mode's tool state is kept, the new one's
    // loaded, and the world-map window shows the mode's palette.
    void SetPaletteMode(int mode);
    void NextPaletteMode();
    // One snapshot of the chip layer and the placed events on the given
    // side, at most three kept. When the estimate does not fit into the
    // available memory the whole history is emptied and 0 returned.
    int Push(LIST_CLASS<VECTOR_CLASS<int>> &chipList, LIST_CLASS<VECTOR_CLASS<cWorldEvent>> &eventList,
             const VECTOR_CLASS<int> &chips, const VECTOR_CLASS<cWorldEvent> &events);
    // Restores the newest snapshot of one side, the current state going to
    // the other; 1 when the map was changed.
    int Undo(VECTOR_CLASS<int> &chips, VECTOR_CLASS<cWorldEvent> &events);
    int Redo(VECTOR_CLASS<int> &chips, VECTOR_CLASS<cWorldEvent> &events);
    void Clear();
    bool CanUndo() const { return !m_listUndoChip.empty() && !m_listUndoEvent.empty(); }
    bool CanRedo() const { return !m_listRedoChip.empty() && !m_listRedoEvent.empty(); }

    static constexpr int kHistoryDepth = 3;
    // Bytes a snapshot is taken to need: 4 a cell, 64 an event, 24 a page.
    static unsigned EstimateSnapshotSize(const VECTOR_CLASS<int> &chips, const VECTOR_CLASS<cWorldEvent> &events);
};

extern cWorldMapEditHistory g_WorldMapEdit;
