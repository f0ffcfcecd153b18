// The name-from-file rule and the browse step of the media pages.
#include "editor/database/MediaFilePage.h"

#include "data/Files.h"
#include "framework/FileDialogs.h"

// Each filter string has NULs between its display text and its pattern; the literal's own
// terminator supplies the final NUL.
const MEDIA_BROWSE kBrowsePicture = {"image\\picture\\", "画像の選択", "ImageFile ( *.png;*.bmp )\0*.png;*.bmp\0",
                                     "png;bmp"};
const MEDIA_BROWSE kBrowseBack = {"image\\back\\", "画像の選択", "ImageFile ( *.png;*.bmp )\0*.png;*.bmp\0",
                                  "png;bmp"};
const MEDIA_BROWSE kBrowseSound = {"wave", "効果音の選択", "WaveFile ( *.wav )\0*.wav\0", "wav"};
const MEDIA_BROWSE kBrowseBgm = {"bgm\\", "BGMの選択", "BgmFile ( *.mid;*.ogg )\0*.mid;*.ogg\0", "mid;ogg"};

namespace {

// Forwards to OpenFileDialog with the last two arguments fixed at 0 and nullptr.
int OpenMediaFileDialog(HWND owner, char *buffer, int size, const char *folder, const char *title,
                        const char *filter, const char *defExt)
{
    return OpenFileDialog(owner, buffer, size, folder, title, filter, defExt, 0, nullptr);
}

// The dialog that BrowseMediaFile calls; it starts as the OpenFileDialog wrapper.
MediaFileDialogFn g_pfnMediaFileDialog = &OpenMediaFileDialog;

// Raised while the rule shows a name: showing it notifies the page, whose
// command runs the rule again.
int g_bSyncingName = 0;

}  // namespace

MediaFileDialogFn SetMediaFileDialogFn(MediaFileDialogFn fn)
{
    MediaFileDialogFn previous = g_pfnMediaFileDialog;
    // Null puts back the default, and the old pointer is returned so a caller can restore it
    // later.
    g_pfnMediaFileDialog = fn ? fn : &OpenMediaFileDialog;
    return previous;
}

void SyncNameWithFile(DLG_CLASS &page, VECTOR_CLASS<CTRL_EDITSTR_CLASS> &edits)
{
    // Returns at once when the page has no window, or when the call comes from the change
    // notification of its own SetText below.
    if (!page.m_hWnd || g_bSyncingName) return;
    CTRL_EDITSTR_CLASS *name = FindCtrlById(edits, IDC_DBMEDIA_NAME);
    if (!name) return;
    if (IsDlgButtonChecked(page.m_hWnd, IDC_DBMEDIA_NAME_IS_FILE) != BST_CHECKED) {
        name->Enable(1);
        return;
    }
    name->Enable(0);
    // As much of the path as its edit holds.
    char path[kMediaPathBytes + 1] = {};
    GetDlgItemTextA(page.m_hWnd, IDC_DBMEDIA_PATH, path, sizeof path);
    PathFileName(path);
    // A file name without an extension leaves the name edit as it is.
    if (!RemoveExtension(path)) return;
    // Equal text is not set again, which avoids a needless change notification.
    if (name->ReadText() == path) return;
    g_bSyncingName = 1;
    name->SetText(path);
    g_bSyncingName = 0;
}

MediaBrowseResult TakeBrowsedFile(char *path, VECTOR_CLASS<CTRL_EDITSTR_CLASS> &edits)
{
    // When no relative path exists the path edit is left untouched.
    if (!MakeRelativePath(path)) return kBrowseOtherDrive;
    if (CTRL_EDITSTR_CLASS *edit = FindCtrlById(edits, IDC_DBMEDIA_PATH)) edit->SetText(path);
    return kBrowseTaken;
}

MediaBrowseResult BrowseMediaFile(DLG_CLASS &page, VECTOR_CLASS<CTRL_EDITSTR_CLASS> &edits,
                                  const MEDIA_BROWSE &browse)
{
    char path[kMediaPathBytes] = {};
    // A zero return from the dialog function, such as a cancelled dialog, ends the step with
    // nothing shown.
    if (!g_pfnMediaFileDialog(page.m_hWnd, path, sizeof path, browse.folder, browse.title, browse.filter,
                              browse.defExt))
        return kBrowseCancelled;
    return TakeBrowsedFile(path, edits);
}
