// The control wrappers in a real modeless dialog, bound to a record, driven
// by the messages a user's keys and clicks send. Cases:
//  - numeric edit (int, [-10, 10], spin): typing "-" keeps the minus on
//    screen, then "5" shows and stores -5; "50" is limited to 10 while
//    typing; "-0" stays as typed and stores 0, and leaving the field shows 0;
//    an empty field stores the minimum when above 0 (5), else 0 (min -3);
//    letters are swallowed; full-width digits arrive as ASCII; a spin click
//    at the maximum keeps it, one below it steps; bound both ways
//  - numeric edit (unsigned char, [0, 200]): -1 reads 0, 300 reads 255 by
//    the type and stores 200 by the field
//  - numeric edit (double, step 0.1): typed "1.26" stays as typed, stores
//    1.3, and leaving the field shows "1.3"
//  - text edit (30 characters, 29 lines, counted): a 31st character on a
//    line wraps to the next; a character on a full 29-line text and Enter
//    there are refused; a 40-character text set by the program into the
//    one-line field of 30 is cut to 30; the one-line field stores what it
//    shows
//  - combo: offset 0 and -1 select the right rows and store back; the value
//    table {10, 20, 30} selects 20's row, shows no row for 15, and with no
//    selection stores offset - 1; a refill with fewer rows keeps the last
//  - check box both ways; a locked dialog writes nothing back
//  - slider: a range past 16 bits arrives cut; the buddy edit shows the
//    position after a scroll message
//  - scroll bar: line and page steps, the top and a step past the end
//  - picture: size 0 keeps the template's size; a given size resizes the
//    control and the back buffer
//  - label text; EnableCtrlById on a numeric edit also disables its spin
//  - skill choosers: the skill combo is refilled with the chosen list's
//    skills ("001 category-name"); a skill selection at or past the new
//    list's skill count goes back to the first skill before the refill
//  - previews: the empty record plays nothing and says nothing; a file that
//    cannot be played says "読み込み失敗！"; a found record plays
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "data/Report.h"
#include "data/SkillList.h"
#include "framework/ChoiceControls.h"
#include "framework/ComboPreview.h"
#include "framework/CtrlButton.h"
#include "framework/CtrlEditStr.h"
#include "framework/CtrlEditVal.h"
#include "framework/CtrlPicture.h"
#include "framework/CtrlScroll.h"
#include "framework/Dialog.h"
#include "framework/SkillNameLists.h"
#include "framework/WindowList.h"
#include "framework/tests/controls_tests_resource.h"

namespace {

struct Record {
    int nInt = 3;
    unsigned char cByte = 7;
    double dRate = 0.5;
    std::string strMessage;
    std::string strName = "名前";
    int nKind = 1;
    int nTabled = 20;
    int bOn = 1;
    int nLevel = 5;
};

const char *const kKinds[] = {"一", "二", "三", ""};

class CtrlTestDlg;
CtrlTestDlg *g_pCtrlTestDlg = nullptr;

class CtrlTestDlg : public DLG_CLASS {
public:
    Record rec;
    VECTOR_CLASS<int> table;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<int>> ints;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<unsigned char>> bytes;
    VECTOR_CLASS<CTRL_EDITVAL_CLASS<double>> doubles;
    VECTOR_CLASS<CTRL_EDITSTR_CLASS> texts;
    VECTOR_CLASS<CTRL_COMBO_CLASS<int>> combos;
    VECTOR_CLASS<CTRL_CHECK_CLASS<int>> checks;
    VECTOR_CLASS<CTRL_SLIDER_CLASS<int>> sliders;
    VECTOR_CLASS<CTRL_SCROLL_CLASS> scrolls;
    VECTOR_CLASS<CTRL_PICTURE_CLASS> pictures;
    VECTOR_CLASS<CTRL_LABEL_CLASS> labels;

    explicit CtrlTestDlg(WindowList *list) : DLG_CLASS(IDD_CT_CONTROLS, nullptr, 1, list)
    {
        SetProc(&DlgProcOf<CtrlTestDlg, &g_pCtrlTestDlg>);
        table.push_back(10);
        table.push_back(20);
        table.push_back(30);

        ints.push_back({});
        ints.At(0).m_init = {IDC_CT_INT, &rec.nInt, -10, 10, IDC_CT_INT_SPIN, 1};
        bytes.push_back({});
        bytes.At(0).m_init = {IDC_CT_UCHAR, &rec.cByte, 0, 200, 0, 1};
        doubles.push_back({});
        doubles.At(0).m_init = {IDC_CT_DOUBLE, &rec.dRate, 0.0, 10.0, IDC_CT_DOUBLE_SPIN, 0.1};

        texts.push_back({});
        CTRL_EDITSTR_INIT &message = texts.At(0).m_init;
        message.nID = IDC_CT_MESSAGE;
        message.pStr = &rec.strMessage;
        message.nMaxChars = 30;
        message.nMaxLines = 29;
        message.bCountChars = 1;
        texts.push_back({});
        CTRL_EDITSTR_INIT &name = texts.At(1).m_init;
        name.nID = IDC_CT_NAME;
        name.pStr = &rec.strName;
        name.nFetchMax = 31;
        name.nMaxChars = 30;
        name.nMaxLines = 1;
        name.bCountChars = 1;

        combos.push_back({});
        combos.At(0).m_init.nID = IDC_CT_COMBO;
        combos.At(0).m_init.pValue = &rec.nKind;
        combos.At(0).m_init.pItems = kKinds;
        combos.push_back({});
        combos.At(1).m_init.nID = IDC_CT_COMBO_TABLE;
        combos.At(1).m_init.pValue = &rec.nTabled;
        combos.At(1).m_init.pItems = kKinds;
        combos.At(1).m_init.pValueTable = &table;

        checks.push_back({});
        checks.At(0).m_init = {IDC_CT_CHECK, &rec.bOn};
        sliders.push_back({});
        sliders.At(0).m_init = {IDC_CT_SLIDER, &rec.nLevel, 0, 70000, 10, 1, IDC_CT_SLIDER_EDIT};

        scrolls.push_back({});
        scrolls.At(0).m_init = {IDC_CT_SCROLL, nullptr, SB_CTL, 0, 0, 100, 10, 1};

        pictures.push_back({});
        pictures.At(0).m_init = {IDC_CT_PICTURE, 0, 0, -1, -1};
        pictures.push_back({});
        pictures.At(1).m_init = {IDC_CT_PICTURE_SIZED, 50, 40, 4, 8};

        labels.push_back({});
        labels.At(0).m_init.nID = IDC_CT_LABEL;
    }

    // The window goes while the wrappers it calls still exist.
    ~CtrlTestDlg() override { DestroyModeless(); }

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override
    {
        DLG_CLASS::OnInitDialog(wParam, lParam);
        AttachCtrls(ints);
        AttachCtrls(bytes);
        AttachCtrls(doubles);
        AttachCtrls(texts);
        AttachCtrls(combos);
        AttachCtrls(checks);
        AttachCtrls(sliders);
        AttachCtrls(scrolls);
        AttachCtrls(pictures);
        AttachCtrls(labels);
        UpdateCtrls();
        m_bInit = 1;
    }

    LRESULT WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT result = Dispatch(hWnd, msg, wParam, lParam);
        if (msg == WM_CLOSE) {
            End(0);
            return 1;
        }
        return result ? 1 : 0;
    }
};

class Controls : public ::testing::Test {
protected:
    WindowList windows;  // a modeless dialog registers itself
    CtrlTestDlg *dlg = nullptr;

    void SetUp() override
    {
        INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&icc);
        SafeDelete(g_pCtrlTestDlg);
        g_pCtrlTestDlg = new CtrlTestDlg(&windows);
        dlg = g_pCtrlTestDlg;
        dlg->Create(0, 0);  // hidden: a shown window takes seconds to go under Xvfb
        ASSERT_NE(nullptr, dlg->m_hWnd);
    }

    void TearDown() override
    {
        SafeDelete(g_pCtrlTestDlg);
    }

    HWND Item(int id) const { return GetDlgItem(dlg->m_hWnd, id); }

    std::string Text(int id) const
    {
        std::vector<char> buffer(GetWindowTextLengthA(Item(id)) + 1, '\0');
        GetDlgItemTextA(dlg->m_hWnd, id, buffer.data(), static_cast<int>(buffer.size()));
        return buffer.data();
    }

    // Keys as the edit receives them, caret at the end unless told.
    void Type(int id, const char *keys)
    {
        for (const char *p = keys; *p; ++p)
            SendMessageA(Item(id), WM_CHAR, static_cast<WPARAM>(static_cast<unsigned char>(*p)), 0);
    }
    void CaretAt(int id, int pos) { SendMessageA(Item(id), EM_SETSEL, pos, pos); }
    void CaretEnd(int id) { CaretAt(id, static_cast<int>(Text(id).size())); }
    void Clear(int id)
    {
        SendMessageA(Item(id), EM_SETSEL, 0, -1);
        SendMessageA(Item(id), WM_CHAR, VK_BACK, 0);
    }
    void Focus(int id) { SetFocus(Item(id)); }
};

TEST_F(Controls, IntEditTyping)
{
    EXPECT_EQ("3", Text(IDC_CT_INT));  // shown from the record
    Clear(IDC_CT_INT);
    Type(IDC_CT_INT, "-");
    EXPECT_EQ("-", Text(IDC_CT_INT));
    Type(IDC_CT_INT, "5");
    EXPECT_EQ("-5", Text(IDC_CT_INT));
    dlg->UpdateData();
    EXPECT_EQ(-5, dlg->rec.nInt);

    Clear(IDC_CT_INT);
    Type(IDC_CT_INT, "50");
    EXPECT_EQ("10", Text(IDC_CT_INT));
    Type(IDC_CT_INT, "x+ ");  // swallowed or removed again
    EXPECT_EQ("10", Text(IDC_CT_INT));

    Clear(IDC_CT_INT);
    Type(IDC_CT_INT, "-0");
    EXPECT_EQ("-0", Text(IDC_CT_INT));
    dlg->UpdateData();
    EXPECT_EQ(0, dlg->rec.nInt);
    Focus(IDC_CT_INT);
    Focus(IDC_CT_NAME);  // leaving shows a complete number
    EXPECT_EQ("0", Text(IDC_CT_INT));

    Clear(IDC_CT_INT);
    SendFullWidthNumber(Item(IDC_CT_INT), "－７Ａ");
    EXPECT_EQ("-7", Text(IDC_CT_INT));

    // Bound the other way: the record's value comes back.
    dlg->rec.nInt = 9;
    dlg->UpdateCtrls();
    EXPECT_EQ("9", Text(IDC_CT_INT));
}

TEST_F(Controls, EmptyIntEditReadsMinimumOrZero)
{
    CTRL_EDITVAL_CLASS<int> &edit = dlg->ints.At(0);
    struct Case {
        int min;
        int stored;
    } cases[] = {{5, 5}, {-3, 0}};
    for (const Case &c : cases) {
        edit.SetRange(c.min, 10);
        Clear(IDC_CT_INT);
        EXPECT_EQ("", Text(IDC_CT_INT));  // nothing is written while empty
        dlg->UpdateData();
        EXPECT_EQ(c.stored, dlg->rec.nInt) << c.min;
    }
}

TEST_F(Controls, SpinSteps)
{
    HWND spin = Item(IDC_CT_INT_SPIN);
    RECT rc;
    GetClientRect(spin, &rc);
    auto clickUp = [&] {
        const LPARAM at = MAKELPARAM(rc.right / 2, rc.bottom / 4);
        SendMessageA(spin, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageA(spin, WM_LBUTTONUP, 0, at);
    };
    clickUp();
    EXPECT_EQ("4", Text(IDC_CT_INT));
    dlg->rec.nInt = 10;
    dlg->UpdateCtrls();
    clickUp();
    EXPECT_EQ("10", Text(IDC_CT_INT));
    dlg->UpdateData();
    EXPECT_EQ(10, dlg->rec.nInt);

    EnableCtrlById(dlg->ints, IDC_CT_INT, 0);
    EXPECT_FALSE(IsWindowEnabled(Item(IDC_CT_INT)));
    EXPECT_FALSE(IsWindowEnabled(spin));
    EnableCtrlById(dlg->ints, IDC_CT_INT, 1);
    EXPECT_TRUE(IsWindowEnabled(spin));
}

TEST_F(Controls, ByteEditLimitsTypeBeforeField)
{
    CTRL_EDITVAL_CLASS<unsigned char> &edit = dlg->bytes.At(0);
    edit.m_bBusy = 1;  // the text as typed, before the change check rewrites it
    SetWindowTextA(Item(IDC_CT_UCHAR), "-1");
    EXPECT_EQ(0, edit.ParseText());
    SetWindowTextA(Item(IDC_CT_UCHAR), "300");
    EXPECT_EQ(255, edit.ParseText());
    dlg->UpdateData();
    EXPECT_EQ(200, dlg->rec.cByte);
    edit.m_bBusy = 0;
    SetWindowTextA(Item(IDC_CT_UCHAR), "300");  // typing limits at once
    EXPECT_EQ("200", Text(IDC_CT_UCHAR));
}

TEST_F(Controls, DoubleEditRoundsToItsDecimals)
{
    EXPECT_EQ("0.5", Text(IDC_CT_DOUBLE));
    Clear(IDC_CT_DOUBLE);
    Type(IDC_CT_DOUBLE, "1.");
    EXPECT_EQ("1.", Text(IDC_CT_DOUBLE));
    Type(IDC_CT_DOUBLE, "26");
    EXPECT_EQ("1.26", Text(IDC_CT_DOUBLE));
    dlg->UpdateData();
    EXPECT_DOUBLE_EQ(1.3, dlg->rec.dRate);
    Focus(IDC_CT_DOUBLE);
    Focus(IDC_CT_NAME);
    EXPECT_EQ("1.3", Text(IDC_CT_DOUBLE));
}

std::string Lines(int count, int width)
{
    std::string t;
    for (int i = 0; i < count; ++i) {
        if (i) t += "\r\n";
        t += std::string(width, static_cast<char>('a' + i % 26));
    }
    return t;
}

TEST_F(Controls, MessageTextWrapsAndRefuses)
{
    dlg->rec.strMessage = std::string(30, 'a') + "\r\nbbb";
    dlg->UpdateCtrls();
    CaretAt(IDC_CT_MESSAGE, 30);
    Type(IDC_CT_MESSAGE, "X");
    EXPECT_EQ(std::string(30, 'a') + "\r\nXbbb", Text(IDC_CT_MESSAGE));

    const std::string full = Lines(29, 30);
    dlg->rec.strMessage = full;
    dlg->UpdateCtrls();
    EXPECT_EQ(full, Text(IDC_CT_MESSAGE));
    CaretAt(IDC_CT_MESSAGE, 5);
    Type(IDC_CT_MESSAGE, "X");
    EXPECT_EQ(full, Text(IDC_CT_MESSAGE));

    const std::string shortLines = Lines(29, 5);
    dlg->rec.strMessage = shortLines;
    dlg->UpdateCtrls();
    CaretAt(IDC_CT_MESSAGE, 2);
    Type(IDC_CT_MESSAGE, "\r");
    EXPECT_EQ(shortLines, Text(IDC_CT_MESSAGE));
    dlg->UpdateData();
    EXPECT_EQ(shortLines, dlg->rec.strMessage);
}

// A message of 29 full lines of symbol-image codes is 5276 bytes, more than
// the dialog-item buffer of 4196: it reads back whole, and a character typed
// into it is refused by the line rules, not cut off at the end.
TEST_F(Controls, MessageLongerThanTheItemBufferReadsBackWhole)
{
    std::string line;
    for (int i = 0; i < 30; ++i) line += "#P123.";
    std::string full = line;
    for (int i = 1; i < 29; ++i) full += "\r\n" + line;
    ASSERT_GT(full.size(), static_cast<size_t>(kDlgItemTextBuffer));
    CTRL_EDITSTR_CLASS &message = dlg->texts.At(0);
    message.SetText(full);
    EXPECT_EQ(full, Text(IDC_CT_MESSAGE));
    dlg->UpdateData();
    EXPECT_EQ(full, dlg->rec.strMessage);
    CaretAt(IDC_CT_MESSAGE, static_cast<int>(full.size()));
    Type(IDC_CT_MESSAGE, "X");
    dlg->UpdateData();
    EXPECT_EQ(full, dlg->rec.strMessage);
}

TEST_F(Controls, OneLineTextSetByProgramIsCut)
{
    EXPECT_EQ("名前", Text(IDC_CT_NAME));
    CTRL_EDITSTR_CLASS &name = dlg->texts.At(1);
    name.SetText(std::string(20, 'a') + std::string(20, 'b'));
    EXPECT_EQ(std::string(20, 'a') + std::string(10, 'b'), Text(IDC_CT_NAME));
    dlg->UpdateData();
    EXPECT_EQ(std::string(20, 'a') + std::string(10, 'b'), dlg->rec.strName);

    // A symbol-image code counts one: "#P123." and 29 letters fill the line.
    name.SetText("#P123." + std::string(29, 'c'));
    CaretEnd(IDC_CT_NAME);
    Type(IDC_CT_NAME, "d");
    EXPECT_EQ("#P123." + std::string(29, 'c'), Text(IDC_CT_NAME));

    // A name at its full counted length reads back whole, however many bytes
    // its characters take: 30 codes (180 bytes), 30 double-byte characters.
    std::string codes;
    for (int i = 0; i < 30; ++i) codes += "#P123.";
    std::string wide;
    for (int i = 0; i < 30; ++i) wide += "名";
    for (const std::string &full : {codes, wide, "#P1." + wide.substr(0, 58)}) {
        name.SetText(full);
        EXPECT_EQ(full, Text(IDC_CT_NAME));
        dlg->UpdateData();
        EXPECT_EQ(full, dlg->rec.strName);
    }
}

TEST_F(Controls, ComboOffsetsAndTables)
{
    CTRL_COMBO_CLASS<int> &plain = dlg->combos.At(0);
    CTRL_COMBO_CLASS<int> &tabled = dlg->combos.At(1);
    EXPECT_EQ(3, plain.GetCount());
    EXPECT_EQ(1, plain.GetCurSel());
    EXPECT_EQ(1, tabled.GetCurSel());  // 20 is the table's second entry

    plain.m_nOffset = -1;
    dlg->rec.nKind = -1;
    dlg->UpdateCtrls();
    EXPECT_EQ(0, plain.GetCurSel());
    SendMessageA(Item(IDC_CT_COMBO), CB_SETCURSEL, 2, 0);
    dlg->UpdateData();
    EXPECT_EQ(1, dlg->rec.nKind);

    dlg->rec.nTabled = 15;
    dlg->UpdateCtrls();
    EXPECT_EQ(-1, tabled.GetCurSel());
    tabled.m_nOffset = 4;
    dlg->UpdateData();
    EXPECT_EQ(3, dlg->rec.nTabled);  // no selection: offset - 1
    SendMessageA(Item(IDC_CT_COMBO_TABLE), CB_SETCURSEL, 2, 0);
    dlg->UpdateData();
    EXPECT_EQ(30, dlg->rec.nTabled);

    // Refilled with fewer rows, the selection stays on the last one.
    static const char *const kTwo[] = {"甲", "乙", ""};
    plain.m_nOffset = 0;
    SendMessageA(Item(IDC_CT_COMBO), CB_SETCURSEL, 2, 0);
    plain.SetItems(kTwo, nullptr);
    EXPECT_EQ(2, plain.GetCount());
    EXPECT_EQ(1, plain.GetCurSel());
}

TEST_F(Controls, CheckBoxAndLock)
{
    EXPECT_EQ(BST_CHECKED, SendMessageA(Item(IDC_CT_CHECK), BM_GETCHECK, 0, 0));
    SendMessageA(Item(IDC_CT_CHECK), BM_SETCHECK, BST_UNCHECKED, 0);
    dlg->m_bLock = 1;
    dlg->UpdateData();
    EXPECT_EQ(1, dlg->rec.bOn);  // locked: nothing written back
    dlg->m_bLock = 0;
    dlg->UpdateData();
    EXPECT_EQ(0, dlg->rec.bOn);
}

TEST_F(Controls, SliderRangeAndBuddy)
{
    HWND slider = Item(IDC_CT_SLIDER);
    EXPECT_EQ(70000 & 0xFFFF, SendMessageA(slider, TBM_GETRANGEMAX, 0, 0));
    EXPECT_EQ(5, SendMessageA(slider, TBM_GETPOS, 0, 0));
    EXPECT_EQ("5", Text(IDC_CT_SLIDER_EDIT));
    SendMessageA(slider, TBM_SETPOS, TRUE, 8);
    SendMessageA(dlg->m_hWnd, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 8), reinterpret_cast<LPARAM>(slider));
    EXPECT_EQ("8", Text(IDC_CT_SLIDER_EDIT));
    dlg->UpdateData();
    EXPECT_EQ(8, dlg->rec.nLevel);
}

TEST_F(Controls, ScrollBarSteps)
{
    CTRL_SCROLL_CLASS &bar = dlg->scrolls.At(0);
    const LPARAM self = reinterpret_cast<LPARAM>(Item(IDC_CT_SCROLL));
    EXPECT_EQ(1, bar.TakeScroll(SB_LINEDOWN, self));
    EXPECT_EQ(1, bar.GetPos());
    EXPECT_EQ(1, bar.TakeScroll(SB_PAGEDOWN, self));
    EXPECT_EQ(11, bar.GetPos());
    EXPECT_EQ(0, bar.TakeScroll(SB_LINEDOWN, 0));  // another window's message
    EXPECT_EQ(1, bar.TakeScroll(SB_TOP, self));
    EXPECT_EQ(0, bar.GetPos());
    EXPECT_EQ(0, bar.TakeScroll(SB_LINEUP, self));  // already at the top
    EXPECT_EQ(91, bar.AddPos(200));                 // the system keeps max - page + 1
}

TEST_F(Controls, PictureSizes)
{
    CTRL_PICTURE_CLASS &kept = dlg->pictures.At(0);
    CTRL_PICTURE_CLASS &sized = dlg->pictures.At(1);
    RECT rc;
    GetClientRect(Item(IDC_CT_PICTURE), &rc);
    EXPECT_EQ(rc.right, kept.m_dibBack.m_nWidth);
    EXPECT_EQ(rc.bottom, kept.m_dibBack.m_nHeight);
    GetWindowRect(Item(IDC_CT_PICTURE_SIZED), &rc);
    EXPECT_EQ(50, rc.right - rc.left);
    EXPECT_EQ(40, rc.bottom - rc.top);
    EXPECT_EQ(50, sized.m_dibBack.m_nWidth);
    EXPECT_EQ(32, sized.m_dibBack.m_nBitCount);
    EXPECT_NE(nullptr, sized.m_dibScreen.m_hDC);
    sized.Present();

    dlg->labels.At(0).SetText("新しい");
    EXPECT_EQ("新しい", Text(IDC_CT_LABEL));
}

cSkillList MakeList(const char *name, std::initializer_list<std::pair<int, const char *>> skills)
{
    cSkillList list;
    list.m_strName = name;
    list.m_vCateg.clear();
    for (const char *c : {"攻撃", "補助"}) {
        cCateg categ;
        categ.m_strName = c;
        list.m_vCateg.push_back(categ);
    }
    list.m_vSkill.clear();
    list.m_vSkill.push_back(cSkill());  // the placeholder
    for (const auto &s : skills) {
        cSkill skill;
        skill.m_nCategory = s.first;
        skill.m_strName = s.second;
        list.m_vSkill.push_back(skill);
    }
    return list;
}

TEST_F(Controls, SkillChoosers)
{
    g_vecSkillList.clear();
    g_vecSkillList.push_back(MakeList("剣技", {{0, "斬る"}, {1, "守る"}, {0, "突く"}}));
    g_vecSkillList.push_back(MakeList("魔法", {{1, "癒す"}, {5, "謎"}}));
    CTRL_COMBO_CLASS<int> &lists = dlg->combos.At(0);
    CTRL_COMBO_CLASS<int> &skills = dlg->combos.At(1);
    skills.m_pValueTable = nullptr;
    skills.m_nOffset = 1;  // row 0 is skill 1

    VECTOR_CLASS<std::string> out;
    lists.SetCurSel(0);
    FillSkillCombo(out, dlg, dlg->combos, IDC_CT_COMBO, IDC_CT_COMBO_TABLE);
    ASSERT_EQ(3, out.Count());
    EXPECT_EQ("001 攻撃-斬る", out[0]);
    EXPECT_EQ("002 補助-守る", out[1]);
    EXPECT_EQ(3, skills.GetCount());

    skills.SetCurSel(2);  // skill 3 of a list of three
    lists.SetCurSel(1);   // a list of two skills: 2 is past it
    FillSkillCombo(out, dlg, dlg->combos, IDC_CT_COMBO, IDC_CT_COMBO_TABLE);
    ASSERT_EQ(2, out.Count());
    EXPECT_EQ("002 -謎", out[1]);  // a category past the list's has no name
    EXPECT_EQ(0, skills.GetCurSel());

    VECTOR_CLASS<std::string> names;
    FillSkillListAndSkills(names, out, 0, dlg, dlg->combos, IDC_CT_COMBO_TABLE);
    ASSERT_EQ(2, names.Count());
    EXPECT_EQ("01 剣技", names[0]);
    EXPECT_EQ("02 魔法", names[1]);
    EXPECT_EQ(3, out.Count());
    FillSkillListAndSkills(names, out, 7, dlg, dlg->combos, IDC_CT_COMBO_TABLE);
    EXPECT_EQ(0, out.Count());  // no such list
    g_vecSkillList.clear();
}

int g_nBoxes = 0;
std::string g_strBox;
int CountBox(HWND, const char *text, const char *, UINT)
{
    ++g_nBoxes;
    g_strBox = text;
    return IDOK;
}

TEST_F(Controls, Previews)
{
    MessageBoxFn previous = SetMessageBoxFn(CountBox);
    g_nBoxes = 0;
    g_Database.m_vSound.At(1).m_strFile = "preview.txt";  // no player for it
    MCI_CLASS mci;
    BGM_CLASS bgm;
    CTRL_COMBO_CLASS<int> &combo = dlg->combos.At(0);

    combo.SetCurSel(0);
    EXPECT_EQ(0, PlayMciFromCombo(mci, nullptr, dlg->combos, IDC_CT_COMBO));
    EXPECT_EQ(0, PlayBgmFromCombo(bgm, dlg->combos, IDC_CT_COMBO));
    EXPECT_EQ(0, g_nBoxes);

    combo.SetCurSel(1);
    EXPECT_EQ(0, PlayMciFromCombo(mci, nullptr, dlg->combos, IDC_CT_COMBO));
    EXPECT_EQ(1, g_nBoxes);
    EXPECT_EQ("読み込み失敗！", g_strBox);
    mci.m_bEnable = 0;  // previews switched off: the record counts as played
    EXPECT_EQ(1, PlayMciFromCombo(mci, nullptr, dlg->combos, IDC_CT_COMBO));

    combo.SetCurSel(2);  // past the two records of the table
    EXPECT_EQ(0, PlayMciFromCombo(mci, nullptr, dlg->combos, IDC_CT_COMBO));
    EXPECT_EQ(1, g_nBoxes);
    g_Database.SetDefault();
    SetMessageBoxFn(previous);
}

}  // namespace
