// The world-map edit state's behaviour: tool slots, the palette mode (which
// reaches the world-map window) and the undo history of at most three
// snapshots of the chip layer and the placed events.
#include <utility>

#include "data/WorldMapEditState.h"
#include "editor/stage/EditHistory.h"
#include "editor/stage/WorldMapDlg.h"

unsigned cWorldMapEditHistory::EstimateSnapshotSize(const VECTOR_CLASS<int> &chips,
                                                    const VECTOR_CLASS<cWorldEvent> &events)
{
    unsigned size = static_cast<unsigned>(chips.size()) * 4u;
    for (const cWorldEvent &e : events) size += 64u + 24u * static_cast<unsigned>(e.m_vecPage.size());
    return size;
}

void cWorldMapEditHistory::SetToolValue(int tool)
{
    m_nPen = tool;
    if (tool == 0) m_nTool = 0;
}

void cWorldMapEditHistory::SaveToolState(int mode)
{
    if (mode < 0 || mode >= kModeCount) return;
    StoreToolSlot(m_aSlot[mode], *this);
}

void cWorldMapEditHistory::LoadToolState(int mode)
{
    if (mode < 0 || mode >= kModeCount) return;
    LoadToolSlot(*this, m_aSlot[mode]);
}

void cWorldMapEditHistory::SetPaletteMode(int mode)
{
    if (mode < 0 || mode >= kModeCount) return;
    if (m_nPaletteMode != mode) {
        SaveToolState(m_nPaletteMode);
        LoadToolState(mode);
    }
    m_nPaletteMode = mode;
    DLG_WORLDMAP *wnd = g_lpWorldMapDlg;
    if (!wnd) return;
    wnd->UpdatePaletteMarks();
    if (mode == kModeWorldChips)
        wnd->OpenChipPalette();
    else
        wnd->OpenEventPalette();
}

void cWorldMapEditHistory::NextPaletteMode() { SetPaletteMode((m_nPaletteMode + 1) % kModeCount); }

int cWorldMapEditHistory::Push(LIST_CLASS<VECTOR_CLASS<int>> &chipList, LIST_CLASS<VECTOR_CLASS<cWorldEvent>> &eventList,
                               const VECTOR_CLASS<int> &chips, const VECTOR_CLASS<cWorldEvent> &events)
{
    const unsigned size = EstimateSnapshotSize(chips, events);
    if (AvailMemoryForHistory() <= size) {
        Clear();
        return 0;
    }
    while (chipList.size() >= static_cast<size_t>(kHistoryDepth)) {
        chipList.pop_front();
        if (!eventList.empty()) eventList.pop_front();
    }
    chipList.push_back(chips);
    eventList.push_back(events);
    return 1;
}

namespace {

// Restores the newest snapshot of `from` after storing the current state on
// `to` (the other side of the same history).
int Step(cWorldMapEditHistory &h, LIST_CLASS<VECTOR_CLASS<int>> &fromChip,
         LIST_CLASS<VECTOR_CLASS<cWorldEvent>> &fromEvent, LIST_CLASS<VECTOR_CLASS<int>> &toChip,
         LIST_CLASS<VECTOR_CLASS<cWorldEvent>> &toEvent, VECTOR_CLASS<int> &chips, VECTOR_CLASS<cWorldEvent> &events)
{
    if (fromChip.empty() || fromEvent.empty()) return 0;
    h.Push(toChip, toEvent, chips, events);
    // A failed push emptied the whole history: the map stays as it is.
    if (fromChip.empty() || fromEvent.empty()) return 0;
    chips = std::move(fromChip.back());
    fromChip.pop_back();
    events = std::move(fromEvent.back());
    fromEvent.pop_back();
    return 1;
}

}  // namespace

int cWorldMapEditHistory::Undo(VECTOR_CLASS<int> &chips, VECTOR_CLASS<cWorldEvent> &events)
{
    return Step(*this, m_listUndoChip, m_listUndoEvent, m_listRedoChip, m_listRedoEvent, chips, events);
}

int cWorldMapEditHistory::Redo(VECTOR_CLASS<int> &chips, VECTOR_CLASS<cWorldEvent> &events)
{
    return Step(*this, m_listRedoChip, m_listRedoEvent, m_listUndoChip, m_listUndoEvent, chips, events);
}

void cWorldMapEditHistory::Clear()
{
    m_listUndoChip.clear();
    m_listUndoEvent.clear();
    m_listRedoChip.clear();
    m_listRedoEvent.clear();
}
