#pragma once
// The default project: every file a new project starts with, written by our
// own record writers from the records' defaults, and the placeholder media
// (pictures, tool-bar bitmaps, preview waves, music) that the programs open.
#include <string>

class cEvent;

// Writes the whole project into `folder` (created when missing). Returns 1
// when every file was written; otherwise 0 with the failing file in `error`.
int WriteDefaultProject(const char *folder, std::string *error = nullptr);

// The pieces, each in the current directory.
// Fills the project-wide objects and tables with a new project's contents;
// `startEvent` receives the initial event.
void SetDefaultProjectData(cEvent &startEvent);
// The data files, settings and palettes from the project-wide objects.
int WriteDefaultData(const cEvent &startEvent, std::string *error);
// "System.ini" from the system settings' key table.
int WriteSystemIni(const char *path);
// The one random-name list, kDefaultRandomNames a line.
int WriteDefaultRandomNames();
// Pictures, tool-bar bitmaps and preview waves.
int WriteDefaultMedia(std::string *error);
// The music: "bgm\\Free.ogg" (the editor's preview) and "bgm\\Title.ogg".
int WriteDefaultMusic(std::string *error);

// The project's folders, in creation order.
extern const char *const kDefaultProjectFolders[];
extern const int kDefaultProjectFolderCount;
// Every data file the project holds, relative to its folder.
extern const char *const kDefaultDataFiles[];
extern const int kDefaultDataFileCount;
// The random-name list and its names.
extern const char kDefaultRandomNamePath[];
extern const char *const kDefaultRandomNames[];
extern const int kDefaultRandomNameCount;
// The extra palette that seeds an empty event palette.
extern const char kDefaultEventPltPath[];
