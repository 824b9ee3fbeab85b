#!/usr/bin/env bash
# Runs the platform cases against the Win32 host: the cross-built platform_tests.exe under Wine,
# in the prefix the end-to-end tests use and, where Wine runs 64-bit programs as well, once more
# in a 64-bit prefix, where the 32-bit program sees the registry's two views as on 64-bit Windows.
# The cases of controls on screen show windows and move the pointer, so the cases run on a private
# display, as the end-to-end tests do.
# Exits non-zero when a case fails.
set -uo pipefail
source "$(dirname "$0")/../../scripts/lib/common.sh"
source "$ALM_ROOT/scripts/lib/wine.sh"
source "$ALM_ROOT/scripts/lib/xvfb.sh"

ALM_CASES_EXE=tests/platform/platform_tests.exe
ALM_CASES_TIMEOUT=300

run_in_prefix() {  # arch (win32 | win64) exe what
  local arch=$1 exe=$2 what=$3 log
  log="$ALM_BUILD/platform-cases-$what.log"
  (
    alm_wine_select "$arch"
    alm_wine_prefix
    timeout "$ALM_CASES_TIMEOUT" "$ALM_WINE" "$exe" --gtest_brief=1 </dev/null >"$log" 2>&1
    status=$?
    alm_wine_kill
    exit "$status"
  )
  local status=$?
  if [ "$status" = 0 ]; then
    echo "PASS platform cases, $what ($(grep -o '^\[  SKIPPED \] [0-9]* tests\?' "$log" | grep -o '[0-9]*' || echo 0) left out; log: $log)"
  else
    echo "FAIL platform cases, $what (log: $log)"
    grep -E '^\[  FAILED  \]|Failure|Which is|Expected' "$log" | head -n 40 | sed 's/^/    /'
  fi
  return "$status"
}

main() {
  local arch exe status=0
  arch=$(alm_wine_arch)
  [ "$arch" != none ] || { echo "FAIL platform cases: no Wine that can run Windows programs"; exit 1; }
  exe="$(alm_cross_build "$arch")/$ALM_CASES_EXE"
  [ -f "$exe" ] || { echo "FAIL platform cases: $exe is not built"; exit 1; }
  alm_start_xvfb
  trap alm_stop_xvfb EXIT
  run_in_prefix "$arch" "$exe" "$arch" || status=1
  # The 32-bit program on 64-bit Windows, the common case today.
  if [ "$arch" = win32 ] && [ -x "$ALM_WINE64_LOADER" ] && timeout 20 "$ALM_WINE64_LOADER" --version >/dev/null 2>&1; then
    run_in_prefix win64 "$exe" "win32-on-win64" || status=1
  fi
  exit "$status"
}

main "$@"
