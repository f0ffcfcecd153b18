// The compatibility-type page and its influence dialog in the real database
// window, on a project with the types "炎" (an influence against "氷") and
// "氷" (an influence against "炎"). Cases:
//  - rows: a name past the table shows "？" and the close seam is not called;
//    the dialog on it keeps the stored target
//  - "新規", "ｸﾘｱ" and "ﾃﾞｰﾀ数" give types with one default influence
//    (against type 1, 命中率 ＝ 0); the record's own default has none
//  - "挿入" then Cancel and "編集" then Cancel change nothing; "挿入" then
//    OK stores the dialog's sentence
//  - applying two types fewer drops, in CompatiType.dat, the influences
//    that name a removed type
#include "editor/database/tests/DatabaseFixture.h"

#include "data/CompatiType.h"
#include "editor/database/InflDialog.h"
#include "editor/database/SkillTypePage.h"

namespace {

using namespace dbtest;

class SkillTypePageTest : public DatabasePageTest<DLG_DBSKILLTYPE, &g_lpDbSkillType> {
protected:
    void WriteTables() override
    {
        // A type table is written clean against the global one: these
        // three types are put there first.
        VECTOR_CLASS<cCompatiType> types(3);
        types[1].m_strName = "炎";
        types[1].m_vInfl.resize(1);
        types[1].m_vInfl[0].m_nType = 2;
        types[1].m_vInfl[0].m_nTarget = 2;
        types[1].m_vInfl[0].m_nOperator = 3;
        types[1].m_vInfl[0].m_nValue = 150;
        types[2].m_strName = "氷";
        types[2].m_vInfl.resize(1);
        types[2].m_vInfl[0].m_nType = 1;
        g_Database.m_vCompatiType = types;
        SaveVectorFile(types, g_strPathCompatiType);
    }


    void OpenTypes() { OpenPage(kDbTabSkillType); }

    template <class Act>
    static bool WithInflDialog(int command, Act act)
    {
        bool seen = false;
        std::thread worker = OnDialog("相性", IDC_INFL_AMOUNT, act, &seen);
        ClickItem(Page(), command);
        worker.join();
        return seen;
    }
    static void Cancel(HWND dlg) { SendClick(dlg, IDC_DBDLG_CANCEL); }
};

TEST_F(SkillTypePageTest, RowsMarkATargetPastTheTable)
{
    testsupport::CloseRecorder closes;
    // An influence against type 5, as the table holds it between a type
    // count reduced elsewhere and the next load.
    g_Database.m_vCompatiType[2].m_vInfl.push_back(cInfl());
    g_Database.m_vCompatiType[2].m_vInfl[1].m_nType = 5;
    OpenTypes();
    HWND types = Item(IDC_DBTYPE_LIST);
    ASSERT_EQ(3, ListCount(types));
    EXPECT_EQ("1 炎", ListRow(types, 0));
    HWND infl = Item(IDC_DBTYPE_INFL_LIST);
    EXPECT_EQ("氷 に対して ダメージ × 150", ListRow(infl, 0));
    SelectListRow(Page(), IDC_DBTYPE_LIST, 1);
    EXPECT_EQ("炎 に対して 命中率 ＝ 0", ListRow(infl, 0));
    EXPECT_EQ("？ に対して 命中率 ＝ 0", ListRow(infl, 1));

    // The dialog on it: no target row, and OK keeps type 5.
    SelectListRow(Page(), IDC_DBTYPE_INFL_LIST, 1);
    std::string target = "-";
    int rows = 0;
    EXPECT_TRUE(WithInflDialog(IDC_DBTYPE_INFL_EDIT, [&](HWND dlg) {
        target = ItemText(dlg, IDC_INFL_TYPE);
        rows = static_cast<int>(SendMessageA(GetDlgItem(dlg, IDC_INFL_TYPE), CB_GETCOUNT, 0, 0));
        SetDlgItemTextA(dlg, IDC_INFL_AMOUNT, "-20");
        SendClick(dlg, IDC_DBDLG_OK);
    }));
    EXPECT_EQ("", target);
    EXPECT_EQ(2, rows);  // "001 炎", "002 氷"
    EXPECT_EQ(5, PageObj().m_vecWork[2].m_vInfl[1].m_nType);
    EXPECT_EQ(-20, PageObj().m_vecWork[2].m_vInfl[1].m_nValue);
    EXPECT_TRUE(closes.calls().empty());
}

TEST_F(SkillTypePageTest, NewClearAndCountGiveOneDefaultInfluence)
{
    EXPECT_EQ(0, cCompatiType().m_vInfl.Count());  // the record's own default
    OpenTypes();
    ClickItem(Page(), IDC_DB_NEW);
    ASSERT_EQ(4, PageObj().m_vecWork.Count());
    auto isPageDefault = [](const cCompatiType &t) {
        return t.m_strName.empty() && t.m_vInfl.Count() == 1 && t.m_vInfl[0].m_nType == 1 &&
               t.m_vInfl[0].m_nTarget == 0 && t.m_vInfl[0].m_nOperator == 0 && t.m_vInfl[0].m_nValue == 0;
    };
    EXPECT_TRUE(isPageDefault(PageObj().m_vecWork[3]));
    EXPECT_TRUE(isPageDefault(PageObj().m_Edit));
    EXPECT_EQ("炎 に対して 命中率 ＝ 0", ListRow(Item(IDC_DBTYPE_INFL_LIST), 0));

    SelectListRow(Page(), IDC_DBTYPE_LIST, 0);
    ClickItem(Page(), IDC_DB_CLEAR);
    EXPECT_TRUE(isPageDefault(PageObj().m_vecWork[1]));
    EXPECT_EQ("氷", PageObj().m_vecWork[2].m_strName);

    std::thread answer = AnswerInput("データ数", "5");
    ClickItem(Page(), IDC_DB_COUNT);
    answer.join();
    ASSERT_EQ(6, PageObj().m_vecWork.Count());
    EXPECT_TRUE(isPageDefault(PageObj().m_vecWork[4]));
    EXPECT_TRUE(isPageDefault(PageObj().m_vecWork[5]));
    EXPECT_EQ(1, PageObj().m_vecWork[2].m_vInfl.Count());  // "氷" as it was
}

TEST_F(SkillTypePageTest, InsertAndEditCancelChangeNothingAndOkStores)
{
    OpenTypes();
    const VECTOR_CLASS<cCompatiType> before = PageObj().m_vecWork;
    auto same = [&before]() {
        const VECTOR_CLASS<cCompatiType> &now = g_lpDbSkillType->m_vecWork;
        if (now.Count() != before.Count()) return false;
        for (int i = 0; i < now.Count(); ++i) {
            if (now[i].m_strName != before[i].m_strName || now[i].m_vInfl.Count() != before[i].m_vInfl.Count())
                return false;
            for (int j = 0; j < now[i].m_vInfl.Count(); ++j) {
                const cInfl &a = now[i].m_vInfl[j], &b = before[i].m_vInfl[j];
                if (a.m_nType != b.m_nType || a.m_nTarget != b.m_nTarget || a.m_nOperator != b.m_nOperator ||
                    a.m_nValue != b.m_nValue)
                    return false;
            }
        }
        return true;
    };
    auto changeAndCancel = [](HWND dlg) {
        SendMessageA(GetDlgItem(dlg, IDC_INFL_KIND), CB_SETCURSEL, 2, 0);
        SetDlgItemTextA(dlg, IDC_INFL_AMOUNT, "77");
        Cancel(dlg);
    };
    EXPECT_TRUE(WithInflDialog(IDC_DBTYPE_INFL_INSERT, changeAndCancel));
    EXPECT_TRUE(same());
    EXPECT_EQ(2, ListCount(Item(IDC_DBTYPE_INFL_LIST)));
    SelectListRow(Page(), IDC_DBTYPE_INFL_LIST, 0);
    EXPECT_TRUE(WithInflDialog(IDC_DBTYPE_INFL_EDIT, changeAndCancel));
    EXPECT_TRUE(same());

    // "挿入" and OK: 氷 に対して 必殺率 ＋ 30, in front of the old entry.
    EXPECT_TRUE(WithInflDialog(IDC_DBTYPE_INFL_INSERT, [](HWND dlg) {
        SendMessageA(GetDlgItem(dlg, IDC_INFL_TYPE), CB_SETCURSEL, 1, 0);
        SendMessageA(GetDlgItem(dlg, IDC_INFL_KIND), CB_SETCURSEL, 1, 0);
        SendMessageA(GetDlgItem(dlg, IDC_INFL_OPERATOR), CB_SETCURSEL, 1, 0);
        SetDlgItemTextA(dlg, IDC_INFL_AMOUNT, "30");
        SendClick(dlg, IDC_DBDLG_OK);
    }));
    const VECTOR_CLASS<cInfl> &infl = PageObj().m_vecWork[1].m_vInfl;
    ASSERT_EQ(2, infl.Count());
    EXPECT_EQ("氷 に対して 必殺率 ＋ 30", ListRow(Item(IDC_DBTYPE_INFL_LIST), 0));
    EXPECT_EQ(150, infl[1].m_nValue);
    EXPECT_EQ(0u, boxes_.calls.size());
}

TEST_F(SkillTypePageTest, ApplyingFewerTypesDropsInfluencesNamingRemovedOnes)
{
    OpenTypes();
    std::thread answer = AnswerInput("データ数", "1");
    ClickItem(Page(), IDC_DB_COUNT);
    answer.join();
    ASSERT_EQ(2, PageObj().m_vecWork.Count());
    Press(PSBTN_APPLYNOW);
    VECTOR_CLASS<cCompatiType> saved;
    {
        cCompatiType::DeferCleanup keep;  // read the file as it is
        ASSERT_EQ(1, LoadVectorFile(saved, g_strPathCompatiType));
    }
    ASSERT_EQ(2, saved.Count());
    EXPECT_EQ("炎", saved[1].m_strName);
    EXPECT_EQ(0, saved[1].m_vInfl.Count()) << "the influence against 氷 names a removed type";
}

}  // namespace
