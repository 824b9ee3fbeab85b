#!/usr/bin/env bash
# Runs one of the Win32 benchmarks under Wine on a private display with a window manager, in a copy
# of the program folder dist/ beside the cross-built benchmark:
#   search          the airport search's keystrokes over the shipped databases (the default)
#   window_timing   start-up and the quick-flight window's click, each beside an empty window; the
#                   copy's settings name a fresh demo simulator folder
# Usage: bench/win32/run.sh [search | window_timing [runs]] (after scripts/build.sh)
set -euo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"
source "$ALM_ROOT/scripts/lib/wine.sh"
source "$ALM_ROOT/scripts/lib/xvfb.sh"
source "$ALM_ROOT/scripts/lib/ini.sh"

ALM_BENCH_FOLDER="$ALM_BUILD/bench-win32"

copy_program() {  # arch exe...
  local arch=$1 exe
  shift
  [ -f "$(alm_dist_for "$arch")/Data/ALM_APT.bin" ] || alm_die "no program folder with its databases (scripts/build.sh)"
  rm -rf "$ALM_BENCH_FOLDER"
  cp -R "$(alm_dist_for "$arch")" "$ALM_BENCH_FOLDER"
  for exe in "$@"; do
    exe="$(alm_cross_build "$arch")/bench/win32/$exe"
    [ -f "$exe" ] || alm_die "$exe is not built (scripts/build.sh)"
    cp "$exe" "$ALM_BENCH_FOLDER/"
  done
}

# The product chosen and a demo simulator named, so that start-up asks nothing.
point_at_demo_sim() {  # arch
  local sim="$ALM_BENCH_FOLDER/FS2000"
  "$ALM_ROOT/scripts/make-demo-sim.sh" "$sim" "$(alm_cross_build "$1")/tools/standin_sim" >/dev/null
  printf '0\r\n' >"$ALM_BENCH_FOLDER/sim.cfg"
  ini_set "$ALM_BENCH_FOLDER/Aerolume.cfg" MAIN FltSimPath "$(alm_winpath "$sim")"
  alm_register_sim "$(alm_winpath "$sim")"
}

main() {
  local which=${1:-search} arch
  arch=$(alm_wine_arch)
  [ "$arch" != none ] || alm_die "no Wine here that can run Windows programs"
  alm_wine_select "$arch"
  alm_wine_prefix
  trap 'alm_wine_kill; alm_stop_xvfb' EXIT
  alm_start_xvfb
  case "$which" in
    search)
      copy_program "$arch" airport_search_win32_bench.exe
      (cd "$ALM_BENCH_FOLDER" && alm_wine airport_search_win32_bench.exe)
      ;;
    window_timing)
      copy_program "$arch" window_timing_win32_bench.exe empty_window_win32_bench.exe
      point_at_demo_sim "$arch"
      shift
      # Each run starts the program several times.
      (cd "$ALM_BENCH_FOLDER" && ALM_WINE_TIMEOUT=1800 alm_wine window_timing_win32_bench.exe "$@")
      ;;
    *) alm_die "no Win32 benchmark named $which (search, window_timing)" ;;
  esac
}

main "$@"
