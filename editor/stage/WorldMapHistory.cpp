// The world-map edit state's behaviour: tool slots, the palette mode (which
// reaches the world-map window) and the undo history of at most three
// snapshots of the chip layer and the placed events.
#include <iterator>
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

namespace {

// The memory test of every snapshot: when the estimate does not fit, the
// whole history is emptied.
bool FitsInMemory(cWorldMapEditHistory &h, const VECTOR_CLASS<int> &chips, const VECTOR_CLASS<cWorldEvent> &events)
{
    if (AvailMemoryForHistory() > cWorldMapEditHistory::EstimateSnapshotSize(chips, events)) return true;
    h.Clear();
    return false;
}

// Drops the oldest snapshots until one more fits within the depth.
void MakeRoom(LIST_CLASS<VECTOR_CLASS<int>> &chipList, LIST_CLASS<VECTOR_CLASS<cWorldEvent>> &eventList)
{
    while (chipList.size() >= static_cast<size_t>(cWorldMapEditHistory::kHistoryDepth)) {
        chipList.pop_front();
        if (!eventList.empty()) eventList.pop_front();
    }
}

}  // namespace

int cWorldMapEditHistory::Push(LIST_CLASS<VECTOR_CLASS<int>> &chipList, LIST_CLASS<VECTOR_CLASS<cWorldEvent>> &eventList,
                               const VECTOR_CLASS<int> &chips, const VECTOR_CLASS<cWorldEvent> &events)
{
    if (!FitsInMemory(*this, chips, events)) return 0;
    if (chipList.size() == static_cast<size_t>(kHistoryDepth) && eventList.size() == chipList.size()) {
        // A full side: the oldest snapshot's storage takes the new one, so
        // its records keep their buffers instead of being freed and copied
        // again.
        chipList.splice(chipList.end(), chipList, chipList.begin());
        eventList.splice(eventList.end(), eventList, eventList.begin());
        chipList.back() = chips;
        eventList.back() = events;
        return 1;
    }
    MakeRoom(chipList, eventList);
    chipList.push_back(chips);
    eventList.push_back(events);
    return 1;
}

namespace {

// Restores the newest snapshot of `from` after storing the current state on
// `to` (the other side of the same history). The current state and the
// snapshot trade places: the containers exchange their storage and the
// snapshot's list entries move to `to`, so no record is copied. When the
// memory test empties the whole history, the map is left unchanged.
int Step(cWorldMapEditHistory &h, LIST_CLASS<VECTOR_CLASS<int>> &fromChip,
         LIST_CLASS<VECTOR_CLASS<cWorldEvent>> &fromEvent, LIST_CLASS<VECTOR_CLASS<int>> &toChip,
         LIST_CLASS<VECTOR_CLASS<cWorldEvent>> &toEvent, VECTOR_CLASS<int> &chips, VECTOR_CLASS<cWorldEvent> &events)
{
    if (fromChip.empty() || fromEvent.empty()) return 0;
    if (!FitsInMemory(h, chips, events)) return 0;
    MakeRoom(toChip, toEvent);
    toChip.splice(toChip.end(), fromChip, std::prev(fromChip.end()));
    toEvent.splice(toEvent.end(), fromEvent, std::prev(fromEvent.end()));
    chips.swap(toChip.back());
    events.swap(toEvent.back());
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
