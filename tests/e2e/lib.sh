# Helpers for the end-to-end tests; each test_*.sh sources this file. run.sh provides the
# environment: ALM_TEST_NAME, ALM_TEST_DIR, ALM_PRISTINE_DIST, ALM_PRISTINE_SIM, ALM_E2E_SHOTS,
# ALM_WINE, DISPLAY and the Wine prefix.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/lib/common.sh"
source "$ALM_ROOT/scripts/lib/wine.sh"
source "$ALM_ROOT/scripts/lib/ini.sh"
source "$ALM_ROOT/scripts/lib/layout.sh"

ALM_WAIT_SECONDS=${ALM_WAIT_SECONDS:-30}
ALM_PROGRAM_PID=

# The test's own copies: the program folder and the simulator folder.
ALM_PROGRAM_DIR="$ALM_TEST_DIR/Aerolume"
ALM_SIM_DIR="$ALM_TEST_DIR/FS2000"
ALM_SETTINGS="$ALM_PROGRAM_DIR/Aerolume.cfg"
ALM_SIM_CONFIG="$ALM_SIM_DIR/FS2000.cfg"

# Messages go to standard error, so that helpers can print results on standard output.
log() { printf '[%s] %s\n' "$(date +%T)" "$*" >&2; }

fail() {
  log "FAILED: $*"
  screenshot "$ALM_TEST_NAME-failed" || true
  describe_failure_state || true
  exit 1
}

# What a failure log needs to tell a hung program from a lost input: whether the program still runs,
# what its threads are doing, where the pointer is, the windows on the screen, and the last lines Wine printed.
describe_failure_state() {
  local id
  if pgrep -f 'alm\.exe' >/dev/null; then
    log "state: the program is still running; its threads:"
    timeout 30 "$ALM_WINE" winedbg --command "bt all" 2>/dev/null |
      awk '/^Backtracing for thread/ { keep = /alm\.exe/; if (keep) print; next }
           keep && /^ *(=>)?[0-9]+ / { sub(/\(.*$/, ""); print }' | head -n 40 | sed 's/^/    /' >&2
  else
    log "state: the program is not running"
  fi
  log "state: pointer $(xdotool getmouselocation 2>/dev/null)"
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    log "state: window $id '$(xdotool getwindowname "$id" 2>/dev/null)' $(xwininfo -id "$id" 2>/dev/null |
      awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF} /Width/{w=$NF} /Height/{h=$NF} END{print w "x" h "+" x "+" y}')"
  done
  [ -f "$ALM_TEST_DIR/wine.log" ] && tail -n 5 "$ALM_TEST_DIR/wine.log" | sed 's/^/    wine: /' >&2
}

# expect_eq ACTUAL EXPECTED WHAT
expect_eq() {
  [ "$1" = "$2" ] || fail "$3: expected '$2', got '$1'"
  log "ok: $3 is '$2'"
}

# --- The program's layout, as the build writes it from the windows' own tables (layout.sh). A
# window goes by its form's name: Form1 the main window, Form2 the list chooser, Form3 the scenario
# editor, Form4 the product window, Form5 the settings window, Form6 the message window, Splash,
# TempDisplay the first-run window, alm4 the quick-flight window. Scaled windows keep these pixels
# at any resolution; the first-run window is not scaled.

# size_of FORM: "WIDTHxHEIGHT", the window's client area, which tells apart the borderless windows
# that share a caption.
size_of() { alm_window_size "$1" || fail "no window $1 in the program's layout"; }
caption_of() { alm_window_caption "$1" || fail "no window $1 in the program's layout"; }

# rect [FORM] CONTROL: "LEFT TOP WIDTH HEIGHT" of the control in the window's client area; without
# FORM, of the quick-flight window.
rect() {
  [ $# -eq 2 ] || set -- alm4 "$1"
  alm_control_rect "$1" "$2" || fail "no control $2 of $1 in the program's layout"
}

# read_rect ARRAY FORM CONTROL: the control's rectangle into the array, for a test that uses it often.
read_rect() {
  local r
  r=$(rect "$2" "$3")
  read -r -a "$1" <<<"$r"
}

# read_spot ARRAY FORM: the window's background spot, "X Y" of its client area that no control
# covers, into the array.
read_spot() {
  local s
  s=$(alm_background_spot "$2") || fail "no background spot of $2 in the program's layout"
  read -r -a "$1" <<<"$s"
}

# client_rect FORM: "0 0 WIDTH HEIGHT", the window's whole client area.
client_rect() {
  local size
  size=$(size_of "$1") || return 1
  echo "0 0 ${size%x*} ${size#*x}"
}

alm_layout_built || fail "the native build wrote no layout ($ALM_LAYOUT)"
ALM_MAIN_TITLE=$(caption_of Form1)

# --- Set-up

# Fresh copies of the program and the demo simulator; the settings name the simulator folder and
# the product choice is made, so that start-up asks nothing.
prepare_program_and_sim() {
  rm -rf "$ALM_PROGRAM_DIR" "$ALM_SIM_DIR"
  cp -R "$ALM_PRISTINE_DIST" "$ALM_PROGRAM_DIR"
  cp -R "$ALM_PRISTINE_SIM" "$ALM_SIM_DIR"
  rm -f "$ALM_SETTINGS"
  ini_set "$ALM_SETTINGS" MAIN FltSimPath "$(alm_winpath "$ALM_SIM_DIR")"
  printf '0\r\n' >"$ALM_PROGRAM_DIR/sim.cfg"
  alm_register_sim "$(alm_winpath "$ALM_SIM_DIR")"
  log "program in $ALM_PROGRAM_DIR, simulator in $ALM_SIM_DIR"
}

# --- The program

start_program() {
  (cd "$ALM_PROGRAM_DIR" && exec "$ALM_WINE" alm.exe) >>"$ALM_TEST_DIR/wine.log" 2>&1 &
  ALM_PROGRAM_PID=$!
  log "started alm.exe (pid $ALM_PROGRAM_PID)"
}

program_running() { [ -n "$ALM_PROGRAM_PID" ] && kill -0 "$ALM_PROGRAM_PID" 2>/dev/null; }

# wait_program_exit [SECONDS]: fails when the program is still running after the wait.
wait_program_exit() {
  local seconds=${1:-$ALM_WAIT_SECONDS} waited=0
  while program_running; do
    [ "$waited" -lt $((seconds * 5)) ] || fail "alm.exe still running after ${seconds}s"
    sleep 0.2
    waited=$((waited + 1))
  done
  wait "$ALM_PROGRAM_PID" 2>/dev/null || true
  ALM_PROGRAM_PID=
  log "alm.exe has ended"
}

# Ends every Windows program of the prefix at once, as a crash or a power cut would.
kill_wine() {
  alm_wine_kill
  [ -z "$ALM_PROGRAM_PID" ] || wait "$ALM_PROGRAM_PID" 2>/dev/null || true
  ALM_PROGRAM_PID=
  log "killed every Wine process"
}

# --- Waiting for conditions

ALM_POLL_SECONDS=0.25

# wait_until SECONDS WHAT COMMAND...: runs the command until it succeeds; fails the test after the
# wait, naming WHAT.
wait_until() {
  local seconds=$1 what=$2 tries
  shift 2
  for tries in $(seq 1 "$(awk -v s="$seconds" -v p="$ALM_POLL_SECONDS" 'BEGIN { print int(s / p) + 1 }')"); do
    "$@" && return 0
    sleep "$ALM_POLL_SECONDS"
  done
  fail "$what after ${seconds}s"
}

# --- Windows

# Visible windows whose title is exactly TITLE.
windows_titled() {
  local id
  for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do echo "$id"; done
}

window_origin() {  # id: prints "X Y", the window's top left corner on the screen
  xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/ {x=$2} /^Y=/ {y=$2} END {print x, y}'
}

# "ID WIDTHxHEIGHT" of every visible window whose title is exactly TITLE, in one quick call, for
# watching windows that show only briefly.
visible_window_sizes() {
  xdotool search --onlyvisible --name "^$1\$" getwindowgeometry --shell %@ 2>/dev/null |
    awk -F= '/^WINDOW=/ {id=$2} /^WIDTH=/ {w=$2} /^HEIGHT=/ {print id, w "x" $2}' || true
}

window_size() {  # id: prints "WIDTHxHEIGHT"
  xdotool getwindowgeometry --shell "$1" | awk -F= '/^WIDTH/ {w=$2} /^HEIGHT/ {h=$2} END {print w "x" h}'
}

# wait_window TITLE [SECONDS] [WIDTHxHEIGHT]: prints the id of the first visible window with that
# title (and size, when given); fails after the wait.
wait_window() {
  local title=$1 seconds=${2:-$ALM_WAIT_SECONDS} size=${3:-} tries id
  for tries in $(seq 1 $((seconds * 4))); do
    for id in $(windows_titled "$title"); do
      if [ -z "$size" ] || [ "$(window_size "$id")" = "$size" ]; then
        echo "$id"
        return 0
      fi
    done
    program_running || [ -z "$ALM_PROGRAM_PID" ] || fail "alm.exe ended before showing '$title'"
    sleep 0.25
  done
  fail "no window '$title' ${size:+of $size }after ${seconds}s"
}

# The window that the window manager has made the active one: in front, with the keyboard.
active_window() { xdotool getactivewindow 2>/dev/null || echo none; }
is_active_window() { [ "$(active_window)" = "$1" ]; }

# wait_active ID WHAT [SECONDS]: key strokes go where the window manager has put the keyboard.
wait_active() {
  wait_until "${3:-10}" "$2 is not the active window (the active one is $(active_window))" is_active_window "$1"
}

# The window manager's topmost window: the last of its stacking list (bottom to top), as a decimal id.
topmost_window() {
  local last
  last=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null | awk -F'# ' '{print $2}' | tr ',' '\n' | tail -n 1)
  [ -n "$last" ] && printf '%d\n' "$last" || echo none
}
is_topmost_window() { [ "$(topmost_window)" = "$1" ]; }

# wait_in_front ID WHAT [SECONDS]: waits until the window manager stacks the window above all others.
wait_in_front() {
  wait_until "${3:-10}" "$2 is not in front (the topmost window is $(topmost_window))" is_topmost_window "$1"
  log "ok: $2 is in front"
}

window_visible() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# wait_window_gone ID WHAT [SECONDS]
wait_window_gone() {
  local id=$1 what=$2 seconds=${3:-$ALM_WAIT_SECONDS} tries
  for tries in $(seq 1 $((seconds * 4))); do
    window_visible "$id" || { log "ok: $what has closed"; return 0; }
    sleep "$ALM_POLL_SECONDS"
  done
  fail "$what still open after ${seconds}s"
}

# A window's picture on the screen as a checksum, and the number of its colours.
window_picture_sum() { timeout 20 import -window root -crop "$(window_crop_geometry "$1")" rgb:- 2>/dev/null | md5sum; }
window_colour_count() {
  timeout 20 import -window root -crop "$(window_crop_geometry "$1")" +repage -format '%k' info: 2>/dev/null || echo 0
}
window_crop_geometry() {
  xdotool getwindowgeometry --shell "$1" |
    awk -F= '/^X=/ {x=$2} /^Y=/ {y=$2} /^WIDTH/ {w=$2} /^HEIGHT/ {h=$2} END {print w "x" h "+" x "+" y}'
}

# A painted window has more than one colour on the screen, and shows a picture it showed before.
# "Before" counts every look since the wait began, not only the last: a blinking caret (the picture
# dialog's file name box) flips the picture between two states, and under load a caret blink falls
# between two looks so often that two equal looks in a row may never come. One look a call: the
# wait polls.
ALM_PICTURES_SEEN=
window_painted() {
  local sum
  [ "$(window_colour_count "$1")" -gt 1 ] || return 1
  sum=$(window_picture_sum "$1")
  case "$ALM_PICTURES_SEEN" in *" $sum"*) return 0 ;; esac
  ALM_PICTURES_SEEN="$ALM_PICTURES_SEEN $sum"
  return 1
}

# wait_painted ID WHAT [SECONDS]: waits until the window shows a finished picture.
wait_painted() {
  ALM_PICTURES_SEEN=
  wait_until "${3:-10}" "$2 shows no finished picture" window_painted "$1"
}

wait_main_window() { wait_window "$ALM_MAIN_TITLE" "${1:-$ALM_WAIT_SECONDS}" "$(size_of Form1)"; }

# click_in_window ID X Y: moves there first, so that hover reactions run as for a person.
click_in_window() {
  xdotool mousemove --window "$1" "$2" "$3"
  sleep 0.3
  xdotool mousemove --window "$1" "$(($2 + 1))" "$3"
  sleep 0.3
  xdotool click 1
  log "clicked at $2,$3 in window $1"
}

# click_rect ID LEFT TOP WIDTH HEIGHT: a click in the middle of a control.
click_rect() { click_in_window "$1" $(($2 + $4 / 2)) $(($3 + $5 / 2)); }

# click_control ID FORM CONTROL: a click in the middle of the control of the window's layout.
click_control() {
  local r
  r=$(rect "$2" "$3")
  # shellcheck disable=SC2086
  click_rect "$1" $r
}

# --- Files

# wait_ini FILE SECTION KEY EXPECTED [SECONDS]: waits until the key reads EXPECTED.
wait_ini() {
  local file=$1 section=$2 key=$3 expected=$4 seconds=${5:-$ALM_WAIT_SECONDS} tries value=
  for tries in $(seq 1 $((seconds * 4))); do
    value=$(ini_get "$file" "$section" "$key" 2>/dev/null) || value="(missing)"
    [ "$value" = "$expected" ] && { log "ok: [$section] $key of $(basename "$file") is '$expected'"; return 0; }
    sleep 0.25
  done
  fail "[$section] $key of $file: expected '$expected', still '$value' after ${seconds}s"
}

# ini_value FILE SECTION KEY: the value, or "(missing)".
ini_value() { ini_get "$1" "$2" "$3" 2>/dev/null || echo "(missing)"; }

# --- Pictures

screenshot() {
  local name=${1:-$ALM_TEST_NAME}
  mkdir -p "$ALM_E2E_SHOTS"
  timeout 20 import -window root "$ALM_E2E_SHOTS/$name.png" && log "screenshot $ALM_E2E_SHOTS/$name.png"
}
