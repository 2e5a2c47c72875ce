#!/usr/bin/env bash
# Installs what is needed, builds the program and starts it in its data folder
# (default ~/Pelk, or the folder given as the first argument), which becomes
# the program directory.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
data=${1:-${PELK_HOME:-$HOME/Pelk}}

bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPELK_BUILD_TESTS=OFF >/dev/null
cmake --build "$root/build/release" --target pelk

mkdir -p "$data"
cd "$data"
exec "$root/build/release/pelk"
