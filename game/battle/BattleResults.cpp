// The end of a battle: the regeneration of the characters that stand, the
// report (experience, level-ups, the reward, the training score) and the
// write-back that chooses the next scene.
#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "data/CharaTables.h"
#include "data/Enemy.h"
#include "data/Land.h"
#include "data/ParamMath.h"
#include "data/Project.h"
#include "data/Stage.h"
#include "game/battle/BattleAI.h"
#include "game/battle/BattleEngine.h"
#include "game/battle/BattleRequest.h"
#include "game/battle/Party.h"
#include "game/battle/SceneQuery.h"

using namespace charatables;

namespace {

// Entries of the system text list and of the parameter information.
constexpr int kTextWins = 26;      // "勝目！"
constexpr int kTextVictory = 27;   // "の勝利！"
constexpr int kTextBeaten = 52;    // "を倒した！"
constexpr int kTextDied = 53;      // "は死んでしまった……"
constexpr int kTextNewSkill = 54;  // "新しいスキルを覚えた！"
constexpr int kInfoLevel = 9;
constexpr int kInfoExp = 10;

// An index outside the term list gives an empty string, so the report lines still format.
const char *Text(int n)
{
    return InRange(g_System.m_vecTerm, n) ? g_System.m_vecTerm[static_cast<size_t>(n)].c_str() : "";
}

const cParamInfo *Info(int n)
{
    // Returns null outside the parameter information, and each caller checks for that before
    // reading the name.
    return InRange(g_System.m_vecParamInfo, n) ? &g_System.m_vecParamInfo[static_cast<size_t>(n)] : nullptr;
}

std::string Format(const char *format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char *format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    // Output longer than the 1023 characters that fit in the buffer is truncated.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// Characters of a Shift-JIS text (a double-byte character counts one): the
// report's columns are laid out on the font's fixed grid.
int CharCount(const std::string &s)
{
    int n = 0;
    // A lead byte with a following byte is counted once for both bytes. A lead byte at the very
    // end counts alone. For example, two double-byte characters (4 bytes) count as 2.
    for (size_t i = 0; i < s.size(); ++i, ++n)
        if (IsDBCSLeadByte(static_cast<BYTE>(s[i])) && i + 1 < s.size()) ++i;
    return n;
}

// A sub-effect value of parameter i, as a percentage of the maximum when the
// switch is set.
int SubEffectAmount(int value, int percent, int max)
{
    // When the switch is set, value is treated as a percentage of max through ScalePercent;
    // otherwise it is added as it is.
    return percent ? ScalePercent(max, value) : value;
}

}  // namespace

void cBattleEngine::RegenerateAfterBattle(cBattleChara *c)
{
    // For each parameter from HP to SP, the regeneration is summed. Weapon-to-armour skills always
    // give sub-effect A. Other skills give sub-effect B only in auto mode and only while equipped.
    // The terrain adds its modifier. AddClamp keeps the current value between 1 (HP) or 0 and the
    // maximum.
    for (int i = kParamHP; i <= kParamSP; ++i) {
        // The maximum is read once, before summing, so every percentage effect scales from the
        // same value.
        const int max = c->m_Param[i].m_nValue;
        int s = 0;
        for (size_t l = 0; l < c->m_vAcqSkill.size(); ++l) {
            for (const cAcqSkill &slot : c->m_vAcqSkill[l]) {
                const cSkill *skill = slot.m_nSkill ? FindSkill(static_cast<int>(l), slot.m_nSkill) : nullptr;
                if (!skill) continue;
                if (skill->m_nKind >= kSkillKindPhysicalWeapon && skill->m_nKind <= kSkillKindArmour)
                    s += SubEffectAmount(skill->m_nSubEffectA[i], skill->m_bSubEffectAPercent, max);
                else if (g_System.m_nBattleMode == kBattleModeAuto && slot.m_bEquipped)
                    s += SubEffectAmount(skill->m_nSubEffectB[i], skill->m_bSubEffectBPercent, max);
            }
        }
        if (InRange(g_vecLand, m_nLand)) {
            const cLand &land = g_vecLand[static_cast<size_t>(m_nLand)];
            s += SubEffectAmount(land.m_nParamMod[i], land.m_bParamModPercent, max);
        }
        AddClamp(c->m_Param[i].m_nCurrent, s, i == kParamHP ? 1 : 0, max);
    }
}

void cBattleEngine::ShowResults(BattleMessages &results)
{
    BATTLE_REQUEST &request = g_BattleRequest;
    // Only characters still standing regenerate; the down flags are read afterwards for the
    // outcome.
    if (!m_Left.m_nDown) RegenerateAfterBattle(&m_Left);
    if (!m_Right.m_nDown) RegenerateAfterBattle(&m_Right);
    const bool leftDown = m_Left.m_nDown != 0;
    const bool rightDown = m_Right.m_nDown != 0;

    if (request.m_bTraining) {
        if (!leftDown && !rightDown) return;
        // If both characters are down, rightDown is set, so the left character counts as the
        // winner.
        const cBattleChara &winner = rightDown ? m_Left : m_Right;
        // With no win target, each battle shows only a victory line. Otherwise the winner's
        // counter rises; reaching the target ends the training and shows the score, for example "3
        // - 1".
        if (request.m_nWinsNeeded <= 0) {
            results.m_vLine.push_back(Format("%s%s", winner.m_strName.c_str(), Text(kTextVictory)));
            return;
        }
        int &wins = rightDown ? request.m_nLeftWins : request.m_nRightWins;
        ++wins;
        if (wins >= request.m_nWinsNeeded) {
            m_bTrainingEnd = 1;
            results.m_vLine.push_back(Format("%d - %d %s%s", request.m_nLeftWins, request.m_nRightWins,
                                             winner.m_strName.c_str(), Text(kTextVictory)));
        } else {
            results.m_vLine.push_back(Format("%s %d%s", winner.m_strName.c_str(), wins, Text(kTextWins)));
        }
        return;
    }

    // Outside a training, a fallen left character gets only the death line: no experience and no
    // reward.
    if (leftDown) {
        results.m_vLine.push_back(Format("%s%s", m_Left.m_strName.c_str(), Text(kTextDied)));
        return;
    }
    cChara *enemy = m_Right.m_lpChara;
    if (rightDown) {
        results.m_vLine.push_back(Format("%s%s", m_Right.m_strName.c_str(), Text(kTextBeaten)));
        // The defeat mark is set only when the right character's id lies inside the party's list.
        if (InRange(g_Party.m_vDefeated, m_Right.m_nId)) g_Party.m_vDefeated[static_cast<size_t>(m_Right.m_nId)] = 1;
    }
    cChara *u = m_Left.m_lpChara;
    if (!u || !enemy) return;

    // Experience and the reward.
    std::string text;
    int e = u->CalcExp(enemy->m_nLevel, rightDown ? 1 : 0, enemy->m_bFixedExp, enemy->m_nFixedExp);
    // When the stage was played before, the cleared-stage percentages replace the normal ones, for
    // both experience and money.
    e = ScalePercent(e, m_bNotFirstTry ? g_Stage.m_nExpClearedPercent : g_Stage.m_nExpPercent);
    if (e < 0) e = 0;
    // Experience is added only below the maximum level, and a gain of zero or less adds nothing.
    if (u->m_nLevel != u->m_nMaxLevel && e > 0) {
        u->m_nExp += e;
        text += Format("%s + %d", Info(kInfoExp) ? Info(kInfoExp)->m_strName.c_str() : "", e);
    }
    if (rightDown) {
        const int g = ScalePercent(enemy->m_nRewardAmount,
                                   m_bNotFirstTry ? g_Stage.m_nMoneyClearedPercent : g_Stage.m_nMoneyPercent);
        if (g > 0) {
            g_Party.AddGVal(enemy->m_nRewardVar, g);
            text += Format("\n%s + %d", g_Party.GetPartyValName(enemy->m_nRewardVar), g);
        }
    }
    // Experience and reward share one report line, which is left out when neither was gained.
    if (!text.empty()) results.m_vLine.push_back(text);

    // Levels.
    const cChara before = *u;
    // The copy taken before growth lets each parameter gain and the count of new skills be found
    // as differences.
    u->GrowToLevel(false);
    const int n = u->m_nLevel - before.m_nLevel;
    if (n <= 0) return;
    std::string line = Format("%s + %d", Info(kInfoLevel) ? Info(kInfoLevel)->m_strName.c_str() : "", n);
    int longest = 0;
    // Names are padded to the longest shown name, counted in characters, so the "+" column lines
    // up. For example, if the longest name is 4 characters, "HP" gets 2 spaces.
    for (int p = 0; p < kParamCount; ++p)
        if (Info(p) && Info(p)->m_bShow) longest = std::max(longest, CharCount(Info(p)->m_strName));
    for (int p = 0; p < kParamCount; ++p) {
        const cParamInfo *info = Info(p);
        if (!info || !info->m_bShow) continue;
        std::string name = info->m_strName;
        name.append(static_cast<size_t>(longest - CharCount(name)), ' ');
        line += "\n" + name + Format(" + %d", u->m_Param[p].m_nValue - before.m_Param[p].m_nValue);
    }
    if (u->CountAcqSkills() > before.CountAcqSkills()) line += Format("\n%s", Text(kTextNewSkill));
    results.m_vLine.push_back(line);
    // The bonus is given by the number of levels gained, not by the experience.
    g_Party.AddBonusGVal(n);
    // The left character's gauges take the new maxima, and the current
    // values rise by the gain, so that the report's status window and the
    // write-back show the grown unit.
    for (int i = kParamHP; i <= kParamSP; ++i) {
        const int max = u->m_Param[i].m_nValue;
        m_Left.m_Param[i].m_nValue = max;
        // The current value rises by the maximum's growth, within the clamp. For example, if the
        // maximum goes from 100 to 110, a current value of 40 becomes 50.
        AddClamp(m_Left.m_Param[i].m_nCurrent, max - before.m_Param[i].m_nValue, i == kParamHP ? 1 : 0, max);
    }
}

int cBattleEngine::FinishBattle()
{
    BATTLE_REQUEST &request = g_BattleRequest;
    cChara *left = m_Left.m_lpChara;
    cChara *right = m_Right.m_lpChara;
    if (!request.m_bTraining) {
        // In auto mode, a character with no equipped skill, or one it cannot use, is given its
        // basic skill back before the map is renewed.
        if (g_System.m_nBattleMode == kBattleModeAuto) {
            for (cBattleChara *c : {&m_Left, &m_Right}) {
                const cAcqSkill *set = c->GetEquipSkill();
                if (c->m_lpChara && (!set || !CanUseSkill(c, *set, 0))) c->m_lpChara->EquipBasicSkill();
            }
        }
        m_Left.RenewMapChara();
        m_Right.RenewMapChara();
        return kSceneMap;
    }
    auto setGauges = [](cChara *unit, int hp, int sp) {
        if (!unit) return;
        unit->m_Param[kParamHP].m_nCurrent = hp;
        unit->m_Param[kParamSP].m_nCurrent = sp;
    };
    // A finished training sets both units' gauges to full and leads to the preparation scene.
    if (m_bTrainingEnd) {
        setGauges(left, m_Left.m_Param[kParamHP].m_nValue, m_Left.m_Param[kParamSP].m_nValue);
        setGauges(right, m_Right.m_Param[kParamHP].m_nValue, m_Right.m_Param[kParamSP].m_nValue);
        return kSceneReady;
    }
    // If either side fell, both units start the next round full. Otherwise the battle's current
    // values carry over.
    if (m_Left.m_nDown || m_Right.m_nDown) {
        for (cChara *unit : {left, right})
            if (unit) setGauges(unit, unit->m_Param[kParamHP].m_nValue, unit->m_Param[kParamSP].m_nValue);
    } else {
        setGauges(left, m_Left.Now(kParamHP), m_Left.Now(kParamSP));
        setGauges(right, m_Right.Now(kParamHP), m_Right.Now(kParamSP));
    }
    // The attacker side flips each round before the next battle scene.
    request.NextRound(request.m_bLeftCharges ? 0 : 1);
    return kSceneBattle;
}
