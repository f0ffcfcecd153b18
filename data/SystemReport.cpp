/*
 * Describes the running machine for the report file and answers smaller questions about it. The
 * Windows version passes through two tables keyed by platform id: kOsNames gives the display name
 * and kOsNumbers gives the pair that IsOsAtLeast compares. WriteSystemReport gathers the version,
 * CPUID data, a one-second clock measurement, memory and disk space into SystemReportValues.
 * FormatSystemReport turns them into seven lines, which are appended to the file.
 */
#include "data/SystemReport.h"

#include <cpuid.h>
#include <x86intrin.h>

#include <cstdio>
#include <cstring>

#include "data/Report.h"

namespace {

constexpr int kAny = -1;

// Names of the Windows versions, by platform id and version numbers.
struct OsNameRow {
    int platform;
    int major;  // kAny: any
    int minor;  // kAny: any
    const char *name;
};
// Searched top to bottom and the first match wins, so a version with no row, such as NT 10.0, gets
// an empty name. For the 9x family only the minor number decides: 4.10 is Windows 98.
const OsNameRow kOsNames[] = {
    {VER_PLATFORM_WIN32s, kAny, kAny, "Windows 3.1"},
    {VER_PLATFORM_WIN32_WINDOWS, kAny, 0, "Windows 95"},
    {VER_PLATFORM_WIN32_WINDOWS, kAny, 10, "Windows 98"},
    {VER_PLATFORM_WIN32_WINDOWS, kAny, 90, "Windows Me"},
    {VER_PLATFORM_WIN32_NT, 3, kAny, "Windows NT 3.51"},
    {VER_PLATFORM_WIN32_NT, 4, kAny, "Windows NT 4.0"},
    {VER_PLATFORM_WIN32_NT, 5, 0, "Windows 2000"},
    {VER_PLATFORM_WIN32_NT, 5, 1, "Windows XP"},
    {VER_PLATFORM_WIN32_NT, 5, 2, "Windows XP Professional x64 Edition ?"},
    {VER_PLATFORM_WIN32_NT, 6, 0, "Windows Vista"},
    {VER_PLATFORM_WIN32_NT, 6, 1, "Windows 7"},
    {VER_PLATFORM_WIN32_NT, 6, 2, "Windows 8"},
};

// The version pair each platform reports to IsOsAtLeast. The 9x family and
// Win32s answer with major 1, so they are never "at least" an NT version.
struct OsNumbersRow {
    int platform;
    int major;  // kAny: the reported one
    int minor;  // kAny: the reported one
};
// A platform without a row, including the failure marker that GetOsName sets, keeps kUnknownMajor
// and kUnknownMinor.
const OsNumbersRow kOsNumbers[] = {
    {VER_PLATFORM_WIN32s, 1, 0},
    {VER_PLATFORM_WIN32_WINDOWS, 1, kAny},
    {VER_PLATFORM_WIN32_NT, kAny, kAny},
};
// Any other platform keeps these.
constexpr int kUnknownMajor = 6;
constexpr int kUnknownMinor = 1;

bool Matches(int wanted, DWORD value)
{
    return wanted == kAny || static_cast<DWORD>(wanted) == value;
}

constexpr double kBytesPerMb = 1024.0 * 1024.0;

}  // namespace

int OsNameFromVersion(const OSVERSIONINFOA &version, char *text, int *major, int *minor)
{
    const char *name = "";
    for (const OsNameRow &row : kOsNames) {
        if (static_cast<DWORD>(row.platform) == version.dwPlatformId && Matches(row.major, version.dwMajorVersion) &&
            Matches(row.minor, version.dwMinorVersion)) {
            name = row.name;
            break;
        }
    }
    int outMajor = kUnknownMajor, outMinor = kUnknownMinor;
    for (const OsNumbersRow &row : kOsNumbers) {
        if (static_cast<DWORD>(row.platform) != version.dwPlatformId) continue;
        outMajor = row.major == kAny ? static_cast<int>(version.dwMajorVersion) : row.major;
        outMinor = row.minor == kAny ? static_cast<int>(version.dwMinorVersion) : row.minor;
        break;
    }
    if (major) *major = outMajor;
    if (minor) *minor = outMinor;
    if (text) {
        char servicePack[sizeof version.szCSDVersion + 1];
        std::memcpy(servicePack, version.szCSDVersion, sizeof version.szCSDVersion);
        servicePack[sizeof version.szCSDVersion] = '\0';  // the structure's text may be unterminated
        // text must hold MAX_PATH bytes, and longer output is cut there.
        std::snprintf(text, MAX_PATH, "%s %s PID %d Build %d", name, servicePack,
                      static_cast<int>(version.dwPlatformId), static_cast<int>(version.dwBuildNumber));
    }
    return 1;
}

int GetOsName(char *text, int *major, int *minor)
{
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;  // 148 bytes
    // On failure the structure is cleared and given a platform id that no table row holds, so the
    // result is an empty name with the pair 6, 1.
    if (!GetVersionExA(&version)) {
        // Nothing known: no name, the unknown platform's numbers.
        version = OSVERSIONINFOA();
        version.dwPlatformId = static_cast<DWORD>(-1);
    }
    return OsNameFromVersion(version, text, major, minor);
}

// Major decides first and minor only on a tie: running 6.1 against 6.0 is true, and 5.2 against
// 6.0 is false.
bool OsVersionAtLeast(int runningMajor, int runningMinor, int major, int minor)
{
    return runningMajor > major || (runningMajor == major && runningMinor >= minor);
}

// On the 9x family the running pair is 1.x, so asking for 4.0 or any later NT version answers
// false.
bool IsOsAtLeast(int major, int minor)
{
    int runningMajor = 0, runningMinor = 0;
    GetOsName(nullptr, &runningMajor, &runningMinor);
    return OsVersionAtLeast(runningMajor, runningMinor, major, minor);
}

void GetMemoryStatus(MEMORYSTATUS &status)
{
    std::memset(&status, 0, sizeof status);
    status.dwLength = sizeof status;
    GlobalMemoryStatus(&status);
}

DWORD GetAvailPhysMemory()
{
    MEMORYSTATUS status;
    GetMemoryStatus(status);
    // The 64-bit build's count may exceed 32 bits: keep the largest value
    // instead of wrapping to a small one.
    const unsigned long long avail = status.dwAvailPhys;
    return avail > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<DWORD>(avail);
}

// Caps at the largest int, so 5 GB free reports 2147483647.
int ClampDiskFree(unsigned long long bytes)
{
    return bytes > 2147483647ull ? 2147483647 : static_cast<int>(bytes);
}

int GetDiskFree(const char *root)
{
    ULARGE_INTEGER available;
    // A failed query reports 0. Only the space available to the caller is asked for.
    if (!GetDiskFreeSpaceExA(root, &available, nullptr, nullptr)) return 0;
    return ClampDiskFree(available.QuadPart);
}

// Timestamp-counter cycles per second over a busy wait of one GetTickCount second, or 0 when the
// performance counter gives no usable span. Example: 3,000,000,000 cycles over 10,000,000 ticks at
// 10,000,000 ticks per second gives 3,000,000,000.
double MeasureCpuClock()
{
    LARGE_INTEGER a, b, c, frequency;
    QueryPerformanceCounter(&a);
    QueryPerformanceCounter(&b);
    const unsigned long long t0 = __rdtsc();
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < 1000) {
    }
    QueryPerformanceCounter(&c);
    const unsigned long long t1 = __rdtsc();
    QueryPerformanceFrequency(&frequency);
    // The cost of one counter read is taken off the measured span.
    const double ticks = static_cast<double>((c.QuadPart - b.QuadPart) - (b.QuadPart - a.QuadPart));
    if (frequency.QuadPart <= 0 || ticks <= 0) return 0.0;
    const double seconds = ticks / static_cast<double>(frequency.QuadPart);
    return static_cast<double>(t1 - t0) / seconds;
}

void GetCpuInfo(CpuInfo &info)
{
    // The clear leaves every flag at 0 and both strings empty without CPUID, and it terminates the
    // 12-byte vendor text and the 48-byte brand text.
    std::memset(&info, 0, sizeof info);
    // __get_cpuid_max does the flags-register test for CPUID on 32-bit
    // processors and answers 0 without it.
    const unsigned highest = __get_cpuid_max(0, nullptr);
    if (highest != 0) {
        unsigned eax, ebx, ecx, edx;
        __cpuid(0, eax, ebx, ecx, edx);
        std::memcpy(info.szVendor + 0, &ebx, 4);
        std::memcpy(info.szVendor + 4, &edx, 4);
        std::memcpy(info.szVendor + 8, &ecx, 4);
        __cpuid(1, eax, ebx, ecx, edx);
        // Leaf 1 EDX feature bits are 23 for MMX, 25 for SSE and 26 for SSE2. Leaf 0x80000001 EDX
        // below gives bit 31 for 3DNow and bit 30 for its extension.
        info.bMMX = (edx >> 23) & 1;
        info.bSSE = (edx >> 25) & 1;
        info.bSSE2 = (edx >> 26) & 1;
        const unsigned extended = __get_cpuid_max(0x80000000u, nullptr);
        if (extended >= 0x80000001u) {
            __cpuid(0x80000001u, eax, ebx, ecx, edx);
            info.b3DNow = (edx >> 31) & 1;
            info.b3DNowExt = (edx >> 30) & 1;
            // Leaves 0x80000002 to 0x80000004 each give sixteen brand bytes in EAX, EBX, ECX, EDX
            // order.
            if (extended >= 0x80000004u) {
                unsigned brand[12];
                for (unsigned leaf = 0; leaf < 3; ++leaf)
                    __cpuid(0x80000002u + leaf, brand[leaf * 4], brand[leaf * 4 + 1], brand[leaf * 4 + 2],
                            brand[leaf * 4 + 3]);
                std::memcpy(info.szName, brand, sizeof brand);  // 48 bytes, terminated by the clear above
            }
        }
    }
    // Measured even without CPUID, so every call takes about a second.
    info.dClock = MeasureCpuClock();
}

// Lines are formatted in a 1024-byte buffer, so an overlong string is cut. Bytes become megabytes
// by dividing by 1048576, so 536870912 prints as 512.000MB.
std::string FormatSystemReport(const SystemReportValues &v)
{
    char line[1024];
    std::string block;
    std::snprintf(line, sizeof line, "OS : %s\n", v.os);
    block += line;
    // Whole megahertz, truncated: 2,993,600,000 Hz prints 2993.
    std::snprintf(line, sizeof line, "CPU : %s %s %d\n", v.vendor, v.name,
                  static_cast<int>(v.clockHz / 1000 / 1000));
    block += line;
    std::snprintf(line, sizeof line, "Mem Total : %.3fMB\n", v.memTotal / kBytesPerMb);
    block += line;
    std::snprintf(line, sizeof line, "Mem Free : %3.fMB\n", v.memFree / kBytesPerMb);
    block += line;
    std::snprintf(line, sizeof line, "Vir Total : %.3fMB\n", v.virTotal / kBytesPerMb);
    block += line;
    std::snprintf(line, sizeof line, "Vir Free : %3.fMB\n", v.virFree / kBytesPerMb);
    block += line;
    std::snprintf(line, sizeof line, "HD Free : %3.fMB\n", v.diskFree / kBytesPerMb);
    block += line;
    return block;
}

// Mode rt+ opens an existing file for reading and writing without truncating it, and fails when
// the file is absent. An empty g_szReportFile returns 0 before any open.
int WriteSystemReport()
{
    if (!g_szReportFile[0]) return 0;
    FILE *f = std::fopen(g_szReportFile, "rt+");
    if (!f) return 0;

    char os[MAX_PATH];
    GetOsName(os, nullptr, nullptr);
    CpuInfo cpu;
    GetCpuInfo(cpu);
    MEMORYSTATUS memory;
    GetMemoryStatus(memory);
    SystemReportValues values;
    values.os = os;
    values.vendor = cpu.szVendor;
    values.name = cpu.szName;
    values.clockHz = cpu.dClock;
    values.memTotal = static_cast<double>(memory.dwTotalPhys);
    values.memFree = static_cast<double>(memory.dwAvailPhys);
    values.virTotal = static_cast<double>(memory.dwTotalVirtual);
    values.virFree = static_cast<double>(memory.dwAvailVirtual);
    values.diskFree = GetDiskFree(nullptr);

    // The block is appended after whatever the file already holds.
    std::fseek(f, 0, SEEK_END);
    std::fputs(FormatSystemReport(values).c_str(), f);
    std::fclose(f);
    return 1;
}
