#pragma once
// The skill sheet "スキルの設定": the skills of the skill list selected on
// the skill-list page, edited on one page (DLG_DBSKILL). The skill-list page
// opens it; OK and Apply hand the skills back to that page's edit record and
// working copy; nothing reaches the skill-list table before the database
// window's own apply. The editor's idle step moves its previews.
#include "framework/PropSheet.h"

class DLG_DBSKILL;
class DLG_DBSKILLLIST;

class PROP_DBSKILL : public PROP_CLASS {
public:
    DLG_DBSKILL *m_lpPage = nullptr;  // null until CreatePages

    // Registers the sheet in the window list with the address of the one
    // variable that holds it, the database window's m_lpSkillSheet (the
    // skill-list page and the idle step read it there).
    PROP_DBSKILL(int bModeless, DLG_DBSKILLLIST *owner, WindowList *windowList);
    ~PROP_DBSKILL() override;

    // Makes the page and shows the sheet: 1, or 0 when it could not.
    int CreatePages();
    // One pass of the editor's idle step (advance 1: the previews move).
    void OnIdle(int bAdvance);
};
