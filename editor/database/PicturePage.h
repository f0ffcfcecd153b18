#pragma once
// The picture page, tab 9 of the database window: named image files that
// events and other editors choose by number. A new entry's name does not
// follow its file until the box is ticked.
#include "data/Media.h"
#include "editor/database/MediaFilePage.h"

class DLG_DB_PICTURE;
extern DLG_DB_PICTURE *g_lpDbPicture;  // the live instance; null while none exists

class DLG_DB_PICTURE : public DB_MEDIA_FILE_PAGE<cEdPicture> {
public:
    DLG_DB_PICTURE(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DB_PICTURE() override;

protected:
    // The rule runs when the page is made; an apply only reloads it.
    void RefreshPage() override;
};
