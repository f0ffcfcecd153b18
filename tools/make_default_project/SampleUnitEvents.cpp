#include "tools/make_default_project/SampleUnitEvents.h"

#include <initializer_list>

#include "data/EventActionType.h"
#include "tools/make_default_project/SampleDatabase.h"
#include "tools/make_default_project/SampleRecovery.h"

namespace {

constexpr int kTriggerStageStart = 21;  // "ステージ開始前(A)"

}  // namespace

void AddAct(cEventPage &page, int kind, std::initializer_list<int> ints)
{
    cEventAct a;
    a.m_nKind = kind;
    a.m_vecInt.assign(size_t(g_EventActionType[kind].nIntCount), 0);
    size_t i = 0;
    for (int v : ints) a.m_vecInt[i++] = v;
    page.m_vecAct.push_back(a);
}

void AddSampleStartActions(cEvent &startEvent)
{
    if (startEvent.m_vecPage.empty()) startEvent.m_vecPage.assign(1, cEventPage());
    cEventPage &page = startEvent.m_vecPage[0];
    AddAct(page, 17, {kSampleStartMoney});                  // money
    AddAct(page, 19, {0, kSampleSwordSkill, kSampleStartStock});  // swords in the stock
    // The shop's goods, unlimited: the sword, the fire magic and the heal.
    for (int skill : {kSampleSwordSkill, kSampleFireSkill, kSampleHealSkill}) AddAct(page, 20, {0, skill, 1, 1});
    // The heavy knight waits at the recruiter by his record's own switch
    // ("最初から仲間屋へ登録"); an action adding him as well would offer him twice.
}

void AddSampleUnitEvent(cStage &stage)
{
    cEvent e;
    e.m_strName = "援軍";
    cEventPage guest;
    guest.SetDefault();
    guest.m_nTrigger = kTriggerStageStart;
    // The healer made anew from the ally table, on (5, 12), joining after
    // the clear.
    AddAct(guest, 8, {kSampleAllyHealer, 0, 0, kSampleGuestX, kSampleGuestY, 1});
    e.m_vecPage.assign(1, guest);
    // No graphic: the event stands on a corner of the map.
    stage.PutEvent(e, 0, 0);
}
