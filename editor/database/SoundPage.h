#pragma once
// The sound-effect page, tab 11 of the database window: named wave files
// that events and the system pages choose by number, with a preview through
// the editor's MCI table. A preview plays to its end whatever the page does.
#include "data/Media.h"
#include "editor/database/MediaFilePage.h"

class DLG_DB_SOUND;
extern DLG_DB_SOUND *g_lpDbSound;  // the live instance; null while none exists

class DLG_DB_SOUND : public DB_MEDIA_FILE_PAGE<cEdSound> {
public:
    DLG_DB_SOUND(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DB_SOUND() override;

protected:
    void AfterBrowse() override;
    // "再生": the buffer's file through the preview slot; "読み込み失敗！"
    // when it cannot be opened; nothing for an empty path.
    void Play() override;
};
