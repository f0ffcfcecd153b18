#include "game/map/EventCommon.h"

#include "data/Event.h"

namespace {

int Finished(cEventAct &) { return 1; }

}  // namespace

const EActCommonFn g_pfnEActCommon[kEventActionKinds] = {
    nullptr,   nullptr,   nullptr,   nullptr,   nullptr,   nullptr,   nullptr,   nullptr,   nullptr,
    nullptr,   nullptr,   &Finished, nullptr,   nullptr,   nullptr,   &Finished, &Finished, &Finished,
    nullptr,   &Finished, &Finished, &Finished, &Finished, &Finished, nullptr,   nullptr,   nullptr,
};

int RunInitialEvent(cEvent &event)
{
    if (event.m_vecPage.empty()) return 0;
    int handled = 0;
    for (cEventAct &act : event.m_vecPage[0].m_vecAct) {
        if (act.m_nKind < 0 || act.m_nKind >= kEventActionKinds) continue;
        const EActCommonFn handler = g_pfnEActCommon[act.m_nKind];
        if (!handler) continue;
        ++handled;
        while (!handler(act)) {
        }
    }
    return handled;
}
