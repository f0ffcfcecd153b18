#pragma once
// The shape of the database window's system pages (tabs 15 to 24). A system
// page has no record list and no working copy: its controls are bound
// straight to the global cSystem, an edit stays in its control until the
// window's apply step commits the page (UpdateData), and Cancel leaves
// cSystem as it was. Leaving the tab and coming back keeps what was typed.
//
// A page declares its bindings in its constructor (AddInt, AddReal, AddText,
// AddCheck, AddCombo) and says in which order the control kinds are
// attached; the base attaches them, runs the page's rules once the controls
// show the record and after every command, and reloads everything at the
// first activation after an apply.
#include <string>

#include "data/Containers.h"
#include "editor/database/DatabasePage.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"

// The control kinds in a page's attach order.
enum SystemCtrlKind : char {
    kSysInt = 'i',
    kSysReal = 'r',
    kSysText = 's',
    kSysCheck = 'c',
    kSysCombo = 'k',
    kSysButton = 'b',
};

// The number an edit shows, parsed and limited as the edit would store it,
// without disturbing what the edit keeps of a half-typed number.
template <class T>
T PeekEditValue(CTRL_EDITVAL_CLASS<T> &edit)
{
    const std::string held = edit.m_strText;
    const int empty = edit.m_bEmpty;
    const T value = edit.Limited(edit.ParseText());
    edit.m_strText = held;
    edit.m_bEmpty = empty;
    return value;
}

class DLG_DBSYSTEM_PAGE : public DLG_DBPAGE {
public:
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditInt;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<double>> m_vecEditReal;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;
    // The party-variable rows of the page's party-variable combos.
    VECTOR_CLASS<std::string> m_vecPartyVarRows;

    // order: the SystemCtrlKind letters in attach order.
    DLG_DBSYSTEM_PAGE(int tab, int resourceId, DLG_CLASS *owner, WindowList *windowList, const char *order);

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // After an apply: every control from cSystem again, the name lists
    // rebuilt and the rules run; nothing otherwise.
    void OnActivate() override;
    // The bound controls into cSystem, when the page window exists.
    void Commit() override;
    // The page shows its controls as a dialog does; there is nothing to draw.
    void Draw() override {}

protected:
    void AddInt(uint16_t id, int *field, int minimum, int maximum, uint16_t spin);
    void AddReal(uint16_t id, double *field, double minimum, double maximum, uint16_t spin, double step);
    // chars characters (a double-byte character counts as one).
    void AddText(uint16_t id, std::string *text, int chars);
    void AddCheck(uint16_t id, int *field);
    void AddCombo(uint16_t id, int *field, const char *const *rows, const VECTOR_CLASS<std::string> *rowVec,
                  int offset);

    // The rows of party-variable combos: "%03d %s" of records 1 ..; the
    // combos show them with offset 1.
    void BuildPartyVarNames();
    // Refills the combos that show the party-variable rows.
    void RefillPartyVarCombos();

    // The page's enable rules and previews: run when the controls have shown
    // the record and, once initialised, after every command (id 0 for the
    // former).
    virtual void ApplyRules(uint16_t /*id*/) {}
    // After an apply, before the rules: the page's name lists and combos.
    virtual void RebuildLists() {}
    // A command of the page's own (buttons and the like).
    virtual void OnPageCommand(uint16_t /*id*/, WORD /*code*/) {}
    // The commit after UpdateData (working copies).
    virtual void AfterCommit() {}
    // Control kinds of the page's own in the attach order, and what follows
    // the attaching (accelerators and menus).
    virtual void AttachOther(char /*kind*/) {}
    virtual void AfterAttach() {}

private:
    void ShowNoRowForStrayValues();

    const char *m_pOrder;
};
