/*
 * Defines the fixed code page 932 choice texts that the event, action, stage and world-map dialogs
 * list, one table per choice. In each table a row's index is the number a record stores, and the
 * table ends with one empty string, where CountTextRows and the combo boxes stop. Every table is
 * followed by a static_assert with EndsAfterRows, so a blank row or a missing or extra end marker
 * fails the build. The HP and SP range rows at the end form a separate fixed-size table.
 */
#include "data/Vocabulary.h"

#include "data/TextTable.h"

// Event pages: when, where and for whom a page fires.

constexpr const char *g_strEventTrigger[] = {
    "味方のターン開始後(B-1)",  // 0
    "味方のターン終了前(C-1)",  // 1
    "味方の行動終了後(D-1)",  // 2
    "味方の特殊コマンド使用後(E-1)",  // 3
    "敵のターン開始後(B-1)",  // 4
    "敵のターン終了前(C-1)",  // 5
    "敵の行動終了後(D-1)",  // 6
    "味方または敵のターン開始後(B-2)",  // 7
    "味方または敵のターン終了前(C-2)",  // 8
    "味方または敵の行動終了後(D-2)",  // 9
    "戦闘開始前(F-1)",  // 10
    "戦闘終了後(G-1)",  // 11
    "戦闘で味方が勝利した後(G-4)",  // 12
    "戦闘で味方が敗北した後(G-4)",  // 13
    "戦闘でリーダーが敗北した後(G-3)",  // 14
    "所持者の行動終了後(D-3)",  // 15
    "所持者の特殊コマンド使用後(E-2)",  // 16
    "所持者の戦闘開始前(F-2)",  // 17
    "所持者の戦闘終了後(G-2)",  // 18
    "所持者の戦闘で味方が勝利した後(G-5)",  // 19
    "所持者の戦闘で味方が敗北した後(G-5)",  // 20
    "ステージ開始前(A)",  // 21
    "ステージクリア前(H)",  // 22
    "",
};
// Fails the build unless all 23 trigger rows, 0 to 22, are filled and exactly one empty string
// follows. Records store the row index, so a new trigger belongs just before the marker, which
// keeps existing numbers meaning the same row.
static_assert(EndsAfterRows(g_strEventTrigger), "g_strEventTrigger: rows and end marker");

// Row 0 is the no-condition choice. Some other rows share wording with g_strEventArea but sit at
// different indexes there, so a stored number only has meaning with its own table.
constexpr const char *g_strTriggerArea[] = {
    "条件なし",  // 0
    "マップ全範囲内",  // 1
    "このイベントの位置",  // 2
    "位置グループ内",  // 3
    "",
};
static_assert(EndsAfterRows(g_strTriggerArea), "g_strTriggerArea: rows and end marker");

constexpr const char *g_strTriggerSubject[] = {
    "キャラ",  // 0
    "味方",  // 1
    "敵",  // 2
    "行動中のキャラ",  // 3
    "リーダー",  // 4
    "所持者",  // 5
    "",
};
static_assert(EndsAfterRows(g_strTriggerSubject), "g_strTriggerSubject: rows and end marker");

constexpr const char *g_strExistsIf[] = {
    "いるなら",  // 0
    "いないなら",  // 1
    "",
};
static_assert(EndsAfterRows(g_strExistsIf), "g_strExistsIf: rows and end marker");

constexpr const char *g_strCompare[] = {
    "である",  // 0
    "でない",  // 1
    "以上",  // 2
    "以下",  // 3
    "より上",  // 4
    "より下",  // 5
    "の倍数である",  // 6
    "の倍数でない",  // 7
    "",
};
static_assert(EndsAfterRows(g_strCompare), "g_strCompare: rows and end marker");

// Action dialogs and action row texts.

constexpr const char *g_strMsgPlace[] = {
    "中心",  // 0
    "左",  // 1
    "右",  // 2
    "下",  // 3
    "左下",  // 4
    "右下",  // 5
    "上",  // 6
    "左上",  // 7
    "右上",  // 8
    "画面座標で指定",  // 9
    "ステージ座標で指定",  // 10
    "",
};
static_assert(EndsAfterRows(g_strMsgPlace), "g_strMsgPlace: rows and end marker");

constexpr const char *g_strMsgDuration[] = {
    "進行キーが押されるまで表示",  // 0
    "ステージ終了まで表示",  // 1
    "時間で指定",  // 2
    "",
};
static_assert(EndsAfterRows(g_strMsgDuration), "g_strMsgDuration: rows and end marker");

constexpr const char *g_strMsgSize[] = {
    "テキストに合わせる",  // 0
    "固定　※縦は4行",  // 1
    "",
};
static_assert(EndsAfterRows(g_strMsgSize), "g_strMsgSize: rows and end marker");

// Row 8 is the only coordinate choice here, unlike the eleven-row placement tables, where the
// coordinate rows sit at 9 and 10.
constexpr const char *g_strMsgFacePlace[] = {
    "メッセージの上",  // 0
    "メッセージの左上",  // 1
    "メッセージの右上",  // 2
    "メッセージの下",  // 3
    "メッセージの左下",  // 4
    "メッセージの右下",  // 5
    "メッセージの左",  // 6
    "メッセージの右",  // 7
    "画面座標で指定",  // 8
    "",
};
static_assert(EndsAfterRows(g_strMsgFacePlace), "g_strMsgFacePlace: rows and end marker");

// Same rows in the same order as g_strMsgPlace, so a placement number means the same spot for
// messages and pictures. A change to one table without the other makes that number mean different
// places in the two dialogs.
constexpr const char *g_strPicPlace[] = {
    "中心",  // 0
    "左",  // 1
    "右",  // 2
    "下",  // 3
    "左下",  // 4
    "右下",  // 5
    "上",  // 6
    "左上",  // 7
    "右上",  // 8
    "画面座標で指定",  // 9
    "ステージ座標で指定",  // 10
    "",
};
static_assert(EndsAfterRows(g_strPicPlace), "g_strPicPlace: rows and end marker");

// Matches g_strMsgDuration row for row, under the same pairing as the placement tables.
constexpr const char *g_strPicDuration[] = {
    "進行キーが押されるまで表示",  // 0
    "ステージ終了まで表示",  // 1
    "時間で指定",  // 2
    "",
};
static_assert(EndsAfterRows(g_strPicDuration), "g_strPicDuration: rows and end marker");

constexpr const char *g_strCursorTarget[] = {
    "このイベント",  // 0
    "リーダー",  // 1
    "位置グループで指定",  // 2
    "ステージ座標で指定",  // 3
    "",
};
static_assert(EndsAfterRows(g_strCursorTarget), "g_strCursorTarget: rows and end marker");

constexpr const char *g_strWarpSubject[] = {
    "イベント発生条件の対象",  // 0
    "リーダー",  // 1
    "",
};
static_assert(EndsAfterRows(g_strWarpSubject), "g_strWarpSubject: rows and end marker");

constexpr const char *g_strEventArea[] = {
    "マップ全範囲内",  // 0
    "このイベントの位置",  // 1
    "このイベントの上",  // 2
    "このイベントの下",  // 3
    "このイベントの左",  // 4
    "このイベントの右",  // 5
    "位置グループ内",  // 6
    "",
};
static_assert(EndsAfterRows(g_strEventArea), "g_strEventArea: rows and end marker");

constexpr const char *g_strAllSome[] = {
    "全て",  // 0
    "一部",  // 1
    "",
};
static_assert(EndsAfterRows(g_strAllSome), "g_strAllSome: rows and end marker");

constexpr const char *g_strChara[] = {
    "キャラ",  // 0
    "",
};
// With one row, the check still requires the empty marker right after it, so CountTextRows gives
// 1.
static_assert(EndsAfterRows(g_strChara), "g_strChara: rows and end marker");

constexpr const char *g_strStatusOrVar[] = {
    "ステータス",  // 0
    "変数",  // 1
    "",
};
static_assert(EndsAfterRows(g_strStatusOrVar), "g_strStatusOrVar: rows and end marker");

constexpr const char *g_strOperand[] = {
    "定数",  // 0
    "乱数",  // 1
    "ステータス",  // 2
    "変数",  // 3
    "",
};
static_assert(EndsAfterRows(g_strOperand), "g_strOperand: rows and end marker");

constexpr const char *g_strVarScope[] = {
    "コモン変数",  // 0
    "イベント変数",  // 1
    "",
};
static_assert(EndsAfterRows(g_strVarScope), "g_strVarScope: rows and end marker");

constexpr const char *g_strStockOp[] = {
    "ストックを獲得",  // 0
    "在庫を増加",  // 1
    "",
};
static_assert(EndsAfterRows(g_strStockOp), "g_strStockOp: rows and end marker");

constexpr const char *g_strOperator[] = {
    "＝",  // 0
    "＋",  // 1
    "－",  // 2
    "×",  // 3
    "÷",  // 4
    "÷ X の余り",  // 5
    "X ％",  // 6
    "",
};
static_assert(EndsAfterRows(g_strOperator), "g_strOperator: rows and end marker");

constexpr const char *g_strSceneName[] = {
    "タイトル",  // 0
    "ワールドマップ",  // 1
    "ステージ",  // 2
    "戦闘",  // 3
    "オプション",  // 4
    "",
};
static_assert(EndsAfterRows(g_strSceneName), "g_strSceneName: rows and end marker");

// Stage and world-map dialogs.

constexpr const char *g_strPlaceTarget[] = {
    "なし",  // 0
    "リーダー",  // 1
    "敵(IDで指定)",  // 2
    "位置グループ",  // 3
    "座標",  // 4
    "",
};
static_assert(EndsAfterRows(g_strPlaceTarget), "g_strPlaceTarget: rows and end marker");

constexpr const char *g_strChipKind[] = {
    "ステージ",  // 0
    "道",  // 1
    "壁",  // 2
    "",
};
static_assert(EndsAfterRows(g_strChipKind), "g_strChipKind: rows and end marker");

constexpr const char *g_strAfterClear[] = {
    "しない",  // 0
    "2周目へ突入",  // 1
    "ゲーム終了",  // 2
    "",
};
static_assert(EndsAfterRows(g_strAfterClear), "g_strAfterClear: rows and end marker");

// Not a text table: it has no end marker and no static_assert, and kHpSpRangeRows fixes its size.
// Aggregate initialization would zero-fill any row beyond the two listed. Both rows carry the
// bounds -999999 and 999999.
const HP_SP_RANGE g_HpSpRange[kHpSpRangeRows] = {
    {"HP", -999999, 999999, 0, 1},
    {"SP", -999999, 999999, 0, 1},
};
