/*
 * Runs the modal test-play settings dialog over a cTestPlay object. The constructor binds one path
 * edit, three check boxes and three combo boxes straight to the object's fields through member
 * pointers. OnInitDialog attaches the controls and fills them from the object. OK copies the
 * control values back with UpdateData, writes g_szTestPlayFile and ends the dialog. The path edit
 * is enabled only while the automatic-detection box is unchecked, and every later command checks
 * this again. ShowTestPlayDialog builds a new instance over g_TestPlay, runs it and deletes it
 * afterwards.
 */
#include "editor/stage/TestPlayDialog.h"

#include <new>

#include "data/EditConfig.h"
#include "data/Files.h"
#include "data/OptionLists.h"
#include "data/Project.h"
#include "data/Report.h"
#include "framework/FileDialogs.h"
#include "editor/resources/resource.h"

DLG_TESTPLAY *g_lpDlgTestPlay = nullptr;
const char g_szTestPlayFile[] = "e_data\\Testplay.dat";

DLG_TESTPLAY::DLG_TESTPLAY(DLG_CLASS *parent, WindowList *windowList, cTestPlay *data)
    : DLG_CLASS(IDD_TESTPLAY, parent, 1, windowList), m_lpData(data)
{
    // The procedure finds this object through g_lpDlgTestPlay, which ShowTestPlayDialog sets
    // before DoModal.
    SetProc(&DlgProcOf<DLG_TESTPLAY, &g_lpDlgTestPlay>);
    m_vecEditStr.resize(1);
    CTRL_EDITSTR_INIT &path = m_vecEditStr[0].m_init;
    path.nID = IDC_TESTPLAY_PATH;
    path.pStr = &data->m_strGamePath;
    path.nFetchMax = MAX_PATH + 1;
    path.nMaxChars = MAX_PATH;
    path.nMaxLines = 1;

    struct CheckRow {
        uint16_t id;
        int cTestPlay::*field;
    };
    // Each row makes one check box whose value pointer aims into *data and not into the vector, so
    // growing m_vecCheck leaves those pointers valid.
    static const CheckRow kChecks[] = {
        {IDC_TESTPLAY_AUTO, &cTestPlay::m_bAutoDetect},
        {IDC_TESTPLAY_NOGROWTH, &cTestPlay::m_bNoRandomGrowth},
        {IDC_TESTPLAY_NOSENSE, &cTestPlay::m_bNoRandomSense},
    };
    for (const CheckRow &row : kChecks) {
        m_vecCheck.push_back(CTRL_CHECK_CLASS<int>());
        m_vecCheck.back().m_init.nID = row.id;
        m_vecCheck.back().m_init.pValue = &(data->*row.field);
    }

    struct ComboRow {
        uint16_t id;
        int cTestPlay::*field;
        const char *const *items;
    };
    // Each row binds a combo's int to a field of *data and names the item list it shows.
    static const ComboRow kCombos[] = {
        {IDC_TESTPLAY_SKILL, &cTestPlay::m_nRandomSkill, g_strTestSkill},
        {IDC_TESTPLAY_LEARN, &cTestPlay::m_nLearnLevel, g_strTestLearn},
        {IDC_TESTPLAY_TRAINING, &cTestPlay::m_nTraining, g_strTestFight},
    };
    for (const ComboRow &row : kCombos) {
        m_vecCombo.push_back(CTRL_COMBO_CLASS<int>());
        CTRL_COMBO_INIT<int> &init = m_vecCombo.back().m_init;
        init.nID = row.id;
        init.pValue = &(data->*row.field);
        init.pItems = row.items;
    }
}

DLG_TESTPLAY::~DLG_TESTPLAY() = default;

void DLG_TESTPLAY::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnInitDialog(wParam, lParam);
    if (HWND draw = GetDlgItem(m_hWnd, IDC_TESTPLAY_DRAW)) ShowWindow(draw, SW_HIDE);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecCheck);
    AttachCtrls(m_vecCombo);
    // The controls are filled from the object before UpdateEnables reads the live automatic box.
    UpdateCtrls();
    UpdateEnables();
    // Set last, so that commands sent during setup do not call UpdateEnables on controls that are
    // not attached yet.
    m_bInit = 1;
}

void DLG_TESTPLAY::UpdateEnables()
{
    // This reads the check box and not m_bAutoDetect, so it follows clicks that are not yet
    // applied.
    const int automatic = IsDlgButtonChecked(m_hWnd, IDC_TESTPLAY_AUTO) == BST_CHECKED;
    m_vecEditStr[0].Enable(!automatic);
}

void DLG_TESTPLAY::Browse()
{
    char path[MAX_PATH] = "";
    if (!OpenFileDialog(m_hWnd, path, sizeof path, ".\\", "ゲームプログラムの選択",
                        "ExeFile ( *.exe )\0*.exe\0\0", "exe", 0, nullptr))
        return;
    // A program outside the project folder cannot be named relative to it.
    if (!MakeRelativePath(path)) return;
    m_vecEditStr[0].SetText(path);
}

void DLG_TESTPLAY::OnCommand(WPARAM wParam, LPARAM lParam)
{
    DLG_CLASS::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case IDC_TESTPLAY_OK:
        // The control values are copied into the object before it is written; Cancel skips both
        // steps.
        UpdateData();
        m_lpData->Save(g_szTestPlayFile);  // a failed write is not reported
        End(IDOK);
        return;
    case IDC_TESTPLAY_CANCEL:
    case IDCANCEL:
        End(0);
        return;
    case IDC_TESTPLAY_BROWSE:
        if (HIWORD(wParam) == BN_CLICKED) Browse();
        break;
    default:
        break;
    }
    // This runs after any other command, such as a click on the automatic box.
    if (m_bInit) UpdateEnables();
}

LRESULT DLG_TESTPLAY::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
    if (msg == WM_CLOSE) {
        End(0);
        return 1;
    }
    return result ? 1 : 0;
}

INT_PTR ShowTestPlayDialog(DLG_CLASS *parent, WindowList *windowList, int options)
{
    // Any dialog left from an earlier showing is deleted first.
    SafeDelete(g_lpDlgTestPlay);
    g_lpDlgTestPlay = new (std::nothrow) DLG_TESTPLAY(parent, windowList, &g_TestPlay);
    if (!g_lpDlgTestPlay) {
        OutOfMemoryBox();
        return 0;
    }
    const INT_PTR result = g_lpDlgTestPlay->DoModal(options);
    // The object is deleted once DoModal returns, so g_lpDlgTestPlay is null between showings.
    SafeDelete(g_lpDlgTestPlay);
    return result;
}
