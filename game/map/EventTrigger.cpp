// The target condition of an event page: which units the page's subject,
// filters and area find ("対象" マップ全範囲内 "に" 敵 "が" いるなら). The page
// runs when the answer holds, and the units found become its subjects.
#include "data/Event.h"
#include "data/Stage.h"
#include "game/battle/Unit.h"
#include "game/map/MapScene.h"

namespace {

// Rows of g_strTriggerArea.
enum : int {
    kAreaNone = 0,
    kAreaWholeMap = 1,
    kAreaEventCell = 2,
    kAreaGroupPos = 3,
};
// Rows of g_strTriggerSubject.
enum : int {
    kSubjectAnyUnit = 0,
    kSubjectFriends = 1,
    kSubjectEnemies = 2,
    kSubjectActingUnit = 3,
    kSubjectLeader = 4,
    kSubjectHolder = 5,
};
constexpr int kExistsIfNot = 1;  // "いないなら"

// The filters of a page; a unit passes when every switched-on filter does.
struct TriggerFilter {
    int friendId;  // 0: no ally filter
    int bGroup, group;
    int bCharaId, charaId;

    bool Passes(const cChara &u) const
    {
        // m_nMapWork7 is the unit's enemy group, m_nMapWork9 its character id.
        if (friendId != 0 && (u.m_bEnemy != 0 || u.m_nIndex != friendId)) return false;
        // A filter switched on with number 0 does not filter.
        if (bGroup && group != 0 && (u.m_bEnemy == 0 || u.m_nMapWork7 != group)) return false;
        if (bCharaId && charaId != 0 && (u.m_bEnemy == 0 || u.m_nMapWork9 != charaId)) return false;
        return true;
    }
};

}  // namespace

// Whether a present unit stands where the area asks.
static int InTriggerArea(const cChara *u, const cEvent &event, int area, int groupPos)
{
    if (!cMapScene::IsAlive(u)) return 0;
    switch (area) {
    case kAreaWholeMap: return 1;
    case kAreaEventCell: return cMapScene::IsUnitOnEvent(u, event);
    case kAreaGroupPos: return cMapScene::IsUnitInCells(u, g_Stage.m_vecGroupPos.At(groupPos).m_vecPos);
    default: return 0;
    }
}

// The walk of FindTriggerFriends and FindTriggerEnemies over one list.
static int FindInList(const LIST_CLASS<cChara *> &list, LIST_CLASS<cChara *> *out,
                      const cEvent &event, int area, int groupPos, const TriggerFilter &filter)
{
    for (cChara *u : list) {
        if (!u || !filter.Passes(*u) || !InTriggerArea(u, event, area, groupPos)) continue;
        if (!out) return 1;
        out->push_back(u);
    }
    return out && !out->empty() ? 1 : 0;
}

int cMapScene::CheckPageTarget(cChara *unit, const cEventPage &page, const cEvent &event, LIST_CLASS<cChara *> *out)
{
    if (page.m_nArea == kAreaNone) return 1;
    const int r = FindTriggerUnits(out, unit, event, page.m_nArea, page.m_nSubject, page.m_nGroupPos, page.m_nFriend,
                                   page.m_bEnemyGroup, page.m_nEnemyGroup, page.m_bCharaId, page.m_nCharaId);
    if (page.m_nExists != kExistsIfNot) return r;
    if (out) out->clear();
    return !r;
}

int cMapScene::FindTriggerUnits(LIST_CLASS<cChara *> *out, cChara *unit, const cEvent &event, int area, int subject,
                                int groupPos, int friendId, int bGroup, int group, int bCharaId, int charaId)
{
    if (out) out->clear();
    if (area == kAreaNone) return 1;
    switch (subject) {
    case kSubjectAnyUnit: {
        // Both lists are walked, so the list holds the allies then the
        // computer side.
        const int a = FindTriggerFriends(out, event, area, groupPos, 0, 0, 0, 0, 0);
        if (a && !out) return 1;
        const int b = FindTriggerEnemies(out, event, area, groupPos, 0, 0, 0, 0, 0);
        return a || b;
    }
    case kSubjectFriends: return FindTriggerFriends(out, event, area, groupPos, friendId, 0, 0, 0, 0);
    case kSubjectEnemies: return FindTriggerEnemies(out, event, area, groupPos, 0, bGroup, group, bCharaId, charaId);
    case kSubjectActingUnit:
        return CheckTriggerUnit(out, unit, event, area, groupPos, friendId, bGroup, group, bCharaId, charaId);
    case kSubjectLeader: return CheckTriggerUnit(out, m_lpLeader, event, area, groupPos, friendId, 0, 0, 0, 0);
    case kSubjectHolder:
        return CheckTriggerUnit(out, event.m_lpHolder, event, area, groupPos, friendId, bGroup, group, bCharaId,
                                charaId);
    default: return 0;
    }
}

int cMapScene::FindTriggerFriends(LIST_CLASS<cChara *> *out, const cEvent &event, int area, int groupPos,
                                  int friendId, int bGroup, int group, int bCharaId, int charaId)
{
    return FindInList(m_lstFriend, out, event, area, groupPos, {friendId, bGroup, group, bCharaId, charaId});
}

int cMapScene::FindTriggerEnemies(LIST_CLASS<cChara *> *out, const cEvent &event, int area, int groupPos,
                                  int friendId, int bGroup, int group, int bCharaId, int charaId)
{
    return FindInList(m_lstEnemy, out, event, area, groupPos, {friendId, bGroup, group, bCharaId, charaId});
}

int cMapScene::CheckTriggerUnit(LIST_CLASS<cChara *> *out, cChara *unit, const cEvent &event, int area,
                                int groupPos, int friendId, int bGroup, int group, int bCharaId, int charaId)
{
    if (area == kAreaNone) return 1;
    if (!IsAlive(unit)) return 0;
    const TriggerFilter filter = {friendId, bGroup, group, bCharaId, charaId};
    if (!filter.Passes(*unit) || !InTriggerArea(unit, event, area, groupPos)) return 0;
    if (out) out->push_back(unit);
    return 1;
}
