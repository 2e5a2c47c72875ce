#!/usr/bin/env bash
# Installs what is needed, builds everything and runs every test (GUI tests
# run offscreen).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build/test" -j "$jobs"
cd "$root/build/test"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs"
