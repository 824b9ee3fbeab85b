# Puts on this machine what the build, the program and the tests need: finds the missing Debian
# packages with one dpkg-query and installs them with apt, quietly, its log in build/setup.log.
# Source after common.sh and call alm_setup; when nothing is missing it returns at once.
# As a user other than root it uses sudo when that works without a password; otherwise it stops
# and names the command that installs what is missing.

# One line a package: the name (":i386" for the 32-bit one) and what needs it.
ALM_SETUP_TABLE=(
  "cmake                 the build"
  "make                  the build"
  "g++                   the native build: tools that make the data files, unit tests"
  "libgtest-dev          the unit tests"
  "libgmock-dev          the unit tests"
  "libpng-dev            the unit tests' golden pictures"
  "googletest            its sources, built for Windows for the Windows platform tests"
  "libbenchmark-dev      the benchmarks"
  "libfreetype-dev       the glyph and artwork generators"
  "fonts-liberation      the fonts the built-in glyphs are made from"
  "fontconfig            finding those fonts"
  "fp-utils              chmcmd, the help file compiler"
  "libcsv-dev            reading the world data that the databases are converted from"
  "libgeographiclib-dev  the geomagnetic field model behind the runways' magnetic variation"
  "g++-mingw-w64-i686    the Windows program"
  "g++-mingw-w64-x86-64  its 64-bit twin, where Wine runs no 32-bit programs"
  "wine                  running the Windows program here"
  "wine32:i386           running the 32-bit program"
  "wine64                running the 64-bit twin and 32-bit programs on 64-bit Windows"
  "xvfb                  a private display for the screenshot and the end-to-end tests"
  "openbox               the window manager on that display, as on every desktop"
  "xdotool               the end-to-end tests: finding windows, pointer and keys"
  "x11-utils             the end-to-end tests: xdpyinfo, xwininfo"
  "imagemagick           screenshots and the picture checks of the end-to-end tests"
  "clang                 the fuzz targets"
  "libclang-rt-14-dev    libFuzzer and the sanitizers for the fuzz targets"
)
ALM_SETUP_LOG="$ALM_BUILD/setup.log"
ALM_SETUP_LOG_TAIL=30
# Another apt run on the machine holds the lock for a while; waiting beats failing.
ALM_APT_LOCK_SECONDS=600
ALM_APT_TIMEOUT=3000

# The packages of the table for this machine: the 32-bit ones only where the machine runs i386
# code beside its own (amd64).
alm_setup_packages() {
  local line package native
  native=$(dpkg --print-architecture)
  for line in "${ALM_SETUP_TABLE[@]}"; do
    package=${line%% *}
    [[ $package == *:i386 && $native != amd64 ]] && continue
    printf '%s\n' "$package"
  done
}

# The packages of the table that are not installed, one a line; a single dpkg-query for all.
alm_setup_missing() {
  local wanted
  mapfile -t wanted < <(alm_setup_packages)
  dpkg-query -W -f='${db:Status-Abbrev} ${Package}:${Architecture}\n' "${wanted[@]%%:*}" 2>/dev/null |
    awk -v wanted="${wanted[*]}" -v native="$(dpkg --print-architecture)" '
      $1 ~ /^.i/ {
        split($2, part, ":")
        installed[part[1] ":" part[2]] = 1
        if (part[2] == native || part[2] == "all") installed[part[1]] = 1
      }
      END {
        n = split(wanted, names, " ")
        for (i = 1; i <= n; i++) if (!(names[i] in installed)) print names[i]
      }'
}

alm_setup_needs_i386() {
  local package
  for package in "$@"; do [[ $package == *:i386 ]] && return 0; done
  return 1
}

# The commands that install the packages, as one shell line.
alm_setup_command() {
  local line="apt-get update && apt-get install -y --no-install-recommends $*"
  if alm_setup_needs_i386 "$@" && ! dpkg --print-foreign-architectures | grep -qx i386; then
    line="dpkg --add-architecture i386 && $line"
  fi
  printf '%s' "$line"
}

# Prints how to run a command as root here: nothing for root, "sudo -n" where sudo needs no
# password; fails otherwise. ALM_SETUP_AS_USER=1 takes root for another user, to try those paths.
alm_setup_root_prefix() {
  if [ "${ALM_SETUP_AS_USER:-}" != 1 ] && [ "$(id -u)" = 0 ]; then return 0; fi
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    printf 'sudo -n'
    return 0
  fi
  return 1
}

alm_setup_cannot_install() {
  local command
  command=$(alm_setup_command "$@")
  if command -v sudo >/dev/null 2>&1; then
    alm_die "missing packages: $*. Install them with: sudo sh -c '$command'"
  fi
  alm_die "missing packages: $*. Install them as root with: su -c '$command'"
}

alm_setup_install() {
  local prefix=$1
  shift
  local as_root=()
  [ -z "$prefix" ] || read -r -a as_root <<<"$prefix"
  mkdir -p "$ALM_BUILD"
  alm_say "Installing the missing packages (a few minutes on a new machine; log: $ALM_SETUP_LOG): $*"
  if ! {
    if alm_setup_needs_i386 "$@" && ! dpkg --print-foreign-architectures | grep -qx i386; then
      "${as_root[@]}" dpkg --add-architecture i386
    fi
    "${as_root[@]}" timeout "$ALM_APT_TIMEOUT" apt-get -o DPkg::Lock::Timeout="$ALM_APT_LOCK_SECONDS" update -qq &&
      "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive timeout "$ALM_APT_TIMEOUT" \
        apt-get -o DPkg::Lock::Timeout="$ALM_APT_LOCK_SECONDS" install -y -qq --no-install-recommends "$@"
  } </dev/null >"$ALM_SETUP_LOG" 2>&1; then
    tail -n "$ALM_SETUP_LOG_TAIL" "$ALM_SETUP_LOG" >&2
    alm_die "installing the packages failed (the last lines above; the whole log: $ALM_SETUP_LOG)"
  fi
}

alm_setup() {
  local missing prefix
  mapfile -t missing < <(alm_setup_missing)
  [ "${#missing[@]}" -gt 0 ] || return 0
  prefix=$(alm_setup_root_prefix) || alm_setup_cannot_install "${missing[@]}"
  alm_setup_install "$prefix" "${missing[@]}"
  mapfile -t missing < <(alm_setup_missing)
  [ "${#missing[@]}" = 0 ] ||
    alm_die "still missing after the installation: ${missing[*]} (log: $ALM_SETUP_LOG)"
  alm_say "All packages are installed."
}
