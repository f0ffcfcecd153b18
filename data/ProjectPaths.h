#pragma once
// The project-relative paths of every project file. Both programs take the
// project folder to be the current directory, so the paths resolve against
// whatever it is when a file is opened. Code page 932 strings, never changed.
#include <string>

// PROJECT_PATHS lists the paths in the order they are built; each also has
// its own global. The comment says which program uses it.
enum PROJECT_PATH_ID {
    kPathData,
    kPathDefault,
    kPathDefaultStage,
    kPathOldEditConfig,
    kPathEditConfig,
    kPathTestPlay,
    kPathGValInfo,
    kPathMoveAITemplate,
    kPathEventPlt,
    kPathEventActionPlt,
    kPathWorldMap,
    kPathStartEvent,
    kPathClass,
    kPathFriend,
    kPathEnemy,
    kPathSkill,
    kPathCompatiType,
    kPathLand,
    kPathPartyVal,
    kPathPicture,
    kPathBack,
    kPathSound,
    kPathBgm,
    kPathCharaAnim,
    kPathEffectAnim,
    kPathHelp,
    kPathSystem,
    kPathSkillCsv,
    kPathKeyConfig,
    kPathWindow,
    kPathOption,
    kProjectPathCount
};
extern const char *const PROJECT_PATHS[kProjectPathCount];

extern const char g_strPathData[];  // editor and game
extern const char g_strPathDefault[];  // editor and game
extern const char g_strPathDefaultStage[];  // editor
extern const char g_strPathOldEditConfig[];  // editor
extern const char g_strPathEditConfig[];  // editor
extern const char g_strPathTestPlay[];  // editor and game
extern const char g_strPathGValInfo[];  // editor and game
extern const char g_strPathMoveAITemplate[];  // editor
extern const char g_strPathEventPlt[];  // editor
extern const char g_strPathEventActionPlt[];  // editor
extern const char g_strPathWorldMap[];  // editor and game
extern const char g_strPathStartEvent[];  // editor and game
extern const char g_strPathClass[];  // editor and game
extern const char g_strPathFriend[];  // editor and game
extern const char g_strPathEnemy[];  // editor and game
extern const char g_strPathSkill[];  // editor and game
extern const char g_strPathCompatiType[];  // editor and game
extern const char g_strPathLand[];  // editor and game
extern const char g_strPathPartyVal[];  // editor and game
extern const char g_strPathPicture[];  // editor and game
extern const char g_strPathBack[];  // editor and game
extern const char g_strPathSound[];  // editor and game
extern const char g_strPathBgm[];  // editor and game
extern const char g_strPathCharaAnim[];  // editor and game
extern const char g_strPathEffectAnim[];  // editor and game
extern const char g_strPathHelp[];  // editor and game
extern const char g_strPathSystem[];  // editor and game
extern const char g_strPathSkillCsv[];  // editor
extern const char g_strPathKeyConfig[];  // game
extern const char g_strPathWindow[];  // game
extern const char g_strPathOption[];  // game

// The extension of stage files (without the point), used by the stage
// editor's save and by the upgrades that give old stage paths this extension.
extern const char g_strExtStg[];
// The start of a save-slot file name: slot number "01" to "99", then ".dat".
extern const char g_strSaveDataFolder[];

// "csv\\Skill" + the two-digit number of the skill list (index + 1) + ".csv".
std::string SkillCsvPath(int nListIndex);
// g_strSaveDataFolder + the two-digit slot number + ".dat".
std::string SaveDataPath(int nSlot);
