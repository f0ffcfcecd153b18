#pragma once
// The editor's project load: every project file of the current folder into
// the global objects in one fixed order, the repairs on the way, the picture
// table, and the stage that was open when the editor last ended. Also the
// two writers of project files that several windows call.
#include "data/Containers.h"

class cEvent;
class cGValInfo;
class cMoveAITemplate;

// The number of common variables the editor always keeps.
constexpr int kGValInfoCount = 1000;

// The project's initial event ("data\\database\\StartEvent.dat").
extern cEvent g_StartEvent;

// 1 when every required file was loaded; 0 after the first failure's report.
int LoadProject();
// The data files of LoadProject, in its order, without the pictures: the
// common variables, the database, the settings, the tables, the default
// stage, the palettes, the world map and the initial event.
int LoadProjectData();
// 1 when the stage at path is now the open stage; otherwise the stage object
// holds the new-stage defaults and no stage is open. A stage file that is
// there but cannot be read is named in a box; a missing one is silent.
int OpenLastStage(const char *path);
// The new-stage command's load, DLG_MAIN::LoadDefaultStage, is defined in
// ProjectLoad.cpp with the other loads of the stage.

// The data version, the count, every record. 1, or 0 when the file cannot be
// created (the failed save names the file).
int SaveGValInfoFile(VECTOR_CLASS<cGValInfo> &table, const char *path);
int SaveEventPalette(VECTOR_CLASS<cEvent> &palette, const char *path);
int SaveMoveAITemplateFile(VECTOR_CLASS<cMoveAITemplate> &table, const char *path);
