#!/usr/bin/env bash
# Sets up, builds the game optimised and starts it; arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
jobs=$(nproc)
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DTIDEWING_TESTS=OFF -DTIDEWING_BENCH=OFF >/dev/null
cmake --build "$root/build/release" --target tidewing -j "$jobs"
exec "$root/build/release/app/tidewing" "$@"
