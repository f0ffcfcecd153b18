#pragma once
// Byte-string helpers (code page 932 text in std::string) shared by the
// record streams and both programs.
#include <windows.h>
#include <string>

void StrAssign(std::string &dest, const std::string &src);
// Sets dest from a zero-terminated text; a null text gives the empty string
// and returns null, otherwise the string's text.
const char *StrSetSz(std::string &dest, const char *text);
// printf-style into a 4196-byte buffer; a longer text is cut.
void StrFormat(std::string &dest, const char *format, ...) __attribute__((format(printf, 2, 3)));
std::string StrSub(const std::string &s, int start, int count);
std::string StrMid(const std::string &s, int start, int count);
void SwapStrings(std::string &a, std::string &b);
int StrDiffers(const std::string &a, const std::string &b);
int StrCutAtNul(std::string &s);
void StrRemoveCR(std::string &s);

// The string field of a data file: a 32-bit length counting the terminating
// zero (1 = empty), then that many bytes. A length beyond the file fails the read.
void StrRead(std::string &s, HANDLE file);
void StrWrite(std::string &s, HANDLE file);

// Bytes before the first line break or the end (0 for null); the text
// drawing of both programs lays lines out with it.
int LineLength(const char *text);
