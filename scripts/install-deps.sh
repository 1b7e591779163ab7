#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Idempotent: when all
# packages are present it only checks and returns.
set -euo pipefail

PACKAGES=(
  # build
  cmake ninja-build g++ clang libclang-rt-14-dev ccache
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  zlib1g-dev libz-mingw-w64-dev
  googletest libgtest-dev libbenchmark-dev
  # running and testing the Windows programs
  wine wine64 xvfb xserver-xephyr openbox xdotool x11-utils imagemagick
  fonts-wine fonts-liberation fonts-dejavu-core
  # generated test media and audio output
  ffmpeg sox pulseaudio pulseaudio-utils gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  # H.264 and AAC for Media Foundation under Wine (its decoders run on GStreamer)
  gstreamer1.0-libav
  # ASF (.wmv, .wma, .asf) demuxing
  gstreamer1.0-plugins-ugly
  # misc
  procps python3 file
  # resetting a scenario's Wine prefix from the pool's template
  rsync
  # photos tagged with an EXIF orientation, made in the tests
  libimage-exiftool-perl
  # today's photo kinds made in the tests: HEIC and AVIF (heif-enc), WebP (cwebp), JPEG XR (JxrEncApp)
  libheif-examples webp libjxr-tools
  # well-formedness check of written project files
  libxml2-utils
  # the demo's photographs (KDE Plasma's wallpapers, free photographs)
  plasma-workspace-wallpapers
  # the builder's help file (chmcmd) and pictures (Tango icons, SVG rendering, icon packing);
  # libchm-bin reads a compiled help file back in its test
  fp-utils tango-icon-theme librsvg2-bin icoutils libchm-bin
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  exit 0
fi

echo "installing: ${missing[*]}"
SUDO=""
if [[ $(id -u) -ne 0 ]]; then
  if ! command -v sudo >/dev/null; then
    echo "missing packages, and installing them needs root: run this script as root" >&2
    exit 1
  fi
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
