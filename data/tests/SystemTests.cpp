// System settings.
//  - a new record: equal to reset + SetDefault; the positions that scenes use
//    (terms, commands, parameters, keys), the derived fields
//  - the time-line reference: defaults (3.3 / 2.7), no waiting, one side or
//    both sides without agility (no division by zero), the simple mode's copy
//  - a version-12 file, byte by byte: every upgrade step, ending with the
//    layout of a new project
//  - consistency pass: music choices and the formation background past their tables
//  - round trip: written, read back equal, written again byte for byte
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/Database.h"
#include "data/System.h"
#include "data/tests/TestBytes.h"
#include "tests/common/TempDir.h"

namespace {

class SystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateReportFile("report.txt");
        g_bConvert = 0;
        g_Database.SetDefault();
    }
    void TearDown() override { g_Database.SetDefault(); }

    TempDir m_dir;
    BoxRecorder m_boxes;
};

std::vector<std::string> Names(const VECTOR_CLASS<cCmd> &cmds)
{
    std::vector<std::string> out;
    for (const cCmd &c : cmds) out.push_back(c.m_strName);
    return out;
}

void Cmds(TestBytes &b, std::initializer_list<const char *> names)
{
    b.I32(static_cast<int32_t>(names.size()));
    for (const char *n : names) b.Str(n).I32(1);
}

// A System.dat as a version-12 editor wrote it: only the fields of that
// version, 35 terms, 16 sound effects, three music choices, 12 formation
// commands, no keys.
std::vector<unsigned char> Version12File()
{
    TestBytes b;
    b.I32(12);
    b.I32(0).I32(0).I32(0).F64(0).I32(1);          // AI switch, random growth
    b.I32(0).I32(0).F64(0).I32(1);                 // random sense
    b.I32(1).I32(0);                               // scouting
    for (int i = 0; i < 9; ++i) b.F64(1.0);        // stat rates
    for (int i = 0; i < 9; ++i) b.I32(100);        // enemy stat percentages
    b.I32(10).F64(1.0).F64(1.5);                   // experience base, level rate, finish rate
    b.I32(0).I32(0);                               // react after kill, auto turn end
    for (int i = 0; i < 12; ++i) b.I32(0);         // money, hiring, reviving, release, sell
    b.I32(0);                                      // battle mode
    b.I32(27).I32(600).I32(500).I32(100).I32(100).I32(1).I32(10);  // time line
    b.F64(0).F64(0);                               // reference counts
    b.F64(4).F64(2).F64(1).F64(1);                 // hit, critical, damage factors
    b.I32(90).I32(110).I32(50).I32(1);
    b.I32(999);                                    // damage cap
    b.I32(0).I32(0).I32(1);                        // difficulty
    for (int i = 0; i < 9; ++i) b.I32(10);
    b.U8(0).U8(255).U8(0);                         // transparent colour
    b.Str("旧作");
    b.I32(16);
    for (int i = 0; i < 16; ++i) b.Str("se" + std::to_string(i) + ".wav");
    b.I32(3).I32(1).I32(0).I32(1);                 // music choices
    b.I32(1);                                      // forecast
    b.I32(77);                                     // placeholder
    const char *terms[] = {
        "命中率", "ダメージ", "Ｃキー：リスト切替", "Ｖキー：メインスキルへ", "Ｖキー：リザーブスキルへ", "コ",
        "セーブする", "やっぱりやめる", "終了する", "やっぱりやめる", "コ持っています", "いくつ？", "ランダム",
        "勝目！", "の勝利！", "Ｖキー：戦闘終了", "ステージに挑む", "やっぱりやめる", "リーダーがいません！",
        "ターン目", "■勝利条件", "■敗北条件", "■その他", "Ｚキー：ターゲットや目的地を表示", "開始する",
        "やっぱりやめる", "引き返す", "やっぱりやめる", "終了する", "やっぱりやめる", "移動コスト", "移動不可",
        "を倒した！", "は死んでしまった……", "新しいスキルを覚えた！",
    };
    b.I32(35);
    for (const char *t : terms) b.Str(t);
    const char *params[] = {"HP", "SP", "攻撃", "守備", "魔力", "抵抗", "技能", "反応", "敏捷"};
    b.I32(9);
    for (const char *p : params) b.Str(p).I32(1).I32(3).I32(999);
    b.I32(1);                                      // mode image
    Cmds(b, {"初めから", "続きから", "オプション", "ゲーム終了"});
    Cmds(b, {"BGM", "SE", "戻る"});
    Cmds(b, {"ステータス", "ストック", "ショップ", "リーダー", "スカウト", "復活", "放出", "セーブ", "移動",
             "トレーニング", "", "ゲーム終了"});
    Cmds(b, {"スキル", "雇う", "戻る"});
    Cmds(b, {"スキル", "復活させる", "戻る"});
    Cmds(b, {"放出する", "戻る"});
    Cmds(b, {"買う", "売る", "出る"});
    Cmds(b, {"戦闘開始", "エントリー１", "エントリー２", "地形", "必要勝利数", "トレーニング終了"});
    Cmds(b, {"味方", "敵", "スキル", "戻る"});
    Cmds(b, {"エントリー", "スキル", "戻る"});
    Cmds(b, {"配置", "位置変更", "取り消し", "マップ", "ルール", "攻略開始", "引き返す"});
    Cmds(b, {"特殊", "戦闘", "待機", "装備", "スキル", "ストック"});
    Cmds(b, {"サーチ", "ルール", "ストック", "ターン終了"});
    Cmds(b, {"攻撃", "スキル", "クイック", "ストック"});
    b.I32(2).I32(0).Str("火").I32(1).Str("水");    // elements
    b.I32(1).I32(3).Str("剣");                     // one category without its rate
    b.I32(0);                                      // no keys
    return b.b;
}

}  // namespace

TEST_F(SystemTest, NewProjectSettings)
{
    cSystem fresh;
    cSystem reset;
    reset.m_nBattleTime = 3;
    reset.m_vecTerm.clear();
    reset.m_vecElem.resize(5);
    reset.Init();
    reset.SetDefault();
    EXPECT_EQ(1, fresh.Compare(reset));
    EXPECT_EQ(1, reset.Compare(fresh));

    ASSERT_EQ(55u, fresh.m_vecTerm.size());
    EXPECT_EQ("威力", fresh.m_vecTerm[0]);
    EXPECT_EQ("Ｆキー：位置交換", fresh.m_vecTerm[12]);
    EXPECT_EQ("新しいスキルを覚えた！", fresh.m_vecTerm[54]);
    for (int k : {18, 20, 30, 38, 40, 42, 44, 46, 49}) EXPECT_EQ("やっぱりやめる", fresh.m_vecTerm[k]) << k;

    ASSERT_EQ(12u, fresh.m_vecParamInfo.size());
    const int digits[12] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 1};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(digits[i], fresh.m_vecParamInfo[i].m_nDigits) << i;
        EXPECT_EQ(1, fresh.m_vecParamInfo[i].m_bShow) << i;
    }
    EXPECT_EQ("移動力", fresh.m_vecParamInfo[11].m_strName);
    EXPECT_EQ(999, fresh.m_nDamageCap);

    EXPECT_EQ(13u, fresh.m_vecFormCmd.size());
    EXPECT_EQ("ヘルプ", fresh.m_vecFormCmd[11].m_strName);
    EXPECT_EQ(1, fresh.m_vecFormCmd[11].m_bEnable);
    EXPECT_EQ(std::vector<std::string>({"このステージをリトライ", "このステージをクリア", "ターンスキップ",
                                        "コモン変数の確認", "ゲーム終了"}),
              Names(fresh.m_vecTestCmd));
    EXPECT_EQ(7u, fresh.m_vecPrepareCmd.size());

    const char *keys[7] = {"WindowMode", "Color", "VSync", "FrameRate", "ShowFps", "English", "Midi_DirectMusic"};
    const int values[7] = {2, 0, 2, 60, 2, 0, 1};
    ASSERT_EQ(7u, fresh.m_vecIni.size());
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(keys[i], fresh.m_vecIni[i].m_strKey);
        EXPECT_EQ(values[i], fresh.m_vecIni[i].m_nValue);
        EXPECT_EQ(0, fresh.m_vecIni[i].m_nKind);
    }

    EXPECT_EQ(18u, fresh.m_vecSeFile.size());
    EXPECT_EQ(std::vector<int>({0, 0, 0, 0, 0}), std::vector<int>(fresh.m_vecBgm));
    EXPECT_EQ(std::vector<char>({1, 1, 1, 1, 1}), std::vector<char>(fresh.m_vecBgmLoop));
    EXPECT_EQ(std::vector<int>({1, 1, 1, 1}), std::vector<int>(fresh.m_vecForecastItem));
    EXPECT_EQ(2u, fresh.m_vecElem.size());
    ASSERT_EQ(1u, fresh.m_vecCateg.size());
    EXPECT_EQ(1.0, fresh.m_vecCateg[0].m_dRate);
    EXPECT_DOUBLE_EQ(3.3, fresh.m_dRefActions[0]);
    EXPECT_DOUBLE_EQ(2.7, fresh.m_dRefActions[1]);
    EXPECT_EQ(1, fresh.m_nFormBack);
}

TEST_F(SystemTest, TimeLineReference)
{
    struct Case { int ticks, i0, i1, p0, p1, wait; double out0, out1; } cases[] = {
        {27, 600, 500, 100, 100, 1, 3.3, 2.7},   // the defaults
        {27, 600, 500, 100, 100, 0, 3.3, 3.2},   // the defender gains from the first tick
        {27, 600, 500, 0, 0, 1, 0.0, 0.0},       // nobody gains: nothing to show
        {27, 600, 500, 0, 100, 1, 0.6, 0.5},     // the attacker never acts, the defender never starts
        {27, 1000, 500, 0, 100, 1, 1.0, 5.7},    // the attacker acts at once
        {10, 0, 0, 300, 100, 1, 1.5, 0.1},       // 150 and 50 a tick; 2 ticks left after the first action
    };
    for (const Case &c : cases) {
        const int init[2] = {c.i0, c.i1};
        const int agi[2] = {c.p0, c.p1};
        double out[2] = {-1, -1};
        cSystem::CalcTimeScale(out, c.ticks, init, agi, c.wait);
        EXPECT_DOUBLE_EQ(c.out0, out[0]) << c.p0 << " " << c.p1 << " " << c.wait;
        EXPECT_DOUBLE_EQ(c.out1, out[1]) << c.p0 << " " << c.p1 << " " << c.wait;
    }

    // The simple mode shows its base counts; Validate picks the mode.
    cSystem sys;
    sys.m_nTurnMode = 1;
    sys.m_nBaseActions[0] = 2;
    sys.m_nBaseActions[1] = 3;
    sys.Validate();
    EXPECT_EQ(2.0, sys.m_dRefActions[0]);
    EXPECT_EQ(3.0, sys.m_dRefActions[1]);
}

TEST_F(SystemTest, Version12FileUpgradesToTheNewLayout)
{
    TempDir::WriteBytes("System.dat", Version12File());
    cSystem sys;
    ASSERT_EQ(1, sys.Load("System.dat"));
    EXPECT_EQ(77, g_nSerialPlaceholder);  // before a new record resets it
    const cSystem fresh;

    // Terms: the inserted texts end where a new project has them. Term 11
    // keeps the older wording that the upgrade gives it.
    ASSERT_EQ(55u, sys.m_vecTerm.size());
    for (int k = 0; k < 55; ++k) {
        if (k == 11) continue;
        EXPECT_EQ(fresh.m_vecTerm[k], sys.m_vecTerm[k]) << k;
    }
    EXPECT_EQ("ＡＳキー：キャラの切替", sys.m_vecTerm[11]);

    // Sound effects: two empty slots inserted, at 13 and then at 7, which
    // moves the first one to 14.
    ASSERT_EQ(18u, sys.m_vecSeFile.size());
    for (int i = 0; i < 18; ++i) {
        const int old = i < 7 ? i : i == 7 ? -1 : i < 14 ? i - 1 : i == 14 ? -1 : i - 2;
        EXPECT_EQ(old < 0 ? "" : "se" + std::to_string(old) + ".wav", sys.m_vecSeFile[i]) << i;
    }
    EXPECT_EQ(std::vector<int>({1, 0, 1, 0, 0}), std::vector<int>(sys.m_vecBgm));
    EXPECT_EQ(std::vector<char>({1, 1, 1, 1, 1}), std::vector<char>(sys.m_vecBgmLoop));

    EXPECT_EQ(Names(fresh.m_vecFormCmd), Names(sys.m_vecFormCmd));
    EXPECT_EQ(0, sys.m_vecFormCmd[11].m_bEnable);
    EXPECT_EQ(1, sys.m_vecFormCmd[12].m_bEnable);
    EXPECT_EQ(1, SerialVectorCompare(sys.m_vecTestCmd, fresh.m_vecTestCmd));
    EXPECT_EQ(1, SerialVectorCompare(sys.m_vecConfigCmd, fresh.m_vecConfigCmd));
    EXPECT_EQ(1, SerialVectorCompare(sys.m_vecIni, fresh.m_vecIni));

    ASSERT_EQ(12u, sys.m_vecParamInfo.size());
    EXPECT_EQ("敏捷", sys.m_vecParamInfo[8].m_strName);
    EXPECT_EQ("", sys.m_vecParamInfo[9].m_strName);
    EXPECT_EQ(3, sys.m_vecParamInfo[9].m_nDigits);

    EXPECT_EQ(1, sys.m_nExpMin);
    EXPECT_EQ(9999, sys.m_nExpMax);
    EXPECT_EQ(-2, sys.m_nGrowTimeMin);
    EXPECT_EQ(2, sys.m_nGrowTimeMax);
    EXPECT_EQ(2, sys.m_nRandGrowUnit);
    EXPECT_EQ(1, sys.m_bRandChange);
    EXPECT_EQ(10, sys.m_nRandChangeCount);
    EXPECT_EQ(60, sys.m_nFont);
    EXPECT_EQ(1, sys.m_bTwoSkillLists);
    EXPECT_EQ(1, sys.m_nRandSenseUnit);
    EXPECT_EQ(255, sys.m_byTransG);
    EXPECT_EQ("旧作", sys.m_strGameName);
    ASSERT_EQ(1u, sys.m_vecCateg.size());
    EXPECT_EQ("剣", sys.m_vecCateg[0].m_strName);
    EXPECT_EQ(1.0, sys.m_vecCateg[0].m_dRate);
    EXPECT_EQ("水", sys.m_vecElem[1].m_strName);
    EXPECT_DOUBLE_EQ(3.3, sys.m_dRefActions[0]);  // derived, not the stored 0
    EXPECT_DOUBLE_EQ(2.7, sys.m_dRefActions[1]);
}

TEST_F(SystemTest, ValidateRepairsReferencesPastTheirTables)
{
    cSystem sys;
    sys.m_vecBgm = {1, 2, -1, 0, 1};   // two music entries in the database
    sys.m_nFormBack = 2;               // two backgrounds
    sys.m_vecParamInfo[0].m_nMax = 12345;
    sys.Validate();
    EXPECT_EQ(std::vector<int>({1, 0, 0, 0, 1}), std::vector<int>(sys.m_vecBgm));
    EXPECT_EQ(1, sys.m_nFormBack);
    EXPECT_EQ(5, sys.m_vecParamInfo[0].m_nDigits);
    EXPECT_EQ(12345, sys.m_nDamageCap);

    sys.m_nFormBack = -1;
    sys.Validate();
    EXPECT_EQ(1, sys.m_nFormBack);
    sys.m_nFormBack = 0;
    sys.Validate();
    EXPECT_EQ(0, sys.m_nFormBack);

    // No parameter records (a damaged file): the cap stays, nothing fails.
    sys.m_vecParamInfo.clear();
    sys.Validate();
    EXPECT_EQ(12345, sys.m_nDamageCap);
}

TEST_F(SystemTest, RoundTripIsExact)
{
    cSystem sys;
    sys.m_strGameName = "クィルの旅";
    sys.m_dStatRate[8] = 1.25;
    sys.m_vecTerm[30] = "やめておく";
    sys.m_vecFormCmd[3].m_bEnable = 0;
    sys.m_vecElem[1].m_strName = "光";
    sys.m_vecBackSpare.resize(1);
    // A new spare background entry: 1, -0.1, 0.1.
    EXPECT_EQ(1, sys.m_vecBackSpare[0].m_nValue);
    EXPECT_DOUBLE_EQ(-0.1, sys.m_vecBackSpare[0].m_dValue1);
    EXPECT_DOUBLE_EQ(0.1, sys.m_vecBackSpare[0].m_dValue2);
    sys.m_vecBackSpare[0].m_dValue2 = 0.5;
    sys.m_sWindowBright = -40;
    sys.m_nSpare = 7;
    g_nSerialPlaceholder = 1234;
    ASSERT_EQ(1, sys.Save("System.dat"));
    const std::vector<unsigned char> first = TempDir::ReadBytes("System.dat");

    g_nSerialPlaceholder = 0;
    cSystem back;
    ASSERT_EQ(1, back.Load("System.dat"));
    EXPECT_EQ(1, back.Compare(sys));
    ASSERT_EQ(1, back.Save("System.dat"));
    EXPECT_EQ(first, TempDir::ReadBytes("System.dat"));
}
