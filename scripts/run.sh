#!/usr/bin/env bash
# Runs the program under Wine against a fresh demo simulator folder (build/demo-sim/FS2000), after
# installing what this machine lacks and building what is out of date of the program folder (the
# tests and benchmarks are left to scripts/test.sh).
# With a DISPLAY it runs until the program ends; without one it runs on a private display, waits for
# the main window and saves a screenshot to build/screenshot.png.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
source "$ALM_ROOT/scripts/lib/setup.sh"
source "$ALM_ROOT/scripts/lib/wine.sh"
source "$ALM_ROOT/scripts/lib/xvfb.sh"
source "$ALM_ROOT/scripts/lib/ini.sh"
source "$ALM_ROOT/scripts/lib/layout.sh"

ALM_SCREENSHOT="$ALM_BUILD/screenshot.png"
ALM_BUILD_LOG="$ALM_BUILD/build.log"
ALM_BUILD_LOG_TAIL=40
# A first start unpacks the pictures and waits a tick of the first-run window; a slow machine
# needs a while more.
ALM_MAIN_WINDOW_SECONDS=${ALM_MAIN_WINDOW_SECONDS:-120}
ALM_STILL_TRIES=40
ALM_STILL_POLL_SECONDS=0.25

build() {
  mkdir -p "$ALM_BUILD"
  alm_say "Building the program (several minutes the first time; log: $ALM_BUILD_LOG)"
  if ! "$ALM_ROOT/scripts/build.sh" --program </dev/null >"$ALM_BUILD_LOG" 2>&1; then
    tail -n "$ALM_BUILD_LOG_TAIL" "$ALM_BUILD_LOG" >&2
    alm_die "the build failed (the last lines above; the whole log: $ALM_BUILD_LOG)"
  fi
}

# The settings beside the program name the demo simulator; so does the registry.
point_at_demo_sim() {  # program folder
  local winFolder
  winFolder=$(alm_winpath "$ALM_DEMO_SIM")
  ini_set "$1/Aerolume.cfg" MAIN FltSimPath "$winFolder"
  alm_register_sim "$winFolder"
  alm_say "Aerolume.cfg names the simulator folder $winFolder"
}

run_on_display() {  # program folder
  alm_say "Starting the program"
  (cd "$1" && "$ALM_WINE" alm.exe) || true
  alm_wine_kill
}

main_window() {  # title size
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
    [ "$(xdotool getwindowgeometry --shell "$id" | awk -F= '/^WIDTH/ {w=$2} /^HEIGHT/ {h=$2} END {print w "x" h}')" = \
      "$2" ] && { echo "$id"; return 0; }
  done
  return 1
}

# Waits until two pictures of the window in a row are the same: the window has finished painting.
wait_window_still() {  # id
  local before now
  before=$(timeout 20 import -window "$1" rgb:- 2>/dev/null | md5sum)
  for _ in $(seq 1 "$ALM_STILL_TRIES"); do
    sleep "$ALM_STILL_POLL_SECONDS"
    now=$(timeout 20 import -window "$1" rgb:- 2>/dev/null | md5sum)
    [ "$now" = "$before" ] && return 0
    before=$now
  done
  return 0
}

run_headless() {  # program folder
  local pid main title size
  # The main window by its caption and size, as the build laid it out.
  title=$(alm_window_caption Form1) && size=$(alm_window_size Form1) || alm_die "the build wrote no layout"
  # Nobody can answer the product question on a private display: choose Flight Simulator 2000.
  [ -f "$1/sim.cfg" ] || printf '0\r\n' >"$1/sim.cfg"
  alm_say "Starting the program on the private display $DISPLAY"
  (cd "$1" && exec "$ALM_WINE" alm.exe) </dev/null >"$ALM_BUILD/run.log" 2>&1 &
  pid=$!
  for _ in $(seq 1 $((ALM_MAIN_WINDOW_SECONDS * 4))); do
    main=$(main_window "$title" "$size") && break
    kill -0 "$pid" 2>/dev/null || alm_die "alm.exe ended before its main window showed (see $ALM_BUILD/run.log)"
    sleep 0.25
  done
  [ -n "${main:-}" ] || alm_die "no main window after ${ALM_MAIN_WINDOW_SECONDS}s (see $ALM_BUILD/run.log)"
  wait_window_still "$main"
  timeout 20 import -window root "$ALM_SCREENSHOT"
  alm_say "Screenshot of the main window saved to $ALM_SCREENSHOT"
}

main() {
  local arch program
  alm_setup
  build
  arch=$(alm_wine_arch)
  [ "$arch" != none ] || alm_die "Wine here runs no Windows programs (see $ALM_BUILD/setup.log)"
  program=$(alm_dist_for "$arch")
  [ -f "$program/alm.exe" ] || alm_die "alm.exe not built (see $ALM_BUILD_LOG)"
  alm_wine_select "$arch"
  "$ALM_ROOT/scripts/make-demo-sim.sh" "$ALM_DEMO_SIM" "$(alm_cross_build "$arch")/tools/standin_sim"
  if [ -z "${DISPLAY:-}" ]; then
    alm_start_xvfb
    trap 'alm_wine_kill; alm_stop_xvfb' EXIT
  fi
  alm_wine_prefix
  point_at_demo_sim "$program"
  if [ -n "$ALM_XVFB_PID" ]; then run_headless "$program"; else run_on_display "$program"; fi
}

main "$@"
