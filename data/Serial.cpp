/*
 * Drives every record through one Serialize method that takes an operation code, so init, copy,
 * compare, read, write and fixup all visit the same fields in the same order. The cSerial wrappers
 * choose the operation and version: reads use g_nFileVersion, all others g_nDataVersion. The free
 * helpers carry out each operation for one field type, and SerializeRecord recurses into nested
 * records. Read damage is gathered in the DataReadFailed flag, not in return values.
 */
#include "data/Serial.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "data/Files.h"

int cSerial::Serialize(int, cSerial *, HANDLE, int) { return 1; }

void cSerial::Read(HANDLE file)
{
    // The file's own version decides which gated fields are present. The fixup pass follows only
    // when g_bConvert is set and runs with the current version.
    Serialize(SOP_READ, nullptr, file, g_nFileVersion);
    if (g_bConvert) Serialize(SOP_FIXUP, nullptr, nullptr, g_nDataVersion);
}

int cSerial::Write(HANDLE file) { return Serialize(SOP_WRITE, nullptr, file, g_nDataVersion); }

int cSerial::Init() { return Serialize(SOP_INIT, nullptr, nullptr, g_nDataVersion); }

int cSerial::Copy(const cSerial &other)
{
    // A record equals itself, and copying onto itself would change nothing, so both return 1
    // without visiting fields.
    if (&other == this) return 1;
    return Serialize(SOP_COPY, const_cast<cSerial *>(&other), nullptr, g_nDataVersion);
}

int cSerial::Compare(const cSerial &other) const
{
    if (&other == this) return 1;
    return const_cast<cSerial *>(this)->Serialize(SOP_COMPARE, const_cast<cSerial *>(&other), nullptr,
                                                  g_nDataVersion);
}

int cSerial::Fixup() { return Serialize(SOP_FIXUP, nullptr, nullptr, g_nDataVersion); }

int cSerial::Load(const char *path)
{
    HANDLE h = OpenDataFileRead(path);
    if (h == INVALID_HANDLE_VALUE) return 0;
    // When NewLoadCopy yields a record, the file is read into it and adopted only after a clean
    // read, so a failed load leaves this record as it was.
    std::unique_ptr<cSerial> copy(NewLoadCopy());
    cSerial &target = copy ? *copy : *this;
    target.Read(h);
    // DataReadFailed() stays set until the next open, so the caller can tell
    // a damaged file from a missing one.
    const bool failed = DataReadFailed();
    CloseDataFile(h);
    if (failed) {
        // Without a copy the record holds a half-read state: defaults are safer.
        if (!copy) Init();
        return 0;
    }
    if (copy) TakeLoadCopy(*copy);
    return 1;
}

int cSerial::Save(const char *path)
{
    HANDLE h = INVALID_HANDLE_VALUE;
    if (!CreateDataFileWrite(h, path)) return 0;
    Write(h);
    // The result is CloseDataFile's; Write's return value is not checked.
    return CloseDataFile(h);
}

namespace {

// One scalar of any plain type: the six operations.
template <class T>
int SerializeScalar(int op, T &field, const T *other, HANDLE file)
{
    switch (op) {
    case SOP_INIT: field = T(); return 1;
    // A null other leaves the field as it is and still reports success, while COMPARE with a null
    // other reports a difference.
    case SOP_COPY: if (other) field = *other; return 1;
    case SOP_COMPARE: return other && field == *other;
    // Raw bytes in memory order. This returns 1 whatever DataReadBytes did, so damage shows only
    // through DataReadFailed.
    case SOP_READ: DataReadBytes(file, &field, sizeof(T)); return 1;
    case SOP_WRITE: DataWriteBytes(file, &field, sizeof(T)); return 1;
    default: return 1;
    }
}

template <class T>
int SerializeScalarArray(int op, T *array, const T *other, int n, HANDLE file)
{
    // A count of zero or less touches nothing and returns 1 for every operation, COMPARE included.
    if (n <= 0) return 1;
    // For example, 12 ints give 48 bytes, read or written in one call.
    const DWORD bytes = static_cast<DWORD>(sizeof(T)) * static_cast<DWORD>(n);
    switch (op) {
    case SOP_INIT: for (int i = 0; i < n; ++i) array[i] = T(); return 1;
    case SOP_COPY: if (other) for (int i = 0; i < n; ++i) array[i] = other[i]; return 1;
    case SOP_COMPARE:
        if (!other) return 0;
        for (int i = 0; i < n; ++i) if (!(array[i] == other[i])) return 0;
        return 1;
    case SOP_READ: DataReadBytes(file, array, bytes); return 1;
    case SOP_WRITE: DataWriteBytes(file, array, bytes); return 1;
    default: return 1;
    }
}

}  // namespace

static_assert(sizeof(int) == 4 && sizeof(short) == 2 && sizeof(double) == 8, "stream field widths");

int SerializeInt(int op, int &field, const int *other, HANDLE file) { return SerializeScalar(op, field, other, file); }
int SerializeShort(int op, short &field, const short *other, HANDLE file) { return SerializeScalar(op, field, other, file); }
int SerializeChar(int op, char &field, const char *other, HANDLE file) { return SerializeScalar(op, field, other, file); }
int SerializeChar(int op, unsigned char &field, const unsigned char *other, HANDLE file) { return SerializeScalar(op, field, other, file); }
// No editor control produces a value that is not a number or infinite: a
// stored one is damage (it would never compare equal, not even to itself).
static void CheckFiniteRead(int op, const double *values, int n)
{
    // Only reads are checked. Once a read has failed the flag is already set, so the scan is
    // skipped.
    if (op != SOP_READ || DataReadFailed()) return;
    for (int i = 0; i < n; ++i) {
        if (!std::isfinite(values[i])) {
            DataMarkReadFailed();
            return;
        }
    }
}

int SerializeDouble(int op, double &field, const double *other, HANDLE file)
{
    const int result = SerializeScalar(op, field, other, file);
    CheckFiniteRead(op, &field, 1);
    return result;
}

int SerializeIntArray(int op, int *array, const int *other, int n, HANDLE file)
{
    return SerializeScalarArray(op, array, other, n, file);
}

int SerializeDoubleArray(int op, double *array, const double *other, int n, HANDLE file)
{
    const int result = SerializeScalarArray(op, array, other, n, file);
    CheckFiniteRead(op, array, n);
    return result;
}

int SerializeString(int op, std::string &text, const std::string *other, HANDLE file)
{
    switch (op) {
    case SOP_INIT: text.clear(); return 1;
    case SOP_COPY: if (other) text = *other; return 1;
    // strcmp stops at the first NUL, so texts that differ only after an embedded NUL compare
    // equal.
    case SOP_COMPARE: return other && strcmp(text.c_str(), other->c_str()) == 0;
    case SOP_READ: StrRead(text, file); return 1;
    case SOP_WRITE: StrWrite(text, file); return 1;
    // Strings are the only field type here that acts on SOP_FIXUP; the scalar helpers ignore it.
    case SOP_FIXUP: StrRemoveCR(text); return 1;
    default: return 1;
    }
}

int SerializeRecord(int op, cSerial &record, const cSerial *other, HANDLE file)
{
    switch (op) {
    case SOP_INIT: return record.Init();
    case SOP_COPY: if (other) record.Copy(*other); return 1;
    case SOP_COMPARE: return other && record.Compare(*other);
    case SOP_READ: record.Read(file); return 1;
    case SOP_WRITE: record.Write(file); return 1;
    case SOP_FIXUP: return record.Fixup();
    default: return 1;
    }
}
