#pragma once
// A battle character: the battle's own working copy of one combatant, filled
// from a map unit (or a database ally or enemy in a training battle). It
// carries the parameters, skills, battle AI, action gauge and planned actions
// for one battle, takes every change the combat calculation makes, and at the
// end writes the outcome back to the unit it was made from (RenewMapChara).
// The battle scene owns two; the map's forecast and the computer units'
// target choice build temporary ones.
//
// The members of the data model that the battle reads under other names:
//   cParam m_nKind, m_nMax, m_nNow  m_nParam, m_nValue, m_nCurrent
//   cSystem m_nInitActAttacker/Defender  m_nInitAction[0] / [1]
//           m_nSpeedRateAttacker/Defender m_nAgiPercent[0] / [1]
//           m_nSpeedBase                  m_nAgiBase
//           m_nTurnOrder                  m_nOrderType
//           m_nBaseActsAttacker/Defender  m_nBaseActions[0] / [1]
//           m_nSpeedStepAttacker/Defender m_nAgiStep[0] / [1]
//           m_nMaxActsAttacker/Defender   m_nMaxActions[0] / [1]
//           m_bShowActOrder               m_bShowOrder
//           m_dHitCoef, m_dCritCoef       m_dHitRate, m_dCritRate
//           m_dAtkCoef, m_dDefCoef        m_dDamageAtk, m_dDamageDef
//           m_nDamageRateMin/Max          m_nDamagePercentMin/Max
//           m_nBattleHealRate             m_nBattleHealPercent
//           m_nHpLimit                    m_nDamageCap
//   cLand   bonus and its percent switch  m_nParamMod, m_bParamModPercent
//           element percentages           m_vElementMod
//           m_nSpecial                    m_nSpecialEffect
//   cClass  picture percentage            m_nScale
//           element rates                 m_vElementResist
//   cSkill  "効果値", "ダメージ修正(%)"    m_nEffectValue, m_nDamageRate
//           "命中率(%)", "必殺率(%)"       m_nHitRate, m_nCriticalRate
//           weapon switches               m_bSameHitAsWeapon, m_bAddWeaponCritical,
//                                         m_bSameCompatiAsWeapon,
//                                         m_bSameElementAsWeapon, m_bSameEffectAsWeapon
//           stats switch                  m_bIgnoreStats
//           "サブ効果A"                    m_nSubEffectA
//   cBattleAI command, entry              m_nAction, m_nReserved
#include <string>

#include "data/AnimSeq.h"
#include "data/BattleAI.h"
#include "data/Chara.h"
#include "data/Containers.h"
#include "data/Serial.h"
#include "game/battle/Unit.h"

class cEnemy;
class cLand;
class cSkill;

// One planned action of a time line.
class cActTimeInfo : public cSerial {
public:
    int m_nTick;   // clock tick the action is planned at
    int m_bUsed;   // 1 once the action has been taken

    cActTimeInfo(int tick = 0, int used = 0) : m_nTick(tick), m_bUsed(used) {}
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

// An item slot of a battle character: reset with it, not otherwise used.
class cHasItem : public cSerial {
public:
    int m_nItem;
    int m_nNum;

    cHasItem() : m_nItem(0), m_nNum(0) {}
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

// Kinds of the damage-number display: the row of the digit picture.
enum BattleDigitsKind { kDigitsMiss = 0, kDigitsDamage = 1, kDigitsCritical = 2, kDigitsRecovery = 3 };

// The damage number over a character. The calculation sets the kind and the
// value; the scene lays out the glyphs and counts the frames.
struct BattleDigits {
    static constexpr int kMaxDigits = 6;
    int m_bShown = 0;
    int m_nValue = 0;
    int m_nKind = kDigitsMiss;
    int m_nGlyph[kMaxDigits] = {};
    int m_nOffset[kMaxDigits] = {};
    int m_nFrame = 0;

    // Shows value with the kind set before.
    void Show(int value);
    void Clear() { *this = BattleDigits(); }
};

class cBattleChara : public cSerial {
public:
    cChara *m_lpChara = nullptr;    // the unit or record it was made from
    std::string m_strName;
    int m_bEnemy;                   // 1: the battle AI chooses its commands
    int m_nSide;                    // 0 left, 1 right
    int m_nId;
    int m_nClass;                   // 0 = no character
    cParam m_Param[kParamCount];    // HP, SP: maximum and current; others: base and in effect
    cHasItem m_Item[2];
    AcqSkillTable m_vAcqSkill;      // copy of the unit's; uses left change here
    VECTOR_CLASS<cBattleAI> m_vBattleAI;
    int m_nTurn;                    // 1 after the start, + 1 per turn the clock gives
    int m_nActValue;                // the gauge; one action costs 1000
    VECTOR_CLASS<cActTimeInfo> m_vActTime;  // planned actions, in the order appended
    int m_bAttacker;                // 1 "突撃側", 0 "迎撃側"
    int m_bHasActed;                // has taken its first planned action
    int m_bQuickUsed;               // the quick action of this turn is used
    int m_bGuard;                   // a damage reduction is in effect
    int m_nGuardCut;                // taken off every incoming damage
    int m_nGuardRate;               // percent of the rest that is taken
    int m_nDown;                    // 0 standing, 1 HP reached 0, 2 the defeat was shown
    int m_nCompatiType;             // compatibility type in effect
    int m_rcHit[4] = {};            // left, top, right, bottom
    int m_rcImage[4] = {};
    double m_dScale;
    ANIM_SEQ_CLASS m_Anim;          // 0 standing, 1 the current action's animation
    double m_dMoveX, m_dMoveY, m_dStepX, m_dStepY;
    int m_nCharaAnim;
    int m_nHitFrame;
    BattleDigits m_Digits;
    int m_nShake;                   // frames left of the hit reaction
    int m_bCritical;                // the last hit taken was critical

    cBattleChara();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;

    void ResetBattleState();
    void SetFromChara(cChara *unit);
    void SetFromEnemy(cEnemy *enemy);
    void SetLandBonus(int land, const cLand *previous);
    void SetLayout(int scalePercent, int x, int y);
    int GetCenterX() const { return (m_rcHit[0] + m_rcHit[2]) / 2; }
    int GetCenterY() const { return (m_rcHit[1] + m_rcHit[3]) / 2; }
    int GetEquipSkillNo() const;
    int GetEquipSkillList() const;
    cAcqSkill *GetEquipSkill();
    void RecoverAll();
    void RenewMapChara();

    // Action value gained per clock tick against an opponent of the given
    // agility, 0 to 200 (game/battle/ActTimeLine.cpp).
    int GetSpeedRatio(int opponentSpeed) const;

    // Stat look-ups for a skill, aware of the weapons the unit holds
    // (game/battle/BattleLookups.cpp).
    int GetHitBase(const cSkill &skill) const;
    int GetHitRate(int base, int opponentReaction, const cSkill &skill, const cBattleChara *target) const;
    int GetCritBase(const cSkill &skill) const;
    int GetCritRate(int base, int opponentReaction, const cSkill &skill) const;
    int GetCompatiType(const cSkill &skill) const;
    int GetElement(const cSkill &skill) const;
    int GetElementRate(int element) const;
    WeaponAnim GetEffect(const cSkill &skill) const;

    int Now(int param) const { return m_Param[param].m_nCurrent; }

    // The battle's skill window of one list (game/battle/SkillWindows.cpp):
    // 208 pixels wide under a "SP %d / %d" header, rows from slot first, a
    // row greyed when its skill cannot be used now (quick: as a quick
    // action).
    void DrawSkillList(SURFACE_DATA *dest, int x, int y, int list, int first, int rows, int quick) const;

private:
    void CopyFrom(cChara &unit);
};

// The hit and critical formulas of a skill: the stats switch gives the base;
// otherwise trunc((技能 − 反応) × coefficient + base), a critical base of 0
// staying 0.
int HitFormula(int base, int technique, int reaction, const cSkill &skill);
int CritFormula(int base, int technique, int reaction, const cSkill &skill);
