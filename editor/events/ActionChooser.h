#pragma once
// The action chooser: a modal window with one button per action kind. A
// button sets the kind of the event window's selected action and opens that
// kind's own dialog, whose result the chooser ends with. Every kind dialog
// derives from DLG_EACT_BASE, which brings the action's parameter vectors to
// the kind's counts and binds the dialog's controls to them in place.
#include <windows.h>

#include <initializer_list>
#include <new>
#include <string>

#include "data/Event.h"
#include "data/Report.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlList.h"
#include "framework/CtrlPicture.h"
#include "framework/Dialog.h"

class DLG_EVENTACT;
extern DLG_EVENTACT *g_lpEventActDlg;  // the live chooser, null while none is open

// Runs the dialog of one kind over the chooser's action; its modal result.
using KindDialogRunner = INT_PTR (*)(DLG_EVENTACT &chooser, DLG_CLASS **holder, int dialogId,
                                     WindowList *windowList);

// One row per action kind (index = kind).
struct KindButtonEntry {
    uint16_t nButtonId;  // 0: the kind has no button (0 and 26)
    uint16_t nDialogId;  // 0: the kind has no dialog
    int32_t bInitialOk;  // may be chosen in the initial event
};
extern const KindButtonEntry g_aKindButton[kEventActionKinds];

// The dialog of a kind (null for the kinds without one). Replaceable for
// tests; the previous runner is returned.
KindDialogRunner KindDialogOf(int kind);
KindDialogRunner SetKindDialogRunner(int kind, KindDialogRunner runner);

class DLG_EVENTACT : public DLG_CLASS {
public:
    cEventAct *m_pAct = nullptr;  // the selected action of the event window (not owned)
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;  // one per kind; kinds 0 and 26 attach to nothing
    DLG_CLASS *m_aSubDlg[kEventActionKinds] = {};  // holders of the open kind dialog

    DLG_EVENTACT(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                 int bPlace);
    ~DLG_EVENTACT() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;
};

// Opens the chooser on the list's selected action (the list's edit-dialog
// opener): 0 without a data row or when the chooser ends with 0. hideMode
// 1 hides and 2 disables the registered windows meanwhile.
int OpenActionChooser(CTRL_LIST_CLASS<cEventAct> &list, DLG_CLASS **holder, int dialogId, WindowList *windowList,
                      int hideMode, int bPlace);

// Rows of a kind dialog's binding tables: a control bound to integer
// parameter `param` of the action.
struct EActEditRow {
    uint16_t id;
    int param;
    int nMin, nMax;
    uint16_t spin;
};
struct EActCheckRow {
    uint16_t id;
    int param;
};
// A combo over a vocabulary table (value = row).
struct EActVocabRow {
    uint16_t id;
    int param;
    const char *const *rows;
};
// The value a new action of the kind starts with.
struct EActDefault {
    int param;
    int value;
};

// The base of every kind dialog. The derived constructor fills the control
// vectors' init records with addresses inside m_pAct's parameter vectors
// (which nothing resizes while the dialog lives) and, for a new action,
// first writes the kind's defaults.
class DLG_EACT_BASE : public DLG_CLASS {
public:
    cEventAct *m_pAct = nullptr;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;

    // Which vectors InitStandard attaches, in order.
    enum AttachOrder {
        kAttachEditValCombo = 0,       // edit-value, combo
        kAttachEditValCheckCombo = 1,  // edit-value, check, combo
        kAttachCombo = 2,              // combo
        kAttachEditValComboCheck = 3,  // edit-value, combo, check
        kAttachEditVal = 4,            // edit-value
    };

    DLG_EACT_BASE(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList, WND_CLASS *placeRef,
                  int bPlace);

    // Whether the event window is creating the action (defaults apply).
    static int IsNewAction();
    // Whether the event window edits the initial event.
    static int InInitialEvent();

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    // Enables, shows or refills dependent controls from the controls' state.
    virtual void UpdateEnabling() {}
    // The usual initialisation of a kind dialog.
    void InitStandard(WPARAM wParam, LPARAM lParam, AttachOrder order);

protected:
    // Integer parameter n of the action; a scratch value when the action
    // lacks it, so that a binding never points outside the vector.
    int *Param(int n);
    // For a new action only: the kind's defaults, before the controls bind.
    void WriteDefaults(std::initializer_list<EActDefault> defaults);
    // One binding per control.
    void BindEdit(uint16_t id, int *value, int nMin, int nMax, uint16_t spin);
    void BindCheck(uint16_t id, int *value);
    void BindCombo(uint16_t id, int *value, const char *const *rows, const VECTOR_CLASS<std::string> *rowList,
                   int offset);
    void BindEdits(std::initializer_list<EActEditRow> rows);
    void BindChecks(std::initializer_list<EActCheckRow> rows);
    void BindVocabCombos(std::initializer_list<EActVocabRow> rows);
    // A combo over a list of record names built by the dialog: row r stands
    // for value r + offset.
    void BindListCombo(uint16_t id, int param, const VECTOR_CLASS<std::string> &rowList, int offset);
    // "OK" writes the controls back and ends with 1, "ｷｬﾝｾﾙ" and closing end
    // with 0; 1 when id was one of them.
    int EndOnOkCancel(uint16_t id);
    // The end of every initialisation: controls filled, enabling, ready.
    void FinishInit();

    // The controls' current states, for the enabling rules.
    int IsTicked(uint16_t id) const;
    // The value the combo's selection stands for; -1 when it has none.
    int ComboValue(uint16_t id);
    CTRL_COMBO_CLASS<int> *Combo(uint16_t id);
    void EnableIds(std::initializer_list<uint16_t> ids, int bEnable);

private:
    int m_nScratch = 0;
};

// One opener per kind dialog class: T is constructed with the chooser as
// parent, placed against the event window, run modally and deleted.
template <class T>
INT_PTR RunKindDialog(DLG_EVENTACT &chooser, DLG_CLASS **holder, int dialogId, WindowList *windowList)
{
    SafeDelete(*holder);
    // Placed against the action list the chooser stands on.
    WND_CLASS *placeRef = chooser.m_lpPlaceRef ? chooser.m_lpPlaceRef : chooser.m_lpParentClass;
    T *dlg = new (std::nothrow) T(dialogId, &chooser, 1, windowList, placeRef, 1);
    if (!dlg) {
        OutOfMemoryBox();
        return 0;
    }
    *holder = dlg;
    const INT_PTR result = dlg->DoModal(0);
    SafeDelete(*holder);
    return result;
}
