// The terrain page.
#include "editor/database/LandPage.h"

#include "data/Database.h"
#include "data/OptionLists.h"
#include "data/Project.h"
#include "editor/database/ClassPage.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/database/SymbolPreview.h"
#include "framework/NameLists.h"
#include "editor/stage/EditorPictures.h"
#include "editor/stage/SelectGraphic.h"

DLG_DBLAND *g_lpDbLand = nullptr;

namespace {

// Every terrain is shown; an empty table gets one terrain.
const DB_LIST_SHAPE kLandList = {IDC_DBLAND_LIST, 1, 999, 0, 1};

// Name and description limits in characters, the stat-correction range, and the map-chip layout:
// 32-pixel cells, 8 per sheet row.
constexpr int kNameChars = 8;
constexpr int kHelpChars = 32;
constexpr int kModLimit = 999999;
constexpr int kChipCell = 32;
constexpr int kChipsPerRow = 8;

}  // namespace

DLG_DBLAND::DLG_DBLAND(DLG_CLASS *owner, WindowList *windowList)
    : DB_RECORD_PAGE<cLand>(kDbTabLand, IDD_DB_LAND, owner, windowList, g_vecLand, kLandList)
{
    g_lpDbLand = this;
    SetProc(&DlgProcOf<DLG_DBLAND, &g_lpDbLand>);

    // Element 0 is never shown; the corrections change only through "編集".
    InitElementList(m_vecElemList, IDC_DBLAND_ELEM_LIST, &m_Edit.m_vElementMod, 1, 99, 1, &ClassResistRowText);
    AddElementList(ElementList(), IDC_DBLAND_ELEM_EDIT, EditIntElement(ElementList(), 999, "属性修正(%)"));

    // The nine stat corrections take consecutive control ids from IDC_DBLAND_MOD_HP and
    // consecutive spin ids from IDC_DBLAND_MOD_HP_SPIN.
    for (int i = 0; i < 9; ++i)
        AddIntEdit(m_vecEditVal, static_cast<uint16_t>(IDC_DBLAND_MOD_HP + i), &m_Edit.m_nParamMod[i], -kModLimit,
                   kModLimit, static_cast<uint16_t>(IDC_DBLAND_MOD_HP_SPIN + i));
    // Movement cost 1 to 9, chip number 0 to 255, special value 0 to 999999.
    AddIntEdit(m_vecEditVal, IDC_DBLAND_COST, &m_Edit.m_nMoveCost, 1, 9, IDC_DBLAND_COST_SPIN);
    AddIntEdit(m_vecEditVal, IDC_DBLAND_GRAPHIC, &m_Edit.m_nGraphic, 0, 255, IDC_DBLAND_GRAPHIC_SPIN);
    AddIntEdit(m_vecEditVal, IDC_DBLAND_SPECIAL_VALUE, &m_Edit.m_nSpecialValue, 0, kModLimit, IDC_DBLAND_SPECIAL_SPIN);

    const CTRL_EDITSTR_INIT texts[] = {
        DbOneLineText(IDC_DBLAND_NAME, &m_Edit.m_strName, kNameChars),
        DbOneLineText(IDC_DBLAND_HELP, &m_Edit.m_strHelp, kHelpChars),
    };
    AddCtrls(m_vecEditStr, texts);
    const CTRL_CHECK_INIT<int> checks[] = {
        {IDC_DBLAND_IMPASSABLE, &m_Edit.m_bImpassable},
        {IDC_DBLAND_PERCENT, &m_Edit.m_bParamModPercent},
        {IDC_DBLAND_TRAINING, &m_Edit.m_bTraining},
    };
    AddCtrls(m_vecCheck, checks);
    // The background rows must exist before the combos bind to them. The symbol combo writes to
    // m_nSymbol, not to the record.
    MakeNameLists();
    FillNumberList(m_vecSymbolRows);
    const CTRL_COMBO_INIT<int> combos[] = {
        {IDC_DBLAND_BACK, &m_Edit.m_nBattleBack, nullptr, &m_vecBackRows, 1, nullptr},
        {IDC_DBLAND_SPECIAL, &m_Edit.m_nSpecialEffect, g_strTimeMod, nullptr, 0, nullptr},
        {IDC_DBLAND_SYMBOL, &m_nSymbol, nullptr, &m_vecSymbolRows, 0, nullptr},
    };
    AddCtrls(m_vecCombo, combos);
    const CTRL_PICTURE_INIT pictures[] = {
        {IDC_DBLAND_PREVIEW, kChipCell, kChipCell, -1, -1},
        {IDC_DBLAND_SYMBOL_PREVIEW, kSymbolCell, kSymbolCell, -1, -1},
    };
    AddCtrls(m_vecPicture, pictures);
    // IDC_DB_COUNT comes first, then the graphic chooser.
    AddButton(m_vecButton, IDC_DB_COUNT);
    AddButton(m_vecButton, IDC_DBLAND_CHOOSE);
}

DLG_DBLAND::~DLG_DBLAND()
{
    if (g_lpDbLand == this) g_lpDbLand = nullptr;
}

void DLG_DBLAND::AttachPageCtrls()
{
    AttachCtrls(m_vecElemList);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecPicture);
    AttachCtrls(m_vecButton);
}

void DLG_DBLAND::MakeNameLists()
{
    // Background rows as numbered names from the global table, with value = row + 1.
    FillNumberedNamesFrom(m_vecBackRows, g_Database.m_vBack, nullptr, 1, 1, 3, 0);
}

void DLG_DBLAND::RefreshPage()
{
    // After an apply the background table may have changed on its page.
    MakeNameLists();
    // The lock is raised while the combo's items are replaced and then set back to its previous
    // value rather than cleared, so a caller that already held it still holds it.
    if (CTRL_COMBO_CLASS<int> *back = FindCtrlById(m_vecCombo, IDC_DBLAND_BACK)) {
        const int locked = m_bLock;
        m_bLock = 1;
        back->SetItems(&m_vecBackRows, nullptr);
        back->UpdateCtrl();
        m_bLock = locked;
    }
}

// Redrawn after every command so both previews follow the current values.
void DLG_DBLAND::AfterCommand() { Draw(); }

void DLG_DBLAND::OnPageCommand(uint16_t id, WORD /*code*/)
{
    if (id == IDC_DBLAND_CHOOSE) ChooseGraphic();
}

void DLG_DBLAND::ChooseGraphic()
{
    CTRL_BUTTON_CLASS *anchor = FindCtrlById(m_vecButton, IDC_DBLAND_CHOOSE);
    int chip = 0;
    // A cancelled choice leaves the number edit unchanged.
    if (!SelectMapChipGraphic(&chip, this, anchor)) return;
    // The command's write-back stores it (the button is a bound control).
    if (CTRL_EDITVAL_CLASS<int> *edit = FindCtrlById(m_vecEditVal, IDC_DBLAND_GRAPHIC)) edit->ResetValue(chip);
}

void DLG_DBLAND::Draw()
{
    // Nothing is drawn before initialisation or while either picture is missing.
    if (!m_bInit || m_vecPicture.Count() < 2) return;
    if (CTRL_COMBO_CLASS<int> *symbol = FindCtrlById(m_vecCombo, IDC_DBLAND_SYMBOL))
        DrawSymbolPreview(m_vecPicture[1], symbol->GetCurSel(), kSymbolCell);
    // The chip of the number as typed (the edit's own text, not the record).
    CTRL_PICTURE_CLASS &picture = m_vecPicture[0];
    // Without a window or back-buffer DC the chip preview is skipped, but the symbol preview has
    // already been drawn.
    if (!picture.m_hWnd || !picture.m_dibBack.m_hDC) return;
    picture.m_dibBack.Fill(RGB(0, 0, 0));
    const DIB_CLASS &sheet = g_aEditorPicture[kPicMapChip];
    BOOL ok = FALSE;
    // Signed read; ok stays FALSE when the text is not a number, and then the cell stays black.
    const int g = static_cast<int>(GetDlgItemInt(m_hWnd, IDC_DBLAND_GRAPHIC, &ok, TRUE));
    if (ok && g >= 0 && sheet.m_hDC) {
        // Example: chip 10 is column 10 % 8 = 2 and row 10 / 8 = 1, so it is taken from x = 64, y
        // = 32.
        const int x = (g % kChipsPerRow) * kChipCell;
        const int y = (g / kChipsPerRow) * kChipCell;
        // A chip past the sheet stays black.
        if (x + kChipCell <= sheet.m_nWidth && y + kChipCell <= sheet.m_nHeight)
            picture.m_dibBack.Blt(0, 0, kChipCell, kChipCell, sheet, x, y, 1);
    }
    // Presented even when only black was filled in.
    picture.Present();
}

void DLG_DBLAND::RenumberWork()
{
    // Sets each working record's m_nIndex to its position, for example after records have been
    // reordered.
    for (int i = 0; i < m_vecWork.Count(); ++i) m_vecWork[i].m_nIndex = i;
}
