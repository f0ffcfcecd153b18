#pragma once
// The two container templates that hold the data of both programs: the
// growable array VECTOR_CLASS<T> and the linked list LIST_CLASS<T>. Their
// positional access is checked: an index outside the container is reported
// ("err V[i] ( count , size )" / "err L[...]") to the trace log and the report
// file, and the program is closed through its main window. The access then
// returns element 0, or a default element when there is none, so the caller
// can go on until the close takes effect.
#include <list>
#include <vector>

#include "data/Report.h"

// --- Close policy of a failed access ---------------------------------------
// The reaction is chosen per program and per component, never guessed:
//  - the program-wide reaction is set once by each start-up (the editor:
//    DestroyMainWindow; the game keeps the default PostCloseMessage);
//  - code that the editor shares with the game (property sheets, music and
//    sound, the animation sequencer) holds a CloseReactionScope with
//    PostCloseMessage at its entry points, so it posts WM_CLOSE in both
//    programs. A scope applies to the thread that opened it.
// The reaction runs through CloseMainWindow (data/Report.h), the test seam.
void SetProgramCloseReaction(CloseReaction how);
CloseReaction ProgramCloseReaction();
CloseReaction CurrentCloseReaction();  // the innermost scope's, else the program's

class CloseReactionScope {
public:
    explicit CloseReactionScope(CloseReaction how);
    ~CloseReactionScope();
    CloseReactionScope(const CloseReactionScope &) = delete;
    CloseReactionScope &operator=(const CloseReactionScope &) = delete;

private:
    int previous_;
};

// Reports a failed access of a vector ('V') or list ('L') and closes the main
// window by the current reaction.
void ReportContainerIndexError(char kind, int index, int count, int elementSize);

// The element a failed access returns when there is no element 0: one per T,
// built on first use, alive to the end of the program. Writes into it stay.
template <class T>
T &ContainerDefaultElement()
{
    static T value;
    return value;
}

// --- VECTOR_CLASS -----------------------------------------------------------
template <class T>
class VECTOR_CLASS : public std::vector<T> {
public:
    using Base = std::vector<T>;
    using iterator = typename Base::iterator;
    using Base::Base;
    VECTOR_CLASS() = default;
    VECTOR_CLASS(const Base &other) : Base(other) {}
    VECTOR_CLASS(Base &&other) : Base(static_cast<Base &&>(other)) {}

    int Count() const { return static_cast<int>(this->size()); }

    // Checked access.
    T &At(int i)
    {
        if (i >= 0 && i < Count()) return (*this)[i];
        return Failed(i);
    }
    const T &At(int i) const { return const_cast<VECTOR_CLASS *>(this)->At(i); }

    // Erases the element at address p: 1, or 0 when no element has it.
    int Remove(const T *p)
    {
        for (iterator it = this->begin(); it != this->end(); ++it) {
            if (&*it == p) {
                this->erase(it);
                return 1;
            }
        }
        return 0;
    }

    // Erases element i: 1, or 0 without a report when i is outside.
    int EraseAt(int i)
    {
        if (static_cast<unsigned>(i) >= this->size()) return 0;
        this->erase(this->begin() + i);
        return 1;
    }

    // Inserts a copy of value before the element at address p: 1, or 0 when
    // no element has it.
    int InsertBefore(const T *p, const T &value)
    {
        for (iterator it = this->begin(); it != this->end(); ++it) {
            if (&*it == p) {
                this->insert(it, value);
                return 1;
            }
        }
        return 0;
    }

    // Inserts before element i; an index outside (negative, at or past the
    // end, or any index of an empty vector) appends.
    void InsertAt(int i, const T &value)
    {
        if (static_cast<unsigned>(i) < this->size())
            this->insert(this->begin() + i, value);
        else
            this->push_back(value);
    }

    // The position n elements after the first; n outside 0..count is
    // reported like a failed access and gives the end.
    iterator IterAt(int n)
    {
        if (n < 0 || n > Count()) {
            ReportContainerIndexError('V', n, Count(), static_cast<int>(sizeof(T)));
            return this->end();
        }
        return this->begin() + n;
    }

    void Clear() { this->clear(); }
    iterator Erase(iterator it) { return this->erase(it); }

    void Fill(const T &value)
    {
        for (T &element : *this) element = value;
    }

    // Element k takes element k - 1 for k from the last down to i + 1: the
    // last value is lost, element i keeps its value for the caller to
    // overwrite. Nothing happens when i is negative or i >= count - 1.
    void ShiftRight(int i)
    {
        if (i < 0) return;
        for (int k = Count() - 1; k > i; --k) (*this)[k] = (*this)[k - 1];
    }

private:
    T &Failed(int i)
    {
        ReportContainerIndexError('V', i, Count(), static_cast<int>(sizeof(T)));
        if (this->empty()) return ContainerDefaultElement<T>();
        return this->front();
    }
};

// --- LIST_CLASS -------------------------------------------------------------
template <class T>
class LIST_CLASS : public std::list<T> {
public:
    using Base = std::list<T>;
    using Base::Base;
    LIST_CLASS() = default;

    int Count() const { return static_cast<int>(this->size()); }

    // Checked positional access: walks i nodes from the head.
    T &At(int i)
    {
        if (i >= 0 && i < Count()) {
            auto it = this->begin();
            for (int k = 0; k < i; ++k) ++it;
            return *it;
        }
        ReportContainerIndexError('L', i, Count(), static_cast<int>(sizeof(T)));
        return ContainerDefaultElement<T>();
    }
    const T &At(int i) const { return const_cast<LIST_CLASS *>(this)->At(i); }

    // A copy of value before the element at i when 0 < i < count, at the
    // front for 0, at the back for any i at or past the count (or negative).
    void InsertAt(int i, const T &value)
    {
        if (i < 0 || i >= Count()) {
            this->push_back(value);
            return;
        }
        auto it = this->begin();
        for (int k = 0; k < i; ++k) ++it;
        this->insert(it, value);
    }
};
