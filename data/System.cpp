/*
 * Stores the system settings record and keeps it consistent. Serialize lists every field in stream
 * order, and From marks fields that only newer data versions hold. For a file older than the
 * program's data version, Read sizes the term table and applies, in table order, every kUpgrades
 * step whose bound lies above the file's version. Both Read and Write end in Validate, which
 * recomputes the shown time scale, resets background and music indices beyond the database, and
 * recomputes parameter digit counts and the damage cap.
 */
#include "data/System.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <utility>

#include "data/Database.h"
#include "data/Formatting.h"

cSystem g_System;

namespace {

// Data versions that added fields to the stream.
constexpr int kVerParamInfo = 8;
constexpr int kVerDamageCap = 9;
constexpr int kVerForecast = 10;
constexpr int kVerTitleMenus = 11;     // title, option, shop and training menus, mode image
constexpr int kVerSubMenus = 12;       // scouting, reviving and releasing sub-menus
constexpr int kVerBgmLoop = 23;
constexpr int kVerExpLimits = 33;
constexpr int kVerTestMenu = 43;
constexpr int kVerConfigMenu = 63;
constexpr int kVerBackSpare = 64;
constexpr int kVerFormBack = 66;
constexpr int kVerGrowth = 70;         // growth timing, shares and random stat change
constexpr int kVerGuardNoEvade = 81;
constexpr int kVerWindowColour = 85;
constexpr int kVerExpDifficulty = 89;
constexpr int kVerFont = 91;
constexpr int kVerSimpleTurns = 101;   // turn modes with the simple order
constexpr int kVerSpare = 104;
constexpr int kVerTwoSkillLists = 119;
constexpr int kVerSenseUnit = 122;
constexpr int kVerShowOrder = 123;
constexpr int kVerForecastItems = 125;

// A double as an int, saturated; NaN gives 0. Values of a damaged file must
// not make the conversion undefined.
int ToInt(double v)
{
    if (std::isnan(v)) return 0;
    // For example, 3e10 gives INT_MAX and -3e10 gives INT_MIN.
    if (v >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (v <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Inserts a term at k: the terms above move up one place and the last is lost.
void PutTerm(cSystem &s, int k, const char *text)
{
    // Sizing first makes position k exist however short an old file's term list was, and fixes the
    // length, so each insertion pushes the last term out.
    s.m_vecTerm.resize(kSystemTermCount);
    s.m_vecTerm.ShiftRight(k);
    s.m_vecTerm.At(k) = text;
}

void PutTerms(cSystem &s, std::initializer_list<std::pair<int, const char *>> terms)
{
    for (const auto &t : terms) PutTerm(s, t.first, t.second);
}

void SetIni(cSystem &s, int key, const char *name, int value)
{
    // The INI entries are sized to kIniKeyCount before the named key is set, so a shorter list
    // from an old file grows to hold it.
    s.m_vecIni.resize(kIniKeyCount);
    s.m_vecIni.At(key).Set(name, value);
}

// One upgrade of a file older than `below`. The steps run in table order;
// later term insertions move earlier ones up, so an old file ends with the
// terms where a new project has them.
struct UpgradeStep {
    int below;
    void (*apply)(cSystem &s);
};

// A file of version 30 runs every step whose bound is above 30, starting with the one for 31,
// while a file of version 130 runs only the steps for 212 and 241.
const UpgradeStep kUpgrades[] = {
    {13, [](cSystem &s) { PutTerms(s, {{0, "威力"}}); }},
    {22, [](cSystem &s) { s.m_vecSeFile.resize(kSeSlotCount); }},
    {23, [](cSystem &s) {
         s.m_vecBgmLoop.resize(kBgmSlotCount);
         s.m_vecBgmLoop.Fill(1);
     }},
    {31, [](cSystem &s) {
         // Insertions at ascending positions place each new term above the previous one, so these
         // seven end up at exactly the positions listed.
         PutTerms(s, {{3, "ストック"}, {4, "リザーブ"}, {5, "セーブデータ"}, {9, "ＡＳキー：キャラの切替"},
                      {11, "完全に復元させないと忘れられません！"}, {12, "このスキルは忘れられません！"},
                      {13, "ストックが一杯です！"}});
     }},
    {33, [](cSystem &s) {
         s.m_nExpMin = 1;
         s.m_nExpMax = 9999;
     }},
    {43, [](cSystem &s) {
         PutTerms(s, {{38, "リトライする"}, {39, "やっぱりやめる"}, {40, "クリアする"}, {41, "やっぱりやめる"},
                      {42, "何ターン目にする？"}});
     }},
    {55, [](cSystem &s) { PutTerms(s, {{20, "在庫"}}); }},
    {63, [](cSystem &s) {
         // Entry 10 held a command that became the configuration menu. A
         // shorter list of a damaged file grows to reach it.
         if (s.m_vecFormCmd.Count() < 11) s.m_vecFormCmd.resize(11);
         s.m_vecFormCmd.At(10).m_strName = "コンフィグ";
     }},
    {70, [](cSystem &s) {
         s.m_nGrowTimeMin = -2;
         s.m_nGrowTimeMax = 2;
         s.m_nRandGrowUnit = 2;
         s.m_bRandChange = 1;
         s.m_nRandChangeValue = 1;
         s.m_nRandChangeCount = 10;
     }},
    {72, [](cSystem &s) {
         PutTerms(s, {{44, "終了する"}, {45, "やっぱりやめる"}});
         // The test menu is brought to five entries, and a new command is inserted at position 4.
         s.m_vecTestCmd.resize(5);
         s.m_vecTestCmd.ShiftRight(4);
         s.m_vecTestCmd.At(4).m_strName = "ゲーム終了";
     }},
    {76, [](cSystem &s) { PutTerms(s, {{22, "同キャラ対戦はできません！"}}); }},
    {91, [](cSystem &s) { s.m_nFont = 60; }},
    {92, [](cSystem &s) {
         s.m_vecBgm.resize(kBgmSlotCount);
         s.m_vecBgmLoop.resize(kBgmSlotCount);
     }},
    {93, [](cSystem &s) {
         SetIni(s, kIniWindowMode, "WindowMode", 2);
         SetIni(s, kIniColor, "Color", 0);
         SetIni(s, kIniVSync, "VSync", 2);
         SetIni(s, kIniFrameRate, "FrameRate", 60);
         SetIni(s, kIniShowFps, "ShowFps", 2);
     }},
    {97, [](cSystem &s) {
         s.m_vecSeFile.resize(kSeSlotCount);
         // An empty sound-effect slot is inserted at 13. For files older than 97, the later step
         // for 128 inserts another at 7, which moves this one to 14.
         s.m_vecSeFile.ShiftRight(13);
         s.m_vecSeFile.At(13) = "";
     }},
    {105, [](cSystem &s) { s.m_vecParamInfo.resize(kParamInfoCount); }},
    {115, [](cSystem &s) { PutTerms(s, {{10, "Ｆキー：位置交換"}}); }},
    {117, [](cSystem &s) { PutTerms(s, {{3, "行動回数"}}); }},
    {119, [](cSystem &s) { s.m_bTwoSkillLists = 1; }},
    {122, [](cSystem &s) { s.m_nRandSenseUnit = 1; }},
    {123, [](cSystem &s) { SetIni(s, kIniEnglish, "English", 0); }},
    {125, [](cSystem &s) { PutTerms(s, {{2, "必殺率"}}); }},
    {128, [](cSystem &s) {
         s.m_vecSeFile.resize(kSeSlotCount);
         s.m_vecSeFile.ShiftRight(7);
         s.m_vecSeFile.At(7) = "";
     }},
    {212, [](cSystem &s) {
         // The formation menu is fixed at 13 entries, and a disabled command is inserted at 11,
         // just after the configuration entry at 10.
         s.m_vecFormCmd.resize(13);
         s.m_vecFormCmd.ShiftRight(11);
         s.m_vecFormCmd.At(11).m_strName = "ヘルプ";
         s.m_vecFormCmd.At(11).m_bEnable = 0;
     }},
    {241, [](cSystem &s) { SetIni(s, kIniMidiDirectMusic, "Midi_DirectMusic", 1); }},
};

}  // namespace

int cSystem::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    using S = cSystem;
    cFields<S> f(op, this, other, file, version);
    f(&S::m_bAITargetSwitch)(&S::m_nRandGrowMin)(&S::m_nRandGrowMax)(&S::m_dRandGrowScout)(&S::m_bRandGrowCap);
    f(&S::m_nRandSenseMin)(&S::m_nRandSenseMax)(&S::m_dRandSenseScout)(&S::m_bRandSenseCap);
    f(&S::m_bUseScout)(&S::m_nScoutVar);
    f.From(kVerGrowth, &S::m_nGrowTimeMin).From(kVerGrowth, &S::m_nGrowTimeMax);
    f.From(kVerGrowth, &S::m_nRandGrowUnit);
    f.From(kVerSenseUnit, &S::m_nRandSenseUnit);
    f.From(kVerGrowth, &S::m_bRandChange).From(kVerGrowth, &S::m_nRandChangeValue);
    f.From(kVerGrowth, &S::m_nRandChangeCount);
    f(&S::m_dStatRate)(&S::m_nEnemyStatPercent);
    f(&S::m_nExpBase)(&S::m_dExpLevelRate);
    f.From(kVerExpDifficulty, &S::m_dExpDifficultyRate);
    f(&S::m_dExpFinishRate);
    f.From(kVerExpLimits, &S::m_nExpMin).From(kVerExpLimits, &S::m_nExpMax);
    f(&S::m_bReactAfterKill)(&S::m_bAutoTurnEnd);
    f(&S::m_nMoneyVar)(&S::m_nHireVar)(&S::m_nHireBase)(&S::m_nHirePerLevel);
    f(&S::m_bReviveAfterClear)(&S::m_nReviveVar)(&S::m_nReviveBase)(&S::m_nRevivePerLevel);
    f(&S::m_nReleaseVar)(&S::m_nReleaseBase)(&S::m_nReleasePerLevel)(&S::m_nSkillSellPercent);
    f(&S::m_nBattleMode);
    f.From(kVerSimpleTurns, &S::m_nTurnMode);
    f(&S::m_nBattleTime)(&S::m_nInitAction)(&S::m_nAgiPercent)(&S::m_bDefenderWaits)(&S::m_nAgiBase);
    f.From(kVerSimpleTurns, &S::m_nOrderType).From(kVerSimpleTurns, &S::m_nBaseActions);
    f.From(kVerSimpleTurns, &S::m_nAgiStep).From(kVerSimpleTurns, &S::m_nMaxActions);
    f(&S::m_dRefActions);
    f.From(kVerShowOrder, &S::m_bShowOrder);
    f(&S::m_dHitRate)(&S::m_dCritRate)(&S::m_dDamageAtk)(&S::m_dDamageDef);
    f(&S::m_nDamagePercentMin)(&S::m_nDamagePercentMax)(&S::m_nBattleHealPercent)(&S::m_bNoCostOnMiss);
    f.From(kVerGuardNoEvade, &S::m_bGuardNoEvade);
    f.From(kVerDamageCap, &S::m_nDamageCap);
    f(&S::m_nDifficultyVar)(&S::m_nDifficultyInit)(&S::m_bDifficultyPercent)(&S::m_nDifficultyRise);
    f.From(kVerSpare, &S::m_nSpare);
    f(&S::m_byTransR)(&S::m_byTransG)(&S::m_byTransB);
    f.From(kVerWindowColour, &S::m_sWindowHue).From(kVerWindowColour, &S::m_sWindowBright);
    f.From(kVerWindowColour, &S::m_sWindowAlpha);
    f(&S::m_strGameName)(&S::m_vecSeFile)(&S::m_vecBgm);
    f.From(kVerBgmLoop, &S::m_vecBgmLoop);
    f.From(kVerForecast, &S::m_bShowForecast);
    f.From(kVerForecastItems, &S::m_vecForecastItem);
    f.Placeholder();
    f.From(kVerTwoSkillLists, &S::m_bTwoSkillLists);
    f.From(kVerFont, &S::m_nFont).From(kVerFont, &S::m_bEvenSpacing);
    f(&S::m_vecTerm);
    f.From(kVerParamInfo, &S::m_vecParamInfo);
    f.From(kVerTitleMenus, &S::m_bShowModeImage);
    f.From(kVerTitleMenus, &S::m_vecTitleCmd).From(kVerTitleMenus, &S::m_vecOptionCmd);
    f(&S::m_vecFormCmd);
    f.From(kVerSubMenus, &S::m_vecScoutCmd).From(kVerSubMenus, &S::m_vecReviveCmd);
    f.From(kVerSubMenus, &S::m_vecReleaseCmd);
    f.From(kVerConfigMenu, &S::m_vecConfigCmd);
    f.From(kVerTitleMenus, &S::m_vecShopCmd).From(kVerTitleMenus, &S::m_vecTrainingCmd);
    f.From(kVerTitleMenus, &S::m_vecEntryCmd).From(kVerTitleMenus, &S::m_vecSideCmd);
    f(&S::m_vecPrepareCmd)(&S::m_vecActionCmd)(&S::m_vecMapSystemCmd);
    f.From(kVerTestMenu, &S::m_vecTestCmd);
    f(&S::m_vecBattleCmd)(&S::m_vecElem)(&S::m_vecCateg);
    f.From(kVerBackSpare, &S::m_vecBackSpare);
    f.From(kVerFormBack, &S::m_nFormBack);
    f(&S::m_vecIni);
    return f.Result();
}

void cSystem::Read(HANDLE file)
{
    cSerial::Read(file);
    // Only files older than the program's data version are upgraded, and the term table is sized
    // before any step runs.
    if (g_nFileVersion < g_nDataVersion) {
        m_vecTerm.resize(kSystemTermCount);
        for (const UpgradeStep &step : kUpgrades) {
            if (g_nFileVersion < step.below) step.apply(*this);
        }
    }
    // Validation runs for every file, upgraded or not.
    Validate();
}

int cSystem::Write(HANDLE file)
{
    Validate();
    return cSerial::Write(file);
}

void cSystem::Validate()
{
    // A non-zero turn mode shows the configured base action counts as the time scale. Mode 0
    // derives it from battle time, initial action values, agility percentages and the waiting
    // rule.
    if (m_nTurnMode != 0) {
        CopyTimeScale(m_dRefActions, m_nBaseActions);
    } else {
        CalcTimeScale(m_dRefActions, m_nBattleTime, m_nInitAction, m_nAgiPercent, m_bDefenderWaits);
    }
    // The formation background falls back to 1 and each music slot to 0 when the index lies
    // outside its database table, negative indices included.
    if (static_cast<uint32_t>(m_nFormBack) >= g_Database.m_vBack.size()) m_nFormBack = 1;
    for (int &bgm : m_vecBgm) {
        if (static_cast<uint32_t>(bgm) >= g_Database.m_vBgm.size()) bgm = 0;
    }
    UpdateParamDigits();
}

// Example: agiPercent {100, 100} gives a = d = 1000, so e0 = e1 = 100. With 30 ticks and
// initAction {0, 0}, both outputs are 100 * 30 / 1000 = 3.0. With defenderWaits, the first action
// takes 10 ticks, so m = 30 - 10 - 1 = 19 and out[1] = 1.9.
void cSystem::CalcTimeScale(double out[2], int ticks, const int initAction[2], const int agiPercent[2],
                            int defenderWaits)
{
    // Both sides have the same agility of 1000, changed by their percentages.
    const double a = agiPercent[0] * 1000.0 / 100.0;
    const double d = agiPercent[1] * 1000.0 / 100.0;
    // Checked before a + d is used as a divisor below.
    if (a + d == 0.0) {
        // Neither side gains action: nothing to show.
        out[0] = 0.0;
        out[1] = 0.0;
        return;
    }
    // Action value gained per tick.
    const int e0 = ToInt(a / (a + d) * 200.0);
    const int e1 = ToInt(200.0 * d / (a + d));
    int64_t m = ticks;
    if (defenderWaits) {
        // The first action comes after the ceiling of (1000 - initAction[0]) / e0 ticks. Adding
        // 0.99999999999 before truncating rounds a fractional quotient up: 1000 / 150 = 6.67 gives
        // 7, while 1000 / 100 = 10 stays 10.
        if (e0 > 0) {
            // The ticks left after the attacking side's first action.
            m = ticks - static_cast<int64_t>(ToInt((1000.0 - initAction[0]) / e0 + 0.99999999999)) - 1;
        } else if (initAction[0] >= 1000) {
            m = static_cast<int64_t>(ticks) - 1;  // acts at once without gaining
        } else {
            m = 0;  // the attacking side never acts, so the defending side never starts
        }
    }
    // The products are formed in 64 bits, so a large tick count times the gain cannot overflow int
    // before the division.
    out[0] = static_cast<double>(static_cast<int64_t>(e0) * ticks + initAction[0]) / 1000.0;
    out[1] = static_cast<double>(static_cast<int64_t>(e1) * m + initAction[1]) / 1000.0;
}

void cSystem::CopyTimeScale(double out[2], const int baseActions[2])
{
    // Turn modes other than 0 use the base action counts directly as the scale.
    out[0] = baseActions[0];
    out[1] = baseActions[1];
}

void cSystem::UpdateParamDigits()
{
    // Each parameter's digit count is taken from DigitCount of its maximum.
    for (cParamInfo &info : m_vecParamInfo) info.m_nDigits = DigitCount(info.m_nMax);
    // A damaged file may hold no parameter records: the cap then stays.
    if (!m_vecParamInfo.empty()) m_nDamageCap = m_vecParamInfo[0].m_nMax;
}
