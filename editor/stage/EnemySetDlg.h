#pragma once
// The placed-enemy dialog: which database enemy a placed enemy is, its
// group and character id, and its movement-AI list (at most 10 entries),
// with the project's movement-AI templates to load from and save to. The
// fields are written on OK; the list is edited as a working copy.
#include <windows.h>

#include <string>

#include "data/MoveAI.h"
#include "data/Stage.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlList.h"
#include "framework/Dialog.h"

class DLG_ENEMY_SET;
extern DLG_ENEMY_SET *g_lpEnemySetDlg;

// The most entries a placed enemy's movement AI holds, and the most
// templates a project keeps.
constexpr int kMaxMoveAIEntries = 10;
constexpr int kMaxMoveAITemplates = 999;

class DLG_ENEMY_SET : public DLG_CLASS {
public:
    cPutEnemy *m_lpEnemy;                    // the placed enemy, edited in place on OK
    VECTOR_CLASS<cMoveAI> m_vecWork;         // the movement-AI list while the dialog runs
    CTRL_LIST_CLASS<cMoveAI> m_list;         // list box 1112
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<cMoveAITemplate> m_vecTemplate;  // the copy the template dialog edits
    VECTOR_CLASS<std::string> m_vecEnemyRows;
    VECTOR_CLASS<std::string> m_vecTemplateRows;
    int m_nTemplate = 0;                     // the template combo's row
    DLG_CLASS *m_lpChild = nullptr;          // the movement-AI or template dialog while it runs

    DLG_ENEMY_SET(DLG_CLASS *parent, WindowList *windowList, cPutEnemy *enemy);
    ~DLG_ENEMY_SET() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    // The working list becomes a copy of template n's list; 1.
    int LoadTemplate(int n);
    void MakeTemplateNames();
    // Rows from the project table; the combo keeps its row number.
    void RefreshTemplateCombo();
    // The group-number and character-id edits follow their check boxes.
    void EnableByChecks();

private:
    void LoadTemplateAsked();
    void OverwriteTemplate();
    void SaveNewTemplate();
    void RunTemplateDialog(int mode);
};

// Row text of a movement-AI entry: "range で target に action", the heal
// skill in brackets, and "   ※条件あり" when a condition is set.
void MoveAIRowText(std::string &text, int index, const cMoveAI &ai);
