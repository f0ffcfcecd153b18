/*
 * Defines the fixed relative path strings of the project and builds PROJECT_PATHS, which indexes
 * them by PROJECT_PATH_ID. Two helpers compose numbered file names from a prefix, a zero-padded
 * number and an extension. They write into a 64-byte buffer that any int fits, so the result is
 * never cut.
 */
#include "data/ProjectPaths.h"

#include <cstdio>

const char g_strPathData[] = "data\\";
const char g_strPathDefault[] = "default\\";
const char g_strPathDefaultStage[] = "data\\stg\\Default.stg2";
const char g_strPathOldEditConfig[] = "data\\EditConfig.dat";
const char g_strPathEditConfig[] = "e_data\\EditConfig.dat";
const char g_strPathTestPlay[] = "e_data\\Testplay.dat";
const char g_strPathGValInfo[] = "data\\GValInfo.dat";
const char g_strPathMoveAITemplate[] = "data\\MoveAITemplate.dat";
const char g_strPathEventPlt[] = "data\\EventPlt.dat";
const char g_strPathEventActionPlt[] = "data\\EventActionPlt.dat";
const char g_strPathWorldMap[] = "data\\database\\WorldMap.dat";
const char g_strPathStartEvent[] = "data\\database\\StartEvent.dat";
const char g_strPathClass[] = "data\\database\\Class.dat";
const char g_strPathFriend[] = "data\\database\\Friend.dat";
const char g_strPathEnemy[] = "data\\database\\Enemy.dat";
const char g_strPathSkill[] = "data\\database\\Skill.dat";
const char g_strPathCompatiType[] = "data\\database\\CompatiType.dat";
const char g_strPathLand[] = "data\\database\\Land.dat";
const char g_strPathPartyVal[] = "data\\database\\PartyVal.dat";
const char g_strPathPicture[] = "data\\database\\Picture.dat";
const char g_strPathBack[] = "data\\database\\Back.dat";
const char g_strPathSound[] = "data\\database\\Sound.dat";
const char g_strPathBgm[] = "data\\database\\Bgm.dat";
const char g_strPathCharaAnim[] = "data\\database\\CharaAnim.dat";
const char g_strPathEffectAnim[] = "data\\database\\EffectAnim.dat";
const char g_strPathHelp[] = "data\\database\\Help.dat";
const char g_strPathSystem[] = "data\\database\\System.dat";
const char g_strPathSkillCsv[] = "csv\\Skill";
const char g_strPathKeyConfig[] = "user_data\\KeyConfig.dat";
const char g_strPathWindow[] = "user_data\\Window.dat";
const char g_strPathOption[] = "user_data\\Option.dat";

// Entry k must be the path for enum value k, since the enum is the only index. Reordering either
// list silently pairs IDs with the wrong files.
const char *const PROJECT_PATHS[kProjectPathCount] = {
    g_strPathData,
    g_strPathDefault,
    g_strPathDefaultStage,
    g_strPathOldEditConfig,
    g_strPathEditConfig,
    g_strPathTestPlay,
    g_strPathGValInfo,
    g_strPathMoveAITemplate,
    g_strPathEventPlt,
    g_strPathEventActionPlt,
    g_strPathWorldMap,
    g_strPathStartEvent,
    g_strPathClass,
    g_strPathFriend,
    g_strPathEnemy,
    g_strPathSkill,
    g_strPathCompatiType,
    g_strPathLand,
    g_strPathPartyVal,
    g_strPathPicture,
    g_strPathBack,
    g_strPathSound,
    g_strPathBgm,
    g_strPathCharaAnim,
    g_strPathEffectAnim,
    g_strPathHelp,
    g_strPathSystem,
    g_strPathSkillCsv,
    g_strPathKeyConfig,
    g_strPathWindow,
    g_strPathOption,
};

const char g_strExtStg[] = "stg2";
const char g_strSaveDataFolder[] = "user_data\\SaveData";

std::string SkillCsvPath(int nListIndex)
{
    char name[64];
    // The number is index + 1 with at least two digits: index 0 gives csv\Skill01.csv, and index
    // 99 gives csv\Skill100.csv.
    std::snprintf(name, sizeof(name), "%s%02d.csv", g_strPathSkillCsv, nListIndex + 1);
    return name;
}

std::string SaveDataPath(int nSlot)
{
    char name[64];
    // The slot is used as given, not shifted. Slot 3 gives user_data\SaveData03.dat, a file
    // directly in user_data.
    std::snprintf(name, sizeof(name), "%s%02d.dat", g_strSaveDataFolder, nSlot);
    return name;
}
