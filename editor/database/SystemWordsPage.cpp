// The terms and command lists of system pages 5 to 10.
#include "editor/database/SystemWordsPage.h"

#include "editor/resources/resource.h"

// Each row holds the term's index into m_vecTerm, the page that binds it, the edit's id and the
// limit handed to AddText. Pages interleave (term 13 sits on page 5, terms 37 to 40 on page 7), so
// BindTerms scans the whole table for every page rather than a range.
const SYSTEM_TERM_ROW g_aSystemTerms[kSystemTermCount] = {
    {0, 5, IDC_DBSYS5_TERM0, 4},     {1, 5, IDC_DBSYS5_TERM1, 4},     {2, 5, IDC_DBSYS5_TERM2, 4},
    {3, 5, IDC_DBSYS5_TERM3, 4},     {4, 5, IDC_DBSYS5_TERM4, 4},     {5, 5, IDC_DBSYS5_TERM5, 6},
    {6, 5, IDC_DBSYS5_TERM6, 6},     {7, 5, IDC_DBSYS5_TERM7, 8},     {8, 6, IDC_DBSYS6_TERM8, 16},
    {9, 6, IDC_DBSYS6_TERM9, 16},    {10, 6, IDC_DBSYS6_TERM10, 16},  {11, 6, IDC_DBSYS6_TERM11, 16},
    {12, 6, IDC_DBSYS6_TERM12, 16},  {13, 5, IDC_DBSYS5_TERM13, 1},   {14, 6, IDC_DBSYS6_TERM14, 38},
    {15, 6, IDC_DBSYS6_TERM15, 38},  {16, 6, IDC_DBSYS6_TERM16, 38},  {17, 6, IDC_DBSYS6_TERM17, 16},
    {18, 6, IDC_DBSYS6_TERM18, 16},  {19, 6, IDC_DBSYS6_TERM19, 16},  {20, 6, IDC_DBSYS6_TERM20, 16},
    {21, 6, IDC_DBSYS6_TERM21, 8},   {22, 6, IDC_DBSYS6_TERM22, 8},   {23, 6, IDC_DBSYS6_TERM23, 2},
    {24, 7, IDC_DBSYS7_TERM24, 8},   {25, 7, IDC_DBSYS7_TERM25, 16},  {26, 7, IDC_DBSYS7_TERM26, 16},
    {27, 7, IDC_DBSYS7_TERM27, 16},  {28, 7, IDC_DBSYS7_TERM28, 16},  {29, 7, IDC_DBSYS7_TERM29, 16},
    {30, 7, IDC_DBSYS7_TERM30, 16},  {31, 7, IDC_DBSYS7_TERM31, 16},  {32, 8, IDC_DBSYS8_TERM32, 16},
    {33, 8, IDC_DBSYS8_TERM33, 16},  {34, 8, IDC_DBSYS8_TERM34, 16},  {35, 8, IDC_DBSYS8_TERM35, 16},
    {36, 8, IDC_DBSYS8_TERM36, 20},  {37, 7, IDC_DBSYS7_TERM37, 16},  {38, 7, IDC_DBSYS7_TERM38, 16},
    {39, 7, IDC_DBSYS7_TERM39, 16},  {40, 7, IDC_DBSYS7_TERM40, 16},  {41, 8, IDC_DBSYS8_TERM41, 16},
    {42, 8, IDC_DBSYS8_TERM42, 16},  {43, 8, IDC_DBSYS8_TERM43, 16},  {44, 8, IDC_DBSYS8_TERM44, 16},
    {45, 8, IDC_DBSYS8_TERM45, 16},  {46, 8, IDC_DBSYS8_TERM46, 16},  {47, 8, IDC_DBSYS8_TERM47, 16},
    {48, 8, IDC_DBSYS8_TERM48, 16},  {49, 8, IDC_DBSYS8_TERM49, 16},  {50, 8, IDC_DBSYS8_TERM50, 8},
    {51, 8, IDC_DBSYS8_TERM51, 8},   {52, 9, IDC_DBSYS9_TERM52, 16},  {53, 9, IDC_DBSYS9_TERM53, 16},
    {54, 9, IDC_DBSYS9_TERM54, 16},
};

// Each menu names its cSystem list by member pointer, its page, the rows the template has, the
// check and name ids of those rows, the name limit and whether names follow their checks; only the
// configuration menu keeps its names always on.
const SYSTEM_MENU_ROW g_aSystemMenus[kSystemMenuCount] = {
    {&cSystem::m_vecTitleCmd, 5, 4,
     {IDC_DBSYS5_TITLE_CHECK0, IDC_DBSYS5_TITLE_CHECK1, IDC_DBSYS5_TITLE_CHECK2, IDC_DBSYS5_TITLE_CHECK3},
     {IDC_DBSYS5_TITLE_NAME0, IDC_DBSYS5_TITLE_NAME1, IDC_DBSYS5_TITLE_NAME2, IDC_DBSYS5_TITLE_NAME3}, 16,
     kMenuNameFollowsCheck},
    {&cSystem::m_vecOptionCmd, 5, 3, {IDC_DBSYS5_OPTION_CHECK0, IDC_DBSYS5_OPTION_CHECK1, IDC_DBSYS5_OPTION_CHECK2},
     {IDC_DBSYS5_OPTION_NAME0, IDC_DBSYS5_OPTION_NAME1, IDC_DBSYS5_OPTION_NAME2}, 8, kMenuNameFollowsCheck},
    {&cSystem::m_vecFormCmd, 6, 13,
     {IDC_DBSYS6_FORM_CHECK0, IDC_DBSYS6_FORM_CHECK1, IDC_DBSYS6_FORM_CHECK2, IDC_DBSYS6_FORM_CHECK3,
      IDC_DBSYS6_FORM_CHECK4, IDC_DBSYS6_FORM_CHECK5, IDC_DBSYS6_FORM_CHECK6, IDC_DBSYS6_FORM_CHECK7,
      IDC_DBSYS6_FORM_CHECK8, IDC_DBSYS6_FORM_CHECK9, IDC_DBSYS6_FORM_CHECK10, IDC_DBSYS6_FORM_CHECK11,
      IDC_DBSYS6_FORM_CHECK12},
     {IDC_DBSYS6_FORM_NAME0, IDC_DBSYS6_FORM_NAME1, IDC_DBSYS6_FORM_NAME2, IDC_DBSYS6_FORM_NAME3,
      IDC_DBSYS6_FORM_NAME4, IDC_DBSYS6_FORM_NAME5, IDC_DBSYS6_FORM_NAME6, IDC_DBSYS6_FORM_NAME7,
      IDC_DBSYS6_FORM_NAME8, IDC_DBSYS6_FORM_NAME9, IDC_DBSYS6_FORM_NAME10, IDC_DBSYS6_FORM_NAME11,
      IDC_DBSYS6_FORM_NAME12},
     10, kMenuNameFollowsCheck},
    {&cSystem::m_vecScoutCmd, 6, 3, {IDC_DBSYS6_SCOUT_CHECK0, IDC_DBSYS6_SCOUT_CHECK1, IDC_DBSYS6_SCOUT_CHECK2},
     {IDC_DBSYS6_SCOUT_NAME0, IDC_DBSYS6_SCOUT_NAME1, IDC_DBSYS6_SCOUT_NAME2}, 16, kMenuNameFollowsCheck},
    {&cSystem::m_vecReviveCmd, 6, 3, {IDC_DBSYS6_REVIVE_CHECK0, IDC_DBSYS6_REVIVE_CHECK1, IDC_DBSYS6_REVIVE_CHECK2},
     {IDC_DBSYS6_REVIVE_NAME0, IDC_DBSYS6_REVIVE_NAME1, IDC_DBSYS6_REVIVE_NAME2}, 16, kMenuNameFollowsCheck},
    {&cSystem::m_vecReleaseCmd, 6, 2, {IDC_DBSYS6_RELEASE_CHECK0, IDC_DBSYS6_RELEASE_CHECK1},
     {IDC_DBSYS6_RELEASE_NAME0, IDC_DBSYS6_RELEASE_NAME1}, 16, kMenuNameFollowsCheck},
    {&cSystem::m_vecConfigCmd, 6, 5,
     {IDC_DBSYS6_CONFIG_CHECK0, IDC_DBSYS6_CONFIG_CHECK1, IDC_DBSYS6_CONFIG_CHECK2, IDC_DBSYS6_CONFIG_CHECK3,
      IDC_DBSYS6_CONFIG_CHECK4},
     {IDC_DBSYS6_CONFIG_NAME0, IDC_DBSYS6_CONFIG_NAME1, IDC_DBSYS6_CONFIG_NAME2, IDC_DBSYS6_CONFIG_NAME3,
      IDC_DBSYS6_CONFIG_NAME4},
     16, kMenuNameAlwaysOn},
    {&cSystem::m_vecShopCmd, 6, 3, {IDC_DBSYS6_SHOP_CHECK0, IDC_DBSYS6_SHOP_CHECK1, IDC_DBSYS6_SHOP_CHECK2},
     {IDC_DBSYS6_SHOP_NAME0, IDC_DBSYS6_SHOP_NAME1, IDC_DBSYS6_SHOP_NAME2}, 10, kMenuNameFollowsCheck},
    {&cSystem::m_vecTrainingCmd, 7, 6,
     {IDC_DBSYS7_TRAINING_CHECK0, IDC_DBSYS7_TRAINING_CHECK1, IDC_DBSYS7_TRAINING_CHECK2,
      IDC_DBSYS7_TRAINING_CHECK3, IDC_DBSYS7_TRAINING_CHECK4, IDC_DBSYS7_TRAINING_CHECK5},
     {IDC_DBSYS7_TRAINING_NAME0, IDC_DBSYS7_TRAINING_NAME1, IDC_DBSYS7_TRAINING_NAME2, IDC_DBSYS7_TRAINING_NAME3,
      IDC_DBSYS7_TRAINING_NAME4, IDC_DBSYS7_TRAINING_NAME5},
     10, kMenuNameFollowsCheck},
    {&cSystem::m_vecEntryCmd, 7, 4,
     {IDC_DBSYS7_ENTRY_CHECK0, IDC_DBSYS7_ENTRY_CHECK1, IDC_DBSYS7_ENTRY_CHECK2, IDC_DBSYS7_ENTRY_CHECK3},
     {IDC_DBSYS7_ENTRY_NAME0, IDC_DBSYS7_ENTRY_NAME1, IDC_DBSYS7_ENTRY_NAME2, IDC_DBSYS7_ENTRY_NAME3}, 16,
     kMenuNameFollowsCheck},
    {&cSystem::m_vecSideCmd, 7, 3, {IDC_DBSYS7_SIDE_CHECK0, IDC_DBSYS7_SIDE_CHECK1, IDC_DBSYS7_SIDE_CHECK2},
     {IDC_DBSYS7_SIDE_NAME0, IDC_DBSYS7_SIDE_NAME1, IDC_DBSYS7_SIDE_NAME2}, 16, kMenuNameFollowsCheck},
    {&cSystem::m_vecPrepareCmd, 7, 7,
     {IDC_DBSYS7_PREPARE_CHECK0, IDC_DBSYS7_PREPARE_CHECK1, IDC_DBSYS7_PREPARE_CHECK2, IDC_DBSYS7_PREPARE_CHECK3,
      IDC_DBSYS7_PREPARE_CHECK4, IDC_DBSYS7_PREPARE_CHECK5, IDC_DBSYS7_PREPARE_CHECK6},
     {IDC_DBSYS7_PREPARE_NAME0, IDC_DBSYS7_PREPARE_NAME1, IDC_DBSYS7_PREPARE_NAME2, IDC_DBSYS7_PREPARE_NAME3,
      IDC_DBSYS7_PREPARE_NAME4, IDC_DBSYS7_PREPARE_NAME5, IDC_DBSYS7_PREPARE_NAME6},
     10, kMenuNameFollowsCheck},
    {&cSystem::m_vecActionCmd, 9, 6,
     {IDC_DBSYS9_ACTION_CHECK0, IDC_DBSYS9_ACTION_CHECK1, IDC_DBSYS9_ACTION_CHECK2, IDC_DBSYS9_ACTION_CHECK3,
      IDC_DBSYS9_ACTION_CHECK4, IDC_DBSYS9_ACTION_CHECK5},
     {IDC_DBSYS9_ACTION_NAME0, IDC_DBSYS9_ACTION_NAME1, IDC_DBSYS9_ACTION_NAME2, IDC_DBSYS9_ACTION_NAME3,
      IDC_DBSYS9_ACTION_NAME4, IDC_DBSYS9_ACTION_NAME5},
     4, kMenuNameFollowsCheck},
    {&cSystem::m_vecMapSystemCmd, 8, 4,
     {IDC_DBSYS8_MAPSYS_CHECK0, IDC_DBSYS8_MAPSYS_CHECK1, IDC_DBSYS8_MAPSYS_CHECK2, IDC_DBSYS8_MAPSYS_CHECK3},
     {IDC_DBSYS8_MAPSYS_NAME0, IDC_DBSYS8_MAPSYS_NAME1, IDC_DBSYS8_MAPSYS_NAME2, IDC_DBSYS8_MAPSYS_NAME3}, 16,
     kMenuNameFollowsCheck},
    {&cSystem::m_vecTestCmd, 8, 5,
     {IDC_DBSYS8_TEST_CHECK0, IDC_DBSYS8_TEST_CHECK1, IDC_DBSYS8_TEST_CHECK2, IDC_DBSYS8_TEST_CHECK3,
      IDC_DBSYS8_TEST_CHECK4},
     {IDC_DBSYS8_TEST_NAME0, IDC_DBSYS8_TEST_NAME1, IDC_DBSYS8_TEST_NAME2, IDC_DBSYS8_TEST_NAME3,
      IDC_DBSYS8_TEST_NAME4},
     16, kMenuNameFollowsCheck},
    {&cSystem::m_vecBattleCmd, 9, 4,
     {IDC_DBSYS9_BATTLE_CHECK0, IDC_DBSYS9_BATTLE_CHECK1, IDC_DBSYS9_BATTLE_CHECK2, IDC_DBSYS9_BATTLE_CHECK3},
     {IDC_DBSYS9_BATTLE_NAME0, IDC_DBSYS9_BATTLE_NAME1, IDC_DBSYS9_BATTLE_NAME2, IDC_DBSYS9_BATTLE_NAME3}, 4,
     kMenuNameFollowsCheck},
};

namespace {

// The wrapper with the id, or null; a row left unbound is no fault.
template <class K>
K *BoundIn(VECTOR_CLASS<K> &vec, uint16_t id)
{
    // A linear search where the first wrapper with the id wins; the stored id is compared as 16
    // bits, the width the tables use.
    for (K &ctrl : vec) {
        if (static_cast<uint16_t>(ctrl.m_init.nID) == id) return &ctrl;
    }
    // Null for an id no wrapper of this kind holds, such as one passed to LeaveUnbound; callers
    // treat null as nothing to do.
    return nullptr;
}

}  // namespace

// m_nPage is the only state these helpers need to choose their rows from both tables; the pages
// shown pass 5 to 9.
DLG_DBSYSTEM_WORDS::DLG_DBSYSTEM_WORDS(int page, int tab, int resourceId, DLG_CLASS *owner,
                                       WindowList *windowList, const char *order)
    : DLG_DBSYSTEM_PAGE(tab, resourceId, owner, windowList, order), m_nPage(page)
{
}

void DLG_DBSYSTEM_WORDS::BindTerms()
{
    VECTOR_CLASS<std::string> &terms = g_System.m_vecTerm;
    for (const SYSTEM_TERM_ROW &row : g_aSystemTerms) {
        // Rows of other pages are skipped, so each term edit is bound by exactly one page.
        if (row.nPage != m_nPage) continue;
        // Example: with 50 terms, terms 50 and 51 on page 8 and 52 to 54 on page 9 become unbound
        // edits.
        if (row.nIndex < terms.Count())
            AddText(row.nID, &terms[row.nIndex], row.nChars);
        else
            LeaveUnbound(row.nID, kUnboundEdit);
    }
}

void DLG_DBSYSTEM_WORDS::BindMenus()
{
    for (const SYSTEM_MENU_ROW &menu : g_aSystemMenus) {
        if (menu.nPage != m_nPage) continue;
        // The member pointer is applied to the global g_System, so the edits write straight into
        // its command lists.
        VECTOR_CLASS<cCmd> &list = g_System.*menu.pList;
        // nRows is the template's count, not the list's: with the configuration menu's 5 rows, a
        // list of 3 leaves rows 3 and 4 unbound, and a list of 7 puts entries 5 and 6 on no
        // control.
        for (int i = 0; i < menu.nRows; ++i) {
            if (i < list.Count()) {
                // A row's name and check are bound or left unbound together.
                AddText(menu.aName[i], &list[i].m_strName, menu.nChars);
                AddCheck(menu.aCheck[i], &list[i].m_bEnable);
            } else {
                LeaveUnbound(menu.aName[i], kUnboundEdit);
                LeaveUnbound(menu.aCheck[i], kUnboundCheck);
            }
        }
    }
}

void DLG_DBSYSTEM_WORDS::AddShort(uint16_t id, short *field, int minimum, int maximum, uint16_t spin)
{
    // The wrapper is pushed first and its m_init filled in place; minimum and maximum are narrowed
    // to short, which the callers' ranges 0 to 359 and -255 to 255 fit.
    m_vecEditShort.push_back(CTRL_EDITVAL_CLASS<short>());
    m_vecEditShort.back().m_init = CTRL_EDITVAL_INIT<short>{id, field, static_cast<short>(minimum),
                                                            static_cast<short>(maximum), spin, 1};
}

void DLG_DBSYSTEM_WORDS::AddBytes(uint16_t id, std::string *text, int bytes)
{
    CTRL_EDITSTR_INIT init;
    init.nID = id;
    init.pStr = text;
    // One more than the byte limit, for example 65 for the 64-byte ini keys.
    init.nFetchMax = bytes + 1;
    init.nMaxChars = bytes;
    init.nMaxLines = 1;
    init.bCountChars = 0;
    m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
    m_vecEditStr.back().m_init = init;
}

void DLG_DBSYSTEM_WORDS::LeaveUnbound(uint16_t id, UnboundKind kind)
{
    // m_vecUnbound keeps the kind that AfterAttach needs; m_vecUnboundIds holds just the id.
    m_vecUnbound.push_back(UNBOUND{id, static_cast<char>(kind)});
    m_vecUnboundIds.push_back(id);
}

int DLG_DBSYSTEM_WORDS::IsBound(uint16_t id)
{
    // 1 when any text, check, int or short wrapper holds the id, else 0.
    return BoundIn(m_vecEditStr, id) || BoundIn(m_vecCheck, id) || BoundIn(m_vecEditInt, id) ||
                   BoundIn(m_vecEditShort, id)
               ? 1
               : 0;
}

int DLG_DBSYSTEM_WORDS::Checked(uint16_t id) const
{
    // An indeterminate check counts as off, the same as unchecked.
    return IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED ? 1 : 0;
}

void DLG_DBSYSTEM_WORDS::EnableBound(uint16_t id, int bEnable)
{
    // Each of the three vectors is tried; an id found in none, such as an unbound row, keeps the
    // disabled state AfterAttach gave it.
    if (CTRL_EDITSTR_CLASS *text = BoundIn(m_vecEditStr, id)) text->Enable(bEnable);
    if (CTRL_CHECK_CLASS<int> *check = BoundIn(m_vecCheck, id)) check->Enable(bEnable);
    if (CTRL_EDITVAL_CLASS<int> *value = BoundIn(m_vecEditInt, id)) value->Enable(bEnable);
}

void DLG_DBSYSTEM_WORDS::EnableMenuNames(VECTOR_CLASS<cCmd> cSystem::*blocked)
{
    for (const SYSTEM_MENU_ROW &menu : g_aSystemMenus) {
        if (menu.nPage != m_nPage) continue;
        for (int i = 0; i < menu.nRows; ++i) {
            // Always-on menus ignore their checks; the blocked list then overrides both cases.
            // Example: page 5 with the title image on passes m_vecTitleCmd, so all four title
            // names are disabled while the option names still follow their checks; a null argument
            // matches no menu.
            int on = menu.eNames == kMenuNameAlwaysOn || Checked(menu.aCheck[i]);
            if (menu.pList == blocked) on = 0;
            EnableBound(menu.aName[i], on);
        }
    }
}

void DLG_DBSYSTEM_WORDS::AttachOther(char kind)
{
    // Only kind 'h' attaches the short edits; of the pages shown, page 6's order string is the
    // only one with an 'h'.
    if (kind == 'h') AttachCtrls(m_vecEditShort);
}

void DLG_DBSYSTEM_WORDS::AfterAttach()
{
    // Ids missing from the template give a null handle and are skipped. A spin gets neither a
    // check nor text change, only the disable below.
    for (const UNBOUND &row : m_vecUnbound) {
        HWND control = GetDlgItem(m_hWnd, row.nID);
        if (!control) continue;
        if (row.kind == kUnboundCheck)
            SendMessageA(control, BM_SETCHECK, BST_UNCHECKED, 0);
        else if (row.kind == kUnboundEdit)
            SetWindowTextA(control, "");
        // Every kind is disabled here, and since no wrapper holds these ids, EnableBound never
        // turns them back on.
        EnableWindow(control, FALSE);
    }
}
