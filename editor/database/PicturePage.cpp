// The picture page.
#include "editor/database/PicturePage.h"

#include "data/Database.h"
#include "editor/database/DatabaseWindow.h"

DLG_DB_PICTURE *g_lpDbPicture = nullptr;

namespace {
// Picture 0 stands for "none" and is never shown.
const DB_LIST_SHAPE kPictureList = {IDC_DBPIC_LIST, 1, 999, 1, 2};
}  // namespace

DLG_DB_PICTURE::DLG_DB_PICTURE(DLG_CLASS *owner, WindowList *windowList)
    : DB_MEDIA_FILE_PAGE<cEdPicture>(kDbTabPicture, IDD_DB_PICTURE, owner, windowList, g_Database.m_vPicture,
                                     kPictureList, kBrowsePicture)
{
    // Registers the live instance; the destructor clears it only if it still points here.
    g_lpDbPicture = this;
    SetProc(&DlgProcOf<DLG_DB_PICTURE, &g_lpDbPicture>);
}

DLG_DB_PICTURE::~DLG_DB_PICTURE()
{
    if (g_lpDbPicture == this) g_lpDbPicture = nullptr;
}

void DLG_DB_PICTURE::RefreshPage()
{
    // Name-to-file syncing runs only while m_bInit is clear; once the page is set up, a refresh
    // leaves the names untouched.
    if (!m_bInit) SyncNameWithFile(*this, m_vecEditStr);
}
