#pragma once
// The database window as the stage editor sees it, until the database
// editor brings the real one: opening it ends the edit at once, and the idle
// step finds it closed.
class PROP_DBSKILL {
public:
    void OnIdle(int) {}
};

class PROP_DATABASE {
public:
    int m_nCurPage = 0;                       // 7 and 8 are the animation pages
    PROP_DBSKILL *m_lpSkillSheet = nullptr;   // null while the skill sheet is closed
    void OnIdle(int) {}
};

extern PROP_DATABASE *g_lpPropDatabase;  // null while the database window is closed

class DLG_MAIN;
// The database command after the other windows were hidden and disabled:
// the window that now edits the database, or null when it has already
// closed (the main stage window then got its AfterDatabaseEdit).
PROP_DATABASE *OpenDatabaseWindow(DLG_MAIN &dlg);
