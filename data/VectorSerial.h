#pragma once
// Vector fields and whole table files.
//
// Stream of every vector form: a 32-bit element count, then the elements one
// after the other (records: their own fields; integers: 4 bytes; bytes: 1;
// strings: the string field form; positions: x then y, 4 bytes each; nested
// vectors: each in its own vector form).
//
// Table file: the 32-bit data version, then one vector of records.
//
// Counts are checked against the bytes left in the file before anything is
// allocated; records are read one at a time, so a damaged count fails the load
// instead of allocating without bound.
#include <windows.h>

#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "data/Containers.h"
#include "data/Serial.h"

namespace serial_vector {

template <class T>
using IsRecord = std::is_base_of<cSerial, T>;

// Smallest stream of one element: bounds a count by the bytes left.
template <class T> constexpr uint32_t MinBytes() { return IsRecord<T>::value ? 1 : 4; }
template <> constexpr uint32_t MinBytes<char>() { return 1; }
template <> constexpr uint32_t MinBytes<POINT>() { return 8; }

template <class T, std::enable_if_t<IsRecord<T>::value, int> = 0>
void ReadElem(T &e, HANDLE f) { e.Read(f); }
template <class T, std::enable_if_t<IsRecord<T>::value, int> = 0>
void WriteElem(T &e, HANDLE f) { e.Write(f); }
template <class T, std::enable_if_t<IsRecord<T>::value, int> = 0>
bool EqualElem(const T &a, const T &b) { return a.Compare(b) != 0; }
template <class T, std::enable_if_t<IsRecord<T>::value, int> = 0>
void FixupElem(T &e) { e.Fixup(); }

inline void ReadElem(int &e, HANDLE f) { DataReadBytes(f, &e, 4); }
inline void WriteElem(int &e, HANDLE f) { DataWriteBytes(f, &e, 4); }
inline bool EqualElem(const int &a, const int &b) { return a == b; }
inline void FixupElem(int &) {}

inline void ReadElem(char &e, HANDLE f) { DataReadBytes(f, &e, 1); }
inline void WriteElem(char &e, HANDLE f) { DataWriteBytes(f, &e, 1); }
inline bool EqualElem(const char &a, const char &b) { return a == b; }
inline void FixupElem(char &) {}

inline void ReadElem(std::string &e, HANDLE f) { StrRead(e, f); }
inline void WriteElem(std::string &e, HANDLE f) { StrWrite(e, f); }
inline bool EqualElem(const std::string &a, const std::string &b) { return lstrcmpA(a.c_str(), b.c_str()) == 0; }
inline void FixupElem(std::string &e) { StrRemoveCR(e); }

inline void ReadElem(POINT &e, HANDLE f)
{
    int32_t xy[2];
    if (DataReadBytes(f, xy, 8)) {
        e.x = xy[0];
        e.y = xy[1];
    }
}
inline void WriteElem(POINT &e, HANDLE f)
{
    const int32_t xy[2] = {static_cast<int32_t>(e.x), static_cast<int32_t>(e.y)};
    DataWriteBytes(f, xy, 8);
}
inline bool EqualElem(const POINT &a, const POINT &b) { return a.x == b.x && a.y == b.y; }
inline void FixupElem(POINT &) {}

}  // namespace serial_vector

template <class T> int SerialVectorRead(VECTOR_CLASS<T> &v, HANDLE file);
template <class T> int SerialVectorWrite(VECTOR_CLASS<T> &v, HANDLE file);
template <class T> int SerialVectorCompare(const VECTOR_CLASS<T> &v, const VECTOR_CLASS<T> &other);
template <class T> void SerialVectorFixup(VECTOR_CLASS<T> &v);
template <class T> void SerialVectorCopy(VECTOR_CLASS<T> &v, const VECTOR_CLASS<T> &other);

namespace serial_vector {
template <class U> void ReadElem(VECTOR_CLASS<U> &e, HANDLE f) { SerialVectorRead(e, f); }
template <class U> void WriteElem(VECTOR_CLASS<U> &e, HANDLE f) { SerialVectorWrite(e, f); }
template <class U> bool EqualElem(const VECTOR_CLASS<U> &a, const VECTOR_CLASS<U> &b) { return SerialVectorCompare(a, b) != 0; }
template <class U> void FixupElem(VECTOR_CLASS<U> &e) { SerialVectorFixup(e); }

// Elements whose stream form is their memory form (4-byte integers, bytes).
template <class T>
using IsPlainElem = std::integral_constant<bool, std::is_same<T, int>::value || std::is_same<T, char>::value>;
static_assert(sizeof(int) == 4, "integer elements are 4 bytes in the stream");

// Reads the count and then the elements. With readOver, the elements the
// vector already holds (up to the count) are read over in place, as a
// top-level table load does; otherwise the vector is emptied first.
template <class T>
int ReadVector(VECTOR_CLASS<T> &v, HANDLE file, bool readOver)
{
    uint32_t count = 0;
    if (!DataReadCountField(file, count)) return 1;
    if (!DataCheckCount(file, count, MinBytes<T>())) return 1;
    if (!readOver) v.clear();
    if (v.size() > count) v.resize(count);
    if constexpr (IsPlainElem<T>::value) {
        // Every element is read over: one block instead of one read each.
        if (count == 0) return 1;
        v.resize(count);
        DataReadBytes(file, &v[0], count * static_cast<uint32_t>(sizeof(T)));
        return 1;
    }
    for (uint32_t i = 0; i < count && !DataReadFailed(); ++i) {
        if (i >= v.size()) v.push_back(T());
        ReadElem(v[i], file);
    }
    if (DataReadFailed() && v.size() > count) v.resize(count);
    return 1;
}
}  // namespace serial_vector

template <class T>
int SerialVectorRead(VECTOR_CLASS<T> &v, HANDLE file)
{
    return serial_vector::ReadVector(v, file, false);
}

template <class T>
int SerialVectorWrite(VECTOR_CLASS<T> &v, HANDLE file)
{
    const uint32_t count = static_cast<uint32_t>(v.size());
    DataWriteBytes(file, &count, 4);
    if constexpr (serial_vector::IsPlainElem<T>::value) {
        if (count) DataWriteBytes(file, &v[0], count * static_cast<uint32_t>(sizeof(T)));
        return 1;
    }
    for (auto &e : v) serial_vector::WriteElem(e, file);
    return 1;
}

template <class T>
int SerialVectorCompare(const VECTOR_CLASS<T> &v, const VECTOR_CLASS<T> &other)
{
    if (v.size() != other.size()) return 0;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!serial_vector::EqualElem(v[i], other[i])) return 0;
    }
    return 1;
}

template <class T>
void SerialVectorFixup(VECTOR_CLASS<T> &v)
{
    for (auto &e : v) serial_vector::FixupElem(e);
}

template <class T>
void SerialVectorCopy(VECTOR_CLASS<T> &v, const VECTOR_CLASS<T> &other)
{
    if (&v == &other) return;
    v.clear();
    v.resize(other.size());
    for (size_t i = 0; i < other.size(); ++i) v[i] = other[i];
}

// The field function of every vector form.
template <class T>
int SerializeVector(int op, VECTOR_CLASS<T> &v, const VECTOR_CLASS<T> *other, HANDLE file)
{
    switch (op) {
    case SOP_INIT: v.clear(); return 1;
    case SOP_COPY: if (other) SerialVectorCopy(v, *other); return 1;
    case SOP_COMPARE: return other && SerialVectorCompare(v, *other);
    case SOP_READ: return SerialVectorRead(v, file);
    case SOP_WRITE: return SerialVectorWrite(v, file);
    case SOP_FIXUP: SerialVectorFixup(v); return 1;
    default: return 1;
    }
}

inline int SerializeIntVector(int op, VECTOR_CLASS<int> &v, const VECTOR_CLASS<int> *o, HANDLE f) { return SerializeVector(op, v, o, f); }
inline int SerializePosVector(int op, VECTOR_CLASS<POINT> &v, const VECTOR_CLASS<POINT> *o, HANDLE f) { return SerializeVector(op, v, o, f); }
inline int SerializeByteVector(int op, VECTOR_CLASS<char> &v, const VECTOR_CLASS<char> *o, HANDLE f) { return SerializeVector(op, v, o, f); }
inline int SerializeStringVector(int op, VECTOR_CLASS<std::string> &v, const VECTOR_CLASS<std::string> *o, HANDLE f) { return SerializeVector(op, v, o, f); }

// A vector member in a field list: f(&cFoo::m_vecItems).
template <class T>
int SerializeField(int op, VECTOR_CLASS<T> &v, const VECTOR_CLASS<T> *o, HANDLE f) { return SerializeVector(op, v, o, f); }

// Fixed array of n integer vectors, one after the other, no outer count.
template <int N>
int SerializeField(int op, VECTOR_CLASS<int> (&a)[N], const VECTOR_CLASS<int> (*o)[N], HANDLE f)
{
    for (int i = 0; i < N; ++i) {
        if (!SerializeVector(op, a[i], o ? &(*o)[i] : nullptr, f)) return 0;
    }
    return 1;
}

// A whole table file. A load leaves the vector unchanged unless the whole
// file was read: a damaged file returns 0 with DataReadFailed() set and
// g_bFileTooNew clear, a missing one 0 with DataReadFailed() clear.
template <class T>
int LoadVectorFile(VECTOR_CLASS<T> &v, const char *path)
{
    HANDLE h = OpenDataFileRead(path);
    if (h == INVALID_HANDLE_VALUE) return 0;
    VECTOR_CLASS<T> work(v);
    serial_vector::ReadVector(work, h, true);
    const bool failed = DataReadFailed();
    CloseDataFile(h);
    if (failed) return 0;
    if (g_bConvert) SerialVectorFixup(work);
    v.swap(work);
    return 1;
}

template <class T>
int SaveVectorFile(VECTOR_CLASS<T> &v, const char *path)
{
    HANDLE h = INVALID_HANDLE_VALUE;
    if (!CreateDataFileWrite(h, path)) return 0;
    SerialVectorWrite(v, h);
    return CloseDataFile(h);
}
