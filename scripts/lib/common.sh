# Paths and small helpers shared by the scripts. Source it; it sets ALM_ROOT and the build folders.
ALM_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# ALM_BUILD_DIR and ALM_DIST_DIR move the outputs elsewhere (a developer's scratch folder).
ALM_BUILD=${ALM_BUILD_DIR:-$ALM_ROOT/build}
ALM_NATIVE_BUILD="$ALM_BUILD/native"
ALM_DIST=${ALM_DIST_DIR:-$ALM_ROOT/dist}
ALM_DEMO_SIM="$ALM_BUILD/demo-sim/FS2000"
ALM_JOBS=${ALM_JOBS:-$(nproc 2>/dev/null || echo 2)}

alm_say() { printf '%s\n' "$*" >&2; }
alm_die() { printf 'error: %s\n' "$*" >&2; exit 1; }

# The cross build folder, toolchain and dist folder of a Windows architecture.
alm_cross_build() { printf '%s/%s' "$ALM_BUILD" "$1"; }
alm_toolchain() {
  case $1 in
    win32) printf '%s/cmake/mingw-i686.cmake' "$ALM_ROOT" ;;
    win64) printf '%s/cmake/mingw-x86_64.cmake' "$ALM_ROOT" ;;
  esac
}
# The product is the 32-bit build in dist/; a 64-bit twin only exists for Wine without 32-bit support.
alm_dist_for() {
  case $1 in
    win32) printf '%s' "$ALM_DIST" ;;
    win64) printf '%s/dist-win64' "$ALM_BUILD" ;;
  esac
}
