/*
 * Sets defaults for, streams, upgrades and checks one skill. SetDefault resets the fields through
 * Init, repairs references and then sets the non-zero defaults. Serialize is the one field walk.
 * Read runs that walk through cSerial::Read, upgrades older files by g_nFileVersion and then
 * repairs. Write repairs before writing, so both directions keep the compatibility type and
 * element inside their tables.
 */
#include "data/Skill.h"

#include "data/Database.h"
#include "data/System.h"

void cSkill::SetDefault()
{
    Init();
    FixReferences();
    m_nMaxStock = 99;
    m_nUseLimit = 50;
    m_bVanishFromStock = 1;
    m_nNeedSense = 1;
    m_bBattleSkill = 1;
    m_nHitRate = 100;
    m_nDamageRate = 100;
    m_nEffectNo = 1;
    m_nCharaAnim = 1;
    m_nEffectAnim = 1;
    m_nScale = 200;
    m_byAlpha = 255;
    m_nSound = 1;
}

int cSkill::Serialize(int op, cSerial *other, HANDLE file, int version)
{
    cFields<cSkill> f(op, this, other, file, version);
    // The calls are the stream order: moving or inserting one shifts every later field in existing
    // files.
    f(&cSkill::m_nReserved)(&cSkill::m_nIndex);
    f.From(109, &cSkill::m_bNotUsed);
    f(&cSkill::m_nPrice)(&cSkill::m_nMaxStock)(&cSkill::m_nCostType)(&cSkill::m_nSpCost);
    f(&cSkill::m_nUseLimit)(&cSkill::m_bNoUseLimit)(&cSkill::m_bVanishFromStock);
    f(&cSkill::m_nCategory)(&cSkill::m_nNeedSense)(&cSkill::m_nLearnClass);
    f.From(30, &cSkill::m_bCannotForget);
    f(&cSkill::m_nKind)(&cSkill::m_bMapSkill)(&cSkill::m_bMapStock);
    f(&cSkill::m_bBattleSkill)(&cSkill::m_bBattleQuick)(&cSkill::m_bBattleStock)(&cSkill::m_nTarget);
    f.From(kVerSkillWeaponKind, &cSkill::m_nWeaponKind);
    f.From(99, &cSkill::m_nCompatiType).From(99, &cSkill::m_bSameCompatiAsWeapon);
    f(&cSkill::m_nElement);
    f.From(18, &cSkill::m_nElementValue).From(18, &cSkill::m_bSameElementAsWeapon);
    f(&cSkill::m_nHitRate);
    f.From(17, &cSkill::m_bSameHitAsWeapon);
    f(&cSkill::m_nEffectValue);
    f.From(kVerSkillDamageRate, &cSkill::m_nDamageRate);
    f(&cSkill::m_nCriticalRate)(&cSkill::m_bAddWeaponCritical)(&cSkill::m_bIgnoreStats);
    f(&cSkill::m_nSubEffectA)(&cSkill::m_bSubEffectAPercent);
    f.From(80, &cSkill::m_nSubEffectB).From(80, &cSkill::m_bSubEffectBPercent);
    f(&cSkill::m_nSpecialEffect)(&cSkill::m_nSpecialValue);
    f.From(102, &cSkill::m_bUseSortNo).From(102, &cSkill::m_dSortNo);
    f.From(17, &cSkill::m_bSameEffectAsWeapon);
    f(&cSkill::m_nEffectNo);
    f.From(14, &cSkill::m_nCharaAnim).From(14, &cSkill::m_nEffectAnim);
    f.From(kVerSkillScale, &cSkill::m_nScale);
    f(&cSkill::m_byAlpha);
    f.From(kVerSkillHsv, &cSkill::m_sHue).From(kVerSkillHsv, &cSkill::m_sSaturation);
    f.From(kVerSkillHsv, &cSkill::m_sBrightness);
    // Files before version 39 hold two integers here; the placeholders consume them so that later
    // fields stay aligned.
    if (f.version() < kVerSkillNoOldPair) f.Placeholder().Placeholder();
    f(&cSkill::m_nLearnRate)(&cSkill::m_nLearnRateSenseOld);
    f.From(kVerSkillLearnRateSense, &cSkill::m_dLearnRateSense);
    f(&cSkill::m_nLearnLvMin)(&cSkill::m_nLearnLvMax)(&cSkill::m_nReserved2)(&cSkill::m_dLearnLvSense);
    f.From(103, &cSkill::m_nRankMin).From(103, &cSkill::m_nRankMax).From(103, &cSkill::m_nRarity);
    f(&cSkill::m_strName)(&cSkill::m_strHelp);
    if (f.version() < kVerSkillSound) {
        std::string dropped;
        // Files before version 5 hold a string where m_nSound now sits; it is read into a local
        // and dropped, leaving m_nSound unchanged.
        f.Apply(SerializeString(f.op(), dropped, nullptr, f.file()));
    } else {
        f(&cSkill::m_nSound);
    }
    f(&cSkill::m_strReserved);
    return f.Result();
}

void cSkill::Read(HANDLE file)
{
    cSerial::Read(file);
    // For a version-100 file: scale and damage rate come from the file, the learning bonus is
    // copied from the integer (3 becomes 3.0), a kind of 8 becomes 9 and the weapon kind becomes
    // 0.
    if (g_nFileVersion < kVerSkillWeaponKind) {
        // Fields that older files lack keep a fresh record's values, except
        // where an older editor stored a different meaning in their place.
        if (g_nFileVersion < kVerSkillScale) m_nScale = 200;
        if (g_nFileVersion < kVerSkillDamageRate) m_nDamageRate = 100;
        if (g_nFileVersion < kVerSkillLearnRateSense) m_dLearnRateSense = m_nLearnRateSenseOld;
        // Kind 8 was armour until magic weapons took its number.
        if (m_nKind == kSkillKindMagicWeapon) m_nKind = kSkillKindArmour;
        m_nWeaponKind = 0;
    }
    // This runs after the upgrade, so the indices are checked against the current tables.
    FixReferences();
}

int cSkill::Write(HANDLE file)
{
    // The repair changes this record itself, not only what is written.
    FixReferences();
    return cSerial::Write(file);
}

void cSkill::FixReferences()
{
    SkillFixIndex(m_nCompatiType, g_Database.m_vCompatiType.size(), 0);
    SkillFixIndex(m_nElement, g_System.m_vecElem.size(), 0);
}

bool cSkill::IsActionSkill() const
{
    if (m_nIndex == 0) return false;
    // The placeholder skill and equipment kinds 7 to 9 are never actions; for any other skill the
    // battle flag decides.
    if (m_nKind == kSkillKindPhysicalWeapon || m_nKind == kSkillKindMagicWeapon || m_nKind == kSkillKindArmour) {
        return false;
    }
    return m_bBattleSkill != 0;
}
