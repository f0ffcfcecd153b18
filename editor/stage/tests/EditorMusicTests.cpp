// The editor program on the generated default project with our Ogg player
// library beside it (the build places "Vox.dll" there):
//  - the start shows no error box at all, so no "oggの初期化に失敗！", and
//    the editor has the library loaded;
//  - the stage settings' music preview of a record naming "bgm\\Free.ogg"
//    plays without "読み込み失敗！" and with threads started in the editor
//    (the player's worker, the sound device's); the screen with the dialog
//    open is kept as screens/editor_music_preview.png.
#include <gtest/gtest.h>

#include <windows.h>
#include <tlhelp32.h>

#include "data/DataFile.h"
#include "data/EditConfig.h"
#include "data/Media.h"
#include "data/ProjectPaths.h"
#include "data/VectorSerial.h"
#include "editor/resources/resource.h"
#include "editor/stage/tests/EditorProcess.h"
#include "tests/common/ScreenShot.h"
#include "tests/common/TempDir.h"
#include "tools/make_default_project/DefaultProject.h"

namespace {

using editorproc::Editor;
using editorproc::FindProcessWindow;

constexpr WPARAM kCmdStageSettings = 40115;

bool HasModule(DWORD pid, const char *name)
{
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, pid);
    if (snap == INVALID_HANDLE_VALUE) return false;
    MODULEENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Module32First(snap, &entry); more && !found; more = Module32Next(snap, &entry))
        found = lstrcmpiA(entry.szModule, name) == 0;
    CloseHandle(snap);
    return found;
}

int ThreadsOf(DWORD pid)
{
    HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snap == INVALID_HANDLE_VALUE) return -1;
    THREADENTRY32 entry = {};
    entry.dwSize = sizeof entry;
    int n = 0;
    for (BOOL more = Thread32First(snap, &entry); more; more = Thread32Next(snap, &entry))
        if (entry.th32OwnerProcessID == pid) ++n;
    CloseHandle(snap);
    return n;
}

TEST(EditorMusic, DefaultProjectStartsWithoutOggBoxAndPreviewPlays)
{
    TempDir dir;
    std::string error;
    ASSERT_TRUE(WriteDefaultProject(".", &error)) << error;
    {
        // The editor opens the default stage; music record 1 is the
        // default project's own tune.
        cEditConfig config;
        ASSERT_TRUE(config.Load(g_strPathEditConfig));
        config.m_strLastStage = config.m_strDefaultStage;
        ASSERT_TRUE(config.Save(g_strPathEditConfig));
        VECTOR_CLASS<cEdBgm> music;
        ASSERT_TRUE(LoadVectorFile(music, g_strPathBgm));
        ASSERT_GE(music.Count(), 2);
        music[1].m_strName = "フリー";
        music[1].m_strFile = "bgm\\Free.ogg";
        music[1].m_nVolume = 80;
        ASSERT_TRUE(SaveVectorFile(music, g_strPathBgm));
    }

    Editor editor;
    ASSERT_TRUE(editor.Start(QM_EDITOR_EXE));
    HWND stage = editor.WaitWindow("#32770", "クィルムーア2");
    ASSERT_TRUE(stage) << "no main stage window";
    // Its start has run: a box it raised would be up now.
    EXPECT_TRUE(editor.WaitIdle());
    editor.AnswerErrorBox();
    EXPECT_EQ(editor.errorBoxes, 0) << editor.errorTexts[0];
    EXPECT_TRUE(HasModule(editor.Pid(), "Vox.dll"));

    PostMessageA(stage, WM_COMMAND, kCmdStageSettings, 0);
    HWND settings = editor.WaitWindow("#32770", "ステージの設定");
    ASSERT_TRUE(settings) << "no stage settings dialog";
    HWND combo = GetDlgItem(settings, IDC_STAGE_BGM);
    ASSERT_TRUE(combo);
    SendMessageA(combo, CB_SETCURSEL, 1, 0);
    SendMessageA(settings, WM_COMMAND, MAKEWPARAM(IDC_STAGE_BGM, CBN_SELCHANGE), LPARAM(combo));
    const int threadsBefore = ThreadsOf(editor.Pid());
    PostMessageA(GetDlgItem(settings, IDC_STAGE_PLAY), BM_CLICK, 0, 0);
    // The player's feeding thread (and the sound device's) run in the editor.
    testsupport::WaitForState([&] { return ThreadsOf(editor.Pid()) > threadsBefore || editor.AnswerErrorBox(); });
    editor.AnswerErrorBox();
    EXPECT_EQ(editor.errorBoxes, 0) << editor.errorTexts[0];
    EXPECT_GT(ThreadsOf(editor.Pid()), threadsBefore);
    EXPECT_TRUE(editor.Running());
    EXPECT_FALSE(SaveScreenPng("editor_music_preview").empty());

    PostMessageA(GetDlgItem(settings, IDC_STAGE_CANCEL), BM_CLICK, 0, 0);
    testsupport::WaitForState([&] { return !IsWindow(settings); });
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
