/*
 * Holds the executors of event actions that need no map, the kind-indexed table of them, and a
 * runner for the initial event. A status or variable action writes its message terms in two steps:
 * SetBeforeTerm records the old value, and SetChangeTerms later derives "CHANGE" by parsing that
 * text back, so the two must run in that order around each change.
 */
#include "game/map/EventCommon.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/Event.h"
#include "data/GameFlags.h"
#include "data/Report.h"
#include "game/battle/Party.h"
#include "game/map/EventActionsParty.h"

namespace {

std::string Decimal(int value)
{
    // Sixteen bytes hold any int as "%d"; the longest, -2147483648, takes 11 characters plus the
    // terminator.
    char text[16];
    std::snprintf(text, sizeof text, "%d", value);
    return text;
}

}  // namespace

int *EventCommonVariable(int number)
{
    if (number >= 0 && number < g_Party.m_vGVal.Count()) return &g_Party.m_vGVal[size_t(number)];
    if (g_bTestPlay) ErrorBoxF("イベントエラー！\nコモン変数 %d はありません。", number);
    return nullptr;
}

void SetBeforeTerm(int value) { g_Party.m_vTerm.At(kTermBefore) = Decimal(value); }

void SetChangeTerms(int after, int inc)
{
    // The old value comes back from the "BEFORE" text rather than from a parameter. For example,
    // "BEFORE" "5" and after 12 give "CHANGE" "7"; text that atoi cannot read counts as 0.
    const std::string change = Decimal(after - std::atoi(g_Party.m_vTerm.At(kTermBefore).c_str()));
    g_Party.m_vTerm.At(kTermChange) = change;
    if (inc) g_Party.m_vTerm.At(kTermInc) = change;
    g_Party.m_vTerm.At(kTermAfter) = Decimal(after);
}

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

// There are 27 slots, indexed by kind. Only 11, 15, 16, 17, 19, 20, 21, 22 and 23 are set; 18 and
// every kind without a listed executor are null.
const EActCommonFn g_pfnEActCommon[kEventActionKinds] = {
    nullptr,   nullptr,   nullptr,   nullptr,   nullptr,   nullptr,   nullptr,
    nullptr,   nullptr,   nullptr,   nullptr,   &EActCommonCreaseGVal, nullptr,   nullptr,
    nullptr,   &EActCommonChangeBgm,  &EActCommonStatus, &EActCommonCreaseSalt, nullptr,   &EActCommonCreaseStock,
    &EActCommonAddShopSkill, &EActCommonGetRandomSkill, &EActCommonChangeFriendShop, &EActCommonChangeParty,
    nullptr,   nullptr,   nullptr,
};

int RunInitialEvent(cEvent &event)
{
    if (event.m_vecPage.empty()) return 0;
    int handled = 0;
    for (cEventAct &act : event.m_vecPage[0].m_vecAct) {
        // A kind outside the table is skipped without an error box, and so is a null slot.
        if (act.m_nKind < 0 || act.m_nKind >= kEventActionKinds) continue;
        const EActCommonFn executor = g_pfnEActCommon[act.m_nKind];
        if (!executor) continue;
        ++handled;
        // The executor's result is ignored, so every action gets exactly one call.
        executor(act);
    }
    return handled;
}
