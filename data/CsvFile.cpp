#include "data/CsvFile.h"

#include <cstring>
#include <vector>

namespace {

// Bytes one read of the reader takes at most; the buffer holds a terminator more.
constexpr int kReadChunk = 2048;

CsvWriteFn g_fnCsvWrite = &std::fwrite;

// Code page 932 lead bytes, fixed here so that the trimming of a cell does not
// depend on the locale the run time happens to be in.
bool IsCp932Lead(unsigned char c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

const char kWideSpace[] = "\x81\x40";  // "　"

}  // namespace

CsvWriteFn SetCsvWriteFn(CsvWriteFn fn)
{
    CsvWriteFn previous = g_fnCsvWrite;
    g_fnCsvWrite = fn ? fn : &std::fwrite;
    return previous;
}

int WriteCsvFile(const char *path, const CSV_TABLE &table)
{
    FILE *file = std::fopen(path, "w");
    if (!file) return 0;
    std::string text;
    for (const CSV_ROW &row : table) {
        for (int i = 0; i < row.Count(); ++i) {
            if (i) text += ',';
            text += row[i];
        }
        text += '\n';
    }
    bool ok = true;
    if (!text.empty()) ok = g_fnCsvWrite(text.data(), 1, text.size(), file) == text.size();
    if (std::fflush(file) != 0) ok = false;
    if (std::fclose(file) != 0) ok = false;
    if (!ok) {
        std::remove(path);
        return 0;
    }
    return 1;
}

const char *CsvParseCell(const char *p, char *out, size_t capacity)
{
    size_t n = 0;
    auto put = [&](char c) {
        if (n + 1 < capacity) out[n++] = c;
    };
    if (*p == '"') {
        ++p;
        for (;;) {
            if (*p == '\0') break;
            if (*p == '\n') break;
            if (*p == '"') {
                if (p[1] == '"') {
                    put('"');
                    p += 2;
                    continue;
                }
                ++p;  // the closing quote
                break;
            }
            put(*p++);
        }
    }
    while (*p != '\0' && *p != ',' && *p != '\n') put(*p++);
    if (capacity) out[n] = '\0';
    if (*p == ',' || *p == '\n') ++p;
    return p;
}

void TrimSpaces(std::string &text)
{
    size_t start = 0;
    for (;;) {
        if (start < text.size() && text[start] == ' ') ++start;
        else if (text.compare(start, 2, kWideSpace) == 0) start += 2;
        else break;
    }
    text.erase(0, start);

    for (;;) {
        // The last character, found from the start so that a trail byte is
        // never taken for the first byte of a character.
        size_t last = 0, i = 0;
        while (i < text.size()) {
            last = i;
            i += IsCp932Lead(static_cast<unsigned char>(text[i])) && i + 1 < text.size() ? 2 : 1;
        }
        if (text.empty()) break;
        if (text.size() - last == 1 && text[last] == ' ') text.erase(last);
        else if (text.size() - last == 2 && text.compare(last, 2, kWideSpace) == 0) text.erase(last);
        else break;
    }
}

int ReadCsvFile(const char *path, CSV_TABLE &table)
{
    FILE *file = std::fopen(path, "r");
    if (!file) return 0;
    char chunk[kReadChunk + 1];
    std::string line;
    std::vector<char> cell;
    while (std::fgets(chunk, sizeof chunk, file)) {
        line = chunk;
        // A read that filled the buffer without reaching the line end goes on
        // until the line ends, a read comes back short or the file ends.
        while (line.size() >= static_cast<size_t>(kReadChunk) && line.back() != '\n') {
            if (!std::fgets(chunk, sizeof chunk, file)) break;
            const size_t got = std::strlen(chunk);
            line += chunk;
            if (got < static_cast<size_t>(kReadChunk) || chunk[got - 1] == '\n') break;
        }
        table.push_back(CSV_ROW());
        CSV_ROW &row = table.back();
        if (line.empty()) continue;
        cell.resize(line.size() + 1);
        const char *p = line.c_str();
        while (*p != '\0') {
            p = CsvParseCell(p, cell.data(), cell.size());
            std::string text = cell.data();
            TrimSpaces(text);
            row.push_back(text);
        }
    }
    std::fclose(file);
    return 1;
}

std::string CsvQuoteCell(const std::string &text)
{
    if (text.find_first_of(",\"") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}
