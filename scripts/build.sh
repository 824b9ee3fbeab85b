#!/usr/bin/env bash
# Builds everything: the native libraries, tools and tests (build/native), the Windows program and
# the stand-in simulator (build/win32), and the program folder dist/.
# Where Wine here can run only 64-bit programs, it also builds a 64-bit twin for trying the program
# (build/win64, assembled into build/dist-win64); dist/ always holds the 32-bit product.
# Usage: scripts/build.sh [--program]
#   --program builds only what the program folder needs (the native generators, the Windows program,
#   its picture package and the stand-in simulator), not the tests and benchmarks.
set -euo pipefail
source "$(dirname "$0")/lib/common.sh"
source "$ALM_ROOT/scripts/lib/layout.sh"
source "$ALM_ROOT/scripts/lib/dist.sh"
source "$ALM_ROOT/scripts/lib/wine.sh"

# The project's Release build (-O3, asserts kept). A tree configured by hand with other Release
# flags gets the defaults back.
ALM_BUILD_FLAGS=(-DCMAKE_BUILD_TYPE=Release -UCMAKE_CXX_FLAGS_RELEASE -UCMAKE_C_FLAGS_RELEASE)
# The targets each tree builds: all of them, or (--program) only the program folder's.
ALM_BUILD_TARGETS=()

build_native() {
  alm_say "== native build ($ALM_NATIVE_BUILD)"
  cmake -S "$ALM_ROOT" -B "$ALM_NATIVE_BUILD" "${ALM_BUILD_FLAGS[@]}" >/dev/null
  cmake --build "$ALM_NATIVE_BUILD" -j "$ALM_JOBS" "${ALM_BUILD_TARGETS[@]}"
}

build_cross() {  # win32 | win64
  local folder
  folder=$(alm_cross_build "$1")
  alm_say "== Windows build, $1 ($folder)"
  cmake -S "$ALM_ROOT" -B "$folder" "${ALM_BUILD_FLAGS[@]}" \
    -DCMAKE_TOOLCHAIN_FILE="$(alm_toolchain "$1")" -DALM_HOST_BUILD_DIR="$ALM_NATIVE_BUILD" >/dev/null ||
    return 1
  cmake --build "$folder" -j "$ALM_JOBS" "${ALM_BUILD_TARGETS[@]}"
}

main() {
  local arches=(win32) arch status=0
  case ${1:-} in
    --program) ALM_BUILD_TARGETS=(--target alm_program_folder) ;;
    "") ;;
    *) alm_die "unknown option $1 (usage: scripts/build.sh [--program])" ;;
  esac
  [ "$(alm_wine_arch)" = win64 ] && arches+=(win64)
  build_native
  for arch in "${arches[@]}"; do
    if ! build_cross "$arch"; then
      alm_say "the $arch build failed"
      status=1
      continue
    fi
    alm_assemble_dist "$(alm_cross_build "$arch")" "$(alm_dist_for "$arch")" || status=1
  done
  [ "$status" = 0 ] && alm_say "== program folder ready: $ALM_DIST"
  return "$status"
}

main "$@"
