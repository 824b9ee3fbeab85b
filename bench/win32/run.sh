#!/usr/bin/env bash
# Runs the airport search's Win32 benchmark under Wine on a private display with a window manager:
# the cross-built program in a copy of the program folder dist/, whose databases it scans.
# Usage: bench/win32/run.sh (after scripts/build.sh)
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"
source "$ALM_ROOT/scripts/lib/wine.sh"
source "$ALM_ROOT/scripts/lib/xvfb.sh"

ALM_BENCH_EXE=bench/win32/airport_search_win32_bench.exe
ALM_BENCH_FOLDER="$ALM_BUILD/bench-win32"

main() {
  local arch exe
  arch=$(alm_wine_arch)
  [ "$arch" != none ] || alm_die "no Wine here that can run Windows programs"
  exe="$(alm_cross_build "$arch")/$ALM_BENCH_EXE"
  [ -f "$exe" ] || alm_die "$exe is not built (scripts/build.sh)"
  [ -f "$(alm_dist_for "$arch")/Data/ALM_APT.bin" ] || alm_die "no program folder with its databases (scripts/build.sh)"
  rm -rf "$ALM_BENCH_FOLDER"
  cp -R "$(alm_dist_for "$arch")" "$ALM_BENCH_FOLDER"
  cp "$exe" "$ALM_BENCH_FOLDER/"
  alm_wine_select "$arch"
  alm_wine_prefix
  trap 'alm_wine_kill; alm_stop_xvfb' EXIT
  alm_start_xvfb
  (cd "$ALM_BENCH_FOLDER" && alm_wine "$(basename "$exe")")
}

main "$@"
