/*
 * Builds the benchmark project on disk. WriteBenchProject creates the folder, enters it, lets the
 * default-project code set up its data, then overwrites the project-wide tables, stage and world
 * map with generated contents sized by one Sizes row before writing everything out. Generated
 * names come from Text, and tables grow by copying their last existing row. RemoveTree deletes
 * such a folder afterwards, depth first.
 */
#include "tools/bench/BenchProject.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "data/Class.h"
#include "data/Enemy.h"
#include "data/Event.h"
#include "data/Friend.h"
#include "data/Land.h"
#include "data/MoveAI.h"
#include "data/Project.h"
#include "data/SkillList.h"
#include "data/Stage.h"
#include "data/WorldMap.h"
#include "tools/make_default_project/DefaultProject.h"

namespace bench {

namespace {

// Largest sizes: a 64 x 64 stage with 999 placed enemies of 10 movement-AI
// entries, 999 events of several pages, 99 position groups and four lines
// in each condition list; a 200 x 150 world map with 999 events; 999 skills
// in 16 skill lists, 999 allies, 999 enemies and 255 terrain records.
const Sizes kSizes[] = {
    {"full", 15, 64, 64, 999, 10, 999, 3, 8, 99, 16, 4, 200, 150, 999, 3, 16, 999, 999, 999, 255},
    {"tiny", 3, 8, 8, 9, 2, 9, 2, 2, 3, 4, 1, 20, 15, 9, 1, 2, 9, 9, 9, 16},
};

// Formats one integer into a name. snprintf cuts output longer than 63 bytes short and always
// terminates the buffer.
std::string Text(const char *format, int n)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, n);
    return buffer;
}

// Table rows past the default ones are copies of its last row, so that every
// row carries the per-list and per-element parts that the project expects.
template <class T>
void Grow(VECTOR_CLASS<T> &table, int rows)
{
    // The last row is copied before resize because resize may reallocate the table. Resizing to
    // fewer rows than are present drops the tail instead.
    const T last = table.empty() ? T() : table.back();
    table.resize(static_cast<size_t>(rows), last);
}

void BuildDatabase(const Sizes &s)
{
    Grow(g_vecLand, s.lands);
    // Each terrain row's index equals its position, and graphics cycle through 0 to 63.
    for (int i = 0; i < g_vecLand.Count(); ++i) {
        g_vecLand[i].m_nIndex = i;
        g_vecLand[i].m_nGraphic = i % 64;
        g_vecLand[i].m_strName = Text("地形%d", i);
    }
    Grow(g_vecSkillList, s.skillLists);
    for (int l = 0; l < g_vecSkillList.Count(); ++l) {
        cSkillList &list = g_vecSkillList[l];
        list.m_strName = Text("スキルリスト%d", l);
        // The skills spread over the lists; row 0 stands for "no skill".
        const int skills = s.skills * (l + 1) / s.skillLists - s.skills * l / s.skillLists;
        // List l gets floor(S(l+1)/L) - floor(Sl/L) skills, so the counts add up to exactly S over
        // all lists. With 999 skills in 16 lists, list 0 gets 62 and list 15 gets 999 - 936 = 63.
        // The extra row is row 0, which the naming loop skips.
        Grow(list.m_vSkill, skills + 1);
        for (int i = 1; i < list.m_vSkill.Count(); ++i) {
            list.m_vSkill[i].m_strName = Text("スキル%d", i);
            list.m_vSkill[i].m_strHelp = Text("スキル%dの説明文です。", i);
        }
        list.RenumberSkills();
    }
    RenumberSkillLists(g_vecSkillList);
    // Grown to allies + 1 rows, so indices 1 to allies exist beside row 0.
    Grow(g_vecFriend, s.allies + 1);
    for (int i = 0; i < g_vecFriend.Count(); ++i) {
        g_vecFriend[i].m_nIndex = i;
        g_vecFriend[i].m_strName = Text("味方%d", i);
    }
    Grow(g_vecEnemy, s.enemies + 1);
    for (int i = 0; i < g_vecEnemy.Count(); ++i) {
        cEnemy &e = g_vecEnemy[i];
        e.m_nIndex = i;
        // Uses class 1 when the class table has a row past row 0, and falls back to 0 otherwise.
        e.m_nClass = g_vecClass.Count() > 1 ? 1 : 0;
        e.m_strName = Text("敵%d", i);
        // Each enemy gets moveAIPerEnemy default-constructed movement-AI entries, the same count
        // as each placed enemy.
        e.m_vMoveAI.assign(static_cast<size_t>(s.moveAIPerEnemy), cMoveAI());
    }
}

cEventPage MakePage(const Sizes &s, int n)
{
    cEventPage page;
    // Graphics run from 1 to 32 and turn bases from 0 to 9, both cycling with n.
    page.m_nGraphic = 1 + n % 32;
    page.m_bTurnA = 1;
    page.m_nTurnABase = n % 10;
    for (int a = 0; a < s.actionsPerPage; ++a) {
        cEventAct act;
        // Kinds cycle through 1 to kEventActionKinds - 1 and never reach 0. For example, n = 5 and
        // a = 2 with 20 kinds give 1 + 7 % 19 = 8.
        act.m_nKind = 1 + (n + a) % (kEventActionKinds - 1);
        // Normalize runs before the text loop, which fills only the strings the action holds once
        // Normalize has run.
        act.Normalize();
        for (std::string &text : act.m_vecStr) text = Text("イベントのメッセージ%dです。", n + a);
        page.m_vecAct.push_back(act);
    }
    return page;
}

void BuildStage(const Sizes &s)
{
    cStage &st = g_Stage;
    // Resize comes before any Cell access. Cells get (x * 7 + y * 3) % lands, diagonal stripes
    // whose values are always terrain indices below lands.
    st.Resize(s.stageW, s.stageH);
    const int cells = s.stageW * s.stageH;
    for (int y = 0; y < s.stageH; ++y)
        for (int x = 0; x < s.stageW; ++x) *st.Cell(x, y) = (x * 7 + y * 3) % s.lands;
    st.m_vecEnemy.clear();
    for (int i = 0; i < s.putEnemies; ++i) {
        cPutEnemy put;
        put.m_nEnemy = 1 + i % s.enemies;
        // Positions wrap after every cells placements. On 64 x 64, i = 100 lands at (36, 1). The
        // enemy referred to runs from 1 to enemies, which exist because the table holds enemies +
        // 1 rows.
        put.m_nX = i % cells % s.stageW;
        put.m_nY = i % cells / s.stageW;
        put.m_vecMoveAI.assign(static_cast<size_t>(s.moveAIPerEnemy), cMoveAI());
        st.m_vecEnemy.push_back(put);
    }
    st.m_vecEvent.clear();
    for (int i = 0; i < s.events; ++i) {
        cEvent ev;
        // Events are placed from the last cell backwards, so event 0 sits at (63, 63) on a 64 x 64
        // stage. Events and placed enemies share cells only when their counts together exceed the
        // cell count.
        const int cell = (cells - 1 - i % cells);
        ev.m_nX = cell % s.stageW;
        ev.m_nY = cell / s.stageW;
        ev.m_strName = Text("イベント%d", i);
        // Event i's pages are built from i, i + 1, and so on, so neighbouring events carry the
        // same pages shifted by one.
        for (int p = 0; p < s.pagesPerEvent; ++p) ev.m_vecPage.push_back(MakePage(s, i + p));
        st.m_vecEvent.push_back(ev);
    }
    st.m_vecGroupPos.clear();
    for (int g = 0; g < s.groups; ++g) {
        cGroupPos group;
        group.m_strName = Text("グループ%d", g);
        for (int c = 0; c < s.cellsPerGroup; ++c) {
            // Each group takes a run of cellsPerGroup consecutive cells. At full size, group 98
            // starts at cell 1568, which is (32, 24).
            const int cell = (g * s.cellsPerGroup + c) % cells;
            group.m_vecPos.push_back(POINT{cell % s.stageW, cell / s.stageW});
        }
        // The group's own position is its first cell, so cellsPerGroup must be at least 1.
        group.m_nX = group.m_vecPos[0].x;
        group.m_nY = group.m_vecPos[0].y;
        st.m_vecGroupPos.push_back(group);
    }
    st.m_nAllyStartGroup = 0;
    // Win, lose and other condition lists each get condsPerList numbered lines.
    for (VECTOR_CLASS<cEndCond> *list : {&st.m_vecWinCond, &st.m_vecLoseCond, &st.m_vecOtherCond}) {
        list->assign(static_cast<size_t>(s.condsPerList), cEndCond());
        for (int i = 0; i < s.condsPerList; ++i) (*list)[i].m_strText = Text("条件%dの説明", i);
    }
}

void BuildWorldMap(const Sizes &s)
{
    cWorldMap &map = g_WorldMap;
    map.Resize(s.worldW, s.worldH);
    // With an empty chip table the modulus falls back to 1, which puts chip 0 in every cell.
    const int chips = map.m_vecWorldChip.Count() > 0 ? map.m_vecWorldChip.Count() : 1;
    for (int y = 0; y < s.worldH; ++y)
        for (int x = 0; x < s.worldW; ++x) *map.Cell(x, y) = (x + y * 5) % chips;
    map.m_vecEvent.clear();
    const int cells = s.worldW * s.worldH;
    for (int i = 0; i < s.worldEvents; ++i) {
        cWorldEvent ev;
        // Spread over the map: every seventh cell.
        const int cell = (i * 7) % cells;
        // On 200 x 150, i = 998 gives cell 6986, which is (186, 34). Since 999 * 7 < 30000, no two
        // events share a cell at full size.
        ev.m_nX = cell % s.worldW;
        ev.m_nY = cell / s.worldW;
        ev.m_strName = Text("ステージ%d", i + 1);
        for (int p = 0; p < s.worldPagesPerEvent; ++p) {
            cWorldEventPage page;
            page.m_nKind = 0;
            page.m_nGraphic = p % 4;
            page.m_nStageNo = 1 + i;
            page.m_strStageName = Text("ステージ名%d", i + 1);
            // Each page names a stage file numbered with three digits, for example Stage001.stg2
            // for event 0.
            page.m_strStagePath = Text("data\\stg\\Stage%03d.stg2", i + 1);
            ev.m_vecPage.push_back(page);
        }
        map.m_vecEvent.push_back(ev);
    }
}

}  // namespace

const Sizes *FindSizes(const char *name)
{
    for (const Sizes &s : kSizes) {
        // A null name matches no entry and returns nullptr without reaching strcmp.
        if (name && std::strcmp(name, s.name) == 0) return &s;
    }
    return nullptr;
}

int WriteBenchProject(const Sizes &sizes, const char *folder, std::string *error)
{
    // The result is ignored, so an existing folder is reused. Only a failure to enter it counts,
    // and it is reported with the folder's name.
    CreateDirectoryA(folder, nullptr);
    if (!SetCurrentDirectoryA(folder)) {
        if (error) *error = folder;
        return 0;
    }
    // The default subfolders are created relative to the new current folder.
    for (int i = 0; i < kDefaultProjectFolderCount; ++i) CreateDirectoryA(kDefaultProjectFolders[i], nullptr);
    cEvent startEvent;
    // The default data is set up first, and the bench builders then overwrite the tables, stage
    // and world map. The start event stays as the default set it.
    SetDefaultProjectData(startEvent);
    BuildDatabase(sizes);
    BuildStage(sizes);
    BuildWorldMap(sizes);
    // && stops at the first failure, so media is written only after the data was written. The
    // result is 1 or 0.
    return WriteDefaultData(startEvent, error) && WriteDefaultMedia(error);
}

void RemoveTree(const std::string &folder)
{
    WIN32_FIND_DATAA found;
    // Lists every entry of the folder. "." and ".." are skipped so the walk never re-enters the
    // folder itself or its parent.
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            const std::string path = folder + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileA(path.c_str());
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    // The folder is removed after its contents. Failures at every step are ignored.
    RemoveDirectoryA(folder.c_str());
}

}  // namespace bench
