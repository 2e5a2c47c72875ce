#!/usr/bin/env bash
# Builds the core (text, platform interfaces, records, database) without Qt under
# AddressSanitizer and UndefinedBehaviorSanitizer and runs its tests.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/sanitize" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DPELK_CORE_ONLY=ON -DPELK_SANITIZE=ON >/dev/null
cmake --build "$root/build/sanitize" -j "$jobs"
cd "$root/build/sanitize"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -j "$jobs" -L core
