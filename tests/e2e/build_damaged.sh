#!/usr/bin/env bash
# Builds the program once more with one frame picture damaged: a copy of the
# assets in which Image7.bmp's first encoded run is made to run past the end
# of its line. The file stays a BMP of the right size, so only the reader,
# when the window is created, can tell.
#   build_damaged.sh <source dir> <work dir>
set -euo pipefail
src=$1 work=$2

mkdir -p "$work/assets"
cp "$src"/assets/Image*.bmp "$work/assets/"
# Pixel data starts at byte 1078: two runs of 255 pixels make 510 on a line of 450.
printf '\377\007\377\007' | dd of="$work/assets/Image7.bmp" bs=1 seek=1078 conv=notrunc status=none

cmake -S "$src" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DTESSILON_BUILD_TESTS=OFF -DTESSILON_ASSET_DIR="$work/assets" >"$work/configure.log"
cmake --build "$work/build" --target tessilon >"$work/build.log" || { cat "$work/build.log"; exit 1; }
echo "built $work/build/viewer/tessilon with a damaged Image7"
