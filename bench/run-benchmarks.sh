#!/usr/bin/env bash
# Builds the benchmarks in Release (in build-bench/), runs them at the three
# scales and prints the table. Options: the scales to run (default: S L XL),
# e.g. `bench/run-benchmarks.sh S L`. The JSON results and the console output
# stay in build-bench/results/.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh

# The whole tree is configured (the analyses' computations live beside their
# dialogs); pelk-bench, pelk-gui-bench and the libraries they need are built.
build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DPELK_BUILD_TESTS=OFF -DPELK_BUILD_BENCH=ON >/dev/null
ninja -C "$build" pelk-bench pelk-gui-bench >/dev/null

scales=("$@")
[ ${#scales[@]} -eq 0 ] && scales=(S L XL)
mkdir -p "$build/results"
results=()
for scale in "${scales[@]}"; do
  out="$build/results/$scale.json"
  echo "Running scale $scale ..." >&2
  "$build/bench/pelk-bench" --scale "$scale" --benchmark_out="$out" \
    --benchmark_out_format=json >"$build/results/$scale.txt" 2>&1
  results+=("$out")
  gui="$build/results/gui-$scale.json"
  "$build/bench/pelk-gui-bench" --scale "$scale" --json "$gui" \
    >"$build/results/gui-$scale.txt" 2>&1
  results+=("$gui")
done
python3 bench/format-table.py "${results[@]}"
