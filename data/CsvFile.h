#pragma once
// Comma-separated text files as tables of cells. The reader and the writer
// know nothing of what the cells mean; the skill CSV commands build and read
// the tables. Texts are code page 932 bytes, passed through unconverted.
#include <cstddef>
#include <cstdio>
#include <string>

#include "data/Containers.h"

using CSV_ROW = VECTOR_CLASS<std::string>;
using CSV_TABLE = VECTOR_CLASS<CSV_ROW>;

// Writes every row as its cells joined by "," and a line end (CR LF on disk);
// cells go out as they are (quoting is the caller's, CsvQuoteCell). 1 when the
// whole file was written. 0 when it could not be opened, or when a write or
// the close failed: the partial file is then removed, so a full disk never
// leaves half a table behind.
int WriteCsvFile(const char *path, const CSV_TABLE &table);

// Appends one row per line of the file (an empty line gives one empty cell).
// Lines of any length are read whole. 1 read, 0 the file could not be opened.
int ReadCsvFile(const char *path, CSV_TABLE &table);

// Reads one cell at p into out (capacity bytes, terminator included): a cell
// opening with a double quote runs to its closing quote, a doubled quote
// inside giving one, and the text after the closing quote up to the
// separator is appended. Returns the position after the cell's separator
// (the comma or "\n"), or the position of the terminating zero byte.
const char *CsvParseCell(const char *p, char *out, size_t capacity);

// Removes half-width spaces and the full-width space "　" from both ends.
void TrimSpaces(std::string &text);

// A cell that reads back as text: enclosed in double quotes, each quote inside
// doubled, when it holds a comma or a double quote; otherwise unchanged.
std::string CsvQuoteCell(const std::string &text);

// Test seam: the one write of WriteCsvFile (fwrite by default), so a test can
// make a write fail after the file has opened.
using CsvWriteFn = size_t (*)(const void *data, size_t size, size_t count, FILE *file);
CsvWriteFn SetCsvWriteFn(CsvWriteFn fn);  // returns the previous one
