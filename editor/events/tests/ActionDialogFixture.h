#pragma once
// The fixture of the action dialogs' tests: the kinds' dialog captions, a
// normalised action with chosen parameters, its row text, and the event
// window run with helpers that insert or edit an action through the
// chooser as a user does.
#include <map>

#include "data/Event.h"
#include "editor/events/EventSetDialog.h"
#include "editor/events/tests/EventWindowFixture.h"
#include "editor/resources/resource.h"

namespace evtest {

inline const char kChooser[] = "イベントのアクション";
inline const char kVarNameInput[] = "変数名の入力";

struct KindDialog {
    int kind;
    const char *caption;
};
// Kind k's button is 1266 + k.
inline const KindDialog kKindDialogs[] = {
    {1, "メッセージの表示"},     {2, "ピクチャーの表示"},   {3, "ウエイト"},
    {4, "マップカーソルの移動"}, {5, "ワープ"},             {6, "敵グループの操作"},
    {7, "敵のコピー"},           {8, "味方の配置"},         {9, "初期位置の変更"},
    {10, "イベント変数の操作"},  {11, "コモン変数の操作"},  {12, "マップチップの変更"},
    {13, "イベントのグラフィックを変更"}, {14, "効果音の再生"}, {15, "BGMの変更"},
    {16, "ステータスの操作"},    {17, "所持金の操作"},      {18, "スキルの習得"},
    {19, "ストックの操作"},      {20, "商品の追加"},        {21, "スキルをランダムに獲得"},
    {22, "仲間屋の変更"},        {23, "パーティーの変更"},
};

inline const char *CaptionOf(int kind) { return kKindDialogs[kind - 1].caption; }

inline cEventAct Act(int kind, std::map<int, int> ints, const char *text = nullptr)
{
    cEventAct act;
    act.m_nKind = kind;
    act.Normalize();
    for (const auto &p : ints) act.m_vecInt[p.first] = p.second;
    if (text) act.m_vecStr[0] = text;
    return act;
}

inline std::string RowOf(const cEventAct &act)
{
    std::string text;
    ActionRowText(text, 0, act);
    return text;
}

class ActionDialogTest : public EventWindowTest {
protected:
    // The thread that runs the windows (the steps run on another one).
    static inline DWORD s_uiThread = 0;
    void SetUp() override
    {
        EventWindowTest::SetUp();
        s_uiThread = GetCurrentThreadId();
    }

    // Inserts a new action before the selected row through kind's button
    // and runs step on its dialog; the chooser is gone afterwards.
    static void InsertThrough(HWND window, int kind, std::function<void(HWND)> step)
    {
        const DWORD self = s_uiThread;
        PostClick(window, IDC_EVENT_SET_ACT_INSERT);
        HWND chooser = WaitDialog(self, kChooser);
        ASSERT_TRUE(chooser);
        PostClick(chooser, 1266 + kind);
        HWND dlg = WaitDialog(self, CaptionOf(kind));
        ASSERT_TRUE(dlg) << kind;
        step(dlg);
        ASSERT_TRUE(WaitGone(chooser));
        ASSERT_TRUE(WaitDestroyed(self, kChooser));  // the chooser's loop has returned
        ASSERT_TRUE(WaitAnswered(window));           // and the rows refreshed after it
    }
    // Opens the selected action's dialog through "編集".
    static void EditThrough(HWND window, int kind, std::function<void(HWND)> step)
    {
        PostClick(window, IDC_EVENT_SET_ACT_EDIT);
        HWND dlg = WaitDialog(s_uiThread, CaptionOf(kind));
        ASSERT_TRUE(dlg) << kind;
        step(dlg);
        ASSERT_TRUE(WaitGone(dlg));
        // The kind dialog runs inside the chooser's start, which ends with it.
        ASSERT_TRUE(WaitDestroyed(s_uiThread, kChooser));
        ASSERT_TRUE(WaitAnswered(window));  // the rows refreshed after the dialog
    }
    const VECTOR_CLASS<cEventAct> &Acts() const { return event_.m_vecPage[0].m_vecAct; }
};


}  // namespace evtest
