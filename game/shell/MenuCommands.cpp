// Cursor rows and window widths of the menus' command lists, and the text
// widths the menus lay out with.
#include <algorithm>

#include "data/Report.h"
#include "data/SystemRecords.h"
#include "framework/TextRules.h"
#include "game/shell/MenuServices.h"

int cCmd::GetCursorPos(int number, const VECTOR_CLASS<cCmd> &list)
{
    if (number < 0 || number >= list.Count()) {
        ECMSP("%s", "cCmd::GetCursorPos 番号が不正です！");
        return 0;
    }
    if (!list[number].m_bEnable) return 0;
    int row = 0;
    for (int i = 0; i < number; ++i)
        if (list[i].m_bEnable) ++row;
    return row;
}

int cCmd::GetWindowWidth(const VECTOR_CLASS<cCmd> &list, int unit)
{
    int widest = 1;
    for (const cCmd &cmd : list)
        if (cmd.m_bEnable) widest = std::max(widest, CountTextChars(cmd.m_strName.c_str()) + 1);
    return unit * widest;
}

int GetStringWidth(const char *text)
{
    return text ? CountTextChars(text) : 0;
}

int GetMaxLineWidth(const char *text)
{
    if (!text) return 0;
    int widest = 0;
    std::string line;
    for (const char *p = text;; ++p) {
        if (*p == 0 || *p == '\n') {
            widest = std::max(widest, CountTextChars(line.c_str()));
            if (*p == 0) break;
            line.clear();
            continue;
        }
        // A double-byte character goes into the line whole, so a trail byte
        // equal to a line feed never splits it.
        if (IsDBCSLeadByteEx(932, static_cast<BYTE>(*p)) && p[1]) line.push_back(*p++);
        line.push_back(*p);
    }
    return widest;
}
