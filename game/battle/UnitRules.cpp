/*
 * Loads the numbered random-name lists from data\random_name into a table of name lists, and
 * restores a unit's HP, SP and use counts. Names are read as raw bytes, with no conversion.
 */
#include "game/battle/UnitRules.h"

#include <windows.h>

#include <cstdio>

#include "data/Project.h"
#include "data/Skill.h"
#include "data/SkillList.h"

RandomNameTable g_vecRandomNames;

namespace {

// One name a line; carriage returns and empty lines are dropped.
bool ReadNameFile(const std::string &path, VECTOR_CLASS<std::string> &names)
{
    // Binary mode keeps carriage returns visible so they can be dropped by hand, whatever line
    // endings the file has.
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    std::string line;
    int c;
    while ((c = std::fgetc(f)) != EOF) {
        if (c == '\n') {
            if (!line.empty()) names.push_back(line);
            line.clear();
        } else if (c != '\r') {
            line.push_back(char(c));
        }
    }
    if (!line.empty()) names.push_back(line);
    std::fclose(f);
    return true;
}

}  // namespace

int LoadRandomNames(RandomNameTable &table)
{
    table.clear();
    // Numbers run 000 to 999 and stop at the first gap or unreadable file, so later files after a
    // gap are never read. Only the first file matching each number's wildcard is used.
    for (int n = 0; n < 1000; ++n) {
        char pattern[MAX_PATH];
        std::snprintf(pattern, sizeof pattern, "data\\random_name\\RandomName%03d_*.txt", n);
        WIN32_FIND_DATAA found;
        HANDLE h = FindFirstFileA(pattern, &found);
        if (h == INVALID_HANDLE_VALUE) break;
        FindClose(h);
        VECTOR_CLASS<std::string> names;
        if (!ReadNameFile(std::string("data\\random_name\\") + found.cFileName, names)) break;
        table.push_back(names);
    }
    return table.Count();
}

void cChara::RecoverAll()
{
    m_Param[kParamHP].m_nCurrent = m_Param[kParamHP].m_nValue;
    m_Param[kParamSP].m_nCurrent = m_Param[kParamSP].m_nValue;
    // Only lists present in both tables are visited. Skill 0 and out-of-range skills are skipped.
    // Only cost type 1 skills with a use limit get their counts back.
    for (int l = 0; l < m_vSlotSkill.Count() && l < g_vecSkillList.Count(); ++l) {
        const cSkillList &list = g_vecSkillList[l];
        if (!list.m_bRestoreUses) continue;
        for (cAcqSkill &entry : m_vSlotSkill[l]) {
            if (entry.m_nSkill <= 0 || entry.m_nSkill >= list.m_vSkill.Count()) continue;
            const cSkill &skill = list.m_vSkill[entry.m_nSkill];
            if (skill.m_nCostType == 1 && !skill.m_bNoUseLimit) entry.m_nUsesLeft = skill.m_nUseLimit;
        }
    }
}
