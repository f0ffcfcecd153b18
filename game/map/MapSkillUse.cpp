// The skill tests and the recovery effect that the map's unit menus, the
// battle target phase and the computer units share: which acquired skill
// counts as a battle skill, which skill or stock entry may be used on the
// map, whether a skill does anything for a unit, and how a recovery skill
// is paid for and applied outside battle (paid first, then rolled).
#include "data/CharaTables.h"
#include "data/Class.h"
#include "data/ParamMath.h"
#include "data/Random.h"
#include "data/SkillList.h"
#include "game/battle/BattleValues.h"
#include "game/battle/HasSkill.h"
#include "game/battle/Party.h"
#include "game/battle/Unit.h"
#include "game/map/MapScene.h"

using charatables::FindList;
using charatables::FindSkill;

namespace {

constexpr int kSkillKindRecovery = 2;

// A real skill of its list (not the placeholder of position 0).
const cSkill *RealSkill(int list, int skill)
{
    const cSkill *s = FindSkill(list, skill);
    return s && skill != 0 && s->m_nIndex != 0 ? s : nullptr;
}

// The HP a recovery skill gives when this user uses it on the map: from the
// user's current 魔力, or from 0 when the skill ignores the user's values.
int MapSkillHpValue(const cChara &user, const cSkill &skill)
{
    const int magic = skill.m_bIgnoreStats ? 0 : user.m_Param[kParamMagic].m_nCurrent;
    return CalcSkillValue(magic, skill.m_nEffectValue, skill.m_nDamageRate, skill.m_nSubEffectA[kParamHP]);
}

int MapSkillSpValue(const cSkill &skill) { return skill.m_nSubEffectA[kParamSP]; }

// amount x percent / 100 in integer division, held in the int range.
int ScaleByResist(int amount, int percent)
{
    return SaturateToInt(static_cast<long long>(amount) * percent / 100);
}

}  // namespace

int cMapScene::IsBattleSkillUsable(const cChara *unit, const cAcqSkill &entry, int checkSp)
{
    return unit && IsBattleSkillUsableSlot(*unit, entry, checkSp);
}

int IsMapSkillUsable(const cChara *user, const cAcqSkill &entry)
{
    const cSkill *s = RealSkill(entry.m_nList, entry.m_nSkill);
    if (!user || !s || s->m_nKind != kSkillKindRecovery || !s->m_bMapSkill) return 0;
    return entry.CanUse(user->m_Param[kParamSP].m_nCurrent) ? 1 : 0;
}

int cMapScene::IsMapStockUsable(const cChara *user, const cHasSkill &entry)
{
    const cSkill *s = RealSkill(entry.m_nList, entry.m_nSkill);
    if (!user || !s || entry.m_nNum == 0) return 0;
    if (s->m_nKind != kSkillKindRecovery || !s->m_bMapStock) return 0;
    if (!entry.IsUsable()) return 0;
    const cSkillList *list = FindList(entry.m_nList);
    if (list && list->m_bStockUseAsLearn && !user->MeetsSkillCondition(entry.m_nList, entry.m_nSkill, true)) return 0;
    return 1;
}

int cMapScene::IsUsefulSkillTarget(const cChara *target, const cChara *user, const cSkill &skill)
{
    if (!user || !IsAlive(target)) return 0;
    const int side = skill.GetTargetSide(user->m_bEnemy ? 1 : 0);
    if (side != 0 && side != 1) return 0;  // time and terrain aim at no unit
    if ((target->m_bEnemy ? 1 : 0) != side) return 0;
    if (skill.m_nKind != kSkillKindRecovery) return 1;
    const cParam &hp = target->m_Param[kParamHP];
    const cParam &sp = target->m_Param[kParamSP];
    if (MapSkillHpValue(*user, skill) > 0 && hp.m_nCurrent < hp.m_nValue) return 1;
    if (MapSkillSpValue(skill) > 0 && sp.m_nCurrent < sp.m_nValue) return 1;
    return 0;
}

int cMapScene::IsUsefulAcqSkillTarget(const cChara *target, const cChara *user, const cAcqSkill &entry)
{
    const cSkill *s = RealSkill(entry.m_nList, entry.m_nSkill);
    return s ? IsUsefulSkillTarget(target, user, *s) : 0;
}

int cMapScene::ApplyRecovery(cChara *target, int hp, int sp, int successRate, int criticalRate, int element)
{
    if (!target) return 0;
    if (!ChanceRoll(successRate)) return 0;
    if (element != 0) {
        const int resist = g_vecClass.At(target->m_nClass).m_vElementResist.At(element);
        hp = ScaleByResist(hp, resist);
        sp = ScaleByResist(sp, resist);
    }
    if (ChanceRoll(criticalRate)) hp = SaturateToInt(2LL * hp);
    cParam &h = target->m_Param[kParamHP];
    cParam &s = target->m_Param[kParamSP];
    AddClamp(h.m_nCurrent, hp, 1, h.m_nValue);
    AddClamp(s.m_nCurrent, sp, 0, s.m_nValue);
    return 1;
}

int UseMapSkill(cChara *target, cChara *user, const cSkill &skill, cAcqSkill *acq, const cHasSkill *stock)
{
    if (!user || (!acq && !stock)) return 0;
    if (acq && !IsMapSkillUsable(user, *acq)) return 0;
    if (stock && !cMapScene::IsMapStockUsable(user, *stock)) return 0;
    if (!cMapScene::IsUsefulSkillTarget(target, user, skill)) return 0;
    if (skill.m_nKind != kSkillKindRecovery) return 1;
    // Paid before the roll: a recovery that misses is still paid.
    if (acq)
        acq->Consume(user->m_Param[kParamSP]);
    else
        stock->ConsumeStock(g_Party.m_vStock);
    const int hp = MapSkillHpValue(*user, skill);
    cMapScene::ApplyRecovery(target, hp, MapSkillSpValue(skill), skill.m_nHitRate, skill.m_nCriticalRate,
                             skill.m_nElement);
    return 1;
}

int UseAcqSkillOnMap(cChara *target, cChara *user, cAcqSkill &entry)
{
    const cSkill *s = RealSkill(entry.m_nList, entry.m_nSkill);
    return s ? UseMapSkill(target, user, *s, &entry, nullptr) : 0;
}

int UseStockSkillOnMap(cChara *target, cChara *user, const cHasSkill &entry)
{
    const cSkill *s = RealSkill(entry.m_nList, entry.m_nSkill);
    return s ? UseMapSkill(target, user, *s, nullptr, &entry) : 0;
}
