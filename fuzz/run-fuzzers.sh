#!/usr/bin/env bash
# Builds the fuzz targets with clang (in build/fuzz) and runs each for the
# given number of seconds, several at a time, on a working copy of its seeds
# (fuzz/corpus/<target>/ stays as committed). Exits non-zero when any target
# finds a crash, a leak, a timeout or a broken check; the input is kept in
# build/fuzz/run/<target>/artifacts/.
#
#   fuzz/run-fuzzers.sh SECONDS [TARGET...]     (default: every target)
#
# The targets are those fuzz/CMakeLists.txt builds (build/fuzz/fuzz-targets.txt),
# so a new one, such as the export container's, runs here once it is added there.
#
# PELK_FUZZ_JOBS sets how many targets run at once (default: the cores).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:?usage: run-fuzzers.sh SECONDS [TARGET...]}
shift
build=$root/build/fuzz
jobs=${PELK_FUZZ_JOBS:-$(nproc)}

bash "$root/scripts/install-deps.sh"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPELK_CORE_ONLY=ON -DPELK_FUZZ=ON -DPELK_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  mapfile -t targets <"$build/fuzz-targets.txt"
fi

work=$build/run
rm -rf "$work"
mkdir -p "$work"
# The files the targets write live in memory when possible.
scratch_base=/tmp
if [ -d /dev/shm ] && [ -w /dev/shm ]; then scratch_base=/dev/shm; fi
scratch=$(mktemp -d "$scratch_base/pelk-fuzz-run.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

run_target() {
  local target=$1
  local dir=$work/$target
  mkdir -p "$dir/corpus" "$dir/artifacts"
  if [ -d "$root/fuzz/corpus/$target" ]; then cp -R "$root/fuzz/corpus/$target/." "$dir/corpus/"; fi
  local status=0
  (cd "$dir" && TMPDIR=$scratch "$build/fuzz/$target" \
    -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
    -dict="$root/fuzz/pelk.dict" -print_final_stats=1 -artifact_prefix="$dir/artifacts/" \
    "$dir/corpus" >"$dir/log" 2>&1) || status=$?
  echo "$status" >"$dir/status"
}

for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n || true; done
  run_target "$target" &
done
wait

failed=0
printf '%-20s %8s %12s %8s  %s\n' target seconds executions exec/s result
for target in "${targets[@]}"; do
  dir=$work/$target
  status=$(cat "$dir/status" 2>/dev/null || echo 1)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$dir/log" | tail -n 1)
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$dir/log" | tail -n 1)
  if [ "$status" = 0 ]; then
    result=ok
  else
    result="FAILED (exit $status)"
    failed=1
  fi
  printf '%-20s %8s %12s %8s  %s\n' "$target" "$seconds" "${runs:-?}" "${rate:-?}" "$result"
  if [ "$status" != 0 ]; then
    tail -n 40 "$dir/log" | sed 's/^/    /'
    ls "$dir/artifacts" | sed 's/^/    artifact: /'
  fi
done
exit "$failed"
