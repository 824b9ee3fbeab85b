#!/usr/bin/env bash
# Creates a demo simulator folder, fresh each time: configuration files, flights and weather,
# aircraft, the 48 default cloud textures and the stand-in fs2000.exe and cfs2.exe.
# Usage: scripts/make-demo-sim.sh [folder] [stand-in build folder]
#   folder defaults to build/demo-sim/FS2000; the stand-ins come from the cross build that Wine
#   here can run (build/win32, or build/win64 where 32-bit programs cannot run).
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
source "$ALM_ROOT/scripts/lib/wine.sh"

ALM_DEMO_TEMPLATE="$ALM_ROOT/scripts/demo-sim"
# The simulator's own 48 cloud textures, in the form of the cloud sets the program ships, are made
# by the native build's cloud generator.
ALM_DEMO_TEXTURES="$ALM_NATIVE_BUILD/generated/demo-textures"

copy_textures() {
  local target=$1 count
  [ -d "$ALM_DEMO_TEXTURES" ] || alm_die "$ALM_DEMO_TEXTURES is missing: run scripts/build.sh first"
  mkdir -p "$target"
  cp "$ALM_DEMO_TEXTURES"/*.bmp "$target/"
  count=$(find "$target" -name '*.bmp' | wc -l)
  [ "$count" -eq 48 ] || alm_die "expected 48 default cloud textures, found $count"
}

# Copies the text files with CR LF line ends, as the simulator's own files have them.
copy_templates() {
  local target=$1 file
  (cd "$ALM_DEMO_TEMPLATE" && find . -type f) | while read -r file; do
    mkdir -p "$target/$(dirname "$file")"
    sed 's/\r*$/\r/' "$ALM_DEMO_TEMPLATE/$file" >"$target/$file"
  done
}

standin_folder() {
  if [ -n "${2:-}" ]; then printf '%s' "$2"; return; fi
  local arch
  arch=$(alm_wine_arch)
  [ "$arch" = none ] && arch=win32
  printf '%s/tools/standin_sim' "$(alm_cross_build "$arch")"
}

copy_standins() {
  local target=$1 from=$2 exe
  for exe in fs2000.exe cfs2.exe; do
    [ -f "$from/$exe" ] || alm_die "$from/$exe is missing: run scripts/build.sh first"
    cp "$from/$exe" "$target/$exe"
  done
}

main() {
  local target=${1:-$ALM_DEMO_SIM} from
  from=$(standin_folder "$@")
  rm -rf "$target"
  mkdir -p "$target"
  copy_templates "$target"
  copy_textures "$target/Texture"
  copy_standins "$target" "$from"
  alm_say "Demo simulator ready in $target"
}

main "$@"
