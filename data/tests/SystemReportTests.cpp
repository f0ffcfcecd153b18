// Environment report. The machine's own values are whatever the system (or
// wine) reports, so the tests pin the formats and the version rules on
// made-up inputs and check only the shape of what the machine gives.
//  - OS names and version pairs by platform id and version (8, 10, 9x, NT 4,
//    unknown platform), and IsOsAtLeast's comparison
//  - the seven report lines: decimals, rounding, MHz truncation, disk cap
//  - WriteSystemReport appends the block as CR LF lines, refuses without a
//    report file
//  - CPUID on this machine: a vendor, consistent flags, a positive clock
#include <gtest/gtest.h>

#include <cstring>
#include <regex>
#include <string>

#include "data/SystemReport.h"
#include "data/tests/TestSupport.h"

using testsupport::ReadAll;
using testsupport::TempFolder;

namespace {

OSVERSIONINFOA Version(DWORD platform, DWORD major, DWORD minor, DWORD build, const char *servicePack)
{
    OSVERSIONINFOA v = {};
    v.dwOSVersionInfoSize = sizeof v;
    v.dwPlatformId = platform;
    v.dwMajorVersion = major;
    v.dwMinorVersion = minor;
    v.dwBuildNumber = build;
    std::strncpy(v.szCSDVersion, servicePack, sizeof v.szCSDVersion - 1);
    return v;
}

}  // namespace

TEST(OsName, NamesAndVersionPairs)
{
    struct Case {
        OSVERSIONINFOA version;
        const char *text;
        int major, minor;
    } cases[] = {
        {Version(2, 6, 2, 9200, ""), "Windows 8  PID 2 Build 9200", 6, 2},
        {Version(2, 10, 0, 19045, ""), "  PID 2 Build 19045", 10, 0},
        {Version(2, 6, 1, 7601, "Service Pack 1"), "Windows 7 Service Pack 1 PID 2 Build 7601", 6, 1},
        {Version(2, 5, 2, 3790, "Service Pack 2"), "Windows XP Professional x64 Edition ? Service Pack 2 PID 2 Build 3790", 5, 2},
        {Version(2, 4, 7, 1381, ""), "Windows NT 4.0  PID 2 Build 1381", 4, 7},
        {Version(1, 4, 10, 2222, " A "), "Windows 98  A  PID 1 Build 2222", 1, 10},
        {Version(1, 4, 3, 1, ""), "  PID 1 Build 1", 1, 3},
        {Version(0, 3, 10, 5, ""), "Windows 3.1  PID 0 Build 5", 1, 0},
        {Version(3, 10, 0, 5, ""), "  PID 3 Build 5", 6, 1},  // unknown platform
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        char text[MAX_PATH] = {};
        int major = -5, minor = -5;
        OsNameFromVersion(c.version, text, &major, &minor);
        EXPECT_STREQ(c.text, text);
        EXPECT_EQ(c.major, major);
        EXPECT_EQ(c.minor, minor);
        OsNameFromVersion(c.version, nullptr, nullptr, nullptr);  // every output is optional
    }

    // A service-pack text that fills its field without a terminator.
    OSVERSIONINFOA full = Version(2, 6, 0, 1, "");
    std::memset(full.szCSDVersion, 'S', sizeof full.szCSDVersion);
    char text[MAX_PATH];
    OsNameFromVersion(full, text, nullptr, nullptr);
    EXPECT_EQ("Windows Vista " + std::string(128, 'S') + " PID 2 Build 1", text);
}

TEST(OsName, AtLeastComparesMajorThenMinor)
{
    EXPECT_TRUE(OsVersionAtLeast(6, 2, 6, 0));
    EXPECT_TRUE(OsVersionAtLeast(6, 0, 6, 0));
    EXPECT_TRUE(OsVersionAtLeast(10, 0, 6, 1));
    EXPECT_FALSE(OsVersionAtLeast(6, 0, 6, 1));
    EXPECT_FALSE(OsVersionAtLeast(5, 9, 6, 0));
    EXPECT_FALSE(OsVersionAtLeast(1, 90, 6, 0));  // the 9x family

    // On this machine: consistent with GetOsName's pair.
    int major = 0, minor = 0;
    char text[MAX_PATH] = {};
    GetOsName(text, &major, &minor);
    EXPECT_TRUE(IsOsAtLeast(major, minor));
    EXPECT_FALSE(IsOsAtLeast(major, minor + 1));
    EXPECT_NE(nullptr, std::strstr(text, " PID "));
}

TEST(SystemReportFormat, LinesAndNumbers)
{
    SystemReportValues v;
    v.os = "Windows 8  PID 2 Build 9200";
    v.vendor = "GenuineIntel";
    v.name = "Some CPU @ 3.00GHz";
    v.clockHz = 2999999999.0;                  // truncated: 2999
    v.memTotal = 4095.5 * 1024 * 1024;         // 4095.500
    v.memFree = 512.0 * 1024 * 1024;           // 512, no decimals
    v.virTotal = 2048.0 * 1024 * 1024 - 1;     // 2047.999...
    v.virFree = 3.4 * 1024 * 1024;             // rounded, width 3
    v.diskFree = ClampDiskFree(3584ull * 1024 * 1024);  // 3.5 GB: capped
    EXPECT_EQ("OS : Windows 8  PID 2 Build 9200\n"
              "CPU : GenuineIntel Some CPU @ 3.00GHz 2999\n"
              "Mem Total : 4095.500MB\n"
              "Mem Free : 512MB\n"
              "Vir Total : 2048.000MB\n"
              "Vir Free :   3MB\n"
              "HD Free : 2048MB\n",
              FormatSystemReport(v));

    EXPECT_EQ(2147483647, ClampDiskFree(2147483648ull));
    EXPECT_EQ(2147483647, ClampDiskFree(2147483647ull));
    EXPECT_EQ(5, ClampDiskFree(5));
}

TEST(SystemReportFile, AppendsTheBlockOrRefuses)
{
    TempFolder folder;
    g_szReportFile[0] = '\0';
    EXPECT_EQ(0, WriteSystemReport());  // no report file

    ASSERT_EQ(1, CreateReportFile("Report_Game.txt"));
    ASSERT_EQ(1, WriteReport("App : ver %s", "261"));
    EXPECT_EQ(1, WriteSystemReport());
    const std::string text = ReadAll("Report_Game.txt");
    const std::regex shape(
        "App : ver 261\r\n"
        "OS : [^\r\n]* PID \\d+ Build \\d+\r\n"
        "CPU : [^\r\n]* -?\\d+\r\n"
        "Mem Total : \\d+\\.\\d{3}MB\r\n"
        "Mem Free : +\\d+MB\r\n"
        "Vir Total : \\d+\\.\\d{3}MB\r\n"
        "Vir Free : +\\d+MB\r\n"
        "HD Free : +\\d+MB\r\n");
    EXPECT_TRUE(std::regex_match(text, shape)) << text;

    DeleteFileA("Report_Game.txt");
    EXPECT_EQ(0, WriteSystemReport());
    g_szReportFile[0] = '\0';
}

TEST(Machine, CpuInfoAndMemory)
{
    CpuInfo info;
    std::memset(&info, 0x55, sizeof info);
    GetCpuInfo(info);
    EXPECT_EQ(12u, std::strlen(info.szVendor));
    EXPECT_LE(std::strlen(info.szName), 48u);
    for (int flag : {info.bMMX, info.bSSE, info.bSSE2, info.b3DNow, info.b3DNowExt}) EXPECT_TRUE(flag == 0 || flag == 1);
#if defined(__x86_64__)
    EXPECT_EQ(1, info.bSSE2);  // every x86-64 processor has it
#endif
    EXPECT_GT(info.dClock, 1e6);

    MEMORYSTATUS status;
    GetMemoryStatus(status);
    EXPECT_EQ(sizeof status, status.dwLength);
    EXPECT_GT(status.dwTotalPhys, 0u);
    EXPECT_GT(GetAvailPhysMemory(), 0u);
    EXPECT_GE(GetDiskFree(nullptr), 0);
}
