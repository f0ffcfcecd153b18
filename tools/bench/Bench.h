#pragma once
// Timing and reporting of the benchmark program: each figure is timed N
// times beside its floor (the plain way of doing the same amount of work on
// this machine), interleaved so that both see the same load, and printed as
// the two medians, their ratio and the target ratio.
#include <functional>
#include <string>
#include <vector>

namespace bench {

// A 60 fps frame: the floor of the drawing figures.
constexpr double kFrameMs = 1000.0 / 60.0;

// Milliseconds since an arbitrary start, from the performance counter.
double NowMs();

// Median of the values (the mean of the two middle ones for an even count).
double Median(std::vector<double> values);

struct Result {
    Result(const char *figure, const char *floor, double targetRatio, bool strictlyBelow = false)
        : name(figure), floorName(floor), target(targetRatio), below(strictlyBelow) {}
    std::string name;
    double medianMs = 0;
    double floorMs = 0;
    std::string floorName;  // what the floor does
    double target = 0;      // the ratio the figure should stay at or below
    bool below = false;     // the target is "below" (<) rather than "at most" (<=)
    std::string note;       // said beside the figure
    double Ratio() const { return floorMs > 0 ? medianMs / floorMs : 0; }
    bool Met() const { return below ? Ratio() < target : Ratio() <= target; }
};

// One timed run: prepare (untimed), then the timed work.
struct Timed {
    std::function<void()> prepare;
    std::function<void()> work;
};

// Runs subject and floor `runs` times each, interleaved, and fills the medians.
void Measure(Result &r, int runs, const Timed &subject, const Timed &floor);
// The same for a figure whose floor is a fixed time (a frame).
void MeasureAgainst(Result &r, int runs, const Timed &subject, double floorMs);

void PrintHeader();
void Print(const Result &r);
// A line of information that is not a figure (indented under the last one).
void PrintInfo(const char *format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace bench
