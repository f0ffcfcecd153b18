// The dialogs of action kinds 1 to 12, driven through the event window and
// the chooser as a user drives them:
//  - the row texts of kinds 1 to 12 as one table of normalised actions
//    (erase or text, picture name, warp cell, group "ON" only for 1, ally
//    with and without cell, terrain names without number and "全て"), and
//    a stored number past its table shows "?"
//  - every kind inserted through its button and confirmed at once holds the
//    kind's defaults; an edited action shows and keeps its values
//  - cancelling: a new action's row goes; an action whose kind the chooser
//    changed gets its kind and parameters back
//  - enabling tables of the message, picture, map cursor, ally placement
//    and map chip dialogs
//  - the message's symbol combo lists the sheet's cells and its preview
//    shows the chosen cell
//  - renaming a common variable: from the message it is written at once
//    (even when the dialog is then cancelled), from the common-variable
//    action only in memory; with no variable there is no input dialog
//  - the chooser: while it is open the action list keeps showing its rows;
//    Escape closes it as its Cancel does (the inserted row goes)
//  - a message dialog opened from the chooser and cancelled (its Cancel or
//    Escape) ends the chooser with it; Escape typed then, in the event
//    window itself or first in a chooser opened again, closes no more than
//    that chooser: the event window stays open with the name typed into it
//    and keeps it on OK
//  - a two-line message typed on the keyboard with Enter between the lines:
//    Enter breaks the line and leaves the dialog open; the row shows the text
#include <gtest/gtest.h>

#include <map>

#include "data/ProjectPaths.h"
#include "data/Vocabulary.h"
#include "data/VectorSerial.h"
#include "editor/events/ActionRowTexts.h"
#include "editor/events/EActMessage.h"
#include "editor/events/tests/ActionDialogFixture.h"
#include "editor/resources/resource.h"
#include "editor/stage/ProjectLoad.h"

namespace {

using namespace evtest;

TEST(ActionRowTexts, KindsOneToTwelve)
{
    g_Database.m_vPicture.assign(3, cEdPicture());
    g_Database.m_vPicture[1].m_strName = "face";
    g_vecFriend.assign(3, cFriend());
    g_vecFriend[1].m_strName = "Aki";
    g_vecGValInfo.assign(4, cGValInfo());
    g_vecGValInfo[2].m_strName = "gold";
    g_vecLand.assign(3, cLand());
    g_vecLand[0].m_strName = "草原";
    g_vecLand[2].m_strName = "森";
    g_Stage.m_vecGroupPos.assign(3, cGroupPos());
    struct Case {
        cEventAct act;
        const char *row;
    };
    const Case cases[] = {
        {Act(1, {}, "Hello #P3."), "メッセージ : Hello #P3."},
        {Act(1, {{15, 1}}, "Hello"), "メッセージ : メッセージの消去"},
        {Act(2, {{0, 1}}), "ピクチャー : face"},
        {Act(2, {{0, 1}, {3, 1}}), "ピクチャー : ピクチャーの消去"},
        {Act(3, {{0, 10}}), "ウエイト : 10"},
        {Act(4, {{0, 2}, {1, 1}}), "マップカーソルの移動 : 位置グループで指定"},
        {Act(5, {{0, 1}, {1, 3}, {2, 4}}), "ワープ : (3,4)"},
        {Act(6, {{0, 5}, {1, 1}}), "敵グループの操作 : グループ 5 を ON"},
        {Act(6, {{0, 5}, {1, 0}}), "敵グループの操作 : グループ 5 を OFF"},
        {Act(6, {{0, 5}, {1, 2}}), "敵グループの操作 : グループ 5 を OFF"},
        {Act(7, {{0, 2}}), "敵のコピー : グループ 2"},
        {Act(8, {{0, 1}, {2, 0}, {3, 3}, {4, 4}}), "味方の配置 : Aki (3,4)"},
        {Act(8, {{0, 1}, {2, 1}, {3, 3}, {4, 4}}), "味方の配置 : Aki"},
        {Act(9, {{0, 2}}), "初期位置の変更"},
        {Act(10, {{0, 1}, {1, -5}}), "イベント変数の操作 : イベント変数 ＋ -5"},
        {Act(11, {{0, 2}, {1, 2}, {2, 3}}), "コモン変数の操作 : コモン変数「gold」－ 3"},
        {Act(11, {{0, 1}, {1, 0}, {2, 3}}), "コモン変数の操作 : コモン変数「」＝ 3"},
        {Act(12, {{0, 0}, {1, 1}, {2, 0}, {3, 2}}), "マップチップの変更 : マップ全範囲内 の 草原 を 森 に変更"},
        {Act(12, {{0, 6}, {1, 0}, {2, 2}, {3, 0}}), "マップチップの変更 : 位置グループ内 の 全て を 草原 に変更"},
    };
    for (const Case &c : cases) EXPECT_EQ(RowOf(c.act), c.row);

    // The database shortened after the actions were stored: "?" in place
    // of the lost records, and the editor goes on.
    const cEventAct ally = Act(8, {{0, 2}, {2, 1}});
    const cEventAct var = Act(11, {{0, 3}, {1, 9}, {2, 1}});
    const cEventAct chip = Act(12, {{0, 9}, {1, 1}, {2, 2}, {3, 2}});
    g_vecFriend.resize(2);
    g_vecGValInfo.resize(2);
    g_vecLand.resize(1);
    EXPECT_EQ(RowOf(ally), "味方の配置 : ?");
    EXPECT_EQ(RowOf(var), "コモン変数の操作 : コモン変数「?」? 1");
    EXPECT_EQ(RowOf(chip), "マップチップの変更 : ? の ? を ? に変更");
    EXPECT_EQ(VocabRow(g_strCursorTarget, -1), std::string("?"));
    EXPECT_EQ(VocabRow(g_strCursorTarget, 4), std::string("?"));
}

TEST_F(ActionDialogTest, NewActionsTakeTheDefaultsOfTheirKind)
{
    // Every parameter not named is 0.
    const std::map<int, std::map<int, int>> defaults = {
        {1, {{0, 3}, {12, 1}, {10, 1}, {5, 1}, {6, 1}, {8, 30}, {17, 1}, {25, 100}, {23, 255}, {24, 1}}},
        {2, {{0, 1}, {12, 1}, {13, 1}, {14, 100}, {11, 255}, {16, 30}}},
        {3, {{0, 10}}},
        {4, {{1, 1}}},
        {5, {{3, 1}}},
        {6, {{0, 1}, {1, 1}}},
        {7, {{0, 1}, {1, 1}}},
        {8, {{0, 1}, {1, 1}, {2, 1}}},
        {9, {{0, 1}}},
        {10, {}},
        {11, {{0, 1}}},
        {12, {{4, 1}}},
    };
    const INT_PTR result = Run(kEventWindowStage, [&](HWND window) {
        for (int kind = 1; kind <= 12; ++kind) {
            // Each new action goes before the new-row mark, at the end.
            SelectRows(window, IDC_EVENT_SET_ACTIONS, {kind - 1});
            InsertThrough(window, kind, [](HWND dlg) { Click(dlg, IDC_EACT_OK); });
        }
        EXPECT_EQ(RowCount(window, IDC_EVENT_SET_ACTIONS), 13);
        EXPECT_EQ(Row(window, IDC_EVENT_SET_ACTIONS, 2), "ウエイト : 10");
        Click(window, IDC_EVENT_SET_OK);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(Acts().Count(), 12);
    for (int i = 0; i < 12; ++i) {
        const cEventAct &act = Acts()[i];
        const int kind = i + 1;
        SCOPED_TRACE(kind);
        EXPECT_EQ(act.m_nKind, kind);
        ASSERT_EQ(act.m_vecInt.Count(), g_EventActionType[kind].nIntCount);
        EXPECT_EQ(act.m_vecStr.Count(), g_EventActionType[kind].nStrCount);
        for (int p = 0; p < act.m_vecInt.Count(); ++p) {
            const auto &d = defaults.at(kind);
            const auto it = d.find(p);
            EXPECT_EQ(act.m_vecInt[p], it == d.end() ? 0 : it->second) << "parameter " << p;
        }
    }
}

TEST_F(ActionDialogTest, EditedActionsKeepTheirValuesAndCancelRestores)
{
    event_.m_vecPage[0].m_vecAct.push_back(Act(5, {{0, 1}, {1, 7}, {2, 9}, {3, 0}}));
    event_.m_vecPage[0].m_vecAct.push_back(Act(1, {{0, 9}, {1, -3}, {7, 2}, {8, 45}}, "hi"));
    // An action of the kind without a button, with parameters left over.
    cEventAct stray;
    stray.m_nKind = 26;
    stray.m_vecInt.assign({7, 8});
    event_.m_vecPage[0].m_vecAct.push_back(stray);
    const DWORD self = GetCurrentThreadId();
    const INT_PTR result = Run(kEventWindowStage, [&](HWND window) {
        // The warp shows its values; a changed value is kept on OK.
        SelectRows(window, IDC_EVENT_SET_ACTIONS, {0});
        EditThrough(window, 5, [](HWND dlg) {
            EXPECT_EQ(ComboRow(dlg, IDC_WARP_SUBJECT), 1);
            EXPECT_EQ(Text(dlg, IDC_WARP_X), "7");
            EXPECT_EQ(Text(dlg, IDC_WARP_Y), "9");
            EXPECT_EQ(SendDlgItemMessageA(dlg, IDC_WARP_FAIL_IF_TAKEN, BM_GETCHECK, 0, 0), BST_UNCHECKED);
            SetText(dlg, IDC_WARP_Y, "11");
            Click(dlg, IDC_EACT_OK);
        });
        EXPECT_EQ(Row(window, IDC_EVENT_SET_ACTIONS, 0), "ワープ : (7,11)");
        // The message: its values shown, a change cancelled.
        SelectRows(window, IDC_EVENT_SET_ACTIONS, {1});
        EditThrough(window, 1, [](HWND dlg) {
            EXPECT_EQ(Text(dlg, IDC_MSG_TEXT), "hi");
            EXPECT_EQ(ComboRow(dlg, IDC_MSG_PLACE), 9);
            EXPECT_EQ(Text(dlg, IDC_MSG_CELL_X), "-3");
            EXPECT_EQ(Text(dlg, IDC_MSG_TIME), "45");
            SetText(dlg, IDC_MSG_TEXT, "bye");
            Click(dlg, IDC_EACT_CANCEL);
        });
        EXPECT_EQ(Row(window, IDC_EVENT_SET_ACTIONS, 1), "メッセージ : hi");
        // The stray action shows the chooser; a cancelled kind dialog gives
        // it back its kind and parameters.
        SelectRows(window, IDC_EVENT_SET_ACTIONS, {2});
        PostClick(window, IDC_EVENT_SET_ACT_EDIT);
        HWND chooser = WaitDialog(self, kChooser);
        ASSERT_TRUE(chooser);
        PostClick(chooser, 1266 + 1);
        HWND msg = WaitDialog(self, CaptionOf(1));
        ASSERT_TRUE(msg);
        Click(msg, IDC_EACT_CANCEL);
        ASSERT_TRUE(WaitGone(chooser));
        ASSERT_TRUE(g_lpEventSetDlg);
        const cEventAct &kept = g_lpEventSetDlg->m_Page.m_vecAct[2];
        EXPECT_EQ(kept.m_nKind, 26);
        EXPECT_EQ(kept.m_vecInt.Count(), 2);
        EXPECT_EQ(kept.m_vecStr.Count(), 0);
        // Confirmed, the new kind starts from the old leading parameters.
        PostClick(window, IDC_EVENT_SET_ACT_EDIT);
        chooser = WaitDialog(self, kChooser);
        ASSERT_TRUE(chooser);
        PostClick(chooser, 1266 + 3);
        HWND wait = WaitDialog(self, CaptionOf(3));
        ASSERT_TRUE(wait);
        EXPECT_EQ(Text(wait, IDC_WAIT_TIME), "7");
        Click(wait, IDC_EACT_OK);
        ASSERT_TRUE(WaitGone(chooser));
        Click(window, IDC_EVENT_SET_OK);
    });
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(Acts().Count(), 3);
    EXPECT_EQ(Acts()[0].m_vecInt[2], 11);
    EXPECT_EQ(Acts()[1].m_vecStr[0], "hi");
    EXPECT_EQ(Acts()[1].m_vecInt[8], 45);
    EXPECT_EQ(Acts()[2].m_nKind, 3);
    EXPECT_EQ(Acts()[2].m_vecInt.Count(), 1);
    EXPECT_EQ(Acts()[2].m_vecInt[0], 7);
}

TEST_F(ActionDialogTest, CancelledNewActionLeavesNoRow)
{
    const INT_PTR result = Run(kEventWindowStage, [&](HWND window) {
        for (const int kind : {1, 8, 12}) {
            InsertThrough(window, kind, [](HWND dlg) { Click(dlg, IDC_EACT_CANCEL); });
            EXPECT_EQ(RowCount(window, IDC_EVENT_SET_ACTIONS), 1) << kind;
        }
        Click(window, IDC_EVENT_SET_OK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(Acts().Count(), 0);
}

// Keys typed on the real keyboard input: letters and Enter.
void TypeKeys(const char *keys)
{
    for (const char *p = keys; *p; ++p) {
        const WORD vk = *p == '\n' ? VK_RETURN : static_cast<WORD>(*p >= 'a' && *p <= 'z' ? *p - 'a' + 'A' : *p);
        // '\x1b' is Escape (its key code is its character).
        INPUT in[2] = {};
        in[0].type = in[1].type = INPUT_KEYBOARD;
        in[0].ki.wVk = in[1].ki.wVk = vk;
        in[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, in, sizeof(INPUT));
    }
}

// Waits up to the state deadline for the edit to show text; false when it
// never does.
bool WaitText(HWND dlg, int id, const std::string &text)
{
    bool gone = false;
    return testsupport::WaitForState([&] { return (gone = !IsWindow(dlg)) || Text(dlg, id) == text; },
                                     nullptr, testsupport::kStateDeadlineMs, 25) &&
           !gone;
}

TEST_F(ActionDialogTest, ChooserKeepsTheListShownAndEscapeCancelsIt)
{
    event_.m_vecPage[0].m_vecAct.push_back(Act(3, {{0, 10}}));
    event_.m_vecPage[0].m_vecAct.push_back(Act(3, {{0, 20}}));
    int rowsDuring = 0, topDuring = -1;
    std::string firstDuring, secondDuring;
    bool chooserGone = false;
    const INT_PTR result = Run(kEventWindowStage, [&](HWND window) {
        SelectRows(window, IDC_EVENT_SET_ACTIONS, {2});
        PostClick(window, IDC_EVENT_SET_ACT_INSERT);
        HWND chooser = WaitDialog(s_uiThread, kChooser);
        ASSERT_TRUE(chooser);
        rowsDuring = RowCount(window, IDC_EVENT_SET_ACTIONS);
        topDuring = static_cast<int>(SendDlgItemMessageA(window, IDC_EVENT_SET_ACTIONS, LB_GETTOPINDEX, 0, 0));
        firstDuring = Row(window, IDC_EVENT_SET_ACTIONS, 0);
        secondDuring = Row(window, IDC_EVENT_SET_ACTIONS, 1);
        SaveWindowPng(window, "event_window_under_the_chooser");
        SetForegroundWindow(chooser);
        TypeKeys("\x1b");
        chooserGone = WaitGone(chooser);
        Click(window, IDC_EVENT_SET_OK);
    });
    EXPECT_EQ(rowsDuring, 4);  // two actions, the inserted one, the new-row mark
    EXPECT_EQ(topDuring, 0);
    EXPECT_EQ(firstDuring, "ウエイト : 10");
    EXPECT_EQ(secondDuring, "ウエイト : 20");
    EXPECT_TRUE(chooserGone);
    ASSERT_EQ(result, IDOK);
    EXPECT_EQ(Acts().Count(), 2);  // the cancelled insert left no row
}

// A key pressed and released on the real keyboard input, by its key code.
void TypeVk(WORD vk)
{
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = vk;
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
}

// The message dialog opened from the chooser for a new action and
// cancelled: the chooser ends with it (it always ends after one kind
// dialog) and the inserted row goes. The user's Escape after that, typed in
// the event window (or first in the chooser opened again, which it closes),
// never cancels the event window: the name typed into it stays and OK keeps
// it. The event window has taken the Escape when Home, typed after it into
// the name's edit, has moved the edit's caret.
TEST_F(ActionDialogTest, EscapeAfterACancelledDialogLeavesTheEventWindowOpen)
{
    struct Case {
        const char *what;
        bool escapeInMessage;  // the message dialog ended by Escape, else by its Cancel
        bool chooserAgain;     // a new chooser opened and closed by Escape first
        const char *shot;
    };
    const Case cases[] = {
        {"Cancel in the message dialog, then Escape", false, false, "event_window_after_cancel_and_escape"},
        {"Escape in the message dialog, then Escape", true, false, "event_window_after_two_escapes"},
        {"Cancel in the message dialog, Escape in a new chooser, then Escape", false, true,
         "event_window_after_escape_in_new_chooser"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        bool typed = false, chooserGone = false, escapeTaken = false, stayedOpen = false;
        std::string name;
        const INT_PTR result = Run(kEventWindowStage, [&](HWND window) {
            SetForegroundWindow(window);
            Focus(window, IDC_EVENT_SET_NAME);
            TypeKeys("gate");
            typed = WaitText(window, IDC_EVENT_SET_NAME, "gate");
            PostClick(window, IDC_EVENT_SET_ACT_INSERT);
            HWND chooser = WaitDialog(s_uiThread, kChooser);
            ASSERT_TRUE(chooser);
            PostClick(chooser, 1266 + 1);
            HWND msg = WaitDialog(s_uiThread, CaptionOf(1));
            ASSERT_TRUE(msg);
            if (c.escapeInMessage) {
                SetForegroundWindow(msg);
                TypeKeys("\x1b");
            } else {
                Click(msg, IDC_EACT_CANCEL);
            }
            // The chooser has ended with its dialog.
            chooserGone = WaitGone(chooser) && WaitDestroyed(s_uiThread, kChooser) && WaitAnswered(window);
            ASSERT_TRUE(chooserGone);
            EXPECT_EQ(RowCount(window, IDC_EVENT_SET_ACTIONS), 1);  // the new-row mark alone
            if (c.chooserAgain) {
                PostClick(window, IDC_EVENT_SET_ACT_INSERT);
                chooser = WaitDialog(s_uiThread, kChooser);
                ASSERT_TRUE(chooser);
                SetForegroundWindow(chooser);
                TypeKeys("\x1b");
                ASSERT_TRUE(WaitGone(chooser) && WaitDestroyed(s_uiThread, kChooser) && WaitAnswered(window));
            }
            SaveWindowPng(window, (std::string(c.shot) + "_before").c_str());

            // Escape in the event window, then Home in the name's edit.
            SetForegroundWindow(window);
            Focus(window, IDC_EVENT_SET_NAME);
            HWND edit = GetDlgItem(window, IDC_EVENT_SET_NAME);
            SendMessageA(edit, EM_SETSEL, 2, 3);
            TypeVk(VK_ESCAPE);
            TypeVk(VK_HOME);
            escapeTaken = testsupport::WaitForState([&] {
                return !IsWindow(window) || SendMessageA(edit, EM_GETSEL, 0, 0) == MAKELONG(0, 0);
            });
            stayedOpen = IsWindow(window) && IsWindowVisible(window);
            if (stayedOpen) {
                name = Text(window, IDC_EVENT_SET_NAME);
                SaveWindowPng(window, c.shot);
                Click(window, IDC_EVENT_SET_OK);
            }
        });
        EXPECT_TRUE(typed);
        EXPECT_TRUE(chooserGone);
        EXPECT_TRUE(escapeTaken);
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(name, "gate");
        EXPECT_EQ(result, IDOK);
        EXPECT_EQ(event_.m_strName, stayedOpen ? "gate" : "door");
        EXPECT_EQ(Acts().Count(), 0);  // the cancelled insert left no row
        event_.m_strName = "door";
    }
}

// The event window's own ways out still cancel it: its ｷｬﾝｾﾙ button and
// the caption's close box; nothing typed reaches the event.
TEST_F(ActionDialogTest, CancelAndTheCloseBoxCancelTheEventWindow)
{
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "the close box" : "ｷｬﾝｾﾙ");
        bool typed = false;
        const INT_PTR result = Run(kEventWindowStage, [&](HWND window) {
            SetForegroundWindow(window);
            Focus(window, IDC_EVENT_SET_NAME);
            TypeKeys("gate");
            typed = WaitText(window, IDC_EVENT_SET_NAME, "gate");
            if (closeBox)
                PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
            else
                Click(window, IDC_EVENT_SET_CANCEL);
        });
        EXPECT_TRUE(typed);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(event_.m_strName, "door");
    }
}

TEST_F(ActionDialogTest, EnterInTheMessageTextStartsANewLine)
{
    bool typed = false, stayedOpen = false;
    std::string row;
    const INT_PTR result = Run(kEventWindowStage, [&](HWND window) {
        InsertThrough(window, 1, [&](HWND dlg) {
            SetForegroundWindow(dlg);
            Focus(dlg, IDC_MSG_TEXT);
            TypeKeys("ab\ncd");
            typed = WaitText(dlg, IDC_MSG_TEXT, "ab\r\ncd");
            stayedOpen = IsWindow(dlg) && IsWindowVisible(dlg);
            SaveWindowPng(dlg, "message_two_lines_typed");
            if (IsWindow(dlg)) Click(dlg, IDC_EACT_OK);
        });
        row = Row(window, IDC_EVENT_SET_ACTIONS, 0);
        SaveWindowPng(window, "message_two_lines_row");
        Click(window, IDC_EVENT_SET_OK);
    });
    EXPECT_TRUE(typed);
    EXPECT_TRUE(stayedOpen);
    ASSERT_EQ(result, IDOK);
    ASSERT_EQ(Acts().Count(), 1);
    EXPECT_EQ(Acts()[0].m_vecStr[0], "ab\r\ncd");
    EXPECT_EQ(row, RowOf(Acts()[0]));
    EXPECT_NE(row.find("ab"), std::string::npos);
    EXPECT_NE(row.find("cd"), std::string::npos);
}

TEST_F(ActionDialogTest, MessageEnabling)
{
    struct Case {
        int erase, place, duration, picture, picPlace, drawWindow, hasId;
        bool text, cells, time, follow, size, picCombo, picOffsets, id;
    };
    const Case cases[] = {
        // An erase greys everything but the ID group.
        {1, 9, 2, 1, 8, 1, 1, false, false, false, false, false, false, false, true},
        {1, 0, 0, 0, 0, 1, 0, false, false, false, false, false, false, false, false},
        // Cells only for placements 9 and 10; the time only for duration 2,
        // follow and A key only for duration 1.
        {0, 9, 0, 0, 0, 1, 0, true, true, false, false, true, false, false, false},
        {0, 10, 1, 0, 0, 0, 1, true, true, false, true, false, false, false, true},
        {0, 3, 2, 0, 0, 1, 0, true, false, true, false, true, false, false, false},
        // The picture group follows its check box; offsets only at place 8.
        {0, 0, 0, 1, 0, 1, 0, true, false, false, false, true, true, false, false},
        {0, 0, 0, 1, 8, 1, 0, true, false, false, false, true, true, true, false},
    };
    Run(kEventWindowStage, [&](HWND window) {
        InsertThrough(window, 1, [&](HWND dlg) {
            for (const Case &c : cases) {
                SCOPED_TRACE(testing::Message() << "erase " << c.erase << " place " << c.place << " duration "
                                                << c.duration << " picture " << c.picture << "/" << c.picPlace);
                Check(dlg, IDC_MSG_ERASE, 0);
                Check(dlg, IDC_MSG_PIC_ON, c.picture);
                Choose(dlg, IDC_MSG_PLACE, c.place);
                Choose(dlg, IDC_MSG_DURATION, c.duration);
                Choose(dlg, IDC_MSG_PIC_PLACE, c.picPlace);
                Check(dlg, IDC_MSG_DRAW_WINDOW, c.drawWindow);
                Check(dlg, IDC_MSG_HAS_ID, c.hasId);
                Check(dlg, IDC_MSG_ERASE, c.erase);
                EXPECT_EQ(Enabled(dlg, IDC_MSG_TEXT), c.text);
                EXPECT_EQ(Enabled(dlg, IDC_MSG_PLACE), c.text);
                EXPECT_EQ(Enabled(dlg, IDC_MSG_PIC_ON), c.text);
                EXPECT_EQ(Enabled(dlg, IDC_MSG_CELL_X), c.cells);
                EXPECT_EQ(Enabled(dlg, IDC_MSG_CELL_Y), c.cells);
                EXPECT_EQ(Enabled(dlg, IDC_MSG_TIME), c.time);
                EXPECT_EQ(Enabled(dlg, IDC_MSG_FOLLOW_SCREEN), c.follow);
                EXPECT_EQ(Enabled(dlg, IDC_MSG_AKEY), c.follow);
                EXPECT_EQ(Enabled(dlg, IDC_MSG_SIZE), c.size);
                EXPECT_EQ(Enabled(dlg, IDC_MSG_PIC), c.picCombo);
                EXPECT_EQ(Enabled(dlg, IDC_MSG_PIC_SCALE), c.picCombo);
                EXPECT_EQ(Enabled(dlg, IDC_MSG_PIC_OFFSET_X), c.picOffsets);
                EXPECT_EQ(Enabled(dlg, IDC_MSG_PIC_OFFSET_Y), c.picOffsets);
                EXPECT_EQ(Enabled(dlg, IDC_MSG_ID), c.id);
                EXPECT_TRUE(Enabled(dlg, IDC_MSG_HAS_ID));
            }
            // Disabled controls keep their values and are written on OK.
            Choose(dlg, IDC_MSG_PLACE, 10);
            Check(dlg, IDC_MSG_ERASE, 1);
            Click(dlg, IDC_EACT_OK);
        });
        Click(window, IDC_EVENT_SET_OK);
    });
    ASSERT_EQ(Acts().Count(), 1);
    EXPECT_EQ(Acts()[0].m_vecInt[15], 1);
    EXPECT_EQ(Acts()[0].m_vecInt[18], 8);
    EXPECT_EQ(Acts()[0].m_vecInt[0], 10);
}

TEST_F(ActionDialogTest, PictureCursorAllyAndChipEnabling)
{
    Run(kEventWindowStage, [&](HWND window) {
        InsertThrough(window, 2, [](HWND dlg) {
            struct Case {
                int erase, place, duration, hasId;
                bool picture, cells, time, follow, id;
            };
            const Case cases[] = {
                {1, 9, 2, 1, false, false, false, false, true},
                {0, 10, 1, 0, true, true, false, true, false},
                {0, 0, 2, 1, true, false, true, false, true},
                {0, 3, 0, 0, true, false, false, false, false},
            };
            for (const Case &c : cases) {
                SCOPED_TRACE(testing::Message() << "erase " << c.erase << " place " << c.place);
                Check(dlg, IDC_PIC_ERASE, 0);
                Choose(dlg, IDC_PIC_PLACE, c.place);
                Choose(dlg, IDC_PIC_DURATION, c.duration);
                Check(dlg, IDC_PIC_HAS_ID, c.hasId);
                Check(dlg, IDC_PIC_ERASE, c.erase);
                EXPECT_EQ(Enabled(dlg, IDC_PIC_PICTURE), c.picture);
                EXPECT_EQ(Enabled(dlg, IDC_PIC_OPACITY), c.picture);
                EXPECT_EQ(Enabled(dlg, IDC_PIC_CELL_X), c.cells);
                EXPECT_EQ(Enabled(dlg, IDC_PIC_CELL_Y), c.cells);
                EXPECT_EQ(Enabled(dlg, IDC_PIC_TIME), c.time);
                EXPECT_EQ(Enabled(dlg, IDC_PIC_FOLLOW_SCREEN), c.follow);
                EXPECT_EQ(Enabled(dlg, IDC_PIC_AKEY), c.follow);
                EXPECT_EQ(Enabled(dlg, IDC_PIC_ID), c.id);
            }
            Click(dlg, IDC_EACT_CANCEL);
        });
        InsertThrough(window, 4, [](HWND dlg) {
            for (int target = 0; target < 4; ++target) {
                Choose(dlg, IDC_CURSOR_TARGET, target);
                EXPECT_EQ(Enabled(dlg, IDC_CURSOR_GROUP), target == 2) << target;
                EXPECT_EQ(Enabled(dlg, IDC_CURSOR_X), target == 3) << target;
                EXPECT_EQ(Enabled(dlg, IDC_CURSOR_Y), target == 3) << target;
            }
            EXPECT_EQ(Text(dlg, IDC_CURSOR_GROUP), "01 gate");
            Click(dlg, IDC_EACT_CANCEL);
        });
        InsertThrough(window, 8, [](HWND dlg) {
            EXPECT_EQ(Text(dlg, IDC_PUTFRIEND_FRIEND), "001 Aki");
            for (int party = 0; party < 2; ++party) {
                for (int atEvent = 0; atEvent < 2; ++atEvent) {
                    Check(dlg, IDC_PUTFRIEND_FROM_PARTY, party);
                    Check(dlg, IDC_PUTFRIEND_AT_EVENT, atEvent);
                    EXPECT_EQ(Enabled(dlg, IDC_PUTFRIEND_JOIN), !party);
                    EXPECT_EQ(Enabled(dlg, IDC_PUTFRIEND_X), !atEvent);
                    EXPECT_EQ(Enabled(dlg, IDC_PUTFRIEND_Y), !atEvent);
                }
            }
            Click(dlg, IDC_EACT_CANCEL);
        });
        InsertThrough(window, 12, [](HWND dlg) {
            // Terrain 0 reads "001".
            EXPECT_EQ(Text(dlg, IDC_MAPCHIP_FROM), "001 草原");
            for (int area = 0; area < 7; ++area) {
                Choose(dlg, IDC_MAPCHIP_AREA, area);
                EXPECT_EQ(Enabled(dlg, IDC_MAPCHIP_GROUP), area == 6) << area;
            }
            Choose(dlg, IDC_MAPCHIP_ALLSOME, 1);
            EXPECT_TRUE(Enabled(dlg, IDC_MAPCHIP_FROM));
            Choose(dlg, IDC_MAPCHIP_FROM, 2);
            Choose(dlg, IDC_MAPCHIP_ALLSOME, 0);
            EXPECT_FALSE(Enabled(dlg, IDC_MAPCHIP_FROM));
            Click(dlg, IDC_EACT_OK);
        });
        EXPECT_EQ(Row(window, IDC_EVENT_SET_ACTIONS, 0), "マップチップの変更 : 位置グループ内 の 全て を 草原 に変更");
        Click(window, IDC_EVENT_SET_OK);
    });
    ASSERT_EQ(Acts().Count(), 1);
    EXPECT_EQ(Acts()[0].m_vecInt[2], 2);  // kept while its combo was disabled
}

TEST_F(ActionDialogTest, SymbolListAndPreviewComeFromTheSheet)
{
    Run(kEventWindowStage, [&](HWND window) {
        InsertThrough(window, 1, [](HWND dlg) {
            EXPECT_EQ(SendDlgItemMessageA(dlg, IDC_MSG_SYMBOL, CB_GETCOUNT, 0, 0),
                      kSymbolSheetColumns * kSymbolSheetRows);
            // The preview's buffer, which the control shows.
            ASSERT_TRUE(g_lpEActMessageDlg);
            const DIB_CLASS &back = g_lpEActMessageDlg->m_vecPicture[0].m_dibBack;
            ASSERT_TRUE(back.m_hDC);
            for (const int n : {0, 5, 7}) {
                Choose(dlg, IDC_MSG_SYMBOL, n);
                SendMessageA(dlg, WM_NULL, 0, 0);
                EXPECT_EQ(GetPixel(back.m_hDC, 8, 8), SymbolColour(n)) << n;
                EXPECT_EQ(GetPixel(back.m_hDC, 15, 0), SymbolColour(n)) << n;
            }
            Click(dlg, IDC_EACT_CANCEL);
        });
        Click(window, IDC_EVENT_SET_CANCEL);
    });
}

TEST_F(ActionDialogTest, RenamingCommonVariables)
{
    const DWORD self = GetCurrentThreadId();
    DeleteFileA(g_strPathGValInfo);
    Run(kEventWindowStage, [&](HWND window) {
        // From the message: written at once, kept though the dialog is cancelled.
        InsertThrough(window, 1, [&](HWND dlg) {
            Choose(dlg, IDC_MSG_GVAL, 1);  // variable 2
            PostClick(dlg, IDC_MSG_GVAL_RENAME);
            HWND input = WaitDialog(self, kVarNameInput);
            ASSERT_TRUE(input);
            SetText(input, IDC_INPUT_EDIT, "coins");
            Click(input, IDC_INPUT_OK);
            ASSERT_TRUE(WaitGone(input));
            // The dialog follows once the input's run has returned.
            testsupport::WaitForState([&] { return Text(dlg, IDC_MSG_GVAL) == "002 coins"; });
            EXPECT_EQ(Text(dlg, IDC_MSG_GVAL), "002 coins");
            Click(dlg, IDC_EACT_CANCEL);
        });
        VECTOR_CLASS<cGValInfo> saved;
        ASSERT_TRUE(LoadVectorFile(saved, g_strPathGValInfo));
        ASSERT_GE(saved.Count(), 3);
        EXPECT_EQ(saved[2].m_strName, "coins");
        DeleteFileA(g_strPathGValInfo);

        // From the common-variable action: in memory only, and its row
        // shows the new name after OK. Twelve double-byte characters fit:
        // the limit counts characters, not bytes.
        InsertThrough(window, 11, [&](HWND dlg) {
            EXPECT_EQ(Text(dlg, IDC_GVAL_VAR), "001 gold");
            PostClick(dlg, IDC_GVAL_RENAME);
            HWND input = WaitDialog(self, kVarNameInput);
            ASSERT_TRUE(input);
            SetText(input, IDC_INPUT_EDIT, "所持金所持金所持金所持金");
            Click(input, IDC_INPUT_OK);
            ASSERT_TRUE(WaitGone(input));
            // The dialog follows once the input's run has returned.
            testsupport::WaitForState([&] { return Text(dlg, IDC_GVAL_VAR) == "001 所持金所持金所持金所持金"; });
            EXPECT_EQ(Text(dlg, IDC_GVAL_VAR), "001 所持金所持金所持金所持金");
            Click(dlg, IDC_EACT_OK);
        });
        EXPECT_EQ(Row(window, IDC_EVENT_SET_ACTIONS, 0),
                  "コモン変数の操作 : コモン変数「所持金所持金所持金所持金」＝ 0");
        EXPECT_EQ(GetFileAttributesA(g_strPathGValInfo), INVALID_FILE_ATTRIBUTES);
        Click(window, IDC_EVENT_SET_CANCEL);
    });
}

// Without a variable to rename: no input dialog, nothing changes. The table
// is cut before the window opens, never from the driving thread while the
// window may read it.
TEST_F(ActionDialogTest, RenamingWithoutVariablesOpensNothing)
{
    const DWORD self = GetCurrentThreadId();
    g_vecGValInfo.resize(1);
    Run(kEventWindowStage, [&](HWND window) {
        InsertThrough(window, 11, [&](HWND dlg) {
            // Sent: it returns at once unless an input dialog's modal loop ran.
            DWORD_PTR done = 0;
            EXPECT_NE(0, SendMessageTimeoutA(dlg, WM_COMMAND, MAKEWPARAM(IDC_GVAL_RENAME, BN_CLICKED),
                                             reinterpret_cast<LPARAM>(GetDlgItem(dlg, IDC_GVAL_RENAME)), SMTO_NORMAL,
                                             testsupport::kStateDeadlineMs, &done))
                << "the rename opened a dialog";
            FindRequest request = {kVarNameInput, nullptr};
            EnumThreadWindows(self, &FindTitled, reinterpret_cast<LPARAM>(&request));
            EXPECT_EQ(request.found, nullptr);
            Click(dlg, IDC_EACT_CANCEL);
        });
        Click(window, IDC_EVENT_SET_CANCEL);
    });
    EXPECT_EQ(g_vecGValInfo.Count(), 1);
}

}  // namespace
