#pragma once
// Data files: every one starts with the 32-bit data version of its writer.
//
// Reads are bounded: a short read, or a length or count larger than the bytes
// left in the file, marks the read as failed; the remaining fields are then
// skipped and the load reports failure instead of reading garbage or
// allocating without bound.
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

// Bounded access used by the field helpers.
bool DataReadBytes(HANDLE file, void *dest, DWORD bytes);
bool DataWriteBytes(HANDLE file, const void *src, DWORD bytes);
// True when `count` elements of at least `minBytes` each can still be in the
// file; otherwise marks the read as failed.
bool DataCheckCount(HANDLE file, uint32_t count, uint32_t minBytes);
// Whether a read on this thread has failed since the last OpenDataFileRead.
bool DataReadFailed();
void DataMarkReadFailed();
void DataClearReadFailure();
