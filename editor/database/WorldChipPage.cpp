// The world-chip page.
#include "editor/database/WorldChipPage.h"

#include "data/Project.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/stage/EditorPictures.h"
#include "editor/stage/StageDraw.h"

// Edits the world map's chip table, g_WorldMap.m_vecWorldChip, one chip at a time through the
// record-page base. The constructor binds the graphic, name, impassable check and preview to
// m_Edit, and AttachPageCtrls attaches them. After every command, Draw redraws the preview from
// the graphic edit's text. RenumberWork keeps each chip's m_nReserved equal to its index.
DLG_DBWORLDCHIP *g_lpDbWorldChip = nullptr;

namespace {

// Chip 0 is the first row; an empty table gets one chip.
const DB_LIST_SHAPE kChipList = {IDC_DBWCHIP_LIST, 1, 999, 0, 1};

constexpr int kNameChars = 8;
// Side in pixels of a chip-sheet cell, and of the preview.
constexpr int kCell = 32;

}  // namespace

DLG_DBWORLDCHIP::DLG_DBWORLDCHIP(DLG_CLASS *owner, WindowList *windowList)
    : DB_RECORD_PAGE<cWorldChip>(kDbTabWorldChip, IDD_DB_WORLDCHIP, owner, windowList, g_WorldMap.m_vecWorldChip,
                                 kChipList)
{
    g_lpDbWorldChip = this;
    SetProc(&DlgProcOf<DLG_DBWORLDCHIP, &g_lpDbWorldChip>);

    m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<int>());
    m_vecEditVal.back().m_init =
        CTRL_EDITVAL_INIT<int>{IDC_DBWCHIP_GRAPHIC, &m_Edit.m_nGraphic, 0, 255, IDC_DBWCHIP_GRAPHIC_SPIN, 1};
    m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
    m_vecEditStr.back().m_init = DbOneLineText(IDC_DBWCHIP_NAME, &m_Edit.m_strName, kNameChars);
    m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
    m_vecCheck.back().m_init = CTRL_CHECK_INIT<int>{IDC_DBWCHIP_IMPASSABLE, &m_Edit.m_bImpassable};
    m_vecPicture.push_back(CTRL_PICTURE_CLASS());
    m_vecPicture.back().m_init = CTRL_PICTURE_INIT{IDC_DBWCHIP_PREVIEW, kCell, kCell, -1, -1};
    AddButton(m_vecButton, IDC_DB_COUNT);
}

DLG_DBWORLDCHIP::~DLG_DBWORLDCHIP()
{
    if (g_lpDbWorldChip == this) g_lpDbWorldChip = nullptr;
}

void DLG_DBWORLDCHIP::AttachPageCtrls()
{
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecPicture);
    AttachCtrls(m_vecButton);
}

// No page-specific commands; the preview follows in AfterCommand.
void DLG_DBWORLDCHIP::OnPageCommand(uint16_t /*id*/, WORD /*code*/) {}

void DLG_DBWORLDCHIP::AfterCommand()
{
    // After a change of row (and any other command) the preview follows.
    Draw();
}

void DLG_DBWORLDCHIP::Draw()
{
    if (!m_bInit || m_vecPicture.empty() || m_vecEditVal.empty()) return;
    CTRL_PICTURE_CLASS &picture = m_vecPicture[0];
    // Nothing to draw into until the picture window and its back buffer exist.
    if (!picture.m_hWnd || !picture.m_dibBack.m_hDC) return;
    picture.m_dibBack.Fill(RGB(0, 0, 0));
    // Read from the edit's text rather than m_Edit, so the preview follows typing, and clamped
    // like the stored value: 300 draws cell 255.
    int graphic = m_vecEditVal[0].ParseText();
    if (graphic < 0) graphic = 0;
    if (graphic > 255) graphic = 255;
    // On the tests' 8-column sheet, graphic 9 is column 1, row 1.
    const POINT cell = MapChipCell(graphic);
    picture.m_dibBack.Blt(0, 0, kCell, kCell, g_aEditorPicture[kPicWorldMapChip], cell.x, cell.y, 0);
    picture.Present();
}

void DLG_DBWORLDCHIP::RenumberWork()
{
    for (int i = 0; i < m_vecWork.Count(); ++i) m_vecWork[i].m_nReserved = i;
}
