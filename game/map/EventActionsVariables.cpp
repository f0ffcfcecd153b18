// The event actions that change numbers the game keeps: 10 "イベント変数の操作"
// (the running event's variable), 11 "コモン変数の操作" (a common variable of the
// party, also run by the initial event) and 12 "マップチップの変更" (terrain
// numbers of the stage's chip layer). Each finishes in one call.
#include "data/CharaTables.h"
#include "data/Event.h"
#include "data/GameFlags.h"
#include "data/Report.h"
#include "data/Stage.h"
#include "game/battle/BattleValues.h"
#include "game/battle/Party.h"
#include "game/map/EventCommon.h"
#include "game/map/MapScene.h"

using charatables::InRange;

namespace {

// Rows of g_strEventArea.
enum : int {
    kAreaWholeMap = 0,
    kAreaThisEvent = 1,
    kAreaAbove = 2,
    kAreaBelow = 3,
    kAreaLeft = 4,
    kAreaRight = 5,
    kAreaGroup = 6,
};

}  // namespace

int EActCommonCreaseGVal(cEventAct &act)
{
    const int number = act.m_vecInt.At(0);
    const int op = act.m_vecInt.At(1);
    const int operand = act.m_vecInt.At(2);
    int *value = EventCommonVariable(number);
    if (!value) return 1;
    SetBeforeTerm(*value);
    OperateValue(value, operand, op, kEventValueMin, kEventValueMax);
    ClampPartyValues();
    SetChangeTerms(*value, 0);
    return 1;
}

int cMapScene::EActCreaseEventVal()
{
    // The dialog's note names the terms, but this kind leaves them alone.
    if (m_lpEvent)
        OperateValue(&m_lpEvent->m_nVarValue, m_lpEventAct->m_vecInt.At(1), m_lpEventAct->m_vecInt.At(0),
                     kEventValueMin, kEventValueMax);
    return 1;
}

int cMapScene::EActCreaseGVal()
{
    EActCommonCreaseGVal(*m_lpEventAct);
    return 1;
}

int cMapScene::EActChangeMapChip()
{
    const cEventAct &act = *m_lpEventAct;
    const int area = act.m_vecInt.At(0);
    const int some = act.m_vecInt.At(1);
    const int from = act.m_vecInt.At(2);
    const int to = act.m_vecInt.At(3);
    const int group = act.m_vecInt.At(4);
    auto change = [&](int column, int row) {
        int &chip = g_Stage.m_vecChip.At(GetCellIndex(column, row));
        if (some && chip != from) return;
        chip = to;
    };
    const int width = MapWidth(), height = MapHeight();
    const int x = m_lpEvent ? m_lpEvent->m_nX : 0, y = m_lpEvent ? m_lpEvent->m_nY : 0;
    switch (area) {
    case kAreaWholeMap:
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column) change(column, row);
        break;
    case kAreaThisEvent:
        if (m_lpEvent) change(x, y);
        break;
    case kAreaAbove:
        if (m_lpEvent && y - 1 >= 0) change(x, y - 1);
        break;
    case kAreaBelow:
        if (m_lpEvent && y + 1 < height) change(x, y + 1);
        break;
    case kAreaLeft:
        if (m_lpEvent && x - 1 >= 0) change(x - 1, y);
        break;
    case kAreaRight:
        if (m_lpEvent && x + 1 < width) change(x + 1, y);
        break;
    case kAreaGroup:
        // A stored group number the stage no longer has changes nothing;
        // a listed cell outside the map changes the nearest border cell.
        if (!InRange(g_Stage.m_vecGroupPos, group)) {
            if (g_bTestPlay) ErrorBoxF("イベントエラー！\n位置グループ %d はこのステージにありません。", group);
            break;
        }
        for (const POINT &p : g_Stage.m_vecGroupPos[size_t(group)].m_vecPos) change(p.x, p.y);
        break;
    default: break;
    }
    return 1;
}
