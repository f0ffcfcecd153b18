// The system settings of a new project. The positions of terms, commands
// and slots are part of the file format: the game's scenes and the settings
// pages address them by number, and the upgrade of old files inserts at them.
#include "data/System.h"

namespace {

struct ParamDefault {
    const char *name;
    int max;
};
const ParamDefault kParams[kParamInfoCount] = {
    {"HP", 999}, {"SP", 999},   {"攻撃", 999}, {"守備", 999}, {"魔力", 999}, {"抵抗", 999},
    {"技能", 999}, {"反応", 999}, {"敏捷", 999}, {"LV", 99},    {"EX", 99},    {"移動力", 8},
};

// One menu: the list and its commands, an empty name ending the row.
struct MenuDefault {
    VECTOR_CLASS<cCmd> cSystem::*list;
    const char *names[14];
};
const MenuDefault kMenus[] = {
    {&cSystem::m_vecTitleCmd, {"初めから", "続きから", "オプション", "ゲーム終了"}},
    {&cSystem::m_vecOptionCmd, {"BGM", "SE", "戻る"}},
    {&cSystem::m_vecFormCmd,
     {"ステータス", "ストック", "ショップ", "リーダー", "スカウト", "復活", "放出", "セーブ", "移動",
      "トレーニング", "コンフィグ", "ヘルプ", "ゲーム終了"}},
    {&cSystem::m_vecScoutCmd, {"スキル", "雇う", "戻る"}},
    {&cSystem::m_vecReviveCmd, {"スキル", "復活させる", "戻る"}},
    {&cSystem::m_vecReleaseCmd, {"放出する", "戻る"}},
    {&cSystem::m_vecConfigCmd, {"難易度", "ウィンドウの色", "ウィンドウの明るさ", "ウィンドウの透過", "戻る"}},
    {&cSystem::m_vecShopCmd, {"買う", "売る", "出る"}},
    {&cSystem::m_vecTrainingCmd,
     {"戦闘開始", "エントリー１", "エントリー２", "地形", "必要勝利数", "トレーニング終了"}},
    {&cSystem::m_vecEntryCmd, {"味方", "敵", "スキル", "戻る"}},
    {&cSystem::m_vecSideCmd, {"エントリー", "スキル", "戻る"}},
    {&cSystem::m_vecPrepareCmd, {"配置", "位置変更", "取り消し", "マップ", "ルール", "攻略開始", "引き返す"}},
    {&cSystem::m_vecActionCmd, {"特殊", "戦闘", "待機", "装備", "スキル", "ストック"}},
    {&cSystem::m_vecMapSystemCmd, {"サーチ", "ルール", "ストック", "ターン終了"}},
    {&cSystem::m_vecTestCmd,
     {"このステージをリトライ", "このステージをクリア", "ターンスキップ", "コモン変数の確認", "ゲーム終了"}},
    {&cSystem::m_vecBattleCmd, {"攻撃", "スキル", "クイック", "ストック"}},
};
static_assert(sizeof kMenus / sizeof kMenus[0] == 16, "sixteen menu command lists");

const char *const kTerms[] = {
    // Effect forecast.
    "威力", "命中率", "必殺率", "ダメージ", "行動回数",
    // Skill lists: stock, reserve; the title's save data; key help.
    "ストック", "リザーブ", "セーブデータ", "Ｃキー：リスト切替", "Ｖキー：メインスキルへ",
    "Ｖキー：リザーブスキルへ", "ＡＳキー：キャラ切替", "Ｆキー：位置交換", "コ",
    // Skill formation errors.
    "完全に復元させないと忘れられません！", "このスキルは忘れられません！", "ストックが一杯です！",
    // Save, quitting from the formation menu.
    "セーブする", "やっぱりやめる", "終了する", "やっぱりやめる",
    // Shop.
    "コ持っています", "いくつ？", "在庫",
    // Training.
    "ランダム", "同キャラ対戦はできません！", "勝目！", "の勝利！", "Ｖキー：戦闘終了",
    // World map.
    "ステージに挑む", "やっぱりやめる", "リーダーがいません！",
    // Rule display.
    "ターン目", "■勝利条件", "■敗北条件", "■その他", "Ｚキー：ターゲットや目的地を表示",
    // Preparation: start, turn back.
    "開始する", "やっぱりやめる", "引き返す", "やっぱりやめる",
    // Map system menu: end the turn.
    "終了する", "やっぱりやめる",
    // Test menu: retry, clear, turn skip, quit.
    "リトライする", "やっぱりやめる", "クリアする", "やっぱりやめる", "何ターン目にする？", "終了する",
    "やっぱりやめる",
    // Terrain information.
    "移動コスト", "移動不可",
    // Battle messages.
    "を倒した！", "は死んでしまった……", "新しいスキルを覚えた！",
};
static_assert(sizeof kTerms / sizeof kTerms[0] == kSystemTermCount, "every term has its place");

struct IniDefault {
    const char *key;
    int value;
};
const IniDefault kIniKeys[kIniKeyCount] = {
    {"WindowMode", 2}, {"Color", 0}, {"VSync", 2}, {"FrameRate", 60},
    {"ShowFps", 2},    {"English", 0}, {"Midi_DirectMusic", 1},
};

}  // namespace

void cSystem::SetDefault()
{
    Init();

    m_bRandGrowCap = 1;
    m_bRandSenseCap = 1;
    m_bUseScout = 1;
    for (int &p : m_nEnemyStatPercent) p = 100;
    m_nBattleMode = 0;
    m_nTurnMode = 0;
    m_nBattleTime = 27;
    m_nInitAction[0] = 600;
    m_nInitAction[1] = 500;
    m_nAgiPercent[0] = 100;
    m_nAgiPercent[1] = 100;
    m_bDefenderWaits = 1;
    m_nAgiBase = 10;
    m_nOrderType = 0;
    m_nBaseActions[0] = m_nBaseActions[1] = 1;
    m_nAgiStep[0] = m_nAgiStep[1] = 10;
    m_nMaxActions[0] = m_nMaxActions[1] = 99;
    m_bShowOrder = 1;
    m_dHitRate = 4.0;
    m_dCritRate = 2.0;
    m_dDamageAtk = 1.0;
    m_dDamageDef = 1.0;
    m_nDamagePercentMin = 90;
    m_nDamagePercentMax = 110;
    m_nBattleHealPercent = 50;
    m_bNoCostOnMiss = 1;
    m_bGuardNoEvade = 1;
    m_nDifficultyInit = 0;
    m_bDifficultyPercent = 1;
    for (int &r : m_nDifficultyRise) r = 10;
    m_nFormBack = 1;

    CalcTimeScale(m_dRefActions, m_nBattleTime, m_nInitAction, m_nAgiPercent, m_bDefenderWaits);

    m_vecParamInfo.resize(kParamInfoCount);
    for (int i = 0; i < kParamInfoCount; ++i) {
        m_vecParamInfo[i].m_strName = kParams[i].name;
        m_vecParamInfo[i].m_nMax = kParams[i].max;
    }
    UpdateParamDigits();

    m_bShowForecast = 1;
    m_vecForecastItem.resize(kForecastItemCount);
    m_vecForecastItem.Fill(1);
    m_bShowModeImage = 1;

    for (const MenuDefault &menu : kMenus) {
        VECTOR_CLASS<cCmd> &list = this->*menu.list;
        int count = 0;
        while (count < 14 && menu.names[count]) ++count;
        list.resize(count);
        for (int i = 0; i < count; ++i) list[i].m_strName = menu.names[i];
    }

    m_vecTerm.assign(kTerms, kTerms + kSystemTermCount);

    if (m_vecElem.size() < 2) m_vecElem.resize(2);
    if (m_vecCateg.empty()) m_vecCateg.resize(1);

    m_vecSeFile.resize(kSeSlotCount);
    m_vecBgm.resize(kBgmSlotCount);
    m_vecBgm.Fill(0);
    m_vecBgmLoop.resize(kBgmSlotCount);
    m_vecBgmLoop.Fill(1);

    m_sWindowHue = 0;
    m_sWindowBright = 0;
    m_sWindowAlpha = 0;

    m_vecIni.resize(kIniKeyCount);
    for (int i = 0; i < kIniKeyCount; ++i) m_vecIni[i].Set(kIniKeys[i].key, kIniKeys[i].value);
}
