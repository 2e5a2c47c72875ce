#!/usr/bin/env bash
# Builds the core (text, platform interfaces, records, database, lists) without Qt
# under ThreadSanitizer and runs its tests: the derived pass, the integrity
# check and the plans run on several threads.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/tsan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPELK_CORE_ONLY=ON -DPELK_TSAN=ON >/dev/null
cmake --build "$root/build/tsan" -j "$jobs"
cd "$root/build/tsan"
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 ctest --output-on-failure -j "$jobs" -L core
