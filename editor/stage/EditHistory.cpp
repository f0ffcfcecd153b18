/*
 * Binds the generic stage history to the edit state. HistoryOf builds a StageHistory on the edit
 * state's six lists and the configured undo depth on every call, so the lists are the only lasting
 * state. The SnapshotEntryBytes overloads give the size estimate of enemies and events, and the
 * memory test goes through a replaceable function pointer. The palette-mode functions store the
 * tool state of the mode being left and load the new mode's before the main window is told.
 */
#include "editor/stage/EditHistory.h"

#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Project.h"
#include "data/SystemReport.h"
#include "editor/stage/StageMainDlg.h"

namespace {
// Null means the available physical memory from GetAvailPhysMemory is used.
AvailMemoryFn g_availMemoryFn = nullptr;
}

AvailMemoryFn SetAvailMemoryFn(AvailMemoryFn fn)
{
    AvailMemoryFn previous = g_availMemoryFn;
    g_availMemoryFn = fn;
    return previous;
}

DWORD AvailMemoryForHistory()
{
    return g_availMemoryFn ? g_availMemoryFn() : GetAvailPhysMemory();
}

// --- The stage editor's state --------------------------------------------------

namespace {

using EditStateHistory = StageHistory<int, cPutEnemy, cEvent>;

EditStateHistory HistoryOf(cEditState &s)
{
    // The sides hold references to these lists, so every push, undo and redo changes the edit
    // state itself.
    return EditStateHistory({s.m_listUndoChip, s.m_listUndoEnemy, s.m_listUndoEvent},
                            {s.m_listRedoChip, s.m_listRedoEnemy, s.m_listRedoEvent}, g_EditConfig.m_nUndoDepth);
}

}  // namespace

// Example: an enemy with 3 movement-AI entries counts 56 + 72 = 128 bytes.
unsigned SnapshotEntryBytes(const cPutEnemy &enemy) { return 56u + 24u * static_cast<unsigned>(enemy.m_vecMoveAI.size()); }
// Example: an event with 2 pages counts 80 + 48 = 128 bytes.
unsigned SnapshotEntryBytes(const cEvent &event) { return 80u + 24u * static_cast<unsigned>(event.m_vecPage.size()); }

void cEditState::SetPen(int pen)
{
    m_nPen = pen;
    // A pen outside the free-to-fill range is still stored but leaves the tool unchanged.
    if (pen >= kPenFree && pen <= kPenFill) m_nTool = pen;
}

void cEditState::SaveToolState(int mode)
{
    if (mode < 0 || mode >= kPaletteModeCount) return;
    StoreToolSlot(m_aSlot[mode], *this);
}

void cEditState::LoadToolState(int mode)
{
    if (mode < 0 || mode >= kPaletteModeCount) return;
    LoadToolSlot(*this, m_aSlot[mode]);
}

void cEditState::SetPaletteMode(int mode) { SetStagePaletteMode(mode); }

// Cycles through the modes, back to 0 after the last.
void cEditState::NextPaletteMode() { SetPaletteMode((m_nPaletteMode + 1) % kPaletteModeCount); }

unsigned cEditState::SnapshotSize(const VECTOR_CLASS<int> &chips, const VECTOR_CLASS<cPutEnemy> &enemies,
                                  const VECTOR_CLASS<cEvent> &events)
{
    return EditStateHistory::SnapshotSize(chips, enemies, events);
}

int cEditState::PushHistory(LIST_CLASS<VECTOR_CLASS<int>> &list1, LIST_CLASS<VECTOR_CLASS<cPutEnemy>> &list2,
                            LIST_CLASS<VECTOR_CLASS<cEvent>> &list3, const VECTOR_CLASS<int> &chips,
                            const VECTOR_CLASS<cPutEnemy> &enemies, const VECTOR_CLASS<cEvent> &events)
{
    EditStateHistory history = HistoryOf(*this);
    // The side is built from the caller's lists, so a push can go to either one; a failed memory
    // test still empties both of the edit state's sides.
    HistorySide<int, cPutEnemy, cEvent> side{list1, list2, list3};
    return history.Push(side, chips, enemies, events);
}

int cEditState::Undo(VECTOR_CLASS<int> &chips, VECTOR_CLASS<cPutEnemy> &enemies, VECTOR_CLASS<cEvent> &events)
{
    return HistoryOf(*this).Undo(chips, enemies, events);
}

int cEditState::Redo(VECTOR_CLASS<int> &chips, VECTOR_CLASS<cPutEnemy> &enemies, VECTOR_CLASS<cEvent> &events)
{
    return HistoryOf(*this).Redo(chips, enemies, events);
}

void cEditState::ClearHistory() { HistoryOf(*this).Clear(); }

void SetStagePaletteMode(int mode)
{
    if (mode < 0 || mode >= kPaletteModeCount) return;
    cEditState &s = g_EditState;
    // Slots are saved and loaded only on a real change, so choosing the current mode again keeps
    // the live tool state as it is.
    if (mode != s.m_nPaletteMode) {
        s.SaveToolState(s.m_nPaletteMode);
        s.LoadToolState(mode);
    }
    s.m_nPaletteMode = mode;
    // The main window is told even when the mode did not change.
    if (g_lpMainDlg) g_lpMainDlg->OnPaletteModeChanged();
}

void SetPaletteModeIfOpen(int mode)
{
    // Ignored while no stage is open.
    if (g_EditState.m_bStageOpen) g_EditState.SetPaletteMode(mode);
}
