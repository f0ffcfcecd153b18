#pragma once
// The ally page, tab 1 of the database window: an ally's name (or a random
// name list), its recruit-shop switches, class, level, own initial and final
// values of the nine parameters, growth switches and timing, and the skills
// it learns by level (edited in DLG_LEARNSKILL). Beside the values it shows
// what they come to in the game at the ally's level ("ゲーム値") and what its
// class alone would give ("参考値").
#include <string>

#include "data/Friend.h"
#include "editor/database/CharaPage.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlPicture.h"

class DLG_DBFRIEND;
extern DLG_DBFRIEND *g_lpDbFriend;  // the live instance; null while none exists

// The drawing of the ally and compatibility-type pages: the page's back
// buffer, black, at the page's top left while the page paints.
void DrawPageBackBuffer(DLG_CLASS &page, CTRL_PICTURE_CLASS *back);

class DLG_DBFRIEND : public DB_CHARA_PAGE<cFriend> {
public:
    VECTOR_CLASS<CTRL_LIST_CLASS<cLearnSkill>> m_vecLearnList;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;    // "ﾃﾞｰﾀ数", where the input dialog is placed
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;  // the hidden back buffer
    VECTOR_CLASS<std::string> m_vecClassRows;       // combo 1117: value = row + 1

    DLG_DBFRIEND(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DBFRIEND() override;

    CTRL_LIST_CLASS<cLearnSkill> &LearnList() { return m_vecLearnList.At(0); }

    void Draw() override;
    // The random-name combo only with "ランダムで名前を決定", the growth timing
    // only without "ランダム能力値成長".
    void UpdateEnables() override;
    // The class rows from the global class table.
    void MakeNameLists();

protected:
    void AttachPageCtrls() override;
    void OnPageCommand(uint16_t id, WORD code) override;
    void RefreshPage() override;
    void AfterCommand() override;

private:
    // "挿入": a default entry at the caret, edited in the dialog; a cancelled
    // dialog takes it out again.
    void InsertLearnedSkill();
};
