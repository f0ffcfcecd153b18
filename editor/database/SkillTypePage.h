#pragma once
// The compatibility-type page, tab 4 of the database window: a type's name
// and its influences ("against type B, the hit rate, critical rate or
// damage changes by an operation"), each edited in DLG_INFL. Type 0 stands
// for "no type" and is never shown.
#include <string>

#include "data/CompatiType.h"
#include "editor/database/DatabasePage.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlPicture.h"

class DLG_DBSKILLTYPE;
extern DLG_DBSKILLTYPE *g_lpDbSkillType;  // the live instance; null while none exists

// The row text of the influence list: "%s に対して %s %s %d" of the target
// type's name (from the global table; "？" past it), the value kind, the
// operator and the amount.
void InflRowText(std::string &text, int index, const cInfl &infl);

// A type as this page makes it with "新規", "ｸﾘｱ" and "ﾃﾞｰﾀ数": no name and
// one default influence (the record's own default has none).
void SetPageDefaultType(cCompatiType &type);

class DLG_DBSKILLTYPE : public DB_RECORD_PAGE<cCompatiType> {
public:
    VECTOR_CLASS<CTRL_LIST_CLASS<cInfl>> m_vecInflList;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;  // the hidden back buffer

    DLG_DBSKILLTYPE(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DBSKILLTYPE() override;

    CTRL_LIST_CLASS<cInfl> &InflList() { return m_vecInflList.At(0); }

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

protected:
    void AttachPageCtrls() override;
    void OnPageCommand(uint16_t id, WORD code) override;

private:
    // The types from element `from` on that the record list has just made
    // (with "新規" or "ﾃﾞｰﾀ数") get the page's default; a cleared selection
    // too. The buffer follows when its record is one of them.
    void GivePageDefaults(int from);
    void ClearedToPageDefault();
};
