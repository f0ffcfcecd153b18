#pragma once
// The stage editor's working state: the open stage and its path, what was
// changed, the palette mode, pen and brush, the event template and copy
// buffer, and the undo/redo history of the open stage. One global instance
// (g_EditState) lives for the whole run of the editor; it is never copied or
// stored.
#include <string>

#include "data/Containers.h"
#include "data/EditToolSlot.h"
#include "data/Event.h"
#include "data/Stage.h"

enum PaletteMode { kPaletteChip = 0, kPaletteEnemy = 1, kPaletteEvent = 2 };
constexpr int kPaletteModeCount = 3;
enum PenTool { kPenFree = 0, kPenLine = 1, kPenRect = 2, kPenFill = 3, kToolPick = 5 };

class cEditState {
public:
    // The largest stage; both brushes are held at that size.
    static constexpr int kBrushSize = 64;
    enum { kModeChips = 0, kModeEnemies = 1, kModeEvents = 2, kModeCount = 3 };

    int m_bStageOpen = 0;                 // 1 while a stage is open in the stage window
    std::string m_strStagePath;           // the file of the open stage; empty for a new one
    int m_bStageChanged = 0;              // each change flag leads to a save question
    int m_bEventPltChanged = 0;
    int m_bWorldMapChanged = 0;
    int m_nPaletteMode = 0;               // 0 map chips, 1 enemies, 2 events
    int m_nPen = 0;                       // pen chosen in the chip palette, 0..3
    int m_nTool = 0;                      // the pen, or 5 during a right-drag brush pick
    int m_aChipBrush[kBrushSize * kBrushSize] = {};   // map-chip numbers, rows of 64
    int m_aEnemyBrush[kBrushSize * kBrushSize] = {};  // placed-enemy indices, -1 = none
    cPutEnemy *m_pEditEnemy = nullptr;    // the placed enemy the enemy dialog edits
    cEvent m_PltEvent;                    // what the pen places (the palette's chosen entry)
    cEvent *m_pEditEvent = nullptr;       // the event an edit, copy or cut acts on
    int m_bExistingEvent = 0;             // 1: the edited event is on the stage already
    int m_bCopied = 0;                    // 1 once an event was copied
    cEvent m_CopyEvent;                   // the copy buffer
    int m_nPltNum = 0;                    // chosen palette entry of the mode, -1 = none
    int m_nPltRow = 0;                    // the palette list's selected row
    int m_nPickX = 0, m_nPickY = 0;       // where a right-drag brush pick started, -1 = none
    int m_nBrushW = 0, m_nBrushH = 0;     // brush size in cells
    int m_nLineX = 0, m_nLineY = 0;       // where the line pen was pressed
    int m_nRectX = 0, m_nRectY = 0;       // where the rectangle pen was pressed
    int m_nRectW = 0, m_nRectH = 0;
    cEditToolSlot m_aSlot[kModeCount];    // saved tool state per palette mode
    // Snapshots of the open stage, oldest first; entry i of the three lists
    // of one side belongs to the same moment.
    LIST_CLASS<VECTOR_CLASS<int>> m_listUndoChip;
    LIST_CLASS<VECTOR_CLASS<cPutEnemy>> m_listUndoEnemy;
    LIST_CLASS<VECTOR_CLASS<cEvent>> m_listUndoEvent;
    LIST_CLASS<VECTOR_CLASS<int>> m_listRedoChip;
    LIST_CLASS<VECTOR_CLASS<cPutEnemy>> m_listRedoEnemy;
    LIST_CLASS<VECTOR_CLASS<cEvent>> m_listRedoEvent;

    cEditState();
    cEditState(const cEditState &) = delete;
    cEditState &operator=(const cEditState &) = delete;

    // Start values of the working state; the event slot follows whether the
    // open stage g_Stage holds events. Keeps the path, the brushes, the two
    // event records, the map-chip slot and the history.
    void Reset();
    // The same against a given stage; null means no stage loaded.
    void ResetFor(const cStage *stage);

    // Behaviour of the stage editor (editor/stage/EditHistory.cpp).
    void SetPen(int pen);
    void SaveToolState(int mode);
    void LoadToolState(int mode);
    void SetPaletteMode(int mode);
    void NextPaletteMode();
    static unsigned SnapshotSize(const VECTOR_CLASS<int> &chips, const VECTOR_CLASS<cPutEnemy> &enemies,
                                 const VECTOR_CLASS<cEvent> &events);
    int PushHistory(LIST_CLASS<VECTOR_CLASS<int>> &list1, LIST_CLASS<VECTOR_CLASS<cPutEnemy>> &list2,
                    LIST_CLASS<VECTOR_CLASS<cEvent>> &list3, const VECTOR_CLASS<int> &chips,
                    const VECTOR_CLASS<cPutEnemy> &enemies, const VECTOR_CLASS<cEvent> &events);
    int Undo(VECTOR_CLASS<int> &chips, VECTOR_CLASS<cPutEnemy> &enemies, VECTOR_CLASS<cEvent> &events);
    int Redo(VECTOR_CLASS<int> &chips, VECTOR_CLASS<cPutEnemy> &enemies, VECTOR_CLASS<cEvent> &events);
    void ClearHistory();
};

extern cEditState g_EditState;
