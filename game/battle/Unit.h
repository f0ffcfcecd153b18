#pragma once
// The unit rules of the game: a unit is a cChara (an ally cFriend or an enemy
// cEnemy) in the party's roster or on the map. The rules are members of
// cChara (declared in data/Chara.h, defined in this folder) and free
// functions declared here.
//
// Names. The game's rules speak of some members under other names; the
// members of the data model are these:
//   m_nId                      cChara::m_nIndex
//   m_vAcqSkill, m_vReserve    m_vSlotSkill, m_vReserveSkill
//   m_vLearnSkill              m_vLearn
//   cParam m_nMax, m_nNow      cParam::m_nValue, m_nCurrent
//   m_nInitOwn, m_nFinalOwn    m_nParamInit, m_nParamFinal
//   m_nInit, m_nFinal          m_nParamBase, m_nParamTop
//   m_nGrowthFrac(Init)        m_nGrowRest, m_nGrowRestInit
//   m_vGrowCurve, m_vGrowRandom  m_vGrowth, m_vGrowthRandom
//   m_vSenseClass, m_vSenseOwn m_vSenseBase, m_vSenseRandom
//   m_nSkillListPos/CursorPos  m_nMapSkillList, m_nMapSkillEntry (and the
//                              battle skill and quick pairs likewise)
//   cAcqSkill m_nUses, m_bEquip  m_nUsesLeft, m_bEquipped
//   cSkill m_nNo, m_bUnused    m_nIndex, m_bNotUsed
//   cSkill m_nCostKind, m_nSp, m_nUseMax, m_bUseFree
//                              m_nCostType, m_nSpCost, m_nUseLimit, m_bNoUseLimit
//   cSkill m_bNoForget, m_nStockMax, m_bStockVanish
//                              m_bCannotForget, m_nMaxStock, m_bVanishFromStock
//   cSkill m_nHit, m_nValue, m_nCritical, m_nSubA/B, m_bWeaponCompati, m_nCateg
//                              m_nHitRate, m_nEffectValue, m_nCriticalRate,
//                              m_nSubEffectA/B, m_bSameCompatiAsWeapon, m_nCategory
//   cSkillList m_bMultiLearn, m_bRecoverUses, m_vMenuKind, m_bStockUseCond
//                              m_bSameKindMulti, m_bRestoreUses, m_vSceneFlag,
//                              m_bStockUseAsLearn
//   cClass m_nBasicList, m_nBasicSkill, m_bNoBasic
//                              m_nAttackList, m_nAttackSkill, m_bNoAttack
//   cSystem m_nGrowTimingMin/Max, m_dParamRate, m_bScout, m_nSellRate,
//           m_dExpLevel, m_dExpDifficulty, m_dExpFinish
//                              m_nGrowTimeMin/Max, m_dStatRate, m_bUseScout,
//                              m_nSkillSellPercent, m_dExpLevelRate,
//                              m_dExpDifficultyRate, m_dExpFinishRate
//   cCateg m_dSenseRate        m_dRate
//   cBattleAI m_nSlot          m_nReserved (the AI entry's acquired slot)
//   cChara::RenewParam         = RecalcStats (one function)
//   cChara::InitGrowthFrac     InitGrowthRest
//   cChara::LearnInitialSkills FixReferences
//   cChara::RenewBaseParam     ResetToLevel1
//
// Run-time state on the map. It lives in stored words of cChara so that a
// save slot keeps it; the accessors below are the only names to use:
//   m_nGameState  the leader        m_nMapWork0  on the map
//   m_nMapWork1   position locked   m_nMapWork2  a guest ally
//   m_nMapWork3   joins after clear m_nMapWork4  acted this turn
//   m_nMapWork5   defeated          m_nMapX, m_nMapY  the cell
//   m_nMapWork6   in an enemy group m_nMapWork7  the group
//   m_nMapWork8   has a character id  m_nMapWork9  the character id
//   m_nMapWork10  not used: the held event is the run-time member
//                 m_lpHoldEvent and is never stored (a pointer does not fit
//                 a 32-bit word and means nothing after a load)
//   m_nMapWork11, m_nMapWork12  the cell a computer unit plans to move to
#include "data/Chara.h"

// A roster slot or a unit record is in use when it has a class.
inline bool UnitUsed(const cChara &c) { return c.m_nClass != 0; }
inline int &UnitCurrentHp(cChara &c) { return c.m_Param[kParamHP].m_nCurrent; }
inline int &UnitLeader(cChara &c) { return c.m_nGameState; }
inline int &UnitOnMap(cChara &c) { return c.m_nMapWork0; }
inline int &UnitPosLocked(cChara &c) { return c.m_nMapWork1; }
inline int &UnitGuest(cChara &c) { return c.m_nMapWork2; }
inline int &UnitJoinAfterClear(cChara &c) { return c.m_nMapWork3; }
inline int &UnitActed(cChara &c) { return c.m_nMapWork4; }
inline int &UnitDefeated(cChara &c) { return c.m_nMapWork5; }
inline int &UnitX(cChara &c) { return c.m_nMapX; }
inline int &UnitY(cChara &c) { return c.m_nMapY; }
inline int &UnitInGroup(cChara &c) { return c.m_nMapWork6; }
inline int &UnitGroup(cChara &c) { return c.m_nMapWork7; }
inline int &UnitHasCharaId(cChara &c) { return c.m_nMapWork8; }
inline int &UnitCharaId(cChara &c) { return c.m_nMapWork9; }
inline int &UnitMoveToX(cChara &c) { return c.m_nMapWork11; }
inline int &UnitMoveToY(cChara &c) { return c.m_nMapWork12; }
inline int UnitLeader(const cChara &c) { return c.m_nGameState; }
inline int UnitOnMap(const cChara &c) { return c.m_nMapWork0; }
inline int UnitDefeated(const cChara &c) { return c.m_nMapWork5; }
inline int UnitActed(const cChara &c) { return c.m_nMapWork4; }

// The nine animation values of a weapon skill that the battle draws its
// attack with.
struct WeaponAnim {
    int effect;       // "エフェクト"
    int effectAnim;   // "エフェクトアニメ"
    int charaAnim;    // "キャラアニメ"
    int sound;        // "効果音"
    int scale;        // "拡大率(%)"
    int alpha;        // "透明度(255で不透明)"
    int hue;          // "色相"
    int saturation;   // "彩度"
    int brightness;   // "明度"
};

// Exchanges two whole slot records.
void SwapAcqSkillRecords(cAcqSkill &a, cAcqSkill &b);
// Exchanges list, skill, uses and set flag; each record keeps its own slot
// rules.
void SwapAcqSkillKeepSlot(cAcqSkill &a, cAcqSkill &b);

// The slot test of the map's battle-skill choice: the slot holds a skill that
// exists, is no weapon or armour, may be used in the battle's skill command,
// and (with checkSp) can be paid for with the unit's current SP.
int IsBattleSkillUsableSlot(const cChara &unit, const cAcqSkill &slot, int checkSp);

// Battle-command modes (cSystem::m_nBattleMode).
constexpr int kBattleModeManual = 0;
constexpr int kBattleModeAuto = 1;
// Skill cost kinds (cSkill::m_nCostType).
constexpr int kCostSp = 0;
constexpr int kCostUses = 1;
