#pragma once
// A character: level, the nine parameters with their growth, class, senses
// per skill category, the skills it holds in slots and in its reserve, the
// skills still to learn, and the state the game keeps while it is on a map.
// Allies (data/Friend.h) and enemies (data/Enemy.h) derive from it.
//
// The rules that both programs compute on characters (growth, applying a
// class, generating growth tables and learn lists, skill slots, learning,
// recomputing the values in use) are members here; they live in
// CharaGrowth.cpp and CharaSkills.cpp.
#include <string>

#include "data/Serial.h"
#include "data/AcqSkill.h"
#include "data/Containers.h"
#include "data/VectorSerial.h"

class cSlot;
class cEvent;
class cParty;
struct SURFACE_DATA;
struct WeaponAnim;

// The nine parameters, in the order every array of nine follows.
enum CharaParam {
    kParamHP = 0,
    kParamSP,
    kParamAttack,
    kParamDefence,
    kParamMagic,
    kParamResist,
    kParamTechnique,
    kParamReaction,
    kParamAgility,
    kParamCount
};

// One parameter of a character.
class cParam : public cSerial {
public:
    int m_nParam;    // which parameter, 0 to 8
    int m_nValue;    // value at the current level (HP, SP: the maximum)
    int m_nCurrent;  // value in use: current HP/SP, else the value with equipment

    cParam() { Init(); }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

using SenseTable = VECTOR_CLASS<VECTOR_CLASS<int>>;      // [skill list][category]
using AcqSkillTable = VECTOR_CLASS<VECTOR_CLASS<cAcqSkill>>;  // [skill list][entry]

class cChara : public cSerial {
public:
    int m_nIndex;              // own position in the ally or enemy table
    int m_bRandomName;         // "ランダムで名前を決定"
    int m_nRandomNameList;
    int m_bEnemy;
    int m_nGameState;          // kept for the game at its stream position
    int m_nClass;              // 0 = no class
    int m_nLevel;
    int m_nMaxLevel;           // from the class
    int m_nExp;                // toward the next level; 100 make a level
    int m_nParamInit[kParamCount];     // "初期値": own value at level 1, 0 = the class's
    int m_nParamFinal[kParamCount];    // "最終値": own value at the limit, 0 = no growth
    int m_nParamBase[kParamCount];     // effective level-1 value
    int m_nParamTop[kParamCount];      // effective value at the limit
    int m_nGrowRest[kParamCount];      // growth carried in hundredths
    int m_nGrowRestInit[kParamCount];  // starting remainders, to replay the same growth
    int m_bGrows[kParamCount];
    int m_bRandomGrowth;       // "ランダム能力値成長"
    int m_bRandomSense;        // "ランダムセンス上昇"
    int m_bRandomSkill;        // "ランダムスキル習得"
    int m_nGrowthTiming;       // "成長時期" -10 early .. 10 late
    int m_nSenseVersion;       // data version in which the sense tables were derived
    cParam m_Param[kParamCount];
    // Map state of the game, stored at fixed 32-bit positions.
    int m_nMapWork0;
    int m_nMapWork1, m_nMapWork2, m_nMapWork3;
    int m_nMapWork4, m_nMapWork5, m_nMapX, m_nMapY;
    int m_nMapWork6;
    int m_nMapWork7;
    int m_nMapWork8, m_nMapWork9;
    int m_nMapWork10, m_nMapWork11, m_nMapWork12;
    int m_nCompatiType;
    int m_bFixedExp, m_nFixedExp;        // "獲得EXを固定"
    int m_nRewardVar, m_nRewardAmount;   // "撃破時の獲得金"
    // The last (skill list, slot entry) chosen in the map skill, battle skill
    // and battle quick commands.
    int m_nMapSkillList, m_nMapSkillEntry;
    int m_nBattleSkillList, m_nBattleSkillEntry;
    int m_nQuickList, m_nQuickEntry;
    std::string m_strName;
    std::string m_strHelp;
    VECTOR_CLASS<int> m_vGrowth[kParamCount];        // hundredths from level n to n + 1
    VECTOR_CLASS<int> m_vGrowthRandom[kParamCount];  // random part; entry 0 changes level 1
    SenseTable m_vSense;
    SenseTable m_vSenseBase;
    SenseTable m_vSenseRandom;
    AcqSkillTable m_vSlotSkill;
    AcqSkillTable m_vReserveSkill;       // "リザーブ"
    VECTOR_CLASS<cLearnSkill> m_vLearn;
    // Run time only, never stored: the event this unit carries on the map
    // (its cell follows the unit). game/battle/Unit.h names the stored map
    // words above.
    cEvent *m_lpHoldEvent = nullptr;

    cChara()
    {
        Init();
        cChara::SetDefault();
    }
    // Class 1, level 1, reward variable 1, parameters numbered, the sense,
    // slot, reserve and learn tables empty. The rest is left as it is.
    virtual void SetDefault();
    // A unit made from its database record (m_nIndex on side m_bEnemy),
    // keeping its level and experience; and the check, before a computer unit
    // acts or after its SP fell, that its set skill can still be used. The
    // game's unit rules give both their bodies (UnitDatabaseRules below); the
    // editor leaves them doing nothing.
    virtual void InitFromDatabase();
    virtual void CheckEquipSkill();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;

    // Repairs references against the class, skill-list and resource tables
    // and sizes the growth, sense and slot tables; nothing when there are no
    // classes. Run after reading and before writing.
    void FixReferences();

    // --- parameters and levels (CharaGrowth.cpp) ---
    void InitGrowthFrac(bool fixed, bool replay);
    void GrowToLevel(bool fixed);
    void SetLevel(int level, int extraExp, bool fixed, bool replay);
    void ApplyClass(bool paramsOnly);
    void ResetToLevel1();
    // Recomputes the values in use from the equipment and the set skill, and
    // the compatibility type in effect.
    void RecalcStats();
    void RenewParam() { RecalcStats(); }  // the game's name for the same rule
    // Generates growth tables, senses and learn list from source, a copy of
    // this character to which the class was applied.
    void ComputeGameValues(bool randomGrowth, int scout, bool middle, bool keep, const cChara &source);

    // --- skills (CharaSkills.cpp) ---
    bool HasSense(int list, int category, int need) const;
    bool MeetsSkillCondition(int list, int skill, bool checkSense) const;
    bool CanLearnSkill(int list, const cSlot &slot, int skill, bool checkSense, bool checkDup) const;
    bool CanLearnSkillInSlot(int list, int entry, int skill, bool checkSense, bool checkDup) const;
    bool CanLearnSkillByCond(int list, const cSlot &slot, int category, int need) const;
    bool HoldsSkill(int list, int skill) const;
    bool LearnSkill(int list, int skill, bool checkDup);
    void LearnLevelSkills(int level);
    void ClearInvalidSlotSkill();
    void BuildSkillSlots(bool clear);
    // Puts skill into slot entry (list, entry) when the entry may take it
    // (conditions tested, duplicates by checkDup); a skill limited by uses
    // starts with all of them. Recomputes and returns 1, else 0.
    int SetAcqSkill(int list, int entry, int skill, bool checkDup);

    // The set skill of automatic battle (FindEquipSkill below) and the
    // compatibility type the weapons held share.
    void FindEquipSkill(int *list, int *entry) const;
    int GetEquipSkillList() const;
    int GetEquipSkillNo() const;
    cAcqSkill *GetEquipSkill();
    int GetWeaponCompatiType(int magic) const;

    // --- unit rules of the game (game/battle/) ---
    int IsAliveOnMap() const;
    int WritePosBack();
    int FindAcqSkill(int list, int skill) const;
    int SetEquipSkill(int list, int entry);
    int EquipBasicSkill();
    int SwapAcqSkill(int list, cAcqSkill &a, cAcqSkill &b);
    int ReserveAcqSkill(int list, cAcqSkill &slot);
    int CanLearnSkillByCondInSlot(int list, int entry, int category, int need) const;
    int RemoveAcqSkill(int list, int entry, int toStock, cParty *party);
    int IsSkillUsesFull(int list, int entry, int check) const;
    int SetSkillFromStock(int list, int entry, int skill, cParty *party);
    void CheckAcqSkills();
    void RecoverAll();
    int FindBattleSkill_OneOver() const;
    int CountAcqSkills() const;
    int GetWeaponHitRate(int magic) const;
    int GetWeaponCriticalRate(int magic) const;
    int PickWeaponAnim(int magic, WeaponAnim *out) const;
    void SetupFromTemplate(bool randomGrowth, int scout, bool keep, const cChara &tmpl);
    int CalcExp(int otherLevel, int finishingBlow, int useGiven, int given) const;
    int DrawRandomName();
    int RestoreListPos_Kind6(int &list, int &cursor) const;
    int RestoreListPos_Kind8(int &list, int &cursor) const;
    int RestoreListPos_Kind9(int &list, int &cursor) const;

    // --- units from the database (game/battle/UnitDatabase.cpp) ---
    // Map state reset by the preparation scene, the world map and the map.
    void ClearMapState();
    void ResetAfterStage();
    void ResetForStage();
    // Prices of hiring, reviving and releasing; 0 without a class.
    int GetScoutPrice() const;
    int GetRevivePrice() const;
    int GetReleasePrice() const;
    // The acquired skills of every list whose "死亡時に全てのスキルを忘れて
    // ストックに戻す" (or, for a release, "放出時に…") switch is on go back into
    // the party's stock. 1 when some slot gave nothing back (empty slots
    // included).
    int ReturnSkillsOnLeave();
    int ReturnSkillsAll();
    // Learns every skill (from index 1, not marked unused) of every list that
    // allows learning everything in a test play, then recomputes.
    void LearnAllSkills();

    // --- drawings of the game (game/battle/UnitWindows.cpp, SkillWindows.cpp) ---
    // The 32 x 32 map chip at (x, y): nothing for class 0 or a defeated unit;
    // dark when placed (byPlacement) or when it has acted.
    void DrawMapChip(SURFACE_DATA *dest, int x, int y, int byPlacement) const;
    // The face picture (alternate: the second of the class) stretched to
    // (size + 1) x 48 square; nothing for class 0.
    void DrawFace(SURFACE_DATA *dest, int x, int y, int size, int alternate) const;
    // The 608 x 160 status window (details: base values beside the values in
    // effect) with the help text under it; nothing for class 0.
    void DrawStatusWindow(SURFACE_DATA *dest, int x, int y, int details) const;
    // The window of one list's acquired slots (reserve: the reserve slots)
    // from slot first, rows rows under the header. usage is the
    // cSkill::IsDisabledIn code of the rows; slotRules (may be null) dims
    // the skills that the rules would not take.
    void DrawSkillList(SURFACE_DATA *dest, int x, int y, int list, int first, int rows, int usage,
                       const cSlot *slotRules, int reserve) const;
    void DrawSkillList_Plain(SURFACE_DATA *dest, int x, int y, int list, int first, int rows) const;
    void DrawSkillList_Titled(SURFACE_DATA *dest, int x, int y, int list, int first, int rows) const;
    void DrawSkillList_TitledFor(SURFACE_DATA *dest, int x, int y, int list, int first, int rows,
                                 const cSlot *slotRules) const;

    // Parameter range of the system settings: 0 .. its maximum.
    static int ParamMax(int param);
};

class cEnemy;
class cFriend;
// The game's bodies of the unit operations that the data model declares but
// cannot compute (they need the party, the random names and the growth
// rules). Null in the editor: the operations then do nothing beyond the data
// model's own steps.
struct UnitDatabaseRules {
    void (*initUnit)(cChara &unit) = nullptr;       // cChara::InitFromDatabase
    void (*initEnemy)(cEnemy &unit) = nullptr;      // cEnemy::InitFromDatabase
    void (*checkEnemy)(cEnemy &unit) = nullptr;     // cEnemy::CheckEquipSkill
    void (*checkFriend)(cFriend &unit) = nullptr;   // cFriend::CheckEquipSkill
    void (*friendRead)(cFriend &unit) = nullptr;    // after an ally was read
};
extern UnitDatabaseRules g_UnitDatabaseRules;

// Resets every entry (and its slot); each slot then accepts any category and
// shows all symbols.
void ResetAcqSkillVector(VECTOR_CLASS<cAcqSkill> &entries);

// In battle-command mode 1 the first entry marked as the set skill (lists in
// order, entries in order), or (-1, -1) when none is; in mode 0 always (0, 0).
// Either output may be null.
void FindEquipSkill(const AcqSkillTable &table, int *list, int *entry);
