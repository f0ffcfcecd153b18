/*
 * Seven event-action dialogs covering money, skills, the skill stock, shop goods, random skills,
 * recruits and party members. Two protected bases share the work. DLG_EACT_SKILLCHOICE binds a
 * skill list and a skill and refills the skill combo on every enabling pass. DLG_EACT_ALLYCOUNT
 * binds an ally and a signed count and supplies the OnInitDialog that both of its subclasses use.
 * Each concrete constructor registers its global, installs its procedure, writes defaults and then
 * binds; that order matters because BindSkillChoice reads parameter 0 while building the skill
 * rows.
 */
#include "editor/events/EActParty.h"

#include "data/Friend.h"
#include "data/SkillList.h"
#include "data/Vocabulary.h"
#include "framework/SkillNameLists.h"
#include "editor/resources/resource.h"
#include "editor/stage/ChooserNames.h"

// Each global is cleared by its destructor only while it still points at that dialog.
DLG_EACT_CREASESALT *g_lpEActCreaseSaltDlg = nullptr;
DLG_EACT_ACQUIRESKILL *g_lpEActAcquireSkillDlg = nullptr;
DLG_EACT_CREASESTOCK *g_lpEActCreaseStockDlg = nullptr;
DLG_EACT_ADDSHOPSKILL *g_lpEActAddShopSkillDlg = nullptr;
DLG_EACT_GETRANDOMSKILL *g_lpEActGetRandomSkillDlg = nullptr;
DLG_EACT_CHANGEFRIENDSHOP *g_lpEActChangeFriendShopDlg = nullptr;
DLG_EACT_CHANGEPARTY *g_lpEActChangePartyDlg = nullptr;

namespace {
// The money edit allows -999999 to 999999, so one action can add money or take it away.
constexpr int kMoneyMax = 999999;
// Bounds ±99 for the stock and ally counts, and 1 to 99 for a shop's limited stock.
constexpr int kCountMax = 99;
// Upper bound for both rank edits, each of which starts at 0.
constexpr int kRankMax = 999;
// Upper bound on how many random skills one action gives, counting from 1.
constexpr int kTimesMax = 999;
}  // namespace

// --- Money -----------------------------------------------------------------------

DLG_EACT_CREASESALT::DLG_EACT_CREASESALT(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                         WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_BASE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActCreaseSaltDlg = this;
    SetProc(DlgProcOf<DLG_EACT_CREASESALT, &g_lpEActCreaseSaltDlg>);
    // Parameter 0 is the signed amount of money.
    BindEdits({{IDC_MONEY_VALUE, 0, -kMoneyMax, kMoneyMax, IDC_MONEY_VALUE_SPIN}});
}

DLG_EACT_CREASESALT::~DLG_EACT_CREASESALT()
{
    if (g_lpEActCreaseSaltDlg == this) g_lpEActCreaseSaltDlg = nullptr;
}

// Only edits are attached, since this dialog has no combos or checks.
void DLG_EACT_CREASESALT::OnInitDialog(WPARAM wParam, LPARAM lParam) { InitStandard(wParam, lParam, kAttachEditVal); }

// --- Skill list and skill --------------------------------------------------------

DLG_EACT_SKILLCHOICE::DLG_EACT_SKILLCHOICE(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                           WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_BASE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
}

void DLG_EACT_SKILLCHOICE::BindSkillChoice()
{
    // Builds the list rows, plus the skills of whichever list parameter 0 holds at this moment, so
    // parameter 0's default must already be written.
    FillSkillListAndSkills(m_vecListRows, m_vecSkillRows, *Param(0), this, m_vecCombo, IDC_SKILL_SKILL);
    // List rows count from 0 and skill rows from 1, matching the row texts.
    BindListCombo(IDC_SKILL_LIST, 0, m_vecListRows, 0);
    BindListCombo(IDC_SKILL_SKILL, 1, m_vecSkillRows, 1);
}

// Overrides must call this first, as DLG_EACT_ADDSHOPSKILL does, or the skill combo stops
// following the list.
void DLG_EACT_SKILLCHOICE::UpdateEnabling()
{
    // Before the dialog is ready the rows built with the dialog stay.
    FillSkillCombo(m_vecSkillRows, this, m_vecCombo, IDC_SKILL_LIST, IDC_SKILL_SKILL);
}

DLG_EACT_ACQUIRESKILL::DLG_EACT_ACQUIRESKILL(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                             WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_SKILLCHOICE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActAcquireSkillDlg = this;
    SetProc(DlgProcOf<DLG_EACT_ACQUIRESKILL, &g_lpEActAcquireSkillDlg>);
    // List 0 and skill 1 by default, written before BindSkillChoice reads the list.
    WriteDefaults({{0, 0}, {1, 1}});
    BindSkillChoice();
}

DLG_EACT_ACQUIRESKILL::~DLG_EACT_ACQUIRESKILL()
{
    if (g_lpEActAcquireSkillDlg == this) g_lpEActAcquireSkillDlg = nullptr;
}

void DLG_EACT_ACQUIRESKILL::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    InitStandard(wParam, lParam, kAttachEditValCombo);
}

DLG_EACT_CREASESTOCK::DLG_EACT_CREASESTOCK(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                           WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_SKILLCHOICE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActCreaseStockDlg = this;
    SetProc(DlgProcOf<DLG_EACT_CREASESTOCK, &g_lpEActCreaseStockDlg>);
    // Parameter 2, the stock change, defaults to 1.
    WriteDefaults({{0, 0}, {1, 1}, {2, 1}});
    BindSkillChoice();
    // The count is signed and runs from -99 to 99.
    BindEdits({{IDC_STOCK_COUNT, 2, -kCountMax, kCountMax, IDC_STOCK_COUNT_SPIN}});
}

DLG_EACT_CREASESTOCK::~DLG_EACT_CREASESTOCK()
{
    if (g_lpEActCreaseStockDlg == this) g_lpEActCreaseStockDlg = nullptr;
}

void DLG_EACT_CREASESTOCK::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    InitStandard(wParam, lParam, kAttachEditValCombo);
}

DLG_EACT_ADDSHOPSKILL::DLG_EACT_ADDSHOPSKILL(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                             WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_SKILLCHOICE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActAddShopSkillDlg = this;
    SetProc(DlgProcOf<DLG_EACT_ADDSHOPSKILL, &g_lpEActAddShopSkillDlg>);
    // Unlimited (2) is ticked and the stock (3) is 1 by default, so the stock edit is disabled
    // once enabling runs.
    WriteDefaults({{0, 0}, {1, 1}, {2, 1}, {3, 1}});
    BindSkillChoice();
    BindChecks({{IDC_SHOP_UNLIMITED, 2}});
    BindEdits({{IDC_SHOP_STOCK, 3, 1, kCountMax, IDC_SHOP_STOCK_SPIN}});
}

DLG_EACT_ADDSHOPSKILL::~DLG_EACT_ADDSHOPSKILL()
{
    if (g_lpEActAddShopSkillDlg == this) g_lpEActAddShopSkillDlg = nullptr;
}

void DLG_EACT_ADDSHOPSKILL::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    InitStandard(wParam, lParam, kAttachEditValComboCheck);
}

void DLG_EACT_ADDSHOPSKILL::UpdateEnabling()
{
    // The base runs first so the skill combo follows the list before the stock edit is updated.
    DLG_EACT_SKILLCHOICE::UpdateEnabling();
    // The stock count is typed only while the stock is not unlimited.
    EnableCtrlById(m_vecEditVal, IDC_SHOP_STOCK, !IsTicked(IDC_SHOP_UNLIMITED));
}

// --- Random skills ---------------------------------------------------------------

DLG_EACT_GETRANDOMSKILL::DLG_EACT_GETRANDOMSKILL(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                                 WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_BASE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActGetRandomSkillDlg = this;
    SetProc(DlgProcOf<DLG_EACT_GETRANDOMSKILL, &g_lpEActGetRandomSkillDlg>);
    // By default both ranks are 0, the destination is 0 and one skill is given.
    WriteDefaults({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}});
    // Unlike the skill-choice dialogs, only a list is chosen here; its rows count from 0.
    MakeNameList(m_vecListRows, g_vecSkillList, nullptr, 0, 1, 2, 1);
    BindListCombo(IDC_RANDSKILL_LIST, 0, m_vecListRows, 0);
    BindEdits({
        {IDC_RANDSKILL_RANK_LOW, 1, 0, kRankMax, IDC_RANDSKILL_RANK_LOW_SPIN},
        {IDC_RANDSKILL_RANK_HIGH, 2, 0, kRankMax, IDC_RANDSKILL_RANK_HIGH_SPIN},
    });
    // Parameter 3, the destination, is a vocabulary combo built from g_strStockOp.
    BindVocabCombos({{IDC_RANDSKILL_DEST, 3, g_strStockOp}});
    BindEdits({{IDC_RANDSKILL_COUNT, 4, 1, kTimesMax, IDC_RANDSKILL_COUNT_SPIN}});
}

DLG_EACT_GETRANDOMSKILL::~DLG_EACT_GETRANDOMSKILL()
{
    if (g_lpEActGetRandomSkillDlg == this) g_lpEActGetRandomSkillDlg = nullptr;
}

void DLG_EACT_GETRANDOMSKILL::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    InitStandard(wParam, lParam, kAttachEditValCombo);
}

// --- Recruits and party ----------------------------------------------------------

DLG_EACT_ALLYCOUNT::DLG_EACT_ALLYCOUNT(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                       WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_BASE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
}

// Called from both subclasses' constructors, after their WriteDefaults.
void DLG_EACT_ALLYCOUNT::BindAllyCount()
{
    MakeNameList(m_vecFriendRows, g_vecFriend, nullptr, 1, 1, 3, 0);
    BindListCombo(IDC_ALLY_ALLY, 0, m_vecFriendRows, 1);
    BindEdits({{IDC_ALLY_COUNT, 1, -kCountMax, kCountMax, IDC_ALLY_COUNT_SPIN}});
}

// Used as it stands by both subclasses, which attach edits and combos only.
void DLG_EACT_ALLYCOUNT::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    InitStandard(wParam, lParam, kAttachEditValCombo);
}

DLG_EACT_CHANGEFRIENDSHOP::DLG_EACT_CHANGEFRIENDSHOP(int dialogId, DLG_CLASS *parent, int modal,
                                                     WindowList *windowList, WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_ALLYCOUNT(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActChangeFriendShopDlg = this;
    SetProc(DlgProcOf<DLG_EACT_CHANGEFRIENDSHOP, &g_lpEActChangeFriendShopDlg>);
    // Only the ally gets a default (1); the count, parameter 1, gets none here, unlike in
    // DLG_EACT_CHANGEPARTY.
    WriteDefaults({{0, 1}});
    BindAllyCount();
}

DLG_EACT_CHANGEFRIENDSHOP::~DLG_EACT_CHANGEFRIENDSHOP()
{
    if (g_lpEActChangeFriendShopDlg == this) g_lpEActChangeFriendShopDlg = nullptr;
}

DLG_EACT_CHANGEPARTY::DLG_EACT_CHANGEPARTY(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                           WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_ALLYCOUNT(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActChangePartyDlg = this;
    SetProc(DlgProcOf<DLG_EACT_CHANGEPARTY, &g_lpEActChangePartyDlg>);
    // Ally 1 and a count of 1 by default.
    WriteDefaults({{0, 1}, {1, 1}});
    BindAllyCount();
}

DLG_EACT_CHANGEPARTY::~DLG_EACT_CHANGEPARTY()
{
    if (g_lpEActChangePartyDlg == this) g_lpEActChangePartyDlg = nullptr;
}
