#pragma once
// cSerial: the base of every record that is stored, copied or compared.
//
// A record describes its fields once, in Serialize; reset, copy, compare,
// read, write and the post-read pass are that one walk with a different
// operation code. The usual way to write it is a field list:
//
//   int cFoo::Serialize(int op, cSerial *other, HANDLE file, int version)
//   {
//       cFields<cFoo> f(op, this, other, file, version);
//       f(&cFoo::m_nIndex);
//       f(&cFoo::m_strName);
//       f.From(120, &cFoo::m_nAddedIn120);   // files older than 120 lack it
//       f.Below(90, &cFoo::m_nDroppedIn90);  // only files older than 90 hold it
//       f(&cFoo::m_vItems);                  // VECTOR_CLASS<T>: data/VectorSerial.h
//       return f.Result();
//   }
//
// Field types map to stream forms: int (32-bit), short (16-bit), char and
// unsigned char (one byte), double, std::string, fixed arrays of int, double
// or records, embedded records, and the vector forms of VectorSerial.h.
#include <windows.h>

#include <cstdint>
#include <string>
#include <type_traits>

#include "data/DataFile.h"
#include "data/Strings.h"

enum SerialOp {
    SOP_INIT = 0,     // reset to defaults
    SOP_COPY = 1,     // take the other record's values
    SOP_COMPARE = 2,  // 1 when every field equals the other record's
    SOP_READ = 3,     // read from the file (version = the file's)
    SOP_WRITE = 4,    // write to the file
    SOP_FIXUP = 5,    // post-read pass: strings lose their carriage returns
};

class cSerial {
public:
    virtual ~cSerial() {}
    // Two reserved slots kept so the virtual table keeps its shape.
    virtual int Reserved1(int, cSerial *, HANDLE, int) { return 1; }
    virtual int Reserved2(int, cSerial *, HANDLE, int) { return 1; }
    virtual int Serialize(int op, cSerial *other, HANDLE file, int version);
    // Records that upgrade older files override Read and call cSerial::Read first.
    virtual void Read(HANDLE file);
    virtual int Write(HANDLE file);

    int Init();
    int Copy(const cSerial &other);
    int Compare(const cSerial &other) const;
    static int Compare(const cSerial &a, const cSerial &b) { return a.Compare(b); }
    int Fixup();
    // Whole record from or to a data file. Load reads into a copy of the
    // record (NewLoadCopy) and takes it only when the whole read succeeded,
    // so a damaged file leaves the record exactly as it was and returns 0.
    int Load(const char *path);
    int Save(const char *path);

protected:
    // The copy that Load reads into and takes back; SERIAL_WHOLE_FILE_RECORD
    // gives them to every record that is loaded from a file of its own. A
    // record without them is read in place and reset to defaults on failure.
    virtual cSerial *NewLoadCopy() const { return nullptr; }
    virtual void TakeLoadCopy(cSerial &) {}
};

// In the class body of a record loaded from a file of its own (cStage,
// cSystem, ...): its copies are plain member-wise copies, so fields kept
// outside Serialize (window positions of cEditConfig) come along too.
#define SERIAL_WHOLE_FILE_RECORD(R)                                                    \
protected:                                                                             \
    cSerial *NewLoadCopy() const override { return new R(*this); }                     \
    void TakeLoadCopy(cSerial &loaded) override { *this = static_cast<R &&>(static_cast<R &>(loaded)); } \
                                                                                       \
public:

// Field helpers: each returns 0 only when a comparison finds a difference.
int SerializeInt(int op, int &field, const int *other, HANDLE file);
int SerializeShort(int op, short &field, const short *other, HANDLE file);
int SerializeChar(int op, char &field, const char *other, HANDLE file);
int SerializeChar(int op, unsigned char &field, const unsigned char *other, HANDLE file);
int SerializeDouble(int op, double &field, const double *other, HANDLE file);
int SerializeIntArray(int op, int *array, const int *other, int n, HANDLE file);
int SerializeDoubleArray(int op, double *array, const double *other, int n, HANDLE file);
int SerializeString(int op, std::string &text, const std::string *other, HANDLE file);
int SerializeRecord(int op, cSerial &record, const cSerial *other, HANDLE file);
template <class R>
int SerializeRecordArray(int op, R *records, const R *other, int n, HANDLE file)
{
    for (int i = 0; i < n; ++i) {
        if (!SerializeRecord(op, records[i], other ? &other[i] : nullptr, file)) return 0;
    }
    return 1;
}

// Overloads by field type, so a field list names only the member.
inline int SerializeField(int op, int &f, const int *o, HANDLE file) { return SerializeInt(op, f, o, file); }
inline int SerializeField(int op, short &f, const short *o, HANDLE file) { return SerializeShort(op, f, o, file); }
inline int SerializeField(int op, char &f, const char *o, HANDLE file) { return SerializeChar(op, f, o, file); }
inline int SerializeField(int op, unsigned char &f, const unsigned char *o, HANDLE file) { return SerializeChar(op, f, o, file); }
inline int SerializeField(int op, double &f, const double *o, HANDLE file) { return SerializeDouble(op, f, o, file); }
inline int SerializeField(int op, std::string &f, const std::string *o, HANDLE file) { return SerializeString(op, f, o, file); }
template <int N>
int SerializeField(int op, int (&f)[N], const int (*o)[N], HANDLE file) { return SerializeIntArray(op, f, o ? *o : nullptr, N, file); }
template <int N>
int SerializeField(int op, double (&f)[N], const double (*o)[N], HANDLE file) { return SerializeDoubleArray(op, f, o ? *o : nullptr, N, file); }
template <class R, int N, class = std::enable_if_t<std::is_base_of<cSerial, R>::value>>
int SerializeField(int op, R (&f)[N], const R (*o)[N], HANDLE file) { return SerializeRecordArray(op, f, o ? *o : nullptr, N, file); }
template <class R, class = std::enable_if_t<std::is_base_of<cSerial, R>::value>>
int SerializeField(int op, R &f, const R *o, HANDLE file) { return SerializeRecord(op, f, o, file); }

// The field walk of one Serialize call. Once a comparison has found a
// difference, the remaining fields are skipped.
template <class R>
class cFields {
public:
    cFields(int op, R *self, cSerial *other, HANDLE file, int version)
        : m_op(op), m_self(self), m_other(other ? dynamic_cast<R *>(other) : nullptr),
          m_file(file), m_version(version) {}

    template <class M, class C>
    cFields &operator()(M C::*member)
    {
        static_assert(std::is_base_of<C, R>::value, "member of another class");
        if (m_result) {
            M &field = m_self->*member;
            const M *other = m_other ? &(m_other->*member) : nullptr;
            m_result = SerializeField(m_op, field, other, m_file);
        }
        return *this;
    }
    // A field added in data version n: files older than n lack it.
    template <class M, class C>
    cFields &From(int n, M C::*member) { return m_version >= n ? (*this)(member) : *this; }
    // A field that only files older than n hold: read and dropped.
    template <class M, class C>
    cFields &Below(int n, M C::*member) { return m_version < n ? (*this)(member) : *this; }
    // A 32-bit place whose value no record keeps (g_nSerialPlaceholder).
    cFields &Placeholder()
    {
        if (m_result) m_result = SerializeInt(m_op, g_nSerialPlaceholder, &g_nSerialPlaceholder, m_file);
        return *this;
    }
    // Any other field form: f.Apply(SerializeSomething(op(), field, other ? &other->x : nullptr, file())).
    cFields &Apply(int result)
    {
        if (m_result) m_result = result;
        return *this;
    }

    int op() const { return m_op; }
    int version() const { return m_version; }
    HANDLE file() const { return m_file; }
    R *self() const { return m_self; }
    R *other() const { return m_other; }
    bool done() const { return !m_result; }
    int Result() const { return m_result; }

private:
    int m_op;
    R *m_self;
    R *m_other;
    HANDLE m_file;
    int m_version;
    int m_result = 1;
};
