#pragma once
// The fixture of the event window's tests: a fresh project folder, small
// tables (common variables, allies, position groups, pictures, terrain, a
// symbol sheet of coloured cells), an event to edit, and the modal run of
// the window driven from a second thread.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

#include "data/Database.h"
#include "data/EditState.h"
#include "data/Event.h"
#include "data/Friend.h"
#include "data/GValInfo.h"
#include "data/Land.h"
#include "data/Media.h"
#include "data/Project.h"
#include "data/Stage.h"
#include "editor/events/ActionChooser.h"
#include "editor/events/EventSetDialog.h"
#include "editor/events/tests/EventTestSupport.h"
#include "framework/SymbolSheet.h"
#include "editor/stage/StageMainDlg.h"
#include "tests/common/TempDir.h"

namespace evtest {

// The colour of cell n of the test symbol sheet (4 x 2 cells of 16 pixels).
inline COLORREF SymbolColour(int n) { return RGB(30 * n + 20, 200 - 20 * n, 40 + 25 * n); }
constexpr int kSymbolSheetColumns = 4;
constexpr int kSymbolSheetRows = 2;

// "image\\Symbol.bmp": every 16 x 16 cell filled with its own colour.
inline void WriteSymbolSheet()
{
    CreateDirectoryA("image", nullptr);
    const int w = 16 * kSymbolSheetColumns, h = 16 * kSymbolSheetRows;
    const int stride = (w * 3 + 3) & ~3;
    std::vector<unsigned char> pixels(static_cast<size_t>(stride) * h, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const COLORREF c = SymbolColour((y / 16) * kSymbolSheetColumns + x / 16);
            unsigned char *p = &pixels[static_cast<size_t>(h - 1 - y) * stride + x * 3];
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
        }
    }
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + static_cast<DWORD>(pixels.size());
    ih.biSize = sizeof ih;
    ih.biWidth = w;
    ih.biHeight = h;
    ih.biPlanes = 1;
    ih.biBitCount = 24;
    if (FILE *f = fopen("image\\Symbol.bmp", "wb")) {
        fwrite(&fh, sizeof fh, 1, f);
        fwrite(&ih, sizeof ih, 1, f);
        fwrite(pixels.data(), 1, pixels.size(), f);
        fclose(f);
    }
}

// Replaces the dialog of a kind for one test and puts the editor's own
// back afterwards.
class KindRunnerOverride {
public:
    KindRunnerOverride(int kind, KindDialogRunner runner) : kind_(kind), previous_(SetKindDialogRunner(kind, runner)) {}
    ~KindRunnerOverride() { SetKindDialogRunner(kind_, previous_); }
    KindRunnerOverride(const KindRunnerOverride &) = delete;
    KindRunnerOverride &operator=(const KindRunnerOverride &) = delete;

private:
    int kind_;
    KindDialogRunner previous_;
};

class EventWindowTest : public ::testing::Test {
protected:
    TempDir dir_;
    cEvent event_;

    void SetUp() override
    {
        CreateDirectoryA("data", nullptr);
        CreateDirectoryA("data\\database", nullptr);
        WriteSymbolSheet();
        g_dibSymbolImages.Release();  // this folder's sheet, whatever an earlier test loaded
        g_lpMainDlg = nullptr;
        g_vecGValInfo.assign(4, cGValInfo());
        g_vecGValInfo[1].m_strName = "gold";
        g_vecGValInfo[2].m_strName = "keys";
        g_vecFriend.assign(3, cFriend());
        g_vecFriend[1].m_strName = "Aki";
        g_vecFriend[2].m_strName = "Ren";
        g_Stage.m_vecGroupPos.assign(3, cGroupPos());
        g_Stage.m_vecGroupPos[1].m_strName = "gate";
        g_Stage.m_vecGroupPos[2].m_strName = "hill";
        g_Database.m_vPicture.assign(3, cEdPicture());
        g_Database.m_vPicture[1].m_strName = "face";
        g_Database.m_vPicture[2].m_strName = "map";
        g_vecLand.assign(3, cLand());
        g_vecLand[0].m_strName = "草原";
        g_vecLand[1].m_strName = "森";
        g_vecLand[2].m_strName = "山";
        g_vecEventActPlt.clear();
        g_EditState.ClearHistory();
        event_.SetDefault();
        event_.m_strName = "door";
        event_.m_nX = 4;
        event_.m_nY = 6;
        g_EditState.m_pEditEvent = &event_;
    }
    void TearDown() override
    {
        g_EditState.m_pEditEvent = nullptr;
        g_EditState.ClearHistory();
    }

    static INT_PTR Run(int mode, std::function<void(HWND)> step)
    {
        DLG_CLASS *holder = nullptr;
        std::thread driver = Drive(GetCurrentThreadId(), "イベント", step);
        const INT_PTR result = RunEventSetDialog(nullptr, nullptr, &holder, mode, 0);
        driver.join();
        EXPECT_EQ(holder, nullptr);
        return result;
    }
};

}  // namespace evtest
