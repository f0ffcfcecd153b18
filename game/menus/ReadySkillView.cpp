// The window of a unit's skills that the recruit shop, the revival, the
// status screen and the training set-up share.
#include "data/CharaTables.h"
#include "data/Project.h"
#include "data/SkillList.h"
#include "game/battle/SkillLists.h"
#include "game/menus/ReadyDraw.h"
#include "game/menus/ReadyScene.h"
#include "game/menus/SkillWindows.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"

using namespace charatables;
using namespace readydraw;

namespace {

constexpr uint16_t kDecide = 1, kCancel = 2, kButton3 = 4, kButton4 = 8;
constexpr int kRowH = 16;
constexpr int kSkillRows = 10;
constexpr int kHelpAbove = 24;

const VECTOR_CLASS<cAcqSkill> *Entries(const cChara *unit, int list, int reserve)
{
    if (!unit) return nullptr;
    const AcqSkillTable &table = reserve ? unit->m_vReserveSkill : unit->m_vSlotSkill;
    return list >= 0 && list < table.Count() ? &table[list] : nullptr;
}

// The entries as a window of owned skills shows them.
VECTOR_CLASS<cHasSkill> AsRows(const VECTOR_CLASS<cAcqSkill> *entries, int list)
{
    VECTOR_CLASS<cHasSkill> rows;
    if (!entries) return rows;
    for (const cAcqSkill &e : *entries) {
        cHasSkill h;
        h.m_nList = list;
        h.m_nSkill = e.m_nSkill;
        h.m_nNum = e.m_nUsesLeft;
        rows.push_back(h);
    }
    return rows;
}

}  // namespace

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
    const VECTOR_CLASS<cAcqSkill> *entries = Entries(unit, m_nSkillList, m_bReserveView);
    const int total = entries ? entries->Count() : 0;
    g_Cursor.MoveList(input.m_wDirection, 1, m_nScrollTop2, y + kRowH, kRowH, x, kSkillRows, total, 1, nullptr);
    PlayCursorSE(input.m_wDirection, 2, 0);
    if (buttons & (kDecide | kCancel)) return buttons & (kDecide | kCancel);

    DrawBase(0, 0);
    SURFACE_DATA *back = Back();
    UnitStatus(unit, readylayout::kStatusWindow.x, readylayout::kStatusWindow.y);
    const int rows = total < kSkillRows ? total : kSkillRows;
    const VECTOR_CLASS<cHasSkill> shown = AsRows(entries, m_nSkillList);
    DrawHasSkillList_Plain(back, x, y, shown, m_nSkillList, m_nScrollTop2, rows, 0, kPriceNone, nullptr, nullptr);
    const int row = g_Cursor.m_lpCurrent->nRow;
    if (row >= 0 && row < total) DrawSkillHelp(back, x, y - kHelpAbove, m_nSkillList, (*entries)[row].m_nSkill);
    if (!m_bReserveView) {
        int next = m_nSkillList;
        if (NextUsableSkillList(next, kind) && next != m_nSkillList) {
            const VECTOR_CLASS<cAcqSkill> *nextEntries = Entries(unit, next, 0);
            const int nextRows = nextEntries ? (nextEntries->Count() < kSkillRows ? nextEntries->Count() : kSkillRows) : 0;
            DrawHasSkillList_Plain(back, readylayout::kNextList.x, readylayout::kNextList.y, AsRows(nextEntries, next),
                                   next, 0, nextRows, 0, kPriceNone, nullptr, nullptr);
        }
    }
    DrawSkillMenuKeyHelp(back, x, y, m_nSkillList, rows, m_nUsableLists, m_bReserveView, 0, !reserveToggle, 0, 0);
    Arrow(g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY);
    return 0;
}
