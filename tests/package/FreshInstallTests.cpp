// The distributed folder as a user unpacks it (the x86_64 build of the same
// layout that tools/package.sh makes of the release), copied into an empty
// folder and started there:
//  - the editor's first start asks to create the default data; Yes copies
//    "default\\" to "data\\" file for file, and the main stage window opens
//    without any error box
//  - on the stage of the default data, a test play finds the game program
//    in the folder and starts it there: the game's window opens and draws
//    its title screen, and its report file is written into the folder
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/EditConfig.h"
#include "data/ProjectPaths.h"
#include "data/tests/TestSupport.h"
#include "editor/stage/tests/EditorProcess.h"
#include "tests/common/ScreenShot.h"
#include "tests/common/StateWait.h"
#include "tests/common/TempDir.h"

namespace {

using editorproc::Editor;

const char kDefaultQuestion[] = "データが存在しません！デフォルトデータを作成しますか？";
const int kTestPlayCommand = 40049;

// Every file under a folder with its size, by its path below the folder.
void ListTree(const std::string &dir, const std::string &prefix, std::map<std::string, unsigned long> *out)
{
    WIN32_FIND_DATAA found;
    HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &found);
    if (h == INVALID_HANDLE_VALUE) return;
    do {
        const std::string name = found.cFileName;
        if (name == "." || name == "..") continue;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
            ListTree(dir + "\\" + name, prefix + name + "\\", out);
        else
            (*out)[prefix + name] = found.nFileSizeLow;
    } while (FindNextFileA(h, &found));
    FindClose(h);
}

using testsupport::CopyTree;
using testsupport::WinePath;

// The screen's colours on a grid of points 16 pixels apart.
std::map<std::pair<int, int>, COLORREF> ScreenGrid()
{
    std::map<std::pair<int, int>, COLORREF> grid;
    HDC screen = GetDC(nullptr);
    const int w = GetSystemMetrics(SM_CXSCREEN), h = GetSystemMetrics(SM_CYSCREEN);
    for (int y = 8; y < h; y += 16)
        for (int x = 8; x < w; x += 16) grid[{x, y}] = GetPixel(screen, x, y);
    ReleaseDC(nullptr, screen);
    return grid;
}

// Whether a window's client area shows a picture of its own on the screen:
// most grid points inside it differ from what the screen showed there before
// (`before`), and those show at least three colours (not one flat fill, nor
// a fill over part of it while the window is still being shown).
bool ShowsOwnPicture(HWND window, const std::map<std::pair<int, int>, COLORREF> &before)
{
    RECT rc;
    GetClientRect(window, &rc);
    POINT tl = {0, 0}, br = {rc.right, rc.bottom};
    ClientToScreen(window, &tl);
    ClientToScreen(window, &br);
    const auto now = ScreenGrid();
    int inside = 0, changed = 0;
    std::map<COLORREF, int> colours;
    for (const auto &point : now) {
        const int x = point.first.first, y = point.first.second;
        if (x < tl.x || y < tl.y || x >= br.x || y >= br.y) continue;
        ++inside;
        if (point.second == before.at(point.first)) continue;
        ++changed;
        ++colours[point.second];
    }
    return inside > 0 && changed * 2 > inside && colours.size() >= 3;
}

// Waits up to `ms` for an error box of the editor, answering it.
bool ErrorBoxWithin(Editor &editor, DWORD ms)
{
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < ms) {
        if (editor.AnswerErrorBox()) return true;
        Sleep(100);
    }
    return false;
}

// The game process of a window, ended when the test leaves it running.
class GameProcess {
public:
    explicit GameProcess(HWND window)
    {
        DWORD pid = 0;
        GetWindowThreadProcessId(window, &pid);
        process_ = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid);
    }
    ~GameProcess()
    {
        if (!process_) return;
        if (WaitForSingleObject(process_, 0) == WAIT_TIMEOUT) TerminateProcess(process_, 1);
        CloseHandle(process_);
    }
    bool Ended(DWORD ms) const { return process_ && WaitForSingleObject(process_, ms) == WAIT_OBJECT_0; }

private:
    HANDLE process_ = nullptr;
};

bool Exited(Editor &editor, HWND window)
{
    PostMessageA(window, WM_CLOSE, 0, 0);
    DWORD code = 99;
    return editor.WaitExit(testsupport::kStateDeadlineMs, &code) && code == 0;
}

TEST(FreshInstall, FirstStartCopiesDefaultAndTestPlayStartsTheGame)
{
    TempDir dir;
    ASSERT_TRUE(CopyTree(WinePath(QM_PACKAGE_DIR), dir.path())) << QM_PACKAGE_DIR;
    ASSERT_FALSE(testsupport::Exists("data"));
    std::map<std::string, unsigned long> shipped;
    ListTree("default", "", &shipped);
    ASSERT_FALSE(shipped.empty()) << "no default data in the package";
    const std::string editorExe = dir.path() + "\\Quillmoor2.exe";

    // First start: the question, Yes, the copy, the main stage window.
    {
        Editor editor;
        ASSERT_TRUE(editor.Start(editorExe.c_str()));
        HWND box = editor.WaitWindow("#32770", "デフォルトデータ作成の確認");
        ASSERT_TRUE(box) << "no first-run question";
        EXPECT_EQ(editorproc::BoxText(box).rfind(kDefaultQuestion, 0), 0u) << editorproc::BoxText(box);
        PostMessageA(box, WM_COMMAND, IDYES, 0);
        HWND stage = editor.WaitWindow("#32770", "クィルムーア2");
        ASSERT_TRUE(stage) << "no main stage window";
        EXPECT_FALSE(ErrorBoxWithin(editor, 1500));
        EXPECT_EQ(editor.errorBoxes, 0) << (editor.errorTexts.empty() ? "" : editor.errorTexts[0]);
        SaveScreenPng("fresh_install_first_start");

        std::map<std::string, unsigned long> copied;
        ListTree("data", "", &copied);
        EXPECT_EQ(copied, shipped) << "data\\ is not a copy of default\\";
        ASSERT_TRUE(Exited(editor, stage));
    }

    // The user opens the default data's stage (the editor keeps it as the
    // last one) and starts a test play.
    {
        cEditConfig config;
        ASSERT_TRUE(config.Load(g_strPathEditConfig));
        ASSERT_TRUE(testsupport::Exists(config.m_strDefaultStage.c_str())) << config.m_strDefaultStage;
        config.m_strLastStage = config.m_strDefaultStage;
        ASSERT_TRUE(config.Save(g_strPathEditConfig));
    }
    Editor editor;
    ASSERT_TRUE(editor.Start(editorExe.c_str()));
    HWND stage = editor.WaitWindow("#32770", "クィルムーア2  ");
    ASSERT_TRUE(stage) << "the stage did not open";
    EXPECT_EQ(editor.errorBoxes, 0) << (editor.errorTexts.empty() ? "" : editor.errorTexts[0]);
    // The screen as the editor leaves it: two looks a fifth of a second apart agree.
    auto editorScreen = ScreenGrid();
    testsupport::WaitForState([&] {
        const auto now = ScreenGrid();
        const bool still = now == editorScreen;
        editorScreen = now;
        return still;
    }, nullptr, testsupport::kStateDeadlineMs, 200);
    PostMessageA(stage, WM_COMMAND, kTestPlayCommand, 0);

    HWND game = nullptr;
    testsupport::WaitForState([&] { return (game = FindWindowA("QuillmoorStudio2", nullptr)) != nullptr; },
                              [&] { editor.AnswerErrorBox(); });
    ASSERT_TRUE(game) << "no game window; editor error: "
                      << (editor.errorTexts.empty() ? "" : editor.errorTexts[0]);
    GameProcess gameProcess(game);
    // The game draws its title screen: the window's client area no longer
    // shows one flat colour.
    const bool drawn = testsupport::WaitForState([&] { return ShowsOwnPicture(game, editorScreen); }, nullptr,
                                                 testsupport::kStateDeadlineMs, 200);
    EXPECT_TRUE(drawn) << "the game window shows nothing of its own";
    SaveScreenPng("fresh_install_test_play");
    EXPECT_TRUE(testsupport::Exists("Report_Game.txt")) << "the game did not run in the folder";
    EXPECT_EQ(editor.errorBoxes, 0) << (editor.errorTexts.empty() ? "" : editor.errorTexts[0]);

    // A test play closes without asking; the editor then closes too.
    PostMessageA(game, WM_CLOSE, 0, 0);
    EXPECT_TRUE(gameProcess.Ended(testsupport::kStateDeadlineMs)) << "the game did not end";
    EXPECT_TRUE(Exited(editor, stage));
}

}  // namespace
