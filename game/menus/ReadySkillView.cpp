// The window of a unit's skills that the recruit shop, the revival, the
// status screen and the training set-up share.
#include "data/CharaTables.h"
#include "data/Project.h"
#include "data/SkillList.h"
#include "game/battle/SkillLists.h"
#include "game/menus/ReadyDraw.h"
#include "game/menus/ReadyScene.h"
#include "game/battle/SkillWindows.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"

using namespace charatables;
using namespace readydraw;

namespace {

constexpr uint16_t kDecide = 1, kCancel = 2, kButton3 = 4, kButton4 = 8;
constexpr int kRowH = 16;
constexpr int kSkillRows = 10;

}  // namespace

// Input is read before drawing. Button 3 changes the skill list through ChangeSkillList. Button 4,
// only when reserveToggle is set and the list has a reserve, flips between slots and reserve and
// resets cursor and scroll, so the other list starts at row 0.
uint16_t cReadyScene::UnitSkillView(const cChara *unit, int kind, int x, int y, int reserveToggle)
{
    const INPUT_STATE &input = g_vecInput.At(0);
    const uint16_t buttons = input.m_wButton;
    if (buttons & kButton3) {
        PlaySystemSE(kSeSwitch);
        int selected = -1;
        ChangeSkillList(m_nSkillList, selected, g_Cursor.m_lpCurrent->nRow, kind);
    } else if ((buttons & kButton4) && reserveToggle) {
        const cSkillList *l = FindList(m_nSkillList);
        if (l && l->m_bReserve) {
            PlaySystemSE(kSeSwitch);
            m_bReserveView = !m_bReserveView;
            g_Cursor.m_lpCurrent->Clear();
            m_nScrollTop2 = 0;
        }
    }
    // The entry count is taken after any switch, so the cursor moves over the list that is now
    // shown. Rows start one kRowH below y, with 10 visible.
    const VECTOR_CLASS<cAcqSkill> *entries = UnitEntries(const_cast<cChara *>(unit), m_nSkillList, m_bReserveView);
    const int total = entries ? entries->Count() : 0;
    g_Cursor.MoveList(input.m_wDirection, 1, m_nScrollTop2, y + kRowH, kRowH, x, kSkillRows, total, 1, nullptr);
    PlayCursorSE(input.m_wDirection, 2, 0);
    // Decide or cancel returns before drawing so the caller can act on it. Otherwise the view
    // draws itself and returns 0.
    if (buttons & (kDecide | kCancel)) return buttons & (kDecide | kCancel);

    DrawBase(0, 0);
    SURFACE_DATA *back = Back();
    UnitStatus(unit, readylayout::kStatusWindow.x, readylayout::kStatusWindow.y);
    const int rows = total < kSkillRows ? total : kSkillRows;
    UnitSkills(unit, m_nSkillList, m_bReserveView, x, y, m_nScrollTop2, rows, g_Cursor.m_lpCurrent->nRow);
    // The next-skills list shows only beside the slots, not beside the reserve.
    if (!m_bReserveView) NextUnitSkills(unit, m_nSkillList, kind);
    DrawSkillMenuKeyHelp(back, x, y, m_nSkillList, rows, m_nUsableLists, m_bReserveView, 0, !reserveToggle, 0, 0);
    Arrow(g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY);
    return 0;
}
