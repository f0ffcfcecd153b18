#pragma once
// The benchmark's inputs, built in code: a project folder that starts as the
// default project and then holds the largest tables, stage and world map
// that the editor allows (or a tiny version of each, for the check that the
// program still runs).
#include <string>

namespace bench {

struct Sizes {
    const char *name;
    int runs;              // timed runs of each figure
    int stageW, stageH;    // the stage
    int putEnemies, moveAIPerEnemy;
    int events, pagesPerEvent, actionsPerPage;
    int groups, cellsPerGroup;
    int condsPerList;      // victory, defeat and other conditions each
    int worldW, worldH, worldEvents, worldPagesPerEvent;
    int skillLists, skills, allies, enemies, lands;  // skills: over all lists
};

// "full": the largest sizes; "tiny": a few of everything. Null when unknown.
const Sizes *FindSizes(const char *name);

// Writes the project into `folder` (created), leaves it the current folder
// and the project-wide objects holding what was written. 1, or 0 with the
// failing step in `error`.
int WriteBenchProject(const Sizes &sizes, const char *folder, std::string *error);

// Removes the folder and everything in it.
void RemoveTree(const std::string &folder);

}  // namespace bench
