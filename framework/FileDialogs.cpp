/*
 * Wraps the common open and save dialogs around fixed flag sets, with a do-nothing hook added when
 * g_nFileDialogHook and g_nFileDialogHookKind allow it. What the open dialog writes is split into
 * full paths by SplitFileDialogPaths. ExplorerSelectCommand builds the Explorer command line, and
 * ShellSelectInExplorer runs it. The quit question and the cursor setters are one-call helpers.
 */
#include "framework/FileDialogs.h"

#include <commdlg.h>
#include <shellapi.h>

#include <cstring>

#include "data/Files.h"
#include "data/Report.h"
#include "data/SystemReport.h"

int g_nFileDialogHook = 0;
int g_nFileDialogHookKind = 0;

namespace {

// The open dialog accepts only existing files, leaves the process's current directory as it was,
// and hides the read-only box.
constexpr DWORD kOpenFlags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_FILEMUSTEXIST |
                             OFN_NOCHANGEDIR | OFN_HIDEREADONLY;
// OFN_FILEMUSTEXIST is left out here: Windows documents that it makes the
// save dialog refuse every name that does not exist yet (Wine lets it pass),
// and a new name is what a save dialog is for.
constexpr DWORD kSaveFlags = OFN_EXPLORER | OFN_NONETWORKBUTTON | OFN_ALLOWMULTISELECT |
                             OFN_NOCHANGEDIR | OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
// The save dialog always assumes a 260-byte buffer, so every caller's fileBuf must be at least
// that large.
constexpr int kSaveBuffer = 260;

UINT_PTR CALLBACK DoNothingHook(HWND, UINT, WPARAM, LPARAM)
{
    // Returning 0 leaves every message to the dialog's default handling; the hook's only effect is
    // that it is present.
    return 0;
}

void AddHook(OPENFILENAMEA &ofn)
{
    // All three conditions must hold; otherwise the dialog runs with no hook.
    if (g_nFileDialogHook && g_nFileDialogHookKind == 8 && IsOsAtLeast(6, 0)) {
        ofn.Flags |= OFN_ENABLEHOOK;
        ofn.lpfnHook = DoNothingHook;
    }
}

}  // namespace

void SplitFileDialogPaths(const char *buffer, int bufLen, VECTOR_CLASS<std::string> &outPaths)
{
    VECTOR_CLASS<std::string> parts;
    int i = 0;
    // The scan stops at an empty part (the double zero) or at bufLen, whichever comes first.
    while (i < bufLen && buffer[i] != '\0') {
        int start = i;
        while (i < bufLen && buffer[i] != '\0') ++i;
        parts.push_back(std::string(buffer + start, buffer + i));
        ++i;  // the zero after the part
    }
    if (parts.empty()) return;
    // A single part is a full path: a single-select result, or a multi-select with one file.
    if (parts.size() == 1) {
        outPaths.push_back(parts[0]);
        return;
    }
    std::string folder = parts[0];
    // A drive's root already ends with its separator ("C:\").
    const bool hasSeparator = !folder.empty() && folder.back() == '\\' &&
                              !(folder.size() >= 2 && IsSjisLeadByte(folder.c_str() + folder.size() - 2));
    for (int k = 1; k < parts.Count(); ++k)
        outPaths.push_back(folder + (hasSeparator ? "" : "\\") + parts[k]);
}

int OpenFileDialog(HWND hOwner, char *fileBuf, int bufLen, const char *initialDir, const char *title,
                   const char *filter, const char *defExt, int bMultiSelect,
                   VECTOR_CLASS<std::string> *outPaths)
{
    if (!fileBuf || bufLen <= 0) return 0;
    // Clearing the buffer means there is no initial name and the buffer is zero past whatever the
    // dialog writes, so the split finds its terminating zeros.
    std::memset(fileBuf, 0, static_cast<size_t>(bufLen));
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = hOwner;
    // The instance is taken from the owner window; with no owner it stays null.
    ofn.hInstance = hOwner ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(hOwner, GWLP_HINSTANCE)) : nullptr;
    ofn.lpstrFilter = filter;
    ofn.lpstrFile = fileBuf;
    ofn.nMaxFile = static_cast<DWORD>(bufLen);
    ofn.nMaxFileTitle = MAX_PATH;
    ofn.lpstrInitialDir = initialDir;
    ofn.lpstrTitle = title;
    ofn.lpstrDefExt = defExt;
    ofn.Flags = kOpenFlags | (bMultiSelect ? OFN_ALLOWMULTISELECT : 0);
    AddHook(ofn);
    // On cancel or error the function returns before outPaths is touched.
    if (!GetOpenFileNameA(&ofn)) return 0;
    if (outPaths) SplitFileDialogPaths(fileBuf, bufLen, *outPaths);
    return 1;
}

int SaveFileDialog(HWND hOwner, char *fileBuf, const char *initialDir, const char *title,
                   const char *filter, const char *defExt, int bKeepName)
{
    if (!fileBuf) return 0;
    // With bKeepName the caller's text becomes the initial name; the last byte is zeroed so that
    // text ends inside the 260 bytes.
    if (!bKeepName)
        std::memset(fileBuf, 0, kSaveBuffer);
    else
        fileBuf[kSaveBuffer - 1] = '\0';
    OPENFILENAMEA ofn = {};
    ofn.lStructSize = sizeof(ofn);
    ofn.hwndOwner = hOwner;
    ofn.lpstrFilter = filter;
    ofn.lpstrFile = fileBuf;
    ofn.nMaxFile = kSaveBuffer;
    ofn.nMaxFileTitle = MAX_PATH;
    ofn.lpstrInitialDir = initialDir;
    ofn.lpstrTitle = title;
    ofn.lpstrDefExt = defExt;
    ofn.Flags = kSaveFlags;
    AddHook(ofn);
    return GetSaveFileNameA(&ofn) ? 1 : 0;
}

void ExplorerSelectCommand(const char *path, std::string &program, std::string &params,
                           std::string &folder)
{
    char windows[MAX_PATH] = {};
    GetWindowsDirectoryA(windows, MAX_PATH);
    program = std::string(windows) + "\\EXPLORER.EXE";

    char buffer[MAX_PATH] = {};
    if (path) {
        std::strncpy(buffer, path, MAX_PATH - 1);
    }
    char name[MAX_PATH];
    // The full path is copied before PathRemoveFileName changes buffer, so name can still be
    // reduced to the file name afterwards.
    std::memcpy(name, buffer, MAX_PATH);
    PathRemoveFileName(buffer);
    folder = buffer;
    PathFileName(name);
    // Quoted: a name with a comma or a blank would otherwise end the switch.
    params = std::string("/select,\"") + name + "\"";
}

BOOL ShellSelectInExplorer(const char *path, HWND hOwner)
{
    std::string program, params, folder;
    ExplorerSelectCommand(path, program, params, folder);
    SHELLEXECUTEINFOA info = {};
    info.cbSize = sizeof(info);
    // SEE_MASK_NOCLOSEPROCESS hands back the Explorer process handle, which is closed at once
    // without waiting.
    info.fMask = SEE_MASK_NOCLOSEPROCESS;
    info.hwnd = hOwner;
    info.lpVerb = "open";
    info.lpFile = program.c_str();
    info.lpParameters = params.c_str();
    info.lpDirectory = folder.c_str();
    info.nShow = SW_SHOWNORMAL;
    BOOL ok = ShellExecuteExA(&info);
    if (info.hProcess) CloseHandle(info.hProcess);
    return ok;
}

int ConfirmQuit(HWND hOwner, int bEnglish)
{
    const char *text = bEnglish ? "Would you like to quit?\n" : "終了しますか？\n";
    const char *caption = bEnglish ? "End confirmation" : "終了確認";
    // Only Yes gives 1; No, or a box that failed, gives 0.
    return ShowMessageBox(hOwner, text, caption, MB_YESNO) == IDYES ? 1 : 0;
}

void SetWaitCursor()
{
    // A null instance loads the system's stock cursor.
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
}

void SetArrowCursor()
{
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
}
