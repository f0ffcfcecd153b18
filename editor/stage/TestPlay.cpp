#include "editor/stage/TestPlay.h"

#include <cstdio>
#include <cstring>
#include <new>

#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Project.h"
#include "data/ProjectPaths.h"
#include "data/Report.h"
#include "data/Timing.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/ProjectLoad.h"

namespace {

uint32_t g_nLastStart = 0;        // ClockNow of the last start
HANDLE g_hGameProcess = nullptr;  // the game of the last start
HANDLE g_hGameWait = nullptr;     // the wait on it
HWND g_hEndTarget = nullptr;      // the window told when it ends
volatile LONG g_nStartNumber = 0; // tells a late wait apart from the current one

VOID CALLBACK OnGameProcessEnded(PVOID param, BOOLEAN)
{
    // A worker thread of the system: only a message goes back to the
    // user-interface thread.
    if (g_hEndTarget) PostMessageA(g_hEndTarget, kMsgTestPlayEnded, reinterpret_cast<WPARAM>(param), 0);
}

void CopyPath(char *path, const char *text)
{
    snprintf(path, MAX_PATH, "%s", text);
}

}  // namespace

wchar_t *LoadStringResourceW(HMODULE module, unsigned id)
{
    // Sixteen entries per block: each a 16-bit count and that many 16-bit
    // characters.
    HRSRC info = FindResourceExA(module, MAKEINTRESOURCEA(6), MAKEINTRESOURCEA(id / 16 + 1),
                                 MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT));
    if (!info) info = FindResourceA(module, MAKEINTRESOURCEA(id / 16 + 1), MAKEINTRESOURCEA(6));
    if (!info) return nullptr;
    HGLOBAL handle = LoadResource(module, info);
    const DWORD size = SizeofResource(module, info);
    const WORD *p = handle ? static_cast<const WORD *>(LockResource(handle)) : nullptr;
    if (!p) return nullptr;
    const DWORD words = size / 2;
    DWORD pos = 0;
    for (unsigned entry = 0; entry < 16; ++entry) {
        if (pos >= words) return nullptr;
        const DWORD count = p[pos++];
        if (count > words - pos) return nullptr;  // a block cut short
        if (entry == id % 16) {
            if (count == 0) return nullptr;
            wchar_t *text = new (std::nothrow) wchar_t[count + 1];
            if (!text) return nullptr;
            for (DWORD k = 0; k < count; ++k) text[k] = static_cast<wchar_t>(p[pos + k]);
            text[count] = 0;
            return text;
        }
        pos += count;
    }
    return nullptr;
}

int ListExeFiles(VECTOR_CLASS<std::string> &names)
{
    char folder[MAX_PATH];
    char pattern[MAX_PATH];
    const DWORD n = GetCurrentDirectoryA(sizeof folder, folder);
    if (n == 0 || n >= sizeof folder) return 0;
    if (snprintf(pattern, sizeof pattern, "%s\\*.exe", folder) >= static_cast<int>(sizeof pattern)) return 0;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(pattern, &data);
    if (find == INVALID_HANDLE_VALUE) return 0;
    do {
        if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) names.push_back(data.cFileName);
    } while (FindNextFileA(find, &data));
    FindClose(find);
    return 1;
}

int FindGameByStringTable(char *path)
{
    VECTOR_CLASS<std::string> names;
    if (!ListExeFiles(names)) return 0;
    for (const std::string &name : names) {
        // Mapped for its resources only: a program of any architecture can
        // be read, and none of its code runs.
        HMODULE module =
            LoadLibraryExA(name.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        if (!module) continue;
        wchar_t *text = LoadStringResourceW(module, 1);
        const bool hit = text && wcscmp(text, L"GAME") == 0;
        DeleteAndNull(text);
        FreeLibrary(module);
        if (hit) {
            CopyPath(path, name.c_str());
            return 1;
        }
    }
    return 0;
}

int FindGameProgram(char *path)
{
    if (g_TestPlay.m_bAutoDetect) {
        if (FindGameByStringTable(path)) return 1;
    } else {
        CopyPath(path, g_TestPlay.m_strGamePath.c_str());
        WIN32_FIND_DATAA data;
        HANDLE find = path[0] ? FindFirstFileA(path, &data) : INVALID_HANDLE_VALUE;
        if (find != INVALID_HANDLE_VALUE) {
            FindClose(find);
            return 1;
        }
    }
    path[0] = 0;
    return 0;
}

void ReleaseTestPlayProcess()
{
    InterlockedIncrement(&g_nStartNumber);
    if (g_hGameWait) {
        UnregisterWait(g_hGameWait);  // a callback already running finds a stale number
        g_hGameWait = nullptr;
    }
    if (g_hGameProcess) {
        CloseHandle(g_hGameProcess);
        g_hGameProcess = nullptr;
    }
}

int CheckTestPlayProcess()
{
    if (!g_hGameProcess || WaitForSingleObject(g_hGameProcess, 0) != WAIT_OBJECT_0) return 0;
    ReleaseTestPlayProcess();
    if (bTestPlay) {
        ECSP("bTestPlay = FALSE;");
        bTestPlay = 0;
    }
    return 1;
}

void TestPlayProcessEnded(WPARAM startNumber)
{
    if (static_cast<LONG>(startNumber) != g_nStartNumber) return;
    CheckTestPlayProcess();
}

int StartTestPlay(const TEST_PLAY_HOST &host)
{
    char path[MAX_PATH];
    if (!FindGameProgram(path)) {
        ErrorBoxF("ゲームプログラムが見つかりません！");
        return 0;
    }
    // A game that ended without its notification no longer counts.
    CheckTestPlayProcess();
    const uint32_t now = ClockNow();
    if (bTestPlay == 1) {
        if (now - g_nLastStart < kTestPlayRestartQuiet) return 0;
        ErrorBoxF("二重起動はできません！\n二重起動でないのにこのエラーが出る場合はエディタープログラムとゲームプログラムのバージョンが合っていない可能性があります。");
        return 0;
    }
    g_nLastStart = now;
    bTestPlay = 1;

    if (g_EditState.m_bStageOpen) {
        if (g_EditState.m_strStagePath.empty()) {
            ErrorBoxF("ステージファイルのパスが無効です！\n1度はステージを保存しないと、テストプレイは実行できません！");
            bTestPlay = 0;
            return 0;
        }
        if (!host.saveStage || !host.saveStage(host.context, 1)) {
            ErrorBoxF("ステージファイルのパスが無効です！\n1度ステージを保存する必要があります！");
            bTestPlay = 0;
            return 0;
        }
        // The game would play an event palette other than the one shown:
        // a failed write (already reported with its file) stops the start.
        if (!SaveEventPalette(g_vecEventPlt, g_strPathEventPlt)) {
            bTestPlay = 0;
            return 0;
        }
        g_EditState.m_bEventPltChanged = 0;
        g_EditState.m_bStageChanged = 0;
        g_EditState.ClearHistory();
        if (host.refreshUndo) host.refreshUndo(host.context);
    }

    ReleaseTestPlayProcess();
    SHELLEXECUTEINFOA info = {};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;  // our own message reports a failure
    info.hwnd = host.hOwner;
    info.lpVerb = "open";
    info.lpFile = path;
    info.nShow = SW_SHOW;  // how the game knows that it is a test play
    if (!ShellExecuteExA(&info) || reinterpret_cast<INT_PTR>(info.hInstApp) <= 32) {
        if (info.hProcess) CloseHandle(info.hProcess);
        if (host.enableAll) host.enableAll(host.context, 1);
        bTestPlay = 0;
        MsgBox(host.hOwner, "ゲームプログラムが呼び出せません！", "エラー", MB_OK);
        return 0;
    }
    g_hGameProcess = info.hProcess;
    g_hEndTarget = host.hOwner;
    if (g_hGameProcess && g_hEndTarget) {
        const LONG number = InterlockedIncrement(&g_nStartNumber);
        if (!RegisterWaitForSingleObject(&g_hGameWait, g_hGameProcess, &OnGameProcessEnded,
                                         reinterpret_cast<PVOID>(static_cast<INT_PTR>(number)), INFINITE,
                                         WT_EXECUTEONLYONCE))
            g_hGameWait = nullptr;
    }
    g_bAppActive = 0;  // the loop sleeps until a message comes
    return 1;
}
