#pragma once
// One skill of a skill list: kind, target, costs, values, sub-effects,
// animation, learning conditions and price.
#include <cstddef>
#include <string>

#include "data/Serial.h"

struct SURFACE_DATA;

// Data versions that recur in the skill stream and its upgrade.
constexpr int kVerSkillSound = 5;          // a sound index replaced an unused string
constexpr int kVerSkillScale = 36;
constexpr int kVerSkillHsv = 38;           // colour shift added
constexpr int kVerSkillNoOldPair = 39;     // two unused integers dropped
constexpr int kVerSkillDamageRate = 79;
constexpr int kVerSkillLearnRateSense = 122;  // the learning-chance bonus became a double
constexpr int kVerSkillWeaponKind = 261;   // magic weapons: armour moved from kind 8 to 9

constexpr int kSkillParamCount = 9;        // HP, SP, 攻撃, 守備, 魔力, 抵抗, 技能, 反応, 敏捷

// Skill kinds (rows of g_strSkillKind) that are equipment rather than actions.
constexpr int kSkillKindPhysicalWeapon = 7;
constexpr int kSkillKindMagicWeapon = 8;
constexpr int kSkillKindArmour = 9;

class cSkill : public cSerial {
public:
    int m_nReserved;            // kept in the stream, unused
    int m_nIndex;               // own position in the list; 0 = the placeholder skill
    int m_bNotUsed;             // the author's "未使用" mark
    int m_nPrice;               // 0 = cannot be sold
    int m_nMaxStock;
    int m_nCostType;            // 0 costs SP, 1 limited number of uses
    int m_nSpCost;
    int m_nUseLimit;
    int m_bNoUseLimit;
    int m_bVanishFromStock;
    int m_nCategory;            // category of its list
    int m_nNeedSense;
    int m_nLearnClass;          // 0 = any class
    int m_bCannotForget;
    int m_nKind;                // row of g_strSkillKind; 7 to 9 are equipment
    int m_bMapSkill;
    int m_bMapStock;
    int m_bBattleSkill;
    int m_bBattleQuick;
    int m_bBattleStock;
    int m_nTarget;              // row of g_strSkillTarget
    int m_nWeaponKind;          // row of g_strWeaponKind
    int m_nCompatiType;         // compatibility type of the resource database
    int m_bSameCompatiAsWeapon;
    int m_nElement;             // element of the system settings
    int m_nElementValue;        // armour only
    int m_bSameElementAsWeapon;
    int m_nHitRate;
    int m_bSameHitAsWeapon;
    int m_nEffectValue;
    int m_nDamageRate;
    int m_nCriticalRate;
    int m_bAddWeaponCritical;
    int m_bIgnoreStats;
    int m_nSubEffectA[kSkillParamCount];  // on the target; on the holder for equipment
    int m_bSubEffectAPercent;
    int m_nSubEffectB[kSkillParamCount];  // only while equipped in automatic battle
    int m_bSubEffectBPercent;
    int m_nSpecialEffect;       // kept; the editor offers no choice but "なし"
    int m_nSpecialValue;
    int m_bUseSortNo;
    double m_dSortNo;           // shop order
    int m_bSameEffectAsWeapon;
    int m_nEffectNo;
    int m_nCharaAnim;
    int m_nEffectAnim;
    int m_nScale;               // percent
    unsigned char m_byAlpha;    // 255 = opaque
    short m_sHue;
    short m_sSaturation;
    short m_sBrightness;
    int m_nLearnRate;
    int m_nLearnRateSenseOld;   // the integer form that files before 122 use
    double m_dLearnRateSense;   // chance + sense x N
    int m_nLearnLvMin;
    int m_nLearnLvMax;
    int m_nReserved2;           // kept in the stream, unused
    double m_dLearnLvSense;     // level - sense x N
    int m_nRankMin;
    int m_nRankMax;
    int m_nRarity;
    std::string m_strName;
    std::string m_strHelp;
    int m_nSound;
    std::string m_strReserved;  // kept in the stream, unused

    cSkill() { SetDefault(); }
    void SetDefault();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    void Read(HANDLE file) override;   // upgrades older files, then repairs references
    int Write(HANDLE file) override;   // repairs references first

    // Compatibility type and element past their tables become 0.
    void FixReferences();
    // A learning class past the class table, or a negative one, becomes 0
    // (any class). Kept apart from the stream: the class table is checked
    // only when the resource database loads or saves.
    void FixClassRef();
    bool IsActionSkill() const;

    // Game rules (game/battle/): the side the skill acts on for a user of
    // userSide (0 allies, 1 enemies; 2 time, 3 terrain), the shop's buying
    // price, and whether it is shown dimmed in a usage.
    int GetTargetSide(int userSide) const;
    int GetSellPrice() const;
    int IsDisabledIn(int usage) const;
    // Drawings of the game (game/battle/SkillWindows.cpp). The row: category
    // icon, name, with showCost the use count (count of m_nUseLimit) or the
    // SP cost, with priceMode 1 the price and 2 the selling price; dimmed
    // when IsDisabledIn(usage). Nothing for the placeholder skill.
    void DrawRow(SURFACE_DATA *dest, int x, int y, int list, int usage, int showCost, int count,
                 int priceMode) const;
    void DrawRowPlain(SURFACE_DATA *dest, int x, int y, int list, int usage, int showCost, int count) const;
    // The row without cost in a box of its own (the battle's action name).
    void DrawNameBox(SURFACE_DATA *dest, int x, int y, int list) const;
    // The help in a 608 x 16 window.
    void DrawHelp(SURFACE_DATA *dest, int x, int y) const;
};

// cSkill::FixClassRef on every skill of every skill list, list by list and
// from position 0 (the placeholder skills included).
void FixSkillClassRefs();

// A reference into a table of `size` entries: an index at or beyond the table,
// or a negative one, becomes `fallback`.
inline void SkillFixIndex(int &ref, size_t size, int fallback)
{
    if (static_cast<size_t>(static_cast<unsigned>(ref)) >= size) ref = fallback;
}
