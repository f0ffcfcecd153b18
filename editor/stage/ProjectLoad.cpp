#include "editor/stage/ProjectLoad.h"

#include "data/Class.h"
#include "data/ColourKey.h"
#include "data/Database.h"
#include "data/DataFile.h"
#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Enemy.h"
#include "data/Event.h"
#include "data/Friend.h"
#include "data/GValInfo.h"
#include "data/Land.h"
#include "data/MoveAI.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/Report.h"
#include "data/SkillList.h"
#include "data/Stage.h"
#include "data/System.h"
#include "data/VectorSerial.h"
#include "data/WorldMap.h"
#include "editor/stage/EditorPictures.h"
#include "editor/stage/StageMainDlg.h"

cEvent g_StartEvent;

namespace {

const char kEventPltFallback[] = "data\\plt\\default.plt";

// A required table: a failure is reported (newer file or missing file).
template <class T>
int LoadRequiredTable(VECTOR_CLASS<T> &table, const char *path)
{
    if (LoadVectorFile(table, path)) return 1;
    ReportLoadFailure(path);
    return 0;
}

int LoadRequiredRecord(cSerial &record, const char *path)
{
    if (record.Load(path)) return 1;
    ReportLoadFailure(path);
    return 0;
}

void SetColourKeyFromSystem()
{
    const unsigned char key[4] = {g_System.m_byTransB, g_System.m_byTransG, g_System.m_byTransR, 0};
    SetKeyColour(key);
}

void LoadEventPalette()
{
    if (LoadVectorFile(g_vecEventPlt, g_strPathEventPlt)) return;
    ReportUnreadableSetAside(g_strPathEventPlt);
    g_vecEventPlt.assign(1, cEvent());
    g_vecEventPlt[0].m_strName = "デフォルト";
    LoadVectorFile(g_vecEventPlt, kEventPltFallback);
}

}  // namespace

int LoadProjectData()
{
    if (!LoadRequiredTable(g_vecGValInfo, g_strPathGValInfo)) return 0;
    if (g_vecGValInfo.Count() != kGValInfoCount) g_vecGValInfo.resize(kGValInfoCount);

    if (!g_Database.LoadResources()) return 0;
    if (!LoadRequiredRecord(g_System, g_strPathSystem)) return 0;
    // Projects older than the test-play file keep its fields in the editor
    // settings; the version is that of System.dat, the file read last.
    if (!LoadTestPlay(g_nFileVersion)) ReportUnreadableSetAside(g_strPathTestPlay);
    SetColourKeyFromSystem();

    if (!LoadRequiredTable(g_vecLand, g_strPathLand)) return 0;
    if (!LoadRequiredTable(g_vecSkillList, g_strPathSkill)) return 0;
    RenumberSkillLists(g_vecSkillList);
    if (!LoadRequiredTable(g_vecClass, g_strPathClass)) return 0;
    if (!LoadRequiredTable(g_vecFriend, g_strPathFriend)) return 0;
    if (!LoadRequiredTable(g_vecEnemy, g_strPathEnemy)) return 0;

    // A missing or damaged default stage is no error: the new-stage defaults.
    if (!g_Stage.Load(g_EditConfig.m_strDefaultStage.c_str())) {
        g_Stage.SetDefault();
        g_Stage.Validate();
    }
    if (!LoadRequiredTable(g_vecMoveAITemplate, g_strPathMoveAITemplate)) return 0;
    LoadEventPalette();
    if (!LoadRequiredTable(g_vecEventActPlt, g_strPathEventActionPlt)) return 0;
    if (!LoadRequiredRecord(g_WorldMap, g_strPathWorldMap)) return 0;
    if (!LoadRequiredRecord(g_StartEvent, g_strPathStartEvent)) return 0;
    return 1;
}

int LoadProject()
{
    if (!LoadProjectData()) return 0;
    if (!LoadEditorPictures(g_WorldMap.m_strBackImage.c_str())) return 0;

    g_EditState.m_bStageOpen = 0;
    g_EditState.m_strStagePath.clear();
    return 1;
}

int OpenLastStage(const char *path)
{
    if (path && path[0] && g_Stage.Load(path)) {
        g_EditState.m_bStageOpen = 1;
        g_EditState.m_strStagePath = path;
        return 1;
    }
    // A failed load leaves the stage as it was; it becomes the new-stage
    // defaults, and a stage file that is there but unreadable is named.
    if (path && path[0]) {
        g_Stage.SetDefault();
        ReportUnreadableSetAside(path);
    }
    g_EditState.m_bStageOpen = 0;
    g_EditState.m_strStagePath.clear();
    return 0;
}

int DLG_MAIN::LoadDefaultStage()
{
    const std::string path = g_EditConfig.m_strDefaultStage;
    if (!g_Stage.Load(path.c_str())) {
        g_Stage.SetDefault();
        g_Stage.Validate();
        ErrorBoxF("デフォルトステージ %s の読み込みに失敗しました！", path.c_str());
    }
    // The new stage must be saved under a name of its own.
    g_EditState.m_bStageOpen = 1;
    g_EditState.m_strStagePath.clear();
    return 1;
}

int SaveGValInfoFile(VECTOR_CLASS<cGValInfo> &table, const char *path)
{
    return SaveVectorFile(table, path);
}

int SaveEventPalette(VECTOR_CLASS<cEvent> &palette, const char *path)
{
    return SaveVectorFile(palette, path);
}

int SaveMoveAITemplateFile(VECTOR_CLASS<cMoveAITemplate> &table, const char *path)
{
    return SaveVectorFile(table, path);
}
