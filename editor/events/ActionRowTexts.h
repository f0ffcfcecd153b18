#pragma once
// The texts that actions of kinds 1 to 23 add to their row of the event
// window's action list, after the kind's name. Stored numbers are looked up
// safely: a number outside its table (a database shortened after the action
// was stored) shows "?" and never closes the editor.
#include <string>

#include "data/Containers.h"

class cEventAct;

constexpr char kUnknownRowText[] = "?";

// Integer parameter n; 0 when the action lacks it.
int ActParam(const cEventAct &act, int n);
// Row n of a vocabulary table ended by an empty row; "?" outside it.
const char *VocabRow(const char *const *rows, int n);
// The name of record n of a table; "?" outside it.
template <class T>
const char *RecordName(const VECTOR_CLASS<T> &table, int n)
{
    return n >= 0 && n < table.Count() ? table[n].m_strName.c_str() : kUnknownRowText;
}

void ActRowText_Message(std::string &text, const cEventAct &act);      // kind 1
void ActRowText_Picture(std::string &text, const cEventAct &act);      // kind 2
void ActRowText_Wait(std::string &text, const cEventAct &act);         // kind 3
void ActRowText_SetMapCursor(std::string &text, const cEventAct &act); // kind 4
void ActRowText_Warp(std::string &text, const cEventAct &act);         // kind 5
void RowTextCreaseEnemyGroup(std::string &text, const cEventAct &act); // kind 6
void RowTextCopyEnemy(std::string &text, const cEventAct &act);        // kind 7
void RowTextPutFriend(std::string &text, const cEventAct &act);        // kind 8
// Kind 9 shows its name alone.
void RowTextCreaseEventVal(std::string &text, const cEventAct &act);   // kind 10
void RowTextCreaseGVal(std::string &text, const cEventAct &act);       // kind 11
void RowTextChangeMapChip(std::string &text, const cEventAct &act);    // kind 12
void RowTextChangeEventPic(std::string &text, const cEventAct &act);  // kind 13
void RowTextPlaySound(std::string &text, const cEventAct &act);       // kind 14
void RowTextChangeBgm(std::string &text, const cEventAct &act);       // kind 15
void RowTextStatus(std::string &text, const cEventAct &act);          // kind 16
void RowTextCreaseSalt(std::string &text, const cEventAct &act);      // kind 17
void RowTextAcquireSkill(std::string &text, const cEventAct &act);    // kind 18
void RowTextCreaseStock(std::string &text, const cEventAct &act);     // kind 19
void RowTextAddShopSkill(std::string &text, const cEventAct &act);    // kind 20
void RowTextGetRandomSkill(std::string &text, const cEventAct &act);  // kind 21
void RowTextAllyCount(std::string &text, const cEventAct &act);       // kinds 22 and 23
