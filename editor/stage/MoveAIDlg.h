#pragma once
// The movement-AI entry dialog: where a computer unit looks, whom it aims
// at, what it does, an optional destination and the conditions under which
// the entry applies. Every control writes its field on OK, also disabled ones.
#include <windows.h>

#include <string>

#include "data/MoveAI.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlList.h"
#include "framework/CtrlEditVal.h"
#include "framework/Dialog.h"

class DLG_MOVEAI;
extern DLG_MOVEAI *g_lpMoveAIDlg;

// The skill kind the heal action uses.
constexpr int kSkillKindHeal = 2;
// The target row "最も近い目的地" and the action row "回復".
constexpr int kAiTargetDestination = 10;
constexpr int kAiActionHeal = 2;
// Position groups with more cells than this cannot be a destination.
constexpr int kMaxDestinationCells = 4;

class DLG_MOVEAI : public DLG_CLASS {
public:
    cMoveAI *m_lpEntry;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;  // "_", against which the name input is placed
    VECTOR_CLASS<std::string> m_vecSkillListRows;
    VECTOR_CLASS<std::string> m_vecSkillRows;
    VECTOR_CLASS<int> m_vecSkillValues;
    VECTOR_CLASS<std::string> m_vecDestRows;
    VECTOR_CLASS<int> m_vecDestValues;
    VECTOR_CLASS<std::string> m_vecGValRows;

    // resourceId 0: the dialog's own template.
    DLG_MOVEAI(DLG_CLASS *parent, WindowList *windowList, cMoveAI *entry, WND_CLASS *placeRef, int bCenter,
               int resourceId = 0);
    ~DLG_MOVEAI() override;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    void MakeNameLists();
    void UpdateEnables();
    CTRL_COMBO_CLASS<int> &Combo(uint16_t id) { return *FindCtrlById(m_vecCombo, id); }
    CTRL_CHECK_CLASS<int> &Check(uint16_t id) { return *FindCtrlById(m_vecCheck, id); }

private:
    void OnSkillListChanged();
    void RenameVariable();
};

// Rows "%d %s" and values (the skill's index) of the skills of skill list
// `list` from index 1 on whose kind is `kind`; none for a list that does
// not exist.
void MakeMoveAISkillList(int list, int kind, VECTOR_CLASS<std::string> &rows, VECTOR_CLASS<int> &values);
// Rows "%d %s" and values of the open stage's position groups from group 1
// on that hold at most four cells.
void MakeMoveAIDestinations(VECTOR_CLASS<std::string> &rows, VECTOR_CLASS<int> &values);

// The movement-AI list opens DLG_MOVEAI (defined in MoveAIDlg.cpp).
template <>
INT_PTR CTRL_LIST_CLASS<cMoveAI>::EditCaretRow(DLG_CLASS **child, int resourceId, WindowList *windowList, int mode,
                                               int placed);
template <>
int CTRL_LIST_CLASS<cMoveAI>::InsertAndEdit(DLG_CLASS **child, int resourceId, WindowList *windowList, int mode,
                                            int placed);
