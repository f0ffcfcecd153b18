#pragma once
// The machine description that both start-ups append to the report file
// right after its first line, and the few questions about the machine that
// the programs ask elsewhere (Windows version, free memory, processor).
#include <windows.h>

#include <string>

struct CpuInfo {
    char szName[256];    // brand string (48 characters at most), or empty
    char szVendor[256];  // 12-character vendor text, or empty without CPUID
    int bMMX;
    int bSSE;
    int bSSE2;
    int b3DNow;
    int b3DNowExt;
    double dClock;  // measured clock in cycles per second
};

// Appends the seven lines "OS : ", "CPU : ", "Mem Total : ", "Mem Free : ",
// "Vir Total : ", "Vir Free : ", "HD Free : " to the report file. Takes
// about one second (the clock is measured). 1 written, 0 when the report
// file cannot be opened.
int WriteSystemReport();

// Each argument may be null. text (at least MAX_PATH bytes) becomes
// "<name> <service pack> PID <platform> Build <build>"; the numbers are the
// version pair that IsOsAtLeast compares (the 9x family reports major 1).
int GetOsName(char *text, int *major, int *minor);
bool IsOsAtLeast(int major, int minor);

void GetMemoryStatus(MEMORYSTATUS &status);
DWORD GetAvailPhysMemory();  // bytes, at most 0xFFFFFFFF
int GetDiskFree(const char *root);  // bytes available to the caller, at most 2147483647; null: current drive
double MeasureCpuClock();  // busy-waits one second
void GetCpuInfo(CpuInfo &info);

// The machine-independent parts, exposed for the tests.
int OsNameFromVersion(const OSVERSIONINFOA &version, char *text, int *major, int *minor);
bool OsVersionAtLeast(int runningMajor, int runningMinor, int major, int minor);
int ClampDiskFree(unsigned long long bytes);

struct SystemReportValues {
    const char *os;
    const char *vendor;
    const char *name;
    double clockHz;
    double memTotal;  // bytes
    double memFree;
    double virTotal;
    double virFree;
    int diskFree;  // bytes, as GetDiskFree gives them
};
std::string FormatSystemReport(const SystemReportValues &values);
