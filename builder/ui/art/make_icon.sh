#!/bin/sh
# make_icon.sh OUT.ico SOURCE.svg PIXEL_PATTERN SIZE...
#
# Renders SOURCE.svg at every SIZE and packs the pictures into one icon file, so
# that Windows finds an exact picture at 96, 144 and 192 DPI instead of scaling one.
# Where PIXEL_PATTERN (a printf pattern whose %s becomes "16x16", "24x24", ...; may be
# empty) names an existing picture drawn for that exact size (Tango ships 16, 24 and
# 32 pixel versions drawn by hand), that one is used: it is crisper than a render.
# Sizes of 256 are stored as PNG, as Windows expects for that size.
set -eu
out=$1 source=$2 pattern=$3
shift 3
work=$(mktemp -d "${TMPDIR:-/tmp}/gd-icon.XXXXXX")
trap 'rm -rf "$work"' EXIT
bitmaps="" raw=""
for size in "$@"; do
  png="$work/$size.png"
  drawn=""
  if [ -n "$pattern" ]; then
    # shellcheck disable=SC2059  # the pattern is ours, from the build rules
    drawn=$(printf "$pattern" "${size}x${size}")
  fi
  if [ -n "$drawn" ] && [ -f "$drawn" ]; then
    cp "$drawn" "$png"
  else
    rsvg-convert --width "$size" --height "$size" --keep-aspect-ratio --format png --output "$png" "$source"
  fi
  if [ "$size" -ge 256 ]; then
    raw="$raw --raw=$png"
  else
    bitmaps="$bitmaps $png"
  fi
done
# shellcheck disable=SC2086  # word splitting of the picture lists is wanted
icotool --create --output="$out.tmp" $bitmaps $raw
mv "$out.tmp" "$out"
