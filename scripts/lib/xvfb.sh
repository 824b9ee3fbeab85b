# A private X server for runs without a display. Source after common.sh.
ALM_XVFB_PID=

alm_display_free() { [ ! -e "/tmp/.X$1-lock" ] && [ ! -e "/tmp/.X11-unix/X$1" ]; }

alm_display_ready() {
  local tries
  for tries in $(seq 1 50); do
    xdpyinfo -display ":$1" >/dev/null 2>&1 && return 0
    kill -0 "$ALM_XVFB_PID" 2>/dev/null || return 1
    sleep 0.2
  done
  return 1
}

# Starts Xvfb on the first free display from :90 and exports DISPLAY.
alm_start_xvfb() {
  local n log="$ALM_BUILD/xvfb.log"
  mkdir -p "$ALM_BUILD"
  for n in $(seq 90 140); do
    alm_display_free "$n" || continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset </dev/null >"$log" 2>&1 &
    ALM_XVFB_PID=$!
    if alm_display_ready "$n"; then
      export DISPLAY=":$n"
      return 0
    fi
    kill "$ALM_XVFB_PID" 2>/dev/null || true
  done
  alm_die "could not start Xvfb (see $log)"
}

alm_stop_xvfb() {
  [ -n "$ALM_XVFB_PID" ] || return 0
  kill "$ALM_XVFB_PID" 2>/dev/null || true
  wait "$ALM_XVFB_PID" 2>/dev/null || true
  ALM_XVFB_PID=
}
