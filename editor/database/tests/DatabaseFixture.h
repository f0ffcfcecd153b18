#pragma once
// What the database window's tests share: the real application and main
// stage windows of this process over a small project in a fresh folder, the
// editor's message loop run to idle, input dialogs answered from a second
// thread, message boxes through the box seam, and small readers of what a
// dialog shows.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <atomic>
#include <cstdio>
#include <cwchar>
#include <string>
#include <thread>
#include <vector>

#include "data/Class.h"
#include "data/Database.h"
#include "data/EditConfig.h"
#include "data/EditState.h"
#include "data/Project.h"
#include "data/SkillList.h"
#include "data/System.h"
#include "data/ProjectPaths.h"
#include "data/VectorSerial.h"
#include "data/tests/TestSupport.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/stage/EditorApp.h"
#include "editor/stage/ProjectLoad.h"
#include "editor/stage/StageMainDlg.h"
#include "editor/stage/ViewMain.h"
#include "framework/Mci.h"
#include "editor/stage/tests/DialogWait.h"
#include "editor/stage/tests/ProjectFixture.h"
#include "editor/stage/tests/StageWindowFixture.h"
#include "tests/common/MessageDrain.h"
#include "tests/common/StateWait.h"
#include "tests/common/TempDir.h"

namespace dbtest {

constexpr int kCmdDatabase = 40118;
constexpr int kApplyButton = 0x3021;  // the sheet's Apply button

// The editor's loop run to idle: every message passes the window list
// first, as in the editor, which deletes a sheet the user has closed.
inline void Drain() { testsupport::DrainMessages(&stagewin::EditorPreTranslate); }

// A key pressed and released on the real keyboard input.
inline void TypeKey(WORD vk)
{
    INPUT in[2] = {};
    in[0].type = in[1].type = INPUT_KEYBOARD;
    in[0].ki.wVk = in[1].ki.wVk = vk;
    in[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, in, sizeof(INPUT));
}

// The keyboard and mouse messages the thread has, through the editor's loop
// (the keyboard hook, then the window list, then the window). Drain alone
// never reaches them: the queue hands out its posted mark before any input.
inline void DrainInput()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT)) {
        if (stagewin::EditorPreTranslate(&msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

struct DialogWanted {
    const char *title;
    int id;
    HWND found;
};

inline BOOL CALLBACK MatchDialog(HWND hWnd, LPARAM lParam)
{
    DialogWanted &w = *reinterpret_cast<DialogWanted *>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    if (pid != GetCurrentProcessId() || !IsWindowVisible(hWnd) || !GetDlgItem(hWnd, w.id)) return TRUE;
    // The caption as the window manager keeps it: no message goes to the
    // window's thread, which may be waiting for this one.
    wchar_t text[128] = {};
    wchar_t title[128] = {};
    InternalGetWindowText(hWnd, text, 128);
    MultiByteToWideChar(CP_ACP, 0, w.title, -1, title, 128);
    if (wcscmp(text, title) != 0) return TRUE;
    w.found = hWnd;
    return FALSE;
}

// A visible top-level dialog of this process with the caption that holds a
// control with the id (two dialogs may share a caption).
inline HWND FindDialog(const char *title, int childId)
{
    DialogWanted want = {title, childId, nullptr};
    EnumWindows(&MatchDialog, reinterpret_cast<LPARAM>(&want));
    return want.found;
}

// Works a modal dialog from a second thread: waits for the dialog titled
// title that holds control childId (up to the state deadline, or until
// *stop is set: the call that would have opened it has returned), then
// act(dialog) (which ends it, for example with a posted OK). *seen (when
// given) tells whether it came.
template <class Act>
std::thread OnDialog(const char *title, int childId, Act act, bool *seen = nullptr,
                     const std::atomic<bool> *stop = nullptr)
{
    return std::thread([title, childId, act, seen, stop]() {
        HWND dlg = nullptr;
        testsupport::WaitForState(
            [&] { return (dlg = FindDialog(title, childId)) != nullptr || (stop && stop->load()); }, nullptr,
            testsupport::kStateDeadlineMs, 25);
        if (!dlg) return;
        // Answered once the dialog's own loop runs (its set-up done).
        DWORD_PTR answer = 0;
        SendMessageTimeoutA(dlg, WM_NULL, 0, 0, SMTO_NORMAL, testsupport::kStateDeadlineMs, &answer);
        act(dlg);
        if (seen) *seen = true;
    });
}

// Clicks a button of a dialog run by another thread, waiting for it.
inline void SendClick(HWND dlg, int id)
{
    SendMessageA(dlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, id)));
}

// Answers the input dialog titled title from a second thread: the text,
// then OK (or Cancel). It waits up to the state deadline, or until *stop is
// set (the call that would have opened it has returned). *seen (when given)
// tells whether it came. A dialog of the same caption without the input
// edit is not it.
inline std::thread AnswerInput(const char *title, std::string text, bool ok = true, bool *seen = nullptr,
                               const std::atomic<bool> *stop = nullptr)
{
    return std::thread([title, text, ok, seen, stop]() {
        HWND dlg = nullptr;
        testsupport::WaitForState(
            [&] { return (dlg = FindDialog(title, IDC_INPUT_EDIT)) != nullptr || (stop && stop->load()); }, nullptr,
            testsupport::kStateDeadlineMs, 25);
        if (!dlg) return;
        SendMessageA(GetDlgItem(dlg, IDC_INPUT_EDIT), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
        const int button = ok ? IDC_INPUT_OK : IDC_INPUT_CANCEL;
        PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dlg, button)));
        if (seen) *seen = true;
    });
}

inline std::string ItemText(HWND dlg, int id)
{
    char text[256] = {};
    GetDlgItemTextA(dlg, id, text, sizeof text);
    return text;
}

inline std::string ListRow(HWND list, int row)
{
    char text[512] = {};
    if (SendMessageA(list, LB_GETTEXTLEN, row, 0) < static_cast<LRESULT>(sizeof text))
        SendMessageA(list, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
    return text;
}

inline int ListCount(HWND list) { return static_cast<int>(SendMessageA(list, LB_GETCOUNT, 0, 0)); }

inline bool FileExists(const char *path) { return GetFileAttributesA(path) != INVALID_FILE_ATTRIBUTES; }

// The sheet's place of a tab: the pages before it (of the open sheet, which
// may hold a test's page; otherwise the rows of the table that have one).
inline int SheetIndexOf(int tab)
{
    int index = 0;
    for (int t = 0; t < tab; ++t) {
        const bool page =
            g_lpPropDatabase ? g_lpPropDatabase->m_apPage[t] != nullptr : g_aDatabaseTabs[t].pfnMake != nullptr;
        index += page ? 1 : 0;
    }
    return index;
}

// Makes row the only selected row of a multiple-selection list, as a click
// does, and tells the page.
inline void SelectListRow(HWND page, int id, int row)
{
    HWND list = GetDlgItem(page, id);
    SendMessageA(list, LB_SETSEL, FALSE, -1);
    SendMessageA(list, LB_SETSEL, TRUE, row);
    SendMessageA(list, LB_SETCARETINDEX, row, 0);
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

inline void ClickItem(HWND page, int id)
{
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
}

// A row of a combo chosen as the user does (the dialog tests' helper).
using dialogwait::SelectCombo;

// Writes a top-down 24-bit bitmap of w x h pixels, pixel (x, y) in the
// colour colourAt(x, y) gives; false when the file cannot be made.
template <class ColourAt>
bool WriteBitmap(const char *path, int w, int h, ColourAt colourAt)
{
    const int stride = (w * 3 + 3) & ~3;
    BITMAPFILEHEADER fh = {};
    BITMAPINFOHEADER ih = {};
    fh.bfType = 0x4D42;
    fh.bfOffBits = sizeof fh + sizeof ih;
    fh.bfSize = fh.bfOffBits + stride * h;
    ih.biSize = sizeof ih;
    ih.biWidth = w;
    ih.biHeight = -h;  // top row first
    ih.biPlanes = 1;
    ih.biBitCount = 24;
    std::vector<unsigned char> pixels(size_t(stride) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const COLORREF c = colourAt(x, y);
            unsigned char *p = &pixels[size_t(y) * stride + x * 3];
            p[0] = GetBValue(c);
            p[1] = GetGValue(c);
            p[2] = GetRValue(c);
        }
    FILE *f = fopen(path, "wb");
    if (!f) return false;
    fwrite(&fh, sizeof fh, 1, f);
    fwrite(&ih, sizeof ih, 1, f);
    fwrite(pixels.data(), 1, pixels.size(), f);
    fclose(f);
    return true;
}

// Two skill lists: "剣技" with the categories 斬 and 突 and the skills
// 一閃 (斬) and 突き (突); "魔法" with its default category named 火 and
// the skill 炎. The caller may add to them before it saves them.
inline VECTOR_CLASS<cSkillList> SwordAndMagicLists()
{
    VECTOR_CLASS<cSkillList> lists(2);
    cSkillList &sword = lists[0];
    sword.m_strName = "剣技";
    sword.m_vCateg.resize(2);
    sword.m_vCateg[0].m_strName = "斬";
    sword.m_vCateg[1].m_strName = "突";
    sword.m_vSkill.resize(3);
    sword.m_vSkill[1].m_strName = "一閃";
    sword.m_vSkill[2].m_strName = "突き";
    sword.m_vSkill[2].m_nCategory = 1;
    cSkillList &magic = lists[1];
    magic.m_strName = "魔法";
    magic.m_vCateg[0].m_strName = "火";
    magic.m_vSkill.resize(2);
    magic.m_vSkill[1].m_strName = "炎";
    return lists;
}

// The two lists above, saved as the project's skill lists.
inline void WriteSwordAndMagicLists()
{
    VECTOR_CLASS<cSkillList> lists = SwordAndMagicLists();
    SaveVectorFile(lists, g_strPathSkill);
}

// A class table of record 0 and class 1 "戦士": every value 10 at level 1
// and 30 at its limit 5.
inline void WriteWarriorClass()
{
    VECTOR_CLASS<cClass> classes(2);
    classes[1].m_strName = "戦士";
    classes[1].m_nMaxLevel = 5;
    for (int i = 0; i < 9; ++i) {
        classes[1].m_nParamInit[i] = 10;
        classes[1].m_nParamFinal[i] = 30;
    }
    SaveVectorFile(classes, g_strPathClass);
}

// The system file with two named elements after element 0: 火 and 水.
inline void WriteFireAndWaterElements()
{
    cSystem system;
    system.m_vecElem.resize(3);
    system.m_vecElem[1].m_strName = "火";
    system.m_vecElem[2].m_strName = "水";
    system.Save(g_strPathSystem);
}

// Two skill lists: "剣技" with the categories 斬, 突 and 打, slot type 0, a
// free slot and a slot of categories 3 and 2, scene element 3 off; "魔法"
// with its default category, its first formation command "学ぶ" and scene
// element 3 off.
inline void WriteTwoSkillLists()
{
    VECTOR_CLASS<cSkillList> lists(2);
    cSkillList &sword = lists[0];
    sword.m_strName = "剣技";
    sword.m_nSlotRule = kSlotRuleRestricted;
    sword.m_vCateg.resize(3);
    sword.m_vCateg[0].m_strName = "斬";
    sword.m_vCateg[1].m_strName = "突";
    sword.m_vCateg[2].m_strName = "打";
    sword.m_vSlot.resize(2);
    sword.m_vSlot[1].m_bAnyCategory = 0;
    sword.m_vSlot[1].m_vCond.resize(2);
    sword.m_vSlot[1].m_vCond[0].m_nCategory = 2;
    sword.m_vSlot[1].m_vCond[1].m_nCategory = 1;
    sword.m_vSceneFlag[3] = 0;
    cSkillList &magic = lists[1];
    magic.m_strName = "魔法";
    magic.m_vCmd[0].m_strName = "学ぶ";
    magic.m_vSceneFlag[3] = 0;
    SaveVectorFile(lists, g_strPathSkill);
}

// The MCI commands of the editor's shared sound table while it lives, as
// "open <type> <file>" and "play <device>" (every open gets device 7); the
// table is opened on five placeholder waves and closed at the end through
// the recorder.
class MciRecorder {
public:
    std::vector<std::string> &commands = Log();

    MciRecorder()
    {
        previous_ = SetMciSendCommandFn(&Record);
        static const char *const waves[] = {"a.wav", "b.wav", "c.wav", "d.wav", "e.wav", nullptr};
        if (!g_Mci.m_lpOpen) g_Mci.OpenList("waveaudio", waves);
        Log().clear();
    }
    ~MciRecorder()
    {
        g_Mci.CloseAll();
        SetMciSendCommandFn(previous_);
    }
    MciRecorder(const MciRecorder &) = delete;
    MciRecorder &operator=(const MciRecorder &) = delete;

private:
    MciSendCommandFn previous_ = nullptr;
    static std::vector<std::string> &Log()
    {
        static std::vector<std::string> log;
        return log;
    }
    static MCIERROR WINAPI Record(MCIDEVICEID id, UINT msg, DWORD_PTR, DWORD_PTR param)
    {
        if (msg == MCI_OPEN) {
            auto *rec = reinterpret_cast<MCI_OPEN_PARMSA *>(param);
            rec->wDeviceID = 7;
            Log().push_back(std::string("open ") + rec->lpstrDeviceType + " " + rec->lpstrElementName);
        } else if (msg == MCI_PLAY) {
            Log().push_back("play " + std::to_string(id));
        }
        return 0;
    }
};

// The real application and main stage windows (the stage editor's shared
// fixture) with no stage open; the database window is deleted at the end of
// each test.
class DatabaseFixture : public stagewin::StageWindowTest {
protected:
    testsupport::BoxRecorder boxes_;

    // The project's files before the load (after projfix::WriteProject).
    virtual void WriteTables() {}

    void WriteProjectFiles() override
    {
        projfix::WriteProject();
        WriteTables();
    }
    int OpensNewStage() const override { return 0; }

    void TearDown() override
    {
        SafeDelete(g_lpPropDatabase);
        StageWindowTest::TearDown();
    }

    static HWND Sheet() { return g_lpPropDatabase ? g_lpPropDatabase->m_hSheetWnd : nullptr; }

    // The database command of the main stage window.
    void Open()
    {
        SendMessageA(Main().m_hWnd, WM_COMMAND, kCmdDatabase, 0);
        Drain();
        ASSERT_NE(nullptr, g_lpPropDatabase);
        ASSERT_TRUE(IsWindow(Sheet()));
    }

    static void ShowTab(int tab)
    {
        SendMessageA(Sheet(), PSM_SETCURSEL, SheetIndexOf(tab), 0);
        Drain();
    }

    static void Press(int button)
    {
        SendMessageA(Sheet(), PSM_PRESSBUTTON, button, 0);
        Drain();
    }
};

// A test of one page of the database window: the page object its class
// publishes in *Instance, the page's window and its controls.
template <class P, P **Instance>
class DatabasePageTest : public DatabaseFixture {
protected:
    static P &PageObj() { return **Instance; }
    static HWND Page() { return *Instance ? (*Instance)->m_hWnd : nullptr; }
    static HWND Item(int id) { return GetDlgItem(Page(), id); }
    static std::string Text(int id) { return ItemText(Page(), id); }

    // The database command, then the page's tab.
    void OpenPage(int tab)
    {
        Open();
        ShowTab(tab);
        ASSERT_NE(nullptr, *Instance);
        ASSERT_NE(nullptr, Page());
    }
};


}  // namespace dbtest
