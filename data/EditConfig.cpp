#include "data/EditConfig.h"

#include "data/Files.h"
#include "data/Motion.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/Report.h"

cEditConfig g_EditConfig;
cTestPlay g_TestPlay;

namespace {

// Data versions at which these files changed.
constexpr int kVerEditConfigReserved = 26;  // m_nReserved added
constexpr int kVerNoPaletteLegacy = 74;     // two palette values dropped
constexpr int kVerNoOptionLegacy = 77;      // one palette option dropped
constexpr int kVerStg2 = 106;               // stage files took the extension "stg2"
constexpr int kVerTestPlayFile = 221;       // test-play program moved to Testplay.dat

void GiveStageExtension(std::string &path)
{
    if (path.empty()) return;
    char changed[MAX_PATH];
    if (ChangeExtension(changed, path.c_str(), g_strExtStg)) path = changed;
}

}  // namespace

// ---- cWndPosInfo ----

cWndPosInfo::cWndPosInfo()
{
    Init();
    m_nFlag = 1;
}

int cWndPosInfo::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cWndPosInfo> f(op, this, other, file, version);
    f(&cWndPosInfo::m_bStored)(&cWndPosInfo::m_nX)(&cWndPosInfo::m_nY);
    f(&cWndPosInfo::m_nW)(&cWndPosInfo::m_nH)(&cWndPosInfo::m_nFlag);
    return f.Result();
}

void cWndPosInfo::Read(HANDLE file)
{
    cSerial::Read(file);
    ClampToScreen();
}

void cWndPosInfo::Set(int x, int y, int w, int h)
{
    m_bStored = 1;
    m_nX = x;
    m_nY = y;
    m_nW = w;
    m_nH = h;
}

void cWndPosInfo::ClampToScreen()
{
    ClampValue(&m_nX, 0, GetSystemMetrics(SM_CXFULLSCREEN));
    ClampValue(&m_nY, 0, GetSystemMetrics(SM_CYFULLSCREEN));
}

// ---- cEditConfig ----

cEditConfig::cEditConfig() { SetDefault(); }

void cEditConfig::SetDefault()
{
    Init();
    m_nUndoDepth = 3;
    m_bEvtEditPlaced = 1;
    m_bEvtEditBeforePlace = 1;
    m_bWorldEvtEditPlaced = 1;
    m_bWorldEvtEditBeforePlace = 1;
    m_bWorldEvtAutoNumber = 1;
    m_bOldTestAutoDetect = 1;
    m_strOldTestPath.clear();
    m_strDefaultStage = g_strPathDefaultStage;
}

int cEditConfig::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cEditConfig> f(op, this, other, file, version);
    f(&cEditConfig::m_strLastStage)(&cEditConfig::m_nPaletteMode);
    if (f.version() < kVerNoPaletteLegacy) f.Placeholder().Placeholder();
    f(&cEditConfig::m_nUndoDepth);
    f(&cEditConfig::m_bEvtEditPlaced)(&cEditConfig::m_bEvtEditBeforePlace);
    f(&cEditConfig::m_bWorldEvtEditPlaced)(&cEditConfig::m_bWorldEvtEditBeforePlace);
    f(&cEditConfig::m_bWorldEvtAutoNumber);
    if (f.version() < kVerNoOptionLegacy) f.Placeholder();
    f(&cEditConfig::m_bOldTestAutoDetect)(&cEditConfig::m_strOldTestPath);
    f(&cEditConfig::m_strDefaultStage)(&cEditConfig::m_strReserved);
    f.From(kVerEditConfigReserved, &cEditConfig::m_nReserved);
    return f.Result();
}

void cEditConfig::Read(HANDLE file)
{
    cSerial::Read(file);
    for (cWndPosInfo &pos : m_aWndPos) pos.Read(file);
    if (g_nFileVersion < kVerStg2) {
        GiveStageExtension(m_strLastStage);
        GiveStageExtension(m_strDefaultStage);
    }
}

int cEditConfig::Write(HANDLE file)
{
    const int result = cSerial::Write(file);
    for (cWndPosInfo &pos : m_aWndPos) pos.Write(file);
    return result;
}

// ---- cTestPlay ----

cTestPlay::cTestPlay() { SetDefault(); }

void cTestPlay::SetDefault()
{
    Init();
    m_bAutoDetect = 1;
    m_strGamePath.clear();
    m_nTraining = 2;
}

int cTestPlay::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cTestPlay> f(op, this, other, file, version);
    f.From(kVerTestPlayFile, &cTestPlay::m_bAutoDetect);
    f.From(kVerTestPlayFile, &cTestPlay::m_strGamePath);
    f(&cTestPlay::m_bNoRandomGrowth)(&cTestPlay::m_bNoRandomSense);
    f(&cTestPlay::m_nRandomSkill)(&cTestPlay::m_nLearnLevel)(&cTestPlay::m_nTraining);
    return f.Result();
}

// ---- loading ----

int LoadEditConfig()
{
    if (g_EditConfig.Load(g_strPathEditConfig)) return 1;
    // A failed load may have reset the record to zeros; start from the defaults.
    g_EditConfig = cEditConfig();
    if (GetFileAttributesA(g_strPathEditConfig) != INVALID_FILE_ATTRIBUTES) {
        // The new file exists but cannot be read: the old one is stale by
        // definition and is not consulted.
        WriteEcLog("EditConfig.Load 失敗");
        return 0;
    }
    if (!g_EditConfig.Load(g_strPathOldEditConfig)) {
        g_EditConfig = cEditConfig();
        WriteEcLog("EditConfig.Load 失敗 (旧パス)");
        return 0;
    }
    // Projects from before the move may lack the folder.
    char folder[MAX_PATH];
    lstrcpynA(folder, g_strPathEditConfig, MAX_PATH);
    PathRemoveFileName(folder);
    if (folder[0]) CreateDirectoryA(folder, nullptr);
    if (g_EditConfig.Save(g_strPathEditConfig)) {
        if (!DeleteFileA(g_strPathOldEditConfig)) WriteEcLog("EditConfig.DeleteFile 失敗 (旧パス)");
    }
    return 1;
}

int LoadTestPlay(int systemVersion)
{
    if (g_TestPlay.Load(g_strPathTestPlay)) return 1;
    // A failed load leaves the record as it was: the editor loads one project
    // per run, so that is still the constructor's defaults. Older projects keep
    // the program to start in the editor settings.
    if (systemVersion < kVerTestPlayFile) {
        g_TestPlay.SetDefault();
        g_TestPlay.m_bAutoDetect = g_EditConfig.m_bOldTestAutoDetect;
        g_TestPlay.m_strGamePath = g_EditConfig.m_strOldTestPath;
        g_TestPlay.m_nTraining = 2;
    }
    return 0;
}
