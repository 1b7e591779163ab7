#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds,
# starting from small corpora of valid packages and project files.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/.." && pwd)"
build="${GD_BUILD_ROOT:-$root/build}"
seconds="${1:-60}"

CC=clang CXX=clang++ cmake -S "$root" -B "$build/fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGD_BUILD_FUZZERS=ON -DGD_BUILD_TESTS=OFF -DGD_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build "$build/fuzz" --target package_reader_fuzz gdpack project_reader_fuzz project_seed setup_file_fuzz orientation_fuzz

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
project_corpus="$build/fuzz/corpus/project_reader"
mkdir -p "$project_corpus"
if [[ -z "$(ls -A "$project_corpus")" ]]; then
  "$build/fuzz/builder/project/fuzz/project_seed" "$project_corpus"
fi

setup_corpus="$build/fuzz/corpus/setup_file"
mkdir -p "$setup_corpus"
if [[ -z "$(ls -A "$setup_corpus")" ]]; then
  # A small real setup: a stub, a screensaver, a readme and the record behind it.
  python3 - "$corpus/small.scr" "$setup_corpus/small-setup.exe" <<'PY'
import struct, sys
screensaver = open(sys.argv[1], "rb").read()
readme = b"Read me.\r\n"
record = bytearray(920)
struct.pack_into("<i", record, 0, len(screensaver) + len(readme) + 930)
record[4:11] = b"Sea.scr"
struct.pack_into("<ii", record, 400, len(readme), len(readme))
record[417:428] = bytes([10]) + b"<Windows>\\"
open(sys.argv[2], "wb").write(b"MZsetup" + screensaver + readme + bytes(record) + b"GDPACKMARK")
PY
fi

orientation_corpus="$build/fuzz/corpus/orientation"
mkdir -p "$orientation_corpus"
if [[ -z "$(ls -A "$orientation_corpus")" ]]; then
  # A camera's JPEG start: SOI, APP1 "Exif" with a big-endian TIFF block whose one entry is orientation 6.
  printf '\xff\xd8\xff\xe1\x00\x22Exif\x00\x00MM\x00\x2a\x00\x00\x00\x08\x00\x01\x01\x12\x00\x03\x00\x00\x00\x01\x00\x06\x00\x00\x00\x00\x00\x00\xff\xda' \
    >"$orientation_corpus/camera.jpg"
fi
if [[ ! -e "$orientation_corpus/preview.jpg" ]]; then
  # A camera's JPEG with an EXIF preview (the second directory's offset and length), its frame
  # header after the block; and a TIFF whose first directory, orientation 8, follows its pixels.
  python3 - "$orientation_corpus" <<'PY'
import struct, sys
preview = b"\xff\xd8preview\xff\xd9"
ifd0 = struct.pack("<H", 1) + struct.pack("<HHII", 0x112, 3, 1, 6) + struct.pack("<I", 26)
ifd1 = struct.pack("<H", 2) + struct.pack("<HHII", 0x201, 4, 1, 56) + struct.pack("<HHII", 0x202, 4, 1, len(preview))
tiff = b"II*\x00" + struct.pack("<I", 8) + ifd0 + ifd1 + struct.pack("<I", 0) + preview
app1 = b"Exif\x00\x00" + tiff
sof = b"\xff\xc0" + struct.pack(">HBHHB", 11, 8, 3000, 4000, 1) + b"\x01\x11\x00"
open(sys.argv[1] + "/preview.jpg", "wb").write(
    b"\xff\xd8\xff\xe1" + struct.pack(">H", len(app1) + 2) + app1 + sof + b"\xff\xda")
pixels = bytes(64)
directory = struct.pack("<H", 1) + struct.pack("<HHII", 0x112, 3, 1, 8) + struct.pack("<I", 0)
open(sys.argv[1] + "/turned.tif", "wb").write(b"II*\x00" + struct.pack("<I", 8 + len(pixels)) + pixels + directory)
PY
fi

# Runs one fuzzer for the given seconds; prints its figures, and its log on failure.
run_fuzzer() {
  local name="$1" binary="$2" corpus="$3" seconds="${4:-$seconds}"
  local log="$build/fuzz/$name.log" status=0
  echo "== $name"
  "$binary" -max_total_time="$seconds" -max_len=65536 \
    -print_final_stats=1 -artifact_prefix="$build/fuzz/$name-" "$corpus" >"$log" 2>&1 || status=$?
  grep -E 'Done [0-9]+ runs|stat::number_of_executed_units|stat::peak_rss|ERROR|SUMMARY' "$log" || true
  if [[ $status -ne 0 ]]; then tail -50 "$log"; fi
  return $status
}

rc=0
run_fuzzer package_reader_fuzz "$build/fuzz/package/fuzz/package_reader_fuzz" "$corpus" || rc=$?
run_fuzzer project_reader_fuzz "$build/fuzz/builder/project/fuzz/project_reader_fuzz" "$project_corpus" || rc=$?
# The setup reader is small: a quarter of the time keeps the test command short.
run_fuzzer setup_file_fuzz "$build/fuzz/installer/fuzz/setup_file_fuzz" "$setup_corpus" $(( (seconds + 3) / 4 )) || rc=$?
# So are the photo metadata readers (JPEG head with its EXIF preview, TIFF orientation).
run_fuzzer orientation_fuzz "$build/fuzz/draw/fuzz/orientation_fuzz" "$orientation_corpus" $(( (seconds + 3) / 4 )) || rc=$?
exit $rc
