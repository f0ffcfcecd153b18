#pragma once
// The tables of the generated default project for the tests that set up its
// records: the system settings, skill lists, classes, allies, enemies and
// terrains, read from the project folder the build writes.
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "data/Class.h"
#include "data/Enemy.h"
#include "data/Friend.h"
#include "data/Land.h"
#include "data/ProjectPaths.h"
#include "data/SkillList.h"
#include "data/System.h"
#include "data/VectorSerial.h"

#ifndef QM_DEFAULT_PROJECT
#define QM_DEFAULT_PROJECT "default"  // builds that run no tests
#endif

// Callers save and restore the tables they load.
inline void LoadDefaultProject()
{
    std::string folder = QM_DEFAULT_PROJECT;
    if (!folder.empty() && folder[0] == '/') folder = "Z:" + folder;
    char previous[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, previous);
    ASSERT_TRUE(SetCurrentDirectoryA(folder.c_str())) << folder;
    const bool ok = g_System.Load(g_strPathSystem) && LoadVectorFile(g_vecSkillList, g_strPathSkill) &&
                    LoadVectorFile(g_vecClass, g_strPathClass) && LoadVectorFile(g_vecFriend, g_strPathFriend) &&
                    LoadVectorFile(g_vecEnemy, g_strPathEnemy) && LoadVectorFile(g_vecLand, g_strPathLand);
    SetCurrentDirectoryA(previous);
    ASSERT_TRUE(ok);
    ASSERT_GT(g_vecFriend.size(), 1u);
    ASSERT_GT(g_vecEnemy.size(), 1u);
}
