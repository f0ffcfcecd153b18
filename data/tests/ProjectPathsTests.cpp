// The project path table.
// Cases: the table in build order (first, last and a few that files and
// loaders name), every entry relative, unique and equal to its own global;
// the skill CSV name of list index 2 ("03") and the save name of slot 7.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "data/ProjectPaths.h"

namespace {

TEST(ProjectPathsTest, TableInBuildOrder)
{
    ASSERT_EQ(kProjectPathCount, 31);
    EXPECT_STREQ(PROJECT_PATHS[kPathData], "data\\");
    EXPECT_STREQ(PROJECT_PATHS[kPathDefault], "default\\");
    EXPECT_STREQ(PROJECT_PATHS[kPathDefaultStage], "data\\stg\\Default.stg2");
    EXPECT_STREQ(PROJECT_PATHS[kPathEditConfig], "e_data\\EditConfig.dat");
    EXPECT_STREQ(PROJECT_PATHS[kPathTestPlay], "e_data\\Testplay.dat");
    EXPECT_STREQ(PROJECT_PATHS[kPathWorldMap], "data\\database\\WorldMap.dat");
    EXPECT_STREQ(PROJECT_PATHS[kPathHelp], "data\\database\\Help.dat");
    EXPECT_STREQ(PROJECT_PATHS[kPathSystem], "data\\database\\System.dat");
    EXPECT_STREQ(PROJECT_PATHS[kPathOption], "user_data\\Option.dat");
    EXPECT_EQ(PROJECT_PATHS[kPathSkill], g_strPathSkill);
    EXPECT_EQ(PROJECT_PATHS[kPathKeyConfig], g_strPathKeyConfig);
    EXPECT_STREQ(g_strExtStg, "stg2");
    EXPECT_STREQ(g_strSaveDataFolder, "user_data\\SaveData");

    std::set<std::string> distinct;
    for (int i = 0; i < kProjectPathCount; ++i) {
        const char *path = PROJECT_PATHS[i];
        ASSERT_NE(path, nullptr) << i;
        EXPECT_NE(path[0], '\0') << i;
        EXPECT_NE(path[0], '\\') << path;          // relative to the project folder
        EXPECT_EQ(std::strchr(path, ':'), nullptr) << path;
        EXPECT_EQ(std::strchr(path, '/'), nullptr) << path;
        distinct.insert(path);
    }
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kProjectPathCount));
}

TEST(ProjectPathsTest, NumberedFileNames)
{
    EXPECT_EQ(SkillCsvPath(0), "csv\\Skill01.csv");
    EXPECT_EQ(SkillCsvPath(2), "csv\\Skill03.csv");
    EXPECT_EQ(SaveDataPath(7), "user_data\\SaveData07.dat");
    EXPECT_EQ(SaveDataPath(99), "user_data\\SaveData99.dat");
}

}  // namespace
