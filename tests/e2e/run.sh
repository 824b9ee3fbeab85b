#!/usr/bin/env bash
# Runs every tests/e2e/test_*.sh against the program under Wine on a private Xvfb display with a
# window manager (openbox), as on a desktop. Each test gets its own copy of the program folder and
# of the demo simulator, and Wine is emptied between tests. Prints "N passed, N failed" last; exits non-zero when a test failed.
# Usage: tests/e2e/run.sh [test name pattern]
set -uo pipefail
ALM_E2E_DIR=$(cd "$(dirname "$0")" && pwd)
source "$ALM_E2E_DIR/../../scripts/lib/common.sh"
source "$ALM_ROOT/scripts/lib/wine.sh"
source "$ALM_ROOT/scripts/lib/xvfb.sh"
source "$ALM_ROOT/scripts/lib/layout.sh"

ALM_TEST_TIMEOUT=${ALM_TEST_TIMEOUT:-240}
ALM_E2E_WORK="$ALM_BUILD/e2e-work"
ALM_E2E_SHOTS="$ALM_BUILD/e2e-shots"
ALM_E2E_DEMO="$ALM_BUILD/e2e-demo-sim/FS2000"
ALM_E2E_DIST="$ALM_BUILD/e2e-dist"
passed=0
failed=0

summary() {
  echo "$passed passed, $failed failed"
}

fail_all() {  # message, tests...
  local message=$1 test
  shift
  for test in "$@"; do
    echo "FAIL $(basename "$test" .sh): $message"
    failed=$((failed + 1))
  done
  summary
  exit 1
}

cleanup() {
  alm_wine_kill
  alm_stop_xvfb
}

# The tests start from a program folder whose first run is over, as the program's first start
# leaves it: the picture package has written the pictures and its file is the marker.
# test_first_run.sh starts from the fresh folder (ALM_FRESH_DIST) instead.
unpack_pristine_dist() {  # fresh program folder
  local images="$ALM_E2E_DIST/Images" length minimum
  rm -rf "$ALM_E2E_DIST"
  cp -R "$1" "$ALM_E2E_DIST"
  minimum=$(alm_program_constant package_minimum_length) || return 1
  length=$(stat -c %s "$images/images.pak" 2>/dev/null) || return 0
  [ "$length" -gt "$minimum" ] || return 0
  mv "$images/images.pak" "$images/images.exe"
  (cd "$images" && alm_wine images.exe /auto) </dev/null >/dev/null 2>&1 || return 1
  rm -f "$images/images.exe"
  alm_program_constant package_marker >"$images/images.pak"
}

run_one() {
  local test=$1 name log
  name=$(basename "$test" .sh)
  log="$ALM_E2E_WORK/$name.log"
  rm -rf "${ALM_E2E_WORK:?}/$name"
  mkdir -p "$ALM_E2E_WORK/$name"
  if ALM_TEST_NAME=$name ALM_TEST_DIR="$ALM_E2E_WORK/$name" ALM_PRISTINE_DIST=$ALM_E2E_DIST \
    ALM_FRESH_DIST=$ALM_TEST_DIST ALM_PRISTINE_SIM=$ALM_E2E_DEMO ALM_E2E_SHOTS=$ALM_E2E_SHOTS \
    ALM_WINE=$ALM_WINE \
    timeout -k 10 "$ALM_TEST_TIMEOUT" bash "$test" </dev/null >"$log" 2>&1; then
    echo "PASS $name"
    passed=$((passed + 1))
  else
    echo "FAIL $name (log: $log)"
    sed 's/^/    /' "$log" | tail -n 60
    failed=$((failed + 1))
  fi
  alm_wine_kill
}

main() {
  local pattern=${1:-} arch tests=()
  mapfile -t tests < <(find "$ALM_E2E_DIR" -maxdepth 1 -name "test_*${pattern}*.sh" | sort)
  [ "${#tests[@]}" -gt 0 ] || { echo "no end-to-end tests found"; summary; exit 1; }
  arch=$(alm_wine_arch)
  [ "$arch" != none ] || fail_all "no Wine that can run Windows programs" "${tests[@]}"
  ALM_TEST_DIST=$(alm_dist_for "$arch")
  [ -f "$ALM_TEST_DIST/alm.exe" ] || fail_all "alm.exe not built ($ALM_TEST_DIST/alm.exe)" "${tests[@]}"
  alm_layout_built || fail_all "the native build wrote no layout ($ALM_LAYOUT)" "${tests[@]}"
  alm_wine_select "$arch"
  trap cleanup EXIT
  alm_start_xvfb
  alm_wine_prefix
  "$ALM_ROOT/scripts/make-demo-sim.sh" "$ALM_E2E_DEMO" >/dev/null 2>&1 ||
    fail_all "the demo simulator could not be made" "${tests[@]}"
  unpack_pristine_dist "$ALM_TEST_DIST" || fail_all "the picture package could not be unpacked" "${tests[@]}"
  rm -rf "$ALM_E2E_SHOTS"
  mkdir -p "$ALM_E2E_WORK" "$ALM_E2E_SHOTS"
  echo "Running ${#tests[@]} end-to-end tests ($arch Wine, display $DISPLAY)"
  for test in "${tests[@]}"; do run_one "$test"; done
  summary
  [ "$failed" = 0 ]
}

main "$@"
