#!/usr/bin/env bash
# Runs all tests, after installing what this machine lacks: builds, runs the native unit tests
# (ctest), the platform cases against the Win32 host under Wine, a short fuzz smoke run, then the
# end-to-end tests of the Windows program under Wine on a private display with a window manager.
# Exits non-zero when anything fails.
set -uo pipefail
source "$(dirname "$0")/lib/common.sh"
source "$ALM_ROOT/scripts/lib/setup.sh"
source "$ALM_ROOT/scripts/lib/fuzz.sh"

(alm_setup) || exit 1

status=0
"$ALM_ROOT/scripts/build.sh" || { alm_say "build failed"; status=1; }

if [ -f "$ALM_NATIVE_BUILD/CTestTestfile.cmake" ]; then
  alm_say "== unit tests"
  ctest --test-dir "$ALM_NATIVE_BUILD" --output-on-failure -j "$ALM_JOBS" --timeout 300 || status=1
else
  alm_say "no native build to test"
  status=1
fi

alm_say "== platform cases under Wine"
"$ALM_ROOT/tests/platform/run.sh" || status=1

alm_fuzz_smoke || status=1

alm_say "== end-to-end tests"
"$ALM_ROOT/tests/e2e/run.sh" || status=1
exit "$status"
