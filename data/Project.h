#pragma once
// The project-wide objects and tables, one instance each for the whole run of
// a program. Reference fix-ups read table sizes through these declarations.
// Each object is defined beside its record class.
#include <string>

#include "data/Containers.h"

class cDatabase;
class cSystem;
class cClass;
class cFriend;
class cEnemy;
class cSkillList;
class cLand;
class cGValInfo;
class cMoveAITemplate;
class cEvent;
class cEventActPlt;
class cStage;
class cWorldMap;
class cEditConfig;
class cTestPlay;

extern cDatabase g_Database;                          // the nine resource tables
extern cSystem g_System;                              // system settings
extern VECTOR_CLASS<cClass> g_vecClass;               // data\database\Class.dat
extern VECTOR_CLASS<cFriend> g_vecFriend;             // data\database\Friend.dat
extern VECTOR_CLASS<cEnemy> g_vecEnemy;               // data\database\Enemy.dat
extern VECTOR_CLASS<cSkillList> g_vecSkillList;       // data\database\Skill.dat
extern VECTOR_CLASS<cLand> g_vecLand;                 // data\database\Land.dat
extern VECTOR_CLASS<cGValInfo> g_vecGValInfo;         // data\GValInfo.dat
extern VECTOR_CLASS<cMoveAITemplate> g_vecMoveAITemplate;  // data\MoveAITemplate.dat
extern VECTOR_CLASS<cEvent> g_vecEventPlt;            // data\EventPlt.dat (event palette)
extern VECTOR_CLASS<cEventActPlt> g_vecEventActPlt;   // data\EventActionPlt.dat (action palette)
extern cStage g_Stage;                                // the open or played stage
extern cWorldMap g_WorldMap;
extern cEditConfig g_EditConfig;                      // editor only
extern cTestPlay g_TestPlay;
