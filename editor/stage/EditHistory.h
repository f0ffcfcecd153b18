#pragma once
// The undo and redo history of the open stage. One moment of the stage is
// three snapshots taken together: the chip layer, the placed enemies and the
// events. A side (undo or redo) is three lists that always hold the same
// number of entries, entry i of each belonging to the same moment; new
// entries go to the back, the front is the oldest.
//
// The logic is written over the element types so that it stands apart from
// the records: the editor's state instantiates it with its own lists, and
// the size estimate of an element is found by overload
// (SnapshotEntryBytes(const Enemy&), SnapshotEntryBytes(const Event&)).
#include <windows.h>

#include <iterator>
#include <utility>

#include "data/Containers.h"

// Test seam: the available physical memory that a snapshot must stay below.
// The default is GetAvailPhysMemory.
using AvailMemoryFn = DWORD (*)();
AvailMemoryFn SetAvailMemoryFn(AvailMemoryFn fn);  // null restores the default
DWORD AvailMemoryForHistory();

template <class Chip, class Enemy, class Event>
struct HistorySide {
    LIST_CLASS<VECTOR_CLASS<Chip>> &chips;
    LIST_CLASS<VECTOR_CLASS<Enemy>> &enemies;
    LIST_CLASS<VECTOR_CLASS<Event>> &events;

    int Count() const { return chips.Count(); }
    // The lists hold no moment unless all three hold one.
    bool Empty() const { return chips.empty() || enemies.empty() || events.empty(); }
    void Clear()
    {
        chips.clear();
        enemies.clear();
        events.clear();
    }
    void DropOldest()
    {
        if (!chips.empty()) chips.pop_front();
        if (!enemies.empty()) enemies.pop_front();
        if (!events.empty()) events.pop_front();
    }
};

template <class Chip, class Enemy, class Event>
class StageHistory {
public:
    using Side = HistorySide<Chip, Enemy, Event>;

    StageHistory(Side undo, Side redo, int depth) : m_undo(undo), m_redo(redo), m_nDepth(depth) {}

    // An estimate in bytes, not the real memory use: the chip layer, 56 per
    // placed enemy and 24 per movement-AI entry, 80 per event and 24 per page.
    static unsigned SnapshotSize(const VECTOR_CLASS<Chip> &chips, const VECTOR_CLASS<Enemy> &enemies,
                                 const VECTOR_CLASS<Event> &events)
    {
        unsigned size = static_cast<unsigned>(chips.size()) * 4u;
        for (const Enemy &e : enemies) size += SnapshotEntryBytes(e);
        for (const Event &e : events) size += SnapshotEntryBytes(e);
        return size;
    }

    // Stores a copy of the three containers on one side. When the estimate
    // does not fit below the available memory the whole history (both sides)
    // is emptied and 0 returned; editing goes on without undo.
    int Push(Side &side, const VECTOR_CLASS<Chip> &chips, const VECTOR_CLASS<Enemy> &enemies,
             const VECTOR_CLASS<Event> &events)
    {
        if (!FitsInMemory(chips, enemies, events)) return 0;
        const int keep = m_nDepth > 1 ? m_nDepth : 1;
        if (side.Count() >= keep && Consistent(side)) {
            // A full side: the oldest moment's storage takes the new one.
            // Assigning over it keeps the buffers of its records, where
            // dropping it and appending a copy would free and allocate every
            // record, page and action again.
            while (side.Count() > keep) side.DropOldest();
            side.chips.splice(side.chips.end(), side.chips, side.chips.begin());
            side.enemies.splice(side.enemies.end(), side.enemies, side.enemies.begin());
            side.events.splice(side.events.end(), side.events, side.events.begin());
            side.chips.back() = chips;
            side.enemies.back() = enemies;
            side.events.back() = events;
            return 1;
        }
        // A depth of 0 or below keeps one moment; nothing is taken from an
        // empty list.
        MakeRoom(side);
        side.chips.push_back(chips);
        side.enemies.push_back(enemies);
        side.events.push_back(events);
        return 1;
    }

    int PushUndo(const VECTOR_CLASS<Chip> &chips, const VECTOR_CLASS<Enemy> &enemies, const VECTOR_CLASS<Event> &events)
    {
        return Push(m_undo, chips, enemies, events);
    }

    // Restores the newest moment of `from` after storing the current state on
    // `to`. When the current state cannot be stored the history has just been
    // emptied, and the step does nothing more. The current state and the
    // restored moment trade places: the containers exchange their storage
    // and the moment's list entries move to `to`, so no record is copied.
    int Step(Side &from, Side &to, VECTOR_CLASS<Chip> &chips, VECTOR_CLASS<Enemy> &enemies, VECTOR_CLASS<Event> &events)
    {
        if (from.Empty()) return 0;
        if (!FitsInMemory(chips, enemies, events)) return 0;
        MakeRoom(to);
        to.chips.splice(to.chips.end(), from.chips, std::prev(from.chips.end()));
        to.enemies.splice(to.enemies.end(), from.enemies, std::prev(from.enemies.end()));
        to.events.splice(to.events.end(), from.events, std::prev(from.events.end()));
        chips.swap(to.chips.back());
        enemies.swap(to.enemies.back());
        events.swap(to.events.back());
        return 1;
    }
    int Undo(VECTOR_CLASS<Chip> &chips, VECTOR_CLASS<Enemy> &enemies, VECTOR_CLASS<Event> &events)
    {
        return Step(m_undo, m_redo, chips, enemies, events);
    }
    int Redo(VECTOR_CLASS<Chip> &chips, VECTOR_CLASS<Enemy> &enemies, VECTOR_CLASS<Event> &events)
    {
        return Step(m_redo, m_undo, chips, enemies, events);
    }

    void Clear()
    {
        m_undo.Clear();
        m_redo.Clear();
    }

    Side &UndoSide() { return m_undo; }
    Side &RedoSide() { return m_redo; }

private:
    // The memory test of every snapshot: when the estimate does not fit, the
    // whole history is emptied.
    bool FitsInMemory(const VECTOR_CLASS<Chip> &chips, const VECTOR_CLASS<Enemy> &enemies,
                      const VECTOR_CLASS<Event> &events)
    {
        if (AvailMemoryForHistory() > SnapshotSize(chips, enemies, events)) return true;
        Clear();
        return false;
    }
    // Drops the oldest moments until one more fits within the depth.
    void MakeRoom(Side &side)
    {
        while (side.Count() > 0 && side.Count() >= m_nDepth) side.DropOldest();
    }
    static bool Consistent(const Side &side)
    {
        return side.Count() > 0 && side.enemies.Count() == side.Count() && side.events.Count() == side.Count();
    }

    Side m_undo;
    Side m_redo;
    int m_nDepth;
};

class cEditState;
class cPutEnemy;
class cEvent;

// The size estimate of one placed enemy and one event.
unsigned SnapshotEntryBytes(const cPutEnemy &enemy);
unsigned SnapshotEntryBytes(const cEvent &event);

// The palette mode of the stage editor: the tool state of the old mode is
// kept in its slot and the new mode's slot loaded, then the main stage window
// shows the mode's palette. Other modes do nothing.
void SetStagePaletteMode(int mode);
void SetPaletteModeIfOpen(int mode);
