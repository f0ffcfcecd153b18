/*
 * Four small action dialogs, one for each of action kinds 6 to 9. Each constructor registers its
 * instance in its global, writes default slots and binds controls to parameter slots, and each
 * OnInitDialog attaches the control sets it bound. Of the four, only the ally placement overrides
 * UpdateEnabling, tying its join and coordinate controls to two checks. The list combos hold rows
 * built once, in the constructor, from the friend table or the stage's group positions.
 */
#include "editor/events/EActUnits.h"

#include "data/Friend.h"
#include "data/Project.h"
#include "data/Stage.h"
#include "editor/resources/resource.h"
#include "editor/stage/ChooserNames.h"

DLG_EACT_CREASEENEMYGROUP *g_lpEActCreaseEnemyGroupDlg = nullptr;
DLG_EACT_COPYENEMY *g_lpEActCopyEnemyDlg = nullptr;
DLG_EACT_PUTFRIEND *g_lpEActPutFriendDlg = nullptr;
DLG_EACT_CHANGESTARTPOS *g_lpEActChangeStartPosDlg = nullptr;

namespace {
// The group edits of both enemy dialogs clamp to this range.
constexpr int kGroupMax = 100;  // enemy group numbers 1..100
constexpr int kCellMax = 64;    // brought into the stage when the action is stored
// The switch of an enemy group: row 0 off, row 1 on.
const char *const kGroupSwitchRows[] = {"OFF", "ON", ""};
}  // namespace

// --- Enemy group -----------------------------------------------------------------

DLG_EACT_CREASEENEMYGROUP::DLG_EACT_CREASEENEMYGROUP(int dialogId, DLG_CLASS *parent, int modal,
                                                     WindowList *windowList, WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_BASE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActCreaseEnemyGroupDlg = this;
    SetProc(DlgProcOf<DLG_EACT_CREASEENEMYGROUP, &g_lpEActCreaseEnemyGroupDlg>);
    // A new action starts on group 1 with the switch at row 1, ON, and the exact check off.
    WriteDefaults({{0, 1}, {1, 1}, {2, 0}});
    BindEdits({{IDC_EGROUP_GROUP, 0, 1, kGroupMax, IDC_EGROUP_GROUP_SPIN}});
    BindVocabCombos({{IDC_EGROUP_SWITCH, 1, kGroupSwitchRows}});
    BindChecks({{IDC_EGROUP_EXACT, 2}});
}

DLG_EACT_CREASEENEMYGROUP::~DLG_EACT_CREASEENEMYGROUP()
{
    // The global is cleared only while it still points here, so a newer instance's registration
    // survives.
    if (g_lpEActCreaseEnemyGroupDlg == this) g_lpEActCreaseEnemyGroupDlg = nullptr;
}

void DLG_EACT_CREASEENEMYGROUP::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    // The attach set matches the three kinds of control bound above: edit, check and combo.
    InitStandard(wParam, lParam, kAttachEditValCheckCombo);
}

// --- Enemy copy ------------------------------------------------------------------

DLG_EACT_COPYENEMY::DLG_EACT_COPYENEMY(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                       WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_BASE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActCopyEnemyDlg = this;
    SetProc(DlgProcOf<DLG_EACT_COPYENEMY, &g_lpEActCopyEnemyDlg>);
    // Slot 2, the fresh check, gets no default here.
    WriteDefaults({{0, 1}, {1, 1}});
    BindEdits({{IDC_ECOPY_GROUP, 0, 1, kGroupMax, IDC_ECOPY_GROUP_SPIN}});
    BindChecks({{IDC_ECOPY_EXACT, 1}, {IDC_ECOPY_FRESH, 2}});
}

DLG_EACT_COPYENEMY::~DLG_EACT_COPYENEMY()
{
    if (g_lpEActCopyEnemyDlg == this) g_lpEActCopyEnemyDlg = nullptr;
}

void DLG_EACT_COPYENEMY::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    // Only edits and checks are attached, the two sets this dialog binds, before FinishInit.
    DLG_EACT_BASE::OnInitDialog(wParam, lParam);
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecCheck);
    FinishInit();
}

// --- Ally placement --------------------------------------------------------------

DLG_EACT_PUTFRIEND::DLG_EACT_PUTFRIEND(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                       WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_BASE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActPutFriendDlg = this;
    SetProc(DlgProcOf<DLG_EACT_PUTFRIEND, &g_lpEActPutFriendDlg>);
    WriteDefaults({{0, 1}, {1, 1}, {2, 1}});
    MakeNameList(m_vecFriendRows, g_vecFriend, nullptr, 1, 1, 3, 0);
    // The rows are built before binding because the combo binds to this vector.
    BindListCombo(IDC_PUTFRIEND_FRIEND, 0, m_vecFriendRows, 1);
    // The join check takes slot 5, after the coordinate slots 3 and 4.
    BindChecks({{IDC_PUTFRIEND_FROM_PARTY, 1}, {IDC_PUTFRIEND_AT_EVENT, 2}, {IDC_PUTFRIEND_JOIN, 5}});
    BindEdits({
        {IDC_PUTFRIEND_X, 3, 0, kCellMax, IDC_PUTFRIEND_X_SPIN},
        {IDC_PUTFRIEND_Y, 4, 0, kCellMax, IDC_PUTFRIEND_Y_SPIN},
    });
}

DLG_EACT_PUTFRIEND::~DLG_EACT_PUTFRIEND()
{
    if (g_lpEActPutFriendDlg == this) g_lpEActPutFriendDlg = nullptr;
}

void DLG_EACT_PUTFRIEND::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    InitStandard(wParam, lParam, kAttachEditValCheckCombo);
}

void DLG_EACT_PUTFRIEND::UpdateEnabling()
{
    // An ally of the party is no guest: it never joins afterwards.
    EnableIds({IDC_PUTFRIEND_JOIN}, !IsTicked(IDC_PUTFRIEND_FROM_PARTY));
    // X and Y can be edited only while the at-event check is off.
    EnableIds({IDC_PUTFRIEND_X, IDC_PUTFRIEND_Y}, !IsTicked(IDC_PUTFRIEND_AT_EVENT));
}

// --- Start positions -------------------------------------------------------------

DLG_EACT_CHANGESTARTPOS::DLG_EACT_CHANGESTARTPOS(int dialogId, DLG_CLASS *parent, int modal, WindowList *windowList,
                                                 WND_CLASS *placeRef, int bPlace)
    : DLG_EACT_BASE(dialogId, parent, modal, windowList, placeRef, bPlace)
{
    g_lpEActChangeStartPosDlg = this;
    SetProc(DlgProcOf<DLG_EACT_CHANGESTARTPOS, &g_lpEActChangeStartPosDlg>);
    WriteDefaults({{0, 1}});
    // The rows reflect the stage's group positions at the time the dialog is constructed.
    MakeNameList(m_vecGroupRows, g_Stage.m_vecGroupPos, nullptr, 1, 1, 2, 0);
    BindListCombo(IDC_STARTPOS_GROUP, 0, m_vecGroupRows, 1);
}

DLG_EACT_CHANGESTARTPOS::~DLG_EACT_CHANGESTARTPOS()
{
    if (g_lpEActChangeStartPosDlg == this) g_lpEActChangeStartPosDlg = nullptr;
}

void DLG_EACT_CHANGESTARTPOS::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    // Only combos are attached, since the group combo is this dialog's only bound control.
    InitStandard(wParam, lParam, kAttachCombo);
}
