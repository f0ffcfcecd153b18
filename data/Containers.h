#pragma once
// Minimal growable array until the checked containers land; the full
// VECTOR_CLASS (checked At, Remove, EraseAt, InsertAt, ...) replaces this file.
#include <vector>

template <class T>
class VECTOR_CLASS : public std::vector<T> {
public:
    using std::vector<T>::vector;
    T &At(int i) { return (*this)[static_cast<size_t>(i)]; }
    const T &At(int i) const { return (*this)[static_cast<size_t>(i)]; }
};
