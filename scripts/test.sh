#!/usr/bin/env bash
# Sets up, builds everything and runs every test: the tests under
# AddressSanitizer and UndefinedBehaviorSanitizer, then the optimised game
# and benchmarks (each benchmark once, to keep them building and running).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
jobs=$(nproc)

cmake -S "$root" -B "$root/build/test" -DCMAKE_BUILD_TYPE=Debug -DTIDEWING_SANITIZE=ON -DTIDEWING_BENCH=OFF \
  -DTIDEWING_WERROR=ON
cmake --build "$root/build/test" -j "$jobs"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$root/scripts/lsan.supp
ctest --test-dir "$root/build/test" --output-on-failure -j "$jobs"
# The whole test binary once more as one process: tests must not depend on running alone.
# The minute of battle on every map and tier (60 cases, about 4.5 min in a row) runs only above,
# in parallel.
(cd "$root/build/test" && ./tests/tidewing_tests --gtest_brief=1 --gtest_filter='-Maps/EveryMapTest.*')

cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DTIDEWING_TESTS=OFF -DTIDEWING_BENCH=ON \
  -DTIDEWING_WERROR=ON
cmake --build "$root/build/release" -j "$jobs"
if [ -x "$root/build/release/bench/tidewing_bench" ]; then
  "$root/build/release/bench/tidewing_bench" --benchmark_min_time=0.01
fi
"$root/build/release/app/tidewing" --headless --frames 120
