#pragma once
// The placed-enemy palette: a modeless tool window listing the open stage's
// placed enemies. Its list edits the stage's vector in place (insert, edit,
// delete, count, cut, copy, paste); the selected row is the pen's brush in
// enemy mode, published through the edit state.
#include <windows.h>

#include <string>

#include "data/Stage.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlList.h"
#include "framework/Dialog.h"

class DLG_ENEMY;
class DLG_ENEMY_SET;
extern DLG_ENEMY *g_lpEnemyDlg;

class DLG_ENEMY : public DLG_CLASS {
public:
    CTRL_LIST_CLASS<cPutEnemy> m_list;          // list box 1201 over g_Stage.m_vecEnemy
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;  // "ﾃﾞｰﾀ数", against which the count input is placed
    DLG_ENEMY_SET *m_lpEnemySet = nullptr;     // the placed-enemy dialog while it runs

    DLG_ENEMY(DLG_CLASS *mainDlg, WindowList *windowList);
    ~DLG_ENEMY() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    // The list's current row becomes the palette row and the brush.
    void SetBrushFromSelection();
    // The list shows the stage's placed enemies again (after the pens moved them).
    void RefreshList();
    // Makes the placed enemy's row the only selected one; -1 clears the selection.
    void SelectPlacedEnemy(int index);
    // The placed-enemy dialog on the edited placed enemy of the edit state,
    // with every registered window disabled; the modal result.
    INT_PTR RunEnemySet();

private:
    // After a change: the main stage window repaints, the brush follows the
    // selection and the stage counts as changed.
    void Finish();
    int HasValidSelection() const { return m_list.GetDataPos() != -1; }
};

// Row text of a placed enemy: "グ%s (x,y) n-name LVn " or "(x,y) 未設定".
void PutEnemyRowText(std::string &text, int index, const cPutEnemy &enemy);
