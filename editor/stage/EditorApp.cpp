#include "editor/stage/EditorApp.h"

#include <commctrl.h>
#include <mmsystem.h>

#include "data/DataFile.h"
#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Files.h"
#include "data/GValInfo.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/RandomNames.h"
#include "data/Report.h"
#include "data/System.h"
#include "data/Timing.h"
#include "framework/Bgm.h"
#include "framework/KeyHook.h"
#include "framework/Mci.h"
#include "framework/SoundEffects.h"
#include "framework/WindowList.h"
#include "editor/resources/resource.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/stage/EditHistory.h"
#include "data/SkillCsv.h"
#include "editor/stage/StageMainDlg.h"
#include "editor/stage/ProjectLoad.h"
#include "editor/stage/TestPlay.h"
#include "editor/stage/ViewMain.h"
#include "editor/stage/WorldMapDlg.h"

int bTestPlay = 0;
int g_bAppActive = 0;
int g_bFocusRequest = 0;
int g_nFocusTarget = 0;
unsigned char g_bEditorInitialised = 0;
GAME_SETTINGS g_EditorIniSettings = {};
// The window list first, the application window's object after it: objects
// of one file are destroyed in the reverse order of their definitions, and
// the windows that the application window's object owns leave the list as
// they are deleted, so the list must outlive it. (Across files the order is
// the linker's: the object once stood in another file and was destroyed
// after the list, whose freed storage it then wrote to.)
WindowList g_WindowList;
VIEW_MAIN g_ViewMain;
BGM_CLASS g_Bgm;
MCI_CLASS g_Mci;
CURSOR_CLASS g_EditCursor;
VECTOR_CLASS<std::string> g_vecRandomNameList;
HANDLE g_hEditorMutex = nullptr;

namespace {

// Created in this order at every start.
const char *const kProjectFolders[] = {
    "e_data", "e_image", "user_data", "data", "data\\database", "data\\stg", "data\\random_name",
    "csv", "image", "image\\back", "image\\picture", "wave", "bgm",
};

// The sound previews' devices, in slot order; the table outlives them.
const char *const kPreviewWaves[] = {
    "wave\\決定.wav", "wave\\キャンセル.wav", "wave\\エラー.wav", "wave\\コピー.wav", "wave\\free.wav", nullptr,
};

// The one music slot of the previews.
BGM_OGG_ENTRY g_aOggPreview[1] = {{"bgm\\Free.ogg", 100}};
BGM_MIDI_ENTRY g_aMidiPreview[1] = {{"bgm\\Free.mid", 0, 100}};

}  // namespace

bool AskSecondEditor()
{
    return ShowMessageBox(nullptr, "既に起動しています。\n二重起動しますか？  ※非推奨。データの上書き保存に注意！\n",
                          "二重起動", MB_YESNO) == IDYES;
}

void CreateProjectFolders()
{
    for (const char *folder : kProjectFolders) CreateDirectoryA(folder, nullptr);
}

ATOM RegisterEditorClass(HINSTANCE hInstance)
{
    WNDCLASSA wc = {};
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &VIEW_MAIN::StaticWndProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIconA(hInstance, MAKEINTRESOURCEA(IDI_EDITOR));
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszMenuName = MAKEINTRESOURCEA(IDR_MENU_APP);
    wc.lpszClassName = g_szEditorWndClass;
    return RegisterClassA(&wc);
}

bool InitEditor(HINSTANCE hInstance)
{
    timeBeginPeriod(1);
    g_nDataVersion = 261;
    g_bConvert = 0;
    g_bFileTooNew = 0;

    if (!CopyDefaultData(nullptr)) return false;
    CreateProjectFolders();
    LoadRandomNameLists(g_vecRandomNameList);
    InitSkillCsvColumns(g_vecSkillCsvColumn);

    LoadEditConfig();

    if (!LoadProject()) {
        if (!g_bFileTooNew)
            ErrorBoxF("%s", "プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！");
        else
            ErrorBoxF("%s", "プロジェクトのロードに失敗しました！");
        // The stage that may have caused it is not opened again.
        g_EditConfig.m_strLastStage.clear();
        g_EditConfig.Save(g_strPathEditConfig);
        return false;
    }
    OpenLastStage(g_EditConfig.m_strLastStage.c_str());

    SetSystemIniDefaults(g_EditorIniSettings, g_System.m_vecIni);
    if (!ReadSystemIni("System.ini", g_EditorIniSettings, g_System.m_vecIni))
        SetSystemIniDefaults(g_EditorIniSettings, g_System.m_vecIni);

    // Without the outside Ogg library the music manager has shown its
    // message; the editor goes on without Ogg previews.
    g_Bgm.Init(1, g_aOggPreview, g_aMidiPreview, 1, g_EditorIniSettings.nMidiDirectMusic);
    g_Mci.OpenList("waveaudio", kPreviewWaves);

    InitCommonControls();

    VIEW_MAIN &view = g_ViewMain;
    view.SetLayout(640, 480, 100, 100, WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX);
    HWND hWnd = CreateWindowExA(0, g_szEditorWndClass, g_szEditorTitle, 0, 9999, 9999, view.m_rcWindow.Width(),
                                view.m_rcWindow.Height(), nullptr, nullptr, hInstance, nullptr);
    if (!hWnd) {
        OutOfMemoryBox();
        return false;
    }
    g_hMainWnd = hWnd;
    ShowWindow(hWnd, SW_SHOW);
    UpdateWindow(hWnd);

    view.CreateAppWindow(hWnd);
    g_lpMainDlg = view.CreateMainDlg();

    if (g_EditState.m_bStageOpen) SetStagePaletteMode(g_EditConfig.m_nPaletteMode);
    if (g_lpMainDlg && g_lpMainDlg->m_hWnd) SetFocus(g_lpMainDlg->m_hWnd);
    g_bEditorInitialised = 1;
    return true;
}

int EditorIdle()
{
    if (!g_lpMainDlg) return 1;
    PROP_DATABASE *db = g_lpPropDatabase;
    const bool animating = db && (db->m_nCurPage == 7 || db->m_nCurPage == 8 || db->m_lpSkillSheet);
    if (animating) {
        while (!CheckFrameTime(20)) Sleep(1);
    } else {
        WaitMessage();
    }
    if (g_bFocusRequest) {
        g_bFocusRequest = 0;
        if (g_nFocusTarget == 0 && g_lpMainDlg && g_lpMainDlg->m_hWnd) SetFocus(g_lpMainDlg->m_hWnd);
        if (g_nFocusTarget == 2 && g_lpWorldMapDlg && g_lpWorldMapDlg->m_hWnd) SetFocus(g_lpWorldMapDlg->m_hWnd);
    }
    g_WindowList.OnIdle();
    if (g_lpPropDatabase) {
        g_lpPropDatabase->OnIdle(1);
        if (g_lpPropDatabase->m_lpSkillSheet) g_lpPropDatabase->m_lpSkillSheet->OnIdle(1);
    }
    return 1;
}

int RunEditorLoop()
{
    MSG msg;
    for (;;) {
        if (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) return static_cast<int>(msg.wParam);
            if (g_WindowList.PreTranslate(&msg)) continue;
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        } else if (g_WindowList.CloseFinishedSheet()) {
            // A sheet ended by its own buttons goes at once, also while the
            // editor is inactive and would otherwise wait for a message.
            continue;
        } else if (bTestPlay == 1 || !g_bAppActive) {
            WaitMessage();
        } else {
            EditorIdle();
        }
    }
}

void ExitEditor()
{
    // The windows are gone with the application window; their objects go
    // now, while everything they reach on the way out (the window list
    // above all) still exists, not at the program's static destruction.
    g_ViewMain.ReleaseMainDlg();
    timeEndPeriod(1);
    ReleaseTestPlayProcess();
    if (g_bEditorInitialised) {
        g_EditConfig.m_strLastStage = g_EditState.m_strStagePath;
        g_EditConfig.m_nPaletteMode = g_EditState.m_nPaletteMode;
        g_EditConfig.Save(g_strPathEditConfig);
    }
    SaveGValInfoFile(g_vecGValInfo, g_strPathGValInfo);
    ReleaseSoundEffects();
    g_Mci.Release();
    g_Bgm.Release();
    if (cHook::IsInstalled()) cHook::Uninstall();
}
