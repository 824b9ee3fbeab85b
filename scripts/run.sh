#!/usr/bin/env bash
# Runs the program under Wine against a fresh demo simulator folder (build/demo-sim/FS2000).
# With a DISPLAY it runs until the program ends; without one it runs on a private Xvfb display for
# a few seconds and saves a screenshot to build/screenshot.png.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
source "$ALM_ROOT/scripts/lib/wine.sh"
source "$ALM_ROOT/scripts/lib/xvfb.sh"
source "$ALM_ROOT/scripts/lib/ini.sh"

ALM_SCREENSHOT="$ALM_BUILD/screenshot.png"
ALM_HEADLESS_SECONDS=${ALM_HEADLESS_SECONDS:-8}
ALM_FIRST_RUN_SECONDS=${ALM_FIRST_RUN_SECONDS:-6}

ensure_built() {  # program folder
  [ -f "$1/alm.exe" ] && [ -f "$(alm_cross_build "$2")/tools/standin_sim/fs2000.exe" ] && return 0
  "$ALM_ROOT/scripts/build.sh"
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
  (cd "$1" && "$ALM_WINE" alm.exe) || true
  alm_wine_kill
}

# A fresh program folder still holds the picture package: its first start unpacks the pictures and
# waits at least one 3-second tick of the first-run window before it goes on.
headless_seconds() {  # program folder
  local length
  length=$(stat -c %s "$1/Images/images.pak" 2>/dev/null) || length=0
  if [ "$length" -gt "$ALM_PACKAGE_MINIMUM_LENGTH" ]; then
    echo $((ALM_HEADLESS_SECONDS + ALM_FIRST_RUN_SECONDS))
  else
    echo "$ALM_HEADLESS_SECONDS"
  fi
}

run_headless() {  # program folder
  local pid seconds
  seconds=$(headless_seconds "$1")
  # Nobody can answer the product question on a private display: choose Flight Simulator 2000.
  [ -f "$1/sim.cfg" ] || printf '0\r\n' >"$1/sim.cfg"
  (cd "$1" && exec "$ALM_WINE" alm.exe) </dev/null >"$ALM_BUILD/run.log" 2>&1 &
  pid=$!
  sleep "$seconds"
  timeout 20 import -window root "$ALM_SCREENSHOT"
  kill -0 "$pid" 2>/dev/null || alm_say "alm.exe ended early (see $ALM_BUILD/run.log)"
  alm_say "Screenshot saved to $ALM_SCREENSHOT"
}

main() {
  local arch program
  arch=$(alm_wine_arch)
  [ "$arch" != none ] || alm_die "Wine is needed to run the program here (install wine)"
  program=$(alm_dist_for "$arch")
  ensure_built "$program" "$arch"
  [ -f "$program/alm.exe" ] || alm_die "alm.exe not built"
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
