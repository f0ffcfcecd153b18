/*
 * Runs the shop window as a state machine that Update drives once per frame: a command menu, then
 * a buy or sell list, then a count box, each state reading the first pad's input, acting on it and
 * drawing. Open copies the offered goods into m_vGoods, padded so that every skill list has at
 * least one row, and WriteBack strips that padding and hands the goods to the party when the
 * window closes. Buying and selling change g_Party's stock and list money as soon as each count is
 * decided. A cursor memory is pushed on entering a list or count state and popped on leaving it,
 * which is why the count states find the chosen row in cursor memory 1.
 */
#include "game/menus/ShopWindow.h"

#include <algorithm>

#include "data/CharaTables.h"
#include "data/Project.h"
#include "data/Skill.h"
#include "data/SkillList.h"
#include "data/System.h"
#include "data/SystemRecords.h"
#include "game/battle/Party.h"
#include "game/battle/SkillLists.h"
#include "game/menus/ReadyScene.h"
#include "game/battle/SkillWindows.h"
#include "game/shell/Blit.h"
#include "game/shell/Font.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameScene.h"
#include "game/shell/GameSound.h"
#include "game/shell/Input.h"
#include "game/shell/MenuServices.h"

using namespace charatables;

namespace {

// Button bits: decide, cancel, and a third button that switches the department in the lists.
constexpr uint16_t kDecide = 1, kCancel = 2, kButton3 = 4;
constexpr int kRowH = 16;
constexpr int kCmdY = 272;
constexpr int kFont = 2;
constexpr int kAccessoryImage = 11;

const VECTOR_CLASS<cCmd> &ShopCommands() { return g_System.m_vecShopCmd; }

// An index outside the system terms gives empty text, so the draws never index past them.
const char *Term(int n)
{
    return n >= 0 && n < g_System.m_vecTerm.Count() ? g_System.m_vecTerm[n].c_str() : "";
}

// A row with skill 0 that fills an empty department; both WriteBack and the buy checks recognise
// it by m_nSkill 0.
cHasSkill Placeholder(int list)
{
    cHasSkill e;
    e.m_nList = list;
    e.m_nSkill = 0;
    e.m_nNum = kUnlimitedGoods;
    return e;
}

// Count keys: up +1, down -1, left -10, right +10.
int CountStep(uint16_t direction)
{
    // The directions are tested in this order, so up wins when several are held; e.g. a count of 5
    // with right becomes 15 before clamping.
    if (direction & kCursorUp) return 1;
    if (direction & kCursorDown) return -1;
    if (direction & kCursorLeft) return -10;
    if (direction & kCursorRight) return 10;
    return 0;
}

// Null while there is no device, and the drawing helpers skip their work in that case.
SURFACE_DATA *Back() { return g_DD.lpDevice ? &g_DD.sdBackBuffer : nullptr; }

void DrawArrow(int x, int y, int sx)
{
    // sx selects the column in accessory image 11: callers pass 64 for the active cursor and 80
    // for the list row that stays marked under a count box.
    if (SURFACE_DATA *back = Back())
        DDBlt(back, x, y, 16, 16, &g_SystemSurface[kAccessoryImage], sx, 0, DDBLT_TRANSPARENT);
}

}  // namespace

void cShopWindow::Open(const HasSkillTable &goods)
{
    // The window works on its own copy; the party's goods change only in WriteBack.
    m_vGoods = goods;
    // One goods list for every skill list, so any department opens.
    if (m_vGoods.Count() < g_vecSkillList.Count()) m_vGoods.resize(g_vecSkillList.size());
    for (int l = 0; l < m_vGoods.Count(); ++l)
        if (m_vGoods[l].empty()) m_vGoods[l].push_back(Placeholder(l));
    // The department is selected and counted on the next Update, in its kOpening step.
    m_nState = kOpening;
    m_nTop = 0;
}

void cShopWindow::WriteBack()
{
    // Placeholder rows are the window's own: the party keeps real goods only.
    HasSkillTable goods = m_vGoods;
    // Every row with m_nSkill 0 is removed, in every list.
    for (VECTOR_CLASS<cHasSkill> &list : goods)
        list.erase(std::remove_if(list.begin(), list.end(), [](const cHasSkill &e) { return e.m_nSkill == 0; }),
                   list.end());
    g_Party.m_vShopSkill = goods;
}

VECTOR_CLASS<cHasSkill> &cShopWindow::Goods()
{
    // An out-of-range department gets a shared empty list, cleared on each call, so callers can
    // still hold a reference.
    if (m_nList < 0 || m_nList >= m_vGoods.Count()) {
        static VECTOR_CLASS<cHasSkill> none;
        none.clear();
        return none;
    }
    return m_vGoods[m_nList];
}

VECTOR_CLASS<cHasSkill> *cShopWindow::Stock()
{
    // The sell side works directly on the party's stock; a department without stock gives null.
    if (m_nList < 0 || m_nList >= g_Party.m_vStock.Count()) return nullptr;
    return &g_Party.m_vStock[m_nList];
}

cHasSkill *cShopWindow::EntryAt(VECTOR_CLASS<cHasSkill> *entries, int row)
{
    if (!entries || row < 0 || row >= entries->Count()) return nullptr;
    return &(*entries)[row];
}

int cShopWindow::BuyLimit(const cHasSkill &entry)
{
    const cSkill *skill = FindSkill(entry.m_nList, entry.m_nSkill);
    if (!skill) return 0;
    // The limit is the room left under the skill's stock cap, then the shop's own count unless it
    // is unlimited: a cap of 99 with 95 owned and 10 on sale gives 4, and a negative result gives
    // 0.
    int limit = skill->m_nMaxStock - g_Party.GetStockNum(entry.m_nList, entry.m_nSkill);
    if (entry.m_nNum != kUnlimitedGoods) limit = std::min(limit, entry.m_nNum);
    return std::max(0, limit);
}

int cShopWindow::Update()
{
    switch (m_nState) {
    case kOpening:
        // Opening picks the department among the lists usable for kMenuPrepShop and counts them,
        // then runs the command frame in the same call.
        SelectSkillList(m_nList, 0, kMenuPrepShop);
        m_nDepartments = CountUsableSkillLists(kMenuPrepShop);
        m_nState = kCommands;
        return StateCommands();
    case kCommands:
        return StateCommands();
    case kBuyList:
        return StateBuyList();
    case kBuyCount:
        return StateBuyCount();
    case kSellList:
        return StateSellList();
    case kSellCount:
        return StateSellCount();
    default:
        m_nState = kOpening;
        return 0;
    }
}

void cShopWindow::DrawOwner()
{
    // The ready scene's base is drawn under the window only when the ready scene is current and
    // its object really is a cReadyScene.
    if (g_Game.m_nCurrentType != kSceneReady) return;
    if (cReadyScene *scene = dynamic_cast<cReadyScene *>(g_Game.CurrentScene())) scene->DrawBase(1, 1);
}

int cShopWindow::StateCommands()
{
    const INPUT_STATE &input = g_vecInput.At(0);
    const int width = cCmd::GetWindowWidth(ShopCommands(), kRowH);
    // The menu is centred about x 320: a menu 200 pixels wide starts at x 220.
    const int x = 320 - width / 2;
    g_Cursor.MoveGrid(input.m_wDirection, x, kCmdY, 0, kRowH, 1, cCmd::GetCmdCount(ShopCommands()));
    PlayCursorSE(input.m_wDirection, 2, 0);
    if (input.m_wButton & kDecide) {
        // The command number comes from the cursor row through cCmd: 0 buys, 1 sells, and any
        // other number leaves the shop.
        const int command = cCmd::GetCmdNum(g_Cursor.m_lpCurrent->nRow, ShopCommands());
        if (command == 0) {
            // Buying needs at least one usable department and a non-empty goods list for the
            // current one; otherwise the refuse sound plays.
            if (m_nDepartments > 0 && !Goods().empty()) {
                PlaySoundOrQueue(1);
                m_nTop = 0;
                // A cursor memory is pushed for the list; the list's cancel pops it.
                g_Cursor.Push(0);
                m_nState = kBuyList;
            } else {
                PlaySoundOrQueue(3);
            }
            return 0;
        }
        if (command == 1) {
            PlaySoundOrQueue(1);
            m_nTop = 0;
            g_Cursor.Push(0);
            m_nState = kSellList;
            return 0;
        }
        PlaySoundOrQueue(1);
        // Leaving writes the goods back and resets the state to opening so that the next visit
        // starts fresh; the result 1 tells the caller the shop has closed.
        WriteBack();
        m_nState = kOpening;
        return 1;
    }
    // Cancel closes the shop only in the ready scene; anywhere else, only an exit command leaves.
    if ((input.m_wButton & kCancel) && g_Game.m_nCurrentType == kSceneReady) {
        PlaySoundOrQueue(2);
        WriteBack();
        m_nState = kOpening;
        return 1;
    }
    DrawOwner();
    if (SURFACE_DATA *back = Back()) cCmd::DrawCmdWindow(back, x, kCmdY, ShopCommands(), 1);
    DrawArrow(g_Cursor.m_lpCurrent->nX, g_Cursor.m_lpCurrent->nY, 64);
    return 0;
}

void cShopWindow::DrawList(VECTOR_CLASS<cHasSkill> &entries, int command, int priceMode, int marker)
{
    SURFACE_DATA *back = Back();
    if (!back) return;
    const cSkillList *list = FindList(m_nList);
    const VECTOR_CLASS<cCmd> &cmds = ShopCommands();
    // The header is the command name and the department name joined by '>'; a missing entry leaves
    // its side empty.
    const std::string header =
        FormatFontText("%s>%s", command < cmds.Count() ? cmds[command].m_strName.c_str() : "",
                       list ? list->m_strName.c_str() : "");
    DrawHasSkillList_Plain(back, kShopListPos.x, kShopListPos.y, entries, m_nList, m_nTop, m_nRows, 1, priceMode,
                           header.c_str(), nullptr);
    // With a marker set, as in the count states, the row described is the remembered list row in
    // memory 1, not the count cursor.
    CURSOR_MEMORY *row = marker ? g_Cursor.GetMemory(1) : g_Cursor.m_lpCurrent;
    const cHasSkill *entry = row ? EntryAt(&entries, row->nRow) : nullptr;
    const int base = kShopListPos.y + kRowH * m_nRows;
    if (const cSkill *skill = entry ? entry->Skill() : nullptr) skill->DrawHelp(back, 16, base + 36);
    FONT_CLASS &font = g_Font[kFont];
    // The department's money is shown with the unit of its trade variable; the owned count is
    // shown only for a real skill row.
    font.PrintfBox(back, 240, base + 56, 0, 0, "%d%s", g_Party.GetListMoney(m_nList),
                   list ? g_Party.GetPartyValUnit(list->m_nTradeVar) : "");
    if (entry && entry->m_nSkill)
        font.PrintfBox(back, 240, base + 76, 0, 0, "%d%s", g_Party.GetStockNum(entry->m_nList, entry->m_nSkill),
                       Term(21));
    DrawSkillMenuKeyHelp(back, kShopListPos.x, kShopListPos.y, m_nList, m_nRows, m_nDepartments, 0, 0, 1, 0, 0);
    if (row) DrawArrow(row->nX, row->nY, marker ? 80 : 64);
}

void cShopWindow::DrawCountBox(int total)
{
    SURFACE_DATA *back = Back();
    if (!back) return;
    const cSkillList *list = FindList(m_nList);
    // The box sits 96 pixels below the list rows, under the money line at 56 and the owned line at
    // 76.
    const int y = kShopListPos.y + 96 + kRowH * m_nRows;
    // Shows term 22, the count padded to 2 columns and the total to 6, e.g. " 3" and "   450".
    g_Font[kFont].PrintfBox(back, 240, y, 0, 0, "%s\n %2d%s %6d%s", Term(22), m_nCount, Term(13), total,
                            list ? g_Party.GetPartyValUnit(list->m_nTradeVar) : "");
    DrawArrow(240, y + kRowH, 64);
}

// The list states' shared frame: button 3 switches the department, the
// cursor moves over the rows, decide on a row that can be chosen opens its
// count at 1 (another row is refused), cancel returns to the commands.
int cShopWindow::ListState(bool selling)
{
    const INPUT_STATE &input = g_vecInput.At(0);
    // The department is switched before the list is built, so the rows shown this frame already
    // belong to the new department.
    if (input.m_wButton & kButton3) {
        PlaySystemSE(5);
        NextUsableSkillList(m_nList, kMenuPrepShop);
    }
    // The empty list used when selling in a department that has no stock.
    static VECTOR_CLASS<cHasSkill> none;
    VECTOR_CLASS<cHasSkill> *stock = selling ? Stock() : nullptr;
    VECTOR_CLASS<cHasSkill> &entries = selling ? (stock ? *stock : none) : Goods();
    // Visible rows are capped at kShopMaxRows; m_nRows also decides where DrawList and
    // DrawCountBox put help, money and the count.
    m_nRows = std::min(kShopMaxRows, entries.Count());
    g_Cursor.MoveList(input.m_wDirection, 1, m_nTop, kShopListPos.y + kRowH, kRowH, kShopListPos.x, m_nRows,
                      entries.Count(), 1, nullptr);
    PlayCursorSE(input.m_wDirection, 3, 0);
    if (input.m_wButton & kDecide) {
        const cHasSkill *entry = EntryAt(&entries, g_Cursor.m_lpCurrent->nRow);
        // Selling needs a sellable stock entry; buying needs any real row, so placeholders are
        // refused.
        if (selling ? CanSell(entry) : (entry && entry->m_nSkill)) {
            m_nCount = 1;
            PlaySoundOrQueue(1);
            g_Cursor.Push(0);
            m_nState = selling ? kSellCount : kBuyCount;
        } else {
            PlaySoundOrQueue(3);
        }
        return 0;
    }
    if (input.m_wButton & kCancel) {
        PlaySoundOrQueue(2);
        // Pops the cursor memory that was pushed on entering the list.
        g_Cursor.Pop(1);
        m_nState = kCommands;
        return 0;
    }
    DrawOwner();
    DrawList(entries, selling ? 1 : 0, selling ? kPriceSell : kPriceBuy, 0);
    return 0;
}

// A stock entry that can be sold: a valid skill with a price.
bool cShopWindow::CanSell(const cHasSkill *entry)
{
    const cSkill *skill = entry && entry->IsValid() ? FindSkill(entry->m_nList, entry->m_nSkill) : nullptr;
    return skill && skill->m_nPrice > 0;
}

int cShopWindow::StateBuyList() { return ListState(false); }

int cShopWindow::StateBuyCount()
{
    const INPUT_STATE &input = g_vecInput.At(0);
    VECTOR_CLASS<cHasSkill> &goods = Goods();
    // The chosen row comes from cursor memory 1, saved when the count box opened; if the memory,
    // the row or its skill is missing, the state returns to the list.
    CURSOR_MEMORY *listRow = g_Cursor.GetMemory(1);
    const int row = listRow ? listRow->nRow : -1;
    cHasSkill *entry = EntryAt(&goods, row);
    const cSkill *skill = entry ? FindSkill(entry->m_nList, entry->m_nSkill) : nullptr;
    if (!skill) {
        g_Cursor.Pop(1);
        m_nState = kBuyList;
        return 0;
    }
    const int limit = BuyLimit(*entry);
    // The count moves by CountStep and stays between 0 and the buy limit: a count of 1 with right
    // and a limit of 4 gives 4.
    m_nCount = std::max(0, std::min(limit, m_nCount + CountStep(input.m_wDirection)));
    PlayCursorSE(input.m_wDirection, 3, 0);
    const int money = g_Party.GetListMoney(m_nList);
    const int price = skill->m_nPrice;
    // The product is computed in long long; when it is more than the money, the count drops to
    // what the money buys, e.g. 250 money at price 60 allows 4.
    if (price > 0 && static_cast<long long>(m_nCount) * price > money)
        m_nCount = std::max(0, std::min(money / price, limit));
    if (input.m_wButton & kDecide) {
        // A count of 0, from having no room or no money, refuses the purchase.
        if (m_nCount < 1) {
            PlaySoundOrQueue(3);
            return 0;
        }
        PlaySoundOrQueue(8);
        g_Party.ChangeStock(entry->m_nList, entry->m_nSkill, m_nCount);
        g_Party.AddListMoney(m_nList, -m_nCount * price);
        // Limited goods lose the amount bought. A row that runs out is removed, a placeholder
        // replaces it if it was the last row, and the remembered row is pulled back into range.
        if (entry->m_nNum != kUnlimitedGoods) {
            entry->m_nNum -= m_nCount;
            if (entry->m_nNum < 1) {
                goods.erase(goods.begin() + row);
                if (goods.empty()) goods.push_back(Placeholder(m_nList));
                if (listRow->nRow >= goods.Count()) listRow->nRow = goods.Count() - 1;
            }
        }
        g_Cursor.Pop(1);
        m_nState = kBuyList;
        return 0;
    }
    if (input.m_wButton & kCancel) {
        PlaySoundOrQueue(2);
        g_Cursor.Pop(1);
        m_nState = kBuyList;
        return 0;
    }
    DrawOwner();
    DrawList(goods, 0, kPriceBuy, 1);
    DrawCountBox(m_nCount * price);
    return 0;
}

int cShopWindow::StateSellList() { return ListState(true); }

int cShopWindow::StateSellCount()
{
    const INPUT_STATE &input = g_vecInput.At(0);
    CURSOR_MEMORY *listRow = g_Cursor.GetMemory(1);
    cHasSkill *entry = EntryAt(Stock(), listRow ? listRow->nRow : -1);
    const cSkill *skill = entry && entry->IsValid() ? FindSkill(entry->m_nList, entry->m_nSkill) : nullptr;
    if (!skill) {
        g_Cursor.Pop(1);
        m_nState = kSellList;
        return 0;
    }
    // The sell count stays between 1 and the owned number; with 0 owned, the second clamp brings
    // it to 0.
    const int owned = entry->m_nNum;
    m_nCount = std::max(1, std::min(owned, m_nCount + CountStep(input.m_wDirection)));
    m_nCount = std::max(0, std::min(owned, m_nCount));
    PlayCursorSE(input.m_wDirection, 3, 0);
    // The unit is the skill's sell price; both the total shown and the money paid are the count
    // times this unit.
    const int unit = skill->GetSellPrice();
    if (input.m_wButton & kDecide) {
        PlaySoundOrQueue(8);
        // The entry's fields are copied into locals before the stock changes, because entry points
        // into g_Party's stock.
        const int list = entry->m_nList, number = entry->m_nSkill, count = m_nCount;
        g_Party.ChangeStock(list, number, -count);
        // The money goes to the shown department m_nList, while the stock changes on the entry's
        // own list.
        g_Party.AddListMoney(m_nList, count * unit);
        g_Cursor.Pop(1);
        m_nState = kSellList;
        return 0;
    }
    if (input.m_wButton & kCancel) {
        PlaySoundOrQueue(2);
        g_Cursor.Pop(1);
        m_nState = kSellList;
        return 0;
    }
    DrawOwner();
    // Stock() is fetched again for drawing; without stock, only the count box is drawn.
    VECTOR_CLASS<cHasSkill> *stock = Stock();
    if (stock) DrawList(*stock, 1, kPriceSell, 1);
    DrawCountBox(m_nCount * unit);
    return 0;
}
