#include "framework/TextRules.h"

#include <cstring>

#include "data/Files.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Length of a symbol-image code at p up to and including its last digit, 0
// when p holds none.
size_t CodeDigitsEnd(const char *p, std::string *digits)
{
    if (digits) digits->clear();
    if (!p || p[0] != '#' || (p[1] != 'P' && p[1] != 'p')) return 0;
    size_t end = 0;
    for (size_t i = 2; p[i] != '\0'; ++i) {
        if (IsDigit(p[i])) {
            if (digits) digits->push_back(p[i]);
            end = i + 1;
        } else if (p[i] != '.') {
            break;
        }
    }
    return end;
}

// The bytes of the code at p, with one point directly after its last digit.
size_t CodeLength(const char *p)
{
    size_t end = CodeDigitsEnd(p, nullptr);
    if (end && p[end] == '.') ++end;
    return end;
}

// One unit of text at t[i]: a double-byte character, a symbol-image code
// (only when characters are counted) or a single byte. bytes gets its size,
// the result is what it counts.
int NextUnit(const std::string &t, size_t i, int bCountChars, size_t *bytes)
{
    const char *p = t.c_str() + i;
    if (IsSjisLeadByte(p)) {
        *bytes = 2;
        return bCountChars ? 1 : 2;
    }
    if (bCountChars) {
        size_t code = CodeLength(p);
        if (code) {
            *bytes = code;
            return 1;
        }
        *bytes = 1;
        return *p == '\n' ? 0 : 1;
    }
    *bytes = 1;
    return 1;
}

// The end of the longest run of whole units from pos (before end) whose
// count stays within max; at least one unit, so a line always moves on.
size_t FitEnd(const std::string &t, size_t pos, size_t end, int bCountChars, int max)
{
    size_t i = pos;
    int count = 0;
    while (i < end) {
        size_t bytes = 1;
        int n = NextUnit(t, i, bCountChars, &bytes);
        if (count + n > max && i > pos) break;
        count += n;
        i += bytes;
        if (count > max) break;  // a single unit wider than the limit
    }
    return i < end ? i : end;
}

// Moves a selection end for an insertion of n bytes at at.
void ShiftForInsert(int &sel, size_t at, int n)
{
    if (sel >= 0 && static_cast<size_t>(sel) >= at) sel += n;
}

// Moves a selection end for the removal of n bytes at at.
void ShiftForErase(int &sel, size_t at, int n)
{
    if (sel < 0 || static_cast<size_t>(sel) <= at) return;
    if (static_cast<size_t>(sel) >= at + n)
        sel -= n;
    else
        sel = static_cast<int>(at);
}

void KeepInText(int &sel, const std::string &t)
{
    if (sel < 0) sel = 0;
    size_t s = static_cast<size_t>(sel);
    if (s > t.size()) {
        sel = static_cast<int>(t.size());
        return;
    }
    // Between the carriage return and the line feed: after the break.
    if (s > 0 && s < t.size() && t[s] == '\n' && t[s - 1] == '\r') ++sel;
}

// Wraps the first maxLines lines at maxChars (characters or bytes).
void WrapLines(std::string &t, const TextLimits &lim, int &selStart, int &selEnd)
{
    size_t pos = 0;
    for (int line = 0; line < lim.nMaxLines; ++line) {
        size_t end = t.find('\r', pos);
        if (end == std::string::npos) end = t.size();
        if (CountByRule(t.substr(pos, end - pos), lim.bCountChars) > lim.nMaxChars) {
            size_t cut = FitEnd(t, pos, end, lim.bCountChars, lim.nMaxChars);
            if (cut < end) {
                t.insert(cut, "\r\n");
                ShiftForInsert(selStart, cut, 2);
                ShiftForInsert(selEnd, cut, 2);
                // The moved bytes join the start of the following line.
                size_t after = end + 2;
                if (t.compare(after, 2, "\r\n") == 0) {
                    t.erase(after, 2);
                    ShiftForErase(selStart, after, 2);
                    ShiftForErase(selEnd, after, 2);
                }
                end = cut;
            }
        }
        if (end >= t.size()) break;
        pos = end + 1;
        if (pos < t.size() && t[pos] == '\n') ++pos;
    }
}

// Drops everything from the line break that ends line keep.
void CutToLines(std::string &t, int keep)
{
    size_t pos = 0;
    for (int n = 0; n < keep; ++n) {
        pos = t.find('\n', pos);
        if (pos == std::string::npos) return;
        ++pos;
    }
    size_t lf = pos - 1;
    size_t cut = (lf > 0 && t[lf - 1] == '\r') ? lf - 1 : lf;
    t.resize(cut);
}

}  // namespace

bool IsTextCode(const char *text, std::string *digits)
{
    return CodeDigitsEnd(text, digits) != 0;
}

size_t TextCodeLength(const char *text)
{
    return CodeLength(text);
}

int CountTextChars(const char *text)
{
    if (!text) return 0;
    int n = 0;
    const char *p = text;
    while (*p) {
        if (IsSjisLeadByte(p)) {
            ++n;
            p += 2;
            continue;
        }
        size_t code = CodeLength(p);
        if (code) {
            ++n;
            p += code;
            continue;
        }
        if (*p != '\n') ++n;
        ++p;
    }
    return n;
}

int CountLines(const std::string &text)
{
    const char *p = text.c_str();  // up to the first zero byte
    if (*p == '\0') return 0;
    int n = 1;
    for (; *p; ++p)
        if (*p == '\n') ++n;
    return n;
}

int CountByRule(const std::string &text, int bCountChars)
{
    if (bCountChars) return CountTextChars(text.c_str());
    return static_cast<int>(std::strlen(text.c_str()));
}

int ApplyTextLimits(const TextLimits &limits, const std::string &prev, TextChange &change)
{
    std::string &t = change.text;
    const int readStart = change.nSelStart;
    const int readEnd = change.nSelEnd;
    int selStart = readStart;
    int selEnd = readEnd;
    const int writeSelection = change.bSetting ? 0 : 1;

    if (limits.nMaxLines <= 0 && limits.nMaxChars <= 0) return writeSelection;

    // A Backspace that removed a line break: a full line takes nothing in.
    if (change.bBackspace && selStart == selEnd && t.size() + 2 == prev.size() &&
        CountLines(t) < CountLines(prev) && limits.nMaxChars > 0) {
        size_t caret = selStart < 0 ? 0 : static_cast<size_t>(selStart);
        std::string before = prev.substr(0, caret < prev.size() ? caret : prev.size());
        size_t lf = before.rfind('\n');
        std::string line = lf == std::string::npos ? before : before.substr(lf + 1);
        if (CountByRule(line, limits.bCountChars) >= limits.nMaxChars) {
            t = prev;
            return writeSelection;
        }
    }

    if (limits.nMaxLines > 0 && limits.nMaxChars > 0) WrapLines(t, limits, selStart, selEnd);

    if (limits.nMaxLines > 0 && CountLines(t) > limits.nMaxLines) {
        if (change.bSetting) {
            CutToLines(t, limits.nMaxLines);
            return 0;
        }
        t = prev;
        selStart = readStart;
        selEnd = readEnd;
    }

    KeepInText(selStart, t);
    KeepInText(selEnd, t);
    change.nSelStart = selStart;
    change.nSelEnd = selEnd;
    return writeSelection;
}
