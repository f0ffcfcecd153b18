#pragma once
// Minimal growable array until the checked containers land; the full
// VECTOR_CLASS replaces this file.
#include <vector>

template <class T>
class VECTOR_CLASS : public std::vector<T> {
public:
    using std::vector<T>::vector;
};
