// Map handlers of the event actions that move time, the cursor and units, and
// that change what the player sees and hears: 3 "ウエイト", 4 "マップカーソルの移動",
// 5 "ワープ", 13 "イベントのグラフィックを変更", 14 "効果音の再生", 15 "BGMの変更".
// They run on the event thread, one call per presented frame, and return 1
// when their action is finished (the wait returns 0 until its time is up).
#include "data/Event.h"
#include "data/GameFlags.h"
#include "data/Report.h"
#include "data/Stage.h"
#include "game/battle/Party.h"
#include "game/battle/Unit.h"
#include "game/map/EventCommon.h"
#include "game/map/MapScene.h"
#include "game/shell/GameScene.h"
#include "game/shell/GameSound.h"
#include "game/shell/Thread.h"

namespace {

// Rows of g_strCursorTarget.
enum : int {
    kCursorThisEvent = 0,
    kCursorLeader = 1,
    kCursorGroupPos = 2,
    kCursorStageCell = 3,
};
// Rows of g_strWarpSubject.
enum : int {
    kWarpTriggerUnit = 0,
    kWarpLeader = 1,
};
// Tenths of a second in frames at 60 frames a second.
constexpr int kFramesPerTenth = 6;
// Scene type 2 of g_strSceneName: the stage, whose music plays now.
constexpr int kSceneStageMusic = 2;

int IntParam(const cEventAct &act, int i) { return act.m_vecInt.At(i); }

}  // namespace

int cMapScene::EActWait()
{
    if (m_nActStep == 0) {
        m_nWaitCount = 0;
        m_nWaitTarget = IntParam(*m_lpEventAct, 0) * kFramesPerTenth;
        m_nActStep = 1;
    }
    // Frames are counted at the configured rate, so the time stays the same.
    if (double(m_nWaitTarget) * g_Game.m_dFpsRate <= double(m_nWaitCount)) return 1;
    ++m_nWaitCount;
    DrawMap();
    return 0;
}

int cMapScene::EActSetMapCursor()
{
    const cEventAct &act = *m_lpEventAct;
    int x = 0, y = 0;
    switch (IntParam(act, 0)) {
    case kCursorThisEvent:
        if (!m_lpEvent) return 1;
        x = m_lpEvent->m_nX;
        y = m_lpEvent->m_nY;
        break;
    case kCursorLeader:
        if (!IsAlive(m_lpLeader)) return 1;
        x = UnitX(*m_lpLeader);
        y = UnitY(*m_lpLeader);
        break;
    case kCursorGroupPos: {
        // A stored group number the stage no longer has moves nothing.
        const int group = IntParam(act, 1);
        if (group < 0 || group >= g_Stage.m_vecGroupPos.Count()) {
            if (g_bTestPlay) ErrorBoxF("イベントエラー！\n位置グループ %d はこのステージにありません。", group);
            return 1;
        }
        const cGroupPos &pos = g_Stage.m_vecGroupPos[size_t(group)];
        x = pos.m_nX;
        y = pos.m_nY;
        break;
    }
    case kCursorStageCell:
        x = IntParam(act, 2);
        y = IntParam(act, 3);
        break;
    default: return 1;
    }
    SetCursorCell(x, y);
    return 1;
}

int cMapScene::EActWarp()
{
    const cEventAct &act = *m_lpEventAct;
    cChara *unit = nullptr;
    switch (IntParam(act, 0)) {
    case kWarpTriggerUnit:
        if (!m_lstTriggerUnit.empty()) unit = m_lstTriggerUnit.front();
        break;
    case kWarpLeader: unit = m_lpLeader; break;
    default: break;
    }
    // An occupied destination refuses the move whatever int 3 says.
    if (IsAlive(unit)) MoveUnit(unit, IntParam(act, 1), IntParam(act, 2), nullptr);
    return 1;
}

int cMapScene::EActChangeEventPic()
{
    // Only the running page changes; reading the stage again restores it.
    if (m_lpEventPage) m_lpEventPage->m_nGraphic = IntParam(*m_lpEventAct, 0);
    return 1;
}

int cMapScene::EActPlaySound()
{
    // Straight to the user-interface thread; no request for the game thread.
    PlayDatabaseSE(IntParam(*m_lpEventAct, 0) & 0xFFFF);
    return 1;
}

int cMapScene::EActChangeBgm()
{
    EActCommonChangeBgm(*m_lpEventAct);
    if (IntParam(*m_lpEventAct, 0) == kSceneStageMusic) g_EventThread.PostRequest(REQ_BGM, 0, 0);
    return 1;
}
