// The editor program on a copy of the generated default project: the main
// stage window's database command opens the sheet. On the sound-effect tab,
// with "ファイル名と同じ" ticked, "参照" picks wave\決定.wav in the real file
// dialog: the name becomes 決定 and the path .\wave\決定.wav. The music
// tab's "再生" does nothing for an empty path and shows "読み込み失敗！" for
// a missing file. A paragraph typed in the help tab's text dialog goes with
// the sound entry: Apply leaves both in Sound.dat and Help.dat (read back
// with the table loader); the same edits then Cancel leave both files'
// bytes unchanged. Screenshots of the sound page and the text dialog are kept.
#include <gtest/gtest.h>

#include <windows.h>
#include <prsht.h>

#include <atomic>
#include <string>

#include "data/Help.h"
#include "data/Media.h"
#include "data/ProjectPaths.h"
#include "data/VectorSerial.h"
#include "data/tests/TestSupport.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/database/tests/DatabaseProgramFixture.h"
#include "framework/tests/FileDialogDriver.h"
#include "editor/resources/resource.h"
#include "editor/stage/tests/EditorProcess.h"
#include "tests/common/ScreenShot.h"
#include "tests/common/TempDir.h"
#include "tools/make_default_project/DefaultProject.h"

namespace {

using editorproc::Editor;
using editorproc::FindProcessWindow;

using namespace dbprogram;

std::string Text(HWND window)
{
    // A control of another process answers WM_GETTEXT only when asked.
    char text[512] = {};
    SendMessageA(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

// Shows a tab and waits for its page's control.
HWND ShowTab(HWND sheet, int tab, int controlId)
{
    PostMessageA(sheet, PSM_SETCURSEL, TabIndex(tab), 0);
    HWND control = CurrentPageControl(sheet, TabIndex(tab), controlId);
    testsupport::WaitForState([&] { return control && IsWindowVisible(control); });
    return control && IsWindowVisible(control) ? control : nullptr;
}

void Click(HWND button) { PostMessageA(button, BM_CLICK, 0, 0); }

// Clicks a check box until it shows the state (the click is posted).
bool SetBox(HWND box, bool on)
{
    const LRESULT wanted = on ? BST_CHECKED : BST_UNCHECKED;
    if (SendMessageA(box, BM_GETCHECK, 0, 0) != wanted) Click(box);
    return testsupport::WaitForState([&] { return SendMessageA(box, BM_GETCHECK, 0, 0) == wanted; });
}

// Edits the first help paragraph through the text dialog: the text, then OK.
bool EditParagraph(Editor &editor, HWND helpPage, const char *text, bool shot)
{
    Click(GetDlgItem(helpPage, IDC_DBHELP_TEXT_EDIT));
    HWND dlg = editor.WaitWindow("#32770", "本文", 10000);
    if (!dlg) return false;
    SendMessageA(GetDlgItem(dlg, IDC_TEXT_EDIT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    if (shot) {
        PaintNow(dlg);
        EXPECT_FALSE(SaveScreenPng("database_help_program").empty());
    }
    Click(GetDlgItem(dlg, IDC_DBDLG_OK));
    testsupport::WaitForState([&] { return !IsWindow(dlg); });
    return !IsWindow(dlg);
}

// Picks the wave in the sound page's browse dialog.
bool BrowseWave(HWND soundPage)
{
    std::atomic<int> found{0};
    std::thread answer = filedialogdriver::AnswerLater("効果音の選択", "決定.wav", &found);
    PostMessageA(GetDlgItem(soundPage, IDC_DBMEDIA_BROWSE), BM_CLICK, 0, 0);
    answer.join();
    // The page shows the wave once the dialog's run has returned.
    HWND path = GetDlgItem(soundPage, IDC_DBMEDIA_PATH);
    testsupport::WaitForState([&] { return Text(path) == ".\\wave\\決定.wav"; });
    return found.load() == 1;
}

TEST(MediaPagesProgram, BrowsedSoundAndTypedHelpAreAppliedAndCancelKeepsTheFiles)
{
    TempDir dir;
    std::string error;
    ASSERT_TRUE(WriteDefaultProject(".", &error)) << error;
    ASSERT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA("wave\\決定.wav"));

    Editor editor;
    HWND stage = nullptr;
    HWND sheet = StartWithDatabaseWindow(editor, &stage);
    ASSERT_TRUE(sheet) << "no database window";

    HWND soundList = ShowTab(sheet, kDbTabSound, IDC_DBSOUND_LIST);
    ASSERT_TRUE(soundList) << "no sound-effect page";
    HWND sound = GetParent(soundList);
    HWND box = GetDlgItem(sound, IDC_DBMEDIA_NAME_IS_FILE);
    ASSERT_TRUE(SetBox(box, true));
    ASSERT_TRUE(BrowseWave(sound)) << "the file dialog did not take the wave";
    EXPECT_EQ(".\\wave\\決定.wav", Text(GetDlgItem(sound, IDC_DBMEDIA_PATH)));
    EXPECT_EQ("決定", Text(GetDlgItem(sound, IDC_DBMEDIA_NAME)));
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(sound, IDC_DBMEDIA_NAME)));
    PaintNow(sheet);
    EXPECT_FALSE(SaveScreenPng("database_sound_program").empty());

    // The music preview: nothing for an empty path, "読み込み失敗！" for a
    // file that is not there.
    HWND bgmList = ShowTab(sheet, kDbTabBgm, IDC_DBBGM_LIST);
    ASSERT_TRUE(bgmList) << "no music page";
    HWND bgm = GetParent(bgmList);
    const std::string bgmPath = Text(GetDlgItem(bgm, IDC_DBMEDIA_PATH));
    SendMessageA(GetDlgItem(bgm, IDC_DBMEDIA_PATH), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(""));
    // Sent: it returns at once unless a box's modal loop ran.
    DWORD_PTR done = 0;
    EXPECT_NE(0, SendMessageTimeoutA(bgm, WM_COMMAND, MAKEWPARAM(IDC_DBMEDIA_PLAY, BN_CLICKED),
                                     reinterpret_cast<LPARAM>(GetDlgItem(bgm, IDC_DBMEDIA_PLAY)), SMTO_NORMAL,
                                     testsupport::kStateDeadlineMs, &done))
        << "the empty path's preview raised a box";
    EXPECT_FALSE(editor.AnswerErrorBox());
    SendMessageA(GetDlgItem(bgm, IDC_DBMEDIA_PATH), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("bgm\\missing.ogg"));
    Click(GetDlgItem(bgm, IDC_DBMEDIA_PLAY));
    bool failed = false;
    testsupport::WaitForState([&] { return failed = editor.AnswerErrorBox(); });
    ASSERT_TRUE(failed) << "no error box for a missing music file";
    EXPECT_EQ("読み込み失敗！", editor.errorTexts.back());
    editor.errorBoxes = 0;
    editor.errorTexts.clear();
    SendMessageA(GetDlgItem(bgm, IDC_DBMEDIA_PATH), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(bgmPath.c_str()));

    HWND helpList = ShowTab(sheet, kDbTabHelp, IDC_DBHELP_TEXT_LIST);
    ASSERT_TRUE(helpList) << "no help page";
    HWND help = GetParent(helpList);
    ASSERT_TRUE(EditParagraph(editor, help, "#P1.で始まる段落", true));

    EXPECT_TRUE(ClickApply(sheet)) << "適用 stayed disabled";
    VECTOR_CLASS<cEdSound> sounds;
    VECTOR_CLASS<cEdHelp> topics;
    bool applied = false;
    testsupport::WaitForState([&] {
        return applied = LoadVectorFile(sounds, g_strPathSound) == 1 && sounds.Count() > 1 &&
                         sounds[1].m_strName == "決定" && LoadVectorFile(topics, g_strPathHelp) == 1 &&
                         topics.Count() > 0 && topics[0].m_vText.Count() > 0 &&
                         topics[0].m_vText[0].m_strText == "#P1.で始まる段落";
    });
    ASSERT_TRUE(applied) << "Sound.dat and Help.dat do not hold the edits";
    EXPECT_EQ(".\\wave\\決定.wav", sounds[1].m_strFile);
    EXPECT_EQ(1, sounds[1].m_bNameIsFile);

    // The same edits on other values, then Cancel: both files stay byte for byte.
    const std::string soundBefore = testsupport::ReadAll(g_strPathSound);
    const std::string helpBefore = testsupport::ReadAll(g_strPathHelp);
    ASSERT_TRUE(EditParagraph(editor, help, "取り消される段落", false));
    soundList = ShowTab(sheet, kDbTabSound, IDC_DBSOUND_LIST);
    ASSERT_TRUE(soundList);
    EXPECT_TRUE(SetBox(box, false));  // unticked: the name may be typed
    SendMessageA(GetDlgItem(sound, IDC_DBMEDIA_NAME), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("別名"));
    PostMessageA(GetDlgItem(sheet, IDCANCEL), BM_CLICK, 0, 0);
    testsupport::WaitForState([&] { return !IsWindow(sheet); });
    EXPECT_FALSE(IsWindow(sheet));
    EXPECT_EQ(soundBefore, testsupport::ReadAll(g_strPathSound));
    EXPECT_EQ(helpBefore, testsupport::ReadAll(g_strPathHelp));
    EXPECT_EQ(0, editor.errorBoxes) << (editor.errorTexts.empty() ? "" : editor.errorTexts[0]);

    EXPECT_TRUE(CloseEditor(editor, stage));
}

}  // namespace
