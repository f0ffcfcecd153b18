#pragma once
// The unit rules the game's shell calls before the battle rules are all in
// place: the random-name lists of start-up, full recovery, and the few map
// fields of a unit that the test keys read and change.
#include <string>

#include "data/Chara.h"
#include "data/Containers.h"

// The names of every random-name list, by list number.
using RandomNameTable = VECTOR_CLASS<VECTOR_CLASS<std::string>>;
extern RandomNameTable g_vecRandomNames;

// Reads "data\\random_name\\RandomName%03d_<title>.txt" from number 000 on,
// one Shift-JIS name a line, until a number has no file. A missing folder
// leaves the table empty. Returns the number of lists read.
int LoadRandomNames(RandomNameTable &table);

// A roster slot or a unit record is in use when it has a class.
inline bool IsUnitUsed(const cChara &unit) { return unit.m_nClass != 0; }
// The unit's "has acted this turn" mark, stored at its map-state position.
inline int &UnitActedMark(cChara &unit) { return unit.m_nMapWork4; }
// The current HP of a unit.
inline int &UnitCurrentHp(cChara &unit) { return unit.m_Param[kParamHP].m_nCurrent; }
