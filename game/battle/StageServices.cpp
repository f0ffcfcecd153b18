/*
 * Clears a character's map flags; after a stage it also recovers the character and, with the
 * revive option, clears defeat.
 */
#include "game/battle/StageServices.h"

#include "data/Project.h"
#include "data/System.h"
#include "game/battle/Unit.h"

void cChara::ClearMapState()
{
    UnitOnMap(*this) = 0;
    UnitPosLocked(*this) = 0;
    UnitActed(*this) = 0;
}

void cChara::ResetAfterStage()
{
    ClearMapState();
    RecoverAll();
    if (g_System.m_bReviveAfterClear) UnitDefeated(*this) = 0;
}
