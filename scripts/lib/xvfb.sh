# A private X server with a window manager, for runs without a display. Source after common.sh.
#
# Every desktop has a window manager, and Wine behaves differently without one: it waits about two
# seconds for each hidden window's withdrawal, message boxes get no title bar and focus does not
# move as on a desktop. So the private display runs openbox as well.
ALM_XVFB_PID=
ALM_WM_PID=
ALM_DISPLAY_TRIES=50
ALM_DISPLAY_POLL_SECONDS=0.2

alm_display_free() { [ ! -e "/tmp/.X$1-lock" ] && [ ! -e "/tmp/.X11-unix/X$1" ]; }

# alm_poll TRIES PID COMMAND...: runs the command every poll interval until it succeeds; fails once
# the tries are used up or the process PID has ended.
alm_poll() {
  local tries=$1 pid=$2
  shift 2
  for _ in $(seq 1 "$tries"); do
    "$@" && return 0
    kill -0 "$pid" 2>/dev/null || return 1
    sleep "$ALM_DISPLAY_POLL_SECONDS"
  done
  return 1
}

alm_display_answers() { xdpyinfo -display ":$1" >/dev/null 2>&1; }

# A window manager that follows the standard announces itself on the root window.
alm_wm_running() { xprop -display "$DISPLAY" -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

alm_start_wm() {
  local log="$ALM_BUILD/openbox.log"
  command -v openbox >/dev/null 2>&1 || alm_die "openbox is missing (scripts/test.sh and scripts/run.sh install it)"
  openbox --sm-disable --config-file "$ALM_ROOT/scripts/lib/openbox-rc.xml" </dev/null >"$log" 2>&1 &
  ALM_WM_PID=$!
  alm_poll "$ALM_DISPLAY_TRIES" "$ALM_WM_PID" alm_wm_running || alm_die "openbox did not start (see $log)"
}

# Starts Xvfb on the first free display from :90 with openbox on it and exports DISPLAY.
alm_start_xvfb() {
  local n log="$ALM_BUILD/xvfb.log"
  mkdir -p "$ALM_BUILD"
  for n in $(seq 90 140); do
    alm_display_free "$n" || continue
    Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp -noreset </dev/null >"$log" 2>&1 &
    ALM_XVFB_PID=$!
    if alm_poll "$ALM_DISPLAY_TRIES" "$ALM_XVFB_PID" alm_display_answers "$n"; then
      export DISPLAY=":$n"
      alm_start_wm
      return 0
    fi
    kill "$ALM_XVFB_PID" 2>/dev/null || true
  done
  alm_die "could not start Xvfb (see $log)"
}

alm_stop_pid() {  # pid
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

alm_stop_xvfb() {
  alm_stop_pid "$ALM_WM_PID"
  ALM_WM_PID=
  alm_stop_pid "$ALM_XVFB_PID"
  ALM_XVFB_PID=
}
