/*
 * Times callables with the Windows performance counter and reports the results as fixed-width
 * table rows. Measure and MeasureAgainst fill the two medians of a Result, and Print turns them
 * into a ratio and a met or missed verdict. PrintHeader's column widths line up with Print's
 * format.
 */
#include "tools/bench/Bench.h"

#include <windows.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace bench {

double NowMs()
{
    // Ticks per millisecond, queried once on the first call. A 10,000,000 Hz counter gives 10000,
    // so a reading of 25,000,000 ticks returns 2500 ms.
    static const double perMs = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart) / 1000.0;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / perMs;
}

// Takes the vector by value, so sorting leaves the caller's data alone. {3, 1, 2} gives 2, {4, 1,
// 3, 2} gives (2 + 3) / 2 = 2.5, and an empty vector gives 0.
double Median(std::vector<double> values)
{
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

namespace {

double TimeOnce(const Timed &t)
{
    // prepare runs before the clock starts, so its cost never enters the time.
    if (t.prepare) t.prepare();
    const double start = NowMs();
    t.work();
    return NowMs() - start;
}

}  // namespace

void Measure(Result &r, int runs, const Timed &subject, const Timed &floor)
{
    std::vector<double> a, b;
    // One untimed round warms caches and the allocator for both.
    TimeOnce(floor);
    TimeOnce(subject);
    // In each round the floor runs just before the subject, so both see the same machine state.
    // The untimed warm-up results are dropped.
    for (int i = 0; i < runs; ++i) {
        b.push_back(TimeOnce(floor));
        a.push_back(TimeOnce(subject));
    }
    r.medianMs = Median(a);
    r.floorMs = Median(b);
}

void MeasureAgainst(Result &r, int runs, const Timed &subject, double floorMs)
{
    std::vector<double> a;
    TimeOnce(subject);
    for (int i = 0; i < runs; ++i) a.push_back(TimeOnce(subject));
    r.medianMs = Median(a);
    r.floorMs = floorMs;
}

void PrintHeader()
{
    std::printf("%-34s %12s %12s  %-24s %9s %8s\n", "figure", "median", "floor", "floor is", "ratio", "target");
}

void Print(const Result &r)
{
    std::printf("%-34s %9.3f ms %9.3f ms  %-24s %8.2fx %s%5.2fx %s\n", r.name.c_str(), r.medianMs, r.floorMs,
                r.floorName.c_str(), r.Ratio(), r.below ? "<" : "<=", r.target, r.Met() ? "met" : "MISSED");
    if (!r.note.empty()) std::printf("    %s\n", r.note.c_str());
    std::fflush(stdout);
}

void PrintInfo(const char *format, ...)
{
    std::printf("    ");
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace bench
