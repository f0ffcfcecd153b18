// The background page.
#include "editor/database/BackPage.h"

#include "data/Database.h"
#include "data/OptionLists.h"
#include "editor/database/DatabaseWindow.h"
#include "editor/database/MediaFilePage.h"
#include "framework/Bgm.h"
#include "editor/stage/EditorApp.h"

// The live background page, set by the constructor and cleared by the destructor only while it
// still names this page.
DLG_DB_BACK *g_lpDbBack = nullptr;

namespace {

// Background 0 stands for "none" and is never shown.
const DB_LIST_SHAPE kBackList = {IDC_DBBACK_LIST, 1, 999, 1, 2};
// Chip sizes run 1..640 pixels. Scroll speeds run -64..64 horizontally and -48..48 vertically,
// with a spin step of 0.1. The swatch is 32 pixels square.
constexpr int kChipMax = 640;
constexpr double kScrollMaxX = 64.0;
constexpr double kScrollMaxY = 48.0;
constexpr int kSwatchSize = 32;

// The controls each display type enables; every other control of the
// three groups is disabled. The name, the scroll speeds and the list stay.
// Each list names the controls of one binding vector (an id asked of a
// vector that does not hold it is reported as a fault and closes the
// program).
struct BackKindCtrl {
    // The display type, as a row of the kind combo, under which the control is enabled.
    int kind;
    uint16_t id;
};
// Type 0 enables the chip sizes, type 1 the file path and its browse button, and type 2 the three
// colour numbers.
const BackKindCtrl kKindInts[] = {{0, IDC_DBBACK_CHIP_W}, {0, IDC_DBBACK_CHIP_H}};
const BackKindCtrl kKindStrs[] = {{1, IDC_DBMEDIA_PATH}};
const BackKindCtrl kKindButtons[] = {{1, IDC_DBMEDIA_BROWSE}};
const BackKindCtrl kKindBytes[] = {{2, IDC_DBBACK_RED}, {2, IDC_DBBACK_GREEN}, {2, IDC_DBBACK_BLUE}};

template <class K, size_t N>
void EnableKindCtrls(VECTOR_CLASS<K> &vec, const BackKindCtrl (&ctrls)[N], int kind)
{
    // Each listed control is enabled exactly when its type matches. For type 1 this enables the
    // path and browse, and disables the chip sizes and colours.
    for (const BackKindCtrl &ctrl : ctrls) EnableCtrlById(vec, ctrl.id, ctrl.kind == kind ? 1 : 0);
}

}  // namespace

DLG_DB_BACK::DLG_DB_BACK(DLG_CLASS *owner, WindowList *windowList)
    : DB_RECORD_PAGE<cEdBack>(kDbTabBack, IDD_DB_BACK, owner, windowList, g_Database.m_vBack, kBackList)
{
    g_lpDbBack = this;
    SetProc(&DlgProcOf<DLG_DB_BACK, &g_lpDbBack>);

    const CTRL_EDITVAL_INIT<int> sizes[] = {
        {IDC_DBBACK_CHIP_W, &m_Edit.m_nChipW, 1, kChipMax, IDC_DBBACK_CHIP_W_SPIN, 1},
        {IDC_DBBACK_CHIP_H, &m_Edit.m_nChipH, 1, kChipMax, IDC_DBBACK_CHIP_H_SPIN, 1},
    };
    for (const auto &init : sizes) {
        m_vecEditVal.push_back(CTRL_EDITVAL_CLASS<int>());
        m_vecEditVal.back().m_init = init;
    }
    // The order red, green, blue must hold, because DrawColourSwatch reads m_vecEditByte[0..2] as
    // those channels.
    const CTRL_EDITVAL_INIT<unsigned char> colour[] = {
        {IDC_DBBACK_RED, &m_Edit.m_byTransR, 0, 255, IDC_DBBACK_RED_SPIN, 1},
        {IDC_DBBACK_GREEN, &m_Edit.m_byTransG, 0, 255, IDC_DBBACK_GREEN_SPIN, 1},
        {IDC_DBBACK_BLUE, &m_Edit.m_byTransB, 0, 255, IDC_DBBACK_BLUE_SPIN, 1},
    };
    for (const auto &init : colour) {
        m_vecEditByte.push_back(CTRL_EDITVAL_CLASS<unsigned char>());
        m_vecEditByte.back().m_init = init;
    }
    const CTRL_EDITVAL_INIT<double> speeds[] = {
        {IDC_DBBACK_SCROLL_X, &m_Edit.m_dScrollX, -kScrollMaxX, kScrollMaxX, IDC_DBBACK_SCROLL_X_SPIN, 0.1},
        {IDC_DBBACK_SCROLL_Y, &m_Edit.m_dScrollY, -kScrollMaxY, kScrollMaxY, IDC_DBBACK_SCROLL_Y_SPIN, 0.1},
    };
    for (const auto &init : speeds) {
        m_vecEditReal.push_back(CTRL_EDITVAL_CLASS<double>());
        m_vecEditReal.back().m_init = init;
    }
    // The path edit uses the picture page's file-path text rules.
    const CTRL_EDITSTR_INIT texts[] = {
        DbOneLineText(IDC_DBMEDIA_NAME, &m_Edit.m_strName, kMediaNameChars),
        DB_MEDIA_FILE_PAGE<cEdPicture>::FilePathText(IDC_DBMEDIA_PATH, &m_Edit.m_strFile),
    };
    for (const auto &init : texts) {
        m_vecEditStr.push_back(CTRL_EDITSTR_CLASS());
        m_vecEditStr.back().m_init = init;
    }
    m_vecCombo.push_back(CTRL_COMBO_CLASS<int>());
    // The combo rows come from g_strBackDrawKind, and the selected row is stored in m_nDrawKind.
    m_vecCombo.back().m_init = CTRL_COMBO_INIT<int>{IDC_DBBACK_KIND, &m_Edit.m_nDrawKind, g_strBackDrawKind, nullptr, 0,
                                                    nullptr};
    m_vecPicture.push_back(CTRL_PICTURE_CLASS());
    m_vecPicture.back().m_init = CTRL_PICTURE_INIT{IDC_DBBACK_SWATCH, kSwatchSize, kSwatchSize, -1, -1};
    AddButton(m_vecButton, IDC_DB_COUNT);
    AddButton(m_vecButton, IDC_DBMEDIA_BROWSE);
}

DLG_DB_BACK::~DLG_DB_BACK()
{
    if (g_lpDbBack == this) g_lpDbBack = nullptr;
}

void DLG_DB_BACK::AttachPageCtrls()
{
    AttachCtrls(m_vecEditVal);
    AttachCtrls(m_vecEditByte);
    AttachCtrls(m_vecEditReal);
    AttachCtrls(m_vecEditStr);
    AttachCtrls(m_vecCombo);
    AttachCtrls(m_vecPicture);
    AttachCtrls(m_vecButton);
}

void DLG_DB_BACK::OnPageCommand(uint16_t id, WORD code)
{
    // Only a click of the browse button acts here.
    if (id != IDC_DBMEDIA_BROWSE || code != BN_CLICKED) return;
    // DropCommand is called only when BrowseMediaFile returns kBrowseOtherDrive.
    if (BrowseMediaFile(*this, m_vecEditStr, kBrowseBack) == kBrowseOtherDrive) DropCommand();
}

void DLG_DB_BACK::UpdateEnables()
{
    CTRL_COMBO_CLASS<int> *combo = FindCtrlById(m_vecCombo, IDC_DBBACK_KIND);
    // The combo's current selection is read, not the stored field, so the enables follow the combo
    // as soon as it changes.
    const int kind = combo ? combo->GetCurSel() : -1;
    // A missing combo or an out-of-range row leaves every control's enable state as it is.
    if (kind < 0 || kind >= kBackDrawKindRows) return;
    EnableKindCtrls(m_vecEditVal, kKindInts, kind);
    EnableKindCtrls(m_vecEditStr, kKindStrs, kind);
    EnableKindCtrls(m_vecButton, kKindButtons, kind);
    EnableKindCtrls(m_vecEditByte, kKindBytes, kind);
}

void DLG_DB_BACK::DrawColourSwatch()
{
    if (!m_bInit || m_vecPicture.empty()) return;
    CTRL_PICTURE_CLASS &swatch = m_vecPicture[0];
    if (!swatch.m_hWnd || !swatch.m_dibBack.m_hDC) return;
    // The numbers as typed, read the way the edits read them.
    int rgb[3] = {0, 0, 0};
    for (int i = 0; i < 3 && i < m_vecEditByte.Count(); ++i) {
        CTRL_EDITVAL_CLASS<unsigned char> &edit = m_vecEditByte[i];
        const std::string held = edit.m_strText;
        const int empty = edit.m_bEmpty;
        // A typed 300 is limited to 255 here, so the swatch never uses a channel outside 0..255.
        rgb[i] = edit.Limited(edit.ParseText());
        // Reading is no edit: what the control keeps of a half-typed number stays.
        edit.m_strText = held;
        edit.m_bEmpty = empty;
    }
    swatch.m_dibBack.Fill(RGB(rgb[0], rgb[1], rgb[2]));
    swatch.Present();
}

// The swatch is what this page redraws when asked to draw.
void DLG_DB_BACK::Draw() { DrawColourSwatch(); }

// The enables are brought in line with the combo before the fields are written back.
void DLG_DB_BACK::BeforeWriteBack() { UpdateEnables(); }

void DLG_DB_BACK::AfterCommand() { DrawColourSwatch(); }

// A page refresh updates both the enables and the swatch.
void DLG_DB_BACK::RefreshPage()
{
    UpdateEnables();
    DrawColourSwatch();
}

LRESULT DLG_DB_BACK::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // The background music is stopped when the page window is destroyed, before the base procedure
    // handles the message.
    if (msg == WM_DESTROY) g_Bgm.Stop();
    const LRESULT result = DB_RECORD_PAGE<cEdBack>::WndProc(hWnd, msg, wParam, lParam);
    // The swatch is redrawn after each WM_PAINT the base procedure handles.
    if (msg == WM_PAINT) DrawColourSwatch();
    return result;
}
