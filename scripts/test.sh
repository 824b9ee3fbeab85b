#!/usr/bin/env bash
# Runs all tests: builds, runs the native unit tests (ctest), then the end-to-end tests of the
# Windows program under Wine and Xvfb. Exits non-zero when anything fails.
set -uo pipefail
source "$(dirname "$0")/lib/common.sh"

status=0
"$ALM_ROOT/scripts/build.sh" || { alm_say "build failed"; status=1; }

if [ -f "$ALM_NATIVE_BUILD/CTestTestfile.cmake" ]; then
  alm_say "== unit tests"
  ctest --test-dir "$ALM_NATIVE_BUILD" --output-on-failure -j "$ALM_JOBS" --timeout 300 || status=1
else
  alm_say "no native build to test"
  status=1
fi

alm_say "== end-to-end tests"
"$ALM_ROOT/tests/e2e/run.sh" || status=1
exit "$status"
