# Wine set-up shared by run.sh and the end-to-end tests. Source after common.sh.
#
# The product is a 32-bit program. Where the kernel runs no 32-bit code (ia32 emulation off), 32-bit
# Wine cannot start at all; 64-bit Wine then runs a 64-bit build of the same sources instead.
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="
ALM_WINE_TIMEOUT=${ALM_WINE_TIMEOUT:-60}
ALM_WINE32_LOADER=/usr/lib/wine/wine
ALM_WINE64_LOADER=/usr/lib/wine/wine64
ALM_FS2000_KEY='HKLM\SOFTWARE\Microsoft\Microsoft Games\Flight Simulator\7.0'
ALM_CFS2_KEY='HKLM\SOFTWARE\Microsoft\Microsoft Games\Combat Flight Simulator\2.0'

# Prints win32, win64 or none; ALM_WINE_ARCH overrides.
alm_wine_arch() {
  if [ -n "${ALM_WINE_ARCH:-}" ]; then printf '%s' "$ALM_WINE_ARCH"; return; fi
  if [ -x "$ALM_WINE32_LOADER" ] && timeout 20 "$ALM_WINE32_LOADER" --version >/dev/null 2>&1; then
    printf win32
  elif [ -x "$ALM_WINE64_LOADER" ] && timeout 20 "$ALM_WINE64_LOADER" --version >/dev/null 2>&1; then
    printf win64
  else
    printf none
  fi
}

# Sets ALM_WINE (the loader to run programs with) and the prefix for an architecture.
alm_wine_select() {
  local arch=$1
  case $arch in
    win32) ALM_WINE=$ALM_WINE32_LOADER; export WINEARCH=win32 ;;
    win64) ALM_WINE=$ALM_WINE64_LOADER; export WINEARCH=win64 WINELOADER=$ALM_WINE64_LOADER ;;
    *) alm_die "no Wine here that can run Windows programs (install wine, wine32 or wine64)" ;;
  esac
  export WINEPREFIX=${ALM_WINEPREFIX:-$ALM_BUILD/wine-$arch}
}

alm_wine() { timeout "$ALM_WINE_TIMEOUT" "$ALM_WINE" "$@"; }
alm_wineserver() { timeout "$ALM_WINE_TIMEOUT" wineserver "$@"; }

# Ends every program of the prefix and waits until the server is gone.
alm_wine_kill() {
  alm_wineserver -k >/dev/null 2>&1 || true
  alm_wineserver -w >/dev/null 2>&1 || true
}

# Creates the prefix once, without the Mono and Gecko questions.
alm_wine_prefix() {
  if [ -f "$WINEPREFIX/system.reg" ]; then return 0; fi
  mkdir -p "$WINEPREFIX"
  alm_say "Creating the Wine prefix $WINEPREFIX (a minute or two, once)"
  # wineboot's own status says little (a first run may report a failure and still finish the
  # prefix); the prefix is ready once the server has written its registry.
  timeout 300 "$ALM_WINE" wineboot -i </dev/null >"$ALM_BUILD/wineboot.log" 2>&1 || true
  alm_wineserver -w >/dev/null 2>&1 || true
  [ -f "$WINEPREFIX/system.reg" ] || alm_die "wineboot made no prefix in $WINEPREFIX (see $ALM_BUILD/wineboot.log)"
}

# The Windows name of a local path: Wine's drive Z: is the root of the file system.
alm_winpath() {
  local path
  path=$(realpath -m "$1")
  printf 'Z:%s' "${path//\//\\}"
}

# Tried three times: on a loaded machine, one such write right after the previous test's Wine was
# ended has been seen to fail.
alm_reg_add() {  # key value data view
  local try
  for try in 1 2 3; do
    alm_wine reg add "$1" /v "$2" /t REG_SZ /d "$3" /f "/reg:$4" </dev/null >/dev/null 2>&1 && return 0
    sleep 1
  done
  alm_die "wine reg add $1 $2 failed"
}

# Names the simulator folder in the registry where the program looks when its settings name none.
# The 32-bit view is the product's; a 64-bit prefix also gets the 64-bit view for the 64-bit twin.
alm_register_sim() {
  local winFolder=$1 view
  local views=(32)
  [ "$WINEARCH" = win64 ] && views+=(64)
  for view in "${views[@]}"; do
    alm_reg_add "$ALM_FS2000_KEY" Path "$winFolder" "$view"
    alm_reg_add "$ALM_CFS2_KEY" "EXE Path" "$winFolder" "$view"
  done
}
