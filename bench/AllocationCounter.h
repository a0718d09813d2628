#pragma once

#include <cstdint>

namespace bench {

// Heap allocations (every form of operator new) made by this process so far. The benchmark
// binary replaces the global operator new to count them; benchmarks report differences.
uint64_t AllocationCount();

}  // namespace bench
