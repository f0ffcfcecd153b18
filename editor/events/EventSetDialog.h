#pragma once
// The event settings window: edits one event (name, holder flag, pages with
// their appearance and trigger conditions, graphic and action list) on a
// copy, which OK writes back to the source event. Opened modally by the
// stage editor (a placed event, a new event, the initial event) and by the
// event palette (a template).
#include <windows.h>

#include <string>

#include "data/Event.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlList.h"
#include "framework/CtrlPicture.h"
#include "framework/Dialog.h"

class DLG_EVENT_SET;
extern DLG_EVENT_SET *g_lpEventSetDlg;  // the live event window, null while none is open

// The event window edits a stage event or a palette template (0), or the
// project's initial event (1), where only some action kinds may be used.
enum { kEventWindowStage = 0, kEventWindowInitial = 1 };

// The text each action kind appends to its row after the kind's name; null
// where the kind adds nothing. A kind's dialog brings its row text along.
using ActionRowTextFn = void (*)(std::string &text, const cEventAct &act);
extern ActionRowTextFn g_aActionRowText[kEventActionKinds];

// Row texts of the two lists.
void PageRowText(std::string &text, int index, const cEventPage &page);
void ActionRowText(std::string &text, int index, const cEventAct &act);
// Draws the event graphic whose number the edit shows, as typed, into the
// picture (the event window's preview and the event-graphic action's).
void DrawEventGraphicPreview(CTRL_PICTURE_CLASS &picture, CTRL_EDITVAL_CLASS<int> &edit);

class DLG_EVENT_SET : public DLG_CLASS {
public:
    int m_nMode;                 // kEventWindowStage or kEventWindowInitial
    cEvent *m_pSource;           // what OK writes to
    cEvent m_Edit;               // the edit copy
    VECTOR_CLASS<cEventPage> m_vecPageWork;  // the page list's working copy
    cEventPage m_Page;           // the selected page; the action list edits its actions
    VECTOR_CLASS<cEventActPlt> m_vecPaletteCopy;  // what the action palette window edits
    CTRL_LIST_CLASS<cEventPage> m_listPage;
    CTRL_LIST_CLASS<cEventAct> m_listAct;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;
    VECTOR_CLASS<CTRL_LABEL_CLASS> m_vecLabel;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;
    int m_bNewAction = 0;        // the chooser runs on a freshly inserted action
    DLG_CLASS *m_lpChooser = nullptr;
    DLG_CLASS *m_lpPaletteWnd = nullptr;
    VECTOR_CLASS<std::string> m_vecVarNames;    // "コモン変数条件なし", then "001 name" ...
    VECTOR_CLASS<std::string> m_vecGroupNames;  // position groups from 1: "01 name" ...
    VECTOR_CLASS<std::string> m_vecFriendNames; // "条件なし", then allies "001 name" ...

    // mode and source as the opener set them.
    DLG_EVENT_SET(int dialogId, DLG_CLASS *parent, WindowList *windowList, int mode, cEvent *source);
    ~DLG_EVENT_SET() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override;

    void UpdateEnabling();
    void BuildConditionLists();
    void BuildVarNameList();
    void RebuildPaletteMenus();
    void DrawGraphicPreview();

    // The chooser on the selected action (編集) or on a new one (挿入).
    void EditAction();
    void InsertAction();
    // The selected page was changed or replaced: its controls and actions.
    void AfterPageChange();
    // Writes every field control back into the page and the page into its row.
    void WriteBackControls();
    HMENU PastePaletteMenu() const;
    HMENU OverwritePaletteMenu() const;

private:
    void OnPaletteCommand(int id);
    int Confirm();
};

// Palette command ids of entry i (paste into the action list, overwrite the
// entry with the selected actions); -1 for an id of neither kind.
int PastePaletteCommand(int entry);
int OverwritePaletteCommand(int entry);
int PaletteEntryOfPaste(int id);
int PaletteEntryOfOverwrite(int id);

// Runs the event window modally on g_EditState's target event: the main
// stage window's initial-event flag decides the mode. The result of the
// modal run (IDOK when the event was written back).
INT_PTR RunEventSetDialog(DLG_CLASS *parent, WindowList *windowList, DLG_CLASS **holder, int mode, int options);
