#pragma once
// The unit rules of the game: a unit is a cChara (an ally cFriend or an enemy
// cEnemy) in the party's roster or on the map. The rules are members of
// cChara (declared in data/Chara.h, defined in this folder) and free
// functions declared here.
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
#include "data/System.h"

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

// Skill cost kinds (cSkill::m_nCostType).
constexpr int kCostSp = 0;
constexpr int kCostUses = 1;
