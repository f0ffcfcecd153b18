// The list editor for every element type the editor's dialogs edit.
#include "framework/CtrlList.h"

#include "data/AcqSkill.h"
#include "data/Anim.h"
#include "data/BattleAI.h"
#include "data/Categ.h"
#include "data/Class.h"
#include "data/CompatiType.h"
#include "data/Enemy.h"
#include "data/Event.h"
#include "data/Friend.h"
#include "data/Help.h"
#include "data/Infl.h"
#include "data/Land.h"
#include "data/Media.h"
#include "data/MoveAI.h"
#include "data/PartyVal.h"
#include "data/Skill.h"
#include "data/SkillList.h"
#include "data/Slot.h"
#include "data/Stage.h"
#include "data/SystemRecords.h"
#include "data/WorldMap.h"

// A placed enemy's reset also marks it as not placed.
template <>
void ListResetElement<cPutEnemy>(cPutEnemy &value)
{
    // Replaces the generic per-element reset for placed enemies with InitUnplaced.
    value.InitUnplaced();
}

// Skill lists are reset through ResetAsCleared instead of the generic reset.
template <>
void ListResetElement<cSkillList>(cSkillList &value)
{
    value.ResetAsCleared();
}

template <>
void ListResetElement<cCateg>(cCateg &value)
{
    // Init runs first, so the rate of 1.0 set next overrides whatever Init left.
    value.Init();
    value.m_dRate = 1.0;
}

// Explicit instantiations of the list editor for each element type listed. The specializations of
// ListResetElement above must come before these lines, so that these instantiations use them
// rather than the generic version.
template class CTRL_LIST_CLASS<int>;
template class CTRL_LIST_CLASS<cPutEnemy>;
template class CTRL_LIST_CLASS<cMoveAI>;
template class CTRL_LIST_CLASS<cEvent>;
template class CTRL_LIST_CLASS<cEventActPlt>;
template class CTRL_LIST_CLASS<cEventPage>;
template class CTRL_LIST_CLASS<cEventAct>;
template class CTRL_LIST_CLASS<cGroupPos>;
template class CTRL_LIST_CLASS<cMoveAITemplate>;
template class CTRL_LIST_CLASS<cEndCond>;
template class CTRL_LIST_CLASS<cWorldEvent>;
template class CTRL_LIST_CLASS<cWorldEventPage>;
template class CTRL_LIST_CLASS<cEdBack>;
template class CTRL_LIST_CLASS<cEdBgm>;
template class CTRL_LIST_CLASS<cCharaAnimPat>;
template class CTRL_LIST_CLASS<cCharaAnim>;
template class CTRL_LIST_CLASS<cClass>;
template class CTRL_LIST_CLASS<cOrgSlotList>;
// Elements of this editor are themselves integer vectors.
template class CTRL_LIST_CLASS<VECTOR_CLASS<int>>;
template class CTRL_LIST_CLASS<cSlot>;
template class CTRL_LIST_CLASS<cCompatiType>;
template class CTRL_LIST_CLASS<cInfl>;
template class CTRL_LIST_CLASS<cEffectAnimPat>;
template class CTRL_LIST_CLASS<cEffectAnim>;
template class CTRL_LIST_CLASS<cEnemy>;
template class CTRL_LIST_CLASS<cBattleAI>;
template class CTRL_LIST_CLASS<cBattleAICond>;
template class CTRL_LIST_CLASS<cFriend>;
template class CTRL_LIST_CLASS<cLearnSkill>;
template class CTRL_LIST_CLASS<cEdHelp>;
template class CTRL_LIST_CLASS<cEdHelpText>;
template class CTRL_LIST_CLASS<cLand>;
template class CTRL_LIST_CLASS<cEdPicture>;
template class CTRL_LIST_CLASS<cPtVal>;
template class CTRL_LIST_CLASS<cSkillList>;
template class CTRL_LIST_CLASS<cCateg>;
template class CTRL_LIST_CLASS<cAcqCond>;
template class CTRL_LIST_CLASS<cEdSound>;
template class CTRL_LIST_CLASS<cWorldChip>;
template class CTRL_LIST_CLASS<cElem>;
template class CTRL_LIST_CLASS<cSkill>;
