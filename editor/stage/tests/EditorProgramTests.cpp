// The editor program itself, started on a project folder that the test
// writes, with its message boxes answered from outside the process.
//  - the start: the report file opens with "App : ver 261" and the
//    environment block; the application window of class
//    "QuillmoorStudio2_Editor" titled "クィルムーア2" exists
//  - a second start asks "二重起動"; No ends it with the first one running
//  - closing the main stage window ends the program and writes
//    "e_data\\EditConfig.dat" and "data\\GValInfo.dat"
//  - a folder without "data\\" and "default\\" ends at once without a window
//  - started and quit twenty times in a row, it ends with code 0 each time
//  - on the generated default project: the stage window and the map-chip
//    palette open; a chip picked in the palette and a click posted to the
//    stage window change that cell's pixels on screen and no other; the
//    title names the stage; Ctrl+S typed on the keyboard writes the painted
//    cell into the stage file; the screen is kept as an artifact; the
//    palette shows the shipped chips as pictures (grass green and textured,
//    the mountain unlike it)
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "data/Project.h"
#include "data/tests/TestSupport.h"
#include "editor/stage/tests/EditorProcess.h"
#include "editor/stage/tests/ProjectFixture.h"
#include "tools/make_default_project/DefaultProject.h"

namespace {

using editorproc::Editor;
using editorproc::FindProcessWindow;

// The last write of a file, read without opening it.
ULONGLONG WriteTime(const char *path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(path, GetFileExInfoStandard, &data)) return 0;
    return (static_cast<ULONGLONG>(data.ftLastWriteTime.dwHighDateTime) << 32) | data.ftLastWriteTime.dwLowDateTime;
}

// A copy of a file the editor may be saving: the handle lets the save's
// replace go through (the data layer's own reads would make it fail).
bool CopyWhileSaving(const char *from, const char *to)
{
    HANDLE in = CreateFileA(from, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
    if (in == INVALID_HANDLE_VALUE) return false;
    std::string bytes;
    char block[4096];
    DWORD got = 0;
    while (ReadFile(in, block, sizeof block, &got, nullptr) && got > 0) bytes.append(block, got);
    CloseHandle(in);
    return testsupport::WriteAll(to, bytes);
}

TEST(EditorProgram, StartsSecondStartAndCloses)
{
    TempDir dir;
    projfix::WriteProject();

    Editor first;
    ASSERT_TRUE(first.Start(QM_EDITOR_EXE));
    HWND app = first.WaitWindow("QuillmoorStudio2_Editor", "クィルムーア2");
    ASSERT_TRUE(app) << "no application window";
    HWND stage = first.WaitWindow("#32770", "クィルムーア2");
    ASSERT_TRUE(stage) << "no main stage window";
    EXPECT_LE(first.errorBoxes, 1);
    RECT rc;
    GetWindowRect(app, &rc);
    EXPECT_EQ(rc.left, 9999);

    const std::string report = testsupport::ReadAll("Report_Editor.txt");
    EXPECT_EQ(report.rfind("App : ver 261", 0), 0u) << "[" << report.substr(0, 60) << "]";
    EXPECT_GT(report.size(), std::string("App : ver 261\n").size());

    {
        Editor second;
        ASSERT_TRUE(second.Start(QM_EDITOR_EXE));
        HWND box = second.WaitWindow("#32770", "二重起動");
        ASSERT_TRUE(box) << "no double-start question";
        PostMessageA(box, WM_COMMAND, IDNO, 0);
        DWORD code = 99;
        ASSERT_TRUE(second.WaitExit(20000, &code));
        EXPECT_EQ(code, 0u);
    }
    EXPECT_TRUE(first.Running());

    DeleteFileA("data\\GValInfo.dat");
    PostMessageA(stage, WM_CLOSE, 0, 0);
    DWORD code = 99;
    ASSERT_TRUE(first.WaitExit(20000, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_TRUE(testsupport::Exists("e_data\\EditConfig.dat"));
    EXPECT_TRUE(testsupport::Exists("data\\GValInfo.dat"));
}

// Quitting many times in a row: every run ends with exit code 0. A fault on
// the way out (a window object leaving a window list that is already gone)
// ends the program with the fault's code instead; such a fault need not
// strike every run, hence the row of runs.
TEST(EditorProgram, QuitsCleanlyManyTimesInARow)
{
    TempDir dir;
    projfix::WriteProject();
    constexpr int kRuns = 20;
    for (int run = 0; run < kRuns; ++run) {
        Editor editor;
        ASSERT_TRUE(editor.Start(QM_EDITOR_EXE));
        HWND stage = editor.WaitWindow("#32770", "クィルムーア2");
        ASSERT_TRUE(stage) << "run " << run;
        PostMessageA(stage, WM_CLOSE, 0, 0);
        DWORD code = 99;
        ASSERT_TRUE(editor.WaitExit(testsupport::kStateDeadlineMs, &code)) << "run " << run;
        ASSERT_EQ(code, 0u) << "run " << run;
    }
}

TEST(EditorProgram, NoDataAndNoDefaultEndsWithoutWindow)
{
    TempDir dir;
    Editor editor;
    ASSERT_TRUE(editor.Start(QM_EDITOR_EXE));
    DWORD code = 99;
    ASSERT_TRUE(editor.WaitExit(20000, &code));
    EXPECT_EQ(code, 0u);
    EXPECT_TRUE(testsupport::Exists("Report_Editor.txt"));
    EXPECT_FALSE(testsupport::Exists("e_data"));
}

// Height of a window's tool bar child (its client area starts below it).
int ToolBarBottom(HWND wnd, int id)
{
    HWND bar = GetDlgItem(wnd, id);
    if (!bar) return 0;
    RECT r;
    GetWindowRect(bar, &r);
    POINT p = {r.left, r.bottom};
    ScreenToClient(wnd, &p);
    return p.y;
}

// A 32 x 32 block of the screen at a client point of a window, as bytes.
std::string GrabCell(HWND wnd, int x, int y);

// What a 32 x 32 screen cell shows: its mean colour and how many distinct
// colours its sampled pixels hold (a painted chip has many, a flat
// placeholder a few).
struct CellLook {
    int r = 0, g = 0, b = 0;
    size_t colours = 0;
};

CellLook LookAt(HWND wnd, int x, int y)
{
    const std::string cell = GrabCell(wnd, x, y);
    CellLook look;
    std::vector<COLORREF> seen;
    const size_t n = cell.size() / sizeof(COLORREF);
    for (size_t k = 0; k < n; ++k) {
        COLORREF c;
        std::memcpy(&c, cell.data() + k * sizeof c, sizeof c);
        look.r += GetRValue(c), look.g += GetGValue(c), look.b += GetBValue(c);
        if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
    }
    look.r /= int(n), look.g /= int(n), look.b /= int(n);
    look.colours = seen.size();
    return look;
}

std::string GrabCell(HWND wnd, int x, int y)
{
    POINT p = {x, y};
    ClientToScreen(wnd, &p);
    HDC screen = GetDC(nullptr);
    std::string out;
    for (int j = 0; j < 32; j += 4)
        for (int i = 0; i < 32; i += 4) {
            const COLORREF c = GetPixel(screen, p.x + i, p.y + j);
            out.append(reinterpret_cast<const char *>(&c), sizeof c);
        }
    ReleaseDC(nullptr, screen);
    return out;
}

// The whole screen as a 24-bit BMP file.
void SaveScreen(const std::string &path)
{
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    HDC screen = GetDC(nullptr);
    HDC mem = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    void *bits = nullptr;
    HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ old = SelectObject(mem, bmp);
    BitBlt(mem, 0, 0, w, h, screen, 0, 0, SRCCOPY);
    GdiFlush();
    const int stride = (w * 3 + 3) & ~3;
    BITMAPFILEHEADER fh = {};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof bi.bmiHeader;
    fh.bfSize = fh.bfOffBits + stride * h;
    if (FILE *f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(&fh, sizeof fh, 1, f);
        std::fwrite(&bi.bmiHeader, sizeof bi.bmiHeader, 1, f);
        std::fwrite(bits, stride, h, f);
        std::fclose(f);
    }
    SelectObject(mem, old);
    DeleteObject(bmp);
    DeleteDC(mem);
    ReleaseDC(nullptr, screen);
}

TEST(EditorProgram, PenClickPaintsDefaultStage)
{
    TempDir dir;
    std::string error;
    ASSERT_TRUE(WriteDefaultProject(".", &error)) << error;
    // The editor opens the project's default stage as the last one.
    {
        cEditConfig config;
        ASSERT_TRUE(config.Load(g_strPathEditConfig));
        ASSERT_FALSE(config.m_strDefaultStage.empty());
        config.m_strLastStage = config.m_strDefaultStage;
        config.m_nPaletteMode = 0;
        ASSERT_TRUE(config.Save(g_strPathEditConfig));
        // Terrain 1 gets a picture of its own, so painting it shows.
        VECTOR_CLASS<cLand> lands;
        ASSERT_TRUE(LoadVectorFile(lands, g_strPathLand));
        ASSERT_GE(lands.Count(), 2);
        lands[1].m_nGraphic = 1;
        ASSERT_TRUE(SaveVectorFile(lands, g_strPathLand));
    }

    Editor editor;
    ASSERT_TRUE(editor.Start(QM_EDITOR_EXE));
    HWND stage = editor.WaitWindow("#32770", "クィルムーア2");
    ASSERT_TRUE(stage) << "no main stage window";
    HWND chip = editor.WaitWindow("#32770", "マップチップパレット");
    ASSERT_TRUE(chip) << "no map-chip palette";

    // The palette's pictures: terrain 1 (grass) and 2 (mountain) of the
    // shipped project, once it has drawn them.
    const int chipTop = ToolBarBottom(chip, 137);
    testsupport::WaitForState([&] { return LookAt(chip, 32, chipTop).colours >= 10; });
    const CellLook grass = LookAt(chip, 32, chipTop), mountain = LookAt(chip, 64, chipTop);
    EXPECT_GT(grass.g, grass.r + 20) << "grass is not green";
    EXPECT_GT(grass.g, grass.b + 20) << "grass is not green";
    EXPECT_GE(grass.colours, 10u) << "a flat square, not a picture";
    EXPECT_GT(std::abs(mountain.r - grass.r) + std::abs(mountain.g - grass.g) + std::abs(mountain.b - grass.b), 20)
        << "the mountain looks like grass";

    // Chip 1 (second column of the first row) becomes the brush.
    // Sent: the palette has taken the click when they return.
    SendMessageA(chip, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(40, chipTop + 10));
    SendMessageA(chip, WM_LBUTTONUP, 0, MAKELPARAM(40, chipTop + 10));

    // The stage window draws only while it is the active window (a user's
    // click activates it first; posted clicks do not).
    testsupport::WaitForState([&] { return GetForegroundWindow() == stage; }, [&] { SetForegroundWindow(stage); },
                              testsupport::kStateDeadlineMs, 100);
    ASSERT_EQ(GetForegroundWindow(), stage);

    // A click on cell (2, 1) of the stage; the mouse is moved to (6, 4)
    // before and after so that the cursor frame stays off the cells looked at.
    const int top = ToolBarBottom(stage, 107);
    const LPARAM away = MAKELPARAM(6 * 32 + 10, top + 4 * 32 + 10);
    SendMessageA(stage, WM_MOUSEMOVE, 0, away);
    // The default stage is one chip: both cells look alike once it is drawn.
    std::string before, besideBefore;
    testsupport::WaitForState([&] {
        before = GrabCell(stage, 64, top + 32);
        besideBefore = GrabCell(stage, 128, top + 32);
        return before == besideBefore && LookAt(stage, 64, top + 32).colours > 1;
    });
    SendMessageA(stage, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(64 + 10, top + 32 + 10));
    SendMessageA(stage, WM_LBUTTONUP, 0, MAKELPARAM(64 + 10, top + 32 + 10));
    SendMessageA(stage, WM_MOUSEMOVE, 0, away);
    std::string after;
    testsupport::WaitForState([&] { return (after = GrabCell(stage, 64, top + 32)) != before; });
    const std::string besideAfter = GrabCell(stage, 128, top + 32);
    EXPECT_EQ(before, besideBefore) << "the default stage is not one chip";
    EXPECT_NE(before, after) << "the clicked cell did not change";
    EXPECT_EQ(besideBefore, besideAfter) << "a cell beside it changed too";

    // The title names the open stage.
    char title[300] = {};
    GetWindowTextA(stage, title, sizeof title);
    EXPECT_EQ(std::string(title).find("クィルムーア2  "), 0u) << title;

    // Ctrl+S from the keyboard writes the painted cell into the stage file.
    {
        // The keys go to the foreground window: wait until the stage window
        // is it (a loaded machine can take a while).
        testsupport::WaitForState([&] { return GetForegroundWindow() == stage; },
                                  [&] { SetForegroundWindow(stage); }, testsupport::kStateDeadlineMs, 100);
        ASSERT_EQ(GetForegroundWindow(), stage);
        cEditConfig config;
        ASSERT_TRUE(config.Load(g_strPathEditConfig));
        const char *stageFile = config.m_strDefaultStage.c_str();
        const ULONGLONG unsaved = WriteTime(stageFile);
        INPUT keys[4] = {};
        for (INPUT &k : keys) k.type = INPUT_KEYBOARD;
        keys[0].ki.wVk = VK_CONTROL;
        keys[1].ki.wVk = 'S';
        keys[2].ki.wVk = 'S';
        keys[2].ki.dwFlags = KEYEVENTF_KEYUP;
        keys[3].ki.wVk = VK_CONTROL;
        keys[3].ki.dwFlags = KEYEVENTF_KEYUP;
        ASSERT_EQ(SendInput(4, keys, sizeof(INPUT)), 4u);
        ASSERT_TRUE(LoadVectorFile(g_vecLand, g_strPathLand));  // the stage checks its chips against it
        int chip = -1;
        // The file is read once a save has replaced it, and then through a
        // copy: a read holding the file while the editor replaces it makes
        // the save fail ("... の保存に失敗しました！"), which is what two
        // loaded runs showed. Saving again does no harm, so a chord that did
        // not take is typed again while the file is unchanged, as a person
        // would.
        int polls = 0;
        testsupport::WaitForState(
            [&] {
                if (WriteTime(stageFile) == unsaved) return false;
                cStage saved;
                if (CopyWhileSaving(stageFile, "saved-copy.stg2") && saved.Load("saved-copy.stg2") &&
                    saved.Cell(2, 1))
                    chip = *saved.Cell(2, 1);
                return chip == 1;
            },
            [&] {
                if (++polls % 50 == 0 && WriteTime(stageFile) == unsaved && GetForegroundWindow() == stage)
                    SendInput(4, keys, sizeof(INPUT));
            },
            testsupport::kStateDeadlineMs, 100);
        EXPECT_EQ(chip, 1) << "the stage file does not hold the painted chip";
        g_vecLand.clear();
    }

    const char *build = getenv("QM_BUILD_DIR");
    std::string folder = build ? build : ".";
    if (!folder.empty() && folder[0] == '/') folder = "Z:" + folder;  // a Unix path of the build
    SaveScreen(folder + "\\stage_window.bmp");

    // Saved, the stage closes without a question; should the save have
    // failed, the question is answered No so that the editor still ends.
    PostMessageA(stage, WM_CLOSE, 0, 0);
    DWORD code = 99;
    testsupport::WaitForState([&] { return editor.WaitExit(0, &code); },
                              [&] {
                                  if (HWND box = FindProcessWindow(editor.Pid(), "#32770", "保存確認"))
                                      PostMessageA(box, WM_COMMAND, IDNO, 0);
                              },
                              testsupport::kStateDeadlineMs, 100);
    EXPECT_FALSE(editor.Running());
}

}  // namespace
