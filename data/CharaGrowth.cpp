// Growth of the nine parameters, applying a class, and generating a
// character's growth tables, senses and learn list. Random draws go through
// RandomDraw in the order written here; that order is part of the result.
#include <algorithm>
#include <cstdint>

#include "data/Chara.h"
#include "data/CharaTables.h"
#include "data/EditConfig.h"
#include "data/Enemy.h"
#include "data/GameFlags.h"
#include "data/ParamMath.h"
#include "data/Random.h"

using namespace charatables;

namespace {

// Starting every remainder at 50 rounds each growth step to the nearest point: with 250 hundredths
// per level the first level gives 250 + 50 = 300, so 3 points with 0 left, and the next gives 2
// points with 50 left, so the gains alternate 3, 2 and average 2.5.
constexpr int kRestFixed = 50;          // remainder of a character without random growth
constexpr int kRestRandomSpan = 91;     // random remainders are 0 to 90
// ResetToLevel1 branches on this: for an older m_nSenseVersion the random part is recovered as the
// stored sense less the class's base, and from this version on the total sense is rebuilt as base
// plus the stored random part.
constexpr int kSenseVersionSplit = 232; // from here the random sense is stored, not derived
// The 99 limit is applied only where ComputeGameValues adds the random sense; ResetToLevel1 adds
// base and random part without it.
constexpr int kSenseCeiling = 100;      // a sense that reaches this is lowered to 99

// min + a draw in min .. max. An inverted range (max below min) gives min
// without drawing, so author data out of order never divides by zero.
int DrawInRange(int lo, int hi)
{
    if (hi < lo) return lo;
    // The span is taken in 64 bits because hi - lo + 1 can pass the int range, for example with lo
    // = -2 and hi = INT_MAX.
    const int64_t span = static_cast<int64_t>(hi) - lo + 1;
    return static_cast<int>(lo + RandomDraw() % span);
}

// The test-play settings count only in a test play.
bool TestNoRandomGrowth() { return g_bTestPlay && g_TestPlay.m_bNoRandomGrowth; }
bool TestNoRandomSense() { return g_bTestPlay && g_TestPlay.m_bNoRandomSense; }
int TestRandomSkill() { return g_bTestPlay ? g_TestPlay.m_nRandomSkill : 0; }
int TestLearnLevel() { return g_bTestPlay ? g_TestPlay.m_nLearnLevel : 0; }
constexpr int kTestSkillLearnAll = 1;   // rows of g_strTestSkill
constexpr int kTestSkillNone = 2;
// Any other value, 0 included, falls to the default case of RandomLearnLevel and draws the level
// in the skill's range.
constexpr int kTestLearnMiddle = 1;     // rows of g_strTestLearn
constexpr int kTestLearnMin = 2;
constexpr int kTestLearnMax = 3;

// The level at which a randomly chosen skill is learned: drawn in its range
// or, in a test play, fixed by the learning-level option; less the sense
// bonus d, at least 2 (never at set-up, level 1).
int RandomLearnLevel(const cSkill &skill, int d)
{
    int level;
    switch (TestLearnLevel()) {
    case kTestLearnMiddle: {
        // The sum is formed in 64 bits so two large bounds cannot overflow; with a range of 5 to
        // 10 and d = 3 the middle is 15 / 2 = 7 and the level 7.5 - 3, truncated to 4.
        const int middle = static_cast<int>((static_cast<int64_t>(skill.m_nLearnLvMin) + skill.m_nLearnLvMax) / 2);
        level = static_cast<int>(middle + 0.5 - d);
        break;
    }
    case kTestLearnMin: level = skill.m_nLearnLvMin - d; break;
    case kTestLearnMax: level = skill.m_nLearnLvMax - d; break;
    default: level = DrawInRange(skill.m_nLearnLvMin, skill.m_nLearnLvMax) - d; break;
    }
    // A range of 3 to 4 with a bonus of 5 gives -2 or -1, raised to 2, so the skill is learned on
    // the first level-up.
    return level < 2 ? 2 : level;
}

// A level outside the table (a missing row or the level limit itself) gives 0, so no growth is
// read there.
int GrowthAt(const VECTOR_CLASS<int> &table, int level)
{
    return InRange(table, level) ? table[static_cast<size_t>(level)] : 0;
}

// AddClamp with a zero step is used only to bound the value to 0 .. ParamMax(param).
void ClampParam(int &value, int param)
{
    AddClamp(value, 0, 0, cChara::ParamMax(param));
}

}  // namespace

// Sets the remainders that GrowToLevel starts from: 50 for enemies, fixed set-ups, a test play
// without random growth or a character without the switch; the stored starting values when
// replaying, so the same growth comes out again; else one fresh draw per parameter, 0 to 8 in
// order, kept in m_nGrowRestInit too.
void cChara::InitGrowthFrac(bool fixed, bool replay)
{
    if (m_bEnemy || fixed || TestNoRandomGrowth() || !m_bRandomGrowth) {
        for (int i = 0; i < kParamCount; ++i) m_nGrowRest[i] = m_nGrowRestInit[i] = kRestFixed;
    } else if (replay) {
        for (int i = 0; i < kParamCount; ++i) m_nGrowRest[i] = m_nGrowRestInit[i];
    } else {
        for (int i = 0; i < kParamCount; ++i) m_nGrowRest[i] = m_nGrowRestInit[i] = RandomDraw() % kRestRandomSpan;
    }
}

// Turns m_nExp into levels, 100 per level; each level adds to every parameter its table growth,
// its carried remainder and its random growth, all in hundredths, and keeps the rest for the next
// level.
void cChara::GrowToLevel(bool fixed)
{
    // Already at the limit: the level is pinned and the experience dropped, and the method returns
    // before the HP floor and RecalcStats.
    if (m_nLevel >= m_nMaxLevel) {
        m_nLevel = m_nMaxLevel;
        m_nExp = 0;
        return;
    }
    while (m_nExp >= 100) {
        for (int i = 0; i < kParamCount; ++i) {
            // The growth read is that of the level being left: with 230 in the table, a remainder
            // of 50 and 10 random, b = 290 gives 2 points and keeps 90.
            const int b = GrowthAt(m_vGrowth[i], m_nLevel) + m_nGrowRest[i] + GrowthAt(m_vGrowthRandom[i], m_nLevel);
            // A negative step borrows a whole point so the remainder stays 1..100.
            if (b >= 0) {
                AddClamp(m_Param[i].m_nValue, b / 100, 0, ParamMax(i));
                m_nGrowRest[i] = b % 100;
            } else {
                // Division truncates toward zero, so b = -30 gives 0 - 1 = -1 point and a
                // remainder of -30 + 100 = 70; -1 point plus 70 hundredths still totals -30.
                AddClamp(m_Param[i].m_nValue, b / 100 - 1, 0, ParamMax(i));
                m_nGrowRest[i] = b % 100 + 100;
            }
        }
        ++m_nLevel;
        m_nExp -= 100;
        // A fixed raise leaves m_vLearn untouched, because LearnLevelSkills removes each entry it
        // reaches.
        if (!fixed) LearnLevelSkills(m_nLevel);
        if (m_nLevel >= m_nMaxLevel) {
            m_nLevel = m_nMaxLevel;
            m_nExp = 0;
            // Without random growth, or on a fixed raise, reaching the limit snaps every value to
            // its final value, so the rounding in the tables never leaves a character short of it;
            // random growth keeps what it gathered.
            if (!m_bRandomGrowth || fixed) {
                for (int i = 0; i < kParamCount; ++i) {
                    m_Param[i].m_nValue = m_nParamTop[i];
                    ClampParam(m_Param[i].m_nValue, i);
                }
            }
            break;
        }
    }
    // Growth that drove HP to 0 or below still leaves the unit 1 HP.
    if (m_Param[kParamHP].m_nValue <= 0) m_Param[kParamHP].m_nValue = 1;
    RecalcStats();
}

// Rebuilds the values from level 1 instead of adding to the present ones: level 5 with extraExp 30
// starts from 430 experience, which GrowToLevel turns into four levels with 30 left. The product
// is formed in 64 bits and bounded to int; a level below 1 gives negative experience and leaves
// the character at level 1.
void cChara::SetLevel(int level, int extraExp, bool fixed, bool replay)
{
    if (level > m_nMaxLevel) level = m_nMaxLevel;
    InitGrowthFrac(fixed, replay);
    for (int i = 0; i < kParamCount; ++i) m_Param[i].m_nValue = m_nParamBase[i];
    m_nLevel = 1;
    m_nExp = static_cast<int>(std::max<int64_t>(INT32_MIN, std::min<int64_t>(INT32_MAX,
                 static_cast<int64_t>(level) * 100 + extraExp - 100)));
    GrowToLevel(fixed);
    // Only a fixed raise fills current HP and SP to the new maximum; otherwise they keep their old
    // values, since RecalcStats resets parameters 2 to 8 only.
    if (fixed) {
        m_Param[kParamHP].m_nCurrent = m_Param[kParamHP].m_nValue;
        m_Param[kParamSP].m_nCurrent = m_Param[kParamSP].m_nValue;
    }
}

// Does nothing without a class or when the class is not found. Each parameter takes both values
// from the character when its own initial value is set, else both from the class: own initial 0
// with own final 80 still uses the class's pair. A final of 0 means no growth, and the value at
// the limit is then the initial value.
void cChara::ApplyClass(bool paramsOnly)
{
    if (m_nClass == 0) return;
    const cClass *cls = FindClass(m_nClass);
    if (!cls) return;
    const int level = paramsOnly ? 1 : m_nLevel;
    m_nLevel = 1;
    for (int i = 0; i < kParamCount; ++i) {
        const bool own = m_nParamInit[i] != 0;
        const int init = own ? m_nParamInit[i] : cls->m_nParamInit[i];
        const int final = own ? m_nParamFinal[i] : cls->m_nParamFinal[i];
        m_nParamBase[i] = init;
        m_nParamTop[i] = final != 0 ? final : init;
        m_bGrows[i] = final != 0;
    }
    m_nMaxLevel = LevelLimit(cls->m_nMaxLevel);
    for (int i = 0; i < kParamCount; ++i) {
        // The tables are only sized and zeroed here, so the growth stays 0 until ComputeGameValues
        // fills them.
        m_vGrowth[i].assign(static_cast<size_t>(m_nMaxLevel), 0);
        m_vGrowthRandom[i].assign(static_cast<size_t>(m_nMaxLevel), 0);
    }
    if (!paramsOnly) {
        m_vSenseBase = cls->m_vSense;
        m_vSenseRandom = m_vSenseBase;
        for (VECTOR_CLASS<int> &row : m_vSenseRandom) std::fill(row.begin(), row.end(), 0);
        m_vSense = m_vSenseBase;
    }
    ResetToLevel1();
    // Only the level number is restored; the values stay at level 1 until SetLevel raises them.
    if (!paramsOnly) m_nLevel = level;
}

// Values at level 1 are the base plus entry 0 of the random growth, with current values filled to
// match; the sense step is skipped when there is no sense table.
void cChara::ResetToLevel1()
{
    for (int i = 0; i < kParamCount; ++i) {
        m_Param[i].m_nValue = m_nParamBase[i] + GrowthAt(m_vGrowthRandom[i], 0);
        m_Param[i].m_nCurrent = m_Param[i].m_nValue;
    }
    if (m_vSense.empty()) return;
    const cClass *cls = FindClass(m_nClass);
    ShapeSenseTable(m_vSense);
    ShapeSenseTable(m_vSenseBase);
    ShapeSenseTable(m_vSenseRandom);
    for (size_t l = 0; l < m_vSense.size(); ++l) {
        for (size_t c = 0; c < m_vSense[l].size(); ++c) {
            int &base = m_vSenseBase[l][c];
            base = cls ? SenseAt(cls->m_vSense, static_cast<int>(l), static_cast<int>(c)) : 0;
            // A class that is not found gives a base of 0; in an older version a sense of 30 on a
            // base of 20 leaves a random part of 10.
            if (m_nSenseVersion < kSenseVersionSplit) m_vSenseRandom[l][c] = m_vSense[l][c] - base;
            else m_vSense[l][c] = base + m_vSenseRandom[l][c];
        }
    }
}

// Scales each parameter whose value comes from the class (every parameter when force is set) and
// sets its current value to match, so the enemy starts with full HP and SP.
void cEnemy::ApplyStatPercents(const int percents[kParamCount], bool force)
{
    for (int i = 0; i < kParamCount; ++i) {
        if (m_nParamInit[i] != 0 && !force) continue;
        m_Param[i].m_nValue = ScalePercent(m_Param[i].m_nValue, percents[i]);
        ClampParam(m_Param[i].m_nValue, i);
        m_Param[i].m_nCurrent = m_Param[i].m_nValue;
    }
    RecalcStats();
}

void cChara::ComputeGameValues(bool randomGrowth, int scout, bool middle, bool keep, const cChara &source)
{
    // A fresh generation, neither kept nor middle, stamps m_nSenseVersion with the data version;
    // scout is zeroed when scouting is off, so every scout bonus below adds nothing.
    const cSystem &sys = g_System;

    // 1.
    if (!keep && !middle) m_nSenseVersion = g_nDataVersion;
    if (!sys.m_bUseScout) scout = 0;

    // 2. values and level limit of the source
    m_nLevel = 1;
    for (int i = 0; i < kParamCount; ++i) {
        m_nParamBase[i] = source.m_nParamBase[i];
        m_nParamTop[i] = source.m_nParamTop[i];
        m_bGrows[i] = source.m_bGrows[i];
    }
    m_nMaxLevel = LevelLimit(source.m_nMaxLevel);
    const int L = m_nMaxLevel;
    for (int i = 0; i < kParamCount; ++i) m_vGrowth[i].assign(static_cast<size_t>(L), 0);

    // 3. growth timing
    int T = m_nGrowthTiming;
    // Without random growth the source's timing is used, middle takes the middle of the system's
    // range (-10 .. 10 gives 0), a fresh generation draws one, and keep leaves the character's
    // own.
    if (!randomGrowth) T = source.m_nGrowthTiming;
    else if (middle) T = (sys.m_nGrowTimeMin + sys.m_nGrowTimeMax) / 2;
    else if (!keep) T = DrawInRange(sys.m_nGrowTimeMin, sys.m_nGrowTimeMax);
    m_nGrowthTiming = T;

    // 4. timing curve: growth of level h is (h a + b) per level's share. The
    // operations run in this order; the truncations below depend on it (with
    // T = 0 and L = 8, b comes out just below 1).
    double a = 0.0, b = 0.0;
    // Below a limit of 3, a and b stay 0 and every table entry is 0; such a character grows only
    // through the snap to the final values in GrowToLevel.
    if (L >= 3) {
        const double span = L - 2;
        // The mean of h a + b over h = 2 .. L is 1, so the timing only moves growth between early
        // and late levels: with T = 10 and L = 12, a = 0.2 and b = -0.4, giving a factor of 0 at
        // level 2 and 2 at level 12; T = -10 turns it around, giving 2 at level 2 and 0 at level
        // 12.
        a = (1.0 / (5.0 * L - 10.0)) * T;
        const double c = -0.05 * (8.0 / span + 2.0);
        b = -4.0 / span - 10.0 * c + c * T;
    }

    // 5. growth tables
    for (int i = 0; i < kParamCount; ++i) {
        // The per-level share is the whole growth in hundredths over L - 1 steps, rounded: base
        // 10, top 90 and L = 9 give 8000 / 8 = 1000. Entry h - 1 holds the step into level h, so
        // entry 0 stays 0, and each product is truncated toward zero.
        const double D = (static_cast<double>(m_nParamTop[i]) - m_nParamBase[i]) * 100.0;
        const int per = L == 1 ? 0 : static_cast<int>(D / (L - 1) + 0.5);
        for (int h = 2; h <= L; ++h) m_vGrowth[i][static_cast<size_t>(h - 1)] = static_cast<int>((h * a + b) * per);
    }

    // With keep, only the timing and the tables above are renewed; remainders, random growth,
    // senses, slots and learn list stay as they are.
    if (!keep) {
        // 6.1 remainders; random growth cleared
        InitGrowthFrac(middle, false);
        // InitGrowthFrac runs first, so its remainder draws come before the random-growth draws;
        // middle counts as fixed and gives 50 everywhere.
        for (int i = 0; i < kParamCount; ++i) m_vGrowthRandom[i].assign(static_cast<size_t>(L), 0);

        // 6.2 random growth: a total shared out among the growing parameters
        auto eligible = [&](int p) { return m_bGrows[p] && sys.m_dStatRate[p] > 0.0; };
        bool any = false;
        for (int p = 0; p < kParamCount; ++p) any = any || eligible(p);
        if (randomGrowth && !middle && !TestNoRandomGrowth() && any) {
            // The scout bonus is added as a double and the sum truncated; with the cap switch the
            // total never exceeds the range maximum.
            int total = static_cast<int>(DrawInRange(sys.m_nRandGrowMin, sys.m_nRandGrowMax) + scout * sys.m_dRandGrowScout);
            if (sys.m_bRandGrowCap && total > sys.m_nRandGrowMax) total = sys.m_nRandGrowMax;
            const int unitSize = sys.m_nRandGrowUnit > 0 ? sys.m_nRandGrowUnit : 1;
            int hundredths[kParamCount] = {};
            while (total >= 1) {
                // A draw on a parameter that cannot take growth is simply repeated; the loop ends
                // because the test above found at least one that can.
                const int p = RandomDraw() % kParamCount;
                if (!eligible(p)) continue;
                int unit = unitSize;
                // Each pass takes one unit and the last pass takes what is left: a unit of 3 and a
                // total of 7 give shares of 3, 3 and 1, each worth share × 100 × that parameter's
                // rate in hundredths.
                if (total < unit) {
                    unit = total;
                    total = 0;
                } else {
                    total -= unit;
                }
                hundredths[p] += static_cast<int>(unit * 100 * sys.m_dStatRate[p]);
            }
            if (sys.m_bRandChange) {
                // A change draws p, then q only after a valid p; any void
                // draw starts the change again at p.
                for (int made = 0; made < sys.m_nRandChangeCount;) {
                    // p and q can be the same parameter, and then the two steps cancel apart from
                    // truncation; the loop ends because at least one parameter is eligible.
                    const int p = RandomDraw() % kParamCount;
                    if (!eligible(p)) continue;
                    const int q = RandomDraw() % kParamCount;
                    if (!eligible(q)) continue;
                    hundredths[p] = static_cast<int>(sys.m_nRandChangeValue * 100 * sys.m_dStatRate[p] + hundredths[p]);
                    hundredths[q] = static_cast<int>(hundredths[q] - sys.m_nRandChangeValue * 100 * sys.m_dStatRate[q]);
                    ++made;
                }
            }
            // Every hundredth is placed alone on a random entry 1 .. L - 1, as +1 or -1, so the
            // cost is one draw per hundredth; entry 0 never receives any, and a limit of 1 places
            // nothing.
            if (L >= 2) {
                for (int p = 0; p < kParamCount; ++p) {
                    const int step = hundredths[p] >= 0 ? 1 : -1;
                    for (int n = hundredths[p] >= 0 ? hundredths[p] : -hundredths[p]; n > 0; --n) {
                        m_vGrowthRandom[p][static_cast<size_t>(RandomDraw() % (L - 1) + 1)] += step;
                    }
                }
            }
        }

        // 6.3 senses: the source's, plus a random increase for an ally
        m_vSenseBase = source.m_vSense;
        // The source's senses become the base, and the three tables are shaped before they are
        // indexed below.
        ShapeSenseTable(m_vSenseBase);
        ShapeSenseTable(m_vSense);
        ShapeSenseTable(m_vSenseRandom);
        auto rate = [](size_t l, size_t c) { return g_vecSkillList[l].m_vCateg[c].m_dRate; };
        bool anyRate = false;
        for (size_t l = 0; l < g_vecSkillList.size(); ++l) {
            for (size_t c = 0; c < g_vecSkillList[l].m_vCateg.size(); ++c) anyRate = anyRate || rate(l, c) > 0.0;
        }
        // Only allies with the switch on get the increase, and only when some category has a
        // positive rate, so the draws below can end.
        if (!m_bEnemy && m_bRandomSense && !TestNoRandomSense() && anyRate) {
            double total = DrawInRange(sys.m_nRandSenseMin, sys.m_nRandSenseMax) + scout * sys.m_dRandSenseScout;
            if (sys.m_bRandSenseCap && total > sys.m_nRandSenseMax) total = sys.m_nRandSenseMax;
            const double unit = sys.m_nRandSenseUnit > 0 ? sys.m_nRandSenseUnit : 1;
            VECTOR_CLASS<VECTOR_CLASS<double>> acc(g_vecSkillList.size());
            for (size_t l = 0; l < acc.size(); ++l) acc[l].assign(g_vecSkillList[l].m_vCateg.size(), 0.0);
            const int lists = static_cast<int>(g_vecSkillList.size());
            // A draw of a list without categories, or of a category whose rate is not positive,
            // gives back no share and the draw is made again from the list; the last share can be
            // a fraction of a unit when the scout bonus left one.
            while (total > 0) {
                const size_t l = static_cast<size_t>(RandomDraw() % lists);
                const int categs = static_cast<int>(acc[l].size());
                if (categs == 0) continue;  // a list without categories takes no share
                const size_t c = static_cast<size_t>(RandomDraw() % categs);
                if (!(rate(l, c) > 0.0)) continue;
                const double amount = std::min(unit, total);
                total -= amount;
                acc[l][c] += rate(l, c) * amount;
            }
            for (size_t l = 0; l < acc.size(); ++l) {
                for (size_t c = 0; c < acc[l].size(); ++c) {
                    // Every category is rewritten, the untouched ones with a random part of 0; the
                    // share is truncated, and a base of 95 with 8 random gives 103, lowered to 99.
                    m_vSenseRandom[l][c] = static_cast<int>(acc[l][c]);
                    int sense = m_vSenseBase[l][c] + m_vSenseRandom[l][c];
                    if (sense >= kSenseCeiling) sense = kSenseCeiling - 1;
                    m_vSense[l][c] = sense;
                }
            }
        }

        // 6.4 random learn list of an ally
        if (!m_bEnemy && m_bRandomSkill && TestRandomSkill() != kTestSkillNone) {
            // Entry 0 of each list is skipped, as are skills marked unused and categories without
            // sense; the learn-all setting keeps every skill with a positive chance without a
            // roll, so it uses no chance draw.
            for (size_t l = 0; l < g_vecSkillList.size(); ++l) {
                const cSkillList &list = g_vecSkillList[l];
                for (size_t s = 1; s < list.m_vSkill.size(); ++s) {
                    const cSkill &skill = list.m_vSkill[s];
                    if (skill.m_bNotUsed) continue;
                    const int sense = SenseAt(m_vSense, static_cast<int>(l), skill.m_nCategory);
                    if (sense < 1) continue;
                    const double chance = skill.m_nLearnRate + sense * skill.m_dLearnRateSense;
                    if (TestRandomSkill() == kTestSkillLearnAll) {
                        if (!(chance > 0.0)) continue;
                    } else if (!ChanceRollDecimals(chance, 1)) {
                        continue;
                    }
                    // The level bonus is the sense times the skill's factor, truncated: a sense of
                    // 20 and a factor of 0.25 give 5, so a drawn 10 becomes level 5.
                    const int level = RandomLearnLevel(skill, static_cast<int>(sense * skill.m_dLearnLvSense));
                    cLearnSkill entry;
                    entry.m_nList = static_cast<int>(l);
                    entry.m_nSkill = static_cast<int>(s);
                    entry.m_nLevel = level;
                    m_vLearn.push_back(entry);
                }
            }
        }

        // 6.5 slots, the normal attack of automatic battle, level-1 skills
        BuildSkillSlots(true);
        // The slots are rebuilt empty before this, so the normal attack of a class that has one
        // takes the first accepting slot before any level-1 skill, with no duplicate check.
        if (sys.m_nBattleMode == kBattleModeAuto) {
            const cClass *cls = FindClass(m_nClass);
            if (cls && !cls->m_bNoAttack) LearnSkill(cls->m_nAttackList, cls->m_nAttackSkill, false);
        }
        // Skills due at level 1 are learned here and their entries leave m_vLearn.
        LearnLevelSkills(1);
    }

    // 7.
    ResetToLevel1();
    // ResetToLevel1, just before this, sets the level-1 values and rebuilds the senses; this adds
    // equipment and the set skill on top.
    RecalcStats();
}
