#pragma once
// cSystem: the game-wide settings of a project ("data\database\System.dat"):
// growth, scouting, experience and cost rules, the battle system and its
// time line, graphics and sound choices, the terms and messages the game
// shows, the menu command lists, parameter names and limits, elements and
// the key table of "System.ini". One global instance, g_System.
#include <string>

#include "data/Categ.h"
#include "data/Containers.h"
#include "data/Project.h"
#include "data/Serial.h"
#include "data/SystemRecords.h"
#include "data/VectorSerial.h"

// Sizes that the game's scenes and the settings pages address by position.
constexpr int kSystemTermCount = 55;
constexpr int kSeSlotCount = 18;
constexpr int kBgmSlotCount = 5;
constexpr int kParamInfoCount = 12;   // the nine parameters, then LV, EX and movement
constexpr int kForecastItemCount = 4;
constexpr int kIniKeyCount = 7;
constexpr int kStatCount = 9;

// Sound-effect slots (m_vecSeFile).
enum SeSlot {
    kSeCursor, kSeDecide, kSeCancel, kSeError, kSeMenu, kSeSwitch, kSeSkillChange, kSeSkillEquip,
    kSeSkillTrade, kSeHire, kSeRevive, kSeRelease, kSeSave, kSeMessage, kSeDamage, kSeCritical,
    kSeRecover, kSeStageClear,
};
// Music slots (m_vecBgm, m_vecBgmLoop).
enum BgmSlot { kBgmTitle, kBgmWorldMap, kBgmStage, kBgmBattle, kBgmOption };
// Keys of "System.ini" (m_vecIni): the position is the key's identity.
enum IniKey { kIniWindowMode, kIniColor, kIniVSync, kIniFrameRate, kIniShowFps, kIniEnglish, kIniMidiDirectMusic };
// Battle-command modes (m_nBattleMode).
constexpr int kBattleModeManual = 0;
constexpr int kBattleModeAuto = 1;

class cSystem : public cSerial {
    SERIAL_WHOLE_FILE_RECORD(cSystem)
public:
    int m_bAITargetSwitch;
    // Random growth of stats and senses.
    int m_nRandGrowMin;
    int m_nRandGrowMax;
    double m_dRandGrowScout;
    int m_bRandGrowCap;
    int m_nRandSenseMin;
    int m_nRandSenseMax;
    double m_dRandSenseScout;
    int m_bRandSenseCap;
    int m_bUseScout;
    int m_nScoutVar;        // party variable
    int m_nGrowTimeMin;
    int m_nGrowTimeMax;
    int m_nRandGrowUnit;
    int m_nRandSenseUnit;
    int m_bRandChange;
    int m_nRandChangeValue;
    int m_nRandChangeCount;
    double m_dStatRate[kStatCount];
    int m_nEnemyStatPercent[kStatCount];
    // Experience.
    int m_nExpBase;
    double m_dExpLevelRate;
    double m_dExpDifficultyRate;
    double m_dExpFinishRate;
    int m_nExpMin;
    int m_nExpMax;
    int m_bReactAfterKill;
    int m_bAutoTurnEnd;
    // Money: variables are party variables.
    int m_nMoneyVar;
    int m_nHireVar;
    int m_nHireBase;
    int m_nHirePerLevel;
    int m_bReviveAfterClear;
    int m_nReviveVar;
    int m_nReviveBase;
    int m_nRevivePerLevel;
    int m_nReleaseVar;
    int m_nReleaseBase;
    int m_nReleasePerLevel;
    int m_nSkillSellPercent;
    // Battle system. Arrays of two: attacking side, defending side.
    int m_nBattleMode;      // kBattleModeManual or kBattleModeAuto
    int m_nTurnMode;        // 0 time line, otherwise simple
    int m_nBattleTime;      // ticks of one battle
    int m_nInitAction[2];
    int m_nAgiPercent[2];
    int m_bDefenderWaits;
    int m_nAgiBase;
    int m_nOrderType;
    int m_nBaseActions[2];
    int m_nAgiStep[2];
    int m_nMaxActions[2];
    double m_dRefActions[2];  // derived by Validate
    int m_bShowOrder;
    double m_dHitRate;
    double m_dCritRate;
    double m_dDamageAtk;
    double m_dDamageDef;
    int m_nDamagePercentMin;
    int m_nDamagePercentMax;
    int m_nBattleHealPercent;
    int m_bNoCostOnMiss;
    int m_bGuardNoEvade;
    int m_nDamageCap;         // always the maximum of parameter 0 (HP)
    // Difficulty.
    int m_nDifficultyVar;
    int m_nDifficultyInit;
    int m_bDifficultyPercent;
    int m_nDifficultyRise[kStatCount];
    int m_nSpare;             // stored and copied only
    // Graphics and sound.
    unsigned char m_byTransR;  // transparent colour of pictures
    unsigned char m_byTransG;
    unsigned char m_byTransB;
    short m_sWindowHue;        // where the game's configuration menu starts
    short m_sWindowBright;
    short m_sWindowAlpha;
    std::string m_strGameName;
    VECTOR_CLASS<std::string> m_vecSeFile;   // SeSlot
    VECTOR_CLASS<int> m_vecBgm;              // BgmSlot: rows of the music table
    VECTOR_CLASS<char> m_vecBgmLoop;         // BgmSlot
    int m_bShowForecast;
    VECTOR_CLASS<int> m_vecForecastItem;     // hit rate, critical rate, damage, action count
    int m_bTwoSkillLists;
    int m_nFont;               // row of the font-name table
    int m_bEvenSpacing;
    VECTOR_CLASS<std::string> m_vecTerm;
    VECTOR_CLASS<cParamInfo> m_vecParamInfo;
    int m_bShowModeImage;
    // Menu command lists.
    VECTOR_CLASS<cCmd> m_vecTitleCmd;
    VECTOR_CLASS<cCmd> m_vecOptionCmd;
    VECTOR_CLASS<cCmd> m_vecFormCmd;
    VECTOR_CLASS<cCmd> m_vecScoutCmd;
    VECTOR_CLASS<cCmd> m_vecReviveCmd;
    VECTOR_CLASS<cCmd> m_vecReleaseCmd;
    VECTOR_CLASS<cCmd> m_vecConfigCmd;
    VECTOR_CLASS<cCmd> m_vecShopCmd;
    VECTOR_CLASS<cCmd> m_vecTrainingCmd;
    VECTOR_CLASS<cCmd> m_vecEntryCmd;
    VECTOR_CLASS<cCmd> m_vecSideCmd;
    VECTOR_CLASS<cCmd> m_vecPrepareCmd;
    VECTOR_CLASS<cCmd> m_vecActionCmd;
    VECTOR_CLASS<cCmd> m_vecMapSystemCmd;
    VECTOR_CLASS<cCmd> m_vecTestCmd;
    VECTOR_CLASS<cCmd> m_vecBattleCmd;
    VECTOR_CLASS<cElem> m_vecElem;
    VECTOR_CLASS<cCateg> m_vecCateg;           // one default category; no page edits it
    VECTOR_CLASS<cEdBack_Unused> m_vecBackSpare;  // stored and copied only
    int m_nFormBack;           // row of the background table
    VECTOR_CLASS<cIni> m_vecIni;  // IniKey

    cSystem() { SetDefault(); }
    // The settings of a new project.
    void SetDefault();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    // Upgrades a file of an older version, then Validate.
    void Read(HANDLE file) override;
    // Validate, then the stream.
    int Write(HANDLE file) override;

    // Recomputes the derived fields and repairs references past their tables.
    void Validate();
    // The reference action counts of the time line: attacking and defending
    // side over `ticks`, from the initial action values and agility
    // percentages; with `defenderWaits`, the defending side starts gaining
    // only after the attacking side's first action.
    static void CalcTimeScale(double out[2], int ticks, const int initAction[2], const int agiPercent[2],
                              int defenderWaits);
    // The reference action counts of the simple mode: the base counts.
    static void CopyTimeScale(double out[2], const int baseActions[2]);
    // Display widths from the parameter maxima; the damage cap follows HP's.
    void UpdateParamDigits();
};
