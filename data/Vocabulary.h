#pragma once
// The choice lists of the event, action, stage and world-map dialogs. A
// row's index is the value the records store, and the game reads the stored
// numbers by the same rows, so the order of every list is part of the file
// formats: new rows go at the end, rows are never renumbered. Each list ends
// with one empty string after its rows (see data/TextTable.h).
#include <cstdint>

// Event pages: when, where and for whom a page fires.
// cEventPage::m_nTrigger. The bracketed code names the moment: A before the
// stage starts, B after a turn starts, C before a turn ends, D after an
// action, E after a special command, F before a battle, G after a battle, H
// before the stage is cleared.
constexpr int kEventTriggerRows = 23;
extern const char *const g_strEventTrigger[kEventTriggerRows + 1];
// cEventPage::m_nArea.
constexpr int kTriggerAreaRows = 4;
extern const char *const g_strTriggerArea[kTriggerAreaRows + 1];
// cEventPage::m_nSubject.
constexpr int kTriggerSubjectRows = 6;
extern const char *const g_strTriggerSubject[kTriggerSubjectRows + 1];
// cEventPage::m_nExists.
constexpr int kExistsIfRows = 2;
extern const char *const g_strExistsIf[kExistsIfRows + 1];
// Comparisons of event pages, world-event pages and the movement-AI and
// battle-AI conditions.
constexpr int kCompareRows = 8;
extern const char *const g_strCompare[kCompareRows + 1];

// Action dialogs and action row texts.
// Message: where the window appears.
constexpr int kMsgPlaceRows = 11;
extern const char *const g_strMsgPlace[kMsgPlaceRows + 1];
// Message: how long it stays.
constexpr int kMsgDurationRows = 3;
extern const char *const g_strMsgDuration[kMsgDurationRows + 1];
// Message: window size.
constexpr int kMsgSizeRows = 2;
extern const char *const g_strMsgSize[kMsgSizeRows + 1];
// Message: a picture placed relative to the message window.
constexpr int kMsgFacePlaceRows = 9;
extern const char *const g_strMsgFacePlace[kMsgFacePlaceRows + 1];
// Picture: where it appears. Its own array, with the texts of g_strMsgPlace.
constexpr int kPicPlaceRows = 11;
extern const char *const g_strPicPlace[kPicPlaceRows + 1];
// Picture: how long it stays. Its own array, with the texts of
// g_strMsgDuration.
constexpr int kPicDurationRows = 3;
extern const char *const g_strPicDuration[kPicDurationRows + 1];
// Map cursor move: where the cursor goes.
constexpr int kCursorTargetRows = 4;
extern const char *const g_strCursorTarget[kCursorTargetRows + 1];
// Warp: who is moved.
constexpr int kWarpSubjectRows = 2;
extern const char *const g_strWarpSubject[kWarpSubjectRows + 1];
// Map chip change: which cells.
constexpr int kEventAreaRows = 7;
extern const char *const g_strEventArea[kEventAreaRows + 1];
// Map chip change: all or some of them.
constexpr int kAllSomeRows = 2;
extern const char *const g_strAllSome[kAllSomeRows + 1];
// Status operation and its row text.
constexpr int kCharaRows = 1;
extern const char *const g_strChara[kCharaRows + 1];
// Status operation.
constexpr int kStatusOrVarRows = 2;
extern const char *const g_strStatusOrVar[kStatusOrVarRows + 1];
// Status operation.
constexpr int kOperandRows = 4;
extern const char *const g_strOperand[kOperandRows + 1];
// Status operation.
constexpr int kVarScopeRows = 2;
extern const char *const g_strVarScope[kVarScopeRows + 1];
// Random skill gain and its row text.
constexpr int kStockOpRows = 2;
extern const char *const g_strStockOp[kStockOpRows + 1];
// The operation of the variable and status operations; also the database's
// influence entries.
constexpr int kOperatorRows = 7;
extern const char *const g_strOperator[kOperatorRows + 1];
// Music change and its row text: the scene whose music is meant.
constexpr int kSceneNameRows = 5;
extern const char *const g_strSceneName[kSceneNameRows + 1];

// Stage and world-map dialogs.
// cEndCond::m_nKind: what the cursor is put on.
constexpr int kPlaceTargetRows = 5;
extern const char *const g_strPlaceTarget[kPlaceTargetRows + 1];
// cWorldEventPage::m_nKind.
constexpr int kChipKindRows = 3;
extern const char *const g_strChipKind[kChipKindRows + 1];
// cWorldEventPage::m_nGameClear.
constexpr int kAfterClearRows = 3;
extern const char *const g_strAfterClear[kAfterClearRows + 1];

// The two value ranges of the status operation: the dialog shows the names
// and takes nMin and nMax as the limits of its value fields. No end marker.
struct HP_SP_RANGE {
    const char *szName;
    int32_t nMin;
    int32_t nMax;
    int32_t nUnused1;  // kept with the table, read by nothing
    int32_t nUnused2;
};
constexpr int kHpSpRangeRows = 2;
extern const HP_SP_RANGE g_HpSpRange[kHpSpRangeRows];
