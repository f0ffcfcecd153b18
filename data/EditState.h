#pragma once
// The stage editor's working state: the open stage and where it is stored,
// what was changed, the palette mode, the pen and brush, the tool settings
// kept per palette mode, the event template and clipboard, and the undo and
// redo history of the open stage. One global object (g_EditState), built
// before main and never copied, stored or shared with the game.
#include <string>

#include "data/Containers.h"
#include "data/Event.h"
#include "data/Stage.h"

constexpr int kBrushSide = 64;       // a brush is at most the largest stage
constexpr int kPaletteModeCount = 3; // map chips, enemies, events

enum PaletteMode { kPaletteChip = 0, kPaletteEnemy = 1, kPaletteEvent = 2 };
enum PenTool { kPenFree = 0, kPenLine = 1, kPenRect = 2, kPenFill = 3, kToolPick = 5 };

// The six values of a mode slot, in order.
enum ToolSlotField { kSlotPen, kSlotTool, kSlotPltNum, kSlotPltRow, kSlotBrushW, kSlotBrushH, kToolSlotFields };

class cEditState {
public:
    int m_bStageOpen;
    std::string m_strStagePath;        // empty for a stage never saved
    int m_bStageChanged;
    int m_bEventPltChanged;
    int m_bWorldMapChanged;
    int m_nPaletteMode;                // PaletteMode
    int m_nPen;                        // pen chosen in the chip palette
    int m_nTool;                       // the pen, or kToolPick during a right-drag
    int m_aChipBrush[kBrushSide][kBrushSide];   // chip numbers, [row][column]
    int m_aEnemyBrush[kBrushSide][kBrushSide];  // placed-enemy indices, -1 none
    cPutEnemy *m_lpEditEnemy;          // the placed enemy the enemy dialog edits
    cEvent m_PltEvent;                 // template of event placement
    cEvent *m_lpTargetEvent;           // the event the event settings dialog edits
    int m_bExistingEvent;              // 1: the target event is on the stage already
    int m_bEventClipboard;             // 1 once an event was copied or cut
    cEvent m_ClipEvent;
    int m_nPltNum;                     // chosen palette entry, -1 none
    int m_nPltRow;                     // the palette list's remembered row
    int m_nPickX;                      // right-drag start cell, -1 none
    int m_nPickY;
    int m_nBrushW;                     // 0..64
    int m_nBrushH;
    int m_nLineX;                      // where the line pen was pressed
    int m_nLineY;
    int m_nRectX;                      // where the rectangle pen was pressed
    int m_nRectY;
    int m_nRectW;
    int m_nRectH;
    int m_aToolSlot[kPaletteModeCount][kToolSlotFields];
    LIST_CLASS<VECTOR_CLASS<int>> m_listUndoChip;
    LIST_CLASS<VECTOR_CLASS<cPutEnemy>> m_listUndoEnemy;
    LIST_CLASS<VECTOR_CLASS<cEvent>> m_listUndoEvent;
    LIST_CLASS<VECTOR_CLASS<int>> m_listRedoChip;
    LIST_CLASS<VECTOR_CLASS<cPutEnemy>> m_listRedoEnemy;
    LIST_CLASS<VECTOR_CLASS<cEvent>> m_listRedoEvent;

    cEditState();
    cEditState(const cEditState &) = delete;
    cEditState &operator=(const cEditState &) = delete;

    // Working values back to their start; keeps the stage path, the brushes,
    // the two event records, the chip mode's slot and the history.
    void Reset();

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

private:
    void ResetWith(bool hasEvent);
};

extern cEditState g_EditState;
