#pragma once
// Counts what operator new hands out while a bound is armed: the peak of the
// bytes live beyond those at arming, and a refusal (std::bad_alloc, noted as
// a breach) of any request that would pass the bound. The sweep arms it around
// each load, so a damaged count that would make a loader allocate without
// bound is caught before the memory is taken.
#include <cstddef>

namespace allocbound {

void Arm(size_t limitBytes);
// Disarms; returns the peak of live bytes above the level at arming.
size_t Disarm();
// Whether a request was refused since the last Arm.
bool Breached();
// The largest request refused since the last Arm.
size_t LargestRefused();

}  // namespace allocbound
