/*
 * Builds a default project inside a given folder. SetDefaultProjectData resets the program's
 * global tables and fills them with the sample game. WriteDefaultData then saves each table or
 * record to its data file, and WriteDefaultProject adds System.ini, the random-name list, the
 * media and the music. WriteDefaultProject makes the target the current folder so every relative
 * path below lands inside it, and it puts the previous folder back once the writers have run. Each
 * writer stops at its first failure and, where it reports one, puts the failing path into the
 * optional error string. The data must be set before it is saved, and the serial placeholder is
 * reset to 0 before each save.
 */
#include "tools/make_default_project/DefaultProject.h"

#include <windows.h>

#include <cstdio>

#include "data/Class.h"
#include "data/DataFile.h"
#include "data/Database.h"
#include "data/EditConfig.h"
#include "data/Enemy.h"
#include "data/Event.h"
#include "data/Friend.h"
#include "data/GValInfo.h"
#include "data/Land.h"
#include "data/MoveAI.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/SkillList.h"
#include "data/Stage.h"
#include "data/System.h"
#include "data/SystemRecords.h"
#include "data/VectorSerial.h"
#include "data/WorldMap.h"
#include "tools/make_default_project/SampleDatabase.h"
#include "tools/make_default_project/SampleEnemyAi.h"
#include "tools/make_default_project/SampleRecovery.h"
#include "tools/make_default_project/SampleStage.h"
#include "tools/make_default_project/SampleUnitEvents.h"
#include "tools/make_default_project/SampleWorldMap.h"

// A second path for the event palette; WriteDefaultData writes the same g_vecEventPlt both here
// and to g_strPathEventPlt.
const char kDefaultEventPltPath[] = "data\\plt\\default.plt";

// These folders are relative to the project folder and are created only after WriteDefaultProject
// has switched into it. The nested entries come after their parents ("data" before "data\\stg"),
// because CreateDirectoryA makes one level at a time.
const char *const kDefaultProjectFolders[] = {
    "e_data", "e_image", "user_data", "data", "data\\database", "data\\stg", "data\\plt",
    "data\\random_name", "csv", "image", "image\\back", "image\\picture", "wave", "bgm",
};
// The count follows the array's length, so adding a folder needs no second edit.
const int kDefaultProjectFolderCount = sizeof kDefaultProjectFolders / sizeof kDefaultProjectFolders[0];

const char *const kDefaultDataFiles[] = {
    g_strPathGValInfo, g_strPathCompatiType, g_strPathPartyVal, g_strPathPicture, g_strPathBack,
    g_strPathCharaAnim, g_strPathEffectAnim, g_strPathSound, g_strPathBgm, g_strPathHelp,
    g_strPathSystem, g_strPathTestPlay, g_strPathLand, g_strPathSkill, g_strPathClass,
    g_strPathFriend, g_strPathEnemy, g_strPathDefaultStage, kSampleStagePath, g_strPathMoveAITemplate,
    g_strPathEventPlt, kDefaultEventPltPath, g_strPathEventActionPlt, g_strPathWorldMap,
    g_strPathStartEvent, g_strPathEditConfig,
};
// The count follows the array's length, as for the folders.
const int kDefaultDataFileCount = sizeof kDefaultDataFiles / sizeof kDefaultDataFiles[0];

// Written with one name per line, each ending in CRLF, by WriteDefaultRandomNames.
const char kDefaultRandomNamePath[] = "data\\random_name\\RandomName000_名前.txt";
const char *const kDefaultRandomNames[] = {
    "アルス", "ミレーユ", "ガイウス", "セシル", "リオナ", "バルド", "エリシア", "カイン", "フィオナ", "ロラン",
};
const int kDefaultRandomNameCount = sizeof kDefaultRandomNames / sizeof kDefaultRandomNames[0];

namespace {

// The common-variable table always holds this many entries.
constexpr int kGValInfoCount = 1000;
// Tables whose entry 0 stands for "none" start with it and one real entry.
constexpr int kDefaultTableRows = 2;

// Records the path in *error when error is given, and always returns 0, so call sites can write
// `return Fail(...)`.
int Fail(std::string *error, const char *path)
{
    if (error) *error = path;
    return 0;
}

// Values no record keeps are written as 0.
template <class R>
int SaveRecord(R &record, const char *path)
{
    // Resetting before every save keeps a value left over from an earlier save out of this file.
    g_nSerialPlaceholder = 0;
    return record.Save(path);
}

template <class T>
int SaveTable(VECTOR_CLASS<T> &table, const char *path)
{
    g_nSerialPlaceholder = 0;
    return SaveVectorFile(table, path);
}

}  // namespace

// The order matters. The plain defaults come first, and the sample setters then index into them:
// the two land rows (indices 0 and 1) exist before SetSampleLands, skill list 0 exists before
// AddSampleHealSkill reads g_vecSkillList[kSampleHealList], and SetSampleCharacters fills
// g_vecFriend before GiveSampleHeal indexes it.
void SetDefaultProjectData(cEvent &startEvent)
{
    // The table always holds 1000 default entries.
    g_vecGValInfo.assign(kGValInfoCount, cGValInfo());
    g_Database.SetDefault();
    g_System.SetDefault();
    g_TestPlay.SetDefault();
    g_vecLand.assign(kDefaultTableRows, cLand());
    g_vecSkillList.assign(1, cSkillList());
    // Renumbering runs on the single fresh list before any sample skills are added to it.
    RenumberSkillLists(g_vecSkillList);
    for (size_t i = 0; i < kDefaultTableRows; ++i) g_vecLand[i].m_nIndex = static_cast<int>(i);
    g_Stage.SetDefault();
    g_vecMoveAITemplate.assign(1, cMoveAITemplate());
    // The palette a project without its own starts with.
    g_vecEventPlt.assign(1, cEvent());
    g_vecEventPlt[0].m_strName = "デフォルト";
    g_vecEventActPlt.assign(1, cEventActPlt());
    g_WorldMap.SetDefault();
    SetSampleLands(g_vecLand);
    SetSampleWorldMap(g_WorldMap);
    AddSampleWorldEntry(g_WorldMap);
    g_EditConfig.SetDefault();
    // The sample game's database: title, party variables, music, sounds,
    // help, the skills of list 0 (the map's recovery skill first), classes,
    // allies and enemies.
    SetSampleSystem();
    AddSampleHealSkill(g_vecSkillList[kSampleHealList]);
    SetSampleSkills();
    SetSampleClasses();
    SetSampleCharacters();
    // The leader and the healer know the recovery skill; the party starts
    // with some.
    GiveSampleHeal(g_vecFriend[kSampleAllyLeader]);
    GiveSampleHeal(g_vecFriend[kSampleAllyHealer]);
    // The computer units' records: the enemy healer knows it too.
    AddSampleEnemyRecords();
    BuildSampleStartEvent(startEvent);
    AddSampleHealStock(startEvent);
}

// Saves in a fixed order and stops at the first failure, naming that file in *error. Files saved
// earlier stay on disk.
int WriteDefaultData(const cEvent &startEvent, std::string *error)
{
    if (!SaveTable(g_vecGValInfo, g_strPathGValInfo)) return Fail(error, g_strPathGValInfo);
    // Reset by hand here, because SaveResources is not called through SaveRecord or SaveTable.
    g_nSerialPlaceholder = 0;
    if (!g_Database.SaveResources()) return Fail(error, "data\\database (resource tables)");
    if (!SaveRecord(g_System, g_strPathSystem)) return Fail(error, g_strPathSystem);
    if (!SaveRecord(g_TestPlay, g_strPathTestPlay)) return Fail(error, g_strPathTestPlay);
    if (!SaveTable(g_vecLand, g_strPathLand)) return Fail(error, g_strPathLand);
    if (!SaveTable(g_vecSkillList, g_strPathSkill)) return Fail(error, g_strPathSkill);
    if (!SaveTable(g_vecClass, g_strPathClass)) return Fail(error, g_strPathClass);
    if (!SaveTable(g_vecFriend, g_strPathFriend)) return Fail(error, g_strPathFriend);
    if (!SaveTable(g_vecEnemy, g_strPathEnemy)) return Fail(error, g_strPathEnemy);
    if (!SaveRecord(g_Stage, g_strPathDefaultStage)) return Fail(error, g_strPathDefaultStage);
    // The sample stage is built only after the default stage has been saved, and it is written to
    // its own path.
    cStage sample;
    BuildSampleStage(sample);
    {
        // Its event actions are normalised against the open stage: the
        // sample itself while it is written.
        const cStage open = g_Stage;
        // g_Stage is swapped back before the result is checked, so the open stage is restored even
        // when the save fails.
        g_Stage = sample;
        const bool saved = SaveRecord(sample, kSampleStagePath);
        g_Stage = open;
        if (!saved) return Fail(error, kSampleStagePath);
    }
    if (!SaveTable(g_vecMoveAITemplate, g_strPathMoveAITemplate)) return Fail(error, g_strPathMoveAITemplate);
    if (!SaveTable(g_vecEventPlt, g_strPathEventPlt)) return Fail(error, g_strPathEventPlt);
    if (!SaveTable(g_vecEventPlt, kDefaultEventPltPath)) return Fail(error, kDefaultEventPltPath);
    if (!SaveTable(g_vecEventActPlt, g_strPathEventActionPlt)) return Fail(error, g_strPathEventActionPlt);
    if (!SaveRecord(g_WorldMap, g_strPathWorldMap)) return Fail(error, g_strPathWorldMap);
    // A copy is made because SaveRecord takes a non-const reference, while startEvent is const
    // here.
    cEvent start(startEvent);
    if (!SaveRecord(start, g_strPathStartEvent)) return Fail(error, g_strPathStartEvent);
    if (!SaveRecord(g_EditConfig, g_strPathEditConfig)) return Fail(error, g_strPathEditConfig);
    return 1;
}

// Once one fprintf fails, `ok` stays false and the && skips the remaining writes. The function
// returns 1 only if every line was written and fclose succeeded.
int WriteDefaultRandomNames()
{
    FILE *f = std::fopen(kDefaultRandomNamePath, "wb");
    if (!f) return 0;
    bool ok = true;
    for (int i = 0; i < kDefaultRandomNameCount; ++i) ok = ok && std::fprintf(f, "%s\r\n", kDefaultRandomNames[i]) > 0;
    return (std::fclose(f) == 0 && ok) ? 1 : 0;
}

// Writes one "key=value" line, ending in CRLF, for each entry of g_System.m_vecIni, then a closing
// "Exit" line. With no entries the file holds only "Exit".
int WriteSystemIni(const char *path)
{
    FILE *f = std::fopen(path, "wb");
    if (!f) return 0;
    bool ok = true;
    for (const cIni &key : g_System.m_vecIni)
        ok = ok && std::fprintf(f, "%s=%d\r\n", key.m_strKey.c_str(), key.m_nValue) > 0;
    ok = ok && std::fputs("Exit\r\n", f) >= 0;
    return (std::fclose(f) == 0 && ok) ? 1 : 0;
}

int WriteDefaultProject(const char *folder, std::string *error)
{
    char previous[MAX_PATH];
    // The caller's folder is saved first so that it can be restored at the end.
    if (!GetCurrentDirectoryA(sizeof previous, previous)) return Fail(error, "(current folder)");
    // The result is not checked: an existing folder is fine, and SetCurrentDirectoryA below
    // decides whether the folder can be used.
    CreateDirectoryA(folder, nullptr);
    if (!SetCurrentDirectoryA(folder)) return Fail(error, folder);

    int ok = 1;
    for (int i = 0; i < kDefaultProjectFolderCount; ++i) CreateDirectoryA(kDefaultProjectFolders[i], nullptr);
    cEvent startEvent;
    SetDefaultProjectData(startEvent);
    // Each later writer runs only if every earlier one succeeded. WriteDefaultData,
    // WriteDefaultMedia and WriteDefaultMusic set *error themselves; the other two report through
    // Fail.
    if (!WriteDefaultData(startEvent, error)) ok = 0;
    else if (!WriteSystemIni("System.ini")) ok = Fail(error, "System.ini");
    else if (!WriteDefaultRandomNames()) ok = Fail(error, kDefaultRandomNamePath);
    else if (!WriteDefaultMedia(error)) ok = 0;
    else if (!WriteDefaultMusic(error)) ok = 0;

    // Runs whether or not the writers succeeded, so the caller's relative paths keep working
    // afterwards.
    SetCurrentDirectoryA(previous);
    return ok;
}
