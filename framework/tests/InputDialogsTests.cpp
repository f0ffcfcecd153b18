// The number and text input dialogs, run modal from their templates and
// answered from a second thread as a user would. Cases:
//  - number: OK stores what the edit shows; a value over the maximum is
//    limited while typed and stored limited; cancel, Escape and the close box
//    leave the variable alone; the caption is the given title
//  - text: OK stores the typed text; a pasted text longer than the limit is
//    refused and the previous text stays; cancel leaves the string alone
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <thread>

#include "framework/InputDialogs.h"
#include "framework/resources/framework_ids.h"
#include "tests/common/StateWait.h"

namespace {

struct Answer {
    std::string text;      // put into the edit first when bSetText
    bool bSetText = false;
    UINT command = 0;      // WM_COMMAND id to post, or 0 for WM_CLOSE
    std::string shown;     // what the edit showed before the answer
    bool bFound = false;

    Answer(const char *t, bool set, UINT cmd) : text(t), bSetText(set), command(cmd) {}
};

void Respond(const char *title, Answer *answer)
{
    HWND dlg = nullptr;
    if (!testsupport::WaitForState([&] {
            dlg = FindWindowA(nullptr, title);
            return dlg && IsWindowVisible(dlg);
        }))
        return;
    answer->bFound = true;
    HWND edit = GetDlgItem(dlg, IDC_INPUT_EDIT);
    if (answer->bSetText) SendMessageA(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(answer->text.c_str()));
    char buffer[256] = {};
    SendMessageA(edit, WM_GETTEXT, sizeof(buffer), reinterpret_cast<LPARAM>(buffer));
    answer->shown = buffer;
    if (answer->command)
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(answer->command, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dlg, answer->command)));
    else
        PostMessageA(dlg, WM_CLOSE, 0, 0);
}

class InputDialogs : public ::testing::Test {
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&icc);
    }

    INT_PTR Number(int *value, Answer &answer)
    {
        std::thread t(Respond, "QmNumberInput", &answer);
        const INT_PTR r = ShowDlgInput(nullptr, nullptr, value, 1, 999, "QmNumberInput", nullptr, 0);
        t.join();
        EXPECT_TRUE(answer.bFound);
        EXPECT_EQ(nullptr, g_pDlgInput);
        return r;
    }

    INT_PTR Text(std::string *value, Answer &answer)
    {
        std::thread t(Respond, "QmTextInput", &answer);
        const INT_PTR r = ShowDlgInputStr(nullptr, nullptr, value, 12, 1, "QmTextInput", nullptr, 0);
        t.join();
        EXPECT_TRUE(answer.bFound);
        EXPECT_EQ(nullptr, g_pDlgInputStr);
        return r;
    }
};

TEST_F(InputDialogs, NumberOkAndCancel)
{
    int value = 5;
    Answer ok{"42", true, IDC_INPUT_OK};
    EXPECT_NE(0, Number(&value, ok));
    EXPECT_EQ(42, value);

    Answer over{"5000", true, IDC_INPUT_OK};
    EXPECT_NE(0, Number(&value, over));
    EXPECT_EQ("999", over.shown);
    EXPECT_EQ(999, value);

    value = 5;
    for (UINT command : {static_cast<UINT>(IDC_INPUT_CANCEL), static_cast<UINT>(IDCANCEL), 0u}) {
        Answer cancel{"42", true, command};
        EXPECT_EQ(0, Number(&value, cancel)) << command;
        EXPECT_EQ(5, value) << command;
    }
}

TEST_F(InputDialogs, TextOkAndCancel)
{
    std::string name = "旧名";
    Answer shown{"", false, IDC_INPUT_CANCEL};
    EXPECT_EQ(0, Text(&name, shown));
    EXPECT_EQ("旧名", shown.shown);
    EXPECT_EQ("旧名", name);

    Answer ok{"十二文字までの変数名です", true, IDC_INPUT_OK};  // 12 characters
    EXPECT_NE(0, Text(&name, ok));
    EXPECT_EQ("十二文字までの変数名です", name);

    Answer tooLong{"abcdefghijklm", true, IDC_INPUT_OK};  // 13: refused
    EXPECT_NE(0, Text(&name, tooLong));
    EXPECT_EQ("十二文字までの変数名です", tooLong.shown);
    EXPECT_EQ("十二文字までの変数名です", name);
}

}  // namespace
