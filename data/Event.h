#pragma once
// Events placed on a stage: pages of conditions and triggers, each with a
// list of actions that the game's event interpreter runs in order. Also the
// event palette (data\EventPlt.dat), the initial event (StartEvent.dat) and
// the action palette (data\EventActionPlt.dat).
#include <string>

#include "data/EventActionType.h"
#include "data/Serial.h"
#include "data/ShopSkill.h"
#include "data/VectorSerial.h"

// One action: a kind (row of g_EventActionType) and its parameters. Reading
// and writing bring the parameter vectors to the kind's counts and the table
// references inside the tables of the open project.
class cEventAct : public cSerial {
public:
    int m_nKind;
    VECTOR_CLASS<int> m_vecInt;
    VECTOR_CLASS<std::string> m_vecStr;
    // Merchandise of actions stored before version 55: read and dropped,
    // never reset, copied, compared or written.
    VECTOR_CLASS<cShopSkill> m_vecOldShop;

    cEventAct() { SetDefault(); }
    void SetDefault();
    void Normalize();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    void Read(HANDLE file) override;
    int Write(HANDLE file) override;

private:
    void Upgrade(int version);
};

// Reference fix-up of one kind, against the project's tables of the moment.
using EventActFixupFn = void (*)(cEventAct &act);
extern const EventActFixupFn g_EventActFixup[kEventActionKinds];

// One entry of the action palette: a named, described list of actions.
class cEventActPlt : public cSerial {
public:
    std::string m_strName;  // up to 64 characters in the palette
    std::string m_strNote;  // up to 256
    VECTOR_CLASS<cEventAct> m_vecAct;

    cEventActPlt() { SetDefault(); }
    void SetDefault() { Init(); }
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

class cEventPage : public cSerial {
public:
    int m_nGraphic;          // 0..511
    int m_bTurnA;            // turn condition A: base + a multiple of every
    int m_nTurnABase;
    int m_nTurnAEvery;
    int m_bTurnB;            // turn condition B: from .. to
    int m_nTurnBFrom;
    int m_nTurnBTo;
    int m_bEventVar;         // the event's own variable compared with a value
    int m_nEventVarValue;
    int m_nEventVarCompare;  // row of g_strCompare
    int m_nCommonVar;
    int m_nCommonVarValue;
    int m_nCommonVarCompare;
    int m_bFirstTryOnly;     // only on the first attempt at the stage
    int m_nArea;             // row of g_strTriggerArea
    int m_nSubject;          // row of g_strTriggerSubject
    int m_nExists;           // row of g_strExistsIf
    int m_nFriend;           // ally of the condition
    int m_nGroupPos;         // position group of the area
    int m_bEnemyGroup;
    int m_nEnemyGroup;       // 1..100
    int m_bCharaId;
    int m_nCharaId;          // 1..999
    int m_nTrigger;          // row of g_strEventTrigger
    std::string m_strCommand;  // special command the triggers E-1 and E-2 wait for
    int m_bContinue;         // run right after the previous page of the same timing
    VECTOR_CLASS<cEventAct> m_vecAct;

    cEventPage() { SetDefault(); }
    void SetDefault();
    // Against the open stage's position groups and the ally table.
    void Validate();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
    void Read(HANDLE file) override;
    int Write(HANDLE file) override;
};

class cEvent : public cSerial {
    SERIAL_WHOLE_FILE_RECORD(cEvent)
public:
    int m_nX;
    int m_nY;
    int m_bHeldByChara;  // the unit on the event's cell at the start holds the event
    int m_nHolder;       // the game's: the holding unit; 0 in files the editor writes
    int m_nReserved;     // stored and copied only
    int m_bRan;          // the game's: ran in the current trigger round
    std::string m_strName;
    VECTOR_CLASS<cEventPage> m_vecPage;
    // Run time only, never stored: the unit that carries the event on the
    // map, and the event's own variable while its stage is played.
    class cChara *m_lpHolder = nullptr;
    int m_nVarValue = 0;
    // Run time only: one of the pages ran during the current firing of a
    // trigger (the stored m_bRan keeps its file value).
    int m_bRunFlag = 0;

    cEvent() { SetDefault(); }
    void SetDefault();
    int Serialize(int op, cSerial *other, HANDLE file, int version) override;
};

// The row text of the editor's event lists.
void RowTextEventName(std::string &text, const cEvent &event);
