#pragma once
// The common open and save dialogs, showing a file in Explorer, the quit
// question and the wait and arrow cursors.
#include <windows.h>

#include <string>

#include "data/Containers.h"

// Two program-wide switches under which the file dialogs install a hook that
// does nothing (it changes how the system lays the dialog out): the hook is
// used when the first is non-zero, the second is 8 and the system is Vista
// or later. Both start at 0.
extern int g_nFileDialogHook;
extern int g_nFileDialogHookKind;

// Open dialog. fileBuf (bufLen bytes) is cleared first and receives the
// choice. With outPaths, the full path of every chosen file is appended.
// 1 when the user chose, 0 on cancel (outPaths is then left as it was).
int OpenFileDialog(HWND hOwner, char *fileBuf, int bufLen, const char *initialDir, const char *title,
                   const char *filter, const char *defExt, int bMultiSelect,
                   VECTOR_CLASS<std::string> *outPaths);

// Save dialog over a 260-byte fileBuf, cleared first unless bKeepName.
// 1 when the user chose a name.
int SaveFileDialog(HWND hOwner, char *fileBuf, const char *initialDir, const char *title,
                   const char *filter, const char *defExt, int bKeepName);

// Splits what a multi-select dialog wrote (zero-separated parts ending in a
// double zero, read no further than bufLen): one part is a full path, more
// parts are a folder followed by file names. Appends the full paths.
void SplitFileDialogPaths(const char *buffer, int bufLen, VECTOR_CLASS<std::string> &outPaths);

// Explorer's command for showing path selected: the program, its parameters
// ("/select," and the quoted file name) and the folder to start in.
void ExplorerSelectCommand(const char *path, std::string &program, std::string &params,
                           std::string &folder);
// Opens Explorer on the file's folder with the file selected; the result of
// ShellExecuteExA.
BOOL ShellSelectInExplorer(const char *path, HWND hOwner);

// "終了しますか？" with Yes and No (in English when bEnglish); 1 for Yes.
int ConfirmQuit(HWND hOwner, int bEnglish);

void SetWaitCursor();
void SetArrowCursor();
