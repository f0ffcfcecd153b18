// The debug keys of a test play, F1 to F8, as a table of commands.
#include "data/Friend.h"
#include "data/Report.h"
#include "game/battle/BattleEngine.h"
#include "game/battle/BattleServices.h"
#include "game/battle/Unit.h"
#include "game/map/MapScene.h"
#include "game/shell/GameGlobals.h"
#include "game/shell/GameMenusHooks.h"
#include "game/shell/GameScene.h"
#include "game/shell/GameWindow.h"
#include "game/shell/Thread.h"

const char kTestKeyCaption[] = "テストコマンド";

namespace {

bool Ask(HWND owner, const char *text)
{
    return ShowMessageBox(owner, text, kTestKeyCaption, MB_YESNO) == IDYES;
}

// Experience for one level, then the level-up routine.
void GrowOneLevel(cChara &chara)
{
    chara.m_nExp = 100;
    chara.GrowToLevel(false);
}

// The map scene's units, when the map scene is the one that runs.
cMapScene *RunningMapScene()
{
    if (g_Game.m_nCurrentType != kSceneMap) return nullptr;
    return static_cast<cMapScene *>(g_Game.Scene(kSceneMap));
}

template <class Fn>
void ForEachUsedUnit(cMapScene &map, Fn fn)
{
    for (cChara *unit : map.m_lstUnit)
        if (unit && UnitUsed(*unit)) fn(*unit);
}

void KeyF1(HWND)
{
    cFriend &first = g_vecRoster.At(0);
    if (UnitUsed(first)) GrowOneLevel(first);
}

void KeyF2(HWND)
{
    for (cFriend &member : g_vecRoster)
        if (UnitUsed(member)) GrowOneLevel(member);
}

void KeyF3(HWND) { TestKeyAddMoney(100); }

void KeyF4(HWND) { TestKeyAddScoutPower(10); }

void KeyF5(HWND)
{
    if (cMapScene *map = RunningMapScene()) ForEachUsedUnit(*map, [](cChara &u) { UnitActed(u) = 0; });
}

// The battle's first battle character (built from the first unit of the
// battle request), while a battle scene exists.
cBattleChara *FirstBattleChara()
{
    if (!g_Game.Scene(kSceneBattle)) return nullptr;
    cBattleEngine *battle = LiveBattleScene();
    return battle ? &battle->m_Left : nullptr;
}

// In a battle the first battle character recovers fully without a question.
void KeyF6(HWND owner)
{
    if (g_Game.Scene(kSceneBattle)) {
        if (cBattleChara *first = FirstBattleChara()) first->RecoverAll();
        return;
    }
    cMapScene *map = RunningMapScene();
    if (map && Ask(owner, "味方全員を全回復させますか？"))
        ForEachUsedUnit(*map, [](cChara &u) { u.RecoverAll(); });
}

void KeyF7(HWND owner)
{
    if (g_Game.Scene(kSceneBattle)) {
        if (cBattleChara *first = FirstBattleChara()) first->m_Param[kParamHP].m_nCurrent = 1;
        return;
    }
    cMapScene *map = RunningMapScene();
    if (map && Ask(owner, "味方全員のHPを1にしますか？"))
        ForEachUsedUnit(*map, [](cChara &u) { UnitCurrentHp(u) = 1; });
}

void KeyF8(HWND owner)
{
    const cScene *ready = g_Game.Scene(kSceneReady);
    if (!ready || ready->m_nPhase != 1) {
        ShowMessageBox(owner,
                       "テストプレイ用のF8キー（全てのスキルを入手＆習得）は、編成メニューでメインメニュー選択前の状態からのみ実行できます。",
                       kTestKeyCaption, MB_OK);
        return;
    }
    if (Ask(owner, "全てのスキルを１つずつ入手し、なおかつ味方全員に全てのスキルを習得させますか？"))
        TestKeyGainAllSkills();
}

}  // namespace

const TEST_KEY kTestKeys[kTestKeyCount] = {
    {VK_F1, &KeyF1}, {VK_F2, &KeyF2}, {VK_F3, &KeyF3}, {VK_F4, &KeyF4},
    {VK_F5, &KeyF5}, {VK_F6, &KeyF6}, {VK_F7, &KeyF7}, {VK_F8, &KeyF8},
};

void OnGameKeyDown(HWND hWnd, WPARAM key)
{
    if (g_bTestPlay && key >= VK_F1 && key <= VK_F9 && g_Game.m_nCurrentType != kSceneTitle) {
        for (const TEST_KEY &row : kTestKeys) {
            if (WPARAM(row.nKey) != key) continue;
            SuspendWorkers();
            row.run(hWnd);
            ResumeWorkers();
        }
    }
    if (key == VK_ESCAPE) PostMessageA(hWnd, WM_CLOSE, 0, kPlayerClose);
}
