// The sound-effect page.
#include "editor/database/SoundPage.h"

#include "data/Database.h"
#include "editor/database/DatabaseWindow.h"
#include "framework/Mci.h"
#include "editor/stage/EditorApp.h"

DLG_DB_SOUND *g_lpDbSound = nullptr;

namespace {
// Sound 0 stands for "none" and is never shown.
const DB_LIST_SHAPE kSoundList = {IDC_DBSOUND_LIST, 1, 999, 1, 2};
}  // namespace

DLG_DB_SOUND::DLG_DB_SOUND(DLG_CLASS *owner, WindowList *windowList)
    : DB_MEDIA_FILE_PAGE<cEdSound>(kDbTabSound, IDD_DB_SOUND, owner, windowList, g_Database.m_vSound, kSoundList,
                                   kBrowseSound)
{
    g_lpDbSound = this;
    SetProc(&DlgProcOf<DLG_DB_SOUND, &g_lpDbSound>);
}

DLG_DB_SOUND::~DLG_DB_SOUND()
{
    if (g_lpDbSound == this) g_lpDbSound = nullptr;
}

void DLG_DB_SOUND::AfterBrowse()
{
    // The chosen path reaches the working copy at once; the command's own
    // write-back then stores the record again with the derived name.
    Records().ApplyEdit();
}

void DLG_DB_SOUND::Play()
{
    if (m_Edit.m_strFile.empty()) return;
    PlayMciPreview(g_Mci, m_hWnd, m_Edit.m_strFile.c_str());
}
