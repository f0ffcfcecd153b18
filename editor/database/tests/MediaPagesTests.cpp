// The picture, background, sound-effect and music pages in the real database
// window, opened by the main stage window's command. Cases:
//  - the name-from-file rule as a table on the sound page: a Japanese file
//    name whose second byte is a backslash byte, a path without a dot, an
//    empty path, a name past 12 characters, the box unticked
//  - browsing through the real file dialog: a file below the project folder
//    gives ".\" and the sub-path; a file on another drive, handed to the step
//    below the dialog, changes nothing and sends the sheet no change
//  - the background page: the enable table by display type, the clamped
//    numbers, the swatch showing a typed colour while its edits are disabled
//  - new and cleared records of the four pages have their defaults
//  - "再生" on the sound page: nothing for an empty path, "読み込み失敗！"
//    for an extension that MCI does not play, a wave through slot 4
#include "editor/database/tests/DatabaseFixture.h"

#include <atomic>
#include <cstring>
#include <vector>

#include "data/Media.h"
#include "editor/database/BackPage.h"
#include "editor/database/BgmPage.h"
#include "editor/database/PicturePage.h"
#include "editor/database/SoundPage.h"
#include "framework/Mci.h"
#include "framework/tests/FileDialogDriver.h"
#include "tests/common/ScreenShot.h"

namespace {

using namespace dbtest;

class MediaPagesTest : public DatabaseFixture {
protected:
    static HWND PageOf(DLG_DBPAGE *page) { return page ? page->m_hWnd : nullptr; }

    template <class P>
    P &OpenTab(int tab, P *const &live)
    {
        Open();
        ShowTab(tab);
        EXPECT_NE(nullptr, live);
        EXPECT_NE(nullptr, live ? live->m_hWnd : nullptr);
        return *live;
    }

    static void SetText(HWND page, int id, const char *text)
    {
        SetDlgItemTextA(page, id, text);
        Drain();
    }

    static void SetCheck(HWND page, int id, bool on)
    {
        SendDlgItemMessageA(page, id, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
        ClickItemCode(page, id, BN_CLICKED);
    }

    static void ClickItemCode(HWND page, int id, WORD code)
    {
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
    }

    static void SelectCombo(HWND page, int id, int row)
    {
        SendDlgItemMessageA(page, id, CB_SETCURSEL, row, 0);
        ClickItemCode(page, id, CBN_SELCHANGE);
    }

    static bool Enabled(HWND page, int id) { return IsWindowEnabled(GetDlgItem(page, id)) != FALSE; }
    static bool ApplyEnabled() { return IsWindowEnabled(GetDlgItem(Sheet(), kApplyButton)) != FALSE; }
};

TEST_F(MediaPagesTest, NameFollowsTheFileNameAsTheTableSays)
{
    DLG_DB_SOUND &page = OpenTab(kDbTabSound, g_lpDbSound);
    HWND hWnd = PageOf(&page);
    ASSERT_NE(nullptr, hWnd);
    const struct {
        bool ticked;
        const char *path;
        const char *name;
        bool nameEnabled;
    } cases[] = {
        // 表 and ソ end in the byte 0x5C; they are no separators.
        {true, ".\\wave\\表ソ.wav", "表ソ", false},
        {true, "wave\\noextension", "元の名", false},
        {true, "", "元の名", false},
        {true, "wave\\abcdefghijklmnop.wav", "abcdefghijkl", false},
        {true, "sub.dir\\plain", "元の名", false},
        {false, "wave\\other.wav", "元の名", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        SetCheck(hWnd, IDC_DBMEDIA_NAME_IS_FILE, false);
        SetText(hWnd, IDC_DBMEDIA_PATH, "");
        SetText(hWnd, IDC_DBMEDIA_NAME, "元の名");
        SetCheck(hWnd, IDC_DBMEDIA_NAME_IS_FILE, c.ticked);
        SetText(hWnd, IDC_DBMEDIA_PATH, c.path);
        EXPECT_EQ(c.name, ItemText(hWnd, IDC_DBMEDIA_NAME));
        EXPECT_EQ(c.nameEnabled, Enabled(hWnd, IDC_DBMEDIA_NAME));
        // The command's write-back has the record.
        EXPECT_EQ(c.name, page.m_vecWork[1].m_strName);
        EXPECT_EQ(c.path, page.m_vecWork[1].m_strFile);
        EXPECT_EQ(c.ticked ? 1 : 0, page.m_vecWork[1].m_bNameIsFile);
    }
}

TEST_F(MediaPagesTest, BrowseStoresTheRelativePathAndIgnoresAnotherDrive)
{
    CreateDirectoryA("wave", nullptr);
    TempDir::WriteBytes("wave\\決定.wav", {'R', 'I', 'F', 'F'});
    DLG_DB_SOUND &page = OpenTab(kDbTabSound, g_lpDbSound);
    HWND hWnd = PageOf(&page);
    ASSERT_NE(nullptr, hWnd);
    SetCheck(hWnd, IDC_DBMEDIA_NAME_IS_FILE, true);

    std::atomic<int> found{0};
    std::thread answer = filedialogdriver::AnswerLater("効果音の選択", "決定.wav", &found);
    ClickItem(hWnd, IDC_DBMEDIA_BROWSE);
    answer.join();
    ASSERT_EQ(1, found.load());
    Drain();
    EXPECT_EQ(".\\wave\\決定.wav", ItemText(hWnd, IDC_DBMEDIA_PATH));
    EXPECT_EQ("決定", ItemText(hWnd, IDC_DBMEDIA_NAME));
    EXPECT_EQ(".\\wave\\決定.wav", page.m_vecWork[1].m_strFile);
    EXPECT_EQ("決定", page.m_vecWork[1].m_strName);
    EXPECT_EQ("1 決定", ListRow(GetDlgItem(hWnd, IDC_DBSOUND_LIST), 0));

    // A file on another drive: nothing changes and the sheet hears of no
    // change (PSM_CHANGED would enable Apply again).
    HWND apply = GetDlgItem(Sheet(), kApplyButton);
    EnableWindow(apply, FALSE);
    const std::string pathBefore = ItemText(hWnd, IDC_DBMEDIA_PATH);
    char current[MAX_PATH] = {};
    GetCurrentDirectoryA(MAX_PATH, current);
    static std::string s_other;
    s_other = std::string(current[0] == 'Z' || current[0] == 'z' ? "C" : "Z") + ":\\elsewhere\\far.wav";
    MediaFileDialogFn previous = SetMediaFileDialogFn(
        [](HWND, char *buffer, int size, const char *, const char *, const char *, const char *) {
            lstrcpynA(buffer, s_other.c_str(), size);
            return 1;
        });
    ClickItem(hWnd, IDC_DBMEDIA_BROWSE);
    SetMediaFileDialogFn(previous);
    Drain();
    EXPECT_EQ(pathBefore, ItemText(hWnd, IDC_DBMEDIA_PATH));
    EXPECT_EQ(pathBefore, page.m_vecWork[1].m_strFile);
    EXPECT_FALSE(ApplyEnabled());
    // Any other command is a change.
    SetText(hWnd, IDC_DBMEDIA_PATH, ".\\wave\\other.wav");
    EXPECT_TRUE(ApplyEnabled());
    EXPECT_EQ(0u, boxes_.calls.size());
}

TEST_F(MediaPagesTest, BackgroundEnablesTheGroupOfItsDisplayTypeAndClampsNumbers)
{
    DLG_DB_BACK &page = OpenTab(kDbTabBack, g_lpDbBack);
    HWND hWnd = PageOf(&page);
    ASSERT_NE(nullptr, hWnd);
    const int controls[] = {IDC_DBBACK_CHIP_W, IDC_DBBACK_CHIP_H, IDC_DBMEDIA_PATH, IDC_DBMEDIA_BROWSE,
                            IDC_DBBACK_RED,    IDC_DBBACK_GREEN,  IDC_DBBACK_BLUE};
    const bool enabled[3][7] = {
        {true, true, false, false, false, false, false},
        {false, false, true, true, false, false, false},
        {false, false, false, false, true, true, true},
    };
    for (int kind : {2, 1, 0, 2}) {
        SelectCombo(hWnd, IDC_DBBACK_KIND, kind);
        EXPECT_EQ(kind, page.m_vecWork[1].m_nDrawKind);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(enabled[kind][i], Enabled(hWnd, controls[i])) << kind << " " << i;
        for (int always : {IDC_DBMEDIA_NAME, IDC_DBBACK_SCROLL_X, IDC_DBBACK_SCROLL_Y, IDC_DBBACK_LIST})
            EXPECT_TRUE(Enabled(hWnd, always)) << kind << " " << always;
    }

    SelectCombo(hWnd, IDC_DBBACK_KIND, 0);
    const struct {
        int id;
        const char *typed;
    } typed[] = {{IDC_DBBACK_CHIP_W, "700"}, {IDC_DBBACK_CHIP_H, "0"}, {IDC_DBBACK_SCROLL_X, "80.0"},
                 {IDC_DBBACK_SCROLL_Y, "-50"}};
    for (const auto &t : typed) SetText(hWnd, t.id, t.typed);
    const cEdBack &back = page.m_vecWork[1];
    EXPECT_EQ(640, back.m_nChipW);
    EXPECT_EQ(1, back.m_nChipH);
    EXPECT_DOUBLE_EQ(64.0, back.m_dScrollX);
    EXPECT_DOUBLE_EQ(-48.0, back.m_dScrollY);

    // A colour typed under "色で指定" stays on the swatch when the edits are
    // disabled by another display type.
    SelectCombo(hWnd, IDC_DBBACK_KIND, 2);
    SetText(hWnd, IDC_DBBACK_RED, "255");
    SetText(hWnd, IDC_DBBACK_GREEN, "0");
    SetText(hWnd, IDC_DBBACK_BLUE, "0");
    SelectCombo(hWnd, IDC_DBBACK_KIND, 0);
    EXPECT_FALSE(Enabled(hWnd, IDC_DBBACK_RED));
    EXPECT_EQ(255, page.m_vecWork[1].m_byTransR);
    RedrawWindow(hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Drain();
    ASSERT_FALSE(page.m_vecPicture.empty());
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(page.m_vecPicture[0].m_dibBack.m_hDC, 16, 16));
    HDC screen = GetDC(GetDlgItem(hWnd, IDC_DBBACK_SWATCH));
    EXPECT_EQ(RGB(255, 0, 0), GetPixel(screen, 16, 16));
    ReleaseDC(GetDlgItem(hWnd, IDC_DBBACK_SWATCH), screen);
    EXPECT_FALSE(SaveScreenPng("database_back_page").empty());
    EXPECT_EQ(0u, boxes_.calls.size());
}

TEST_F(MediaPagesTest, NewAndClearedRecordsHaveTheirDefaults)
{
    Open();
    // Sound: a new record has the box ticked; clearing an edited one
    // restores it.
    ShowTab(kDbTabSound);
    ASSERT_NE(nullptr, g_lpDbSound);
    {
        DLG_DB_SOUND &page = *g_lpDbSound;
        HWND hWnd = page.m_hWnd;
        const int before = page.m_vecWork.Count();
        ClickItem(hWnd, IDC_DB_NEW);
        ASSERT_EQ(before + 1, page.m_vecWork.Count());
        EXPECT_EQ(1, page.m_vecWork.back().m_bNameIsFile);
        EXPECT_FALSE(Enabled(hWnd, IDC_DBMEDIA_NAME));
        SetCheck(hWnd, IDC_DBMEDIA_NAME_IS_FILE, false);
        SetText(hWnd, IDC_DBMEDIA_NAME, "x");
        SetText(hWnd, IDC_DBMEDIA_PATH, "wave\\x.wav");
        ClickItem(hWnd, IDC_DB_CLEAR);
        const cEdSound &s = page.m_vecWork.back();
        EXPECT_EQ("", s.m_strName);
        EXPECT_EQ("", s.m_strFile);
        EXPECT_EQ(1, s.m_bNameIsFile);
    }
    // Picture: the box starts unticked.
    ShowTab(kDbTabPicture);
    ASSERT_NE(nullptr, g_lpDbPicture);
    {
        DLG_DB_PICTURE &page = *g_lpDbPicture;
        HWND hWnd = page.m_hWnd;
        ClickItem(hWnd, IDC_DB_NEW);
        EXPECT_EQ(0, page.m_vecWork.back().m_bNameIsFile);
        EXPECT_TRUE(Enabled(hWnd, IDC_DBMEDIA_NAME));
        SetCheck(hWnd, IDC_DBMEDIA_NAME_IS_FILE, true);
        SetText(hWnd, IDC_DBMEDIA_PATH, "image\\picture\\Face.png");
        EXPECT_EQ("Face", page.m_vecWork.back().m_strName);
        ClickItem(hWnd, IDC_DB_CLEAR);
        const cEdPicture &p = page.m_vecWork.back();
        EXPECT_EQ("", p.m_strName);
        EXPECT_EQ("", p.m_strFile);
        EXPECT_EQ(0, p.m_bNameIsFile);
    }
    // Music: box ticked and volume 100.
    ShowTab(kDbTabBgm);
    ASSERT_NE(nullptr, g_lpDbBgm);
    {
        DLG_DB_BGM &page = *g_lpDbBgm;
        HWND hWnd = page.m_hWnd;
        ClickItem(hWnd, IDC_DB_NEW);
        EXPECT_EQ(1, page.m_vecWork.back().m_bNameIsFile);
        EXPECT_EQ(100, page.m_vecWork.back().m_nVolume);
        EXPECT_EQ("100", ItemText(hWnd, IDC_DBBGM_VOLUME_VALUE));
        SendDlgItemMessageA(hWnd, IDC_DBBGM_VOLUME, TBM_SETPOS, TRUE, 35);
        SendMessageA(hWnd, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 35),
                     reinterpret_cast<LPARAM>(GetDlgItem(hWnd, IDC_DBBGM_VOLUME)));
        Drain();
        EXPECT_EQ("35", ItemText(hWnd, IDC_DBBGM_VOLUME_VALUE));
        EXPECT_EQ(35, page.m_vecWork.back().m_nVolume);
        ClickItem(hWnd, IDC_DB_CLEAR);
        EXPECT_EQ(100, page.m_vecWork.back().m_nVolume);
        EXPECT_EQ(1, page.m_vecWork.back().m_bNameIsFile);
        EXPECT_EQ("100", ItemText(hWnd, IDC_DBBGM_VOLUME_VALUE));
    }
    // Background: chips 32 x 32, colour black, no scrolling.
    ShowTab(kDbTabBack);
    ASSERT_NE(nullptr, g_lpDbBack);
    {
        DLG_DB_BACK &page = *g_lpDbBack;
        HWND hWnd = page.m_hWnd;
        ClickItem(hWnd, IDC_DB_NEW);
        SelectCombo(hWnd, IDC_DBBACK_KIND, 2);
        SetText(hWnd, IDC_DBBACK_RED, "9");
        SetText(hWnd, IDC_DBBACK_SCROLL_X, "1.5");
        SetText(hWnd, IDC_DBBACK_CHIP_W, "48");
        EXPECT_EQ(9, page.m_vecWork.back().m_byTransR);
        ClickItem(hWnd, IDC_DB_CLEAR);
        const cEdBack &b = page.m_vecWork.back();
        EXPECT_EQ(0, b.m_nDrawKind);
        EXPECT_EQ(32, b.m_nChipW);
        EXPECT_EQ(32, b.m_nChipH);
        EXPECT_EQ(0, b.m_byTransR);
        EXPECT_DOUBLE_EQ(0.0, b.m_dScrollX);
        EXPECT_EQ("0.0", ItemText(hWnd, IDC_DBBACK_SCROLL_X));
        EXPECT_TRUE(Enabled(hWnd, IDC_DBBACK_CHIP_W));
    }
    EXPECT_EQ(0u, boxes_.calls.size());
}

TEST_F(MediaPagesTest, SoundPreviewPlaysWavesThroughTheLastSlot)
{
    MciRecorder mci;
    DLG_DB_SOUND &page = OpenTab(kDbTabSound, g_lpDbSound);
    HWND hWnd = PageOf(&page);
    ASSERT_NE(nullptr, hWnd);
    SetCheck(hWnd, IDC_DBMEDIA_NAME_IS_FILE, false);

    SetText(hWnd, IDC_DBMEDIA_PATH, "");
    ClickItem(hWnd, IDC_DBMEDIA_PLAY);
    EXPECT_TRUE(mci.commands.empty());
    EXPECT_EQ(0u, boxes_.calls.size());

    SetText(hWnd, IDC_DBMEDIA_PATH, "wave\\music.ogg");
    ClickItem(hWnd, IDC_DBMEDIA_PLAY);
    ASSERT_EQ(1u, boxes_.calls.size());
    EXPECT_EQ("読み込み失敗！", boxes_.calls[0].text);
    EXPECT_TRUE(mci.commands.empty());

    SetText(hWnd, IDC_DBMEDIA_PATH, ".\\wave\\hit.wav");
    ClickItem(hWnd, IDC_DBMEDIA_PLAY);
    const int slotDevice = static_cast<int>(g_Mci.m_lpOpen ? g_Mci.m_lpOpen[kMciPreviewSlot].wDeviceID : 0);
    ASSERT_GE(mci.commands.size(), 2u);
    EXPECT_EQ("open waveaudio .\\wave\\hit.wav", mci.commands[0]);
    EXPECT_EQ("play 7", mci.commands[1]);
    EXPECT_EQ(7, slotDevice);
    EXPECT_EQ(kMciPreviewSlot, g_Mci.m_nCurrent);
    EXPECT_EQ(1u, boxes_.calls.size());
}

}  // namespace
