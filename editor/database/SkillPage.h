#pragma once
// The skill page of the skill sheet (dialog 124, tab "スキル"): the skills of
// the skill list selected on the skill-list page, in a record list over a
// working copy, their fields bound to an edit record, the enable rules of
// the kind and the resource type, a symbol preview and the recoloured
// effect animation, and the skill CSV export and import.
#include <string>

#include "data/Skill.h"
#include "data/SkillList.h"
#include "editor/database/DatabasePage.h"
#include "editor/database/SkillCsvCommands.h"
#include "editor/database/SkillEnableRules.h"
#include "framework/ChoiceControls.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlPicture.h"

class DLG_DBSKILL;
extern DLG_DBSKILL *g_lpDbSkill;  // the live instance; null while none exists

// The record list's row text: "%s-%s" of the skill's category name in the
// skill-list page's edit record and the skill's name.
void SkillRowText(std::string &text, int row, const cSkill &skill);

class DLG_DBSKILL : public DB_RECORD_PAGE<cSkill>, public SKILL_CSV_PAGE {
public:
    VECTOR_CLASS<cSkill> *m_pSource;  // the skill vector of the skill-list page's edit record
    cSkillList *m_pSkillList;         // that edit record
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> m_vecEditInt;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<unsigned char>> m_vecEditByte;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<double>> m_vecEditDouble;
    VECTOR_CLASS<CTRL_SLIDER_CLASS<short>> m_vecSlider;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> m_vecEditStr;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> m_vecCheck;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> m_vecCombo;
    VECTOR_CLASS<CTRL_PICTURE_CLASS> m_vecPicture;
    VECTOR_CLASS<CTRL_BUTTON_CLASS> m_vecButton;
    // The four values the recoloured effect strip was last built from.
    short m_sCacheHue = -1000, m_sCacheSaturation = -1000, m_sCacheBrightness = -1000;
    int m_nCacheGraphic = -1;
    int m_nSymbolRef = 0;  // the page's own value, never stored
    VECTOR_CLASS<std::string> m_vecSymbolRows, m_vecCategRows, m_vecClassRows, m_vecCompatiRows, m_vecElemRows,
        m_vecCharaAnimRows, m_vecEffectAnimRows, m_vecSoundRows;

    // The source is the skill-list page's edit record (grown to 2 skills).
    DLG_DBSKILL(DLG_CLASS *owner, WindowList *windowList);
    ~DLG_DBSKILL() override;

    void OnIdle() override;  // the periodic update
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void Draw() override {}
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void Commit() override;

    void UpdateEnables();
    void UpdateKindEnables();
    void UpdateGraphic();
    void DrawGraphic(int bAdvance);
    void DrawPreviews(int bAdvance);
    void BuildNameLists();

    // SKILL_CSV_PAGE
    HWND CsvOwnerWindow() override { return m_hWnd; }
    void CsvCommit() override { Commit(); }
    cSkillList &CsvSkillList() override { return *m_pSkillList; }
    VECTOR_CLASS<cSkill> &CsvWorkingSkills() override { return m_vecWork; }
    void CsvAfterImport() override;

    // What the controls say now: the enable rules' input.
    SKILL_ENABLE_INPUT ReadEnableInput() const;

protected:
    void AttachPageCtrls() override;
    void OnPageCommand(uint16_t id, WORD code) override;
    void BeforeWriteBack() override { UpdateEnables(); }
    void AfterCommand() override;
    void RefreshPage() override { UpdateEnables(); }
    void RenumberWork() override;

private:
    void ApplyEnableResult(const SKILL_ENABLE_RESULT &result, int bKindPart);
    void EnableById(uint16_t id, int bEnable);
    void PlayPreviewAnimation();
    int ReadGraphicNumber();
};
