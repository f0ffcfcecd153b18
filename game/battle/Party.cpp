/*
 * Keeps the global party and the ally roster, and implements the party's saved state: world
 * position, party variables, the per-list skill stock and shop goods, the recruit and fallen
 * pools, and menu positions. Read and Write handle the serialized fields followed by a raw
 * save-time block, and both run Validate, which resizes the stock, shop, defeated flags and
 * variables to the current database and pulls cursors back into range. A party variable number
 * goes through the database's variable table, which names a slot in m_vGVal and gives its bounds.
 * Roster moves fill the first unused roster slot and fail with 0 when none is left.
 */
#include "game/battle/Party.h"

#include <algorithm>
#include <cstdio>

#include "data/CharaTables.h"
#include "data/DataFile.h"
#include "data/Database.h"
#include "data/Enemy.h"
#include "data/ParamMath.h"
#include "data/PartyVal.h"
#include "data/Skill.h"
#include "data/SkillList.h"
#include "data/VectorSerial.h"
#include "data/WorldMap.h"
#include "game/battle/SkillLists.h"
#include "game/battle/Unit.h"

using namespace charatables;

cParty g_Party;
// The roster has kRosterSize entries; a slot is free when UnitUsed is false for it.
VECTOR_CLASS<cFriend> g_vecRoster(kRosterSize);

namespace {

const cPtVal *FindPartyVar(int n)
{
    return InRange(g_Database.m_vPtVal, n) ? &g_Database.m_vPtVal[static_cast<size_t>(n)] : nullptr;
}

// The value of party variable n in a values vector, or null.
int *PartyValueRef(VECTOR_CLASS<int> &values, int n)
{
    const cPtVal *var = FindPartyVar(n);
    // Two lookups: n indexes the variable table, whose m_nVar picks the slot in values; null when
    // either index is out of range.
    if (!var || !InRange(values, var->m_nVar)) return nullptr;
    return &values[static_cast<size_t>(var->m_nVar)];
}

int FirstFreeRosterSlot()
{
    // −1 when every slot is used; the callers then return 0.
    for (int i = 0; i < g_vecRoster.Count(); ++i)
        if (!UnitUsed(g_vecRoster[i])) return i;
    return -1;
}

void CopyName(const cChara &c, std::string *nameOut)
{
    if (nameOut) *nameOut = c.m_strName;
}

// A fresh copy of database ally `id` made ready for the pool; false when the
// database lacks it.
bool FreshFromDatabase(int id, cFriend &out)
{
    if (!InRange(g_vecFriend, id)) return false;
    // The copy is reinitialised with InitFromDatabase before it enters a pool.
    out = g_vecFriend[static_cast<size_t>(id)];
    out.InitFromDatabase();
    return true;
}

}  // namespace

int cTraining::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cTraining> f(op, this, other, file, version);
    f(&cTraining::m_nNo)(&cTraining::m_nKind)(&cTraining::m_nLand)(&cTraining::m_nWins);
    return f.Result();
}

bool HasSkillOrder(const cHasSkill &a, const cHasSkill &b)
{
    auto key = [](const cHasSkill &e) {
        const cSkill *s = FindSkill(e.m_nList, e.m_nSkill);
        // Skills with m_bUseSortNo sort by their sort number, others and unresolved entries by
        // their index; e.g. sort number 2.5 falls between skills 2 and 3 that have none.
        return (s && s->m_bUseSortNo) ? s->m_dSortNo : static_cast<double>(e.m_nSkill);
    };
    // A strict less-than, as std::stable_sort needs; entries with equal keys keep their order.
    return key(a) < key(b);
}

cParty::cParty()
{
    // m_stSaveTime is not one of the fields Serialize lists, so it is zeroed on its own.
    ZeroMemory(&m_stSaveTime, sizeof m_stSaveTime);
    Init();
}

int cParty::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    using P = cParty;
    cFields<P> f(op, this, other, file, version);
    f(&P::m_nWorldX)(&P::m_nWorldY)(&P::m_nWorldEvent)(&P::m_nWorldEventPageWord);
    f(&P::m_nRound)(&P::m_nMarkerDir)(&P::m_bTurnBack)(&P::m_nSavedCursorX)(&P::m_nSavedCursorY);
    f(&P::m_bDisplay1);
    // Fields given with From belong to later data versions; Read gives older files a default for
    // m_bDisplay2.
    f.From(kVerPartyDisplay2, &P::m_bDisplay2);
    f.From(kVerPartyDisplay3, &P::m_bDisplay3);
    f.From(kVerPartyWindowTone, &P::m_nWindowColor);
    f.From(kVerPartyWindowTone, &P::m_nWindowBright);
    f.From(kVerPartyWindowTone, &P::m_nWindowAlpha);
    f(&P::m_nStockMenuList)(&P::m_nStockMenuRow)(&P::m_nSkillMenuList)(&P::m_nSkillMenuRow);
    f(&P::m_nLastSaveSlot)(&P::m_vSceneBgm);
    f(&P::m_vRecruit)(&P::m_vFallen)(&P::m_vStock)(&P::m_vShopSkill)(&P::m_vClear)(&P::m_vGVal);
    f.From(kVerPartyTerms, &P::m_vTerm);
    f.From(kVerPartyDefeated, &P::m_vDefeated);
    f(&P::m_Training);
    // The world event page pointer is not serialized: INIT clears it and COPY takes the other
    // party's pointer as it is.
    if (op == SOP_INIT) m_lpWorldEventPage = nullptr;
    if (op == SOP_COPY && f.other()) m_lpWorldEventPage = f.other()->m_lpWorldEventPage;
    return f.Result();
}

void cParty::Read(HANDLE file)
{
    // The file's version is kept before reading; the upgrade steps below depend on it.
    const int version = g_nFileVersion;
    cSerial::Read(file);
    // On disk the save time follows the fields, in the same order Write uses.
    if (version >= kVerPartyStamp) DataReadBytes(file, &m_stSaveTime, sizeof m_stSaveTime);
    if (version < g_nDataVersion) {
        if (version < kVerPartyStamp) ZeroMemory(&m_stSaveTime, sizeof m_stSaveTime);
        // Files from before the second display switch get it on, as a new game does.
        if (version < kVerPartyDisplay2) m_bDisplay2 = 1;
        if (version < kVerPartyTermShift) {
            // Older files lack the terms "CHANGE" and "INC": the terms from
            // index 1 on move up one place and index 2 repeats index 1.
            m_vTerm.resize(kPartyTermCount);
            // Copying from the top down moves each term before it is overwritten; e.g. A, B, C, D,
            // E become A, B, B, C, D.
            for (int i = kPartyTermCount - 1; i >= 3; --i) m_vTerm[i] = m_vTerm[i - 1];
            m_vTerm[2] = m_vTerm[1];
        }
    }
    // Validation runs after the upgrade so the upgraded data is fitted to the current database.
    Validate();
}

int cParty::Write(HANDLE file)
{
    // Validated before writing so the saved vectors match the current database's sizes.
    Validate();
    Serialize(SOP_WRITE, nullptr, file, g_nDataVersion);
    DataWriteBytes(file, &m_stSaveTime, sizeof m_stSaveTime);
    return 1;
}

void cParty::Validate()
{
    // A position at or past the map's width or height goes back to the start, one axis at a time.
    if (m_nWorldX >= g_WorldMap.m_nWidth) m_nWorldX = g_WorldMap.m_nStartX;
    if (m_nWorldY >= g_WorldMap.m_nHeight) m_nWorldY = g_WorldMap.m_nStartY;
    BindPartyValues(m_vGVal);
    // One defeated flag per enemy; new entries start at 0.
    m_vDefeated.resize(g_vecEnemy.size(), 0);
    m_vStock.resize(g_vecSkillList.size());
    // Each list's stock gets one entry per skill of that list.
    for (size_t l = 0; l < m_vStock.size(); ++l) m_vStock[l].resize(g_vecSkillList[l].m_vSkill.size());
    // Goods of a list past the lists the shop has would have nowhere to go:
    // the goods grow with the skill lists, as the stock does.
    if (m_vShopSkill.size() < g_vecSkillList.size()) m_vShopSkill.resize(g_vecSkillList.size());
    for (cFriend &c : m_vRecruit) c.CheckAcqSkills();
    for (cFriend &c : m_vFallen) c.CheckAcqSkills();
    // The list is corrected first, then the row is checked against the corrected list; either
    // falls back to 0 when it no longer exists.
    if (m_nStockMenuList < 0 || m_nStockMenuList >= m_vStock.Count()) m_nStockMenuList = 0;
    if (!InRange(m_vStock, m_nStockMenuList) || m_nStockMenuRow < 0 ||
        m_nStockMenuRow >= m_vStock[m_nStockMenuList].Count())
        m_nStockMenuRow = 0;
    if (m_nSkillMenuList < 0 || m_nSkillMenuList >= m_vStock.Count()) m_nSkillMenuList = 0;
    if (!InRange(m_vStock, m_nSkillMenuList) || m_nSkillMenuRow < 0 ||
        m_nSkillMenuRow >= m_vStock[m_nSkillMenuList].Count())
        m_nSkillMenuRow = 0;
}

void cParty::ResetForNewGame()
{
    Init();
    // Flag 0 starts set, as ResetWorldProgress also leaves it.
    m_vClear.assign(1000, 0);
    m_vClear[0] = 1;
    m_vGVal.assign(1000, 0);
    m_vTerm.assign(kPartyTermCount, std::string());
    m_bDisplay1 = 1;
    m_bDisplay2 = 1;
    m_bDisplay3 = 0;
    m_nWindowAlpha = 160;
    // Three shop lists start empty; Validate and AddShopSkill grow the vector when more lists are
    // needed.
    m_vShopSkill.assign(3, VECTOR_CLASS<cHasSkill>());
    m_vSceneBgm.assign(5, 0);
    ZeroMemory(&m_stSaveTime, sizeof m_stSaveTime);
}

// --- party variables ---

int cParty::GetPartyVal(int n) const
{
    // PartyValueRef only looks up the slot; the value is read here and never written, so m_vGVal
    // is unchanged.
    const int *v = PartyValueRef(const_cast<VECTOR_CLASS<int> &>(m_vGVal), n);
    return v ? *v : 0;
}

const char *cParty::GetPartyValUnit(int n) const
{
    const cPtVal *var = FindPartyVar(n);
    return var ? var->m_strUnit.c_str() : "";
}

const char *cParty::GetPartyValName(int n) const
{
    const cPtVal *var = FindPartyVar(n);
    return var ? var->m_strName.c_str() : "";
}

int cParty::AddGVal(int n, int delta)
{
    int *v = PartyValueRef(m_vGVal, n);
    if (!v) return 0;
    const cPtVal &var = *FindPartyVar(n);
    // Added within the variable's m_nMin .. m_nMax; the new value is returned, and 0 when n has no
    // slot.
    AddClamp(*v, delta, var.m_nMin, var.m_nMax);
    return *v;
}

int cParty::GetMoney() const { return GetPartyVal(g_System.m_nMoneyVar); }

void cParty::SetMoney(int value)
{
    // Written as given, without the variable's bounds, unlike AddMoney.
    if (int *v = PartyValueRef(m_vGVal, g_System.m_nMoneyVar)) *v = value;
}

int cParty::AddMoney(int delta) { return AddGVal(g_System.m_nMoneyVar, delta); }

int cParty::GetListMoney(int list) const
{
    const cSkillList *l = FindList(list);
    return l ? GetPartyVal(l->m_nTradeVar) : 0;
}

int cParty::AddListMoney(int list, int delta)
{
    const cSkillList *l = FindList(list);
    return l ? AddGVal(l->m_nTradeVar, delta) : 0;
}

int cParty::GetGrowthGVal() const { return GetPartyVal(g_System.m_nDifficultyVar); }

int *cParty::GetGrowthGValRef() { return PartyValueRef(m_vGVal, g_System.m_nDifficultyVar); }

void cParty::SetGrowthGVal(int value)
{
    if (int *v = GetGrowthGValRef()) *v = value;
}

// With scouting off the bonus reads 0 and its setters do nothing.
int cParty::GetBonusGVal() const { return g_System.m_bUseScout ? GetPartyVal(g_System.m_nScoutVar) : 0; }

void cParty::SetBonusGVal(int value)
{
    if (!g_System.m_bUseScout) return;
    if (int *v = PartyValueRef(m_vGVal, g_System.m_nScoutVar)) *v = value;
}

int cParty::AddBonusGVal(int delta) { return g_System.m_bUseScout ? AddGVal(g_System.m_nScoutVar, delta) : 0; }

// --- stock and shop ---

int cParty::GetStockNum(int list, int skill) const
{
    return InRange(m_vStock, list) ? GetHasSkillNum(m_vStock[static_cast<size_t>(list)], skill) : 0;
}

int cParty::ChangeStock(int list, int skill, int delta)
{
    // The list number is passed on as the entries' own list.
    return InRange(m_vStock, list) ? ChangeHasSkillNum(m_vStock.At(list), list, skill, delta) : 0;
}

int cParty::ExchangeStock(cChara &chara, int list, int entry, int skill)
{
    if (!InRange(chara.m_vSlotSkill, list) || !InRange(chara.m_vSlotSkill[static_cast<size_t>(list)], entry)) return 0;
    const int old = chara.m_vSlotSkill[static_cast<size_t>(list)][static_cast<size_t>(entry)].m_nSkill;
    // The old skill goes back to the stock first; when the stock cannot take it (at its maximum or
    // with no free entry) nothing changes and 0 is returned.
    if (old != 0 && !ChangeStock(list, old, +1)) return 0;
    ChangeStock(list, skill, -1);
    const cSkillList *l = FindList(list);
    // The list's m_bSameKindMulti decides the last argument of SetAcqSkill.
    chara.SetAcqSkill(list, entry, skill, !(l && l->m_bSameKindMulti));
    chara.RenewParam();
    return 1;
}

void cParty::AddShopSkill(const cHasSkill &goods, int count)
{
    const int list = goods.m_nList;
    // A negative list is ignored; a list past the shop vector grows it, e.g. list 4 with 3 lists
    // gives 5.
    if (list < 0) return;
    if (static_cast<size_t>(list) >= m_vShopSkill.size()) m_vShopSkill.resize(static_cast<size_t>(list) + 1);
    VECTOR_CLASS<cHasSkill> &shop = m_vShopSkill[static_cast<size_t>(list)];
    const int at = FindHasSkill(shop, goods.m_nSkill);
    if (at < 0) {
        // An entry is appended so a free one exists; ChangeHasSkillNum takes the first free entry,
        // which may be an earlier freed one, so the entry is found again before forcing 9999 past
        // the stock maximum.
        shop.push_back(cHasSkill());
        ChangeHasSkillNum(shop, list, goods.m_nSkill, count);
        if (count == kUnlimitedGoods) {
            const int added = FindHasSkill(shop, goods.m_nSkill);
            if (added >= 0) shop[added].m_nNum = kUnlimitedGoods;
        }
        return;
    }
    // Unlimited goods stay unlimited whatever count is added, and a count of 9999 turns existing
    // goods unlimited.
    if (shop[at].m_nNum == kUnlimitedGoods) return;
    if (count == kUnlimitedGoods)
        shop[at].m_nNum = kUnlimitedGoods;
    else
        ChangeHasSkillNum(shop, list, goods.m_nSkill, count);
}

void cParty::SortShopSkills()
{
    // Each list's goods are sorted on their own, keeping the order of equal keys.
    for (VECTOR_CLASS<cHasSkill> &goods : m_vShopSkill) std::stable_sort(goods.begin(), goods.end(), HasSkillOrder);
}

void cParty::GainAllSkills()
{
    for (int l = 0; l < g_vecSkillList.Count(); ++l) {
        const cSkillList &list = g_vecSkillList[l];
        if (!list.m_bTestObtainAll) continue;
        // Index 0 of each list and skills marked m_bNotUsed are skipped; each other skill gets one
        // piece.
        for (int k = 1; k < list.m_vSkill.Count(); ++k)
            if (!list.m_vSkill[k].m_bNotUsed) ChangeStock(l, k, +1);
    }
}

// --- roster and recruits ---

void cParty::RenewLeaderName()
{
    // All terms are cleared, the turn term becomes "1", and the leader term takes the name of the
    // last roster slot that is both leader and used.
    for (std::string &term : m_vTerm) term.clear();
    char turn[16];
    std::snprintf(turn, sizeof turn, "%d", 1);
    m_vTerm.At(kPartyTermTurn) = turn;
    for (const cFriend &c : g_vecRoster)
        if (UnitLeader(c) && UnitUsed(c)) m_vTerm.At(kPartyTermLeader) = c.m_strName;
}

void cParty::SetLeader(int n)
{
    // Every leader flag is cleared first, so slot n is the only leader; n is reached through At.
    for (cFriend &c : g_vecRoster) UnitLeader(c) = 0;
    cFriend &leader = g_vecRoster.At(n);
    UnitLeader(leader) = 1;
    m_vTerm.At(kPartyTermLeader) = leader.m_strName;
}

int cParty::AddFriend(const cFriend &tmpl, int fromDatabase, std::string *nameOut)
{
    const int slot = FirstFreeRosterSlot();
    if (slot < 0) return 0;
    // The template is copied so InitFromDatabase never changes it; on success the name goes to
    // nameOut when one is given.
    cFriend work(tmpl);
    if (fromDatabase) work.InitFromDatabase();
    g_vecRoster[slot] = work;
    CopyName(work, nameOut);
    return 1;
}

int cParty::HireRecruit(const cFriend *chara)
{
    if (!chara) return 0;
    const int slot = FirstFreeRosterSlot();
    if (slot < 0) return 0;
    // The roster copy is made before the pool changes, because chara may point into m_vRecruit and
    // erasing that entry would leave it dangling.
    g_vecRoster[slot] = *chara;
    for (int i = 0; i < m_vRecruit.Count(); ++i) {
        // Matched by address: only a pointer into m_vRecruit changes the pool, and any other
        // character is hired without touching it.
        if (&m_vRecruit[i] != chara) continue;
        if (!m_vRecruit[i].m_bHireRepeat) {
            m_vRecruit.EraseAt(i);
        } else {
            // The pool keeps a newly made character of the same ally.
            cFriend fresh;
            // When the database lacks that ally, the entry is reinitialised in place instead.
            if (FreshFromDatabase(m_vRecruit[i].m_nIndex, fresh))
                m_vRecruit[i] = fresh;
            else
                m_vRecruit[i].InitFromDatabase();
        }
        break;
    }
    return 1;
}

int cParty::ReviveFallen(const cFriend *chara)
{
    if (!chara) return 0;
    const int slot = FirstFreeRosterSlot();
    if (slot < 0) return 0;
    g_vecRoster[slot] = *chara;
    // The roster copy starts not defeated, and the character is then taken out of the fallen pool.
    UnitDefeated(g_vecRoster[slot]) = 0;
    m_vFallen.Remove(chara);
    return 1;
}

int cParty::AddRecruit(const cFriend &chara, std::string *nameOut)
{
    // Unused characters are refused.
    if (!UnitUsed(chara)) return 0;
    if (chara.m_bHireRepeat) {
        // A repeat-hire ally already in the pool, matched by m_nIndex, returns 1 without a second
        // copy.
        for (const cFriend &c : m_vRecruit)
            if (c.m_nIndex == chara.m_nIndex) return 1;
    }
    cFriend work(chara);
    work.InitFromDatabase();
    m_vRecruit.push_back(work);
    CopyName(work, nameOut);
    return 1;
}

void cParty::RenewRecruits()
{
    for (cFriend &c : m_vRecruit) {
        if (!c.m_bRegenerate) continue;
        cFriend fresh;
        if (FreshFromDatabase(c.m_nIndex, fresh)) c = fresh;
    }
}

void cParty::RegisterStartRecruits()
{
    for (const cFriend &ally : g_vecFriend)
        if (ally.m_bInitialRecruit) AddRecruit(ally, nullptr);
}

int cParty::ReleaseFriend(const cFriend &chara)
{
    if (!UnitUsed(chara)) return 0;
    cFriend work(chara);
    // The copy gives its skills back and is fully recovered before it joins the fallen pool; the
    // passed character is left as it was.
    work.ReturnSkillsOnLeave();
    work.RecoverAll();
    m_vFallen.push_back(work);
    return 1;
}

// --- music and world progress ---

void cParty::CopySituationMusic(const VECTOR_CLASS<int> &source)
{
    // Only the overlap is copied; e.g. 7 source values into 5 slots copies 5.
    const size_t n = std::min(source.size(), m_vSceneBgm.size());
    for (size_t i = 0; i < n; ++i) m_vSceneBgm[i] = source[i];
}

void cParty::SetSituationMusic(int value, int index)
{
    m_vSceneBgm.At(index) = value;
}

void cParty::ResetWorldProgress()
{
    // Each reset counts one more round, clears every clear flag except flag 0 and puts the party
    // back at the world's start.
    ++m_nRound;
    m_vClear.Fill(0);
    if (!m_vClear.empty()) m_vClear[0] = 1;
    m_nWorldX = g_WorldMap.m_nStartX;
    m_nWorldY = g_WorldMap.m_nStartY;
}

// --- free operations on the global party ---

void BindPartyValues(VECTOR_CLASS<int> &values)
{
    for (int n = 0; n < g_Database.m_vPtVal.Count(); ++n) {
        int *v = PartyValueRef(values, n);
        if (!v) continue;
        // Clamped as max(min, min(max, v)); with min 0 and max 100, 150 gives 100 and −5 gives 0,
        // and min wins when it is above max.
        const cPtVal &var = g_Database.m_vPtVal[n];
        *v = std::max(var.m_nMin, std::min(var.m_nMax, *v));
    }
}

void ClampPartyValues()
{
    BindPartyValues(g_Party.m_vGVal);
}

int GetLeaderIndex()
{
    // The first roster slot that is both used and leader; −1 when there is none.
    for (int i = 0; i < g_vecRoster.Count(); ++i)
        if (UnitUsed(g_vecRoster[i]) && UnitLeader(g_vecRoster[i])) return i;
    return -1;
}

namespace {

int RestoreListPos(int kind, int &remList, int &remRow, int &list, int &row)
{
    // The remembered place is kept only when the list is usable for this menu kind, both indices
    // exist in the stock and the entry holds a skill flagged for that menu's stock (map or
    // battle); otherwise the memory and row go to 0 and SelectSkillList chooses the list.
    if (IsSkillListUsable(remList, kind) && InRange(g_Party.m_vStock, remList) &&
        InRange(g_Party.m_vStock[static_cast<size_t>(remList)], remRow)) {
        const cHasSkill &e = g_Party.m_vStock[static_cast<size_t>(remList)][static_cast<size_t>(remRow)];
        const cSkill *s = FindSkill(e.m_nList, e.m_nSkill);
        const int usable = s && (kind == kMenuMapStock ? s->m_bMapStock : s->m_bBattleStock);
        if (e.m_nSkill != 0 && usable) {
            list = remList;
            row = remRow;
            return 1;
        }
    }
    remList = remRow = 0;
    row = 0;
    SelectSkillList(list, 0, kind);
    return 0;
}

}  // namespace

int RestoreListPos_Kind7(int &list, int &row)
{
    // The map stock menu uses the stock menu's remembered list and row.
    return RestoreListPos(kMenuMapStock, g_Party.m_nStockMenuList, g_Party.m_nStockMenuRow, list, row);
}

int RestoreListPos_Kind10(int &list, int &row)
{
    // The battle stock menu uses the skill menu's remembered list and row.
    return RestoreListPos(kMenuBattleStock, g_Party.m_nSkillMenuList, g_Party.m_nSkillMenuRow, list, row);
}
