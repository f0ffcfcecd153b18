#include "game/map/EventCommon.h"

#include "data/Event.h"
#include "data/GameFlags.h"
#include "data/Report.h"
#include "game/battle/Party.h"
#include "game/map/EventActionsParty.h"

namespace {

int Finished(cEventAct &) { return 1; }

}  // namespace

int EActCommonChangeBgm(cEventAct &act)
{
    const int scene = act.m_vecInt.At(0);
    const int music = act.m_vecInt.At(1);
    if (scene < 0 || scene >= g_Party.m_vSceneBgm.Count()) {
        if (g_bTestPlay) ErrorBoxF("イベントエラー！\nシーン %d のBGMはありません。", scene);
        return 1;
    }
    g_Party.SetSituationMusic(music, scene);
    return 1;
}

const EActCommonFn g_pfnEActCommon[kEventActionKinds] = {
    nullptr,   nullptr,   nullptr,   nullptr,   nullptr,   nullptr,   nullptr,
    nullptr,   nullptr,   nullptr,   nullptr,   &Finished, nullptr,   nullptr,
    nullptr,   &EActCommonChangeBgm,  &Finished, &EActCommonCreaseSalt, nullptr,   &EActCommonCreaseStock,
    &EActCommonAddShopSkill, &EActCommonGetRandomSkill, &EActCommonChangeFriendShop, &EActCommonChangeParty,
    nullptr,   nullptr,   nullptr,
};

int RunInitialEvent(cEvent &event)
{
    if (event.m_vecPage.empty()) return 0;
    int handled = 0;
    for (cEventAct &act : event.m_vecPage[0].m_vecAct) {
        if (act.m_nKind < 0 || act.m_nKind >= kEventActionKinds) continue;
        const EActCommonFn executor = g_pfnEActCommon[act.m_nKind];
        if (!executor) continue;
        ++handled;
        executor(act);
    }
    return handled;
}
