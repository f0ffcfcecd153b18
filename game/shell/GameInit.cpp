// InitGame and UnInitGame: the start-up steps between the window's creation
// and the game thread, and the release after the message loop.
#include <windows.h>
#include <commctrl.h>
#include <mmsystem.h>

#include <cstdlib>

#include "data/Class.h"
#include "data/Database.h"
#include "data/DataFile.h"
#include "data/EditConfig.h"
#include "data/Enemy.h"
#include "data/Event.h"
#include "data/Files.h"
#include "data/Friend.h"
#include "data/GValInfo.h"
#include "data/Land.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/Report.h"
#include "data/SkillList.h"
#include "data/System.h"
#include "data/VectorSerial.h"
#include "data/WorldMap.h"
#include "game/battle/BattleServices.h"
#include "game/map/MapScene.h"
#include "game/battle/RandomNameLists.h"
#include "game/shell/Diagnostics.h"
#include "game/shell/Engine.h"
#include "game/shell/CharaTexture.h"
#include "game/shell/Font.h"
#include "game/shell/PartyView.h"
#include "game/shell/Tone.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameMenusHooks.h"
#include "game/shell/GameMusic.h"
#include "game/shell/GameOption.h"
#include "game/shell/GameScene.h"
#include "game/shell/GameSound.h"
#include "game/shell/GameStart.h"
#include "game/shell/GameWindow.h"
#include "game/shell/Input.h"
#include "game/shell/SystemImages.h"
#include "game/shell/WindowInfo.h"

const char kWindowDepthText[] =
    "画面モードが不正です！\nウインドウモードではSystem.iniの設定と画面の色の設定を合わせて下さい！";
const char kScreenModeText[] = "画面モードが不正です！\nSystem.iniと画面の設定を見直して下さい！";

namespace {

const char kDefaultDataFailedText[] =
    "「data」フォルダの作成に失敗…\n「default」フォルダに問題がある可能性があります。";

// Created in this order at every start; failures are ignored.
const char *const kGameFolders[] = {
    "user_data", "data", "data\\database", "data\\stg", "data\\random_name", "csv",
    "image", "image\\back", "image\\picture", "wave", "bgm",
};

// The failure of a project table or record: the path in a box (saying so
// when the file is newer than this program), then the window is closed.
bool LoadFailed(const char *path)
{
    ErrorBoxF("%s のロードに失敗！%s", path, FileTooNewLine());
    CloseMainWindow(CloseReaction::PostCloseMessage);
    return false;
}

template <class T>
bool LoadTable(VECTOR_CLASS<T> &table, const char *path)
{
    return LoadVectorFile(table, path) ? true : LoadFailed(path);
}

bool LoadRecord(cSerial &record, const char *path)
{
    return record.Load(path) ? true : LoadFailed(path);
}

// The database allies and enemies: numbered by position, with their class
// applied.
template <class T>
void PrepareCharacters(VECTOR_CLASS<T> &table)
{
    for (int i = 0; i < table.Count(); ++i) {
        table[i].m_nIndex = i;
        table[i].ApplyClass(false);
    }
}

void LoadTestPlaySettings()
{
    if (g_TestPlay.Load(g_strPathTestPlay)) return;
    g_TestPlay.SetDefault();
    g_TestPlay.m_bAutoDetect = 1;
    g_TestPlay.m_strGamePath.clear();
    g_TestPlay.m_nTraining = 2;
}

// Step 11: the depth in use, or false with the refusal shown.
bool SetColourDepth(HWND hWnd)
{
    HDC dc = GetDC(hWnd);
    const int desktop = GetDeviceCaps(dc, BITSPIXEL);
    ReleaseDC(hWnd, dc);
    const char *text = nullptr;
    const int depth = ChooseColourDepth(g_GameSettings.nColor, g_bWindowed, desktop, &text);
    if (!depth) {
        ErrorBoxF("%s", text);
        return false;
    }
    g_nColorDepth = depth;
    if (g_GameSettings.nWindowMode == 2) g_ViewMain.AddStyle(WS_THICKFRAME);
    return true;
}

// Step 15: the stored position of a windowed game, kept on the work area
// of the monitor it falls on (or the nearest one), whatever the file holds;
// a stored client size below the window's smallest has been raised to it on
// reading. A file that cannot be read leaves the window where and as large
// as it was created; the file is kept aside when the position is saved at
// the close.
void RestoreWindowPosition(int &showCommand)
{
    if (!g_bWindowed || !g_WindowInfo.Load(g_strPathWindow)) return;
    const RECT work = WorkAreaAt(g_WindowInfo.m_nX, g_WindowInfo.m_nY);
    RECT own, client;
    if (g_GameSettings.nWindowMode == 2 && GetWindowRect(g_hMainWnd, &own) && GetClientRect(g_hMainWnd, &client)) {
        // The whole window fits: the frame and the caption take their part
        // of the work area first.
        const int frameW = (own.right - own.left) - client.right;
        const int frameH = (own.bottom - own.top) - client.bottom;
        int width = g_WindowInfo.m_nWidth, height = g_WindowInfo.m_nHeight;
        FitClientSize(width, height, work, frameW, frameH);
        g_ViewMain.SetClientSize(width, height);
    }
    GetWindowRect(g_hMainWnd, &own);
    int x = g_WindowInfo.m_nX, y = g_WindowInfo.m_nY;
    ClampToWorkArea(x, y, own.right - own.left, own.bottom - own.top, work);
    g_ViewMain.Move(x, y);
    if (g_WindowInfo.m_bMaximised) showCommand = SW_MAXIMIZE;
}

}  // namespace

int ChooseColourDepth(int color, int windowed, int desktopBpp, const char **text)
{
    const int depth = color != 0 ? color : windowed ? desktopBpp : 32;
    const bool supported = depth == 16 || depth == 32;
    if (supported && (!windowed || depth == desktopBpp)) return depth;
    if (text) *text = (supported && windowed) ? kWindowDepthText : kScreenModeText;
    return 0;
}

void ApplyFrameSetup(const GAME_FRAME_SETUP &setup)
{
    g_bWindowed = setup.bWindowed;
    g_Game.m_nFps = setup.nFps;
    g_Game.m_dFpsRate = setup.dFpsRate;
    g_Game.m_dFpsInverse = setup.dFpsInverse;
    g_Game.m_nFadeSpeed = setup.nFadeSpeed;
    SetInputRepeat(g_vecInput.At(0), InputRepeatDelay(setup.nFps), InputRepeatInterval(setup.nFps));
}

bool LoadGameTables()
{
    // A missing file of the common variables changes nothing; one that is
    // there but cannot be read stops the start like every other table.
    if (!LoadVectorFile(g_vecGValInfo, g_strPathGValInfo) && UnreadableFileReason(g_strPathGValInfo))
        return LoadFailed(g_strPathGValInfo);
    if (!LoadTable(g_vecLand, g_strPathLand)) return false;
    for (int i = 0; i < g_vecLand.Count(); ++i) g_vecLand[i].m_nIndex = i;
    if (!LoadTable(g_vecSkillList, g_strPathSkill)) return false;
    RenumberSkillLists(g_vecSkillList);
    if (!LoadTable(g_vecClass, g_strPathClass)) return false;
    for (int i = 0; i < g_vecClass.Count(); ++i) g_vecClass[i].m_nIndex = i;
    if (!LoadTable(g_vecFriend, g_strPathFriend)) return false;
    // Ally 0 stands for "nobody" and is never hired.
    if (!g_vecFriend.empty()) g_vecFriend[0].m_nClass = 0;
    PrepareCharacters(g_vecFriend);
    if (!LoadTable(g_vecEnemy, g_strPathEnemy)) return false;
    if (!g_vecEnemy.empty()) g_vecEnemy[0].m_nClass = 0;
    PrepareCharacters(g_vecEnemy);
    if (!LoadRecord(g_WorldMap, g_strPathWorldMap)) return false;
    return LoadRecord(g_StartEvent, g_strPathStartEvent);
}

bool LoadGameSystem()
{
    return LoadRecord(g_System, g_strPathSystem);
}

bool InitGame(int showCommand)
{
    HWND hWnd = g_hMainWnd;
    // 1-2
    timeBeginPeriod(1);
    std::srand(timeGetTime());
    g_nDataVersion = 261;
    g_bConvert = 1;
    g_nFileVersion = 0;
    SetCurrentSceneTypeFn(GameCurrentSceneType);
    SetBattleSystemSoundFn(PlaySystemSE);
    SetRemoveUnitFromMapFn(RemoveUnitFromLiveMap);
    InstallPartyView();
    // 3-4
    if (!CopyDefaultData(hWnd)) {
        WriteReportEcMsg("%s", kDefaultDataFailedText);
        return false;
    }
    for (const char *folder : kGameFolders) CreateDirectoryA(folder, nullptr);
    // 5-8
    if (g_bTestPlay) LoadTestPlaySettings();
    LoadRandomNames(g_vecRandomName);
    if (!g_Database.LoadResources()) return false;
    if (!LoadGameSystem()) return false;
    // 9-11
    LoadGameSettings("System.ini", g_GameSettings, g_System.m_vecIni);
    ApplyFrameSetup(NormaliseGameSettings(g_GameSettings));
    if (!SetColourDepth(hWnd)) return false;
    // 12
    InitCommonControls();
    g_ViewMain.m_lpfnProc = reinterpret_cast<void *>(&VIEW_MAIN::StaticWndProc);
    g_ViewMain.Init(0, nullptr, nullptr);
    // 13-14
    const int vsync = g_GameSettings.nVSync != 0;
    if (!DDInit(g_GameSettings.nDirect3D, hWnd, 640, 480, g_nColorDepth, vsync, g_bWindowed, 1, 60, vsync,
                g_SystemSurface, kSystemImageTable, kSystemImageCount)) {
        WriteEcLog("DDInit失敗");
        return false;
    }
    g_DD.lpDevInfo->szTextureError = kTextureErrorText;
    SetMirrorAliases(g_SystemSurface);
    // 15-17
    RestoreWindowPosition(showCommand);
    ShowWindow(hWnd, showCommand);
    WriteVideoReport(1);
    WriteEcLog("DDInit成功");
    DDSetTransmit(g_System.m_byTransR, g_System.m_byTransG, g_System.m_byTransB);
    // 18-19
    g_DisplayBox.bInitialised = 1;
    if (!DDLoadSurfaceList(g_SystemSurface, kStartupImages, kStartupImageCount)) return false;
    ApplyWindowTone(GetPartyView().GetWindowTone());
    BuildGreyMapChara(&g_SystemSurface[kGreyMapCharaImage]);
    if (!CreateGameFonts(g_System.m_nFont, g_System.m_bEvenSpacing)) return false;
    // 20-24
    g_Option.Load(g_strPathOption);
    StartGameMusic(g_GameSettings.nMidiDirectMusic, g_Option.m_bBgm);
    PrepareSoundEffectTables(g_vecSoundEffects, g_vecSeSource, g_System.m_vecSeFile, g_Database.m_vSound);
    if (!DS_Init(hWnd, 22050, 8, 1)) {
        WriteEcLog("DS_Init失敗！");
        return false;
    }
    LoadSoundEffects(g_vecSoundEffects, g_vecSeSource, g_Option.GetVolumeDb());
    WriteEcLog("3");
    // 25
    for (INPUT_STATE &state : g_vecInput) state.SetJoyButtonMasks();
    if (!LoadKeyConfig(g_strPathKeyConfig, g_KeyConfig)) SetDefaultKeyConfig(g_KeyConfig);
    // 26-28
    if (!LoadGameTables()) return false;
    g_bDatabaseLoaded = 1;
    PrepareSaveSlotSummaries();
    BuildClassCharaTextures();
    // 29
    SetWindowTextA(hWnd, g_System.m_strGameName.c_str());
    WriteEcLog("4");
    return true;
}

void UnInitGame()
{
    // The double-byte glyphs that font 2 cached in this run.
    if (g_DD.bInitialised && g_Font[2].m_lpFastFont_FullAdd)
        WriteReport("Font16 : %d", g_Font[2].m_lpFastFont_FullAdd->m_nCount);
    timeEndPeriod(1);
    ReleaseSoundEffects();
    g_Bgm.Release();
    g_Game.DeleteAllScenes();
    ReleaseClassCharaTextures();
    ReleaseGameFonts();
    DDUnInit();
}
