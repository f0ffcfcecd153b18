#pragma once
// The party: the whole progress of a running game apart from the active
// allies, and the 64-slot ally roster beside it (g_vecRoster). One global
// party lives for the whole run; a new game fills it, SaveGame writes it,
// LoadGame replaces it, and temporary parties are read only for the
// save-slot summaries.
//
// Party variable n is entry n of the database's party-variable table; its
// value lives in the common-variable values at the variable's common-variable
// number. Every party-variable operation reads that entry of the party it is
// called on (the binding of values is the index, never a stored pointer).
#include <windows.h>

#include <string>

#include "data/Containers.h"
#include "data/Friend.h"
#include "data/Serial.h"
#include "game/battle/HasSkill.h"

class cWorldEventPage;
struct SURFACE_DATA;

// The ally roster: exactly 64 records; a slot is used when its class is set.
constexpr int kRosterSize = 64;
extern VECTOR_CLASS<cFriend> g_vecRoster;

// Data versions at which fields joined the party's stream, and at which the
// read upgrades stop.
constexpr int kVerPartyStamp = 32;        // the save stamp after the stream
constexpr int kVerPartyDisplay2 = 61;     // second display switch
constexpr int kVerPartyWindowTone = 63;   // window colour, brightness, transparency
constexpr int kVerPartyTerms = 103;       // message terms
constexpr int kVerPartyDefeated = 104;    // defeated marks
constexpr int kVerPartyDisplay3 = 110;    // third display switch
constexpr int kVerPartyTermShift = 242;   // terms gained "CHANGE" and "INC" at 1 and 2

constexpr int kPartyTermCount = 12;
constexpr int kPartyTermLeader = 6;
constexpr int kPartyTermTurn = 11;

// The training-battle set-up.
class cTraining : public cSerial {
public:
    int m_nNo[2];    // the two entries' numbers
    int m_nKind[2];  // 0 ally, 1 enemy
    int m_nLand;     // row of the training terrain list; 0 = random
    int m_nWins;     // wins needed, 0 to 9

    cTraining() { Init(); }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

// The shop order of owned skills: a skill's shop sort number when its list
// uses sort numbers for it, else its number; a before b when strictly less.
bool HasSkillOrder(const cHasSkill &a, const cHasSkill &b);

class cParty : public cSerial {
public:
    VECTOR_CLASS<cFriend> m_vRecruit;  // the recruit shop ("スカウト")
    VECTOR_CLASS<cFriend> m_vFallen;   // allies that died and left ("復活")
    HasSkillTable m_vStock;            // per skill list
    HasSkillTable m_vShopSkill;        // goods per skill list; count 9999 = unlimited
    int m_nWorldX, m_nWorldY;          // the party marker's cell
    int m_nWorldEvent;                 // the world event whose stage is played
    // The stream keeps a 32-bit word where the world-event page of the
    // played stage once was; it means nothing after a load and is written
    // back as it stands. The page itself is the run-time pointer below.
    int m_nWorldEventPageWord;
    cWorldEventPage *m_lpWorldEventPage = nullptr;
    VECTOR_CLASS<int> m_vClear;        // by world event: 1 once its stage was cleared
    VECTOR_CLASS<int> m_vGVal;         // common variable n at index n
    VECTOR_CLASS<std::string> m_vTerm; // the twelve message terms
    VECTOR_CLASS<int> m_vDefeated;     // by enemy: 1 once beaten
    int m_nRound;                      // stages cleared into the next round
    int m_nMarkerDir;
    int m_bTurnBack;
    int m_nSavedCursorX, m_nSavedCursorY;
    int m_bDisplay1;                   // event pictures and messages marked for it
    int m_bDisplay2;                   // equipped-skill icon on unit chips
    int m_bDisplay3;                   // HP bars on the map
    int m_nWindowColor, m_nWindowBright, m_nWindowAlpha;
    int m_nStockMenuList, m_nStockMenuRow;
    int m_nSkillMenuList, m_nSkillMenuRow;
    int m_nLastSaveSlot;
    SYSTEMTIME m_stSaveTime;           // local time of the last save; not in the stream
    VECTOR_CLASS<int> m_vSceneBgm;     // music of each situation (0 title .. 4 options)
    cTraining m_Training;

    cParty();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    // The stream, then the stamp (from version 32), the upgrades of older
    // files, then Validate.
    void Read(HANDLE file) override;
    // Validate, the stream, then the stamp.
    int Write(HANDLE file) override;
    // Fits the record to the project's tables (see Party.cpp).
    void Validate();
    // The party of a new game before the database fills it.
    void ResetForNewGame();

    // --- party variables ---
    int GetPartyVal(int n) const;
    const char *GetPartyValUnit(int n) const;
    int AddGVal(int n, int delta);
    int GetMoney() const;
    void SetMoney(int value);
    int AddMoney(int delta);
    int GetListMoney(int list) const;
    int AddListMoney(int list, int delta);
    int GetGrowthGVal() const;
    int *GetGrowthGValRef();
    void SetGrowthGVal(int value);
    int GetBonusGVal() const;
    void SetBonusGVal(int value);
    int AddBonusGVal(int delta);

    // --- stock and shop ---
    int GetStockNum(int list, int skill) const;
    int ChangeStock(int list, int skill, int delta);
    int ExchangeStock(cChara &chara, int list, int entry, int skill);
    // The stock of one list in a skill window (game/battle/SkillWindows.cpp).
    void DrawStock(SURFACE_DATA *dest, int x, int y, int list, int first, int rows, int showNum,
                   int priceMode) const;
    // Adds count pieces of the goods' skill to the goods of its list; 9999
    // makes or keeps them unlimited.
    void AddShopSkill(const cHasSkill &goods, int count);
    void SortShopSkills();
    void GainAllSkills();

    // --- roster and recruits ---
    void RenewLeaderName();
    void SetLeader(int n);
    int AddFriend(const cFriend &tmpl, int fromDatabase, std::string *nameOut);
    int HireRecruit(const cFriend *chara);
    int ReviveFallen(const cFriend *chara);
    int AddRecruit(const cFriend &chara, std::string *nameOut);
    void RenewRecruits();
    void RegisterStartRecruits();
    int ReleaseFriend(const cFriend &chara);

    // --- music and world progress ---
    void CopySituationMusic(const VECTOR_CLASS<int> &source);
    void SetSituationMusic(int value, int index);
    void ResetWorldProgress();
};

extern cParty g_Party;

// Clamps the common-variable value of every party variable into the
// variable's limits (values past the vector's end are left out).
void BindPartyValues(VECTOR_CLASS<int> &values);
void ClampPartyValues();
// The first used roster slot with the leader flag, or -1.
int GetLeaderIndex();
// The global party's remembered stock-menu (menu kind 7) or skill-menu
// (kind 10) position: 1 when its list is usable in the kind and its row's
// stock entry holds a skill usable from that menu; otherwise the pair
// becomes (0, 0) and list the first usable list of the kind.
int RestoreListPos_Kind7(int &list, int &row);
int RestoreListPos_Kind10(int &list, int &row);
