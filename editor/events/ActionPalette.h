#pragma once
// The action palette window: arranges the project's named action sequences
// (moves, deletes, renames, describes them) on a copy that the event window
// owns; OK makes the copy the action palette and writes its file.
#include <windows.h>

#include <string>

#include "data/Event.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlList.h"
#include "framework/Dialog.h"

class DLG_EVENTACTPLT;
extern DLG_EVENTACTPLT *g_lpEventActPltDlg;

// Arrange the palette (0), or name the entry the caller appended last (1).
enum { kActionPaletteArrange = 0, kActionPaletteNewEntry = 1 };

class DLG_EVENTACTPLT : public DLG_CLASS {
public:
    int m_nMode;
    VECTOR_CLASS<cEventActPlt> *m_pData;  // the caller's palette copy
    CTRL_LIST_CLASS<cEventActPlt> m_list;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_LABEL_CLASS> m_vecLabel;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;
    VECTOR_CLASS<cEventActPlt> m_vecWork;
    cEventActPlt m_Entry;  // the selected entry as the name and description edit it
    std::string m_strContent;  // what the content line shows

    DLG_EVENTACTPLT(int dialogId, DLG_CLASS *parent, WindowList *windowList, int mode,
                    VECTOR_CLASS<cEventActPlt> *data);
    ~DLG_EVENTACTPLT() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    // The content line of the held entry, rebuilt whenever that entry
    // changes (another row, a delete, a move), not only with the row.
    void UpdateContentLabel(int bForce);

private:
    void Move(int delta);
};

// "内容： " and the kind names of the entry's actions joined by " → ".
void FormatPaletteContent(std::string &text, const cEventActPlt &entry);

// Runs the window modally on the caller's copy; 1 after OK, 0 on cancel.
INT_PTR RunActionPaletteWindow(DLG_CLASS *parent, WindowList *windowList, DLG_CLASS **holder,
                               VECTOR_CLASS<cEventActPlt> *data, int mode);
