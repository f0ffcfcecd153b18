// The editor program Quillmoor2. It has no command line: the current
// directory is the project folder.
#include <windows.h>
#include <shlwapi.h>

#include <cstdio>

#include "data/Containers.h"
#include "data/Files.h"
#include "data/Report.h"
#include "data/SystemReport.h"
#include "framework/Dialog.h"
#include "editor/resources/resource.h"
#include "editor/stage/EditorApp.h"

namespace {

// Folders the program may be started from during development; from one of
// them it moves to the game folder beside it. None is set up here.
const char *const kBuildFolders[] = {nullptr};

void LeaveBuildFolder()
{
    char current[MAX_PATH];
    if (!GetCurrentDirectoryA(MAX_PATH, current)) return;
    for (const char *folder : kBuildFolders) {
        if (!folder || lstrcmpiA(current, folder) != 0) continue;
        if (!SetCurrentDirectoryA("..\\Game")) ECSP("%s", "SetCurrentDirectory失敗？");
        return;
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
{
    SetDefaultScrollIds(IDC_SCROLL_H, IDC_SCROLL_V);
    LeaveBuildFolder();
    SetEcLog(0, "EC_Editor.txt");
    // The editor's own internal errors destroy its window at once.
    SetProgramCloseReaction(CloseReaction::DestroyMainWindow);

    char report[MAX_PATH] = "Report_Editor.txt";
    MakeAbsolutePath(report);
    if (!CreateReportFile(report)) return 0;
    WriteReport("App : ver %s", "261");
    WriteSystemReport();

    g_hEditorMutex = CreateMutexA(nullptr, FALSE, "Quillmoor2_Editor");
    if (GetLastError() == ERROR_ALREADY_EXISTS && !AskSecondEditor()) {
        ReleaseMutex(g_hEditorMutex);
        CloseHandle(g_hEditorMutex);
        return 0;
    }
    if (!RegisterEditorClass(hInstance)) return 0;
    if (!InitEditor(hInstance)) return 0;

    const int result = RunEditorLoop();
    ExitEditor();
    ReleaseMutex(g_hEditorMutex);
    CloseHandle(g_hEditorMutex);
    return result;
}
