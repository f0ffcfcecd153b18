#include "tools/make_default_project/SampleDatabase.h"
#include "tools/make_default_project/SampleLooks.h"
#include "tools/make_default_project/SampleRecovery.h"

#include "data/Class.h"
#include "data/Database.h"
#include "data/Enemy.h"
#include "data/Friend.h"
#include "data/GValInfo.h"
#include "data/Project.h"
#include "data/SkillList.h"
#include "data/System.h"

const char kSampleGameName[] = "クイルムーアの剣";

namespace {

// --- classes ----------------------------------------------------------------

// Values at level 1 and at the level limit, in parameter order: HP, SP,
// 攻撃, 守備, 魔力, 抵抗, 技能, 反応, 敏捷.
struct ClassRow {
    const char *name;
    int move;
    int attackSkill;
    int init[kParamCount];
    int final[kParamCount];
};

// The allies' classes; an enemy class has the values of its ally class,
// a little lower.
const ClassRow kAllyClasses[kSampleClassKinds] = {
    {"剣士", 5, kSampleAttackSkill, {30, 6, 8, 4, 2, 3, 8, 6, 7}, {120, 30, 44, 28, 12, 20, 40, 32, 36}},
    {"弓兵", 5, kSampleShotSkill, {24, 8, 7, 3, 3, 4, 10, 7, 8}, {96, 36, 40, 20, 16, 24, 50, 36, 42}},
    {"僧侶", 4, kSampleAttackSkill, {24, 16, 6, 3, 9, 8, 6, 5, 6}, {90, 80, 24, 18, 48, 44, 30, 28, 30}},
    {"重騎士", 3, kSampleAttackSkill, {36, 4, 8, 6, 1, 2, 6, 4, 3}, {150, 20, 46, 44, 8, 14, 30, 22, 18}},
};
const char *const kEnemyClassNames[kSampleClassKinds] = {"山賊", "狩人", "呪術師", "鉄甲兵"};
// Percent of the ally class's values that the enemy class has.
constexpr int kEnemyClassPercent = 90;

// --- characters ---------------------------------------------------------------

const char *const kAllyNames[kSampleClassKinds] = {"アルス", "リオナ", "セシル", "バルド"};
const char *const kAllyHelp[kSampleClassKinds] = {
    "騎士団を率いる若き剣士", "遠くの獲物も逃さない弓の名手", "傷を癒す祈りを授かった僧侶",
    "重い鎧に身を包んだ城の守り手",
};
const char *const kEnemyNames[kSampleClassKinds] = {"山賊ガロ", "狩人ザック", "呪術師モルグ", "鉄甲兵ドルン"};
const char *const kEnemyHelp[kSampleClassKinds] = {
    "草原を荒らす山賊の切り込み役", "山賊に雇われた弓使い", "山賊の傷を癒す怪しい術師", "分厚い鎧の用心棒",
};
// Gold each enemy leaves when it falls.
constexpr int kEnemyReward = 50;

// --- experience and prices ----------------------------------------------------

// Experience of one battle (100 make a level): the base, plus so much per
// level the enemy is above the ally, twice that for the finishing blow, a
// little more at a higher difficulty. A new project's system leaves every
// term at 0, which gives no experience at all.
constexpr int kExpBase = 30;
constexpr double kExpPerLevel = 10.0;
constexpr double kExpFinish = 2.0;
// Each point of difficulty raises the enemies' values by a tenth (the
// system's own rise of 10% a point), and their experience by as much. The
// edit of this factor goes in steps of 0.1.
constexpr double kExpDifficulty = 0.1;
constexpr int kExpMin = 1;
constexpr int kExpMax = 9999;
// Hiring, revival and release: the base plus so much per level.
constexpr int kHireBase = 200, kHirePerLevel = 50;
constexpr int kReviveBase = 100, kRevivePerLevel = 50;
constexpr int kReleaseBase = 50, kReleasePerLevel = 20;

// Random growth: the unit in which the totals are shared out, the amount
// and number of random variations.
constexpr int kRandGrowUnit = 2, kRandSenseUnit = 1, kRandChangeValue = 1, kRandChangeCount = 10;

// --- music, sounds, help ------------------------------------------------------

struct FileRow {
    const char *name;
    const char *file;
};
const FileRow kMusic[] = {{"Free", "bgm\\Free.ogg"}, {"Title", "bgm\\Title.ogg"}};
// Sound rows 1 to 5.
const FileRow kSounds[] = {
    {"決定", "wave\\決定.wav"},     {"キャンセル", "wave\\キャンセル.wav"}, {"エラー", "wave\\エラー.wav"},
    {"コピー", "wave\\コピー.wav"}, {"free", "wave\\free.wav"},
};
// The system sounds by slot (SeSlot order): rows of kSounds.
const int kSystemSounds[kSeSlotCount] = {
    3, 0, 1, 2, 0, 3, 3, 0,  // cursor, decide, cancel, error, menu, switch, skill change, equip
    0, 0, 0, 0, 0, 3,        // trade, hire, revive, release, save, message
    2, 2, 4, 4,              // damage, critical, recover, stage clear
};
// Music by situation (BgmSlot order): title, world map, stage, battle, option.
const int kSituationMusic[kBgmSlotCount] = {
    kSampleMusicTitle, kSampleMusicFree, kSampleMusicFree, kSampleMusicFree, kSampleMusicTitle,
};

struct HelpRow {
    const char *parent;
    const char *title;
    const char *lines[6];
};
const HelpRow kHelp[] = {
    {"操作方法", "基本の操作",
     {"方向キー：カーソルの移動", "Ｚキー：決定／ユニットを選ぶ", "Ｘキー：キャンセル／メニューを閉じる",
      "Ｚキー（何もないマス）：ターン終了などのメニュー", nullptr}},
    {"操作方法", "スキルとメニュー",
     {"Ｃキー：スキルのリストを切り替える", "Ｖキー：メインスキルとリザーブの切り替え",
      "Ａ・Ｓキー：キャラクターの切り替え", "Ｆキー：並びの入れ替え", nullptr}},
    {"遊び方", "はじまりの草原",
     {"山賊に荒らされた草原を取り戻そう。", "勝利条件：敵を全滅させる", "敗北条件：リーダーが倒される",
      "まず「配置」で味方を初期位置に置き「攻略開始」。", "動かした味方の隣に敵がいれば「戦闘」で戦う。", nullptr}},
    {"遊び方", "兵種",
     {"剣士：攻守の整った前衛", "弓兵：技能が高く攻撃が当たりやすい", "僧侶：ヒールで仲間の傷を癒す",
      "重騎士：硬く力強いが足が遅い", nullptr}},
    {"遊び方", "装備",
     {"鉄の剣は準備画面の「ステータス」で持たせる。", "スキルの空き欄で「覚える」→剣→「習得する」。",
      "持たせた剣で攻撃＋３。マップの「ストック」は回復用。", "マップの「装備」はオート戦闘で使う技を選ぶ。", nullptr}},
    {"遊び方", "地形",
     {"森・岩山・砦は守備が上がる。", "岩山と森は移動に手間がかかる。", "水と壁は通れない。", nullptr}},
};

void SetClass(cClass &c, int index, const ClassRow &row, int graphic, int percent)
{
    c.SetDefault();
    c.m_nIndex = index;
    c.m_strName = row.name;
    c.m_nGraphic = graphic;
    c.m_nMove = row.move;
    c.m_nAttackList = 0;
    c.m_nAttackSkill = row.attackSkill;
    for (int i = 0; i < kParamCount; ++i) {
        c.m_nParamInit[i] = row.init[i] * percent / 100;
        c.m_nParamFinal[i] = row.final[i] * percent / 100;
        if (c.m_nParamInit[i] < 1) c.m_nParamInit[i] = 1;
    }
}

}  // namespace

namespace {
const char *const kBattleBackNames[kBattleBackCount] = {"草原", "岩山", "森", "水辺", "道", "城壁", "砦"};
}  // namespace

void SetSampleSystem()
{
    g_System.m_strGameName = kSampleGameName;

    VECTOR_CLASS<cPtVal> &vars = g_Database.m_vPtVal;
    vars.assign(kSamplePartyVarRows, cPtVal());
    vars[kSampleMoneyVar].m_strName = "所持金";
    vars[kSampleMoneyVar].m_strUnit = "G";
    vars[kSampleMoneyVar].m_nVar = 1;
    vars[kSampleMoneyVar].m_bShowStatus = 1;
    vars[kSampleMoneyVar].m_bShowSave = 1;
    vars[kSampleDifficultyVar].m_strName = "難易度";
    vars[kSampleDifficultyVar].m_nVar = 2;
    vars[kSampleDifficultyVar].m_nMax = 100;
    // The levels the allies gain count here, not in the money.
    vars[kSampleScoutVar].m_strName = "スカウト力";
    vars[kSampleScoutVar].m_nVar = 3;
    g_System.m_nMoneyVar = kSampleMoneyVar;
    g_System.m_nHireVar = kSampleMoneyVar;
    g_System.m_nReviveVar = kSampleMoneyVar;
    g_System.m_nReleaseVar = kSampleMoneyVar;
    g_System.m_nDifficultyVar = kSampleDifficultyVar;
    g_System.m_nScoutVar = kSampleScoutVar;
    g_System.m_nDifficultyInit = 0;
    g_System.m_nExpBase = kExpBase;
    g_System.m_dExpLevelRate = kExpPerLevel;
    g_System.m_dExpFinishRate = kExpFinish;
    g_System.m_dExpDifficultyRate = kExpDifficulty;
    g_System.m_nExpMin = kExpMin;
    g_System.m_nExpMax = kExpMax;
    g_System.m_nHireBase = kHireBase;
    g_System.m_nHirePerLevel = kHirePerLevel;
    g_System.m_nReviveBase = kReviveBase;
    g_System.m_nRevivePerLevel = kRevivePerLevel;
    g_System.m_nReleaseBase = kReleaseBase;
    g_System.m_nReleasePerLevel = kReleasePerLevel;
    // A new project's system pays nothing for what is sold.
    g_System.m_nSkillSellPercent = kSampleSellPercent;
    // The common variables behind them carry the same names.
    for (const cPtVal &v : vars)
        if (v.m_nVar >= 0 && size_t(v.m_nVar) < g_vecGValInfo.size()) g_vecGValInfo[size_t(v.m_nVar)].m_strName = v.m_strName;

    g_Database.m_vBgm.resize(1);
    for (const FileRow &m : kMusic) {
        cEdBgm row;
        row.m_strName = m.name;
        row.m_strFile = m.file;
        g_Database.m_vBgm.push_back(row);
    }
    g_Database.m_vSound.resize(1);
    for (const FileRow &s : kSounds) {
        cEdSound row;
        row.m_strName = s.name;
        row.m_strFile = s.file;
        g_Database.m_vSound.push_back(row);
    }
    g_System.m_vecSeFile.resize(kSeSlotCount);
    for (int i = 0; i < kSeSlotCount; ++i) g_System.m_vecSeFile[i] = kSounds[kSystemSounds[i]].file;
    g_System.m_vecBgm.resize(kBgmSlotCount);
    for (int i = 0; i < kBgmSlotCount; ++i) g_System.m_vecBgm[i] = kSituationMusic[i];

    // Random growth and variation are off in the sample; their units and
    // counts are those an older project is given when it is upgraded (a new
    // record holds 0, below what the system page's edits accept).
    g_System.m_nRandGrowUnit = kRandGrowUnit;
    g_System.m_nRandSenseUnit = kRandSenseUnit;
    g_System.m_nRandChangeValue = kRandChangeValue;
    g_System.m_nRandChangeCount = kRandChangeCount;
    // The animation rows' preview picture: the first class graphic (a new
    // row holds 0, below what the animation pages' edits accept).
    for (size_t i = 1; i < g_Database.m_vCharaAnim.size(); ++i) g_Database.m_vCharaAnim[i].m_nGraphic = short(kFirstAllyLook);
    for (size_t i = 1; i < g_Database.m_vEffectAnim.size(); ++i) g_Database.m_vEffectAnim[i].m_nGraphic = 1;

    // Windows are drawn fully opaque, so text reads over any map.
    g_System.m_sWindowAlpha = 255;

    // Battle backgrounds after the two stock rows, one per terrain in
    // terrain order (SetSampleLands points each terrain at its own).
    g_Database.m_vBack.resize(kSampleFirstBattleBack);
    for (int n = 0; n < kBattleBackCount; ++n) {
        cEdBack back;
        back.m_strName = kBattleBackNames[n];
        back.m_nDrawKind = kBackDrawImage;
        back.m_strFile = kBattleBackFiles[n];
        g_Database.m_vBack.push_back(back);
    }

    g_Database.m_vHelp.clear();
    for (const HelpRow &h : kHelp) {
        cEdHelp topic;
        topic.m_strParent = h.parent;
        topic.m_strTitle = h.title;
        topic.m_vText.clear();
        for (int i = 0; h.lines[i]; ++i) {
            cEdHelpText line;
            line.m_strText = h.lines[i];
            topic.m_vText.push_back(line);
        }
        g_Database.m_vHelp.push_back(topic);
    }
}

void SetSampleClasses()
{
    g_vecClass.assign(kSampleClassRows, cClass());
    g_vecClass[0].m_nIndex = 0;
    for (int k = 0; k < kSampleClassKinds; ++k) {
        const int ally = 1 + k, enemy = ally + kSampleEnemyClassBase;
        SetClass(g_vecClass[ally], ally, kAllyClasses[k], kFirstAllyLook + k, 100);
        ClassRow foe = kAllyClasses[k];
        foe.name = kEnemyClassNames[k];
        SetClass(g_vecClass[enemy], enemy, foe, kFirstEnemyLook + k, kEnemyClassPercent);
    }
}

void SetSampleSkills()
{
    cSkillList &list = g_vecSkillList[0];
    // The list's name heads its tab in the game's skill windows.
    list.m_strName = "スキル";
    // The shop trades it for the money (a new list's currency is party
    // variable 1, here the difficulty).
    list.m_nTradeVar = kSampleMoneyVar;
    // A sword in the stock is learnt into an empty slot after a question
    // (without it and without forgotten skills going back to the stock,
    // learning from the stock is refused); one taken off goes back.
    list.m_bConfirmLearn = 1;
    list.m_bForgetToStock = 1;
    cSkill &attack = list.m_vSkill[kSampleAttackSkill];
    attack.m_strName = "攻撃";
    attack.m_strHelp = "手にした武器で斬りかかる";
    attack.m_nKind = 0;    // "物理攻撃"
    attack.m_nTarget = 1;  // "相手"
    attack.m_nEffectValue = 2;
    attack.m_nHitRate = 95;
    attack.m_nCriticalRate = 5;
    attack.m_nNeedSense = 0;

    cSkill fire;
    fire.m_strName = "ファイア";
    fire.m_strHelp = "炎の魔法で敵を焼く（ＳＰ４）";
    fire.m_nKind = 1;  // "魔法攻撃"
    fire.m_nTarget = 1;
    fire.m_nCostType = 0;
    fire.m_nSpCost = 4;
    fire.m_nEffectValue = 8;
    fire.m_nHitRate = 100;
    fire.m_nNeedSense = 0;
    fire.m_nPrice = kSampleFirePrice;
    fire.m_nMaxStock = 9;

    cSkill shot;
    shot.m_strName = "射撃";
    shot.m_strHelp = "弓で離れた敵を射抜く";
    shot.m_nKind = 0;
    shot.m_nTarget = 1;
    shot.m_nEffectValue = 3;
    shot.m_nHitRate = 110;
    shot.m_nCriticalRate = 10;
    shot.m_nNeedSense = 0;

    cSkill sword;
    sword.m_strName = "鉄の剣";
    sword.m_strHelp = "攻撃＋３の丈夫な剣";
    sword.m_nKind = 7;  // "物理武器"
    sword.m_nTarget = 1;
    sword.m_nWeaponKind = 0;
    sword.m_nSubEffectA[kParamAttack] = 3;
    sword.m_bBattleSkill = 0;
    sword.m_nNeedSense = 0;
    sword.m_nPrice = kSampleSwordPrice;
    sword.m_nMaxStock = 9;

    for (const cSkill &s : {fire, shot, sword}) list.m_vSkill.push_back(s);
    list.RenumberSkills();
    // "ヒール" can be bought too.
    list.m_vSkill[kSampleHealSkill].m_nPrice = kSampleHealPrice;
}

void SetSampleCharacters()
{
    g_vecFriend.assign(kSampleAllyRows, cFriend());
    g_vecEnemy.assign(kSampleEnemyRows, cEnemy());
    g_vecFriend[0].m_nIndex = 0;
    g_vecEnemy[0].m_nIndex = 0;
    for (int k = 0; k < kSampleClassKinds; ++k) {
        cFriend &ally = g_vecFriend[size_t(1 + k)];
        ally.m_nIndex = 1 + k;
        ally.m_strName = kAllyNames[k];
        ally.m_strHelp = kAllyHelp[k];
        ally.m_nClass = 1 + k;
        ally.m_bRandomName = 0;
        ally.m_bRandomGrowth = 0;
        ally.m_bRandomSkill = 0;
        ally.m_nRewardVar = kSampleMoneyVar;
        // The party's members join by the initial event; the heavy knight
        // waits at the recruiter.
        ally.m_bInitialRecruit = 1 + k == kSampleAllyHeavy ? 1 : 0;
        ally.m_bHireRepeat = 0;
        ally.m_bRegenerate = 0;

        cEnemy &enemy = g_vecEnemy[size_t(1 + k)];
        enemy.m_nIndex = 1 + k;
        enemy.m_strName = kEnemyNames[k];
        enemy.m_strHelp = kEnemyHelp[k];
        enemy.m_nClass = 1 + k + kSampleEnemyClassBase;
        enemy.m_nRewardVar = kSampleMoneyVar;
        enemy.m_nRewardAmount = kEnemyReward;
    }
}
