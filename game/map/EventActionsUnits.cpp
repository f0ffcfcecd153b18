// Map handlers of the event actions that change who stands on the map:
// 6 "敵グループの操作", 7 "敵のコピー", 8 "味方の配置", 9 "初期位置の変更".
// Each runs once on the event thread and returns 1.
#include "game/map/EventActionsUnits.h"

#include "data/Event.h"
#include "data/GameFlags.h"
#include "data/Project.h"
#include "data/Report.h"
#include "data/Stage.h"
#include "game/battle/Party.h"
#include "game/battle/Unit.h"
#include "game/battle/UnitDatabase.h"
#include "game/map/EventRunner.h"
#include "game/map/MapScene.h"

LIST_CLASS<cFriend> g_lstGuestFriend;

namespace {

constexpr int kTermChara = 5;  // "CHARA"

int IntParam(const cEventAct &act, int i) { return act.m_vecInt.At(i); }

// Whether an enemy takes part in a group action on group `group`: alive,
// in that group, and stored on a cell of the map.
bool InGroupOnStage(const cMapScene &scene, cChara &u, int group)
{
    return !UnitDefeated(u) && UnitInGroup(u) && UnitGroup(u) == group && scene.InMap(UnitX(u), UnitY(u));
}

}  // namespace

void ClearGuestFriends() { g_lstGuestFriend.clear(); }

int JoinGuestFriendsAfterClear()
{
    int joined = 0;
    for (cFriend &guest : g_lstGuestFriend) {
        if (!UnitJoinAfterClear(guest) || UnitDefeated(guest) || !UnitUsed(guest)) continue;
        cFriend member(guest);
        UnitGuest(member) = 0;
        UnitJoinAfterClear(member) = 0;
        UnitOnMap(member) = 0;
        UnitPosLocked(member) = 0;
        member.m_lpHoldEvent = nullptr;
        if (g_Party.AddFriend(member, 0, nullptr)) ++joined;
    }
    return joined;
}

int cMapScene::EActCreaseEnemyGroup()
{
    const cEventAct &act = *m_lpEventAct;
    const int group = IntParam(act, 0), on = IntParam(act, 1), exact = IntParam(act, 2);
    // A damaged group number changes no switch (entry 0 keeps the units
    // without a group on the map).
    if (group < 0 || group >= m_vGroupOn.Count()) {
        if (g_bTestPlay) ErrorBoxF("イベントエラー！\n敵グループ %d はありません。", group);
        return 1;
    }
    int &sw = m_vGroupOn[size_t(group)];
    const int old = sw;
    sw = on;
    if (old == on) return 1;
    for (cChara *u : m_lstEnemy) {
        if (!u || !InGroupOnStage(*this, *u, group)) continue;
        if (on) {
            if (!UnitOnMap(*u) && PutUnit(u, UnitX(*u), UnitY(*u), exact)) UnitOnMap(*u) = 1;
        } else if (UnitOnMap(*u)) {
            UnitOnMap(*u) = 0;
            UnitPosLocked(*u) = 0;
            RemoveUnitFromMap(u);
        }
    }
    if (m_nTriggerCode != kTriggerStageStart) MarkGroupReach(group);
    return 1;
}

int cMapScene::EActCopyEnemy()
{
    const cEventAct &act = *m_lpEventAct;
    const int group = IntParam(act, 0), exact = IntParam(act, 1), mode = IntParam(act, 2);
    int p = 0;
    // Copies go in before their source; the walk's iterator stays on the
    // source, so they are never visited.
    for (auto it = m_lstEnemy.begin(); it != m_lstEnemy.end(); ++it, ++p) {
        cChara *u = *it;
        if (!u || !InGroupOnStage(*this, *u, group)) continue;
        const int before = m_lstEnemy.Count();
        int made = 0;
        cEnemy *source = dynamic_cast<cEnemy *>(u);
        if (mode == 0 && source)
            made = SpawnEnemyCopy(m_lstEnemyBody, m_lstEnemy, *this, p, *source, exact);
        else
            made = SpawnEnemyById(m_lstEnemyBody, m_lstEnemy, *this, p, u->m_nIndex, UnitX(*u), UnitY(*u),
                                  source ? source->m_vMoveAI : VECTOR_CLASS<cMoveAI>(), exact);
        // Every copy in the lists moves the source on by one, placed or not.
        if (m_lstEnemy.Count() > before) ++p;
        if (made) UnitActed(*u) = 1;
    }
    return 1;
}

int cMapScene::EActPutFriend()
{
    if (m_nTriggerCode != kTriggerStageStart) {
        if (g_bTestPlay) ErrorBoxF("%s", "イベントエラー！\n「味方の強制配置」は「ステージ開始前」のみ有効です。");
        return 1;
    }
    const cEventAct &act = *m_lpEventAct;
    const int id = IntParam(act, 0), fromParty = IntParam(act, 1), atEvent = IntParam(act, 2);
    const int join = IntParam(act, 5);
    int x = IntParam(act, 3), y = IntParam(act, 4);
    if (atEvent && m_lpEvent) {
        x = m_lpEvent->m_nX;
        y = m_lpEvent->m_nY;
    }
    if (!InMap(x, y)) return 1;
    cChara *unit = nullptr;
    if (fromParty) {
        unit = FindPartyMemberById(id);
    } else {
        if (id < 0 || id >= g_vecFriend.Count()) {
            if (g_bTestPlay) ErrorBoxF("イベントエラー！\n味方 %d はデータベースにありません。", id);
            return 1;
        }
        g_lstGuestFriend.push_back(g_vecFriend[size_t(id)]);
        cFriend &guest = g_lstGuestFriend.back();
        guest.InitFromDatabase();
        UnitGuest(guest) = 1;
        UnitJoinAfterClear(guest) = join;
        unit = &guest;
    }
    if (!unit || !PutUnit(unit, x, y, 0)) return 1;
    UnitOnMap(*unit) = 1;
    UnitPosLocked(*unit) = 1;
    m_lstFriend.push_back(unit);
    g_Party.m_vTerm.At(kTermChara) = unit->m_strName;
    return 1;
}

int cMapScene::EActChangeStartPos()
{
    if (m_nTriggerCode != kTriggerStageStart) {
        if (g_bTestPlay) ErrorBoxF("%s", "イベントエラー！\n「初期位置の変更」は「ステージ開始前」のみ有効です。");
        return 1;
    }
    const int group = IntParam(*m_lpEventAct, 0);
    if (group < 0 || group >= g_Stage.m_vecGroupPos.Count()) {
        if (g_bTestPlay) ErrorBoxF("イベントエラー！\n位置グループ %d はこのステージにありません。", group);
        return 1;
    }
    g_Stage.m_nAllyStartGroup = group;
    m_nStartGroup = group;
    const cGroupPos &pos = g_Stage.m_vecGroupPos[size_t(group)];
    // The view origin is left unclamped: a centre near the top-left corner
    // gives a negative origin, as the placement phases expect.
    SetCursorCell(pos.m_nX, pos.m_nY);
    return 1;
}
