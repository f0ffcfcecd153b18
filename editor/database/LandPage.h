#pragma once
// The terrain page, tab 5 of the database window: a terrain's name and
// description (with a symbol reference), movement cost, impassable and
// training switches, map-chip graphic with its preview, battle background,
// the nine stat corrections, one correction per element and a special
// effect. Every terrain is shown (no hidden record 0).
#include <string>

#include "data/Land.h"
#include "editor/database/DatabasePage.h"
#include "editor/database/DbFieldCtrls.h"

class DLG_DBLAND;
extern DLG_DBLAND *g_lpDbLand;  // the live instance; null while none exists

// The symbol combo is 1068.
class DLG_DBLAND : public DB_RECORD_PAGE<cLand>, public DB_FIELD_CTRLS {
public:
    VECTOR_CLASS<CTRL_LIST_CLASS<int>> m_vecElemList;
    VECTOR_CLASS<std::string> m_vecBackRows;  // combo 1594: value = row + 1

    DLG_DBLAND(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DBLAND() override;

    CTRL_LIST_CLASS<int> &ElementList() { return m_vecElemList.At(0); }

    // The symbol preview and the map chip of the number typed in 1511.
    void Draw() override;
    // The background rows from the global table.
    void MakeNameLists();

protected:
    void AttachPageCtrls() override;
    void OnPageCommand(uint16_t id, WORD code) override;
    void RefreshPage() override;
    void AfterCommand() override;
    void RenumberWork() override;

private:
    void ChooseGraphic();
};
