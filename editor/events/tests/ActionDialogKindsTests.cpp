// The dialogs of action kinds 13 to 23, driven through the event window and
// the chooser as a user drives them:
//  - the row texts of kinds 13 to 23 as tables (the status operation over
//    every left and right side, with and without "％"; signed counts; the
//    random skill's destination text), and damaged numbers show "?"
//  - the status dialog's enabling, the note of the initial event, renaming
//    only on a common-variable side, and the initial event's refusals on OK
//    in their order
//  - the skill combo follows the skill list (a list too short for the
//    chosen skill goes back to skill 1); "在庫は無限" disables the count
//  - the event graphic's preview follows the typed number and "一覧"
//  - end to end: one new action of each kind 13 to 25 in a stage event, and
//    of each allowed kind in the initial event, with their defaults, rows
//    and screenshots
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

#include "data/ProjectPaths.h"
#include "data/SkillList.h"
#include "data/Vocabulary.h"
#include "data/tests/TestSupport.h"
#include "editor/events/ActionRowTexts.h"
#include "editor/events/EActMedia.h"
#include "editor/events/EActStatus.h"
#include "editor/events/tests/ActionDialogFixture.h"
#include "editor/stage/EditorPictures.h"
#include "editor/stage/GraphicCells.h"

namespace {

using namespace evtest;

// Sounds, music, skill lists (3, 1 and 4 skills) and allies of the tests.
void FillTables()
{
    g_Database.m_vSound.assign(3, cEdSound());
    g_Database.m_vSound[1].m_strName = "bell";
    g_Database.m_vSound[2].m_strName = "drum";
    g_Database.m_vBgm.assign(3, cEdBgm());
    g_Database.m_vBgm[0].m_strName = "";
    g_Database.m_vBgm[1].m_strName = "Free";
    g_Database.m_vBgm[2].m_strName = "Title";
    const std::vector<std::vector<const char *>> lists = {
        {"剣技", "斬り", "突き", "払い"}, {"魔法", "炎"}, {"体術", "蹴り", "投げ", "締め", "受け"}};
    g_vecSkillList.assign(static_cast<int>(lists.size()), cSkillList());
    for (size_t l = 0; l < lists.size(); ++l) {
        cSkillList &list = g_vecSkillList[static_cast<int>(l)];
        list.m_strName = lists[l][0];
        list.m_vCateg.assign(1, cCateg());
        list.m_vCateg[0].m_strName = "技";
        list.m_vSkill.assign(static_cast<int>(lists[l].size()), cSkill());
        for (size_t s = 1; s < lists[l].size(); ++s) {
            list.m_vSkill[static_cast<int>(s)].m_strName = lists[l][s];
            list.m_vSkill[static_cast<int>(s)].m_nCategory = 0;
        }
    }
    g_vecFriend.assign(3, cFriend());
    g_vecFriend[1].m_strName = "Aki";
    g_vecFriend[2].m_strName = "Ren";
    g_vecGValInfo.assign(4, cGValInfo());
    g_vecGValInfo[1].m_strName = "gold";
    g_vecGValInfo[2].m_strName = "keys";
}

// An action as a damaged file may hold it: the kind's counts, no fix-up.
cEventAct Raw(int kind, std::map<int, int> ints)
{
    cEventAct act;
    act.m_nKind = kind;
    act.m_vecInt.assign(g_EventActionType[kind].nIntCount, 0);
    act.m_vecStr.assign(g_EventActionType[kind].nStrCount, std::string());
    for (const auto &p : ints) act.m_vecInt[p.first] = p.second;
    return act;
}

// Repaints the window and what its closed dialogs covered, then saves it.
void SaveRepainted(HWND window, const char *name)
{
    // Painted when it returns: the window is this thread's.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveWindowPng(window, name);
}

bool Shown(HWND dlg, int id) { return IsWindowVisible(GetDlgItem(dlg, id)) != FALSE; }

class KindDialogTest : public ActionDialogTest {
protected:
    void SetUp() override
    {
        ActionDialogTest::SetUp();
        FillTables();
    }
};

TEST(ActionRowTexts, StatusOperationOverEverySide)
{
    FillTables();
    const std::string head = "ステータスの操作：";
    struct Case {
        std::map<int, int> ints;
        std::string row;
    };
    // Left sides (0 status, 1 common or event variable), operators, right
    // sides (0 constant, 1 random, 2 status, 3 common or event variable).
    const Case cases[] = {
        {{{0, 0}, {4, 0}, {5, 1}, {6, 0}, {7, 5}}, " キャラ の HP を ＋ 5"},
        {{{0, 0}, {4, 1}, {5, 0}, {6, 0}, {7, -5}, {14, 1}}, " キャラ の SP を ＝ -5％"},
        {{{0, 1}, {1, 0}, {2, 2}, {5, 0}, {6, 1}, {8, 1}, {9, 9}}, " 「002 keys」を ＝ 1～9"},
        {{{0, 1}, {1, 0}, {2, 2}, {5, 6}, {6, 0}, {7, 3}, {14, 1}}, " 「002 keys」を X ％ 3％"},
        {{{0, 1}, {1, 1}, {5, 2}, {6, 2}, {13, 1}}, " イベント変数 を － キャラ の SP"},
        {{{0, 0}, {5, 3}, {6, 3}, {10, 0}, {11, 1}}, " キャラ の HP を × 「001 gold」"},
        {{{0, 0}, {5, 4}, {6, 3}, {10, 1}, {14, 1}}, " キャラ の HP を ÷ イベント変数％"},
    };
    for (const Case &c : cases) EXPECT_EQ(RowOf(Act(16, c.ints)), head + c.row);
    // Sides and rows outside their tables add nothing or "?".
    EXPECT_EQ(RowOf(Raw(16, {{0, 5}, {5, 0}, {6, 9}})), head + " ＝");
    EXPECT_EQ(RowOf(Raw(16, {{0, 0}, {4, 7}, {5, 12}, {6, 2}, {13, -1}})), head + " キャラ の ? を ? キャラ の ?");
    EXPECT_EQ(RowOf(Raw(16, {{0, 0}, {3, 4}, {6, 2}, {12, 3}})), head + " ＝");
    EXPECT_EQ(RowOf(Raw(16, {{0, 1}, {1, 0}, {2, 40}, {6, 0}})), head + " 「040 ?」を ＝ 0");
}

TEST(ActionRowTexts, KindsThirteenToTwentyThree)
{
    FillTables();
    struct Case {
        cEventAct act;
        std::string row;
    };
    const Case cases[] = {
        {Act(13, {{0, 5}}), "イベントのグラフィックを変更 : 5 番に変更"},
        {Act(14, {{0, 2}}), "効果音の再生 : drum"},
        {Act(15, {{0, 2}, {1, 2}}), "BGMの変更 : ステージ のBGMを Title に変更"},
        {Act(17, {{0, -250}}), "所持金の操作 : -250"},
        {Act(17, {{0, 0}}), "所持金の操作 : +0"},
        {Act(18, {{0, 0}, {1, 2}}), "スキルの習得 : 突き"},
        {Act(19, {{0, 1}, {1, 1}, {2, -3}}), "ストックの操作 : 炎 -3"},
        {Act(20, {{0, 2}, {1, 3}, {2, 0}, {3, 4}}), "商品の追加 : 締め +4"},
        {Act(20, {{0, 2}, {1, 3}, {2, 1}, {3, 4}}), "商品の追加 : 締め"},
        {Act(21, {{0, 1}, {1, 2}, {2, 5}, {3, 1}, {4, 3}}),
         std::string("スキルをランダムに獲得 : 魔法 ランク 2～5 の ") + g_strStockOp[1] + " 回数3"},
        {Act(22, {{0, 1}, {1, 0}}), "仲間屋の変更 : Aki +0"},
        {Act(23, {{0, 2}, {1, -1}}), "パーティーの変更 : Ren -1"},
    };
    for (const Case &c : cases) EXPECT_EQ(RowOf(c.act), c.row);

    // Numbers a damaged file or a shortened database left behind.
    EXPECT_EQ(RowOf(Raw(14, {{0, 9}})), "効果音の再生 : ?");
    EXPECT_EQ(RowOf(Raw(15, {{0, 7}, {1, 5}})), "BGMの変更 : ? のBGMを ? に変更");
    EXPECT_EQ(RowOf(Raw(18, {{0, 5}, {1, 1}})), "スキルの習得 : ?");
    EXPECT_EQ(RowOf(Raw(19, {{0, 1}, {1, 4}, {2, 2}})), "ストックの操作 : ? +2");
    EXPECT_EQ(RowOf(Raw(21, {{0, -1}, {3, 6}, {4, 1}})), "スキルをランダムに獲得 : ? ランク 0～0 の ? 回数1");
    EXPECT_EQ(RowOf(Raw(22, {{0, 3}})), "仲間屋の変更 : ? +0");
}

TEST_F(KindDialogTest, StatusEnablingAndRenaming)
{
    const DWORD self = GetCurrentThreadId();
    Run(kEventWindowStage, [&](HWND window) {
        InsertThrough(window, 16, [&](HWND dlg) {
            EXPECT_FALSE(Shown(dlg, IDC_STATUS_INITIAL_NOTE));
            // A new action: the unit's status against a constant; common
            // variable 1 waits on both sides.
            EXPECT_EQ(Text(dlg, IDC_STATUS_LEFT_VAR), "001 gold");
            EXPECT_EQ(Text(dlg, IDC_STATUS_RIGHT_VAR), "001 gold");
            struct Left {
                int side, scope;
                bool unit, scopeOn, var;
            };
            const Left lefts[] = {
                {0, 0, true, false, false},
                {1, 1, false, true, false},
                {1, 0, false, true, true},
                {0, 1, true, false, false},
            };
            for (const Left &l : lefts) {
                SCOPED_TRACE(testing::Message() << "left " << l.side << " scope " << l.scope);
                Choose(dlg, IDC_STATUS_LEFT_SCOPE, l.scope);
                Choose(dlg, IDC_STATUS_LEFT, l.side);
                EXPECT_EQ(Enabled(dlg, IDC_STATUS_LEFT_UNIT), l.unit);
                EXPECT_EQ(Enabled(dlg, IDC_STATUS_LEFT_STATUS), l.unit);
                EXPECT_EQ(Enabled(dlg, IDC_STATUS_LEFT_SCOPE), l.scopeOn);
                EXPECT_EQ(Enabled(dlg, IDC_STATUS_LEFT_VAR), l.var);
                EXPECT_EQ(Enabled(dlg, IDC_STATUS_LEFT_RENAME), l.var);
            }
            struct Right {
                int side, scope;
                bool constant, random, unit, scopeOn, var;
            };
            const Right rights[] = {
                {0, 0, true, false, false, false, false},  {1, 0, false, true, false, false, false},
                {2, 0, false, false, true, false, false},  {3, 1, false, false, false, true, false},
                {3, 0, false, false, false, true, true},   {0, 0, true, false, false, false, false},
            };
            for (const Right &r : rights) {
                SCOPED_TRACE(testing::Message() << "right " << r.side << " scope " << r.scope);
                Choose(dlg, IDC_STATUS_RIGHT_SCOPE, r.scope);
                Choose(dlg, IDC_STATUS_RIGHT, r.side);
                EXPECT_EQ(Enabled(dlg, IDC_STATUS_CONST), r.constant);
                EXPECT_EQ(Enabled(dlg, IDC_STATUS_RANDOM_LOW), r.random);
                EXPECT_EQ(Enabled(dlg, IDC_STATUS_RANDOM_HIGH), r.random);
                EXPECT_EQ(Enabled(dlg, IDC_STATUS_RIGHT_UNIT), r.unit);
                EXPECT_EQ(Enabled(dlg, IDC_STATUS_RIGHT_STATUS), r.unit);
                EXPECT_EQ(Enabled(dlg, IDC_STATUS_RIGHT_SCOPE), r.scopeOn);
                EXPECT_EQ(Enabled(dlg, IDC_STATUS_RIGHT_VAR), r.var);
                EXPECT_EQ(Enabled(dlg, IDC_STATUS_RIGHT_RENAME), r.var);
            }
            // The status chosen on the left is remembered across dialogs.
            Choose(dlg, IDC_STATUS_LEFT_STATUS, 1);
            EXPECT_EQ(DLG_EACT_STATUS::s_nLastStatus, 1);

            // "_" on the status side: nothing; with no variable: no input.
            Click(dlg, IDC_STATUS_LEFT_RENAME);
            Choose(dlg, IDC_STATUS_RIGHT, 3);
            Choose(dlg, IDC_STATUS_RIGHT_SCOPE, 0);
            SendDlgItemMessageA(dlg, IDC_STATUS_RIGHT_VAR, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
            Click(dlg, IDC_STATUS_RIGHT_RENAME);
            FindRequest request = {kVarNameInput, nullptr};
            EnumThreadWindows(self, &FindTitled, reinterpret_cast<LPARAM>(&request));
            EXPECT_EQ(request.found, nullptr);

            // On the variable side it renames, for both sides' lists.
            Choose(dlg, IDC_STATUS_RIGHT_VAR, 1);
            PostClick(dlg, IDC_STATUS_RIGHT_RENAME);
            HWND input = WaitDialog(self, kVarNameInput);
            ASSERT_TRUE(input);
            SetText(input, IDC_INPUT_EDIT, "door");
            Click(input, IDC_INPUT_OK);
            ASSERT_TRUE(WaitGone(input));
            // The dialog follows once the input's run has returned.
            testsupport::WaitForState([&] { return Text(dlg, IDC_STATUS_RIGHT_VAR) == "002 door"; });
            EXPECT_EQ(Text(dlg, IDC_STATUS_RIGHT_VAR), "002 door");
            Click(dlg, IDC_EACT_OK);
        });
        EXPECT_EQ(Row(window, IDC_EVENT_SET_ACTIONS, 0), "ステータスの操作： キャラ の SP を ＝ 「002 door」");
        Click(window, IDC_EVENT_SET_OK);
    });
    ASSERT_EQ(Acts().Count(), 1);
    EXPECT_EQ(Acts()[0].m_vecInt[4], 1);
    EXPECT_EQ(Acts()[0].m_vecInt[11], 2);
    EXPECT_EQ(g_vecGValInfo[2].m_strName, "door");
}

TEST_F(KindDialogTest, InitialEventRefusesUnitStatusFirstThenEventVariable)
{
    testsupport::BoxRecorder boxes;
    const char kStatus[] = "初期イベントではキャラのステータスは利用できません！";
    const char kEventVar[] = "初期イベントではイベント変数は利用できません！";
    Run(kEventWindowInitial, [&](HWND window) {
        InsertThrough(window, 16, [&](HWND dlg) {
            EXPECT_TRUE(Shown(dlg, IDC_STATUS_INITIAL_NOTE));
            SaveRepainted(dlg, "events2_status_initial");
            struct Case {
                int left, leftScope, right, rightScope;
                const char *refusal;
            };
            const Case cases[] = {
                {0, 0, 0, 0, kStatus},    // the new action's own choice
                {1, 1, 2, 0, kStatus},    // both apply: the unit's status wins
                {0, 0, 3, 1, kStatus},
                {1, 1, 0, 0, kEventVar},
                {1, 0, 3, 1, kEventVar},
            };
            for (const Case &c : cases) {
                SCOPED_TRACE(testing::Message() << c.left << c.leftScope << c.right << c.rightScope);
                Choose(dlg, IDC_STATUS_LEFT_SCOPE, c.leftScope);
                Choose(dlg, IDC_STATUS_LEFT, c.left);
                Choose(dlg, IDC_STATUS_RIGHT_SCOPE, c.rightScope);
                Choose(dlg, IDC_STATUS_RIGHT, c.right);
                boxes.calls.clear();
                Click(dlg, IDC_EACT_OK);
                ASSERT_EQ(boxes.calls.size(), 1u);
                EXPECT_EQ(boxes.calls[0].text, c.refusal);
                EXPECT_TRUE(IsWindowVisible(dlg));
            }
            // Common variables on both sides are accepted.
            Choose(dlg, IDC_STATUS_RIGHT_SCOPE, 0);
            boxes.calls.clear();
            Click(dlg, IDC_EACT_OK);
            EXPECT_TRUE(boxes.calls.empty());
        });
        EXPECT_EQ(Row(window, IDC_EVENT_SET_ACTIONS, 0), "ステータスの操作： 「001 gold」を ＝ 「001 gold」");
        Click(window, IDC_EVENT_SET_OK);
    });
    cEvent saved;
    ASSERT_TRUE(saved.Load(g_strPathStartEvent));
    ASSERT_EQ(saved.m_vecPage[0].m_vecAct.Count(), 1);
    EXPECT_EQ(saved.m_vecPage[0].m_vecAct[0].m_vecInt[0], 1);
    EXPECT_EQ(saved.m_vecPage[0].m_vecAct[0].m_vecInt[6], 3);
}

TEST_F(KindDialogTest, SkillComboFollowsTheListAndUnlimitedStockDisablesTheCount)
{
    Run(kEventWindowStage, [&](HWND window) {
        InsertThrough(window, 18, [](HWND dlg) {
            EXPECT_EQ(Text(dlg, IDC_SKILL_LIST), "01 剣技");
            EXPECT_EQ(Text(dlg, IDC_SKILL_SKILL), "001 技-斬り");
            EXPECT_EQ(SendDlgItemMessageA(dlg, IDC_SKILL_SKILL, CB_GETCOUNT, 0, 0), 3);
            Choose(dlg, IDC_SKILL_SKILL, 2);
            // A list with enough skills keeps the row, a shorter one goes
            // back to skill 1.
            Choose(dlg, IDC_SKILL_LIST, 2);
            EXPECT_EQ(SendDlgItemMessageA(dlg, IDC_SKILL_SKILL, CB_GETCOUNT, 0, 0), 4);
            EXPECT_EQ(Text(dlg, IDC_SKILL_SKILL), "003 技-締め");
            Choose(dlg, IDC_SKILL_LIST, 1);
            EXPECT_EQ(SendDlgItemMessageA(dlg, IDC_SKILL_SKILL, CB_GETCOUNT, 0, 0), 1);
            EXPECT_EQ(Text(dlg, IDC_SKILL_SKILL), "001 技-炎");
            Click(dlg, IDC_EACT_OK);
        });
        EXPECT_EQ(Row(window, IDC_EVENT_SET_ACTIONS, 0), "スキルの習得 : 炎");
        SelectRows(window, IDC_EVENT_SET_ACTIONS, {1});
        InsertThrough(window, 20, [](HWND dlg) {
            // A new shop entry: unlimited, so no count to type.
            EXPECT_EQ(SendDlgItemMessageA(dlg, IDC_SHOP_UNLIMITED, BM_GETCHECK, 0, 0), BST_CHECKED);
            EXPECT_FALSE(Enabled(dlg, IDC_SHOP_STOCK));
            Check(dlg, IDC_SHOP_UNLIMITED, 0);
            EXPECT_TRUE(Enabled(dlg, IDC_SHOP_STOCK));
            EXPECT_EQ(Text(dlg, IDC_SHOP_STOCK), "1");
            SetText(dlg, IDC_SHOP_STOCK, "7");
            Click(dlg, IDC_EACT_OK);
        });
        EXPECT_EQ(Row(window, IDC_EVENT_SET_ACTIONS, 1), "商品の追加 : 斬り +7");
        SelectRows(window, IDC_EVENT_SET_ACTIONS, {1});
        EditThrough(window, 20, [](HWND dlg) {
            Check(dlg, IDC_SHOP_UNLIMITED, 1);
            EXPECT_FALSE(Enabled(dlg, IDC_SHOP_STOCK));
            Click(dlg, IDC_EACT_OK);
        });
        EXPECT_EQ(Row(window, IDC_EVENT_SET_ACTIONS, 1), "商品の追加 : 斬り");
        Click(window, IDC_EVENT_SET_OK);
    });
    ASSERT_EQ(Acts().Count(), 2);
    EXPECT_EQ(Acts()[0].m_vecInt[0], 1);
    EXPECT_EQ(Acts()[0].m_vecInt[1], 1);
    EXPECT_EQ(Acts()[1].m_vecInt[2], 1);
    EXPECT_EQ(Acts()[1].m_vecInt[3], 7);
}

TEST_F(KindDialogTest, EventGraphicPreviewFollowsTheTypedNumberAndTheList)
{
    const DWORD self = GetCurrentThreadId();
    // Event graphic n sits at column n / 32, row n % 32 of the sheet.
    DIB_CLASS &sheet = g_aEditorPicture[kPicEvent];
    ASSERT_TRUE(sheet.Create(128, 1024, 24, 0));
    const COLORREF colour = RGB(200, 40, 90);
    HBRUSH brush = CreateSolidBrush(colour);
    const RECT cell3 = {0, 3 * 32, 32, 4 * 32};
    FillRect(sheet.m_hDC, &cell3, brush);
    DeleteObject(brush);
    DIB_CLASS &composite = g_aEditorPicture[kPicEventComposite];
    ASSERT_TRUE(composite.Create(1024, 512, 24, 0));
    const int clicked = GraphicCellAt(kGraphicEvent, 100, 70);
    Run(kEventWindowStage, [&](HWND window) {
        InsertThrough(window, 13, [&](HWND dlg) {
            EXPECT_EQ(Text(dlg, IDC_EVPIC_GRAPHIC), "0");
            ASSERT_TRUE(g_lpEActChangeEventPicDlg);
            SetText(dlg, IDC_EVPIC_GRAPHIC, "3");
            SendMessageA(dlg, WM_NULL, 0, 0);
            const DIB_CLASS &back = g_lpEActChangeEventPicDlg->m_vecPicture[0].m_dibBack;
            EXPECT_EQ(GetPixel(back.m_hDC, 10, 10), colour);
            SetText(dlg, IDC_EVPIC_GRAPHIC, "4");
            SendMessageA(dlg, WM_NULL, 0, 0);
            EXPECT_EQ(GetPixel(back.m_hDC, 10, 10), GetPixel(sheet.m_hDC, 10, 4 * 32 + 10));
            // "一覧": the clicked cell's number goes into the edit.
            PostClick(dlg, IDC_EVPIC_LIST);
            HWND chooser = nullptr;
            testsupport::WaitForState([&] {
                GUITHREADINFO info = {};
                info.cbSize = sizeof info;
                if (GetGUIThreadInfo(self, &info) && info.hwndActive && info.hwndActive != dlg)
                    chooser = info.hwndActive;
                return chooser != nullptr;
            });
            ASSERT_TRUE(chooser);
            PostMessageA(chooser, WM_MOUSEMOVE, 0, MAKELPARAM(100, 70));
            PostMessageA(chooser, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 70));
            ASSERT_TRUE(WaitGone(chooser));
            // The edit follows once the chooser's run has returned.
            testsupport::WaitForState([&] { return Text(dlg, IDC_EVPIC_GRAPHIC) == std::to_string(clicked); });
            EXPECT_EQ(Text(dlg, IDC_EVPIC_GRAPHIC), std::to_string(clicked));
            Click(dlg, IDC_EACT_OK);
        });
        Click(window, IDC_EVENT_SET_OK);
    });
    sheet.Destroy();
    composite.Destroy();
    ASSERT_EQ(Acts().Count(), 1);
    EXPECT_EQ(Acts()[0].m_vecInt[0], clicked);
}

// Every kind 13 to 25 inserted into a stage event and confirmed at once:
// the defaults of new actions, the rows, and the list as a person sees it.
TEST_F(KindDialogTest, StageEventTakesOneActionOfEveryKindFromThirteen)
{
    testsupport::BoxRecorder boxes;  // a preview that cannot play says so
    const std::map<int, std::map<int, int>> defaults = {
        {13, {}}, {14, {{0, 1}}}, {15, {}}, {16, {{2, 1}, {11, 1}}}, {17, {}}, {18, {{1, 1}}},
        {19, {{1, 1}, {2, 1}}}, {20, {{1, 1}, {2, 1}, {3, 1}}}, {21, {{4, 1}}}, {22, {{0, 1}}},
        {23, {{0, 1}, {1, 1}}}, {24, {}}, {25, {}},
    };
    const DWORD self = GetCurrentThreadId();
    Run(kEventWindowStage, [&](HWND window) {
        for (int kind = 13; kind <= 25; ++kind) {
            SelectRows(window, IDC_EVENT_SET_ACTIONS, {kind - 13});
            if (kind >= 24) {
                // No dialog: the chooser ends with the kind at once.
                PostClick(window, IDC_EVENT_SET_ACT_INSERT);
                HWND chooser = WaitDialog(self, kChooser);
                ASSERT_TRUE(chooser);
                PostClick(chooser, 1266 + kind);
                ASSERT_TRUE(WaitGone(chooser));
                continue;
            }
            InsertThrough(window, kind, [&](HWND dlg) {
                if (kind == 14) {
                    EXPECT_EQ(Text(dlg, IDC_SOUND_SOUND), "001 bell");
                    Choose(dlg, IDC_SOUND_SOUND, 1);  // previewed
                    Choose(dlg, IDC_SOUND_SOUND, 0);
                }
                if (kind == 15) {
                    EXPECT_EQ(Text(dlg, IDC_BGM_SCENE), "タイトル");
                    EXPECT_EQ(Text(dlg, IDC_BGM_MUSIC), "なし");
                    Click(dlg, IDC_BGM_PLAY);  // "なし" plays nothing
                }
                if (kind == 22 || kind == 23) {
                    EXPECT_EQ(Text(dlg, IDC_ALLY_ALLY), "001 Aki");
                }
                Click(dlg, IDC_EACT_OK);
            });
        }
        EXPECT_EQ(RowCount(window, IDC_EVENT_SET_ACTIONS), 14);
        EXPECT_EQ(Row(window, IDC_EVENT_SET_ACTIONS, 1), "効果音の再生 : bell");
        EXPECT_EQ(Row(window, IDC_EVENT_SET_ACTIONS, 9), "仲間屋の変更 : Aki +0");
        EXPECT_EQ(Row(window, IDC_EVENT_SET_ACTIONS, 10), "パーティーの変更 : Aki +1");
        EXPECT_EQ(Row(window, IDC_EVENT_SET_ACTIONS, 8),
                  std::string("スキルをランダムに獲得 : 剣技 ランク 0～0 の ") + g_strStockOp[0] + " 回数1");
        SaveRepainted(window, "events2_stage_actions");
        // A cancelled new action leaves no row.
        SelectRows(window, IDC_EVENT_SET_ACTIONS, {13});
        InsertThrough(window, 14, [](HWND dlg) { Click(dlg, IDC_EACT_CANCEL); });
        EXPECT_EQ(RowCount(window, IDC_EVENT_SET_ACTIONS), 14);
        Click(window, IDC_EVENT_SET_OK);
    });
    for (const testsupport::BoxCall &box : boxes.calls) EXPECT_EQ(box.text, "読み込み失敗！");
    ASSERT_EQ(Acts().Count(), 13);
    for (int i = 0; i < 13; ++i) {
        const cEventAct &act = Acts()[i];
        const int kind = i + 13;
        SCOPED_TRACE(kind);
        EXPECT_EQ(act.m_nKind, kind);
        ASSERT_EQ(act.m_vecInt.Count(), g_EventActionType[kind].nIntCount);
        const auto &d = defaults.at(kind);
        for (int p = 0; p < act.m_vecInt.Count(); ++p) {
            const auto it = d.find(p);
            EXPECT_EQ(act.m_vecInt[p], it == d.end() ? 0 : it->second) << "parameter " << p;
        }
    }
    // "なし" is stored as music 0; the stage's load brings it to music 1,
    // whose name the row then shows.
    cEventAct music = Acts()[2];
    music.Normalize();
    EXPECT_EQ(music.m_vecInt[1], 1);
    EXPECT_EQ(RowOf(music), "BGMの変更 : タイトル のBGMを Free に変更");
}

// The initial event takes exactly the nine kinds of its column; one of each
// is written to StartEvent.dat.
TEST_F(KindDialogTest, InitialEventTakesItsNineKinds)
{
    const DWORD self = GetCurrentThreadId();
    const int kinds[] = {11, 15, 16, 17, 19, 20, 21, 22, 23};
    Run(kEventWindowInitial, [&](HWND window) {
        PostClick(window, IDC_EVENT_SET_ACT_INSERT);
        HWND chooser = WaitDialog(self, kChooser);
        ASSERT_TRUE(chooser);
        int enabled = 0;
        for (int kind = 1; kind <= 25; ++kind) {
            const bool on = Enabled(chooser, 1266 + kind);
            enabled += on;
            EXPECT_EQ(on, std::find(std::begin(kinds), std::end(kinds), kind) != std::end(kinds)) << kind;
        }
        EXPECT_EQ(enabled, 9);
        SaveWindowPng(chooser, "events2_initial_chooser");
        PostMessageA(chooser, WM_CLOSE, 0, 0);
        ASSERT_TRUE(WaitGone(chooser));
        for (size_t i = 0; i < std::size(kinds); ++i) {
            SelectRows(window, IDC_EVENT_SET_ACTIONS, {static_cast<int>(i)});
            InsertThrough(window, kinds[i], [&](HWND dlg) {
                if (kinds[i] == 16) Choose(dlg, IDC_STATUS_LEFT, 1);  // a common variable
                Click(dlg, IDC_EACT_OK);
            });
        }
        EXPECT_EQ(RowCount(window, IDC_EVENT_SET_ACTIONS), 10);
        SaveRepainted(window, "events2_initial_actions");
        Click(window, IDC_EVENT_SET_OK);
    });
    cEvent saved;
    ASSERT_TRUE(saved.Load(g_strPathStartEvent));
    ASSERT_EQ(saved.m_vecPage[0].m_vecAct.Count(), 9);
    for (size_t i = 0; i < std::size(kinds); ++i)
        EXPECT_EQ(saved.m_vecPage[0].m_vecAct[static_cast<int>(i)].m_nKind, kinds[i]);
}

}  // namespace
