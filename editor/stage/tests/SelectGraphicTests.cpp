// The graphic chooser run modal and clicked from a second thread.
//  - map chips: the client is 512 x 512; a click in the right half returns
//    its number from 128 on, even without a mouse move before it
//  - characters: a click on the top of the second column returns 10
//  - the close box returns 0 and leaves the caller's value alone
#include <gtest/gtest.h>

#include "editor/stage/EditorPictures.h"
#include "editor/stage/SelectGraphic.h"
#include "editor/stage/tests/DialogDriver.h"

namespace {

void Click(HWND dlg, int x, int y)
{
    PostMessageA(dlg, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
}

TEST(SelectGraphic, ClicksAndClose)
{
    g_aEditorPicture[kPicMapChipComposite].Create(512, 512, 24, 0);
    const DWORD self = GetCurrentThreadId();

    RECT client = {};
    int value = -1;
    std::thread t = dialogdriver::Drive(self, [&client](HWND dlg) {
        GetClientRect(dlg, &client);
        PostMessageA(dlg, WM_MOUSEMOVE, 0, MAKELPARAM(10, 10));
        Click(dlg, 300, 40);
    });
    EXPECT_EQ(SelectMapChipGraphic(&value, nullptr, nullptr), 1);
    t.join();
    EXPECT_EQ(value, 137);
    EXPECT_EQ(client.right, 512);
    EXPECT_EQ(client.bottom, 512);

    t = dialogdriver::Drive(self, [](HWND dlg) { Click(dlg, 50, 2); });
    EXPECT_EQ(SelectCharaGraphic(&value, nullptr, nullptr), 1);
    t.join();
    EXPECT_EQ(value, 10);

    value = 77;
    t = dialogdriver::Drive(self, [](HWND dlg) {
        PostMessageA(dlg, WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
        PostMessageA(dlg, WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(SelectEventGraphic(&value, nullptr, nullptr), 0);
    t.join();
    EXPECT_EQ(value, 77);
    g_aEditorPicture[kPicMapChipComposite].Destroy();
}

}  // namespace
