#pragma once
// Data files: every one starts with the 32-bit data version of its writer.
//
// Reads are bounded: a short read, or a length or count larger than the bytes
// left in the file, marks the read as failed; the remaining fields are then
// skipped and the load reports failure instead of reading garbage or
// allocating without bound. A read handle takes the rest of its file into
// memory when it is opened (files up to 64 MB), so the field reads of a load
// cost no system call each; its handle is for DataReadBytes only.
//
// Writes are atomic: CreateDataFileWrite writes into a temporary file beside
// the target, every write's byte count is checked, and CloseDataFile moves the
// temporary file over the target only when the whole write succeeded. A
// failed save names the file in an error box and leaves the old file as it was.
#include <windows.h>
#include <cstdint>

extern int g_nDataVersion;      // 261: written into every file, the newest read
extern int g_nFileVersion;      // header of the file opened last for reading
extern int g_bConvert;          // nonzero: run the post-read pass on every record read
extern int g_bFileTooNew;       // the last open refused a file newer than this program
extern int g_nSerialPlaceholder; // stream places whose value no record keeps

HANDLE OpenDataFileRead(const char *path);
int CreateDataFileWrite(HANDLE &h, const char *path);
// Closes a handle from either function. For a write handle it commits the
// file (1) or discards the temporary file and reports the failure (0).
int CloseDataFile(HANDLE &h);
void ReportLoadFailure(const char *path);
// "\n" and the words that a file newer than this program cannot be used,
// when the last open refused one as newer; else "". Load-failure texts of
// their own end with it.
const char *FileTooNewLine();

// Files that exist but could not be read are never written over without a
// copy. Every failed read of an existing file is remembered here (the open,
// the header check and the close of a read handle do it), a successful read
// of the same file forgets it, and the first CreateDataFileWrite to such a
// path first moves the old file aside ("<name>.bak", then "<name>.bak2", ...)
// and says once which file it kept and why. When the file cannot be moved,
// the save fails and the file stays as it is.
enum UnreadableReason {
    kUnreadableDamaged = 1,   // truncated or inconsistent contents
    kUnreadableTooNew = 2,    // written by a newer version
    kUnreadableNoAccess = 3,  // exists but could not be opened
};
void NoteUnreadableFile(const char *path, int reason);
void ForgetUnreadableFile(const char *path);
// The reason noted for path, or 0.
int UnreadableFileReason(const char *path);
// The words for a reason ("ファイルが壊れています" for a damaged file).
const char *UnreadableReasonText(int reason);
// For a file whose load was refused and that the program goes on without:
// when the file is noted as unreadable, a box names it, says it will be
// kept as it is (set aside before the first save over it) and why; 1 when
// a box was shown.
int ReportUnreadableSetAside(const char *path);
// Moves a noted file aside before it is written; 1 when the path may now be
// written (nothing noted, the file is gone, or it was moved), else 0 after
// the failed-save box.
int KeepUnreadableFile(const char *path);

// Bounded access used by the field helpers.
bool DataReadBytes(HANDLE file, void *dest, DWORD bytes);
bool DataWriteBytes(HANDLE file, const void *src, DWORD bytes);
// Reads a 32-bit vector count or string length (the fields a damaged file
// most often gets wrong); tells the count-field observer where it was.
bool DataReadCountField(HANDLE file, uint32_t &value);
// True when `count` elements of at least `minBytes` each can still be in the
// file; otherwise marks the read as failed.
bool DataCheckCount(HANDLE file, uint32_t count, uint32_t minBytes);
// Whether a read on this thread has failed since the last OpenDataFileRead.
bool DataReadFailed();
void DataMarkReadFailed();
void DataClearReadFailure();

// Test seam: an observer told the file and offset of every count or length
// field that DataReadCountField reads. None by default; the sweep over damaged files
// uses it to aim its mutations at those fields.
using DataCountFieldFn = void (*)(const char *path, long long offset);
DataCountFieldFn SetDataCountFieldFn(DataCountFieldFn fn);  // returns the previous one

// Test seam: files up to readAheadLimit bytes are read whole when opened,
// larger ones through a window of `window` bytes (64 MB and 1 MB unless a
// test makes them small).
void SetDataReadWindow(long long readAheadLimit, unsigned window);
