// The enemy page.
#include "editor/database/EnemyPage.h"

#include "data/Database.h"
#include "data/OptionLists.h"
#include "data/Project.h"
#include "data/System.h"
#include "editor/database/BattleAIDialog.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/database/SymbolPreview.h"
#include "framework/NameLists.h"
#include "editor/stage/ChooserNames.h"
#include "editor/stage/EditorApp.h"

DLG_DBENEMY *g_lpDbEnemy = nullptr;

namespace {

// Enemy 0 stands for "nobody" and is never shown.
const DB_LIST_SHAPE kEnemyList = {IDC_DBENEMY_LIST, 1, 999, 1, 2};

// The name edit takes at most 12 characters.
constexpr int kNameChars = 12;
// The description is kHelpLines lines of up to kHelpLineChars characters each.
constexpr int kHelpLineChars = 38;
constexpr int kHelpLines = 4;
// Caps the parameter edits and the gold amount.
constexpr int kParamMax = 999999;
// The AI list holds at most 99 entries.
constexpr int kAIMax = 99;

}  // namespace

DLG_DBENEMY::DLG_DBENEMY(DLG_CLASS *owner, WindowList *windowList)
    : DB_CHARA_PAGE<cEnemy>(kDbTabEnemy, IDD_DB_ENEMY, owner, windowList, g_vecEnemy, kEnemyList)
{
    g_lpDbEnemy = this;
    // The dialog procedure is instantiated on g_lpDbEnemy, which is set on the line above.
    SetProc(&DlgProcOf<DLG_DBENEMY, &g_lpDbEnemy>);

    // The AI list edits the buffer's m_vBattleAI directly, with rows from BattleAIRowText.
    InitElementList(m_vecAIList, IDC_DBENEMY_AI_LIST, &m_Edit.m_vBattleAI, 0, kAIMax, 0, &BattleAIRowText);
    // "挿入" opens the dialog on the inserted entry.
    AIList().SetEditDialogOpener(&OpenInsertedElement<cBattleAI, DLG_DBENEMY, &g_lpDbEnemy, &RunBattleAIDialog>);
    // The "編集" callback answers 1 only when the battle AI dialog ends with IDOK; its int argument
    // is unused.
    DB_ELEMENT_LIST &entry = AddElementList(AIList(), IDC_DBENEMY_AI_EDIT, [this](int) {
        return RunBattleAIDialog(this, m_lpWindowList, AIList().m_hWnd) == IDOK ? 1 : 0;
    });
    UseElementList2Keys(entry);

    AddParamEdits(m_vecEditVal, kParamMax);
    // Ranges: growth timing -10 to 10, level 1 to 99, fixed experience 0 to 9999, gold 0 to
    // kParamMax, each with its spin.
    AddIntEdit(m_vecEditVal, IDC_DBENEMY_TIMING, &m_Edit.m_nGrowthTiming, -10, 10, IDC_DBENEMY_TIMING_SPIN);
    AddIntEdit(m_vecEditVal, IDC_DBENEMY_LEVEL, &m_Edit.m_nLevel, 1, 99, IDC_DBENEMY_LEVEL_SPIN);
    AddIntEdit(m_vecEditVal, IDC_DBENEMY_EXP, &m_Edit.m_nFixedExp, 0, 9999, IDC_DBENEMY_EXP_SPIN);
    AddIntEdit(m_vecEditVal, IDC_DBENEMY_GOLD, &m_Edit.m_nRewardAmount, 0, kParamMax, IDC_DBENEMY_GOLD_SPIN);

    AddCtrl(m_vecEditStr, DbOneLineText(IDC_DBENEMY_NAME, &m_Edit.m_strName, kNameChars));
    // The description gets a multi-line init by hand rather than DbOneLineText, with its
    // characters counted.
    CTRL_EDITSTR_INIT &help = AddCtrl(m_vecEditStr, CTRL_EDITSTR_INIT()).m_init;
    help.nID = IDC_DBENEMY_HELP;
    help.pStr = &m_Edit.m_strHelp;
    help.nMaxChars = kHelpLineChars;
    help.nMaxLines = kHelpLines;
    help.bCountChars = 1;

    const CTRL_CHECK_INIT<int> checks[] = {
        {IDC_DBENEMY_RANDOM_GROWTH, &m_Edit.m_bRandomGrowth},
        {IDC_DBENEMY_RANDOM_NAME, &m_Edit.m_bRandomName},
        {IDC_DBENEMY_FIXED_EXP, &m_Edit.m_bFixedExp},
    };
    AddCtrls(m_vecCheck, checks);

    // The row vectors must be filled before the combos below point at them.
    MakeNameLists();
    FillNumberList(m_vecSymbolRows);
    // A fifth field of 1 goes with the "value = row + 1" rows (class, party variable); 0 means
    // value = row; the fight rule takes its rows from g_strFightRule.
    const CTRL_COMBO_INIT<int> combos[] = {
        {IDC_DBENEMY_CLASS, &m_Edit.m_nClass, nullptr, &m_vecClassRows, 1, nullptr},
        {IDC_DBENEMY_GOLD_VAR, &m_Edit.m_nRewardVar, nullptr, &m_vecVarRows, 1, nullptr},
        {IDC_DBENEMY_SYMBOL, &m_nSymbol, nullptr, &m_vecSymbolRows, 0, nullptr},
        {IDC_DBENEMY_NAME_LIST, &m_Edit.m_nRandomNameList, nullptr, &g_vecRandomNameList, 0, nullptr},
        {IDC_DBENEMY_FIGHT_RULE, &m_Edit.m_nFightRule, g_strFightRule, nullptr, 0, nullptr},
    };
    AddCtrls(m_vecCombo, combos);
    AddButton(m_vecButton, IDC_DB_COUNT);
    // A kSymbolCell-square picture for the symbol preview drawn by Draw.
    AddCtrl(m_vecPicture, CTRL_PICTURE_INIT{IDC_DBENEMY_SYMBOL_PREVIEW, kSymbolCell, kSymbolCell, -1, -1});
}

DLG_DBENEMY::~DLG_DBENEMY()
{
    if (g_lpDbEnemy == this) g_lpDbEnemy = nullptr;
}

void DLG_DBENEMY::AttachPageCtrls()
{
    AttachCtrls(m_vecAIList);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecButton);
    AttachCtrls(m_vecPicture);
}

void DLG_DBENEMY::MakeNameLists()
{
    MakeNameList(m_vecClassRows, g_vecClass, nullptr, 1, 1, 3, 0);
    FillNumberedNames(m_vecVarRows, g_Database.m_vPtVal);
}

void DLG_DBENEMY::RefreshPage()
{
    // After an apply the class, party-variable and random-name rows may have
    // changed; each combo keeps the buffer's value within its new rows.
    MakeNameLists();
    // The lock is held at 1 while the combos reload, and the previous value is restored rather
    // than cleared, so a caller already holding it keeps it.
    const int locked = m_bLock;
    m_bLock = 1;
    // Only these three combos take rows from other tables; the symbol rows are numbers and the
    // fight-rule rows are fixed.
    for (uint16_t id : {IDC_DBENEMY_CLASS, IDC_DBENEMY_GOLD_VAR, IDC_DBENEMY_NAME_LIST}) {
        if (CTRL_COMBO_CLASS<int> *combo = FindCtrlById(m_vecCombo, id)) {
            // SetItems on the same vector reloads the rows MakeNameLists rewrote; UpdateCtrl then
            // shows the buffer's value among them.
            combo->SetItems(combo->m_init.pItemVec, nullptr);
            combo->UpdateCtrl();
        }
    }
    m_bLock = locked;
    UpdateEnables();
}

void DLG_DBENEMY::UpdateEnables()
{
    // Before the window exists there is nothing to enable.
    if (!m_hWnd) return;
    auto checked = [this](uint16_t id) {
        CTRL_CHECK_CLASS<int> *check = FindCtrlById(m_vecCheck, id);
        // A check that cannot be found counts as unchecked.
        return check && check->GetCheck() ? 1 : 0;
    };
    EnableCtrlById(m_vecCombo, IDC_DBENEMY_NAME_LIST, checked(IDC_DBENEMY_RANDOM_NAME));
    EnableCtrlById(m_vecEditVal, IDC_DBENEMY_TIMING, checked(IDC_DBENEMY_RANDOM_GROWTH) ? 0 : 1);
    EnableCtrlById(m_vecEditVal, IDC_DBENEMY_EXP, checked(IDC_DBENEMY_FIXED_EXP));
}

void DLG_DBENEMY::AfterCommand()
{
    // Any command may change values or the symbol combo, so the game values and the preview are
    // both redone.
    RefreshGameValues();
    Draw();
}

void DLG_DBENEMY::OnPageCommand(uint16_t id, WORD /*code*/)
{
    CTRL_LIST_CLASS<cBattleAI> &ai = AIList();
    if (id == IDC_DBENEMY_AI_INSERT) {
        // Refused at 99 entries with a beep and no dialog.
        if (ai.InsertChecked(0, nullptr, IDD_BATTLEAI, m_lpWindowList, 0, 1)) Records().ApplyEdit();
    } else if (id == IDC_DBENEMY_AI_DELETE) {
        // Only a delete that answers nonzero is applied to the records.
        if (ai.Delete(-1, 0)) Records().ApplyEdit();
    }
}

void DLG_DBENEMY::Draw()
{
    // Nothing is drawn before the page is initialised or without its preview picture.
    if (!m_bInit || m_vecPicture.empty()) return;
    CTRL_COMBO_CLASS<int> *symbol = FindCtrlById(m_vecCombo, IDC_DBENEMY_SYMBOL);
    // The symbol combo's row is the symbol number (value = row), so row 5 draws symbol 5; a
    // missing combo passes -1.
    DrawSymbolPreview(m_vecPicture[0], symbol ? symbol->GetCurSel() : -1, kSymbolCell);
}
