/*
 * Defines the choice lists declared in data/OptionLists.h. The extern declaration there gives each
 * constexpr array external linkage. A definition whose element count differs from its declaration
 * (rows plus one, or just rows for the CSV kinds) conflicts with it and does not compile. Each
 * definition is then asserted at compile time with the data/TextTable.h helper named in its
 * assertion.
 */
#include "data/OptionLists.h"

#include "data/TextTable.h"

// Database pages and their dialogs.

constexpr const char *g_strInflTarget[] = {
    "命中率",  // 0
    "必殺率",  // 1
    "ダメージ",  // 2
    "",
};
// Three rows and the marker make the four declared elements, so a fourth row would need
// kInflTargetRows raised to 4 as well.
static_assert(EndsAfterRows(g_strInflTarget), "g_strInflTarget: rows and end marker");

// Rows 0, 1 and 2 are the values of BackDrawKind in data/Media.h, which cEdBack::m_nDrawKind
// stores, so the enum and this list must keep the same order.
constexpr const char *g_strBackDrawKind[] = {
    "マップチップを並べる ※戦闘背景にのみ有効",  // 0
    "画像で指定",  // 1
    "色で指定",  // 2
    "",
};
static_assert(EndsAfterRows(g_strBackDrawKind), "g_strBackDrawKind: rows and end marker");

// Stored in cBattleAI::m_nAction, so a battle-AI entry holds 0, 1 or 2.
constexpr const char *g_strBattleCmd[] = {
    "攻撃",  // 0
    "スキル",  // 1
    "クイック",  // 2
    "",
};
static_assert(EndsAfterRows(g_strBattleCmd), "g_strBattleCmd: rows and end marker");

constexpr const char *g_strSelfOther[] = {
    "自分",  // 0
    "相手",  // 1
    "",
};
static_assert(EndsAfterRows(g_strSelfOther), "g_strSelfOther: rows and end marker");

// Fifteen rows plus the marker give sixteen elements, matching kParamNameRows + 1.
constexpr const char *g_strParamName[] = {
    "HP",  // 0
    "SP",  // 1
    "攻撃",  // 2
    "守備",  // 3
    "魔力",  // 4
    "抵抗",  // 5
    "技能",  // 6
    "反応",  // 7
    "敏捷",  // 8
    "クラス",  // 9
    "レベル",  // 10
    "ターン",  // 11
    "残りターン数",  // 12
    "時間",  // 13
    "地形",  // 14
    "",
};
static_assert(EndsAfterRows(g_strParamName), "g_strParamName: rows and end marker");

// cEnemy::m_nFightRule holds 0, 1 or 2.
constexpr const char *g_strFightRule[] = {
    "倒すと闘える",  // 0
    "最初から闘える",  // 1
    "闘えない",  // 2
    "",
};
static_assert(EndsAfterRows(g_strFightRule), "g_strFightRule: rows and end marker");

// cLand::m_nSpecialEffect is a row of this two-row list, so 0 and 1 are its only valid values.
constexpr const char *g_strTimeMod[] = {
    "なし",  // 0
    "戦闘時間の修正(%)",  // 1
    "",
};
static_assert(EndsAfterRows(g_strTimeMod), "g_strTimeMod: rows and end marker");

constexpr const char *g_strSkillCost[] = {
    "SPを消費",  // 0
    "回数を制限",  // 1
    "",
};
static_assert(EndsAfterRows(g_strSkillCost), "g_strSkillCost: rows and end marker");

// Ten rows, 0 to 9, so a cSkill::m_nKind of 10 or more has no row.
constexpr const char *g_strSkillKind[] = {
    "物理攻撃",  // 0
    "魔法攻撃",  // 1
    "回復",  // 2
    "ダメージ軽減",  // 3
    "時間",  // 4
    "補助",  // 5
    "地形",  // 6
    "物理武器（使用不可）",  // 7
    "魔法武器（使用不可）",  // 8
    "防具（使用不可）",  // 9
    "",
};
static_assert(EndsAfterRows(g_strSkillKind), "g_strSkillKind: rows and end marker");

// cSkill::m_nTarget takes rows 0 to 3.
constexpr const char *g_strSkillTarget[] = {
    "自分",  // 0
    "相手",  // 1
    "時間",  // 2
    "地形",  // 3
    "",
};
static_assert(EndsAfterRows(g_strSkillTarget), "g_strSkillTarget: rows and end marker");

constexpr const char *g_strWeaponKind[] = {
    "物理武器",  // 0
    "魔法武器",  // 1
    "",
};
static_assert(EndsAfterRows(g_strWeaponKind), "g_strWeaponKind: rows and end marker");

// A one-row list still carries the marker, making two elements in all.
constexpr const char *g_strNone[] = {
    "なし",  // 0
    "",
};
static_assert(EndsAfterRows(g_strNone), "g_strNone: rows and end marker");

constexpr const char *g_strSlotRule[] = {
    "スロット数とカテゴリーの制限有り",  // 0
    "スロット数とカテゴリーの制限無し",  // 1
    "スロットなし",  // 2
    "",
};
static_assert(EndsAfterRows(g_strSlotRule), "g_strSlotRule: rows and end marker");

// The CSV kinds carry no empty marker: there are exactly kCsvKindRows = 5 elements, checked by
// AllRowsFilled instead of EndsAfterRows.
constexpr const char *g_strCsvKind[] = {
    "クラス",  // 0
    "味方",  // 1
    "敵",  // 2
    "スキル",  // 3
    "地形",  // 4
};
// An empty string appended here would make six elements and clash with the declared five.
static_assert(AllRowsFilled(g_strCsvKind), "g_strCsvKind: rows and end marker");

// Movement-AI dialog.

constexpr const char *g_strAiAction[] = {
    "待機",  // 0
    "戦闘",  // 1
    "回復",  // 2
    "",
};
static_assert(EndsAfterRows(g_strAiAction), "g_strAiAction: rows and end marker");

// cMoveAI::m_nArea takes rows 0 to 2.
constexpr const char *g_strAiRange[] = {
    "マップ全範囲内",  // 0
    "行動範囲内",  // 1
    "自分＋隣4マス内",  // 2
    "",
};
static_assert(EndsAfterRows(g_strAiRange), "g_strAiRange: rows and end marker");

// Older files stored fewer targets, and cMoveAI::Read shifts their numbers onto these rows. A
// version 47 target of 5 becomes 6 and then 7, and a version 49 target of 3 becomes 4. So a file
// before version 48 never yields row 3 or row 6, and a file of version 48 or 49 never yields row
// 3.
constexpr const char *g_strAiTarget[] = {
    "最も近い味方",  // 0
    "最も効果的な味方（物理攻撃計算）",  // 1
    "最も効果的な味方（魔法攻撃計算）",  // 2
    "最も効果的な味方（物理と魔法）",  // 3
    "最もHPが低い味方",  // 4
    "リーダーの味方",  // 5
    "味方の誰か（ランダム）",  // 6
    "最も近い敵",  // 7
    "最も弱っている敵",  // 8
    "自分自身",  // 9
    "最も近い目的地",  // 10
    "",
};
static_assert(EndsAfterRows(g_strAiTarget), "g_strAiTarget: rows and end marker");

// cMoveAI::m_nCondStatusParam picks one of these two rows, not a row of g_strParamName.
constexpr const char *g_strHpSp[] = {
    "HP",  // 0
    "SP",  // 1
    "",
};
static_assert(EndsAfterRows(g_strHpSp), "g_strHpSp: rows and end marker");

constexpr const char *g_strCondJoin[] = {
    "全ての条件が真なら成立",  // 0
    "1つ以上の条件が真なら成立",  // 1
    "",
};
static_assert(EndsAfterRows(g_strCondJoin), "g_strCondJoin: rows and end marker");

// System settings page 3.

constexpr const char *g_strBattleCmdMode[] = {
    "マニュアル（戦闘で戦闘コマンドを選択）",  // 0
    "オート（マップで戦闘コマンドを選択）",  // 1
    "",
};
static_assert(EndsAfterRows(g_strBattleCmdMode), "g_strBattleCmdMode: rows and end marker");

constexpr const char *g_strBattleTimeMode[] = {
    "タイム（戦闘時間を定める）",  // 0
    "シンプル（行動回数を定める） ※戦闘中の敏捷の変化や時間スキルに対応不可",  // 1
    "",
};
static_assert(EndsAfterRows(g_strBattleTimeMode), "g_strBattleTimeMode: rows and end marker");

// Two rows, so a new turn order would go at index 2, after the existing rows, not between them.
constexpr const char *g_strTurnOrder[] = {
    "交互",  // 0
    "連続",  // 1
    "",
};
static_assert(EndsAfterRows(g_strTurnOrder), "g_strTurnOrder: rows and end marker");

// Test-play settings (cTestPlay).

constexpr const char *g_strTestSkill[] = {
    "テストプレイでも変わらない",  // 0
    "覚える可能性のあるスキルを全て習得",  // 1
    "ランダムスキル習得を無効化",  // 2
    "",
};
static_assert(EndsAfterRows(g_strTestSkill), "g_strTestSkill: rows and end marker");

// Four rows, 0 to 3, for cTestPlay::m_nLearnLevel.
constexpr const char *g_strTestLearn[] = {
    "テストプレイでも変わらない",  // 0
    "習得レベル最小値と最大値の中間で習得（センスも影響）",  // 1
    "習得レベル最小値で習得（センスも影響）",  // 2
    "習得レベル最大値で習得（センスも影響）",  // 3
    "",
};
static_assert(EndsAfterRows(g_strTestLearn), "g_strTestLearn: rows and end marker");

// cTestPlay::m_nTraining picks 0, 1 or 2.
constexpr const char *g_strTestFight[] = {
    "テストプレイでも変わらない",  // 0
    "トレーニングできる",  // 1
    "全ての敵と闘える",  // 2
    "",
};
static_assert(EndsAfterRows(g_strTestFight), "g_strTestFight: rows and end marker");

// Fonts.

constexpr const char *g_strFontName[] = {
    "System",  // 0
    "Terminal",  // 1
    "FixedSys",  // 2
    "Roman",  // 3
    "Script",  // 4
    "Modern",  // 5
    "Small Fonts",  // 6
    "MS Serif",  // 7
    "WST_Czec",  // 8
    "WST_Engl",  // 9
    "WST_Fren",  // 10
    "WST_Germ",  // 11
    "WST_Ital",  // 12
    "WST_Span",  // 13
    "WST_Swed",  // 14
    "Courier",  // 15
    "MS Sans Serif",  // 16
    "Marlett",  // 17
    "Arial",  // 18
    "Arial CE",  // 19
    "Arial CYR",  // 20
    "Arial Greek",  // 21
    "Arial TUR",  // 22
    "Arial Baltic",  // 23
    "Courier New",  // 24
    "Courier New CE",  // 25
    "Courier New CYR",  // 26
    "Courier New Greek",  // 27
    "Courier New TUR",  // 28
    "Courier New Baltic",  // 29
    "Lucida Console",  // 30
    "Lucida Sans Unicode",  // 31
    "Times New Roman",  // 32
    "Times New Roman CE",  // 33
    "Times New Roman CYR",  // 34
    "Times New Roman Greek",  // 35
    "Times New Roman TUR",  // 36
    "Times New Roman Baltic",  // 37
    "Wingdings",  // 38
    "Symbol",  // 39
    "Verdana",  // 40
    "Arial Black",  // 41
    "Comic Sans MS",  // 42
    "Impact",  // 43
    "Georgia",  // 44
    "Franklin Gothic Medium",  // 45
    "Palatino Linotype",  // 46
    "Tahoma",  // 47
    "Trebuchet MS",  // 48
    "Webdings",  // 49
    "Estrangelo Edessa",  // 50
    "Gautami",  // 51
    "Latha",  // 52
    "Mangal",  // 53
    "MV Boli",  // 54
    "Raavi",  // 55
    "Shruti",  // 56
    "Tunga",  // 57
    "Sylfaen",  // 58
    "ＭＳ ゴシック",  // 59
    "ＭＳ Ｐゴシック",  // 60
    "MS UI Gothic",  // 61
    "ＭＳ 明朝",  // 62
    "ＭＳ Ｐ明朝",  // 63
    "Microsoft Sans Serif",  // 64
    "Gulim",  // 65
    "GulimChe",  // 66
    "Dotum",  // 67
    "DotumChe",  // 68
    "Batang",  // 69
    "BatangChe",  // 70
    "Gungsuh",  // 71
    "GungsuhChe",  // 72
    "SimSun",  // 73
    "NSimSun",  // 74
    "SimSun-PUA",  // 75
    "SimHei",  // 76
    "MingLiU",  // 77
    "PMingLiU",  // 78
    "Arial Narrow",  // 79
    "Book Antiqua",  // 80
    "Bookman Old Style",  // 81
    "Century",  // 82
    "Century Gothic",  // 83
    "Garamond",  // 84
    "MS Outlook",  // 85
    "HGｺﾞｼｯｸE",  // 86
    "HGPｺﾞｼｯｸE",  // 87
    "HGSｺﾞｼｯｸE",  // 88
    "HG丸ｺﾞｼｯｸM-PRO",  // 89
    "HG創英角ｺﾞｼｯｸUB",  // 90
    "HGP創英角ｺﾞｼｯｸUB",  // 91
    "HGS創英角ｺﾞｼｯｸUB",  // 92
    "HG創英角ﾎﾟｯﾌﾟ体",  // 93
    "HGP創英角ﾎﾟｯﾌﾟ体",  // 94
    "HGS創英角ﾎﾟｯﾌﾟ体",  // 95
    "HG正楷書体-PRO",  // 96
    "InMusicSym",  // 97
    "Kartika",  // 98
    "Vrinda",  // 99
    "メイリオ",  // 100
    "MT Extra",  // 101
    "HGｺﾞｼｯｸM",  // 102
    "HGPｺﾞｼｯｸM",  // 103
    "HGSｺﾞｼｯｸM",  // 104
    "HG行書体",  // 105
    "HGP行書体",  // 106
    "HGS行書体",  // 107
    "HG教科書体",  // 108
    "HGP教科書体",  // 109
    "HGS教科書体",  // 110
    "HG明朝B",  // 111
    "HGP明朝B",  // 112
    "HGS明朝B",  // 113
    "HG明朝E",  // 114
    "HGP明朝E",  // 115
    "HGS明朝E",  // 116
    "HG創英ﾌﾟﾚｾﾞﾝｽEB",  // 117
    "HGP創英ﾌﾟﾚｾﾞﾝｽEB",  // 118
    "HGS創英ﾌﾟﾚｾﾞﾝｽEB",  // 119
    "OCRB",  // 120
    "Sydnie",  // 121
    "",
};
// 122 names at rows 0 to 121 plus the marker make the 123 elements of kFontNameRows + 1. A stored
// font is its row number, so any added face goes after row 121.
static_assert(EndsAfterRows(g_strFontName), "g_strFontName: rows and end marker");
