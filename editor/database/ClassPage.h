#pragma once
// The class page, tab 0 of the database window: a class's name, its
// character graphic with a colour shift and a live preview, scale, movement,
// flying, experience modifier and level limit, the initial and final values
// of the nine parameters, its senses per skill category, its element
// resistances, its own slot lists and its normal attack. Being the first
// page it also applies for the whole window and hands back to the stage
// editor when the window closes (DLG_DBPAGE).
#include <climits>
#include <string>

#include "data/Class.h"
#include "editor/database/DatabasePage.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlPicture.h"
#include "framework/Dib.h"

class DLG_DBCLASS;
extern DLG_DBCLASS *g_lpDbClass;  // the live instance; null while none exists

// Row texts of the class page's lists, from the global skill-list and
// element tables (an index past them gives an empty name).
void ClassSenseRowText(std::string &text, int list, const VECTOR_CLASS<int> &senses);
void ClassResistRowText(std::string &text, int element, const int &resist);
// A category index past its list's categories is set to 0 here, so the
// class stores the category whose name the row shows.
void ClassSlotRowText(std::string &text, int list, const cOrgSlotList &slots);

class DLG_DBCLASS : public DB_RECORD_PAGE<cClass> {
public:
    VECTOR_CLASS<CTRL_LIST_CLASS<VECTOR_CLASS<int>>> m_vecSenseList;
    VECTOR_CLASS<CTRL_LIST_CLASS<int>> m_vecResistList;
    VECTOR_CLASS<CTRL_LIST_CLASS<cOrgSlotList>> m_vecSlotList;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditVal;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<CTRL_SLIDER_CLASS<short>> m_vecSlider;
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;  // "ﾃﾞｰﾀ数" and "一覧", where input dialogs are placed
    VECTOR_CLASS<std::string> m_vecAttackListRows;   // combo 1517: value = row
    VECTOR_CLASS<std::string> m_vecAttackSkillRows;  // combo 1518: value = row + 1
    // The skill list whose skills combo 1518 shows.
    int m_nSkillRowsList = -1;

    // The recoloured first cell of the graphic, rebuilt only when one of
    // the four inputs changed since the last build.
    DIB_CLASS m_dibPreview;
    int m_nPreviewGraphic = INT_MIN;
    int m_nPreviewHue = INT_MIN;
    int m_nPreviewSaturation = INT_MIN;
    int m_nPreviewBrightness = INT_MIN;
    int m_nPreviewBuilds = 0;  // how often it was rebuilt (tests look at it)

    DLG_DBCLASS(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DBCLASS() override;

    void Draw() override;

    // Builds the preview from edit 1071 and the three sliders unless they
    // are what it was last built from.
    void UpdatePreview();

protected:
    void AttachPageCtrls() override;
    void OnPageCommand(uint16_t id, WORD code) override;
    void RefreshPage() override;
    void BeforeWriteBack() override;
    void AfterCommand() override;
    void RenumberWork() override;

private:
    // With "通常攻撃なし" on, both attack combos are greyed (their values stay).
    void ApplyAttackRule();
    // Both attack combos' rows from the global tables, for the buffer's list.
    void RebuildAttackCombos();
    void ChooseGraphic();
};
