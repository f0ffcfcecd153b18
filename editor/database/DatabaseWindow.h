#pragma once
// The database window: one modeless property sheet with a page per table of
// the project database and ten pages of system settings. Each page edits a
// working copy; the apply step (OK or Apply) commits every page and writes
// the database files; closing without applying drops the copies. While it
// is open every other editor window is hidden and disabled; when it closes
// the main stage window takes over again (DLG_MAIN::AfterDatabaseEdit).
#include "editor/database/DatabasePage.h"
#include "editor/database/SkillSheet.h"
#include "framework/PropSheet.h"

class DLG_MAIN;

// The tabs in their order. A page's number is its place in this table
// whether or not the pages before it exist.
enum DatabaseTab : int {
    kDbTabClass,
    kDbTabFriend,
    kDbTabEnemy,
    kDbTabSkillList,
    kDbTabSkillType,
    kDbTabLand,
    kDbTabPartyVal,
    kDbTabCharaAnim,
    kDbTabEffectAnim,
    kDbTabPicture,
    kDbTabBack,
    kDbTabSound,
    kDbTabBgm,
    kDbTabHelp,
    kDbTabWorldChip,
    kDbTabSystem1,
    kDbTabSystem2,
    kDbTabSystem3,
    kDbTabSystem4,
    kDbTabSystem5,
    kDbTabSystem6,
    kDbTabSystem7,
    kDbTabSystem8,
    kDbTabSystem9,
    kDbTabSystem10,
    kDatabaseTabCount
};

// One row of the table of tabs: the page's dialog template and its maker
// (null while the page is not part of the editor; the sheet then goes
// without that tab).
struct DATABASE_TAB {
    int nResourceId;
    DLG_DBPAGE *(*pfnMake)(DLG_CLASS *owner, WindowList *windowList);
};
extern const DATABASE_TAB g_aDatabaseTabs[kDatabaseTabCount];

// The order in which the apply step commits the pages: the system pages
// first, then the tables that others refer to.
extern const int g_aDatabaseCommitOrder[kDatabaseTabCount];

class PROP_DATABASE : public PROP_CLASS {
public:
    DLG_DBPAGE *m_apPage[kDatabaseTabCount] = {};  // by tab; null: no such page
    // The tab last activated; 7 and 8 (the animation pages) make the idle
    // step pace itself.
    int m_nCurPage = 0;
    PROP_DBSKILL *m_lpSkillSheet = nullptr;  // null while the skill sheet is closed

    // Registers the sheet in the window list under g_lpPropDatabase.
    PROP_DATABASE(int bModeless, DLG_CLASS *owner, WindowList *windowList);
    ~PROP_DATABASE() override;

    // Makes the pages and shows the sheet with the first page current: 1, or
    // 0 when a page could not be made or the sheet could not be shown (each
    // reported). A page already in its slot is kept (tests put one there).
    int CreatePages();
    // Commits every page twice in the commit order, marks them applied and
    // writes the database files.
    void Apply();
    // One pass of the editor's idle step: the current page draws.
    void OnIdle(int bAdvance);
    // The first page that exists: it applies for all and reports the close.
    DLG_DBPAGE *FirstPage() const;
};

extern PROP_DATABASE *g_lpPropDatabase;  // null while the database window is closed

// The database command after the other windows were hidden and disabled:
// the window that now edits the database, or null when it could not be
// opened (the main stage window then got its AfterDatabaseEdit).
PROP_DATABASE *OpenDatabaseWindow(DLG_MAIN &dlg);
