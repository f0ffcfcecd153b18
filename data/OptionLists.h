#pragma once
// The choice lists of the database pages, the system settings pages, the
// movement-AI and battle-AI dialogs and the test-play dialog. A row's index
// is the value the records store, and the game reads the stored numbers by
// the same rows, so the order of every list is part of the file formats:
// new rows go at the end, rows are never renumbered. Unless a list says
// otherwise it ends with one empty string after its rows (see
// data/TextTable.h).

// Database pages and their dialogs.
// Influence entries of classes, compatibility types and skills: the value
// influenced.
constexpr int kInflTargetRows = 3;
extern const char *const g_strInflTarget[kInflTargetRows + 1];
// Background page: how a background is drawn.
constexpr int kBackDrawKindRows = 3;
extern const char *const g_strBackDrawKind[kBackDrawKindRows + 1];
// cBattleAI::m_nAction.
constexpr int kBattleCmdRows = 3;
extern const char *const g_strBattleCmd[kBattleCmdRows + 1];
// cBattleAICond::m_nSubject.
constexpr int kSelfOtherRows = 2;
extern const char *const g_strSelfOther[kSelfOtherRows + 1];
// cBattleAICond::m_nParam: the nine character parameters, then six further
// values.
constexpr int kParamNameRows = 15;
extern const char *const g_strParamName[kParamNameRows + 1];
// cEnemy::m_nFightRule: when the enemy can be fought in training.
constexpr int kFightRuleRows = 3;
extern const char *const g_strFightRule[kFightRuleRows + 1];
// cLand::m_nSpecialEffect.
constexpr int kTimeModRows = 2;
extern const char *const g_strTimeMod[kTimeModRows + 1];
// Skill page: the cost type of a skill.
constexpr int kSkillCostRows = 2;
extern const char *const g_strSkillCost[kSkillCostRows + 1];
// cSkill::m_nKind; rows 7 to 9 are equipment.
constexpr int kSkillKindRows = 10;
extern const char *const g_strSkillKind[kSkillKindRows + 1];
// cSkill::m_nTarget.
constexpr int kSkillTargetRows = 4;
extern const char *const g_strSkillTarget[kSkillTargetRows + 1];
// cSkill::m_nWeaponKind.
constexpr int kWeaponKindRows = 2;
extern const char *const g_strWeaponKind[kWeaponKindRows + 1];
// Skill page.
constexpr int kNoneRows = 1;
extern const char *const g_strNone[kNoneRows + 1];
// cSkillList::m_nSlotRule.
constexpr int kSlotRuleRows = 3;
extern const char *const g_strSlotRule[kSlotRuleRows + 1];
// Names of the data kinds of CSV files; no end marker. The skill sheet's CSV
// export and import put row 3 into their confirmation messages.
constexpr int kCsvKindRows = 5;
extern const char *const g_strCsvKind[kCsvKindRows];

// Movement-AI dialog.
// cMoveAI::m_nAction.
constexpr int kAiActionRows = 3;
extern const char *const g_strAiAction[kAiActionRows + 1];
// cMoveAI::m_nArea.
constexpr int kAiRangeRows = 3;
extern const char *const g_strAiRange[kAiRangeRows + 1];
// cMoveAI::m_nTarget.
constexpr int kAiTargetRows = 11;
extern const char *const g_strAiTarget[kAiTargetRows + 1];
// cMoveAI::m_nCondStatusParam.
constexpr int kHpSpRows = 2;
extern const char *const g_strHpSp[kHpSpRows + 1];
// cMoveAI::m_nCondJoin.
constexpr int kCondJoinRows = 2;
extern const char *const g_strCondJoin[kCondJoinRows + 1];

// System settings page 3.
// Battle command mode.
constexpr int kBattleCmdModeRows = 2;
extern const char *const g_strBattleCmdMode[kBattleCmdModeRows + 1];
// Battle time mode.
constexpr int kBattleTimeModeRows = 2;
extern const char *const g_strBattleTimeMode[kBattleTimeModeRows + 1];
// Turn order.
constexpr int kTurnOrderRows = 2;
extern const char *const g_strTurnOrder[kTurnOrderRows + 1];

// Test-play settings (cTestPlay).
// cTestPlay::m_nRandomSkill.
constexpr int kTestSkillRows = 3;
extern const char *const g_strTestSkill[kTestSkillRows + 1];
// cTestPlay::m_nLearnLevel.
constexpr int kTestLearnRows = 4;
extern const char *const g_strTestLearn[kTestLearnRows + 1];
// cTestPlay::m_nTraining.
constexpr int kTestFightRows = 3;
extern const char *const g_strTestFight[kTestFightRows + 1];

// Fonts.
// Windows font face names offered by system settings page 4; a font is chosen
// by its row.
constexpr int kFontNameRows = 122;
extern const char *const g_strFontName[kFontNameRows + 1];
