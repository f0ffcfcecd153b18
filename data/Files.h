#pragma once
// Thin wrappers over the Windows file calls, 8-bit (code page 932) path
// helpers that step over double-byte characters, and the first-run copy of
// the default project data.
#include <windows.h>
#include <string>
#include <vector>

bool FileOpenRead(HANDLE &h, const char *path);
bool FileOpenWrite(HANDLE &h, const char *path);
bool FileCreate(HANDLE &h, const char *path);
bool FileRead(HANDLE h, void *buffer, DWORD bytes);
bool FileReadRef(HANDLE &h, void *buffer, DWORD bytes);
bool FileWrite(HANDLE h, const void *buffer, DWORD bytes);
DWORD FileSeekTop(HANDLE h);
DWORD FileSeekEnd(HANDLE h);
BOOL FileClose(HANDLE &h);

// In place on a MAX_PATH buffer unless a destination is named.
bool MakeRelativePath(char *path);
bool MakeAbsolutePath(char *path);
void PathFileName(char *path);
void PathRemoveFileName(char *path);
bool ChangeExtension(char *dest, const char *src, const char *ext);
bool GetExtension(char *dest, const char *path);
bool HasExtension(const char *path, const char *ext);
bool RemoveExtension(char *path);
bool MakeRelativePathStr(std::string &path);
void PathFileNameStr(std::string &path);
bool RemoveExtensionStr(std::string &path);
bool ListFiles(std::vector<std::string> &list, const char *folder, const char *ext);

bool IsSjisLeadByte(const char *p);

bool CopyDefaultData(HWND owner);
