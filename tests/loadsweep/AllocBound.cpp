/*
 * Replaces the global operator new and delete so every allocation is counted. Between Arm and
 * Disarm, it refuses any request that would raise live bytes more than the limit above the level
 * at arming. Allocate stores the request size in a header in front of the returned block, and Free
 * reads it back to lower the live count. Arm resets the peak, the breach flag and the largest
 * refusal, which Disarm, Breached and LargestRefused then report.
 */
#include "tests/loadsweep/AllocBound.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Every allocation of the program carries its size in a header, so a free
// knows what it gives back.
namespace {

constexpr size_t kHeader = 16;  // keeps the alignment of malloc

std::atomic<long long> g_live{0};
std::atomic<bool> g_armed{false};
long long g_base = 0;
long long g_limit = 0;
long long g_peak = 0;
bool g_breached = false;
size_t g_largestRefused = 0;

// Example: limit 1000, base 500, live 800 and n 300 give after 600, which is taken; n 800 gives
// after 1100, which is refused. Testing n against the limit first keeps a huge n from wrapping
// when it is cast to long long.
void *Allocate(size_t n, bool nothrow)
{
    if (g_armed.load(std::memory_order_relaxed)) {
        const long long after = g_live.load() + static_cast<long long>(n) - g_base;
        if (n > static_cast<size_t>(g_limit) || after > g_limit) {
            g_breached = true;
            if (n > g_largestRefused) g_largestRefused = n;
            if (nothrow) return nullptr;
            throw std::bad_alloc();
        }
    }
    void *p = std::malloc(n + kHeader);
    if (!p) {
        if (nothrow) return nullptr;
        throw std::bad_alloc();
    }
    *static_cast<size_t *>(p) = n;
    const long long live = g_live.fetch_add(static_cast<long long>(n)) + static_cast<long long>(n);
    // The peak is raised only while armed and is measured above the base, so allocations made
    // before Arm never count toward it.
    if (g_armed.load(std::memory_order_relaxed) && live - g_base > g_peak) g_peak = live - g_base;
    return static_cast<char *>(p) + kHeader;
}

void Free(void *q)
{
    if (!q) return;
    void *p = static_cast<char *>(q) - kHeader;
    g_live.fetch_sub(static_cast<long long>(*static_cast<size_t *>(p)));
    std::free(p);
}

}  // namespace

namespace allocbound {

void Arm(size_t limitBytes)
{
    g_base = g_live.load();
    g_limit = static_cast<long long>(limitBytes);
    g_peak = 0;
    g_breached = false;
    g_largestRefused = 0;
    g_armed.store(true);
}

size_t Disarm()
{
    g_armed.store(false);
    return static_cast<size_t>(g_peak);
}

bool Breached() { return g_breached; }
size_t LargestRefused() { return g_largestRefused; }

}  // namespace allocbound

void *operator new(size_t n) { return Allocate(n, false); }
void *operator new[](size_t n) { return Allocate(n, false); }
void *operator new(size_t n, const std::nothrow_t &) noexcept { return Allocate(n, true); }
void *operator new[](size_t n, const std::nothrow_t &) noexcept { return Allocate(n, true); }
void operator delete(void *p) noexcept { Free(p); }
void operator delete[](void *p) noexcept { Free(p); }
// The sized forms ignore the size they are given and free by the header, like the other forms.
void operator delete(void *p, size_t) noexcept { Free(p); }
void operator delete[](void *p, size_t) noexcept { Free(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { Free(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { Free(p); }
