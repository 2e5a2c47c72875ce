#!/usr/bin/env bash
# Writes the seed files anew into fuzz/corpus/ with the program's own writer
# (see CorpusWriter.cpp); builds the seed writer in build/fuzz first.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build/fuzz

bash "$root/scripts/install-deps.sh"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPELK_CORE_ONLY=ON -DPELK_FUZZ=ON -DPELK_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" --target pelk_fuzz_corpus
rm -rf "$root/fuzz/corpus"
"$build/fuzz/pelk_fuzz_corpus" "$root/fuzz/corpus"
