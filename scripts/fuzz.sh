#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds,
# starting from a small corpus of valid packages.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="${GD_BUILD_ROOT:-$root/build}"
seconds="${1:-60}"

CC=clang CXX=clang++ cmake -S "$root" -B "$build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGD_BUILD_FUZZERS=ON -DGD_BUILD_TESTS=OFF -DGD_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build/fuzz" --target package_reader_fuzz gdpack

corpus="$build/fuzz/corpus/package_reader"
mkdir -p "$corpus"
if [[ -z "$(ls -A "$corpus")" ]]; then
  seed="$build/fuzz/seed"
  mkdir -p "$seed"
  printf 'MZstub' >"$seed/stub"
  head -c 3000 /dev/urandom >"$seed/noise.bin"
  printf 'hello hello hello hello' >"$seed/text.txt"
  "$build/fuzz/package/tools/gdpack" --stub "$seed/stub" --out "$corpus/small.scr" --title Seed \
    --item "$seed/text.txt" --music "$seed/noise.bin"
  "$build/fuzz/package/tools/gdpack" --stub "$seed/stub" --out "$corpus/empty.scr" --title ""
fi
log="$build/fuzz/package_reader_fuzz.log"
rc=0
"$build/fuzz/package/fuzz/package_reader_fuzz" -max_total_time="$seconds" -max_len=65536 \
  -print_final_stats=1 -artifact_prefix="$build/fuzz/" "$corpus" >"$log" 2>&1 || rc=$?
grep -E 'Done [0-9]+ runs|stat::number_of_executed_units|stat::peak_rss|ERROR|SUMMARY' "$log" || true
if [[ $rc -ne 0 ]]; then tail -50 "$log"; fi
exit $rc
