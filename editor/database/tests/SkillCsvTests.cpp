// The skill CSV file: the table the export builds, the import's checks and
// conversions, and the two commands over a stand-in page (no window; boxes
// through the box seam, Explorer through its seam).
//  - the table: nine heading rows as written, then a row of 43 cells per
//    skill from 1; a list of 2 skills gives 10 rows
//  - round trips through the file: unchanged skills, names with a comma and
//    a double quote
//  - refusals (type cell, no "No." cell, misnumbered rows, wrong count with
//    both numbers) leave the skills as they were
//  - columns by name: reordered, unknown, repeated; a short row ends its
//    column for the later skills
//  - conversions: full-width digits, clamped and cut values with one box each
//    naming the stored value, huge, "nan" and non-numeric cells
//  - export: No at either question, an existing file untouched, a missing csv
//    folder, a write failing after the open; import: refusal restores the
//    working vector, success selects the extra row
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "data/CsvFile.h"
#include "data/ProjectPaths.h"
#include "data/SkillCsv.h"
#include "data/tests/TestSupport.h"
#include "editor/database/SkillCsvCommands.h"
#include "editor/database/SkillCsvTable.h"

namespace {

using testsupport::BoxCall;

// Answers boxes from a script (OK once the script is used up) and records them.
class ScriptedBoxes {
public:
    explicit ScriptedBoxes(std::deque<int> answers = {}) : answers_(std::move(answers))
    {
        Current() = this;
        previous_ = SetMessageBoxFn(&ScriptedBoxes::Show);
    }
    ~ScriptedBoxes()
    {
        SetMessageBoxFn(previous_);
        Current() = nullptr;
    }
    std::vector<BoxCall> calls;
    std::string Texts() const
    {
        std::string out;
        for (const BoxCall &c : calls) out += c.text + "\n--\n";
        return out;
    }

private:
    static ScriptedBoxes *&Current()
    {
        static ScriptedBoxes *current = nullptr;
        return current;
    }
    static int Show(HWND owner, const char *text, const char *caption, UINT type)
    {
        ScriptedBoxes *s = Current();
        s->calls.push_back({owner, text ? text : "", caption ? caption : "(none)", type});
        if (s->answers_.empty()) return IDOK;
        int a = s->answers_.front();
        s->answers_.pop_front();
        return a;
    }
    std::deque<int> answers_;
    MessageBoxFn previous_ = nullptr;
};

std::vector<std::string> g_explorerPaths;
BOOL RecordExplorer(const char *path, HWND)
{
    g_explorerPaths.push_back(path);
    return TRUE;
}

class SkillCsvFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (g_vecSkillCsvColumn.empty()) InitSkillCsvColumns(g_vecSkillCsvColumn);
        g_explorerPaths.clear();
        previousExplorer_ = SetShowInExplorerFn(&RecordExplorer);
    }
    void TearDown() override { SetShowInExplorerFn(previousExplorer_); }

    static VECTOR_CLASS<cSkill> Skills(int n)
    {
        VECTOR_CLASS<cSkill> skills(n);
        for (int i = 0; i < n; ++i) {
            skills[i].m_nIndex = i;
            skills[i].m_strName = "技" + std::to_string(i);
            skills[i].m_nPrice = 100 * i;
            skills[i].m_nHitRate = 90 + i;
            skills[i].m_dSortNo = 1.25 * i;
            skills[i].m_byAlpha = static_cast<unsigned char>(200 + i);
            skills[i].m_nSubEffectB[8] = -i;
        }
        return skills;
    }
    static CSV_TABLE Table(VECTOR_CLASS<cSkill> skills, const char *type = "スキル01")
    {
        CSV_TABLE t;
        BuildSkillCsvTable(t, skills, g_vecSkillCsvColumn, type);
        return t;
    }
    static int Column(const char *name)
    {
        for (int i = 0; i < g_vecSkillCsvColumn.Count(); ++i)
            if (g_vecSkillCsvColumn[i].m_strName == name) return i + 1;
        return -1;
    }
    static bool Same(const VECTOR_CLASS<cSkill> &a, const VECTOR_CLASS<cSkill> &b)
    {
        if (a.Count() != b.Count()) return false;
        for (int i = 0; i < a.Count(); ++i)
            if (!a[i].Compare(b[i])) return false;
        return true;
    }
    ShowInExplorerFn previousExplorer_ = nullptr;
};

}  // namespace

TEST_F(SkillCsvFile, TheTableRows)
{
    CSV_TABLE t = Table(Skills(2));
    ASSERT_EQ(10, t.Count());
    EXPECT_EQ(CSV_ROW{"テキストエディタではなくExcelで編集してください。"}, t[0]);
    EXPECT_EQ(CSV_ROW{"※データ行より上（設定値以外）は原則編集禁止。データが読み込めなくなる可能性があります。"}, t[1]);
    EXPECT_EQ(CSV_ROW{""}, t[2]);
    EXPECT_EQ(CSV_ROW{"データタイプ"}, t[3]);
    EXPECT_EQ(CSV_ROW{"スキル01"}, t[4]);
    EXPECT_EQ(CSV_ROW{""}, t[5]);
    for (int r = 6; r < 10; ++r) EXPECT_EQ(43, t[r].Count()) << r;
    EXPECT_EQ("ヒント→", t[6][0]);
    EXPECT_EQ("0なら売却不可", t[6][3]);
    EXPECT_EQ("制限→", t[7][0]);
    EXPECT_EQ("8文字まで", t[7][1]);
    EXPECT_EQ("", t[7][42]);
    EXPECT_EQ("No.", t[8][0]);
    EXPECT_EQ("スキル名_d", t[8][1]);
    EXPECT_EQ("Memo", t[8][42]);
    EXPECT_EQ("1", t[9][0]);
    EXPECT_EQ("技1", t[9][1]);
    EXPECT_EQ("100", t[9][3]);
    EXPECT_EQ("1.25", t[9][13]);
    EXPECT_EQ("201", t[9][41]);
    EXPECT_EQ("", t[9][42]);
    EXPECT_EQ("スキル03", SkillCsvTypeText(2));
    EXPECT_EQ(9, Table(Skills(1)).Count());
}

TEST_F(SkillCsvFile, RoundTripThroughTheFile)
{
    testsupport::TempFolder folder;
    ScriptedBoxes boxes;
    VECTOR_CLASS<cSkill> skills = Skills(4);
    skills[1].m_strName = "A,B";
    skills[2].m_strName = "言\"う\"";
    skills[3].m_strHelp = "説明,です";
    skills[3].m_dLearnLvSense = 2.5;
    ASSERT_EQ(1, WriteCsvFile("s.csv", Table(skills)));
    CSV_TABLE read;
    ASSERT_EQ(1, ReadCsvFile("s.csv", read));
    VECTOR_CLASS<cSkill> back = Skills(4);
    ASSERT_EQ(1, ImportSkillCsv(back, read, g_vecSkillCsvColumn, "スキル01"));
    EXPECT_TRUE(Same(skills, back));
    EXPECT_EQ("A,B", back[1].m_strName);
    EXPECT_EQ("言\"う\"", back[2].m_strName);
    EXPECT_TRUE(boxes.calls.empty()) << boxes.Texts();
}

TEST_F(SkillCsvFile, RefusalsLeaveTheSkills)
{
    const VECTOR_CLASS<cSkill> skills = Skills(4);
    VECTOR_CLASS<cSkill> other = Skills(4);
    for (cSkill &s : other) s.m_nPrice = 7;
    struct Case {
        const char *what;
        CSV_TABLE table;
        const char *message;
    };
    CSV_TABLE noNumber = Table(other);
    noNumber[8][0] = "番号";
    CSV_TABLE gap = Table(other);
    gap[11][0] = "4";
    CSV_TABLE tooMany = Table(Skills(5));
    CSV_TABLE tooFew = Table(Skills(3));
    CSV_TABLE typeMoved = Table(other);
    typeMoved[4] = {"", "スキル01"};  // the type text not under the heading
    const Case cases[] = {
        {"another list's file", Table(other, "スキル02"), "不正なファイルです。データタイプのセルが不正です。"},
        {"type text moved", typeMoved, "不正なファイルです。データタイプのセルが不正です。"},
        {"empty table", CSV_TABLE(), "不正なファイルです。データタイプのセルが不正です。"},
        {"no No. cell", noNumber, "不正なファイルです。「No.」セルがありません。"},
        {"rows 1, 2, 4", gap,
         "不正なファイルです。「No.」列が1列目にないかデータ番号が昇順（1～X）に並んでいない可能性があります。"},
        {"one row too many", tooMany,
         "不正なファイルです。データ数が一致しません。（csvファイルのデータ 4個 ≠ ゲームのデータ 3個）"},
        {"one row too few", tooFew,
         "不正なファイルです。データ数が一致しません。（csvファイルのデータ 2個 ≠ ゲームのデータ 3個）"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedBoxes boxes;
        VECTOR_CLASS<cSkill> work = skills;
        EXPECT_EQ(0, ImportSkillCsv(work, c.table, g_vecSkillCsvColumn, "スキル01"));
        EXPECT_TRUE(Same(skills, work));
        ASSERT_EQ(1u, boxes.calls.size());
        EXPECT_EQ(c.message, boxes.calls[0].text);
        EXPECT_EQ("エラー", boxes.calls[0].caption);
    }
}

TEST_F(SkillCsvFile, ColumnsByName)
{
    ScriptedBoxes boxes;
    // Header: an unknown column, then 命中率 before the name, then 値段 twice.
    CSV_TABLE t = Table(Skills(1));
    t[8] = {"No.", "謎の列", "命中率(%)_d", "スキル名_d", "値段_d", "値段_d"};
    t.push_back({"1", "x", "50", "火", "10", "20"});
    t.push_back({"2", "y", "60", "水"});      // ends before 値段: the column stops here
    t.push_back({"3", "z", "70", "風", "30", "40"});
    VECTOR_CLASS<cSkill> skills = Skills(4);
    ASSERT_EQ(1, ImportSkillCsv(skills, t, g_vecSkillCsvColumn, "スキル01"));
    EXPECT_EQ("火", skills[1].m_strName);
    EXPECT_EQ("水", skills[2].m_strName);
    EXPECT_EQ("風", skills[3].m_strName);
    EXPECT_EQ(50, skills[1].m_nHitRate);
    EXPECT_EQ(70, skills[3].m_nHitRate);
    EXPECT_EQ(20, skills[1].m_nPrice);   // the later cell of the same name wins
    EXPECT_EQ(200, skills[2].m_nPrice);  // the short row kept its value ...
    EXPECT_EQ(300, skills[3].m_nPrice);  // ... and so did every later skill
    EXPECT_EQ(93, Skills(4)[3].m_nHitRate);
    EXPECT_EQ(203, skills[3].m_byAlpha);  // columns missing from the header change nothing
    EXPECT_TRUE(boxes.calls.empty()) << boxes.Texts();
}

TEST_F(SkillCsvFile, ConvertedCells)
{
    struct Case {
        const char *column;
        const char *cell;
        const char *message;  // empty: no box
    };
    const Case cases[] = {
        {"命中率(%)_d", "１２０", ""},
        {"命中率(%)_d", "１０００", "「技1」の「命中率(%)_d」が定められた範囲にありません。値は「999」になります。"},
        {"効果値_d", "－５", ""},
        {"値段_d", "99999999999999999999", "「技1」の「値段_d」が定められた範囲にありません。値は「999999」になります。"},
        {"値段_d", "abc", ""},
        {"拡大率(%)_d", "", "「技1」の「拡大率(%)_d」が定められた範囲にありません。値は「1」になります。"},
        {"透明度_d", "300", "「技1」の「透明度_d」が定められた範囲にありません。値は「255」になります。"},
        {"ソート番号_d", "nan", "「技1」の「ソート番号_d」が定められた範囲にありません。値は「0.000000」になります。"},
        {"ソート番号_d", "１２．５", ""},
        {"説明_d", "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十",
         "「技1」の「説明_d」の文字数がオーバーしています。値は「一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一二三四五六七八」になります。"},
        {"説明_d", "#P1#P2#P3#P4#P5#P6#P7#P8#P9#P10#P11#P12#P13#P14#P15#P16#P17#P18#P19#P20", ""},
        {"スキル名_d", "とても長い名前の技だ", "「とても長い名前の」の「スキル名_d」の文字数がオーバーしています。値は「とても長い名前の」になります。"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.cell);
        CSV_TABLE t = Table(Skills(1));
        t[8] = {"No.", c.column};
        t.push_back({"1", c.cell});
        ScriptedBoxes boxes;
        VECTOR_CLASS<cSkill> skills = Skills(2);
        ASSERT_EQ(1, ImportSkillCsv(skills, t, g_vecSkillCsvColumn, "スキル01"));
        if (*c.message) {
            ASSERT_EQ(1u, boxes.calls.size());
            EXPECT_EQ(c.message, boxes.calls[0].text);
            EXPECT_EQ("(none)", boxes.calls[0].caption);
        } else {
            EXPECT_TRUE(boxes.calls.empty()) << boxes.Texts();
        }
    }
    // The stored values of the quiet cases.
    CSV_TABLE t = Table(Skills(1));
    t[8] = {"No.", "命中率(%)_d", "効果値_d", "ソート番号_d", "値段_d"};
    t.push_back({"1", "１２０", "－５", "１２．５", "abc"});
    VECTOR_CLASS<cSkill> skills = Skills(2);
    ASSERT_EQ(1, ImportSkillCsv(skills, t, g_vecSkillCsvColumn, "スキル01"));
    EXPECT_EQ(120, skills[1].m_nHitRate);
    EXPECT_EQ(-5, skills[1].m_nEffectValue);
    EXPECT_DOUBLE_EQ(12.5, skills[1].m_dSortNo);
    EXPECT_EQ(0, skills[1].m_nPrice);
}

namespace {

// The skill page as the commands see it.
class FakePage : public SKILL_CSV_PAGE {
public:
    cSkillList list;
    VECTOR_CLASS<cSkill> working;
    int commits = 0, afterImports = 0;
    HWND CsvOwnerWindow() override { return reinterpret_cast<HWND>(0x1234); }
    void CsvCommit() override
    {
        ++commits;
        list.m_vSkill = working;
    }
    cSkillList &CsvSkillList() override { return list; }
    VECTOR_CLASS<cSkill> &CsvWorkingSkills() override { return working; }
    void CsvAfterImport() override { ++afterImports; }
};

struct FailingWrite {
    CsvWriteFn previous;
    FailingWrite()
    {
        previous = SetCsvWriteFn([](const void *, size_t, size_t, FILE *) -> size_t { return 0; });
    }
    ~FailingWrite() { SetCsvWriteFn(previous); }
};

}  // namespace

TEST_F(SkillCsvFile, ExportCommand)
{
    testsupport::TempFolder folder;
    CreateDirectoryA("csv", nullptr);
    FakePage page;
    page.list.m_nIndex = 1;
    page.list.m_strName = "魔法";
    page.working = Skills(3);
    const char *path = "csv\\Skill02.csv";

    {   // No at the first question: nothing committed, nothing written.
        ScriptedBoxes boxes({IDNO});
        EXPECT_EQ(0, RunSkillCsvExport(page));
        ASSERT_EQ(2u, boxes.calls.size());
        EXPECT_EQ("CSVファイルの保存", boxes.calls[0].caption);
        EXPECT_EQ(UINT(MB_YESNO), boxes.calls[0].type);
        EXPECT_EQ(reinterpret_cast<HWND>(0x1234), boxes.calls[0].owner);
        EXPECT_EQ("中止しました。", boxes.calls[1].text);
        EXPECT_EQ("CSVファイルの保存", boxes.calls[1].caption);
        EXPECT_EQ(0, page.commits);
    }
    {   // No at the second: committed, nothing written.
        ScriptedBoxes boxes({IDYES, IDNO});
        EXPECT_EQ(0, RunSkillCsvExport(page));
        ASSERT_EQ(3u, boxes.calls.size());
        EXPECT_EQ("魔法データをCSV形式のファイル「csv\\Skill02.csv」（相対パス）に保存します。\n\n"
                  "※CSV形式のファイルはExcelで編集してください。\n\n「csv\\Skill02.csv」に保存しますか？",
                  boxes.calls[1].text);
        EXPECT_EQ("中止しました。", boxes.calls[2].text);
        EXPECT_EQ(1, page.commits);
    }
    EXPECT_FALSE(testsupport::Exists(path));
    {   // A write failing after the open.
        FailingWrite failing;
        ScriptedBoxes boxes({IDYES, IDYES});
        EXPECT_EQ(0, RunSkillCsvExport(page));
        ASSERT_EQ(3u, boxes.calls.size());
        EXPECT_EQ("「csv\\Skill02.csv」の保存に失敗しました。\nExcelなどで使用中の可能性があります。", boxes.calls[2].text);
        EXPECT_FALSE(testsupport::Exists(path));
    }
    {   // Written.
        page.working[2].m_strName = "変更";
        ScriptedBoxes boxes({IDYES, IDYES});
        g_explorerPaths.clear();
        EXPECT_EQ(1, RunSkillCsvExport(page));
        ASSERT_EQ(3u, boxes.calls.size());
        EXPECT_EQ("保存完了！", boxes.calls[2].text);
        EXPECT_EQ(path, boxes.calls[2].caption);
        EXPECT_EQ(std::vector<std::string>{path}, g_explorerPaths);
        CSV_TABLE t;
        ASSERT_EQ(1, ReadCsvFile(path, t));
        ASSERT_EQ(11, t.Count());
        EXPECT_EQ("スキル02", t[4].At(0));
        EXPECT_EQ("変更", t[10].At(1));  // the committed state
    }
    const std::string bytes = testsupport::ReadAll(path);
    {   // An existing file is never overwritten.
        page.working[2].m_strName = "また変更";
        ScriptedBoxes boxes({IDYES, IDYES});
        g_explorerPaths.clear();
        EXPECT_EQ(0, RunSkillCsvExport(page));
        ASSERT_EQ(3u, boxes.calls.size());
        EXPECT_EQ("保存に失敗しました。\n「csv\\Skill02.csv」は既に存在します。\n"
                  "新しいCSVファイルを保存するために既存ファイルを削除するかファイル名を変更してから、"
                  "再度このコマンドを実行して下さい。",
                  boxes.calls[2].text);
        EXPECT_EQ(std::vector<std::string>{path}, g_explorerPaths);
        EXPECT_EQ(bytes, testsupport::ReadAll(path));
    }
    {   // No csv folder.
        DeleteFileA(path);
        RemoveDirectoryA("csv");
        ScriptedBoxes boxes({IDYES, IDYES});
        EXPECT_EQ(0, RunSkillCsvExport(page));
        ASSERT_EQ(3u, boxes.calls.size());
        EXPECT_EQ("「csv\\Skill02.csv」の保存に失敗しました。\nExcelなどで使用中の可能性があります。", boxes.calls[2].text);
    }
}

TEST_F(SkillCsvFile, ImportCommand)
{
    testsupport::TempFolder folder;
    CreateDirectoryA("csv", nullptr);
    FakePage page;
    page.list.m_nIndex = 0;
    page.list.m_strName = "技能";
    page.working = Skills(3);
    const char *path = "csv\\Skill01.csv";
    {   // No file.
        ScriptedBoxes boxes({IDYES, IDYES});
        EXPECT_EQ(0, RunSkillCsvImport(page));
        ASSERT_EQ(3u, boxes.calls.size());
        EXPECT_EQ("CSVファイルの読込", boxes.calls[0].caption);
        EXPECT_EQ("CSV形式のファイル「csv\\Skill01.csv」（相対パス）から技能データを読み込んで更新します。\n\n"
                  "※CSV形式のファイルはExcelで編集してください。\n"
                  "※現在（読み込む前）のデータ数とCSVファイルのデータ数が一致しないと読み込みに失敗します。\n\n"
                  "「csv\\Skill01.csv」を読み込みますか？",
                  boxes.calls[1].text);
        EXPECT_EQ("「csv\\Skill01.csv」の読み込みに失敗しました。\nファイルが存在しない、またはExcelなどで使用中の可能性があります。",
                  boxes.calls[2].text);
    }
    VECTOR_CLASS<cSkill> edited = Skills(3);
    edited[2].m_strName = "新名";
    edited[2].m_nHitRate = 11;
    ASSERT_EQ(1, WriteCsvFile(path, Table(edited)));
    {   // No at the second question.
        ScriptedBoxes boxes({IDYES, IDNO});
        EXPECT_EQ(0, RunSkillCsvImport(page));
        EXPECT_EQ("中止しました。", boxes.calls.back().text);
        EXPECT_TRUE(Same(Skills(3), page.working));
    }
    {   // Refused: one skill more than the file has.
        page.working = Skills(4);
        ScriptedBoxes boxes({IDYES, IDYES});
        EXPECT_EQ(0, RunSkillCsvImport(page));
        EXPECT_TRUE(Same(Skills(4), page.working));
        EXPECT_EQ(0, page.afterImports);
    }
    {   // Imported.
        page.working = Skills(3);
        ScriptedBoxes boxes({IDYES, IDYES});
        g_explorerPaths.clear();
        EXPECT_EQ(1, RunSkillCsvImport(page));
        EXPECT_TRUE(Same(edited, page.working));
        EXPECT_EQ(1, page.afterImports);
        ASSERT_EQ(3u, boxes.calls.size());
        EXPECT_EQ("読み込み完了！\n念のため設定値に問題がないか確認してください。\n"
                  "問題があった場合、「キャンセル」ボタンを押すことで読み込む前の設定に戻せます。",
                  boxes.calls[2].text);
        EXPECT_EQ(path, boxes.calls[2].caption);
        EXPECT_EQ(std::vector<std::string>{path}, g_explorerPaths);
        // What the commit before the import handed on is the state before it.
        EXPECT_TRUE(Same(Skills(3), page.list.m_vSkill));
    }
}
